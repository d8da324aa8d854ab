#!/usr/bin/env bash
# Camera cards and USB sticks for real: an exFAT image mounted through Debian's exfat-fuse
# (names compared without case, no extended attributes, no RENAME_NOREPLACE, no hard links);
# a case-folding layer of the test's own (casefold_fs.py: names without case, but with
# extended attributes and hard links, as on the usual Windows and macOS disks); and the same
# rows on the local disk. Sources whose names differ only in case, every collision
# policy with "Delete Original", a ledger, shards and a resume after kill -9: every source and
# result is counted after every run. Exit 77 (CTest: skipped, with the reason) where FUSE or
# loop devices are out of reach.
set -euo pipefail
CLI=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
SRC=$(cd "$2" && pwd)
MAGICK="$SRC/bin/linux/magick"
T=$(mktemp -d /tmp/kestrova-card-XXXXXX)
LOOP=""
FOLDING_PID=""
cleanup() {
    mountpoint -q "$T/folding" 2>/dev/null && fusermount -u "$T/folding" 2>/dev/null
    [ -n "$FOLDING_PID" ] && kill "$FOLDING_PID" 2>/dev/null
    mountpoint -q "$T/card" 2>/dev/null && umount "$T/card" 2>/dev/null
    [ -n "$LOOP" ] && losetup -d "$LOOP" 2>/dev/null
    rm -rf "$T"
}
trap cleanup EXIT
DISK=setup
say() { echo "[card] $*"; }
fail() { echo "[card] FAILED ($DISK): $*"; exit 1; }
skip() { echo "[card] SKIPPED: $*"; exit 77; }

[ -x "$MAGICK" ] || skip "no tools in bin/linux (scripts/provision-tools.sh)"
[ "$(id -u)" = 0 ] || skip "mounting a disk image needs root"
for tool in mkfs.exfat mount.exfat-fuse losetup; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: exfatprogs, exfat-fuse, mount)"
done
[ -c /dev/fuse ] || skip "no /dev/fuse"

mkdir -p "$T/card" "$T/local" "$T/ledgers"
truncate -s 128M "$T/card.img"
mkfs.exfat "$T/card.img" >/dev/null
LOOP=$(losetup -f --show "$T/card.img" 2>/dev/null) || skip "no loop device"
mount.exfat-fuse "$LOOP" "$T/card" >/dev/null 2>&1 || skip "exfat-fuse could not mount the image"

# The card is what the test says it is: names compared without case, no extended attributes.
touch "$T/card/probe.txt"
[ -e "$T/card/PROBE.TXT" ] || skip "the exFAT mount compares names with case"
if command -v setfattr >/dev/null && setfattr -n user.x -v 1 "$T/card/probe.txt" 2>/dev/null; then
    skip "the exFAT mount keeps extended attributes"
fi
rm -f "$T/card/probe.txt"

DISKS="card local"
mkdir -p "$T/folding" "$T/folding-backing"
if /usr/bin/python3 -c 'import fusepy' 2>/dev/null && command -v fusermount >/dev/null; then
    /usr/bin/python3 "$(dirname "$0")/casefold_fs.py" "$T/folding-backing" "$T/folding" 2> "$T/folding.log" &
    FOLDING_PID=$!
    for _ in $(seq 1 100); do mountpoint -q "$T/folding" && break; sleep 0.05; done
    mountpoint -q "$T/folding" && DISKS="card folding local" || { cat "$T/folding.log"; fail "the case-folding layer did not mount"; }
else
    say "no python3-fusepy: the case-folding layer is left out"
fi

image() { "$MAGICK" -size 24x16 "xc:$1" "$2"; }
count() { find "$1" -maxdepth 1 -type f -iname "*.$2" | wc -l; }
leftovers() { find "$1" -name '.kestrova-*' | wc -l; }
run() {
    local out rc=0
    out=$("$CLI" "$@" 2>&1) || rc=$?
    printf '%s\n' "$out" > "$T/last.log"
    return $rc
}
expect_counts() {  # folder ext results sources
    local results sources
    results=$(count "$1" "$2")
    sources=$(find "$1" -maxdepth 1 -type f ! -iname "*.$2" ! -name '.kestrova-*' | wc -l)
    [ "$results" = "$3" ] && [ "$sources" = "$4" ] \
        || { cat "$T/last.log"; ls -la "$1"; fail "$1: $results results, $sources sources; wanted $3 and $4"; }
    [ "$(leftovers "$1")" = 0 ] || { ls -la "$1"; fail "$1: temporary files left"; }
}

# One camera card's worth of files whose names differ only in case.
three() {
    rm -rf "$1"; mkdir -p "$1"
    image red "$1/img_0001.jpg"; image green "$1/IMG_0001.PNG"; image blue "PNG:$1/Img_0001.jpeg"
}

for DISK in $DISKS; do
    D="$T/$DISK"
    say "$DISK: three names that differ only in case, each policy, with Delete Original"
    for policy in rename replace skip; do
        three "$D/$policy"
        run -f webp --on-conflict "$policy" --delete-original permanent "$D/$policy" || fail "exit $? ($policy)"
        grep -q "3 converted, 0 failed" "$T/last.log" || { cat "$T/last.log"; fail "$policy: not 3 converted"; }
        expect_counts "$D/$policy" webp 3 0
        # Each result is its own source's: the three colours are all there.
        colours=$(for f in "$D/$policy"/*.webp; do "$MAGICK" "$f" -resize 1x1! -format '%[fx:round(r)]%[fx:round(g)]%[fx:round(b)]\n' info:; done | sort | tr '\n' ' ')
        [ "$colours" = "001 010 100 " ] || fail "$policy: results hold $colours"
    done

    say "$DISK: re-runs never convert results again, and Replace never replaces an original"
    three "$D/rerun"
    sums=$(md5sum "$D/rerun"/* | sort)
    run -f jxl --on-conflict replace "$D/rerun" || fail "exit $? (first run)"
    expect_counts "$D/rerun" jxl 3 3
    run -f jxl --on-conflict replace "$D/rerun" || fail "exit $? (re-run)"
    grep -q "3 converted" "$T/last.log" || { cat "$T/last.log"; fail "the re-run converted results again"; }
    # Where marks are kept the re-run replaces its own results; on the card a result is told by
    # its name only, and an original could have that name too (IMG_1.JPG beside IMG_1.HEIC), so
    # the new results take new names there.
    expect_counts "$D/rerun" jxl "$([ "$DISK" = card ] && echo 6 || echo 3)" 3
    [ "$(md5sum "$D/rerun"/img_0001.jpg "$D/rerun"/IMG_0001.PNG "$D/rerun"/Img_0001.jpeg | sort)" = "$sums" ] \
        || fail "an original changed"

    say "$DISK: an original named as a sibling's result survives Replace"
    rm -rf "$D/pair"; mkdir -p "$D/pair"
    image orange "$D/pair/IMG_0002.JPG"; image purple "$D/pair/IMG_0002.png"
    before=$(md5sum < "$D/pair/IMG_0002.JPG")
    for _ in 1 2; do
        run -f jpeg --on-conflict replace "$D/pair" || fail "exit $? (pair)"
        [ "$(md5sum < "$D/pair/IMG_0002.JPG")" = "$before" ] || fail "the original JPEG was replaced"
    done

    if [ "$DISK" != local ]; then
        say "$DISK: one file named in three cases, and a folder twice, is converted once"
        rm -rf "$D/once"; mkdir -p "$D/once/DCIM"; image red "$D/once/IMG.JPG"; image blue "$D/once/DCIM/a.png"
        run -f webp --delete-original permanent "$D/once/IMG.JPG" "$D/once/img.jpg" "$D/once/Img.Jpg" \
            "$D/once/DCIM" "$D/once/dcim/A.PNG" || fail "exit $? (once)"
        grep -q "2 converted, 0 failed" "$T/last.log" || { cat "$T/last.log"; fail "not each file once"; }
        [ "$(find "$D/once" -type f | wc -l)" = 2 ] || { ls -laR "$D/once"; fail "not one result a file"; }
    fi

    say "$DISK: Replace onto the source's own name keeps the source"
    rm -rf "$D/inplace"; mkdir -p "$D/inplace"; image orange "$D/inplace/photo.jpg"
    before=$(md5sum < "$D/inplace/photo.jpg")
    run -f jpeg --on-conflict replace "$D/inplace" || fail "exit $? (in place)"
    grep -q "W11" "$T/last.log" || { cat "$T/last.log"; fail "no W11 row"; }
    [ "$(md5sum < "$D/inplace/photo.jpg")" = "$before" ] || fail "the source was replaced"
    [ "$(find "$D/inplace" -type f | wc -l)" = 2 ] || fail "not one source and one result"

    say "$DISK: two shards with a ledger each, then a resume after kill -9"
    rm -rf "$D/many"; mkdir -p "$D/many"
    for i in $(seq 1 24); do image "rgb($((i * 10)),80,$((250 - i * 10)))" "$D/many/p$i.png"; done
    image white "$D/many/P1.jpg"  # a sibling that differs only in case and extension
    run -f webp --shard 0/2 --ledger "$T/ledgers/$DISK-0.sqlite" "$D/many" || fail "shard 0"
    run -f webp --shard 1/2 --ledger "$T/ledgers/$DISK-1.sqlite" "$D/many" || fail "shard 1"
    expect_counts "$D/many" webp 25 25
    rm -f "$D/many"/*.webp
    "$CLI" -f avif --threads 2 --delete-original permanent --ledger "$T/ledgers/$DISK-kill.sqlite" "$D/many" \
        > /dev/null 2>&1 &
    pid=$!
    for _ in $(seq 1 400); do
        [ "$(count "$D/many" avif)" -ge 3 ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    run -f avif --threads 2 --delete-original permanent --ledger "$T/ledgers/$DISK-kill.sqlite" "$D/many" \
        || fail "resume: exit $?"
    expect_counts "$D/many" avif 25 0
done
say "passed"
