#!/usr/bin/env bash
# How fast a stop is with a long queue: N files (default 1,000,000) queued behind two slow
# tool runs, then SIGTERM as a scheduler sends it. Prints the seconds from the signal to the
# program's exit, its exit code and the end line (the queue is dropped at once, not item by item).
set -euo pipefail
CLI=$1
n=${2:-1000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools/exiftool"
for t in cjxl djxl jxlinfo cjpegli magick avifenc avifdec oxipng exiftool/exiftool; do
    # exec: the signal reaches the sleep itself, and no sleep outlives the bench.
    printf '#!/bin/sh\nexec sleep 600\n' > "$work/tools/$t"
    chmod +x "$work/tools/$t"
done
for ((d = 0; d * 1000 < n; d++)); do mkdir -p "$work/in/$d"; done
for ((d = 0; d * 1000 < n; d++)); do
    (cd "$work/in/$d" && for ((i = d * 1000; i < (d + 1) * 1000 && i < n; i++)); do printf x > "$i.png"; done)
done
"$CLI" --tools-dir "$work/tools" --threads 2 --json --report "$work/report.csv" "$work/in" > "$work/events" 2> "$work/err" &
pid=$!
until grep -q '"started"' "$work/events" 2>/dev/null; do sleep 0.2; done
start=$(date +%s.%N)
kill -TERM "$pid"
set +e
wait "$pid"
code=$?
set -e
secs=$(awk "BEGIN{printf \"%.2f\", $(date +%s.%N) - $start}")
echo "stop items=$n seconds_to_exit=$secs exit=$code report=$([ -s "$work/report.csv" ] && echo written || echo missing)"
echo "stop end_line: $(tail -n 1 "$work/err")"
