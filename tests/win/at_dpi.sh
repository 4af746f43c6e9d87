#!/bin/sh
# Runs a Windows test program under Wine at another DPI, in a prefix of its
# own beside the usual one, so that the usual prefix keeps 96 DPI.
# Usage: at_dpi.sh DPI PROGRAM [ARGUMENTS...]
set -e
dpi=$1
shift
scripts="$(dirname "$0")/../../scripts"
WINEPREFIX=$("$scripts/wine-prefix.sh" "$dpi")
export WINEPREFIX
exec "$scripts/wine-run.sh" "$@"
