#!/bin/sh
# Runs a command inside the 32-bit Wine chroot, in a mount namespace of its
# own: the project folder appears at the same path inside, /tmp is fresh, and
# i386 programs are handed to the chroot's qemu-i386 for as long as the command
# runs. Without --setup the command also gets a network namespace of its own,
# so its virtual display cannot meet the host's displays, and runs one at a
# time on the machine, since all share one Wine prefix.
#   scripts/wine32-enter.sh [--root DIR] [--setup] COMMAND...
set -e
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine32-env.sh"
root=$VORLIX_WINE32_ROOT
setup=""
while :; do
  case $1 in
    --root) root=$2; shift 2 ;;
    --setup) setup=--setup; shift ;;
    *) break ;;
  esac
done

if [ -z "$VORLIX_WINE32_INSIDE" ]; then
  if [ "$(id -u)" -ne 0 ]; then
    exec sudo VORLIX_CACHE="$VORLIX_CACHE" "$0" --root "$root" $setup "$@"
  fi
  namespaces="--mount"
  if [ -z "$setup" ]; then
    namespaces="--mount --net"
    exec 8>"$VORLIX_CACHE/run.lock"
    flock 8
  fi
  VORLIX_WINE32_INSIDE=1 exec unshare $namespaces --fork "$0" --root "$root" $setup "$@"
fi

# The registration is the kernel's, not the namespace's: it goes when we do.
binfmt=/proc/sys/fs/binfmt_misc
mountpoint -q "$binfmt" || mount -t binfmt_misc binfmt_misc "$binfmt"
name=vorlix-qemu-i386
[ -e "$binfmt/$name" ] && echo -1 >"$binfmt/$name"
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
# F: the kernel opens the emulator now, so it is found from inside the chroot.
printf ':%s:M::%s:%s:%s:F\n' "$name" "$magic" "$mask" "$root/usr/local/bin/qemu-i386" \
  >"$binfmt/register"
trap 'echo -1 >"$binfmt/$name"' EXIT
trap 'exit 1' INT TERM

mount -t proc proc "$root/proc"
mount --rbind /dev "$root/dev"
mount -t tmpfs tmpfs "$root/tmp"
[ -n "$setup" ] && cp /etc/resolv.conf "$root/etc/resolv.conf"
project=$(cd "$here/.." && pwd)
mkdir -p "$root$project"
mount --bind "$project" "$root$project"

status=0
chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME=/root \
  LANG=C.UTF-8 WINEPREFIX=/opt/vorlix/wineprefix WINEARCH=win64 WINEDEBUG=-all \
  WINEDLLOVERRIDES="mscoree,mshtml=" sh -c 'cd "$0" 2>/dev/null || cd /; exec "$@"' "$(pwd)" "$@" || status=$?
exit $status
