#!/usr/bin/env bash
# Camera-size photos at the default thread count, at 2 threads, and in memory-limited
# control groups: converted, refused with a memory row, or failed, with the peak memory of the
# whole process tree (the control group's high-water mark), the time and the kernel's
# out-of-memory kills. NEW and OLD are two builds of kestrova-cli, side by side in one run.
#
#   bench/bench_big_photos.sh NEW_CLI [OLD_CLI]
#
# The photos: Dragonfly_by_Bolly (bench/corpus.lock) scaled to 24, 30, 36, 45, 50 and 100 MP
# (made by bench/bench_tool_memory.py's recipe). Needs root and the cgroup v1 memory
# controller (or v2 with memory enabled).
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NEW=${1:?new kestrova-cli}
OLD=${2:-}
BIN=$TOP/bin/linux
WORK=${KESTROVA_BENCH_DIR:-/var/tmp/kestrova-bench-big}
SIZES=${SIZES:-"24 30 36 45 50 100"}
SEARCH_SIZES=${SEARCH_SIZES:-"24 36 50"}
SECTIONS=${SECTIONS:-"free cgroups"}  # which parts to run
mkdir -p "$WORK/raw" "$WORK/pics"
bash "$TOP/bench/corpus.sh" "$WORK/raw" >/dev/null
for mp in $SIZES; do
    w=$(awk -v mp="$mp" 'BEGIN { printf "%d", sqrt(mp * 1e6 * 1.5) }'); h=$(awk -v mp="$mp" -v w="$w" 'BEGIN { printf "%d", mp * 1e6 / w }')
    [ -s "$WORK/pics/$mp.png" ] || "$BIN/magick" "$WORK/raw/Dragonfly_by_Bolly.jpg" -resize "${w}x${h}!" "$WORK/pics/$mp.png"
done
if [ -d /sys/fs/cgroup/memory ]; then CG=/sys/fs/cgroup/memory/kestrova-bench; v=1; else CG=/sys/fs/cgroup/kestrova-bench; v=2; fi
mkdir -p "$CG"
trap 'rmdir "$CG" 2>/dev/null || true' EXIT
params() { # mode -> --params JSON and flags
    case $1 in
        jxl60) echo '{"format":"JPEG XL","quality":60}' ;;
        jxl80) echo '{"format":"JPEG XL","quality":80}' ;;
        avif) echo '{"format":"AVIF","quality":60}' ;;
        webp) echo '{"format":"WebP","quality":80}' ;;
        ts80) echo '{"format":"JPEG XL","quality_target":80}' ;;
        sas80) echo '{"format":"Smallest at Target Score","quality_target":80}' ;;
    esac
}
run() { # label cli mode limit_mb threads files... -> one line
    local label=$1 cli=$2 mode=$3 limit=$4 threads=$5; shift 5
    local out=$WORK/out; rm -rf "$out"; mkdir -p "$out"
    params "$mode" | sed "s|}$|,\"custom_output_dir\":true,\"custom_output_dir_path\":\"$out\"}|" > "$WORK/p.json"
    if [ $v = 1 ]; then
        echo 0 > "$CG/memory.force_empty" 2>/dev/null || true  # the cache an earlier run left charged
        echo 0 > "$CG/memory.max_usage_in_bytes" 2>/dev/null || true
        # A limit below what the group holds is refused until the kernel has given it back.
        local want=-1; [ "$limit" = none ] || want=$((limit << 20))
        for _ in 1 2 3 4 5; do echo "$want" > "$CG/memory.limit_in_bytes" 2>/dev/null && break
            echo 0 > "$CG/memory.force_empty" 2>/dev/null || true; sleep 1; done
        kills0=$(awk '/oom_kill /{print $2}' "$CG/memory.oom_control")
    else
        if [ "$limit" = none ]; then echo max > "$CG/memory.max"; else echo $((limit << 20)) > "$CG/memory.max"; fi
        kills0=$(awk '/oom_kill /{print $2}' "$CG/memory.events")
    fi
    local t=()
    [ "$threads" = default ] || t=(--threads "$threads")
    local start=$(date +%s.%N)
    sh -c 'echo $$ > "$1/cgroup.procs"; shift; exec "$@"' sh "$CG" "$cli" "${t[@]}" --params "$WORK/p.json" \
        --results "$WORK/r.csv" "$@" >/dev/null 2>&1 || true
    local secs=$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')
    if [ $v = 1 ]; then
        peak=$(($(cat "$CG/memory.max_usage_in_bytes") >> 20)); kills=$(($(awk '/oom_kill /{print $2}' "$CG/memory.oom_control") - kills0))
    else
        peak=$(($(cat "$CG/memory.peak" 2>/dev/null || echo 0) >> 20)); kills=$(($(awk '/oom_kill /{print $2}' "$CG/memory.events") - kills0))
    fi
    # status per file: converted, or the id of its row
    local what=$(python3 - "$WORK/r.csv" <<'PY'
import csv, sys, os
rows = list(csv.DictReader(open(sys.argv[1], newline='')))
print(" ".join(f"{os.path.basename(r['source'])}:{r['status'] if r['status'] == 'converted' else r['id'] or r['status']}" for r in rows))
PY
)
    printf 'big_photos build=%s mode=%s limit_mb=%s threads=%s peak_mb=%s oom_kills=%s seconds=%s %s\n' \
        "$label" "$mode" "$limit" "$threads" "$peak" "$kills" "$secs" "$what"
}
builds=("new $NEW"); [ -n "$OLD" ] && builds+=("old $OLD")
echo "# $(date -u +%FT%TZ) cpus=$(nproc) default threads=$(($(nproc) - 1)); photos: Dragonfly at $SIZES MP"
for b in "${builds[@]}"; do
    [[ " $SECTIONS " == *" free "* ]] || break
    read -r label cli <<< "$b"
    for mode in jxl60 jxl80 avif webp ts80 sas80; do
        sizes=$SIZES; case $mode in ts80|sas80) sizes=$SEARCH_SIZES ;; esac
        for mp in $sizes; do
            for threads in default 2; do
                [ "$label" = old ] && [ "$threads" = 2 ] && continue
                run "$label" "$cli" "$mode" none "$threads" "$WORK/pics/$mp.png"
            done
        done
    done
done
# In control groups of 1, 2 and 4 GB: a batch of three photos.
for limit in 1024 2048 4096; do
    [[ " $SECTIONS " == *" cgroups "* ]] || break
    for b in "${builds[@]}"; do
        read -r label cli <<< "$b"
        for mode in jxl60 avif webp ts80 sas80; do
            run "$label" "$cli" "$mode" "$limit" default "$WORK/pics/24.png" "$WORK/pics/36.png" "$WORK/pics/50.png"
        done
    done
done
