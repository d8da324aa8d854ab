#!/usr/bin/env bash
# The model, core and command-line tests cross-built for Windows and run under Wine
# (ctest -L windows in build-win/), after scripts/windows-build.sh's toolchain.
#
#   scripts/windows-test.sh [CTEST ARGS...]
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
B="$TOP/build-win"
# The Windows tools, and the Linux program the CLI run is compared with.
bash "$TOP/scripts/windows-tools.sh" "$TOP/bin/win"
LINUX_CLI="${KESTROVA_BUILD_DIR:-$TOP/build}/src/kestrova-cli"
[ -x "$LINUX_CLI" ] || LINUX_CLI=
KESTROVA_WIN_TESTS=ON KESTROVA_LINUX_CLI="$LINUX_CLI" bash "$TOP/scripts/windows-build.sh" all
bash "$TOP/scripts/windows-package.sh" >/dev/null
mkdir -p "$B/wineprefix"
WINEPREFIX="$B/wineprefix" WINEDEBUG=-all timeout 120 /usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1 || true
cd "$B" && ctest -L windows -j"$(nproc)" "$@"
