#!/usr/bin/env bash
# The hostile files a batch must end quickly on, each through kestrova-cli: the wall time, the
# peak memory of the largest process (kestrova-cli or one of its tools), the files the run
# left in the output folder and the row it gave. Runs are stopped (SIGTERM) after LIMIT s.
# Usage: bench/bench_bounds.sh KESTROVA_CLI TOOLS_DIR [LIMIT_S]
set -uo pipefail
CLI=$1
T=$2
LIMIT=${3:-120}
TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$TOP/tests/reliability/make_bombs.py" "$work/bombs" --all > /dev/null
mkdir -p "$work/in"
"$T/magick" -delay 10 -size 640x480 plasma: -seed 3 plasma: -seed 4 plasma: -loop 0 "$work/in/animated.gif"
"$T/magick" -size 5x5 plasma: "$work/in/tiny.png"
"$T/magick" -size 64x48 gradient:red-blue "$work/plain.jpg"
python3 - "$work/plain.jpg" "$work/in/broken_xmp.jpg" <<'PY'
import struct, sys
d = open(sys.argv[1], "rb").read()
x = b"http://ns.adobe.com/xap/1.0/\0<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='x'><rdf:Description rdf:about=''"
open(sys.argv[2], "wb").write(d[:2] + b"\xff\xe1" + struct.pack(">H", len(x) + 2) + x + d[2:])
PY
target='"quality_target":80'
cases=(
    "bombs/bomb_scans.jpg|JPEG XL||progressive JPEG, one scan 20000 times"
    "bombs/bomb_30000.jp2|JPEG XL||JPEG 2000 declaring 30000x30000"
    "bombs/bomb_30000_grey.tiff|JPEG XL||TIFF declaring 30000x30000"
    "bombs/bomb_sparse_marker.jpg|JPEG XL||sparse 2 GB .jpg, a start marker"
    "bombs/bomb_sparse.png|JPEG XL||sparse 20 GB PNG of 4000x3000"
    "bombs/bomb_1000_frames.gif|WebP||24 KB GIF, 1000 frames of 1000x1000"
    "bombs/bomb_1000_frames.gif|JPEG XL||the same GIF to JPEG XL"
    "in/animated.gif|JPEG XL|$target|animated GIF, Target Score"
    "in/tiny.png|WebP|$target|5 x 5 PNG, Target Score"
    "in/broken_xmp.jpg|PNG|\"downscaling\":{\"enabled\":true,\"mode\":\"Percent\",\"percent\":50}|JPEG with a broken XMP packet"
)
printf '%-40s %-8s %8s %8s %6s  %s\n' case target "peak MB" "time s" files "row"
for c in "${cases[@]}"; do
    IFS='|' read -r file format extra what <<< "$c"
    rm -rf "$work/out"; mkdir -p "$work/out"
    printf '{"format":"%s","custom_output_dir":true,"custom_output_dir_path":"%s"%s}' "$format" "$work/out" "${extra:+,$extra}" > "$work/p.json"
    /usr/bin/time -f '%M %e' -o "$work/time" timeout -s TERM -k 10 "$LIMIT" \
        "$CLI" --threads 1 --tools-dir "$T" --params "$work/p.json" "$work/$file" > /dev/null 2> "$work/err"
    read -r kb secs < <(tail -1 "$work/time")
    row=$(grep -m1 '^\[' "$work/err" | sed -E 's|^\[([^]]*)\] [^:]*: |\1 |' | cut -c1-90)
    [ -z "$row" ] && row=$(grep -q '^1 converted' "$work/err" && echo "converted, no row" || echo "none (stopped)")
    printf '%-40s %-8s %8d %8s %6s  %s\n' "$what" "$format" $((kb / 1024)) "$secs" "$(ls "$work/out" | wc -l)" "$row"
done

# The records readers (verify, report, merge) on a JSON Lines row and a ledger's settings row
# nested 100,000 deep, and a closed standard output: time, peak memory, exit code.
"$T/magick" -size 16x16 xc:red "$work/one.png"
"$CLI" --tools-dir "$T" -f jxl -o "$work/one-out" --ledger "$work/deep.db" "$work/one.png" > /dev/null 2>&1
python3 - "$work" <<'PY'
import sqlite3, sys
w = sys.argv[1]
deep = "[" * 100000 + "]" * 100000
open(f"{w}/deep.jsonl", "w").write('{"source":"/x.png","result":"/x.jxl","status":"converted","params":' + deep + "}\n")
db = sqlite3.connect(f"{w}/deep.db")
db.execute("INSERT OR REPLACE INTO meta(key, value) VALUES('params', ?)", (deep,))
db.commit()
PY
printf '%-40s %8s %8s %6s\n' case "peak MB" "time s" exit
for c in "verify deep.jsonl" "report deep.jsonl -o $work/r.html" "merge --results $work/m.csv deep.db"; do
    read -r cmd rest <<< "$c"
    args=()
    for a in $rest; do [ -e "$work/$a" ] && args+=("$work/$a") || args+=("$a"); done
    /usr/bin/time -f '%M %e %x' -o "$work/time" timeout -k 10 "$LIMIT" "$CLI" "$cmd" "${args[@]}" > /dev/null 2>&1
    read -r kb secs code < <(tail -1 "$work/time")
    printf '%-40s %8d %8s %6s\n' "$cmd, nested 100000 deep" $((kb / 1024)) "$secs" "$code"
done
rm -rf "$work/pipe"; mkdir -p "$work/pipe"
for i in $(seq 1 40); do "$T/magick" -size 64x48 -seed "$i" plasma: "$work/pipe/p$i.png"; done
start=$(date +%s.%N)
( "$CLI" --threads 1 --tools-dir "$T" --json -f jxl "$work/pipe"; echo "exit=$?" > "$work/pipe.code" ) | head -1 > /dev/null
sleep 1
left=$(find "$work/pipe" -name '.kestrova-*' | wc -l)
printf '%-40s %8s %8s %6s  %s temporary files left\n' "--json | head -1 (closed output)" - \
    "$(awk -v s="$start" -v e="$(date +%s.%N)" 'BEGIN { printf "%.1f", e - s }')" "$(cut -d= -f2 "$work/pipe.code")" "$left"
