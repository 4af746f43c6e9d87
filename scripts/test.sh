#!/bin/sh
# Builds everything and runs every test: the browser build, native tests
# (with ASan and UBSan), the sample's web page in headless Chromium,
# a short fuzzing run, the Windows tests under Wine on a virtual display, the
# same Windows and end-to-end tests against the 32-bit release build under
# 32-bit Wine, and the release package built twice and compared.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh

export VORLIX_WINEPREFIX="$root/build/wineprefix"
mkdir -p build
# The 32-bit Wine is set up once a machine; the first time, it is made while
# the builds below run.
scripts/wine32-setup.sh >build/wine32-setup.log 2>&1 &
wine32_setup=$!

echo "== browser build (WebAssembly): the page template every maker carries"
cmake --preset wasm >/dev/null
cmake --build --preset wasm -j2
page_template="$root/build/wasm/web/vorlix-page.html"
studio_template="$root/build/wasm/studio/vorlix-studio.html"

echo "== native build and tests"
cmake --preset native -DVORLIX_PAGE_TEMPLATE="$page_template" \
  -DVORLIX_STUDIO_TEMPLATE="$studio_template" >/dev/null
cmake --build build/native -j2
ctest --test-dir build/native --output-on-failure -j2

echo "== the sample's web page and Vorlix Studio in Chromium"
build/native/maker/vorlix-make extract build/native/Sample.html build/native/page-record.rec
cmp build/native/samples/sample.rec build/native/page-record.rec
(cd tests/web && { [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error; })
VORLIX_PAGE=build/native/Sample.html VORLIX_MAKE=build/native/maker/vorlix-make node --test tests/web/

echo "== fuzzing (short)"
fuzz/run.sh 20000

echo "== Windows build and tests under Wine"
cmake --preset mingw64 -DVORLIX_HOST_MAKER="$root/build/native/maker/vorlix-make" \
  -DVORLIX_PAGE_TEMPLATE="$page_template" >/dev/null
cmake --build build/mingw64 -j2
# The tests' prefixes are made here, outside the tests' time limits; each
# waits for the 32-bit set-up, if it still runs.
scripts/wine-prefix.sh >/dev/null
scripts/wine-prefix.sh 144 >/dev/null
xvfb-run -a -s "-screen 0 1024x768x24" \
  ctest --test-dir build/mingw64 --output-on-failure

echo "== 32-bit release build and its tests under 32-bit Wine"
cmake --preset mingw32 -DVORLIX_HOST_MAKER="$root/build/native/maker/vorlix-make" \
  -DVORLIX_PAGE_TEMPLATE="$page_template" -DVORLIX_STUDIO_TEMPLATE="$studio_template" >/dev/null
cmake --build build/mingw32 -j2
wait "$wine32_setup" || { cat build/wine32-setup.log; exit 1; }
cat build/wine32-setup.log
# The end-to-end tests are the x86_64 program above, driving the 32-bit player.
# The shipped maker must bind the very file the native one binds, and read
# back what it dumps.
rm -rf build/mingw32/maker-check && mkdir build/mingw32/maker-check
scripts/wine32-enter.sh xvfb-run -a -s "-screen 0 1024x768x24" sh -ec '
  timeout 1800 wine build/mingw32/tests/win/vorlix_gui_tests.exe
  timeout 300 wine build/mingw32/tests/win/vorlix_maker_tests.exe
  timeout 600 wine build/mingw32/tests/crash/vorlix_crash_tests.exe \
    build/mingw32/tests/crash/vorlix_save_loop.exe --kills=10
  timeout 900 wine build/mingw64/tests/e2e/vorlix_e2e_tests.exe "$1"
  cd build/mingw32
  maker="timeout 300 wine maker/vorlix-make.exe"
  $maker bind app/VorlixPlayer.exe ../../samples/sample.txt maker-check/Sample.exe
  cmp Sample.exe maker-check/Sample.exe
  $maker dump Sample.exe >maker-check/sample.txt
  $maker compile maker-check/sample.txt maker-check/sample.rec
  cmp samples/sample.rec maker-check/sample.rec
  $maker html ../../samples/sample.txt maker-check/Sample.html
  cmp Sample.html maker-check/Sample.html
  sed "/^Words:/q" ../../samples/sample.txt >maker-check/question.txt
  $maker construct maker-check/question.txt maker-check/answers.txt
  $maker letters maker-check/answers.txt
  echo "The 32-bit vorlix-make binds, makes the page, constructs and reads back the sample as the native one does."
' wine32-tests "$root/build/mingw32/app/VorlixPlayer.exe"

echo "== release package, built twice"
scripts/release-check.sh
