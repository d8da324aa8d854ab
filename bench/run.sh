#!/usr/bin/env bash
# Runs every benchmark and appends the figures, with the date and CPU count, to
# bench/results.txt (or $KESTROVA_BENCH_RESULTS). `--quick` uses small sizes (CTest runs it
# that way to keep the benchmarks working; its figures are not judged).
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD="${KESTROVA_BUILD_DIR:-$TOP/build}"
cmake --build "$BUILD" --target bench_file_list bench_startup bench_ledger bench_time_left bench_fingerprint kestrova-cli >/dev/null
out="${KESTROVA_BENCH_RESULTS:-$TOP/bench/results.txt}"
quick=${1:-}
{
    echo "# $(date -u +%Y-%m-%dT%H:%M:%SZ) cpus=$(nproc) ${quick}"
    if [ "$quick" = "--quick" ]; then
        "$BUILD/bench/bench_file_list" 1000
        bash "$TOP/bench/bench_engine_memory.sh" "$BUILD/src/kestrova-cli" "200 1000"
        bash "$TOP/bench/bench_batch.sh" "$BUILD/src/kestrova-cli" "$TOP/bin/linux" 4 1
        bash "$TOP/bench/bench_file_size.sh" "$BUILD/src/kestrova-cli" "$TOP/bin/linux" 2 800x600 30
        bash "$TOP/bench/bench_bombs.sh" "$BUILD/src/kestrova-cli" "$TOP/bin/linux" 60
        "$BUILD/bench/bench_ledger" 20000
        bash "$TOP/bench/bench_stop.sh" "$BUILD/src/kestrova-cli" 2000
        bash "$TOP/bench/bench_first_encode.sh" "$BUILD/src/kestrova-cli" 2000
        "$BUILD/bench/bench_time_left" "$TOP/bin/linux" --quick
        bash "$TOP/bench/bench_verify.sh" "$BUILD/src/kestrova-cli" "$TOP/bin/linux" 2 400
    else
        "$BUILD/bench/bench_file_list" 100000
        "$BUILD/bench/bench_file_list" 1000000
        bash "$TOP/bench/bench_engine_memory.sh" "$BUILD/src/kestrova-cli" "1000 1000000"
        bash "$TOP/bench/bench_batch.sh" "$BUILD/src/kestrova-cli" "$TOP/bin/linux"
        # The pinned photos (bench/corpus.lock): the same files on every machine.
        photos_dir=$(mktemp -d)
        bash "$TOP/bench/corpus.sh" "$photos_dir" 12
        bash "$TOP/bench/bench_file_size.sh" "$BUILD/src/kestrova-cli" "$TOP/bin/linux" 4 4000x3000 300 "$photos_dir"/*
        rm -rf "$photos_dir"
        bash "$TOP/bench/bench_bombs.sh" "$BUILD/src/kestrova-cli" "$TOP/bin/linux" 300 --all
        "$BUILD/bench/bench_ledger" 10000000
        bash "$TOP/bench/exactly_once_cases.sh" "$TOP/bin/linux" "$BUILD/src/kestrova-cli"
        bash "$TOP/bench/bench_stop.sh" "$BUILD/src/kestrova-cli" 1000000
        bash "$TOP/bench/bench_first_encode.sh" "$BUILD/src/kestrova-cli" 1000000
        "$BUILD/bench/bench_time_left" "$TOP/bin/linux"
        bash "$TOP/bench/bench_verify.sh" "$BUILD/src/kestrova-cli" "$TOP/bin/linux" 8 2000
    fi
    xvfb-run -a -s "-screen 0 1280x800x24" "$BUILD/bench/bench_startup" 2>/dev/null
} | tee -a "$out"
