#!/bin/sh
# Builds the fuzzers (cmake preset "fuzz": clang with libFuzzer, ASan and UBSan), replays
# every saved regression input, then fuzzes each target for a number of runs.
#   fuzz/run.sh            short run, 20000 inputs per fuzzer
#   fuzz/run.sh 1000000    a million inputs per fuzzer
# New inputs found while fuzzing go to build/fuzz/corpus/<name>; a crashing input is
# written as build/fuzz/crash-*: once fixed, keep it in fuzz/regressions/<name>/.
# Inputs are at most 12000 bytes, and no reader needs more than a little for
# one: a single allocation of 16 MB (over a thousand times an input) or a
# process grown past what the sanitizers and the maker's tables take (about
# 100 MB, the freed memory AddressSanitizer holds back kept small) is a
# finding (build/fuzz/oom-*, build/fuzz/malloc-limit-*), as a small file that
# makes the maker do work out of all proportion to it.
set -e
runs=${1:-20000}
rss=256
malloc=16
export ASAN_OPTIONS="quarantine_size_mb=16${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz
set -- fuzz_validate fuzz_progress fuzz_apz fuzz_jpz fuzz_ipuz fuzz_xwordinfo fuzz_lz_string fuzz_page \
  fuzz_round_trip fuzz_word_list fuzz_studio_open

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build "$build" -j2 --target "$@"

for name in "$@"; do
  binary=$build/fuzz/$name
  echo "== $name: regressions"
  find "$root/fuzz/regressions/$name" -type f ! -name .gitkeep \
    -exec "$binary" -rss_limit_mb=$rss -malloc_limit_mb=$malloc {} +
  echo "== $name: $runs runs"
  mkdir -p "$build/corpus/$name"
  "$binary" -runs="$runs" -max_len=12000 -rss_limit_mb=$rss -malloc_limit_mb=$malloc \
    -artifact_prefix="$build/" \
    "$build/corpus/$name" "$root/fuzz/corpus/$name"
done
