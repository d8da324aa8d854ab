#include "core/inspect/jpeg_structure.h"

namespace {
const QString kTruncated = QStringLiteral("premature end of data");

// Calls fn(marker, position, length) for each JPEG segment before the first scan, until fn
// returns a value; nothing when none did. `position` is that of the marker's last 0xFF. Markers
// are read as libjpeg reads them: any number of fill bytes (0xFF) may come before a marker, and
// stray bytes between segments are passed over.
template <typename T, typename Fn>
std::optional<T> findJpegSegment(const ByteView& b, Fn fn)
{
    for (qint64 i = 2; i + 4 <= b.n;) {
        while (i < b.n && b.p[i] != 0xFF)
            ++i;
        while (i + 1 < b.n && b.p[i + 1] == 0xFF)
            ++i;
        if (i + 4 > b.n)
            return std::nullopt;
        const uchar marker = b.p[i + 1];
        if (marker == 0xDA || marker == 0xD9)
            return std::nullopt;
        if (marker == 0x01 || marker == 0x00 || (marker >= 0xD0 && marker <= 0xD8)) {
            i += 2;  // markers without a length
            continue;
        }
        const qint64 length = qint64(b.p[i + 2]) << 8 | b.p[i + 3];
        if (length < 2)
            return std::nullopt;
        if (const std::optional<T> found = fn(marker, i, length))
            return found;
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

// The Orientation tag (0x0112) of IFD0 in EXIF's TIFF structure at `tiff`.
int tiffOrientation(const ByteView& b, qint64 tiff)
{
    if (tiff < 0 || tiff + 8 > b.n || !(b.startsWith("II*", tiff) || b.startsWith("MM\0*", tiff)))
        return 0;
    const bool le = b.startsWith("II", tiff);
    auto u16 = [&](qint64 at) { return le ? int(b.p[at] | b.p[at + 1] << 8) : int(b.p[at] << 8 | b.p[at + 1]); };
    auto u32 = [&](qint64 at) { return le ? qint64(b.le32(at)) : qint64(b.be32(at)); };
    const qint64 ifd = tiff + u32(tiff + 4);
    if (ifd + 2 > b.n)
        return 0;
    const int entries = u16(ifd);
    for (int k = 0; k < entries; ++k) {
        const qint64 e = ifd + 2 + 12 * k;
        if (e + 12 > b.n)
            return 0;
        if (u16(e) == 0x0112) {
            const int value = u16(e + 8);
            return value >= 1 && value <= 8 ? value : 0;
        }
    }
    return 0;
}

// Segments up to each scan, then the scan's entropy-coded data up to the next marker, until
// the end-of-image marker. Restart markers and stuffed bytes belong to the data.
StructureWalk jpegWalk(const ByteView& b)
{
    StructureWalk walk;
    const auto cut = [&walk] {
        walk.damage = kTruncated;
        return walk;
    };
    qint64 i = 2;
    while (true) {
        while (i < b.n && b.p[i] != 0xFF)  // stray bytes before a marker, as libjpeg skips them
            ++i;
        while (i < b.n && b.p[i] == 0xFF)  // fill bytes before a marker
            ++i;
        if (i >= b.n)
            return cut();
        const uchar marker = b.p[i++];
        if (marker == 0xD9)
            return walk;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (i + 2 > b.n)
            return cut();
        const qint64 length = qint64(b.p[i]) << 8 | b.p[i + 1];
        if (length < 2 || i + length > b.n)
            return cut();
        i += length;
        if (marker != 0xDA)
            continue;
        ++walk.scans;
        walk.imageData = walk.imageData || i < b.n;
        // Entropy-coded data: ends at a marker other than a restart or a stuffed 0xFF00.
        while (true) {
            while (i < b.n && b.p[i] != 0xFF)
                ++i;
            if (i + 1 >= b.n)
                return cut();
            const uchar next = b.p[i + 1];
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF) {
                i += next == 0xFF ? 1 : 2;
                continue;
            }
            break;  // i is at the 0xFF of the next marker
        }
    }
}

bool jpegColour(const ByteView& b)
{
    return findJpegSegment<bool>(b, [&](uchar marker, qint64 i, qint64) -> std::optional<bool> {
               if (marker == 0xE2 && b.startsWith("ICC_PROFILE", i + 4))
                   return true;
               return std::nullopt;
           })
        .value_or(false);
}

int jpegOrientation(const ByteView& b)
{
    return findJpegSegment<int>(b, [&](uchar marker, qint64 i, qint64 length) -> std::optional<int> {
               if (marker == 0xE1 && b.startsWith("Exif", i + 4) && i + 4 + length <= b.n + 2)
                   return tiffOrientation(b, i + 10);  // after "Exif\0\0"
               return std::nullopt;
           })
        .value_or(0);
}
