#!/usr/bin/env bash
# "File Size" downscaling on large photos: the result's size against the target and the
# encodes each image cost (encoder runs counted in kestrova-cli's --verbose log).
# Usage: bench/bench_file_size.sh KESTROVA_CLI TOOLS_DIR [COUNT] [SIZE] [TARGET_KIB] [PHOTO...]
# With PHOTO files given, those are converted instead of COUNT generated ones.
set -euo pipefail
CLI=$1
TOOLS=$2
COUNT=${3:-4}
SIZE=${4:-4000x3000}
TARGET=${5:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/in"
shift $(($# < 5 ? $# : 5))
if [ $# -gt 0 ]; then
    cp "$@" "$work/in/"
    COUNT=$#
    SIZE="given photos"
fi
for i in $(seq 1 $(( $(ls "$work/in" | wc -l) > 0 ? 0 : COUNT ))); do
    # Photo-like content: smooth structure with grain, different per image.
    "$TOOLS/magick" -size "$SIZE" plasma: -seed "$i" -blur 0x2 +noise Gaussian -attenuate 0.3 \
        -quality 92 "$work/in/photo$i.jpg"
done
for format in JPEG AVIF "JPEG XL" WebP; do
    out="$work/out-${format// /_}"
    printf '{"format":"%s","custom_output_dir":true,"custom_output_dir_path":"%s","downscaling":{"enabled":true,"mode":"File Size","file_size":%d}}' \
        "$format" "$out" "$TARGET" > "$work/p.json"
    "$CLI" --verbose --threads 2 --params "$work/p.json" "$work/in" 2> "$work/log" || true
    encoders=$(grep -cE "^\[INFO\] Running command: .*\.(jpg|avif|jxl|webp)'\]$" "$work/log" || true)
    sizes=$(stat -c %s "$out"/* 2>/dev/null | sort -n | tr '\n' ' ')
    over=$(echo "$sizes" | tr ' ' '\n' | awk -v t=$((TARGET * 1024)) '$1 > t' | wc -l)
    # Encodes of each image, in the list's order.
    each=$(grep -oE "^\[INFO\] \[Worker #[0-9]+ - [^]]*\] .*\.(jpg|avif|jxl|webp)$" "$work/log" \
        | sed -E 's/.*Worker #([0-9]+).*/\1/' | sort -n | uniq -c | awk '{printf "%s ", $1}')
    # The share of the target each result uses, lowest first.
    shares=$(for b in $sizes; do awk -v b="$b" -v t=$((TARGET * 1024)) 'BEGIN { printf "%.0f%% ", 100 * b / t }'; done)
    printf 'file size %s KiB, %s, %d images %s: encodes per image %s (each: %s); result bytes %s; share of the target %s; over the target: %d\n' \
        "$TARGET" "$format" "$COUNT" "$SIZE" "$(echo "scale=2; $encoders / $COUNT" | bc)" "$each" "$sizes" "$shares" "$over"
done
