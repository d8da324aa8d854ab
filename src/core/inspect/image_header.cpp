/*
 * Tells PNG, GIF and JPEG by signature and reads the size they declare. PNG and GIF keep it at
 * fixed offsets within the 32 bytes read; a JPEG has it behind segments of varying length, so
 * jpegSize() seeks back to byte 2 of the open file and walks them.
 */
#include "core/inspect/image_header.h"

#include <QFile>

namespace {
quint32 be16(const uchar* p) { return quint32(p[0]) << 8 | p[1]; }
quint32 be32(const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }

std::optional<DeclaredSize> jpegSize(QFile& f)
{
    // Walk the marker segments up to the first start-of-frame.
    if (!f.seek(2))
        return std::nullopt;
    // Each pass takes at most one marker, so the bound also ends a long run of fill bytes.
    for (int guard = 0; guard < 4096; ++guard) {
        uchar m[2];
        if (f.read(reinterpret_cast<char*>(m), 2) != 2)
            return std::nullopt;
        if (m[0] != 0xFF)
            return std::nullopt;
        if (m[1] == 0xFF) {  // fill byte
            // The second 0xFF may itself begin the marker: FF FF C0 is read again as FF C0.
            f.seek(f.pos() - 1);
            continue;
        }
        if (m[1] == 0x01 || (m[1] >= 0xD0 && m[1] <= 0xD7))  // markers without a length
            continue;
        uchar len[2];
        if (f.read(reinterpret_cast<char*>(len), 2) != 2)
            return std::nullopt;
        const quint32 segment = be16(len);
        if (segment < 2)
            return std::nullopt;
        // C4, C8 and CC lie in the frame range but are not frame headers.
        const bool sof = m[1] >= 0xC0 && m[1] <= 0xCF && m[1] != 0xC4 && m[1] != 0xC8 && m[1] != 0xCC;
        if (sof) {
            uchar body[6];
            if (f.read(reinterpret_cast<char*>(body), 6) != 6)
                return std::nullopt;
            // The body holds precision, height, width, then components, so height comes before
            // width.
            return DeclaredSize{be16(body + 3), be16(body + 1), body[5]};
        }
        if (m[1] == 0xD9 || m[1] == 0xDA)  // end of image, or scan data before any frame header
            return std::nullopt;
        // The length includes its own two bytes, already read: a segment of 16 skips 14 more.
        if (!f.seek(f.pos() + segment - 2))
            return std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

std::optional<DeclaredSize> declaredImageSize(const QString& path, bool* ownType)
{
    if (ownType)
        *ownType = false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray head = f.read(32);
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    // Set from the signature alone, so a cut-off PNG still reports its type though no size is
    // returned.
    if (ownType)
        *ownType = head.startsWith("\x89PNG\r\n\x1a\n") || head.startsWith("GIF87a") || head.startsWith("GIF89a")
                   || head.startsWith("\xFF\xD8");  // as libjpeg tells a JPEG
    if (head.size() >= 25 && head.startsWith("\x89PNG\r\n\x1a\n") && head.mid(12, 4) == "IHDR")
        return DeclaredSize{be32(p + 16), be32(p + 20), 0, p[24]};
    // GIF stores its sides low byte first, unlike PNG and JPEG.
    if (head.size() >= 10 && (head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return DeclaredSize{quint32(p[6]) | quint32(p[7]) << 8, quint32(p[8]) | quint32(p[9]) << 8};
    if (head.size() >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF)
        return jpegSize(f);
    return std::nullopt;
}
