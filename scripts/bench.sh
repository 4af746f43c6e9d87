#!/bin/sh
# Builds what the benchmarks need and prints one table of figures, each
# beside its goal, with the machine they were taken on. A figure outside its
# goal is reported, not failed. The Windows figures are taken under Wine on a
# virtual display, in the project's own Wine prefix; the web page's in
# headless Chromium.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh

export VORLIX_WINEPREFIX="$root/build/wineprefix"
log="$root/build/bench.log"
rows="$root/build/bench-rows.tsv"
mkdir -p build
: >"$log"
: >"$rows"

echo "== building (log: $log)"
{
  # The maker is timed as it ships: optimised, without sanitizers.
  cmake --preset bench
  cmake --build build/bench-native -j2 --target vorlix-bench-maker vorlix-bench-construct \
    vorlix-bench-hostile vorlix-make
  cmake --preset mingw32
  cmake --build build/mingw32 -j2 --target vorlix-player
  # Configured as the run and test commands do, so no build here undoes theirs.
  cmake --preset wasm
  cmake --build --preset wasm -j2
  cmake --preset native -DVORLIX_PAGE_TEMPLATE="$root/build/wasm/web/vorlix-page.html" \
    -DVORLIX_STUDIO_TEMPLATE="$root/build/wasm/studio/vorlix-studio.html"
  cmake --build build/native -j2 --target vorlix-make sample-page
  (cd tests/web && { [ -d node_modules ] || npm ci --no-audit --no-fund --loglevel=error; })
  cmake --preset mingw64 -DVORLIX_HOST_MAKER="$root/build/native/maker/vorlix-make" \
    -DVORLIX_PAGE_TEMPLATE="$root/build/wasm/web/vorlix-page.html"
  cmake --build build/mingw64 -j2 --target vorlix-player vorlix-bench-minimal \
    vorlix-bench-themed vorlix-bench-startup vorlix-bench-phases vorlix-bench-player
  if cmake --build build/mingw64 --target help | grep -q 'sample-puzzle'; then
    cmake --build build/mingw64 -j2 --target sample-puzzle
  fi
} >>"$log" 2>&1 || { cat "$log"; exit 1; }

# The bound sample once it exists; until then the bench binds a puzzle of its own.
puzzle="$root/build/mingw64/Sample.exe"
[ -f "$puzzle" ] || puzzle="$root/build/mingw64/app/VorlixPlayer.exe"
sample="$root/samples/sample.txt"
[ -f "$sample" ] || sample=""

# Spread the Wordlist (CC BY-NC-SA) is read where it lies beside the project,
# never copied into it; without it, its rows say so.
spread="${VORLIX_SPREAD_WORDLIST:-$root/../shared/wordlists/spreadthewordlist.dict}"

echo "== measuring (about ten minutes)"
build/bench-native/bench/vorlix-bench-maker build/mingw32/app/VorlixPlayer.exe \
  ${sample:+"$sample" "$spread"} >>"$rows" 2>>"$log"
build/bench-native/bench/vorlix-bench-hostile build/bench-native/maker/vorlix-make >>"$rows" 2>>"$log"
# Quotations the search was never tuned on, each on two cores' worth of seeds.
build/bench-native/bench/vorlix-bench-construct bench/quotations "$spread" >>"$rows" 2>>"$log"
bin="$root/build/mingw64/bench"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  timeout 300 scripts/wine-run.sh "$1/vorlix-bench-startup.exe" "$1/vorlix-bench-minimal.exe" \
    "$1/vorlix-bench-themed.exe" "$2" 20
  timeout 300 scripts/wine-run.sh "$1/vorlix-bench-phases.exe" "$2" 15
  timeout 300 scripts/wine-run.sh "$1/vorlix-bench-player.exe"
' bench "$bin" "$puzzle" >>"$rows" 2>>"$log" || status=$?
# The browser player in Debian's Chromium, against an empty page: the sample
# and a puzzle of full size.
build/native/maker/vorlix-make html tests/web/fixtures/gettysburg.txt build/bench-full.html >>"$log" 2>&1
node bench/page_bench.mjs build/native/Sample.html build/bench-full.html >>"$rows" 2>>"$log" || status=$?
# Vorlix Studio as the release ships it, with the 32-bit player inside; the
# maker's own construct rows above time the same search natively.
node bench/studio_bench.mjs build/native/maker/vorlix-make build/mingw32/app/VorlixPlayer.exe \
  build/bench-native/maker/vorlix-make >>"$rows" 2>>"$log" || status=$?

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo | head -n 1)
memory=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
echo
echo "Vorlix benchmarks, commit $(git rev-parse --short HEAD), $(date -u '+%Y-%m-%d %H:%M UTC')"
echo "Machine: $cpu, $(nproc) cores, $memory memory, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Wine:    $(wine --version 2>/dev/null), Xvfb 1024x768x24"
echo "Browser: $(chromium --version 2>/dev/null), headless"
echo
tr -d '\r' <"$rows" | awk -F '\t' '
  BEGIN { n = 1; cell[1, 1] = "Figure"; cell[1, 2] = "Measured"; cell[1, 3] = "Goal";
          cell[1, 4] = "Within goal"; for (c = 1; c <= 4; c++) width[c] = length(cell[1, c]) }
  NF == 4 { n++; for (c = 1; c <= 4; c++) { cell[n, c] = $c
            if (length($c) > width[c]) width[c] = length($c) } }
  END { for (r = 1; r <= n; r++) {
          line = ""
          for (c = 1; c <= 4; c++) line = line sprintf("%-" (width[c] + 2) "s", cell[r, c])
          sub(/ +$/, "", line); print line
          if (r == 1) { rule = ""; for (c = 1; c <= 4; c++) rule = rule sprintf("%" (width[c] + 2) "s", "")
                        gsub(/ /, "-", rule); print rule } } }'
if [ -n "$status" ]; then
  echo
  echo "A bench program ended with status $status; its messages:" >&2
  cat "$log" >&2
  exit "$status"
fi
