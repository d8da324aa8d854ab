#!/usr/bin/env bash
# Decompression bombs of every kind through kestrova-cli: for each bomb and target, the
# peak memory of the largest process (kestrova-cli or one of its tools), the wall time and
# the row the batch gave. Each run is stopped (SIGTERM) after LIMIT seconds.
# Usage: [BOMBS_SKIP=GLOB] bench/bench_bombs.sh KESTROVA_CLI TOOLS_DIR [LIMIT_S] [--all]
set -uo pipefail
CLI=$1
TOOLS=$2
LIMIT=${3:-300}
ALL=${4:-}
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$TOP/tests/reliability/make_bombs.py" "$work/bombs" $ALL > "$work/list"
if [ "$ALL" = "--all" ]; then
    # A real 12000 x 12000 JPEG XL (one flat colour): inside every limit, ordinary long work.
    # And a real 32000 x 32000 one (a gigapixel and a bit).
    for side in 12000 32000; do
        python3 -c 'import sys; n = int(sys.argv[2]); f = open(sys.argv[1], "wb"); f.write(b"P5\n%d %d\n255\n" % (n, n)); f.truncate(f.tell() + n * n)' \
            "$work/flat.pgm" "$side"
        "$TOOLS/cjxl" "$work/flat.pgm" "$work/bombs/flat_$side.jxl" -d 0 -e 1 >/dev/null 2>&1
        rm -f "$work/flat.pgm"
        printf 'flat_%s.jxl\tJPEG XL, %sx%s, one colour\n' "$side" "$side" "$side" >> "$work/list"
    done
fi
targets_for() {
    case $1 in
        *.jxl) echo "PNG;JPEG XL" ;;
        *.gif) echo "WebP" ;;
        bomb_ztxt.png) echo "JPEG XL+exif" ;;
        *) echo "JPEG XL" ;;
    esac
}
printf '%-24s %-14s %10s %9s  %s\n' bomb target "peak MB" "time s" rows
while IFS=$'\t' read -r name what; do
    # BOMBS_SKIP: a glob of bombs to leave out (say, a build without the limits).
    # shellcheck disable=SC2053
    [ -n "${BOMBS_SKIP:-}" ] && [[ $name == $BOMBS_SKIP ]] && continue
    IFS=';' read -ra targets <<< "$(targets_for "$name")"
    for t in "${targets[@]}"; do
        format=${t%+exif}
        extra=""
        [ "$t" != "$format" ] && extra=',"misc":{"keep_metadata":"ExifTool - Preserve"}'
        out="$work/out"
        rm -rf "$out"
        printf '{"format":"%s","custom_output_dir":true,"custom_output_dir_path":"%s"%s}' "$format" "$out" "$extra" > "$work/p.json"
        /usr/bin/time -f '%M %e' -o "$work/time" timeout -s TERM -k 10 "$LIMIT" \
            "$CLI" --threads 1 --json --tools-dir "$TOOLS" --params "$work/p.json" "$work/bombs/$name" > "$work/events" 2>/dev/null
        read -r kb secs < <(tail -1 "$work/time")
        rows=$(grep -o '"id":"[^"]*"' "$work/events" | cut -d'"' -f4 | tr '\n' ' ')
        [ -z "$rows" ] && rows=$(grep -q '"completed"' "$work/events" && echo converted || echo "none (stopped)")
        printf '%-24s %-14s %10d %9s  %s\n' "$name" "$t" $((kb / 1024)) "$secs" "$rows"
    done
done < "$work/list"
leftovers=$(find "${TMPDIR:-/tmp}" -maxdepth 1 -name 'magick-*' -newer "$work/list" 2>/dev/null | wc -l)
echo "magick-* files left in ${TMPDIR:-/tmp}: $leftovers"
