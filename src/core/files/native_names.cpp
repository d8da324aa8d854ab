#include "core/files/native_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <unistd.h>

#include <cerrno>
#include <climits>
#endif


namespace {
constexpr char16_t kEscapeBase = 0xDC00;

// An escaped byte is a low surrogate standing alone. The same code unit after a high surrogate
// is the second half of a real character (U+1F480 to U+1F4FF and their like: 📷 💖 📱 …).
bool isEscapeAt(const QString& s, qsizetype i)
{
    const char16_t c = s[i].unicode();
    return c >= 0xDC80 && c <= 0xDCFF && !(i > 0 && s[i - 1].isHighSurrogate());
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
    // Unix: what encodeName gives, without the converter's set-up. Windows names are UTF-16,
    // so UTF-8 holds every one of them (the ANSI code page would not).
    if (!hasEscapedBytes(path))
        return path.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !isEscapeAt(path, i))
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
    for (qsizetype i = 0; i < path.size(); ++i)
        if (isEscapeAt(path, i))
            return true;
    return false;
}

namespace {
bool toolSpecial(QChar c)
{
    switch (c.unicode()) {
    case '%': case '[': case ']': case '*': case '?': case '{': case '}':
        return true;
    default:
        return c.unicode() < 0x20 || c.unicode() == 0x7F;
    }
}
}  // namespace

bool toolSafePath(const QString& path)
{
    if (hasEscapedBytes(path))
        return false;
    for (const QChar c : path)
        if (toolSpecial(c))
            return false;
    return true;
}

QString plainName(const QString& name)
{
    QString out = displayPath(name);
    for (QChar& c : out)
        if (toolSpecial(c))
            c = QLatin1Char('_');
    return out;
}

QString displayPath(const QString& path)
{
    QString out = path;
    for (qsizetype i = 0; i < out.size(); ++i)
        if (isEscapeAt(path, i))
            out[i] = QChar(0xFFFD);
    return out;
}

QString absoluteNativePath(const QString& path)
{
#ifdef Q_OS_WIN
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
#else
    if (path.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(path);
    // The current folder's own bytes: it may have a name that is not valid UTF-8 as well.
    QByteArray cwd(PATH_MAX, '\0');
    while (::getcwd(cwd.data(), size_t(cwd.size())) == nullptr) {
        if (errno != ERANGE)
            return QDir::cleanPath(QDir::currentPath() + QLatin1Char('/') + path);
        cwd.resize(cwd.size() * 2);
    }
    cwd.truncate(qsizetype(qstrlen(cwd.constData())));
    return QDir::cleanPath(decodeNativeName(cwd) + QLatin1Char('/') + path);
#endif
}

QString parentFolder(const QString& absolutePath)
{
    const qsizetype slash = absolutePath.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return QFileInfo(absolutePath).absolutePath();
    const bool driveRoot = slash == 2 && absolutePath.at(1) == QLatin1Char(':');
    return slash == 0 || driveRoot ? absolutePath.left(slash + 1) : absolutePath.left(slash);
}
