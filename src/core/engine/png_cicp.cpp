/*
 * Walks a PNG chunk by chunk from its signature and, on meeting a four-byte cICP chunk ahead of
 * the image data, overwrites that chunk's codes and checksum where they stand.
 */
#include "core/engine/png_cicp.h"

#include <QFile>

namespace {
quint32 be32(const uchar* p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }

// PNG's CRC-32 over a few bytes (bitwise: the chunk is eight bytes long).
quint32 crc32(quint32 crc, const uchar* p, int n)
{
    crc = ~crc;
    for (int i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
}  // namespace

bool mendUnspecifiedCicp(const QString& pngPath)
{
    QFile f(pngPath);
    if (!f.open(QIODevice::ReadWrite))
        return false;
    if (f.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return false;
    // Bounds the walk, however many tiny chunks the file holds.
    for (int guard = 0; guard < 1024; ++guard) {
        const qint64 at = f.pos();
        uchar head[8];
        if (f.read(reinterpret_cast<char*>(head), 8) != 8)
            return false;
        const quint32 length = be32(head);
        const QByteArray type(reinterpret_cast<const char*>(head + 4), 4);
        if (type == "IDAT" || type == "IEND")
            return false;
        if (type == "cICP" && length == 4) {
            uchar data[4];
            if (f.read(reinterpret_cast<char*>(data), 4) != 4)
                return false;
            if (data[0] != 2 && data[1] != 2)
                return false;
            if (data[0] == 2)
                data[0] = 1;
            if (data[1] == 2)
                data[1] = 13;
            quint32 crc = crc32(0, head + 4, 4);
            // The inversion on entry undoes the one on the previous return, so two calls checksum
            // type and data as one run of eight bytes; the length field stays out, as PNG
            // requires.
            crc = crc32(crc, data, 4);
            const uchar tail[4] = {uchar(crc >> 24), uchar(crc >> 16), uchar(crc >> 8), uchar(crc)};
            return f.seek(at + 8) && f.write(reinterpret_cast<const char*>(data), 4) == 4
                   && f.write(reinterpret_cast<const char*>(tail), 4) == 4;
        }
        // Length, type and CRC take 12 bytes beside the data: a 13-byte chunk at offset 8 puts the
        // next at 33.
        if (!f.seek(at + 12 + qint64(length)))
            return false;
    }
    return false;
}
