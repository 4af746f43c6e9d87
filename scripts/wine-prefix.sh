#!/bin/sh
# Makes one of the project's Wine prefixes whole, once, and prints its path:
# $WINEPREFIX when set, else $VORLIX_WINEPREFIX (or ~/.cache/vorlix/wineprefix);
# given a DPI, the prefix at that DPI beside it.
#   scripts/wine-prefix.sh [DPI]
# A prefix is marked ready only once wineboot has made it, with its system
# DLLs, and our settings are in; one of ours that is not whole (a wineboot
# that failed, a run killed halfway, a mark on a prefix without its DLLs) is
# removed and made again. Prefixes are made one at a time on the machine,
# and never while the 32-bit set-up runs (scripts/wine32-setup.sh takes the
# same lock): one made beside another set-up has come out without its system
# DLLs.
set -e
dpi=$1
base=${VORLIX_WINEPREFIX:-$HOME/.cache/vorlix/wineprefix}
if [ -n "$dpi" ]; then
  prefix="$base-dpi$dpi"
else
  prefix=${WINEPREFIX:-$base}
fi
whole() {
  [ -f "$prefix/.vorlix-ready" ] && [ -f "$prefix/drive_c/windows/system32/kernel32.dll" ]
}
# Only a prefix of ours is ever removed: one marked by this script, or none.
ours() {
  [ ! -e "$prefix" ] || [ -f "$prefix/.vorlix-ready" ] || [ -f "$prefix/.vorlix-making" ] ||
    [ -z "$(ls -A "$prefix")" ]
}
if whole || { ! ours && [ -f "$prefix/drive_c/windows/system32/kernel32.dll" ]; }; then
  echo "$prefix"
  exit 0
fi
if ! ours; then
  echo "wine-prefix.sh: $prefix holds files that are no Wine prefix of ours;" \
    "give WINEPREFIX or VORLIX_WINEPREFIX another folder" >&2
  exit 1
fi

lock=/tmp/vorlix-wine-setup.lock
[ -e "$lock" ] || : >>"$lock"
exec 9<"$lock"
flock 9
if whole; then
  echo "$prefix"
  exit 0
fi

WINEPREFIX=$prefix
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
log="$prefix.log"
# The lock is this script's alone: Wine's programs, which may outlive a
# command, are not given it.
fail() {
  wineserver -k 9<&- >/dev/null 2>&1 || true
  rm -rf "$prefix"
  echo "wine-prefix.sh: $1 in $prefix, which is removed to be made again; see $log" >&2
  exit 1
}
echo "== making the Wine prefix $prefix" >&2
mkdir -p "$(dirname "$prefix")"
# What a prefix left half made still runs, and what it holds.
wineserver -k 9<&- >/dev/null 2>&1 || true
rm -rf "$prefix"
mkdir "$prefix"
touch "$prefix/.vorlix-making"
wineboot -i >"$log" 2>&1 9<&- || fail "wineboot failed"
wineserver -w 9<&- || fail "Wine did not end"
[ -f "$prefix/drive_c/windows/system32/kernel32.dll" ] || fail "wineboot left no kernel32.dll"
# Without a window manager, managed windows wait two seconds for one each
# time they are hidden; our windows draw their own frames instead.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >>"$log" 2>&1 9<&- ||
  fail "the window setting was not taken"
if [ -n "$dpi" ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >>"$log" 2>&1 9<&- || fail "the DPI setting was not taken"
fi
# The registry reaches its files as the server ends.
wineserver -w 9<&- || fail "Wine did not end"
mv "$prefix/.vorlix-making" "$prefix/.vorlix-ready"
echo "$prefix"
