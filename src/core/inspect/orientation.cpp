#include "core/inspect/orientation.h"

#include "core/inspect/jpeg_structure.h"

#include <algorithm>

namespace {
// A PNG's EXIF orientation, in its eXIf chunk.
int pngOrientation(const ByteView& b)
{
    for (qint64 i = 8; i + 12 <= b.n;) {
        const qint64 length = b.be32(i);
        if (b.startsWith("eXIf", i + 4))
            return tiffOrientation(b, i + 8);
        if (b.startsWith("IEND", i + 4))
            return 0;
        i += 12 + length;
    }
    return 0;
}

// A WebP's, in its EXIF chunk (with or without the "Exif\0\0" some writers put first).
int webpOrientation(const ByteView& b)
{
    const qint64 exif = findWebpChunk(b, [&](qint64 i) { return b.startsWith("EXIF", i); });
    if (exif < 0)
        return 0;
    return tiffOrientation(b, b.startsWith("Exif\0\0", exif + 8) ? exif + 14 : exif + 8);
}

// An AVIF's rotation (irot) and mirroring (imir), which its viewers apply, as the EXIF
// orientation that turns it alike in size: 6 when it turns by a quarter (width and height
// trade places), 3 for other turns and mirrors, 0 for none. The properties are read from the
// meta box at the start of the file.
int avifOrientation(const ByteView& b)
{
    for (qint64 i = 0; i + 8 <= b.n;) {
        const qint64 size = b.be32(i);
        if (b.startsWith("meta", i + 4)) {
            const qint64 end = std::min(b.n, i + std::max<qint64>(size, 8));
            bool quarter = false, turned = false;
            for (qint64 k = i + 8; k + 9 <= end; ++k) {
                if (b.be32(k) != 9)  // irot and imir: a size of 9 and one byte of value
                    continue;
                if (b.startsWith("irot", k + 4) && (b.p[k + 8] & 3) != 0) {
                    turned = true;
                    quarter = quarter || (b.p[k + 8] & 1) != 0;
                } else if (b.startsWith("imir", k + 4)) {
                    turned = true;
                }
            }
            return quarter ? 6 : turned ? 3 : 0;
        }
        if (size < 8)
            return 0;
        i += size;
    }
    return 0;
}
}  // namespace

int orientationOf(const ByteView& b)
{
    switch (kindOf(b)) {
    case FileKind::Jpeg:
        return jpegOrientation(b);
    case FileKind::Png:
        return pngOrientation(b);
    case FileKind::WebP:
        return webpOrientation(b);
    case FileKind::Tiff:
        return tiffOrientation(b, 0);
    case FileKind::Avif:
        return avifOrientation(b);
    default:
        return 0;
    }
}
