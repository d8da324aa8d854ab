#!/usr/bin/env bash
# A large batch before its first encode: kestrova-cli over N files (default 1,000,000 in
# folders of 1,000), with fake tools that note when the first of them starts.
#   * dry run: the time and peak memory of `--dry-run` (every file listed with its planned
#     result) against `find | sort` over the same tree;
#   * floor: bench_list_floor's bare listing, and with one mark read per file, against the same;
#   * first encode: the time from the start of a real run to its first tool start.
# Usage: bench/bench_first_encode.sh KESTROVA_CLI [N] [TREE]
# TREE: an existing tree to use (made there when missing; kept).
set -euo pipefail
CLI=$1
n=${2:-1000000}
work=$(mktemp -d)
tree=${3:-$work/in}
trap 'pkill -f "$work/tools" 2>/dev/null || true; rm -rf "$work"' EXIT
if [ ! -d "$tree" ]; then
    python3 - "$tree" "$n" <<'PY'
import os, sys
root, n = sys.argv[1], int(sys.argv[2])
for d in range((n + 999) // 1000):
    p = f"{root}/d{d:04d}"
    os.makedirs(p, exist_ok=True)
    for i in range(d * 1000, min(n, (d + 1) * 1000)):
        fd = os.open(f"{p}/IMG_{i:07d}.jpg", os.O_WRONLY | os.O_CREAT, 0o644)
        os.write(fd, b"x")
        os.close(fd)
PY
fi
mkdir -p "$work/tools/exiftool"
# Each fake notes its start once, then waits to be stopped (exec: no shell stays behind).
for t in cjxl djxl jxlinfo cjpegli magick avifenc avifdec oxipng exiftool/exiftool; do
    printf '#!/bin/sh\n[ -e "%s/first" ] || date +%%s.%%N > "%s/first"\nexec sleep 600\n' "$work" "$work" > "$work/tools/$t"
    chmod +x "$work/tools/$t"
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.3f", a / b; else printf "-" }'; }
count=$(find "$tree" -type f | wc -l)
sync
cat_tree() { find "$tree" -type f > /dev/null; }  # the same warm cache for every side
cat_tree
/usr/bin/time -f '%e %M' -o "$work/t_find" sh -c "find '$tree' -type f | sort > '$work/find.txt'"
/usr/bin/time -f '%e %M' -o "$work/t_dry" "$CLI" --dry-run --tools-dir "$work/tools" "$tree" > "$work/dry.txt" 2>/dev/null || true
read -r fs fkb < "$work/t_find"
read -r ds dkb < "$work/t_dry"
echo "dry_run files=$count kestrova_s=$ds kestrova_peak_mb=$((dkb / 1024)) find_sort_s=$fs ratio=$(ratio "$ds" "$fs") listed=$(wc -l < "$work/dry.txt")"
# The floor under the dry run: a bare listing, and one that also reads each file's result mark
# (which telling results of earlier runs apart needs), one thread, nothing else.
floor=${BENCH_LIST_FLOOR:-$(dirname "$CLI")/../bench/bench_list_floor}
if [ -x "$floor" ]; then
    /usr/bin/time -f '%e' -o "$work/t_list" "$floor" "$tree" > /dev/null 2>&1
    /usr/bin/time -f '%e' -o "$work/t_marks" "$floor" "$tree" marks > /dev/null 2>&1
    ls_s=$(cat "$work/t_list")
    mk_s=$(cat "$work/t_marks")
    echo "floor files=$count list_s=$ls_s list_and_marks_s=$mk_s marks_ratio=$(ratio "$mk_s" "$fs") dry_run_over_floor=$(ratio "$ds" "$mk_s")"
fi
start=$(date +%s.%N)
"$CLI" --threads 2 --tools-dir "$work/tools" --json "$tree" > /dev/null 2>&1 &
pid=$!
until [ -e "$work/first" ] || ! kill -0 "$pid" 2>/dev/null; do sleep 0.05; done
first=$(cat "$work/first" 2>/dev/null || echo "$start")
kill -TERM "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "first_encode files=$count seconds_to_first_tool=$(echo "$first - $start" | bc -l | cut -c1-6)"
