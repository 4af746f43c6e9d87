#!/bin/sh
# Makes, once a machine, the 32-bit Wine that runs the i686 release: a Debian
# bookworm chroot with 32-bit Wine beside 64-bit Wine and a win64 prefix. The
# kernel runs no 32-bit code, so the chroot's i386 programs run under the
# user-mode emulator qemu-i386 from the next Debian release (the bookworm one
# is about thirty times slower). The chroot keeps the 32-bit Wine away from the
# system's own, which the x86_64 tests use.
#
# The chroot is built in a scratch folder and moved into place when whole, so
# an interrupted set-up is started again from nothing. Prints nothing when the
# chroot is ready. Needs root (or sudo) and Debian's mirror.
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine32-env.sh"

[ -f "$VORLIX_WINE32_ROOT/.vorlix-ready" ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  exec sudo VORLIX_CACHE="$VORLIX_CACHE" "$0" "$@"
fi
mkdir -p "$VORLIX_CACHE"
exec 9>"$VORLIX_CACHE/setup.lock"
flock 9
[ -f "$VORLIX_WINE32_ROOT/.vorlix-ready" ] && exit 0
# No prefix of the x86_64 tests is made meanwhile (scripts/wine-prefix.sh).
wine_lock=/tmp/vorlix-wine-setup.lock
[ -e "$wine_lock" ] || : >>"$wine_lock"
exec 8<"$wine_lock"
flock 8

scratch="$VORLIX_WINE32_ROOT.partial"
started=$(date +%s)
echo "== setting up 32-bit Wine in $VORLIX_WINE32_ROOT (a few minutes, once a machine)"
# Mounts live only in the private namespaces below, so nothing can be mounted
# inside a leftover scratch folder.
rm -rf --one-file-system "$scratch"
debootstrap --variant=minbase bookworm "$scratch" >"$VORLIX_CACHE/debootstrap.log" 2>&1 ||
  { tail -n 20 "$VORLIX_CACHE/debootstrap.log"; exit 1; }
echo "   base system ready after $(($(date +%s) - started)) s"

# The emulator is taken from the next release's package, unpacked, not
# installed: the chroot's own packages stay bookworm's.
sed -n 's/^deb \([^ ]*\) bookworm .*/deb \1 trixie main/p' "$scratch/etc/apt/sources.list" \
  >"$scratch/etc/apt/trixie.list"
trixie="-o Dir::Etc::SourceList=/etc/apt/trixie.list -o Dir::Etc::SourceParts=-"
trixie="$trixie -o Dir::State::Lists=/var/lib/apt/trixie-lists"
mkdir -p "$scratch/var/lib/apt/trixie-lists/partial"
unshare --mount --fork chroot "$scratch" sh -ec "
  mount -t proc proc /proc
  apt-get $trixie update -qq
  cd /tmp
  apt-get $trixie download -qq qemu-user
  dpkg-deb -x qemu-user_*.deb qemu
  cp qemu/usr/bin/qemu-i386 /usr/local/bin/
  rm -rf qemu qemu-user_*.deb
"
rm -rf "$scratch/var/lib/apt/trixie-lists" "$scratch/etc/apt/trixie.list"
echo "   emulator ready after $(($(date +%s) - started)) s"

# i386 packages run i386 programs while they install: the emulator is
# registered for this part already.
"$here/wine32-enter.sh" --root "$scratch" --setup sh -ec '
  export DEBIAN_FRONTEND=noninteractive
  dpkg --add-architecture i386
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends wine wine64 wine32:i386 \
    xvfb xauth fonts-liberation >/var/log/vorlix-apt.log 2>&1 ||
    { tail -n 20 /var/log/vorlix-apt.log; exit 1; }
  apt-get clean
'
echo "   Wine installed after $(($(date +%s) - started)) s"

"$here/wine32-enter.sh" --root "$scratch" sh -ec '
  mkdir -p "$WINEPREFIX"
  wineboot -i >/var/log/vorlix-wineboot.log 2>&1
  wineserver -w
  # Whole only with the system DLLs of both kinds of program.
  for dlls in system32 syswow64; do
    test -f "$WINEPREFIX/drive_c/windows/$dlls/kernel32.dll"
  done
  # Without a window manager, managed windows wait two seconds for one each
  # time they are hidden; our windows draw their own frames instead.
  wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
  wineserver -w
' || { echo "   the 32-bit Wine prefix was not made whole (see $scratch/var/log/vorlix-wineboot.log)"; exit 1; }
touch "$scratch/.vorlix-ready"
rm -rf --one-file-system "$VORLIX_WINE32_ROOT"
mv "$scratch" "$VORLIX_WINE32_ROOT"
echo "   32-bit Wine ready after $(($(date +%s) - started)) s"
