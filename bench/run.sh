#!/usr/bin/env bash
# Runs every benchmark and appends the figures, with the date and CPU count, to
# bench/results.txt. `--quick` uses small sizes (to keep the benchmarks working in CI).
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="${KESTROVA_BUILD_DIR:-$TOP/build}"
cmake --build "$BUILD" --target bench_file_list >/dev/null
out="$TOP/bench/results.txt"
{
    echo "# $(date -u +%Y-%m-%dT%H:%M:%SZ) cpus=$(nproc)"
    if [ "${1:-}" = "--quick" ]; then
        "$BUILD/bench/bench_file_list" 1000
    else
        "$BUILD/bench/bench_file_list"
    fi
} | tee -a "$out"
