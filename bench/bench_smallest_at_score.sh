#!/usr/bin/env bash
# Smallest at Target Score against Target Score in each single format, on a corpus of real photos.
#
#   bench/bench_smallest_at_score.sh [TARGET] [COUNT] [LONG_SIDE]
#
# The corpus: the first COUNT photographs of bench/corpus.lock (Debian's wallpaper packages,
# pinned by version and checksum), scaled to LONG_SIDE pixels on their long side. Target Score
# converts the corpus in JPEG XL, AVIF and WebP, then Smallest at Target Score converts it once.
# Prints per run: total bytes, the least score, encodes per image (median, worst), CPU and wall
# seconds; then what the smallest-at-score run saves against each single format, which format
# won how often, and its time against one single-format search.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CLI=${KESTROVA_CLI:-$TOP/build/src/kestrova-cli}
BIN=$TOP/bin/linux
TARGET=${1:-80}
COUNT=${2:-20}
SIDE=${3:-1200}
WORK=${KESTROVA_BENCH_DIR:-/var/tmp/kestrova-bench-smallest}
CORPUS=$WORK/photos-$COUNT-$SIDE
bash "$TOP/bench/corpus.sh" "$CORPUS" "$COUNT" "$SIDE"
printf '# smallest at score: target=%s images=%s long_side=%s\n' "$TARGET" "$COUNT" "$SIDE"
printf '%-26s %12s %9s %8s %8s %9s %9s\n' run bytes min_score enc_med enc_max cpu_s wall_s
declare -A BYTES CPU
for run in "JPEG XL" "AVIF" "WebP" "Smallest at Target Score"; do
    key=${run// /_}
    out=$WORK/out-$key; rm -rf "$out"; mkdir -p "$out"
    printf '{"format":"%s","quality_target":%s,"custom_output_dir":true,"custom_output_dir_path":"%s"}' "$run" "$TARGET" "$out" > "$WORK/params.json"
    /usr/bin/time -o "$WORK/time" -f '%e %U %S' "$CLI" --tools-dir "$BIN" --threads 2 --params "$WORK/params.json" \
        --results "$WORK/$key.csv" "$CORPUS" >/dev/null 2>&1
    read -r wall user sys < "$WORK/time"
    rows=$(tail -n +2 "$WORK/$key.csv" | tr -d '\r')
    # columns: 8 result_bytes, 12 setting, 13 score, 14 encodes
    read -r bytes minscore < <(awk -F, '{ b += $8; s = $13 + 0; if (NR == 1 || s < m) m = s } END { printf "%d %.2f\n", b, m }' <<< "$rows")
    encodes=$(cut -d, -f14 <<< "$rows" | sort -n)
    n=$(wc -l <<< "$encodes")
    BYTES[$key]=$bytes
    CPU[$key]=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.1f", u + s }')
    printf '%-26s %12s %9s %8s %8s %9s %9s\n' "$run" "$bytes" "$minscore" "$(sed -n "$(( (n + 1) / 2 ))p" <<< "$encodes")" \
        "$(tail -n 1 <<< "$encodes")" "${CPU[$key]}" "$wall"
done
best=${BYTES[Smallest_at_Target_Score]}
for f in JPEG_XL AVIF WebP; do
    awk -v f="${f//_/ }" -v a="${BYTES[$f]}" -v b="$best" -v ca="${CPU[$f]}" -v cb="${CPU[Smallest_at_Target_Score]}" \
        'BEGIN { printf "against %-8s %6.1f %% smaller, %.2f x its CPU\n", f, (a - b) * 100 / a, cb / ca }'
done
printf 'won by: %s\n' "$(tail -n +2 "$WORK/Smallest_at_Target_Score.csv" | cut -d, -f12 | cut -d' ' -f1-2 | sed 's/ q$//' | sort | uniq -c | tr -s ' ' | paste -sd, -)"
