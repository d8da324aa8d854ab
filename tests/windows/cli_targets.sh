#!/usr/bin/env bash
# kestrova-cli.exe under Wine with the Windows tools of bin/win, against kestrova-cli with the
# tools of bin/linux, on the same sources: every target those Windows tools serve, one with
# ExifTool carrying the metadata. Lossless results must hold the same pixels; lossy ones must
# score within 0.5 of the Linux result (ssimulacra2 against the source); both runs must leave
# nothing temporary.
#
#   cli_targets.sh WIN_CLI LINUX_CLI BIN_WIN BIN_LINUX
set -euo pipefail
WIN_CLI=$1 LINUX_CLI=$2 BIN_WIN=$3 BIN_LINUX=$4
: "${WINEPREFIX:?}"
W=$(mktemp -d)
trap 'rm -rf "$W"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for t in "$BIN_LINUX/magick" "$BIN_LINUX/djxl" "$BIN_LINUX/ssimulacra2" "$BIN_LINUX/exiftool/exiftool" "$BIN_WIN/cjxl.exe"; do
    [ -x "$t" ] || fail "$t is missing (scripts/setup.sh makes bin/linux, scripts/windows-tools.sh bin/win)"
done
winpath() { printf 'Z:%s' "$1" | tr / '\\'; }
M="$BIN_LINUX/magick"
mkdir -p "$W/src"
# Names as users have them: a non-ASCII letter, an emoji, brackets, a space.
"$M" -size 96x64 gradient:red-blue "$W/src/grad ü.png"
"$M" -size 96x64 plasma:fractal -quality 88 "$W/src/photo [1] 📷.jpg"
"$BIN_LINUX/exiftool/exiftool" -q -overwrite_original -Artist="Kestrova test" "$W/src/photo [1] 📷.jpg"

run() { # case, source (relative to src), CLI flags...
    local name=$1 src=$2; shift 2
    mkdir -p "$W/linux/$name" "$W/win/$name"
    "$LINUX_CLI" --quiet --tools-dir "$BIN_LINUX" -o "$W/linux/$name" "$@" "$W/src/$src" \
        || fail "$name: the Linux run failed"
    /usr/lib/wine/wine64 "$WIN_CLI" --quiet --tools-dir "$(winpath "$BIN_WIN")" -o "$(winpath "$W/win/$name")" "$@" \
        "$(winpath "$W/src/$src")" 2>&1 | grep -v 'FS volume label' >&2 || true
    local l w
    l=$(ls "$W/linux/$name"); w=$(ls "$W/win/$name")
    [ -n "$w" ] || fail "$name: kestrova-cli.exe made nothing"
    [ "$l" = "$w" ] || fail "$name: results named differently: '$l' (Linux) and '$w' (Windows)"
    [ -z "$(ls -A "$W/win/$name" | grep -v -x -F "$w")" ] || fail "$name: left behind: $(ls -A "$W/win/$name")"
    printf '%s/%s' "$name" "$w"
}
pixels() { # a picture's pixels as PNG bytes, decoded on Linux
    case "$1" in
        *.jxl) "$BIN_LINUX/djxl" "$1" "$W/px.png" --quiet >/dev/null 2>&1 || fail "djxl cannot decode $1";
               "$M" "$W/px.png" -depth 8 rgba:- ;;
        *) "$M" "$1" -depth 8 rgba:- ;;
    esac
}
same_pixels() { # case/result
    cmp -s <(pixels "$W/linux/$1") <(pixels "$W/win/$1") || fail "$1: the pixels differ from Linux's"
    echo "ok  $1: the same pixels"
}
score() { # source, result
    local r=$2
    if [ "${r##*.}" = jxl ]; then "$BIN_LINUX/djxl" "$r" "$W/s.png" --quiet >/dev/null 2>&1; r=$W/s.png; fi
    "$BIN_LINUX/ssimulacra2" "$1" "$r" | tail -n 1
}
close_score() { # source, case/result
    local a b
    a=$(score "$W/src/$1" "$W/linux/$2"); b=$(score "$W/src/$1" "$W/win/$2")
    awk -v a="$a" -v b="$b" 'BEGIN { d = a - b; exit !(d <= 0.5 && d >= -0.5) }' \
        || fail "$2: scores $b on Windows and $a on Linux"
    echo "ok  $2: scores $b (Linux $a)"
}

r=$(run jxl "grad ü.png" -f jxl -q 80); close_score "grad ü.png" "$r"
r=$(run jxl-lossless "grad ü.png" -f jxl --lossless); same_pixels "$r"
r=$(run jxl-from-jpeg "photo [1] 📷.jpg" -f jxl -q 75); close_score "photo [1] 📷.jpg" "$r"
r=$(run recompress "photo [1] 📷.jpg" -f recompress-jpeg); same_pixels "$r"
cmp -s "$W/linux/$r" "$W/win/$r" || fail "$r: the recompressed file differs from Linux's"
recompressed=$r
mkdir -p "$W/src/jxl"; cp "$W/win/$recompressed" "$W/src/jxl/"
r=$(run reconstruct "jxl/$(basename "$recompressed")" -f reconstruct-jpeg)
cmp -s "$W/win/$r" "$W/src/photo [1] 📷.jpg" || fail "$r: the reconstructed JPEG is not the original's bytes"
echo "ok  $r: the original JPEG, byte for byte"
r=$(run jpeg "grad ü.png" -f jpeg -q 85); close_score "grad ü.png" "$r"
cp "$W/win/jxl-lossless/"*.jxl "$W/src/jxl/lossless.jxl"
r=$(run png "jxl/lossless.jxl" -f png); same_pixels "$r"
r=$(run metadata "photo [1] 📷.jpg" -f jxl -q 75 --metadata exiftool-preserve)
artist=$("$BIN_LINUX/exiftool/exiftool" -s3 -Artist "$W/win/$r")
[ "$artist" = "Kestrova test" ] || fail "$r: ExifTool did not carry the Artist tag (got '$artist')"
echo "ok  $r: ExifTool carried the metadata"
