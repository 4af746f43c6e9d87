#!/bin/sh
# Runs a Windows program of ours under Wine in the project's own prefix.
# Used as CMake's cross-compiling emulator, by the tests and by the run command.
set -e
: "${WINEPREFIX:=${VORLIX_WINEPREFIX:-$HOME/.cache/vorlix/wineprefix}}"
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
if [ ! -f "$WINEPREFIX/.vorlix-ready" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  # Without a window manager, managed windows wait two seconds for one each
  # time they are hidden; our windows draw their own frames instead.
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w || true
  touch "$WINEPREFIX/.vorlix-ready"
fi
exec wine "$@"
