#!/usr/bin/env bash
# What "Verify before deleting" costs, per target: a deleting run over the pinned photos with
# and without the check, and what taking the fingerprints (SHA-256 of source and result, for
# --ledger and --results) costs a run that keeps records.
#
#   bench/bench_verify.sh CLI TOOLS [COUNT] [LONG_SIDE]
#
# Lossless targets convert PNG photos, the lossy ones and the JPEG recompression JPEG photos
# (quality 90), each COUNT photos of bench/corpus.lock scaled to LONG_SIDE pixels. Prints per
# target: wall and CPU seconds of both runs, and the check's cost per image and in per cent.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CLI=$1
BIN=$2
COUNT=${3:-8}
SIDE=${4:-2000}
WORK=${KESTROVA_BENCH_DIR:-/var/tmp/kestrova-bench-verify}
CORPUS=$WORK/photos-$COUNT-$SIDE
mkdir -p "$CORPUS/jpg"
bash "$TOP/bench/corpus.sh" "$CORPUS/png" "$COUNT" "$SIDE"
for f in "$CORPUS"/png/*.png; do
    jpg="$CORPUS/jpg/$(basename "${f%.*}").jpg"
    [ -e "$jpg" ] || "$BIN/magick" "$f" -quality 90 "$jpg"
done
run() { # kind(png|jpg) extra... ; prints "wall cpu"
    local kind=$1; shift
    rm -rf "$WORK/in"; cp -r "$CORPUS/$kind" "$WORK/in"
    /usr/bin/time -o "$WORK/time" -f '%e %U %S' "$CLI" --tools-dir "$BIN" --threads 2 "$@" "$WORK/in" >/dev/null 2>"$WORK/err" \
        || { echo "run failed: $*" >&2; tail -3 "$WORK/err" >&2; }
    awk '{printf "%.2f %.2f\n", $1, $2 + $3}' "$WORK/time"
}
printf '# verify: images=%s long_side=%s (wall s, CPU s; deleting runs, --threads 2)\n' "$COUNT" "$SIDE"
printf '%-22s %8s %8s %8s %8s %10s %8s\n' target wall cpu wall+v cpu+v "ms/image" cost
for row in "JPEG XL lossless|png|-f jxl --lossless" "WebP lossless|png|-f webp --lossless" "PNG|png|-f png" \
           "Smallest Lossless|png|-f smallest-lossless" "JPEG recompressed|jpg|-f recompress-jpeg" \
           "JPEG XL q80|jpg|-f jxl -q 80" "AVIF q60|jpg|-f avif -q 60" "WebP q80|jpg|-f webp -q 80" \
           "JPEG q80|jpg|-f jpeg -q 80" "WebP Target Score 80|jpg|-f webp --set quality_target=80"; do
    IFS='|' read -r name kind args <<< "$row"
    # shellcheck disable=SC2086
    read -r w c < <(run "$kind" $args --delete-original permanent --no-verify)
    # shellcheck disable=SC2086
    read -r wv cv < <(run "$kind" $args --delete-original permanent --verify)
    awk -v n="$name" -v w="$w" -v c="$c" -v wv="$wv" -v cv="$cv" -v k="$COUNT" \
        'BEGIN { printf "%-22s %8.2f %8.2f %8.2f %8.2f %10.0f %7.0f%%\n", n, w, c, wv, cv, (cv - c) * 1000 / k, (cv - c) * 100 / c }'
done
# Fingerprints: SHA-256 of each source as the worker takes it (bench_fingerprint, beside the CLI's build).
FINGERPRINT=${KESTROVA_FINGERPRINT:-$(dirname "$CLI")/../bench/bench_fingerprint}
cat "$CORPUS"/jpg/* "$CORPUS"/png/* > /dev/null
"$FINGERPRINT" "$CORPUS"/jpg/* "$CORPUS"/png/*
