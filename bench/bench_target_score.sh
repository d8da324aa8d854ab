#!/usr/bin/env bash
# Target Score against one fixed quality, per format, on a corpus of real photos.
#
#   bench/bench_target_score.sh [TARGET] [COUNT] [LONG_SIDE]
#
# The corpus: the first COUNT photographs of bench/corpus.lock (Debian's wallpaper packages,
# pinned by version and checksum), scaled to LONG_SIDE pixels on their long side. For each
# format, Target Score converts the corpus; the fixed quality compared with it is the least
# one that reaches the same score on every image (the highest setting the search found), and
# the corpus is converted at it too (at most 99, the highest a fixed setting takes).
# Prints per format: total bytes of both, what Target Score saves, the least score of each
# side, the encodes per image (median, worst) and the CPU seconds of both runs (all processes).
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CLI=${KESTROVA_CLI:-$TOP/build/src/kestrova-cli}
BIN=$TOP/bin/linux
TARGET=${1:-80}
COUNT=${2:-20}
SIDE=${3:-1200}
WORK=${KESTROVA_BENCH_DIR:-/var/tmp/kestrova-bench-target}
CORPUS=$WORK/photos-$COUNT-$SIDE
bash "$TOP/bench/corpus.sh" "$CORPUS" "$COUNT" "$SIDE"
cpu() { awk '{print $1 + $2}' "$WORK/cpu"; }
score() { # source, result
    local dec="$WORK/decoded.png"
    case "$2" in
        *.jxl) "$BIN/djxl" "$2" "$dec" >/dev/null 2>&1 ;;
        *.avif) "$BIN/avifdec" "$2" "$dec" >/dev/null 2>&1 ;;
        *) "$BIN/magick" "$2" "$dec" ;;
    esac
    # avifdec may leave the colour "unspecified", which the scorer refuses: say sRGB.
    "$BIN/magick" "$dec" -define png:exclude-chunk=cICP "$dec" 2>/dev/null || true
    "$BIN/ssimulacra2" "$1" "$dec" | tail -n 1
}
printf '# target=%s images=%s long_side=%s\n' "$TARGET" "$COUNT" "$SIDE"
for pair in "JPEG XL:jxl" "AVIF:avif" "WebP:webp" "JPEG:jpg"; do
    fmt=${pair%%:*}; ext=${pair#*:}
    out=$WORK/target-$ext; rm -rf "$out"; mkdir -p "$out"
    printf '{"format":"%s","quality_target":%s,"custom_output_dir":true,"custom_output_dir_path":"%s"}' "$fmt" "$TARGET" "$out" > "$WORK/target.json"
    /usr/bin/time -o "$WORK/cpu" -f '%U %S' "$CLI" --tools-dir "$BIN" --threads 2 --params "$WORK/target.json" \
        --results "$WORK/target-$ext.csv" "$CORPUS" >/dev/null 2>&1
    tcpu=$(cpu)
    # columns: 8 result_bytes, 12 setting, 13 score, 14 encodes
    rows=$(tail -n +2 "$WORK/target-$ext.csv" | tr -d '\r')  # the results file ends its lines with CR LF
    read -r tbytes tmin qmax < <(awk -F, '
        { b += $8; s = $13 + 0; if (NR == 1 || s < m) m = s; split($12, q, " "); if (q[2] + 0 > qm) qm = q[2] + 0 }
        END { printf "%d %.2f %d\n", b, m, qm }' <<< "$rows")
    encodes=$(cut -d, -f14 <<< "$rows" | sort -n)
    n=$(wc -l <<< "$encodes")
    enc_med=$(sed -n "$(( (n + 1) / 2 ))p" <<< "$encodes")
    enc_max=$(tail -n 1 <<< "$encodes")
    # The search may go to 100 (lossless for JPEG XL and WebP); a fixed setting stops at 99.
    [ "$qmax" -le 99 ] || qmax=99
    fixed=$WORK/fixed-$ext; rm -rf "$fixed"; mkdir -p "$fixed"
    printf '{"format":"%s","quality":%s,"custom_output_dir":true,"custom_output_dir_path":"%s"}' "$fmt" "$qmax" "$fixed" > "$WORK/fixed.json"
    /usr/bin/time -o "$WORK/cpu" -f '%U %S' "$CLI" --tools-dir "$BIN" --threads 2 --params "$WORK/fixed.json" \
        "$CORPUS" >/dev/null 2>&1
    fcpu=$(cpu)
    fbytes=0; fmin=101
    for r in "$fixed"/*; do
        b=$(stat -c %s "$r"); fbytes=$((fbytes + b))
        s=$(score "$CORPUS/$(basename "${r%.*}").png" "$r")
        fmin=$(awk -v a="$fmin" -v b="$s" 'BEGIN { print (b < a ? b : a) }')
    done
    saving=$(awk -v t="$tbytes" -v f="$fbytes" 'BEGIN { printf "%.1f", 100 * (f - t) / f }')
    printf 'target_score format=%s target=%s images=%s target_bytes=%s fixed_quality=%s fixed_bytes=%s saving_pct=%s min_score_target=%s min_score_fixed=%.2f encodes_median=%s encodes_max=%s target_cpu_s=%s fixed_cpu_s=%s cpu_ratio=%s\n' \
        "$ext" "$TARGET" "$COUNT" "$tbytes" "$qmax" "$fbytes" "$saving" "$tmin" "$fmin" "$enc_med" "$enc_max" \
        "$tcpu" "$fcpu" "$(awk -v t="$tcpu" -v f="$fcpu" 'BEGIN { printf "%.2f", t / f }')"
done
