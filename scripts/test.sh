#!/usr/bin/env bash
# Sets everything up (packages, tools, build) and runs the whole test suite.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The tests build with warnings as errors.
KESTROVA_WERROR=ON bash "$TOP/scripts/setup.sh" test
cd "${KESTROVA_BUILD_DIR:-$TOP/build}"
# Debian 13's package is built in a Debian 13 machine of its own (ctest -L package-trixie).
ctest --output-on-failure -j 2 -LE package-trixie "$@"
# The model, core and command-line tests cross-built for Windows and run under Wine (ctest -L
# windows in build-win/; the toolchain is built once and kept in ~/.cache/kestrova).
bash "$TOP/scripts/windows-test.sh" --output-on-failure
