#!/usr/bin/env bash
# Target Score and its scorer at camera sizes: 2, 12 and 24 MP, from pinned photos.
#
#   bench/bench_scorer_sizes.sh [OLD_CLI] [TARGET]
#
# The pictures: sunset_by_Aitzol_Berasategi (4272 x 2848, 12.2 MP) as it is and scaled to
# 2 MP, and Kleiber_by_Lukas_Baubkus (6028 x 3391) scaled to 24 MP, from bench/corpus.lock.
#
# 1. The scorer alone, per picture: ssimulacra2 on one pair against kestrova-score preparing the
#    reference once and scoring three results (CPU seconds, peak resident memory).
# 2. Target Score per format and picture: CPU seconds of the whole process tree, result bytes,
#    encodes and the largest process's peak memory, for this build and for OLD_CLI (a build of an
#    earlier commit, which runs ssimulacra2 for each try; skipped when not given), against one
#    fixed encode at the setting Target Score chose. KESTROVA_OLD_TOOLS: the tools folder OLD_CLI
#    runs with (default: the same as this build's), for an earlier build of kestrova-score.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CLI=${KESTROVA_CLI:-$TOP/build/src/kestrova-cli}
OLD=${1:-}
TARGET=${2:-80}
BIN=$TOP/bin/linux
OLD_BIN=${KESTROVA_OLD_TOOLS:-$BIN}
WORK=${KESTROVA_BENCH_DIR:-/var/tmp/kestrova-bench-sizes}
mkdir -p "$WORK/raw" "$WORK/pics"
bash "$TOP/bench/corpus.sh" "$WORK/raw" >/dev/null
make_pic() { # name source geometry
    [ -s "$WORK/pics/$1.png" ] || "$BIN/magick" "$WORK/raw/$2" -resize "$3!" "$WORK/pics/$1.png"
}
make_pic 2mp sunset_by_Aitzol_Berasategi.jpg 1732x1155
make_pic 12mp sunset_by_Aitzol_Berasategi.jpg 4272x2848
make_pic 24mp Kleiber_by_Lukas_Baubkus.jpg 6000x4000

echo "# scorer alone: CPU s and peak MB; kestrova-score: reference once, then three results"
printf '%-6s %14s %12s %16s %16s %12s %16s\n' picture "ssimulacra2 s" "its MB" "session ref s" "session try s" "session MB" "try s / tool s"
for p in 2mp 12mp 24mp; do
    ref=$WORK/pics/$p.png
    "$BIN/cjxl" -q 80 "$ref" "$WORK/r.jxl" >/dev/null 2>&1
    "$BIN/djxl" "$WORK/r.jxl" "$WORK/r.png" >/dev/null 2>&1
    /usr/bin/time -o "$WORK/t" -f '%U %S %M' "$BIN/ssimulacra2" "$ref" "$WORK/r.png" >/dev/null
    read -r u s m < "$WORK/t"; tool=$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }'); toolmb=$((m / 1024))
    /usr/bin/time -o "$WORK/t" -f '%U %S %M' "$BIN/kestrova-score" "$ref" < /dev/null >/dev/null
    read -r u s m < "$WORK/t"; prep=$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')
    printf '%s\n%s\n%s\n' "$WORK/r.png" "$WORK/r.png" "$WORK/r.png" > "$WORK/list"
    /usr/bin/time -o "$WORK/t" -f '%U %S %M' "$BIN/kestrova-score" "$ref" < "$WORK/list" >/dev/null
    read -r u s m < "$WORK/t"; all=$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }'); sesmb=$((m / 1024))
    try=$(awk -v a="$all" -v p="$prep" 'BEGIN { printf "%.2f", (a - p) / 3 }')
    printf '%-6s %14.2f %12d %16.2f %16.2f %12d %16.2f\n' "$p" "$tool" "$toolmb" "$prep" "$try" "$sesmb" \
        "$(awk -v a="$try" -v t="$tool" 'BEGIN { print a / t }')"
done

run() { # cli params-json out-dir csv [tools] -> "cpu maxrss_mb"
    rm -rf "$3"; mkdir -p "$3"
    /usr/bin/time -o "$WORK/t" -f '%U %S %M' "$1" --tools-dir "${5:-$BIN}" --threads 2 --params "$2" --results "$4" \
        "$WORK/one" >/dev/null 2>&1
    awk '{ printf "%.2f %d\n", $1 + $2, $3 / 1024 }' "$WORK/t"
}
echo
echo "# Target Score $TARGET against one fixed encode at the setting it chose (CPU s of all processes)"
printf '%-6s %-8s %-6s %10s %8s %8s %10s %10s %9s %10s\n' picture format build bytes setting encodes cpu_s fixed_cpu_s ratio peak_MB
for p in 2mp 12mp 24mp; do
    rm -rf "$WORK/one"; mkdir -p "$WORK/one"; ln -s "$WORK/pics/$p.png" "$WORK/one/$p.png"
    for pair in "JPEG XL:jxl" "AVIF:avif" "WebP:webp" "JPEG:jpg"; do
        fmt=${pair%%:*}; ext=${pair#*:}
        for build in after before; do
            cli=$CLI tools=$BIN; [ "$build" = before ] && cli=$OLD tools=$OLD_BIN
            [ -n "$cli" ] || continue
            out=$WORK/out-$build-$ext
            printf '{"format":"%s","quality_target":%s,"custom_output_dir":true,"custom_output_dir_path":"%s"}' "$fmt" "$TARGET" "$out" > "$WORK/p.json"
            read -r cpu mb < <(run "$cli" "$WORK/p.json" "$out" "$WORK/r.csv" "$tools")
            row=$(tail -n +2 "$WORK/r.csv" | tr -d '\r')
            bytes=$(cut -d, -f8 <<< "$row"); setting=$(cut -d, -f12 <<< "$row"); encodes=$(cut -d, -f14 <<< "$row")
            q=${setting#q }
            printf '{"format":"%s","quality":%s,"custom_output_dir":true,"custom_output_dir_path":"%s"}' "$fmt" "$q" "$WORK/fixed" > "$WORK/f.json"
            read -r fcpu _ < <(run "$CLI" "$WORK/f.json" "$WORK/fixed" "$WORK/f.csv")
            printf '%-6s %-8s %-6s %10s %8s %8s %10s %10s %9s %10s\n' "$p" "$ext" "$build" "$bytes" "q$q" "$encodes" "$cpu" "$fcpu" \
                "$(awk -v t="$cpu" -v f="$fcpu" 'BEGIN { printf "%.2f", t / f }')" "$mb"
        done
    done
done
