#!/bin/sh
# Runs a Windows program of ours under Wine in the project's own prefix.
# Used as CMake's cross-compiling emulator, by the tests and by the run command.
set -e
: "${WINEPREFIX:=${VORLIX_WINEPREFIX:-$HOME/.cache/vorlix/wineprefix}}"
WINEDEBUG=-all
WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
fi
exec wine "$@"
