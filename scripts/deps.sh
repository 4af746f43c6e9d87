#!/bin/sh
# Installs the Debian packages the builds and tests need; quiet when all are present.
set -e
PACKAGES="cmake make g++ clang libclang-rt-14-dev googletest \
  g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix \
  wine wine64 xvfb xauth fonts-liberation xdotool imagemagick \
  nlohmann-json3-dev libexpat1-dev libminizip-dev zlib1g-dev libz-mingw-w64-dev debootstrap zip unzip strace \
  emscripten node-acorn chromium scowl wordnet-base poppler-utils"
# Some Node.js builds bring npm with them; Debian's comes as a package of its own.
command -v npm >/dev/null 2>&1 || PACKAGES="$PACKAGES npm"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO=sudo
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq $missing >/dev/null
