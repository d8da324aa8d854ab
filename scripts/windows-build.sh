#!/usr/bin/env bash
# kestrova-cli.exe and kestrova.exe for 64-bit Windows, cross-built here into build-win/ with the toolchain of
# scripts/windows-toolchain.sh (made once, then kept in the cache).
#
#   scripts/windows-build.sh [NINJA TARGETS...]
#
# KESTROVA_WIN_TESTS=ON also configures the tests that run under Wine (scripts/windows-test.sh).
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PREFIX=$(bash "$TOP/scripts/windows-toolchain.sh")
B="$TOP/build-win"
cmake -S "$TOP" -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$TOP/cmake/mingw-w64.cmake" \
    -DKESTROVA_WIN_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DKESTROVA_WERROR=ON -DBUILD_TESTING="${KESTROVA_WIN_TESTS:-OFF}" \
    -DKESTROVA_LINUX_CLI="${KESTROVA_LINUX_CLI:-}" -DKESTROVA_GUI=ON >/dev/null
ninja -C "$B" "${@:-kestrova-cli kestrova}"
