#!/bin/sh
# Kills a program that saves the progress file over and over, at random
# instants, a thousand times (or as many as the first argument says), first
# natively, then as the x86_64 Windows build under Wine; after every kill the
# progress file must be there and whole. The test command runs a short
# version of the same test.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
kills=${1:-1000}
export VORLIX_WINEPREFIX="$root/build/wineprefix"

mkdir -p build
echo "== building"
{
  # Configured as the test command does, so no build here undoes its own.
  cmake --preset native
  cmake --build build/native -j2 --target vorlix-make vorlix_crash_tests vorlix_save_loop
  cmake --preset mingw64 -DVORLIX_HOST_MAKER="$root/build/native/maker/vorlix-make"
  cmake --build build/mingw64 -j2 --target vorlix_crash_tests vorlix_save_loop
} >build/stress-crash-build.log 2>&1 || { cat build/stress-crash-build.log; exit 1; }

echo "== $kills kills, native"
build/native/tests/crash/vorlix_crash_tests build/native/tests/crash/vorlix_save_loop \
  --kills="$kills"

echo "== $kills kills, Windows (x86_64) under Wine"
scripts/wine-run.sh build/mingw64/tests/crash/vorlix_crash_tests.exe \
  "$root/build/mingw64/tests/crash/vorlix_save_loop.exe" --kills="$kills"
