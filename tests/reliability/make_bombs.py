#!/usr/bin/env python3
"""Writes small files that declare far more work than they hold: decompression bombs of
every kind a batch may meet. Usage: make_bombs.py OUT_DIR [--all]

Without --all only the bombs a guard must refuse or end quickly are written (the
reliability corpus runs each one through every target). --all adds the ones that stay
inside the limits and are real, long work (benchmarks only).
Prints one "file<TAB>what it is" line per bomb.
"""
import os
import struct
import sys
import zlib


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def tiff_ifd_entries(width, height, strip_offset, strip_bytes, bits, samples):
    # tag, type (3 SHORT, 4 LONG), count, value
    return [
        (256, 4, 1, width), (257, 4, 1, height), (258, 3, 1, bits), (259, 3, 1, 1), (262, 3, 1, 2 if samples == 3 else 1),
        (273, 4, 1, strip_offset), (277, 3, 1, samples), (278, 4, 1, height), (279, 4, 1, strip_bytes),
    ]


def tiff_pages(pages, bits=8, samples=1):
    """A little-endian TIFF: each page is (width, height, pixel bytes actually present)."""
    out = bytearray(b"II*\0\0\0\0\0")
    ifd_offsets = []
    for width, height, data in pages:
        strip = len(out)
        out += data
        if len(out) % 2:
            out += b"\0"
        entries = tiff_ifd_entries(width, height, strip, len(data), bits, samples)
        ifd_offsets.append(len(out))
        out += struct.pack("<H", len(entries))
        for tag, kind, count, value in entries:
            out += struct.pack("<HHI", tag, kind, count)
            out += struct.pack("<HH", value, 0) if kind == 3 else struct.pack("<I", value)
        out += b"\0\0\0\0"  # next IFD, patched below
    struct.pack_into("<I", out, 4, ifd_offsets[0])
    for i, off in enumerate(ifd_offsets[:-1]):
        n = struct.unpack_from("<H", out, off)[0]
        struct.pack_into("<I", out, off + 2 + 12 * n, ifd_offsets[i + 1])
    return bytes(out)


def gif_frames(width, height, frames):
    """A GIF of `frames` frames of width x height each, every one holding the data of a
    single pixel: tiny on disk, a whole screen of pixels per frame for a decoder."""
    out = bytearray(b"GIF89a" + struct.pack("<HHBBB", width, height, 0x80, 0, 0) + b"\0\0\0\xff\xff\xff")
    out += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\0\0\0"
    for _ in range(frames):
        out += b"\x21\xf9\x04\x00\x01\x00\x00\x00"            # graphic control: delay 1
        out += b"\x2c" + struct.pack("<HHHHB", 0, 0, width, height, 0)
        out += b"\x02\x02\x44\x01\x00"                         # LZW data of one pixel
    out += b"\x3b"
    return bytes(out)


class Bits:
    """JPEG XL's bit writer: least significant bit first."""

    def __init__(self):
        self.value = 0
        self.count = 0

    def put(self, value, n):
        self.value |= value << self.count
        self.count += n

    def bytes(self):
        n = (self.count + 7) // 8
        return self.value.to_bytes(n, "little")


def jxl_header(width, height):
    """A JPEG XL codestream that declares width x height and holds nothing else."""
    b = Bits()
    b.put(0, 1)          # not a small size
    b.put(3, 2)          # height - 1 in 30 bits
    b.put(height - 1, 30)
    b.put(0, 3)          # no ratio: width follows
    b.put(3, 2)
    b.put(width - 1, 30)
    b.put(1, 1)          # image metadata: all defaults (8-bit sRGB)
    return b"\xff\x0a" + b.bytes() + b"\0" * 64


def jxl_container(codestream):
    """The same codestream in the container format (ISO BMFF boxes)."""
    def box(kind, data):
        return struct.pack(">I", 8 + len(data)) + kind + data
    return box(b"JXL ", b"\r\n\x87\n") + box(b"ftyp", b"jxl \0\0\0\0jxl ") + box(b"jxlc", codestream)


def jpeg_small():
    """A valid 8x8 grey baseline JPEG (one flat block)."""
    q = bytes([1] * 64)
    dqt = b"\xff\xdb" + struct.pack(">H", 67) + b"\x00" + q
    sof = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, 8, 8, 1) + b"\x01\x11\x00"
    # DC table: one code of length 1 for category 0; AC table: one code of length 1 for EOB.
    dht_dc = b"\xff\xc4" + struct.pack(">H", 20) + b"\x00" + bytes([1] + [0] * 15) + b"\x00"
    dht_ac = b"\xff\xc4" + struct.pack(">H", 20) + b"\x10" + bytes([1] + [0] * 15) + b"\x00"
    sos = b"\xff\xda" + struct.pack(">HB", 8, 1) + b"\x01\x00" + b"\x00\x3f\x00"
    data = b"\x00"  # DC diff 0 (code 0), EOB (code 0), padding bits
    return b"\xff\xd8" + dqt + sof + dht_dc + dht_ac + sos + data + b"\xff\xd9"


def jpeg_scans(side, repeats):
    """A progressive grey JPEG of side x side pixels (every block flat) whose AC scan comes
    `repeats` times: each scan is a few bytes (one end-of-band run covers the picture), yet
    a decoder makes a pass over every block for each."""
    blocks = (side // 8) ** 2
    q = bytes([1] * 64)
    dqt = b"\xff\xdb" + struct.pack(">H", 67) + b"\x00" + q
    sof = b"\xff\xc2" + struct.pack(">HBHHB", 11, 8, side, side, 1) + b"\x01\x11\x00"
    # DC: category 0 is the code "0". AC: EOB14 (runs of 16384-32767 blocks) is "0", EOB0 "10".
    dht_dc = b"\xff\xc4" + struct.pack(">H", 20) + b"\x00" + bytes([1] + [0] * 15) + b"\x00"
    dht_ac = b"\xff\xc4" + struct.pack(">H", 21) + b"\x10" + bytes([1, 1] + [0] * 14) + b"\xe0\x00"
    dc_scan = b"\xff\xda" + struct.pack(">HB", 8, 1) + b"\x01\x00" + b"\x00\x00\x00" + bytes((blocks + 7) // 8)
    bits = ""
    left = blocks
    while left >= 16384:
        run = min(left, 32767)
        bits += "0" + format(run - 16384, "014b")
        left -= run
    bits += "10" * left
    bits += "1" * (-len(bits) % 8)
    data = bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8)).replace(b"\xff", b"\xff\x00")
    ac_scan = b"\xff\xda" + struct.pack(">HB", 8, 1) + b"\x01\x00" + b"\x01\x3f\x00" + data
    return b"\xff\xd8" + dqt + sof + dht_dc + dht_ac + dc_scan + ac_scan * repeats + b"\xff\xd9"


def jp2_declaring(side):
    """A JPEG 2000 file (JP2 boxes around a codestream) declaring side x side pixels in one
    tile, with no tile data behind its headers."""
    ihdr = b"ihdr" + struct.pack(">IIHBBBB", side, side, 3, 7, 7, 0, 0)
    colr = b"colr" + bytes([1, 0, 0]) + struct.pack(">I", 16)
    jp2h = b"jp2h" + struct.pack(">I", 4 + len(ihdr)) + ihdr + struct.pack(">I", 4 + len(colr)) + colr
    siz = b"\xff\x51" + struct.pack(">HHIIIIIIIIH", 47, 0, side, side, 0, 0, side, side, 0, 0, 3) + bytes([7, 1, 1] * 3)
    cod = b"\xff\x52" + struct.pack(">HBBHBBBBBB", 12, 0, 0, 1, 1, 5, 4, 4, 0, 1)
    qcd = b"\xff\x5c" + struct.pack(">HB", 19, 0x40) + bytes([0x88] * 16)
    sot = b"\xff\x90" + struct.pack(">HHIBB", 10, 0, 0, 0, 1)
    stream = b"\xff\x4f" + siz + cod + qcd + sot + b"\xff\x93" + b"\xff\xd9"
    return (struct.pack(">I", 12) + b"jP  \r\n\x87\n" + struct.pack(">I", 20) + b"ftypjp2 \0\0\0\0jp2 "
            + struct.pack(">I", 4 + len(jp2h)) + jp2h + struct.pack(">I", 8 + len(stream)) + b"jp2c" + stream)


def png_with_ztxt(text_bytes):
    ihdr = png_chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 8, 0, 0, 0, 0))
    idat = png_chunk(b"IDAT", zlib.compress(b"\0" * 17 * 16))
    comp = zlib.compressobj(9)
    body = bytearray()
    block = b"\0" * (1 << 20)
    for _ in range(text_bytes >> 20):
        body += comp.compress(block)
    body += comp.flush()
    ztxt = png_chunk(b"zTXt", b"Comment\0\0" + bytes(body))
    return b"\x89PNG\r\n\x1a\n" + ihdr + ztxt + idat + png_chunk(b"IEND", b"")


def main():
    out = sys.argv[1]
    everything = "--all" in sys.argv[2:]
    os.makedirs(out, exist_ok=True)
    made = []

    def write(name, data, what):
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
        made.append((name, what))

    write("bomb_30000.tiff", tiff_pages([(30000, 30000, b"\0" * 16)], 16, 3), "TIFF declaring 30000x30000, 16-bit RGB")
    write("bomb_32000.jxl", jxl_header(32000, 32000), "JPEG XL declaring 32000x32000")
    write("bomb_32000_box.jxl", jxl_container(jxl_header(32000, 32000)), "JPEG XL container declaring 32000x32000")
    write("bomb_5000_frames.gif", gif_frames(1000, 1000, 5000), "GIF, 1000x1000, 5000 frames")
    write("bomb_500_frames.gif", gif_frames(1000, 1000, 500), "GIF, 1000x1000, 500 frames of one pixel's data")
    write("bomb_5000_pages.tiff", tiff_pages([(1, 1, b"\0")] * 5000), "TIFF, 5000 pages")
    write("bomb_ztxt.png", png_with_ztxt(1 << 30), "PNG with a 1 GB zTXt")
    write("bomb_scans.jpg", jpeg_scans(2048, 20000), "progressive JPEG, 2048x2048, one scan 20000 times")
    write("bomb_30000.jp2", jp2_declaring(30000), "JPEG 2000 declaring 30000x30000 in 200 bytes")
    write("bomb_30000_grey.tiff", tiff_pages([(30000, 30000, b"\0" * 16)], 8, 1), "TIFF declaring 30000x30000, 8-bit grey")
    marker = os.path.join(out, "bomb_sparse_marker.jpg")
    with open(marker, "wb") as f:
        f.write(b"\xff\xd8")
        f.truncate(2 << 30)
    made.append(("bomb_sparse_marker.jpg", "sparse 2 GB .jpg holding only a start marker"))
    sparse = os.path.join(out, "bomb_sparse.jpg")
    with open(sparse, "wb") as f:
        f.write(jpeg_small())
        f.truncate(3 << 30)
    made.append(("bomb_sparse.jpg", "sparse 3 GB JPEG"))
    # A PNG of 4000 x 3000 whose one IDAT claims 2 GB, then holes to 20 GB: refused by its size
    # before its chunks are walked (a walk would checksum every byte).
    sparse_png = os.path.join(out, "bomb_sparse.png")
    with open(sparse_png, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", 4000, 3000, 8, 2, 0, 0, 0)))
        f.write(struct.pack(">I", 0x7FFFFFFF) + b"IDAT")
        f.truncate(20 << 30)
    made.append(("bomb_sparse.png", "sparse 20 GB PNG of 4000x3000"))
    if everything:
        write("bomb_1000_frames.gif", gif_frames(1000, 1000, 1000), "GIF, 1000x1000, 1000 frames")
    for name, what in made:
        print(f"{name}\t{what}")


if __name__ == "__main__":
    main()
