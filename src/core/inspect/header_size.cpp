/*
 * Finds an image's pixel size in the first bytes of a file. headerSize() asks declaredImageSize()
 * first, then reads a block itself and tells the other formats by their signatures, taking the
 * size from each format's own place. JPEG XL packs its size in bits, so jxlSize() reads it through
 * Bits.
 */
#include "core/inspect/header_size.h"

#include "core/files/native_names.h"
#include "core/inspect/image_header.h"

#include <QByteArray>

#include <cstdio>
#include <cstring>

namespace {
// Bits of a JPEG XL codestream, least significant first.
class Bits {
public:
    Bits(const unsigned char* data, size_t size) : m_data(data), m_size(size) {}
    // Reading past the end clears m_ok for good and returns 0, so a caller can make several reads
    // and check ok() once at the end.
    quint32 read(int n)
    {
        quint32 v = 0;
        for (int i = 0; i < n; ++i, ++m_pos) {
            if (m_pos / 8 >= m_size) {
                m_ok = false;
                return 0;
            }
            v |= quint32((m_data[m_pos / 8] >> (m_pos % 8)) & 1u) << i;
        }
        return v;
    }
    // The codestream's U32 with the size header's four distributions.
    quint32 size()
    {
        // Two bits choose how many bits follow, and the value is stored less one: 1080 is selector
        // 1, then 1079 in 13 bits.
        static const int bits[] = {9, 13, 18, 30};
        return read(bits[read(2)]) + 1;
    }
    bool ok() const { return m_ok; }

private:
    const unsigned char* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
};

// A JPEG XL codestream's size header (after its two signature bytes).
QSize jxlSize(const unsigned char* c, size_t n)
{
    if (n < 2 || c[0] != 0xff || c[1] != 0x0a)
        return {};
    Bits b(c + 2, n - 2);
    // The small form stores multiples of 8 in five bits, so 31 means 256. The reads must keep this
    // order: height, ratio, then width only when the ratio is 0.
    const bool small = b.read(1);
    const quint32 height = small ? (b.read(5) + 1) * 8 : b.size();
    const quint32 ratio = b.read(3);
    quint32 width = 0;
    if (ratio == 0) {
        width = small ? (b.read(5) + 1) * 8 : b.size();
    } else {
        static const int num[] = {0, 1, 12, 4, 3, 16, 5, 2};
        static const int den[] = {1, 1, 10, 3, 2, 9, 4, 1};
        // Ratio 5 is 16:9, so a height of 1080 gives 1920. The product is taken in 64 bits because
        // a 30-bit height times 16 overflows 32.
        width = quint32(quint64(height) * num[ratio] / den[ratio]);
    }
    return b.ok() ? QSize(int(width), int(height)) : QSize();
}

qint64 find(const QByteArray& data, const char* fourcc, qint64 from = 0)
{
    return data.indexOf(QByteArray::fromRawData(fourcc, 4), from);
}

quint32 be32(const QByteArray& d, qint64 i)
{
    const auto* u = reinterpret_cast<const unsigned char*>(d.constData());
    return quint32(u[i]) << 24 | quint32(u[i + 1]) << 16 | quint32(u[i + 2]) << 8 | quint32(u[i + 3]);
}
}  // namespace

QSize headerSize(const QString& path)
{
    if (const auto d = declaredImageSize(path))
        return QSize(int(d->width), int(d->height));
    std::FILE* f = std::fopen(nativePath(path).constData(), "rb");
    if (!f)
        return {};
    QByteArray head(64 * 1024, Qt::Uninitialized);
    // Shrinks the buffer to what was read, so the size checks below never admit uninitialized
    // bytes.
    head.resize(qsizetype(std::fread(head.data(), 1, size_t(head.size()), f)));
    std::fclose(f);
    const auto* u = reinterpret_cast<const unsigned char*>(head.constData());
    // JPEG XL: a bare codestream, or one in a "jxlc" / "jxlp" box.
    if (head.size() >= 2 && u[0] == 0xff && u[1] == 0x0a)
        return jxlSize(u, size_t(head.size()));
    if (head.size() >= 12 && head.mid(4, 8) == QByteArrayLiteral("JXL \r\n\x87\n")) {
        if (const qint64 c = find(head, "jxlc"); c >= 0)
            return jxlSize(u + c + 4, size_t(head.size() - c - 4));
        // A "jxlp" box has a four-byte index before its codestream bytes, hence 8 where "jxlc"
        // skips 4.
        if (const qint64 p = find(head, "jxlp"); p >= 0)
            return jxlSize(u + p + 8, size_t(std::max<qint64>(0, head.size() - p - 8)));
        return {};
    }
    // AVIF and HEIF: the image spatial extents ("ispe") of the items; the largest is the
    // picture (the others are tiles, thumbnails or alpha planes).
    if (head.size() >= 12 && head.mid(4, 4) == QByteArrayLiteral("ftyp")) {
        QSize best;
        // i is at the box name: four bytes of name and four of version and flags precede the width
        // at i + 8 and the height at i + 12. A failed search gives -1 and ends the loop.
        for (qint64 i = find(head, "ispe"); i >= 4 && i + 16 <= head.size(); i = find(head, "ispe", i + 4)) {
            const QSize s(int(be32(head, i + 8)), int(be32(head, i + 12)));
            if (qint64(s.width()) * s.height() > qint64(best.width()) * best.height())
                best = s;
        }
        return best;
    }
    // WebP: the size sits in the first chunk's header.
    if (head.size() < 30)
        return {};
    // The 30 bytes checked above cover the furthest reads below, le16(28) and le24(27), which both
    // end at byte 29.
    const unsigned char* b = u;
    if (std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WEBP", 4) != 0)
        return {};
    const auto le16 = [&](int i) { return int(b[i]) | int(b[i + 1]) << 8; };
    const auto le24 = [&](int i) { return int(b[i]) | int(b[i + 1]) << 8 | int(b[i + 2]) << 16; };
    // Lossy frames keep each side in 14 bits; the mask drops the two scaling bits above them.
    if (std::memcmp(b + 12, "VP8 ", 4) == 0)
        return QSize(le16(26) & 0x3fff, le16(28) & 0x3fff);
    if (std::memcmp(b + 12, "VP8L", 4) == 0 && b[20] == 0x2f) {
        const quint32 bits = quint32(b[21]) | quint32(b[22]) << 8 | quint32(b[23]) << 16 | quint32(b[24]) << 24;
        // Lossless frames pack width and height, each less one, into 14 bits apiece.
        return QSize(int(bits & 0x3fff) + 1, int((bits >> 14) & 0x3fff) + 1);
    }
    if (std::memcmp(b + 12, "VP8X", 4) == 0)
        return QSize(le24(24) + 1, le24(27) + 1);
    return {};
}
