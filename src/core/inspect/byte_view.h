#pragma once

#include <QString>
#include <QtGlobal>

#include <cstring>
#include <optional>

// A file's bytes, as mapped or read, with the few reads the structure walks need.
struct ByteView {
    const uchar* p;
    qint64 n;
    quint32 be32(qint64 at) const { return quint32(p[at]) << 24 | quint32(p[at + 1]) << 16 | quint32(p[at + 2]) << 8 | p[at + 3]; }
    quint32 le32(qint64 at) const { return quint32(p[at + 3]) << 24 | quint32(p[at + 2]) << 16 | quint32(p[at + 1]) << 8 | p[at]; }
    bool startsWith(const char* magic, qint64 at = 0) const
    {
        const auto len = qint64(std::strlen(magic));
        return at + len <= n && std::memcmp(p + at, magic, size_t(len)) == 0;
    }
};

// What a file is, told by its first bytes (never by its name).
enum class FileKind { Jpeg, Png, Gif, WebP, Tiff, Avif, Other };
inline FileKind kindOf(const ByteView& b)
{
    if (b.startsWith("\xFF\xD8\xFF"))
        return FileKind::Jpeg;
    if (b.startsWith("\x89PNG\r\n\x1A\n"))
        return FileKind::Png;
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a"))
        return FileKind::Gif;
    if (b.startsWith("RIFF") && b.startsWith("WEBP", 8))
        return FileKind::WebP;
    if (b.startsWith("II*") || b.startsWith("MM\0*"))
        return FileKind::Tiff;
    if (b.startsWith("ftypavif", 4) || b.startsWith("ftypavis", 4))
        return FileKind::Avif;
    return FileKind::Other;
}

// A WebP's chunks in order: the position of the first one whose name `match` accepts, or -1.
template <typename Match>
qint64 findWebpChunk(const ByteView& b, Match match)
{
    for (qint64 i = 12; i + 8 <= b.n;) {
        if (match(i))
            return i;
        const qint64 size = b.le32(i + 4);
        i += 8 + size + (size & 1);
    }
    return -1;
}

// What one walk over a file's structure found: what is wrong with it ("premature end of
// data"), or nothing; and whether its image data begins in the file at all.
struct StructureWalk {
    std::optional<QString> damage;
    bool imageData = false;
    int scans = 0;  // a JPEG's scans (start-of-scan markers)
    // A GIF's frames: the pixels their image descriptors declare, and the bytes of LZW data
    // that code them.
    quint64 codedPixels = 0;
    quint64 codedBytes = 0;
    std::optional<int> frames;  // a GIF's frames, from the same walk (see gifFrames)
};
