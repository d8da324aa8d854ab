#include "core/files/pathing.h"

#include "model/formats.h"

#include "core/engine/errors.h"
#include "model/log.h"
#include "core/files/native_names.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSysInfo>

namespace {
// `reserved` holds names that count as used even with no file on disk yet; null means there are
// none.
bool taken(const QString& path, const QSet<QString>* reserved)
{
    return (reserved && reserved->contains(path)) || QFileInfo(path).isFile();
}

// Longest file name the file systems take: 255 bytes of UTF-8 on Linux, 255 UTF-16 units on
// Windows.
constexpr qsizetype kNameMax = 255;
qsizetype nameLength(const QString& name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return nativePath(name).size();  // the name's own bytes, those that are not UTF-8 included
#endif
}

// The longest start of `stem` that keeps `stem + tail` within the limit, cut between whole
// characters.
QString fitStem(const QString& stem, const QString& tail)
{
    QString s = stem;
    while (!s.isEmpty() && nameLength(s + tail) > kNameMax) {
        s.chop(1);
        if (!s.isEmpty() && s.back().isHighSurrogate())
            s.chop(1);
    }
    return s;
}

QString join(const QString& dir, const QString& name)
{
    if (dir.isEmpty())
        return name;
    return dir.endsWith(QLatin1Char('/')) ? dir + name : dir + QLatin1Char('/') + name;
}
}  // namespace

QString getUniqueFilePath(const QString& output_dir, const QString& file_name, const QString& file_ext,
                          bool add_rnd, const QSet<QString>* reserved)
{
    QString rnd;
    if (add_rnd) {
        static const char hex[] = "0123456789abcdef";
        rnd = QStringLiteral("_");
        for (int i = 0; i < 3; ++i)
            rnd += QLatin1Char(hex[QRandomGenerator::global()->bounded(16)]);
    }
    // A temporary name is ours to choose: a long source name is shortened so that the added
    // suffix never makes it too long for the file system (its final name does not change).
    const QString stem = add_rnd ? fitStem(file_name, rnd + QStringLiteral(" (99).") + file_ext) : file_name;
    QString candidate = join(output_dir, stem + rnd + QLatin1Char('.') + file_ext);

    // The plain name was tried first, so counting starts at 1.
    for (qint64 k = 1; taken(candidate, reserved); ++k)
        candidate = join(output_dir, candidateName(stem, rnd + QLatin1Char('.') + file_ext, k));
    return candidate;
}

bool isWindowsDeviceName(const QString& name)
{
    QString base = name.section(QLatin1Char('.'), 0, 0);
    while (base.endsWith(QLatin1Char(' ')))
        base.chop(1);
    base = base.toUpper();
    static const QStringList plain{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                   QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    if (plain.contains(base))
        return true;
    if (base.size() != 4 || !(base.startsWith(QLatin1String("COM")) || base.startsWith(QLatin1String("LPT"))))
        return false;
    const QChar d = base[3];
    return (d >= QLatin1Char('1') && d <= QLatin1Char('9')) || d == QChar(0x00B9) || d == QChar(0x00B2)
           || d == QChar(0x00B3);
}

QString fittingName(const QString& stem, const QString& tail, qint64 k)
{
    QString s = stem;
#ifdef Q_OS_WIN
    if (isWindowsDeviceName(s))
        s += QLatin1Char('_');
#endif
    QString name = candidateName(s, tail, k);
    while (nameLength(name) > kNameMax && !s.isEmpty()) {  // only names that are too long
        s.chop(s.size() > 1 && s.back().isLowSurrogate() && s[s.size() - 2].isHighSurrogate() ? 2 : 1);
        name = candidateName(s, tail, k);
    }
    return name;
}

// The k-th name to try for a stem; zero or less gives the plain name. "photo" with k = 1 gives
// "photo (1)". "photo (3)" gives "photo (3)" for k = 1 and "photo (4)" for k = 2, because the
// stem's own number is the first in its count. The tail goes after the counter, so a random suffix
// does not hide it.
QString candidateName(const QString& stem, const QString& tail, qint64 k)
{
    if (k <= 0)
        return stem + tail;
    // A stem that already ends in a counter ("photo (3)") counts on from it.
    static const QRegularExpression counterRe(QStringLiteral("\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = counterRe.match(stem);
    if (m.hasMatch())
        return stem.left(m.capturedStart(0)) + QLatin1Char('(') + QString::number(m.captured(1).toLongLong() + k - 1)
               + QLatin1Char(')') + tail;
    return stem + QStringLiteral(" (") + QString::number(k) + QLatin1Char(')') + tail;
}

// No value means the extension is known once a winner among the candidates is chosen, so callers
// must handle that case. Any other format without an extension is an error.
std::optional<QString> getExtension(Format format)
{
    if (const auto ext = formats::extension(format))
        return ext;
    if (format == Format::SmallestLossless || format == Format::SmallestAtScore)
        return std::nullopt;  // the smallest candidate's
    throw GenericException(errid::PG0, options::text(format));
}

QString normalizePath(const QString& path)
{
    QString p = path;
#ifdef Q_OS_WIN
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A share (\\server\share\…) and a long path (\\?\C:\…) keep the two separators they
    // begin with: one alone would name a folder on the current drive.
    const bool unc = p.startsWith(QLatin1String("//"));
#else
    const bool unc = false;
#endif
    const bool absolute = p.startsWith(QLatin1Char('/'));
    QStringList kept;
    for (const QString& seg : p.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (seg != QLatin1String("."))
            kept << seg;
    QString out = kept.join(QLatin1Char('/'));
    if (unc)
        out.prepend(QLatin1String("//"));
    else if (absolute)
        out.prepend(QLatin1Char('/'));
    if (out.isEmpty())
        out = QStringLiteral(".");
    return out;  // Qt's separators everywhere: the form every other path of a batch has

}

QString getOutputDir(const QString& item_dir_path, const QString& item_anchor_path, bool custom_dir,
                     const QString& custom_dir_path, bool keep_dir_struct)
{
    if (!custom_dir)
        return item_dir_path;
    const QString custom = normalizePath(custom_dir_path);
    if (keep_dir_struct) {
        const QStringList item = QDir::fromNativeSeparators(item_dir_path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        const QStringList anchor =
            QDir::fromNativeSeparators(item_anchor_path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // Whole segments are compared, so "/photos2" does not count as lying under "/photos". An
        // item outside its anchor goes straight into the custom folder.
        if (item.size() < anchor.size() || item.mid(0, anchor.size()) != anchor) {
            klog::error(QStringLiteral("[Pathing] Failed to calculate relative path. '%1' is not in the subpath of '%2'")
                            .arg(item_dir_path, item_anchor_path));
            return custom;
        }
        // With item folder "/in/a/b", anchor "/in" and custom folder "/out", `rel` is "a/b" and
        // the result "/out/a/b".
        const QStringList rel = item.mid(anchor.size());
        return rel.isEmpty() ? custom : join(custom, rel.join(QLatin1Char('/')));
    }
    if (QDir::isAbsolutePath(custom))
        return custom;
    // A relative custom folder is taken from each item's own folder, so "small" gives a "small"
    // folder beside the item.
    return custom == QLatin1String(".") ? item_dir_path : join(item_dir_path, custom);
}

// An empty `a` yields `b`, so a caller can start from an empty text and fold in one folder after
// another. "/x/ab" and "/x/ac" share "/x", not "/x/a", because segments are compared whole.
QString commonFolder(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return b;
    const QStringList x = a.split(QLatin1Char('/')), y = b.split(QLatin1Char('/'));
    qsizetype same = 0;
    while (same < std::min(x.size(), y.size()) && x[same] == y[same])
        ++same;
    const QString joined = x.mid(0, same).join(QLatin1Char('/'));
    // Two absolute paths that share just the root have one common segment, the empty one before
    // the first slash, and joining it gives an empty text.
    return joined.isEmpty() ? QStringLiteral("/") : joined;
}

quint32 hostTagOf(const QString& hostName)
{
    const QByteArray digest = QCryptographicHash::hash(hostName.toUtf8(), QCryptographicHash::Sha1);
    return (quint32(quint8(digest[0])) << 24) | (quint32(quint8(digest[1])) << 16) | (quint32(quint8(digest[2])) << 8)
           | quint32(quint8(digest[3]));
}

quint32 hostTag()
{
    static const quint32 tag = hostTagOf(QSysInfo::machineHostName());
    return tag;
}

QString ownerPrefix()
{
    return QStringLiteral("%1.%2-").arg(hostTag(), 8, 16, QLatin1Char('0')).arg(QCoreApplication::applicationPid());
}
