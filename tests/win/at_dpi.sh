#!/bin/sh
# Runs a Windows test program under Wine at another DPI, in a prefix of its
# own beside the usual one, so that the usual prefix keeps 96 DPI.
# Usage: at_dpi.sh DPI PROGRAM [ARGUMENTS...]
set -e
dpi=$1
shift
base=${VORLIX_WINEPREFIX:-$HOME/.cache/vorlix/wineprefix}
WINEPREFIX="$base-dpi$dpi"
export WINEPREFIX
runner="$(dirname "$0")/../../scripts/wine-run.sh"
"$runner" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
exec "$runner" "$@"
