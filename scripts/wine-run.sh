#!/bin/sh
# Runs a Windows program of ours under Wine in the project's own prefix,
# made first where it is not whole (scripts/wine-prefix.sh).
# Used as CMake's cross-compiling emulator, by the tests and by the run command.
set -e
here=$(cd "$(dirname "$0")" && pwd)
WINEPREFIX=$("$here/wine-prefix.sh")
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
exec wine "$@"
