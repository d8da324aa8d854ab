#!/usr/bin/env bash
# Peak resident memory of kestrova-cli itself over large batches, with a trivially fast fake
# tool, so the figure is the engine's own. Prints the peak for each size and the growth in MB
# per 1000 items between the smallest and the largest size (flat means close to 0).
set -euo pipefail
CLI=$1
sizes=${2:-"1000 10000"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools/exiftool"
for t in cjxl djxl jxlinfo cjpegli magick avifenc avifdec oxipng exiftool/exiftool; do
    printf '#!/bin/sh\nfor last; do :; done\nprintf x > "$last"\n' > "$work/tools/$t"
    chmod +x "$work/tools/$t"
done
first_n=""; first_kb=""
for n in $sizes; do
    rm -rf "$work/in"; mkdir -p "$work/in"
    for ((i = 0; i < n; i++)); do : > "$work/in/$((i / 1000))-$i.png"; done
    kb=$( { /usr/bin/time -f %M "$CLI" --tools-dir "$work/tools" --threads 2 "$work/in" 2>&1 >/dev/null; } | tail -n 1)
    echo "engine_memory items=$n peak_rss_mb=$(awk "BEGIN{printf \"%.1f\", $kb/1024}")"
    if [ -z "$first_n" ]; then
        first_n=$n; first_kb=$kb
    else
        echo "engine_memory growth_mb_per_1000_items=$(awk "BEGIN{printf \"%.3f\", ($kb-$first_kb)/1024/(($n-$first_n)/1000)}")"
    fi
done
