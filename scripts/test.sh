#!/bin/sh
# Builds everything and runs every test: native tests (with ASan and UBSan),
# a short fuzzing run, the 32-bit release build, and the Windows tests under
# Wine on a virtual display.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh

export VORLIX_WINEPREFIX="$root/build/wineprefix"

echo "== native build and tests"
cmake --preset native >/dev/null
cmake --build build/native -j2
ctest --test-dir build/native --output-on-failure -j2

echo "== fuzzing (short)"
fuzz/run.sh 20000

echo "== 32-bit release build"
cmake --preset mingw32 >/dev/null
cmake --build build/mingw32 -j2

echo "== Windows build and tests under Wine"
cmake --preset mingw64 -DVORLIX_HOST_MAKER="$root/build/native/maker/vorlix-make" >/dev/null
cmake --build build/mingw64 -j2
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir build/mingw64 --output-on-failure
