#!/usr/bin/env bash
# Score against setting, per photo and format: the measurements behind Target Score's typical
# curves (src/core/engine/quality_target.cpp) and its tests' photo curves.
#
#   bench/score_curves.sh [COUNT] [LONG_SIDE] [JOBS]
#
# For the first COUNT photos of bench/corpus.lock scaled to LONG_SIDE (default: all 22 at 2000),
# each format's encoder as Target Score runs it, at every setting 5 to 100; each result is
# decoded as a try is and scored by kestrova-score. Writes WORK/PHOTO.FORMAT.tsv (setting,
# bytes, score) and prints each format's typical curve: per setting, the median of the photos'
# curves on the search's scale (-log(100 - score)), each moved to meet the others at 70.
set -euo pipefail
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BIN=$TOP/bin/linux
COUNT=${1:-22}
SIDE=${2:-2000}
JOBS=${3:-$(nproc)}
WORK=${KESTROVA_BENCH_DIR:-/var/tmp/kestrova-bench-curves}/$SIDE
CORPUS=$WORK/photos
mkdir -p "$WORK"
bash "$TOP/bench/corpus.sh" "$CORPUS" "$COUNT" "$SIDE" >/dev/null
curve() { # photo format
    local img=$1 fmt=$2 base d out q f
    base=$(basename "${img%.png}"); d=$WORK/tmp.$base.$fmt; out=$WORK/$base.$fmt.tsv
    [ -s "$out" ] && return 0
    rm -rf "$d"; mkdir -p "$d"; : > "$d/sizes"; : > "$d/list"
    for q in $(seq 5 100); do
        case $fmt in
        jxl) "$BIN/cjxl" "$img" -q "$q" -e 7 --lossless_jpeg=0 --num_threads=1 -x strip=exif -x strip=xmp \
                 -x strip=jumbf "$d/$q.jxl" >/dev/null 2>&1
             "$BIN/djxl" "$d/$q.jxl" "$d/$q.pam" --num_threads=1 >/dev/null 2>&1; f=$d/$q.jxl ;;
        avif) "$BIN/avifenc" -q "$q" -s 6 -j 1 --ignore-exif --ignore-xmp "$img" "$d/$q.avif" >/dev/null 2>&1
              "$BIN/avifdec" -j 1 "$d/$q.avif" "$d/$q.png" >/dev/null 2>&1
              "$BIN/magick" "$d/$q.png" -define png:exclude-chunk=cICP "$d/$q.pam"; f=$d/$q.avif ;;
        webp) "$BIN/magick" "$img" -quality "$q" -define webp:thread-level=0 -define webp:method=6 \
                  +profile '!icc,*' +set comment "$d/$q.webp"
              "$BIN/magick" "$d/$q.webp" "$d/$q.pam"; f=$d/$q.webp ;;
        jpg) "$BIN/cjpegli" "$img" "$d/$q.jpg" -q "$q" >/dev/null 2>&1; f=$d/$q.jpg; cp "$f" "$d/$q.pam" ;;
        esac
        echo "$q $(stat -c %s "$f")" >> "$d/sizes"
        echo "$d/$q.pam" >> "$d/list"
    done
    "$BIN/kestrova-score" "$img" < "$d/list" | tail -n +2 | awk '{ print $2 }' > "$d/scores"
    paste -d' ' "$d/sizes" "$d/scores" > "$out.part" && mv "$out.part" "$out"
    rm -rf "$d"
}
export -f curve
export BIN WORK
for img in "$CORPUS"/*.png; do for fmt in jxl avif webp jpg; do echo "$img $fmt"; done; done \
    | xargs -P "$JOBS" -n 2 bash -c 'curve "$0" "$1"'
python3 - "$WORK" <<'PY'
import glob, math, os, statistics, sys
def lin(s): return -math.log(max(100.0 - s, 0.25))
for fmt in ['jxl', 'avif', 'webp', 'jpg']:
    curves = []
    for f in sorted(glob.glob(os.path.join(sys.argv[1], '*.%s.tsv' % fmt))):
        c = {int(p[0]): float(p[2]) for p in (l.split() for l in open(f)) if len(p) == 3}
        if len(c) == 96: curves.append(c)
    c0 = statistics.median(lin(c[70]) for c in curves)
    typical, last = [], -1e9
    for q in range(5, 101):
        last = max(last, c0 + statistics.median(lin(c[q]) - lin(c[70]) for c in curves))
        typical.append(100.0 - math.exp(-last))
    print('typical_curve format=%s photos=%d settings=5-100 scores=%s' % (fmt, len(curves), ','.join('%.2f' % s for s in typical)))
PY
