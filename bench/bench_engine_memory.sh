#!/usr/bin/env bash
# Peak resident memory of kestrova-cli itself over large batches, with a trivially fast fake
# tool, so the figure is the engine's own. Every item ends with an outcome record, streamed to
# a --results file and a --failed-list; the driver keeps only totals. For each size it prints
# the peak of the conversion and of a --dry-run over the same files (which holds the file list
# and nothing else), and the growth in MB per 1000 items between the smallest and the largest
# size, for both: the batch adds nothing per item when the two growths are the same.
set -euo pipefail
CLI=$1
sizes=${2:-"1000 10000"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools/exiftool"
# A compiled fake where a compiler is at hand (a million runs of a shell script take an hour).
if command -v cc >/dev/null; then
    printf '#include <stdio.h>\nint main(int c,char**v){FILE*f=fopen(v[c-1],"w");if(!f)return 1;fputc(120,f);return fclose(f)!=0;}\n' \
        > "$work/fake.c"
    cc -O2 -o "$work/fake" "$work/fake.c"
fi
for t in cjxl djxl jxlinfo cjpegli magick avifenc avifdec oxipng exiftool/exiftool; do
    if [ -x "$work/fake" ]; then
        cp "$work/fake" "$work/tools/$t"
    else
        printf '#!/bin/sh\nfor last; do :; done\nprintf x > "$last"\n' > "$work/tools/$t"
        chmod +x "$work/tools/$t"
    fi
done
first_n=""; first_kb=""; first_list=""
for n in $sizes; do
    rm -rf "$work/in"; mkdir -p "$work/in"
    for ((d = 0; d * 1000 < n; d++)); do mkdir "$work/in/$d"; done
    # One byte each: an empty file holds no image data and is refused before any tool runs.
    for ((i = 0; i < n; i++)); do printf x > "$work/in/$((i / 1000))/$i.png"; done
    list=$( { /usr/bin/time -f %M "$CLI" --tools-dir "$work/tools" --dry-run "$work/in" 2>&1 >/dev/null; } | tail -n 1)
    start=$(date +%s.%N)
    kb=$( { /usr/bin/time -f %M "$CLI" --tools-dir "$work/tools" --threads 2 --results "$work/results.csv" \
                --failed-list "$work/failed.txt" "$work/in" 2>&1 >/dev/null; } | tail -n 1)
    secs=$(awk "BEGIN{printf \"%.1f\", $(date +%s.%N) - $start}")
    rows=$(($(wc -l < "$work/results.csv") - 1))
    [ "$rows" -eq "$n" ] || { echo "engine_memory items=$n: $rows rows in the results file"; exit 1; }
    echo "engine_memory items=$n peak_rss_mb=$(awk "BEGIN{printf \"%.1f\", $kb/1024}") list_only_mb=$(awk "BEGIN{printf \"%.1f\", $list/1024}") seconds=$secs"
    if [ -z "$first_n" ]; then
        first_n=$n; first_kb=$kb; first_list=$list
    else
        echo "engine_memory growth_mb_per_1000_items=$(awk "BEGIN{printf \"%.3f\", ($kb-$first_kb)/1024/(($n-$first_n)/1000)}")" \
             "list_only_growth_mb_per_1000_items=$(awk "BEGIN{printf \"%.3f\", ($list-$first_list)/1024/(($n-$first_n)/1000)}")"
    fi
done
