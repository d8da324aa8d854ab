#!/usr/bin/env bash
# Target Score's memory cap at work: a batch of large photos on two workers, with the scorers'
# share of memory capped (KESTROVA_SCORER_MEMORY_MB) and without. Samples every 0.2 s the
# resident memory of all scorer processes together and how many run at once.
#
#   bench/bench_scorer_memory.sh [CAP_MB] [IMAGES] [MEGAPIXELS]
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CLI=${KESTROVA_CLI:-$TOP/build/src/kestrova-cli}
BIN=$TOP/bin/linux
CAP=${1:-2500}
N=${2:-4}
MP=${3:-12}
WORK=${KESTROVA_BENCH_DIR:-/var/tmp/kestrova-bench-memory}
mkdir -p "$WORK/large"
side=$(awk -v mp="$MP" 'BEGIN { printf "%d", sqrt(mp * 1e6 * 1.5) }')
i=0
for f in /usr/share/backgrounds/mate/nature/{Garden,Dune,Wood,Aqua,Storm,LadyBird}.jpg; do
    [ $i -lt "$N" ] || break
    [ -f "$WORK/large/$i.png" ] || "$BIN/magick" "$f" -resize "${side}x${side}^" "$WORK/large/$i.png"
    i=$((i + 1))
done
run() { # label, cap (empty: none)
    local out=$WORK/out-$1; rm -rf "$out"; mkdir -p "$out"
    printf '{"format":"JPEG XL","quality_target":80,"custom_output_dir":true,"custom_output_dir_path":"%s"}' "$out" > "$WORK/p.json"
    local start=$(date +%s.%N)
    if [ -n "$2" ]; then
        KESTROVA_SCORER_MEMORY_MB=$2 "$CLI" --threads 2 --params "$WORK/p.json" "$WORK/large" >/dev/null 2>&1 &
    else
        KESTROVA_SCORER_MEMORY_MB=0 "$CLI" --threads 2 --params "$WORK/p.json" "$WORK/large" >/dev/null 2>&1 &
    fi
    local pid=$! peak=0 most=0
    while kill -0 $pid 2>/dev/null; do
        read -r kb n < <(ps -C ssimulacra2 -o rss= | awk '{ s += $1; n++ } END { print s + 0, n + 0 }')
        [ "$kb" -gt "$peak" ] && peak=$kb
        [ "$n" -gt "$most" ] && most=$n
        sleep 0.2
    done
    wait $pid || true
    printf 'scorer_memory run=%s cap_mb=%s images=%s megapixels=%s workers=2 peak_scorer_rss_mb=%d most_scorers_at_once=%d seconds=%.1f\n' \
        "$1" "${2:-none}" "$N" "$(identify_mp)" $((peak / 1024)) "$most" "$(echo "$(date +%s.%N) - $start" | bc)"
}
identify_mp() { "$BIN/magick" identify -format '%[fx:w*h/1e6]' "$WORK/large/0.png"; }
run capped "$CAP"
run uncapped ""
