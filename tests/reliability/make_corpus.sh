#!/usr/bin/env bash
# Builds the hostile corpus: broken, odd and awkward inputs that a batch must survive.
# Everything is made here from the tools in TOOLS; nothing is downloaded.
# Usage: make_corpus.sh TOOLS_DIR OUT_DIR
# OUT_DIR/cases.tsv lists every case as "file<TAB>what it is" (file relative to OUT_DIR,
# names with a newline written as \n).
set -euo pipefail
T=$1
OUT=$2
mkdir -p "$OUT"
cd "$OUT"
: > cases.tsv
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

case_() { # file description
    printf '%s\t%s\n' "${1//$'\n'/\\n}" "$2" >> cases.tsv
}
img() { "$T/magick" "$@"; }
truncate_half() { # src dst
    local n
    n=$(stat -c %s "$1")
    head -c $((n * 2 / 5)) "$1" > "$2"
}

# Plain, good images, so every batch has work that must succeed.
img -size 96x64 plasma: -seed 1 good.png; case_ good.png "valid PNG"
img -size 96x64 plasma: -seed 2 -quality 90 good.jpg; case_ good.jpg "valid JPEG"

# Zero-byte files, one per accepted extension.
for ext in jxl jpg jpeg jfif jif jpe png apng gif heif heifs heic heics avci avcs hif webp jp2 bmp ico tiff tif avif; do
    : > "zero.$ext"; case_ "zero.$ext" "zero-byte .$ext"
done

# Truncated files of each common format.
img -size 96x64 plasma: -seed 3 "$work/s.png"
truncate_half "$work/s.png" trunc.png; case_ trunc.png "truncated PNG"
img "$work/s.png" -quality 90 "$work/s.jpg"
truncate_half "$work/s.jpg" trunc.jpg; case_ trunc.jpg "truncated JPEG"
"$T/cjxl" "$work/s.png" "$work/s.jxl" -q 90 >/dev/null 2>&1
truncate_half "$work/s.jxl" trunc.jxl; case_ trunc.jxl "truncated JPEG XL"
"$T/avifenc" -s 9 "$work/s.png" "$work/s.avif" >/dev/null 2>&1
truncate_half "$work/s.avif" trunc.avif; case_ trunc.avif "truncated AVIF"
img "$work/s.png" "$work/s.webp"
truncate_half "$work/s.webp" trunc.webp; case_ trunc.webp "truncated WebP"
img "$work/s.png" "$work/s.heic"
truncate_half "$work/s.heic" trunc.heic; case_ trunc.heic "truncated HEIC"

# Contents that do not match the name.
cp "$work/s.png" png_named.jpg; case_ png_named.jpg "PNG named .jpg"
cp "$work/s.jpg" jpeg_named.png; case_ jpeg_named.png "JPEG named .png"
printf 'This is not an image.\n' > text.tiff; case_ text.tiff "text file named .tiff"

# A small PNG declaring 50000 x 50000 pixels (a decompression bomb).
python3 - <<'EOF'
import struct, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
w = h = 50000
row = b"\0" + b"\0" * w
body = zlib.compress(row * 64, 9)  # the first rows only; the rest is missing
with open("bomb.png", "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", body) + chunk(b"IEND", b""))
EOF
case_ bomb.png "PNG declaring 50000x50000 pixels"

# Bombs of every other kind: pixels, frames, pages, bytes and metadata (see make_bombs.py).
python3 "$(dirname "${BASH_SOURCE[0]}")/make_bombs.py" bombs | while IFS=$'\t' read -r name what; do
    case_ "bombs/$name" "$what"
done

# Unusual but valid colour layouts.
img "$work/s.png" -colorspace CMYK -quality 90 cmyk.jpg; case_ cmyk.jpg "CMYK JPEG"
img -size 96x64 gradient:red-blue -depth 16 PNG48:deep16.png; case_ deep16.png "16-bit PNG"
img -size 96x64 gradient:white-black \( -size 96x64 gradient:black-white \) -alpha off -compose CopyOpacity -composite \
    -colorspace Gray -depth 8 -define png:color-type=4 greyalpha.png
case_ greyalpha.png "grey + alpha PNG"
img "$work/s.png" -colors 16 -fill none -draw "rectangle 10,10 40,30" PNG8:palette_alpha.png
case_ palette_alpha.png "palette PNG with transparency"
img -size 120x60 plasma: -seed 4 -quality 90 rotated.jpg
"$T/exiftool/exiftool" -q -overwrite_original -n -Orientation=6 rotated.jpg
case_ rotated.jpg "JPEG with EXIF orientation 6"

# Several frames or pages.
img -delay 10 -size 48x32 xc:red xc:green xc:blue -loop 0 anim.gif; case_ anim.gif "animated GIF"
img -size 48x32 xc:red PNG24:"$work/f1.png"
img -size 48x32 xc:blue PNG24:"$work/f2.png"
python3 - "$work/f1.png" "$work/f2.png" <<'EOF'
# An animated PNG: two frames, built from the IDAT data of two ordinary PNGs.
import struct, sys, zlib
def chunks(path):
    data = open(path, "rb").read()[8:]
    while data:
        n = struct.unpack(">I", data[:4])[0]
        yield data[4:8], data[8:8 + n]
        data = data[12 + n:]
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
frames = [[d for k, d in chunks(p) if k == b"IDAT"] for p in sys.argv[1:]]
ihdr = next(d for k, d in chunks(sys.argv[1]) if k == b"IHDR")
w, h = struct.unpack(">II", ihdr[:8])
out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"acTL", struct.pack(">II", 2, 0))
seq = 0
for i, idats in enumerate(frames):
    out += chunk(b"fcTL", struct.pack(">IIIIIHHBB", seq, w, h, 0, 0, 1, 10, 0, 0)); seq += 1
    for d in idats:
        if i == 0:
            out += chunk(b"IDAT", d)
        else:
            out += chunk(b"fdAT", struct.pack(">I", seq) + d); seq += 1
out += chunk(b"IEND", b"")
open("anim.apng", "wb").write(out)
EOF
case_ anim.apng "animated PNG"
img -size 48x32 xc:red xc:blue two_pages.tiff; case_ two_pages.tiff "two-page TIFF"

# Awkward file names.
for name in "with space.png" "quote'and\"double.png" 'dollar$HOME.png' "-leading-dash.png" $'new\nline.png' \
    "ünïcødé 写真.png"; do
    cp "$work/s.png" "./$name"; case_ "$name" "file name: ${name//$'\n'/\\n}"
done
long=$(printf 'L%.0s' $(seq 1 251)).png
cp "$work/s.png" "$long"; case_ "$long" "255-byte file name"
longu=$(printf 'é%.0s' $(seq 1 125))x.png   # 125 two-byte letters + 5 bytes
cp "$work/s.png" "$longu"; case_ "$longu" "255-byte file name, non-ASCII"

# Unreadable file (root reads it anyway).
cp "$work/s.png" unreadable.png; chmod 000 unreadable.png; case_ unreadable.png "mode 000"

# Links: a loop of folder links, a loop of file links, a dangling link.
mkdir -p loop/inner
cp "$work/s.png" loop/inner/inside.png; case_ loop/inner/inside.png "image inside a folder with a link loop"
ln -s .. loop/inner/up
ln -s ../loop loop/self
ln -s link_b.png loop/link_a.png
ln -s link_a.png loop/link_b.png
case_ loop/link_a.png "symbolic link loop (a -> b)"
case_ loop/link_b.png "symbolic link loop (b -> a)"
ln -s does_not_exist.png dangling.png; case_ dangling.png "dangling symbolic link"
