#!/usr/bin/env bash
# Batch overhead: kestrova-cli against the very same tool command lines run directly with
# xargs -P at the same parallelism. Prints the median times and their ratio per format, then
# a burst-thread-pool comparison on one large image.
# Usage: bench_batch.sh KESTROVA_CLI TOOLS_DIR [IMAGES=40] [RUNS=5]
set -euo pipefail
CLI=$1
T=$2
COUNT=${3:-40}
RUNS=${4:-5}
P=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in"
sizes=(1000x1000 1600x1200 2000x1500 2300x1700)
for ((i = 0; i < COUNT; i++)); do
    ext=$([ $((i % 2)) -eq 0 ] && echo png || echo jpg)
    "$T/magick" -size "${sizes[$((i % 4))]}" plasma: -seed "$i" -attenuate 0.3 +noise Gaussian "$work/in/img$i.$ext"
done

now() { date +%s.%N; }
median() { sort -g | awk '{a[NR]=$1} END{print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

direct_cmd() { # format src dst
    case $1 in
        jxl) echo "$T/cjxl" "$2" -q 80 -e 7 --lossless_jpeg=0 --num_threads=1 -x strip=exif -x strip=xmp -x strip=jumbf "$3" ;;
        avif) echo "$T/avifenc" -q 70 -s 6 -j 1 --ignore-exif --ignore-xmp "$2" "$3" ;;
        webp) echo "$T/magick" "$2" -quality 90 -define webp:thread-level=0 -define webp:method=6 -strip "$3" ;;
    esac
}

for fmt in jxl avif webp; do
    case $fmt in
        jxl) params='{"format":"JPEG XL","quality":80,"effort":7}' ;;
        avif) params='{"format":"AVIF","quality":70,"effort":6}' ;;
        webp) params='{"format":"WebP","quality":90,"effort":6}' ;;
    esac
    k_times=() d_times=()
    for ((r = 0; r < RUNS; r++)); do
        rm -rf "$work/out"; mkdir -p "$work/out"
        echo "${params%\}},\"custom_output_dir\":true,\"custom_output_dir_path\":\"$work/out\"}" > "$work/p.json"
        t0=$(now); "$CLI" --params "$work/p.json" --threads "$P" "$work/in" 2>/dev/null; t1=$(now)
        k_times+=("$(echo "$t1 - $t0" | bc -l)")
        rm -rf "$work/out"; mkdir -p "$work/out"
        for f in "$work"/in/*; do
            b=$(basename "$f"); direct_cmd "$fmt" "$f" "$work/out/${b%.*}.$fmt"
        done > "$work/cmds"
        t0=$(now); xargs -P "$P" -L 1 -a "$work/cmds" sh -c '"$0" "$@" >/dev/null 2>&1'; t1=$(now)
        d_times+=("$(echo "$t1 - $t0" | bc -l)")
    done
    km=$(printf '%s\n' "${k_times[@]}" | median)
    dm=$(printf '%s\n' "${d_times[@]}" | median)
    echo "batch format=$fmt images=$COUNT threads=$P kestrova_s=$km direct_s=$dm ratio=$(echo "$km / $dm" | bc -l | cut -c1-5)"
done

# Burst thread pool: one large image with every thread, against the same encode at 1 thread.
"$T/magick" -size 3000x2000 plasma: -seed 99 "$work/big.png"
rm -rf "$work/out"; mkdir -p "$work/out"
echo "{\"format\":\"JPEG XL\",\"effort\":7,\"custom_output_dir\":true,\"custom_output_dir_path\":\"$work/out\"}" > "$work/p.json"
t0=$(now); "$CLI" --params "$work/p.json" --threads "$P" "$work/big.png" 2>/dev/null; t1=$(now)
burst=$(echo "$t1 - $t0" | bc -l)
t0=$(now); "$T/cjxl" "$work/big.png" "$work/out/one.jxl" -q 80 -e 7 --num_threads=1 >/dev/null 2>&1; t1=$(now)
single=$(echo "$t1 - $t0" | bc -l)
echo "burst images=1 threads=$P kestrova_burst_s=$burst one_thread_s=$single"
