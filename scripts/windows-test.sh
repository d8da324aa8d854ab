#!/usr/bin/env bash
# The model, core and command-line tests cross-built for Windows and run under Wine
# (ctest -L windows in build-win/), after scripts/windows-build.sh's toolchain.
#
#   scripts/windows-test.sh [CTEST ARGS...]
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PREFIX=$(bash "$TOP/scripts/windows-toolchain.sh")
B="$TOP/build-win"
cmake -S "$TOP" -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/mingw-w64.cmake" \
    -DKESTROVA_WIN_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DKESTROVA_WERROR=ON -DBUILD_TESTING=ON >/dev/null
ninja -C "$B"
mkdir -p "$B/wineprefix"
WINEPREFIX="$B/wineprefix" WINEDEBUG=-all timeout 120 /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
cd "$B" && ctest -L windows -j"$(nproc)" "$@"
