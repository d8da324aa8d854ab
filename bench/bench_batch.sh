#!/usr/bin/env bash
# Batch overhead: kestrova-cli against the very same tool command lines run directly with
# xargs -P at the same parallelism (xargs starts each tool itself, no shell between). Prints
# the median times and their ratio per format, then a burst-thread-pool comparison on one
# large image.
# Both sides get the same files in the same order. Besides wall time, the CPU time of each
# side with all its children (user + system, from /usr/bin/time) is compared: that ratio is
# the pure overhead, free of scheduling luck at the end of a batch.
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
    "$T/magick" -size "${sizes[$((i % 4))]}" plasma: -seed "$i" -attenuate 0.3 +noise Gaussian "$(printf '%s/in/img%03d.%s' "$work" "$i" "$ext")"
done

now() { date +%s.%N; }
cpu() { awk '{print $1 + $2}' "$work/cpu"; } # user + system seconds of the last timed command
timed() { /usr/bin/time -o "$work/cpu" -f '%U %S' "$@"; }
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
    k_times=() d_times=() k_cpu=() d_cpu=()
    for ((r = 0; r < RUNS; r++)); do
        rm -rf "$work/out"; mkdir -p "$work/out"
        echo "${params%\}},\"custom_output_dir\":true,\"custom_output_dir_path\":\"$work/out\"}" > "$work/p.json"
        t0=$(now); timed "$CLI" --params "$work/p.json" --threads "$P" "$work"/in/* 2>/dev/null; t1=$(now)
        k_times+=("$(echo "$t1 - $t0" | bc -l)"); k_cpu+=("$(cpu)")
        rm -rf "$work/out"; mkdir -p "$work/out"
        for f in "$work"/in/*; do
            b=$(basename "$f"); direct_cmd "$fmt" "$f" "$work/out/${b%.*}.$fmt"
        done > "$work/cmds"
        t0=$(now); timed xargs -P "$P" -L 1 -a "$work/cmds" >/dev/null 2>&1; t1=$(now)
        d_times+=("$(echo "$t1 - $t0" | bc -l)"); d_cpu+=("$(cpu)")
    done
    km=$(printf '%s\n' "${k_times[@]}" | median)
    dm=$(printf '%s\n' "${d_times[@]}" | median)
    kc=$(printf '%s\n' "${k_cpu[@]}" | median)
    dc=$(printf '%s\n' "${d_cpu[@]}" | median)
    echo "batch format=$fmt images=$COUNT threads=$P kestrova_s=$km direct_s=$dm ratio=$(echo "$km / $dm" | bc -l | cut -c1-5)" \
        "kestrova_cpu_s=$kc direct_cpu_s=$dc cpu_ratio=$(echo "$kc / $dc" | bc -l | cut -c1-5)"
done

# Burst thread pool: large images with every thread, against the same encodes with every
# worker at 1 thread (xargs at the same parallelism). The pool splits the threads only when
# there are fewer images than threads, so with 3 images on 2 threads both sides match.
for n in 1 3; do
    rm -rf "$work/big"; mkdir -p "$work/big"
    for ((i = 0; i < n; i++)); do "$T/magick" -size 3000x2000 plasma: -seed $((99 + i)) "$work/big/big$i.png"; done
    rm -rf "$work/out"; mkdir -p "$work/out"
    echo "{\"format\":\"JPEG XL\",\"effort\":7,\"custom_output_dir\":true,\"custom_output_dir_path\":\"$work/out\"}" > "$work/p.json"
    t0=$(now); "$CLI" --params "$work/p.json" --threads "$P" "$work"/big/*.png 2>/dev/null; t1=$(now)
    burst=$(echo "$t1 - $t0" | bc -l)
    rm -rf "$work/out"; mkdir -p "$work/out"
    for f in "$work"/big/*.png; do
        echo "$T/cjxl" "$f" "$work/out/$(basename "${f%.png}").jxl" -q 80 -e 7 --num_threads=1
    done > "$work/cmds"
    t0=$(now); xargs -P "$P" -L 1 -a "$work/cmds" >/dev/null 2>&1; t1=$(now)
    single=$(echo "$t1 - $t0" | bc -l)
    echo "burst images=$n threads=$P kestrova_s=$burst one_thread_per_worker_s=$single"
done
