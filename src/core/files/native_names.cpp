/*
 * Converts file names between raw bytes and QString. decodeNativeName() walks the bytes, decodes
 * each valid UTF-8 sequence and stores any other byte as kEscapeBase plus its value, so 0xE9
 * becomes U+DCE9. nativePath() subtracts the base again, while displayPath() is for showing only:
 * its U+FFFD no longer tells which byte stood there.
 */
#include "core/files/native_names.h"

#include <QFile>


namespace {
constexpr char16_t kEscapeBase = 0xDC00;

bool isEscape(QChar c)
{
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

// The length of the valid UTF-8 sequence at `i`, or 0 when the byte there starts none.
int sequenceLength(const QByteArray& b, qsizetype i)
{
    const auto at = [&](qsizetype k) { return uchar(b[k]); };
    const uchar c = at(i);
    if (c < 0x80)
        return 1;
    int len = 0;
    // The smallest code point that needs this length. A longer spelling is refused below: C0 AF
    // would give 0x2F, which is under 0x80.
    char32_t min = 0;
    if ((c & 0xE0) == 0xC0) {
        len = 2;
        min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        len = 3;
        min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        len = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + len > b.size())
        return 0;
    // The mask keeps the payload bits of the lead byte. For E2 82 AC, `cp` goes 0x2, 0x82, 0x20AC.
    char32_t cp = c & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        if ((at(i + k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (at(i + k) & 0x3F);
    }
    // Encoded surrogates are refused too, so their three bytes are escaped one by one.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return len;
}
}  // namespace

QString decodeNativeName(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const int len = sequenceLength(bytes, i);
        if (len > 0) {
            out += QString::fromUtf8(bytes.constData() + i, len);
            i += len;
        } else {
            out += QChar(char16_t(kEscapeBase + uchar(bytes[i])));
            // Moving on by a single byte lets a valid sequence right after a stray byte still be
            // decoded.
            ++i;
        }
    }
    return out;
}

QByteArray nativePath(const QString& path)
{
    if (!hasEscapedBytes(path)) {
#ifdef Q_OS_WIN
        return QFile::encodeName(path);
#else
        return path.toUtf8();  // what encodeName gives on Unix, without the converter's set-up
#endif
    }
    QByteArray out;
    qsizetype start = 0;
    // The loop runs one step past the end so that the text after the last escape is written out as
    // well.
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isEscape(path[i]))
            continue;
        out += path.mid(start, i - start).toUtf8();
        if (i < path.size())
            out += char(path[i].unicode() - kEscapeBase);
        start = i + 1;
    }
    return out;
}

bool hasEscapedBytes(const QString& path)
{
    for (const QChar c : path)
        if (isEscape(c))
            return true;
    return false;
}

QString displayPath(const QString& path)
{
    QString out = path;
    for (QChar& c : out)
        if (isEscape(c))
            c = QChar(0xFFFD);
    return out;
}
