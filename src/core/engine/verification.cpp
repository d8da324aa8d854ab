/*
 * Checks a conversion result against what it was made from. Pictures arrive as decoded PAM files,
 * rebuilt files as raw bytes; both are memory-mapped, so large files are not copied into buffers
 * first. A picture's header is parsed before its samples are touched, since size, layout and scale
 * decide how they are read. The comparisons return an empty string for a match and otherwise a
 * sentence that says what differs.
 */
#include "core/engine/verification.h"

#include <QFile>

#include <array>
#include <cmath>
#include <cstring>

namespace verification {

QString text(Kind kind)
{
    switch (kind) {
    case Kind::Pixels:
        return QStringLiteral("pixels");
    case Kind::JpegBytes:
        return QStringLiteral("jpeg");
    case Kind::Decodes:
        return QStringLiteral("decodes");
    case Kind::Score:
        return QStringLiteral("score");
    case Kind::None:
        break;
    }
    return {};
}

// Looks the word up through text(), so the two directions cannot drift apart; a new Kind must join
// this list or its word reads back as None. Unknown and empty words give None too.
Kind parse(const QString& word)
{
    for (Kind k : {Kind::Pixels, Kind::JpegBytes, Kind::Decodes, Kind::Score})
        if (word == text(k))
            return k;
    return Kind::None;
}

namespace {
bool readHeader(const uchar* data, qint64 size, Picture& p)
{
    // A PAM header is a few short lines; a kilobyte holds any the tools write.
    const QByteArray head = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(std::min<qint64>(size, 1024)));
    if (!head.startsWith("P7\n"))
        return false;
    const qsizetype end = head.indexOf("ENDHDR\n");
    if (end < 0)
        return false;
    // Starting from zeros means a field the header lacks fails the range check at the end.
    p = {};
    for (const QByteArray& line : head.mid(3, end - 3).split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() < 2 || line.startsWith('#'))
            continue;
        // A value that is not a number becomes 0, which that same check rejects.
        bool ok = true;
        const qint64 v = words[1].toLongLong(&ok);
        if (words[0] == "WIDTH")
            p.width = ok ? v : 0;
        else if (words[0] == "HEIGHT")
            p.height = ok ? v : 0;
        else if (words[0] == "DEPTH")
            p.channels = ok ? int(v) : 0;
        else if (words[0] == "MAXVAL")
            p.maxval = ok && v > 0 && v <= 65535 ? quint32(v) : 0;
        else if (words[0] == "TUPLTYPE" && words[1].contains("CMYK"))
            return false;  // ink, not light: not compared
    }
    // The samples start right after "ENDHDR\n", which is 7 bytes long.
    p.dataOffset = end + 7;
    return p.width > 0 && p.height > 0 && p.channels >= 1 && p.channels <= 4 && p.maxval > 0;
}
}  // namespace

std::optional<Picture> pictureHeader(const uchar* data, qint64 size)
{
    Picture p;
    if (!readHeader(data, size, p))
        return std::nullopt;
    return p;
}

namespace {

// The mapping lasts as long as the QFile member, so `data` must not outlive this object. It stays
// null when the file cannot be opened or mapped, or is empty.
struct Mapped {
    QFile file;
    const uchar* data = nullptr;
    qint64 size = 0;
    explicit Mapped(const QString& path) : file(path)
    {
        if (file.open(QIODevice::ReadOnly) && file.size() > 0) {
            size = file.size();
            data = file.map(0, size);
        }
    }
};

// One pixel as red, green, blue and alpha in the picture's own scale.
std::array<quint32, 4> pixelAt(const Picture& p, const uchar* samples, qint64 index)
{
    const int bps = p.bytesPerSample();
    const uchar* at = samples + index * p.channels * bps;
    // Two-byte samples are stored high byte first: bytes 1 and 2 give 1 * 256 + 2 = 258.
    auto sample = [&](int c) { return bps == 2 ? quint32(at[2 * c]) << 8 | at[2 * c + 1] : quint32(at[c]); };
    // Grey is spread over three channels and a missing alpha becomes maxval, fully opaque, so
    // pictures of different layouts can be compared.
    if (p.grey()) {
        const quint32 v = sample(0);
        return {v, v, v, p.alpha() ? sample(1) : p.maxval};
    }
    return {sample(0), sample(1), sample(2), p.alpha() ? sample(3) : p.maxval};
}

}  // namespace

std::optional<Picture> pictureHeader(const QString& pamPath)
{
    const Mapped m(pamPath);
    return m.data ? pictureHeader(m.data, m.size) : std::nullopt;
}

QString comparePictures(const QString& aPath, const QString& bPath)
{
    const Mapped a(aPath), b(bPath);
    Picture headerA, headerB;
    if (!a.data || !b.data || !readHeader(a.data, a.size, headerA) || !readHeader(b.data, b.size, headerB))
        return QStringLiteral("a picture could not be read after decoding");
    const Picture* pa = &headerA;
    const Picture* pb = &headerB;
    if (pa->width != pb->width || pa->height != pb->height)
        return QStringLiteral("%1 x %2 pixels instead of %3 x %4").arg(pb->width).arg(pb->height).arg(pa->width).arg(pa->height);
    const qint64 pixels = pa->width * pa->height;
    const qint64 bytesA = pixels * pa->channels * pa->bytesPerSample();
    const qint64 bytesB = pixels * pb->channels * pb->bytesPerSample();
    // Must come before any sample is read, as neither memcmp nor pixelAt checks bounds. Bytes
    // beyond the first image are ignored.
    if (a.size - pa->dataOffset < bytesA || b.size - pb->dataOffset < bytesB)
        return QStringLiteral("the decoded picture ends early");
    const uchar* sa = a.data + pa->dataOffset;
    const uchar* sb = b.data + pb->dataOffset;
    // Equal bytes mean equal pixels only when layout and scale match. A mismatch here still goes
    // to the loop, which counts the pixels.
    if (pa->channels == pb->channels && pa->maxval == pb->maxval && std::memcmp(sa, sb, size_t(bytesA)) == 0)
        return {};
    qint64 differ = 0, first = -1;
    for (qint64 i = 0; i < pixels; ++i) {
        const auto x = pixelAt(*pa, sa, i);
        const auto y = pixelAt(*pb, sb, i);
        // Every channel, also under fully transparent pixels: masks, textures and sprite sheets
        // keep data there, and a lossless result must give it back.
        bool same = true;
        // Cross-multiplying compares the shares exactly, without division: 128 of 255 equals 32896
        // of 65535, as both products are 8388480.
        for (int c = 0; c < 4 && same; ++c)
            same = quint64(x[c]) * pb->maxval == quint64(y[c]) * pa->maxval;
        if (!same && differ++ == 0)
            first = i;
    }
    if (differ == 0)
        return {};
    return QStringLiteral("%1 of %2 pixels differ, the first at %3, %4")
        .arg(differ).arg(pixels).arg(first % pa->width).arg(first / pa->width);
}

QString compareBytes(const QString& originalPath, const QString& rebuiltPath)
{
    const Mapped a(originalPath), b(rebuiltPath);
    // An empty file counts as unreadable here; when both are missing, the rebuilt one is reported.
    if (!a.data || !b.data)
        return b.data ? QStringLiteral("the source could not be read") : QStringLiteral("nothing was rebuilt");
    const qint64 common = std::min(a.size, b.size);
    qint64 at = 0;
    // Block by block, then the byte where they part.
    constexpr qint64 kBlock = 1 << 16;
    while (at + kBlock <= common && std::memcmp(a.data + at, b.data + at, kBlock) == 0)
        at += kBlock;
    // At most one block is left to walk: the one that differs, or a tail shorter than 64 KiB.
    while (at < common && a.data[at] == b.data[at])
        ++at;
    if (at == common && a.size == b.size)
        return {};
    // One file is the beginning of the other, so only the lengths tell them apart.
    if (at == common)
        return QStringLiteral("%1 bytes instead of %2").arg(b.size).arg(a.size);
    return QStringLiteral("they part at byte %1 of %2").arg(at).arg(a.size);
}

bool scoreHolds(double now, double found, int target)
{
    // The scorer prints its score to many places; what the search kept is rounded to two.
    constexpr double kTolerance = 0.01;
    // The lower of the two is the bar: with target 90 and found 91.5, a score of 89.995 passes;
    // with found 88.2, so does 88.195.
    return now + kTolerance >= std::min(found, double(target));
}

}  // namespace verification
