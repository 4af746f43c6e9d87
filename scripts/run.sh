#!/bin/sh
# Builds the player, binds the sample puzzle to it and starts it under Wine.
# Without a display it runs on a virtual one, saves a screenshot of the
# window, prints its path and closes the window.
set -e
cd "$(dirname "$0")/.."
root=$(pwd)
scripts/deps.sh

export VORLIX_WINEPREFIX="$root/build/wineprefix"
cmake --preset native >/dev/null
cmake --build build/native -j2 --target vorlix-make
cmake --preset mingw64 -DVORLIX_HOST_MAKER="$root/build/native/maker/vorlix-make" >/dev/null
cmake --build build/mingw64 -j2 --target sample-puzzle
puzzle="$root/build/mingw64/Sample.exe"

if [ -n "$DISPLAY" ]; then
  exec scripts/wine-run.sh "$puzzle"
fi

shot="$root/build/sample-window.png"
xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  scripts/wine-run.sh "$1" &
  for i in $(seq 1 60); do
    window=$(xdotool search --name "^SAMPLE  by" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.5
  done
  [ -n "$window" ] || { echo "The player window did not appear." >&2; exit 1; }
  sleep 1
  import -window root -crop "$(xdotool getwindowgeometry --shell "$window" |
    awk -F= "/WIDTH/{w=\$2}/HEIGHT/{h=\$2}/^X/{x=\$2}/^Y/{y=\$2}END{print w\"x\"h\"+\"x\"+\"y}")" "$2"
  xdotool windowfocus "$window" key alt+F4
  wait
' run "$puzzle" "$shot"
echo "Screenshot of the player window: $shot"
