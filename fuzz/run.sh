#!/bin/sh
# Builds the fuzzers (cmake preset "fuzz": clang with libFuzzer, ASan and UBSan), replays
# every saved regression input, then fuzzes each target for a number of runs.
#   fuzz/run.sh            short run, 20000 inputs per fuzzer
#   fuzz/run.sh 1000000    a million inputs per fuzzer
# New inputs found while fuzzing go to build/fuzz/corpus/<name>; a crashing input is
# written to the current folder as crash-*: add it to fuzz/regressions/<name>/.
set -e
runs=${1:-20000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
fuzzers="fuzz_validate fuzz_progress"

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build "$build" -j2 --target $fuzzers

for name in $fuzzers; do
  binary=$build/fuzz/$name
  regressions=$(find "$root/fuzz/regressions/$name" -type f ! -name .gitkeep)
  if [ -n "$regressions" ]; then
    echo "== $name: replaying regressions"
    # shellcheck disable=SC2086 # one argument per file; the names have no spaces
    "$binary" $regressions
  fi
  echo "== $name: $runs runs"
  mkdir -p "$build/corpus/$name"
  "$binary" -runs="$runs" -max_len=12000 -print_final_stats=1 \
    "$build/corpus/$name" "$root/fuzz/corpus/$name"
done
