#include "core/inspect/image_structure.h"

#include "core/inspect/jpeg_structure.h"
#include "core/inspect/orientation.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <initializer_list>
#include <array>
#include <cstring>

namespace {
using Bytes = ByteView;
const QString kTruncated = QStringLiteral("premature end of data");


quint32 crc32(const uchar* data, qint64 len)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (qint64 i = 0; i < len; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

StructureWalk pngWalk(const Bytes& b)
{
    StructureWalk walk;
    qint64 i = 8;
    while (true) {
        // Image data has begun once an IDAT (or an APNG's fdAT) has a byte in the file.
        if (i + 8 <= b.n && (b.startsWith("IDAT", i + 4) || b.startsWith("fdAT", i + 4)) && b.be32(i) > 0 && i + 8 < b.n)
            walk.imageData = true;
        if (i + 12 > b.n) {
            walk.damage = kTruncated;
            return walk;
        }
        const qint64 length = b.be32(i);
        if (length > 0x7FFFFFFF || i + 12 + length > b.n) {
            walk.damage = kTruncated;
            return walk;
        }
        const QString type = QString::fromLatin1(reinterpret_cast<const char*>(b.p + i + 4), 4);
        if (crc32(b.p + i + 4, length + 4) != b.be32(i + 8 + length)) {
            walk.damage = QStringLiteral("bad checksum in PNG chunk %1").arg(type);
            return walk;
        }
        if (type == QLatin1String("IEND"))
            return walk;
        i += 12 + length;
    }
}

// Skips a run of GIF data sub-blocks; the position after the terminator, or -1 when cut short.
// `bytes`, when given, gains the data bytes skipped.
qint64 skipSubBlocks(const Bytes& b, qint64 i, quint64* bytes = nullptr)
{
    while (i < b.n) {
        const uchar size = b.p[i];
        if (bytes)
            *bytes += std::min<qint64>(size, b.n - i - 1);
        i += 1 + size;
        if (size == 0)
            return i <= b.n ? i : -1;
    }
    return -1;
}

// The GIF's blocks up to its trailer: how many frames (image blocks), and how the walk ended.
struct GifWalk {
    int frames = 0;
    quint64 codedPixels = 0;  // what the frames' image descriptors declare
    quint64 codedBytes = 0;   // and the LZW data that codes them
    bool imageData = false;  // an image block's first data sub-block has a byte in the file
    enum { Whole, CutShort, UnknownBlock } end = CutShort;
};

GifWalk walkGif(const Bytes& b)
{
    GifWalk walk;
    if (b.n < 13)
        return walk;
    qint64 i = 13;
    if (b.p[10] & 0x80)
        i += 3 * (qint64(1) << ((b.p[10] & 0x07) + 1));
    while (i >= 0 && i < b.n) {
        const uchar block = b.p[i];
        if (block == 0x3B) {
            walk.end = GifWalk::Whole;
            return walk;
        }
        if (block == 0x21) {
            i = skipSubBlocks(b, i + 2);
        } else if (block == 0x2C) {
            ++walk.frames;
            if (i + 10 > b.n)
                return walk;
            const uchar flags = b.p[i + 9];
            walk.codedPixels += quint64(b.p[i + 5] | (b.p[i + 6] << 8)) * quint64(b.p[i + 7] | (b.p[i + 8] << 8));
            i += 10;
            if (flags & 0x80)
                i += 3 * (qint64(1) << ((flags & 0x07) + 1));
            walk.imageData = walk.imageData || (i + 2 < b.n && b.p[i + 1] > 0);
            i = skipSubBlocks(b, i + 1, &walk.codedBytes);  // after the LZW code size
        } else {
            walk.end = GifWalk::UnknownBlock;
            return walk;
        }
    }
    return walk;
}

StructureWalk gifStructure(const Bytes& b)
{
    const GifWalk walk = walkGif(b);
    StructureWalk out;
    out.imageData = walk.imageData;
    out.codedPixels = walk.codedPixels;
    out.codedBytes = walk.codedBytes;
    if (walk.end != GifWalk::UnknownBlock && walk.frames > 0)
        out.frames = walk.frames;
    if (walk.end == GifWalk::UnknownBlock)
        out.damage = QStringLiteral("unknown GIF block");
    else if (walk.end == GifWalk::CutShort)
        out.damage = kTruncated;
    return out;
}


// A WebP's frames: one, or the ANMF chunks of an animation (VP8X with its animation flag).
int webpFrames(const Bytes& b)
{
    if (!b.startsWith("VP8X", 12) || b.n < 21 || !(b.p[20] & 0x02))
        return 1;
    int frames = 0;
    for (qint64 i = 12; i + 8 <= b.n;) {
        if (b.startsWith("ANMF", i))
            ++frames;
        const qint64 size = b.le32(i + 4);
        i += 8 + size + (size & 1);
    }
    return std::max(frames, 1);
}

StructureWalk webpWalk(const Bytes& b)
{
    StructureWalk walk;
    if (b.n < 12 || qint64(b.le32(4)) + 8 > b.n)
        walk.damage = kTruncated;
    const qint64 image = findWebpChunk(b, [&](qint64 i) {
        return b.startsWith("VP8 ", i) || b.startsWith("VP8L", i) || b.startsWith("ANMF", i);
    });
    walk.imageData = image >= 0 && b.le32(image + 4) > 0 && image + 8 < b.n;
    return walk;
}
}  // namespace

namespace {
// The most bytes read into memory where a file cannot be mapped.
constexpr qint64 kMaxUnmappedRead = qint64(64) << 20;

// Maps the file (or reads it, where mapping fails) and hands its bytes to `fn`.
template <typename Fn>
auto withBytes(const QString& path, Fn fn) -> decltype(fn(Bytes{}))
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return std::nullopt;
    const qint64 size = file.size();
    if (const uchar* p = file.map(0, size))
        return fn(Bytes{p, size});
    // A file system that cannot map files: read, but never a whole large file into memory.
    if (size > kMaxUnmappedRead)
        return std::nullopt;
    const QByteArray copy = file.readAll();
    return fn(Bytes{reinterpret_cast<const uchar*>(copy.constData()), copy.size()});
}

std::optional<int> gifFrames(const Bytes& b)
{
    return gifStructure(b).frames;  // cut short: the frames seen
}

// An APNG declares its frames in acTL, before the first IDAT.
std::optional<int> pngFrames(const Bytes& b)
{
    for (qint64 i = 8; i + 12 <= b.n;) {
        const qint64 length = b.be32(i);
        if (b.startsWith("IDAT", i + 4))
            return 1;
        if (b.startsWith("acTL", i + 4) && length >= 8 && i + 16 <= b.n)
            return int(std::min<quint32>(b.be32(i + 8), 1 << 30));
        i += 12 + length;
    }
    return std::nullopt;
}
}  // namespace

std::optional<QString> sourceDamage(const QString& path)
{
    return readSourceFacts(path).damage;
}

namespace {
std::optional<int> framesOf(const Bytes& b)
{
    switch (kindOf(b)) {
    case FileKind::Png:
        return pngFrames(b);
    case FileKind::Gif:
        return gifFrames(b);
    case FileKind::WebP:
        return webpFrames(b);
    default:
        return std::nullopt;
    }
}
}  // namespace

std::optional<int> frameCount(const QString& path)
{
    return withBytes(path, [](const Bytes& b) { return framesOf(b); });
}

namespace {
// Whether a PNG has a chunk of one of `types` before its image data.
bool pngHasChunk(const Bytes& b, std::initializer_list<const char*> types)
{
    for (qint64 i = 8; i + 12 <= b.n;) {
        if (b.startsWith("IDAT", i + 4) || b.startsWith("IEND", i + 4))
            return false;
        for (const char* type : types)
            if (b.startsWith(type, i + 4))
                return true;
        i += 12 + qint64(b.be32(i));
    }
    return false;
}

bool webpColour(const Bytes& b)
{
    return findWebpChunk(b, [&](qint64 i) { return b.startsWith("ICCP", i); }) >= 0;
}

// A PNG, JPEG or WebP's colour data: with `profileOnly` a colour profile (PNG: iCCP, or its
// colour space as cICP), else also PNG's cHRM and gAMA; nothing for other types.
std::optional<bool> colourOf(const Bytes& b, bool profileOnly)
{
    switch (kindOf(b)) {
    case FileKind::Png:
        return profileOnly ? pngHasChunk(b, {"iCCP", "cICP"}) : pngHasChunk(b, {"iCCP", "cICP", "cHRM", "gAMA"});
    case FileKind::Jpeg:
        return jpegColour(b);
    case FileKind::WebP:
        return webpColour(b);
    default:
        return std::nullopt;
    }
}
}  // namespace

std::optional<bool> hasColourProfile(const QString& path)
{
    return withBytes(path, [](const Bytes& b) { return colourOf(b, true); });
}

bool hasColourData(const QString& path)
{
    return withBytes(path, [](const Bytes& b) { return colourOf(b, false); }).value_or(false);
}

int exifOrientation(const QString& path)
{
    return withBytes(path, [](const Bytes& b) -> std::optional<int> { return orientationOf(b); }).value_or(0);
}

namespace {
// One walk over the structure of a JPEG, PNG, GIF or WebP (told by its first bytes, not
// its name); every other type is taken as whole and holding image data.
StructureWalk structureOf(const Bytes& b)
{
    if (b.startsWith("\xFF\xD8"))  // libjpeg skips what stands between this and a marker
        return jpegWalk(b);
    switch (kindOf(b)) {
    case FileKind::Png:
        return pngWalk(b);
    case FileKind::Gif:
        return gifStructure(b);
    case FileKind::WebP:
        return webpWalk(b);
    default: {
        StructureWalk whole;
        whole.imageData = true;
        return whole;
    }
    }
}
}  // namespace

SourceFacts readSourceFacts(const QString& path)
{
    if (QFileInfo(path).size() == 0) {
        SourceFacts empty;
        empty.noImageData = true;
        return empty;
    }
    return withBytes(path, [](const Bytes& b) -> std::optional<SourceFacts> {
               SourceFacts facts;
               StructureWalk walk = structureOf(b);
               facts.damage = std::move(walk.damage);
               facts.noImageData = !walk.imageData;
               facts.scans = walk.scans;
               facts.codedPixels = walk.codedPixels;
               facts.codedBytes = walk.codedBytes;
               // The walk above has counted a GIF's frames already.
               facts.frames = kindOf(b) == FileKind::Gif ? walk.frames : framesOf(b);
               facts.orientation = orientationOf(b);
               return facts;
           })
        .value_or(SourceFacts{});
}
