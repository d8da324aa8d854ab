#!/usr/bin/env bash
# Sets everything up (packages, tools, build) and runs the whole test suite.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# The tests build with warnings as errors.
KESTROVA_WERROR=ON bash "$TOP/scripts/setup.sh"
cd "${KESTROVA_BUILD_DIR:-$TOP/build}"
ctest --output-on-failure -j 2 "$@"
