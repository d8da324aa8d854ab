#!/usr/bin/env bash
# The test suite built with AddressSanitizer (LeakSanitizer on) and UndefinedBehaviorSanitizer,
# in build-sanitize/, run with the suppressions of tests/sanitizers (their reasons are there).
# Run before each release; the tests that need the real tools run too.
#
#   scripts/sanitize.sh [CTEST ARGS...]
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
B=$TOP/build-sanitize
cmake -S "$TOP" -B "$B" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_SANITIZE=ON -DKESTROVA_WERROR=ON >/dev/null
ninja -C "$B"
cd "$B" && ctest -L sanitize -j"$(nproc)" --output-on-failure "$@"
