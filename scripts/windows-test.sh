#!/usr/bin/env bash
# The model, core and command-line tests cross-built for Windows and run under Wine
# (ctest -L windows in build-win/), after scripts/windows-build.sh's toolchain.
#
#   scripts/windows-test.sh [CTEST ARGS...]
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
B="$TOP/build-win"
KESTROVA_WIN_TESTS=ON bash "$TOP/scripts/windows-build.sh" all
mkdir -p "$B/wineprefix"
WINEPREFIX="$B/wineprefix" WINEDEBUG=-all timeout 120 /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
cd "$B" && ctest -L windows -j"$(nproc)" "$@"
