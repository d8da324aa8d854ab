#!/usr/bin/env bash
# The cases where runs, shards, resumes and watches used to lose an image or convert one twice,
# each run with the real tools: sources left, results on disk, rows, exit code. Give two
# programs to compare (an earlier build and this one).
# Usage: bench/exactly_once_cases.sh TOOLS_DIR KESTROVA_CLI [KESTROVA_CLI…]
set -uo pipefail
TOOLS=$1
shift
M="$TOOLS/magick"
W=$(mktemp -d /var/tmp/kestrova-once-XXXXXX)
trap 'rm -rf "$W"' EXIT

pairs() {  # DIR N: N same-stem pairs pK.jpg / pK.png of distinct colours
    mkdir -p "$1"
    for i in $(seq 1 "$2"); do
        "$M" -size 64x48 "xc:rgb($((i * 13 % 256)),80,$((255 - i * 13 % 256)))" "$1/p$i.jpg"
        "$M" -size 64x48 "xc:rgb(200,$((i * 17 % 256)),40)" "$1/p$i.png"
    done
}
count() { find "$1" -maxdepth 1 -type f -name "$2" | wc -l; }
say() { printf '%-58s %s\n' "$1" "$2"; }

for CLI in "$@"; do
    echo "# $CLI"
    run() { "$CLI" --tools-dir "$TOOLS" "$@"; }

    d="$W/shards"; rm -rf "$d"; pairs "$d" 8
    for k in 0 1; do run --on-conflict replace --shard "$k/2" "$d" >/dev/null 2>&1; done
    say "shards over a folder, Replace (16 sources)" "sources $(count "$d" 'p*.[jp][pn]g'), results $(count "$d" '*.jxl')"
    d="$W/shards-del"; rm -rf "$d"; pairs "$d" 8
    for k in 0 1; do run --on-conflict replace --delete-original permanent --shard "$k/2" "$d" >/dev/null 2>&1; done
    say "  the same with Delete Original" "sources $(count "$d" 'p*.[jp][pn]g'), results $(count "$d" '*.jxl')"

    d="$W/resume"; rm -rf "$d"; pairs "$d" 3
    printf '%s\n' "$d"/p*.jpg > "$W/jpegs"
    run --on-conflict replace --ledger "$W/resume.db" --files-from "$W/jpegs" >/dev/null 2>&1
    run --on-conflict replace --ledger "$W/resume.db" "$d" >/dev/null 2>&1
    say "ledger, JPEGs done, resume over the folder, Replace (6)" "results $(count "$d" '*.jxl')"

    d="$W/records"; rm -rf "$d"; pairs "$d" 1
    before=$(sha1sum "$d/p1.jpg")
    run --results "$d/p1.jpg" "$d" >/dev/null 2>&1; rc=$?
    [ "$before" = "$(sha1sum "$d/p1.jpg")" ] && kept=unchanged || kept=OVERWRITTEN
    say "--results on a source" "exit $rc, source $kept"
    run --report "$d/p1.png" "$d" >/dev/null 2>&1; rc=$?
    say "--report on a source" "exit $rc, source $(file -b "$d/p1.png" | cut -c1-22)"
    rm -f "$d"/*.jxl
    run --ledger "$W/r.db" --report "$W/r.db" "$d" >/dev/null 2>&1; rc=$?
    run --ledger "$W/r.db" "$d" >/dev/null 2>&1; rc2=$?
    say "--report on the ledger, then a resume" "exit $rc, resume exit $rc2"

    d="$W/cut"; rm -rf "$d"; mkdir -p "$d"
    for i in $(seq 60); do "$M" -size 8x8 "xc:rgb($i,$i,9)" "$d/f$i.png"; done
    run --ledger "$W/cut.db" "$d" >/dev/null 2>&1
    find "$d" -name '*.jxl' -delete
    head -c $(($(stat -c %s "$W/cut.db") / 2)) "$W/cut.db" > "$W/cut2.db" && mv "$W/cut2.db" "$W/cut.db"
    run --ledger "$W/cut.db" "$d" >/dev/null 2>&1; rc=$?
    say "ledger cut short, resume (60 done before)" "exit $rc, converted again $(count "$d" '*.jxl')"

    d="$W/gone"; rm -rf "$d"; pairs "$d" 2; rm "$d"/*.png
    run --ledger "$W/gone.db" "$d" >/dev/null 2>&1; rm "$d/p1.jxl"
    out=$(run --ledger "$W/gone.db" "$d" 2>&1 >/dev/null); rc=$?
    say "recorded result deleted, resume" "exit $rc, p1.jxl $( [ -f "$d/p1.jxl" ] && echo back || echo missing), $(grep -c '\[W6\]' <<<"$out") rows"

    d="$W/latin"; rm -rf "$d"; mkdir -p "$d"; "$M" -size 8x8 xc:red "$d/caf"$'\xe9'".png"
    for i in 1 2 3; do run --ledger "$W/latin.db" "$d" >/dev/null 2>&1; done
    say "name not UTF-8, three runs with a ledger" "results $(count "$d" '*.jxl')"

    d="$W/lock"; rm -rf "$d"; pairs "$d" 1
    printf '4242\nkestrova-cli\nnode7\n' > "$W/lock.db.lock"; touch -d '-1 hour' "$W/lock.db.lock"
    run --ledger "$W/lock.db" "$d" >/dev/null 2>&1; rc=$?
    say "lock left by a dead node an hour ago" "exit $rc"

    d="$W/litter"; rm -rf "$d"; mkdir -p "$d"
    for i in $(seq 40); do "$M" -size 600x400 plasma: "$d/f$i.png"; done
    for k in 1 2 3; do
        "$CLI" --tools-dir "$TOOLS" --threads 2 --ledger "$W/litter.db" "$d" >/dev/null 2>&1 & pid=$!
        sleep 0.4; kill -9 $pid 2>/dev/null; wait $pid 2>/dev/null
    done
    sleep 0.3
    run --ledger "$W/litter.db" "$d" >/dev/null 2>&1
    run --ledger "$W/litter.db" "$d" >/dev/null 2>&1
    say "three kill -9, then resumes: temporary files left" "$(find "$d" -name '.kestrova-*' | wc -l), results $(count "$d" '*.jxl') of 40"

    d="$W/watch"; rm -rf "$d"; mkdir -p "$d"
    "$CLI" --tools-dir "$TOOLS" --watch "$d" --settle 0.5 --on-conflict replace --delete-original permanent \
        >/dev/null 2>&1 & pid=$!
    sleep 1; "$M" -size 32x32 xc:red "$d/photo.jpg"; sleep 3; "$M" -size 32x32 xc:blue "$d/photo.png"; sleep 3
    kill -TERM $pid; wait $pid; rc=$?
    say "watch: photo.jpg, then photo.png, Replace + Delete" "exit $rc, sources $(count "$d" 'photo.[jp][pn]g'), results $(count "$d" '*.jxl')"

    d="$W/watch2"; rm -rf "$d"; mkdir -p "$d/out"; ln -sfn "$d" "$W/watch2-link"
    printf '{"custom_output_dir":true,"custom_output_dir_path":"%s/out"}' "$W/watch2-link" > "$W/w2.json"
    "$CLI" --tools-dir "$TOOLS" --params "$W/w2.json" --watch "$d" --settle 0.5 --rescan 1 >/dev/null 2>&1 & p1=$!
    "$CLI" --tools-dir "$TOOLS" --params "$W/w2.json" --watch "$d" --settle 0.5 --rescan 1 >/dev/null 2>&1 & p2=$!
    sleep 1; "$M" -size 32x32 xc:red "$d/a.png"; sleep 10
    kill -TERM $p1 $p2; wait $p1 $p2
    say "two watches, results through a link, 1 source, 10 s" "files in out/: $(find "$d/out" -type f | wc -l)"

    d="$W/folder-shards"; rm -rf "$d"; mkdir -p "$d"
    for i in $(seq -w 1 12); do "$M" -size 16x16 "xc:rgb($i,90,90)" "$d/p$i.png"; done
    for k in 0 1 2; do run --shard "$k/3" "$d" >/dev/null 2>&1; done
    say "--shard K/3 over a folder, one after another (12)" "results $(count "$d" '*.jxl'), copies $(count "$d" '* (1).jxl')"
done
