#include "core/files/unique_items.h"

#include "core/files/native_names.h"
#include "core/files/pathing.h"
#include "core/files/placement.h"
#include "core/files/result_mark.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// The resolved path: links (of the file and of its folders) followed, or the clean absolute
// path when it cannot be resolved.
QString resolvedKey(const QString& path)
{
    const QFileInfo info(path);
    QString key = info.canonicalFilePath();
    return key.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : key;
}
}  // namespace

QList<Item> uniqueItems(QList<Item> items, QSet<QString>* canonical)
{
    QSet<QString> seen;
    // The kept items are moved to the front of the list itself: a million items are not held
    // twice.
    qsizetype kept = 0;
    const auto keep = [&](qsizetype i) {
        if (i != kept)
            items[kept] = std::move(items[i]);
        ++kept;
    };
    const auto done = [&] {
        items.resize(kept);
        return std::move(items);
    };
#ifndef Q_OS_WIN
    // A file with one name is the same file under every path exactly when its device and
    // inode are: one stat, where resolving the path costs a readlink per folder above it. A
    // file with several names (hard links) is one file per name, as its resolved path says.
    // Names are looked up in their open folder (a scan lists a folder's files together), not
    // walked from the root each time.
    if (!canonical) {
        QSet<std::pair<quint64, quint64>> inodes;
        inodes.reserve(items.size());
        QByteArray dirPath;
        int dir = -1;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            const QByteArray path = nativePath(item.path);
            const qsizetype slash = path.lastIndexOf('/');
            if (slash > 0 && (dir < 0 || QByteArrayView(path).first(slash) != QByteArrayView(dirPath))) {
                if (dir >= 0)
                    ::close(dir);
                dirPath = path.left(slash);
                dir = ::open(dirPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            }
            struct stat st {};
            const bool found = slash > 0 && dir >= 0 ? ::fstatat(dir, path.constData() + slash + 1, &st, 0) == 0
                                                     : ::stat(path.constData(), &st) == 0;
            if (found && st.st_nlink == 1) {
                if (!inodes.contains({quint64(st.st_dev), quint64(st.st_ino)})) {
                    inodes.insert({quint64(st.st_dev), quint64(st.st_ino)});
                    keep(i);
                }
                continue;
            }
            const QString key = resolvedKey(item.path);
            if (!seen.contains(key)) {
                seen.insert(key);
                keep(i);
            }
        }
        if (dir >= 0)
            ::close(dir);
        return done();
    }
#endif
    seen.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString key = resolvedKey(items[i].path);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        keep(i);
    }
    if (canonical)
        *canonical = std::move(seen);
    return done();
}

OwnResult ownResultByMark(const QString& path, const QStringList& resultExts, QByteArray* source,
                          result_mark::FolderReader* reader)
{
    const auto mark = reader ? reader->read(path) : result_mark::read(path);
    if (!mark)
        return OwnResult::No;
    if (resultExts.contains(extensionOf(QFileInfo(path).fileName())))
        return OwnResult::Yes;
    if (source)
        *source = mark->source;
    return OwnResult::IfSourceListed;
}

QSet<qsizetype> ownResultsAmong(const QList<Item>& items, const QStringList& resultExts, const QList<qsizetype>* only)
{
    QList<std::pair<qsizetype, QByteArray>> marked;
    QSet<qsizetype> drop;
    const qsizetype count = only ? only->size() : items.size();
    for (qsizetype k = 0; k < count; ++k) {
        const qsizetype i = only ? (*only)[k] : k;
        QByteArray source;
        switch (ownResultByMark(items[i].path, resultExts, &source)) {
        case OwnResult::Yes:
            drop.insert(i);
            break;
        case OwnResult::IfSourceListed:
            marked.append({i, std::move(source)});
            break;
        case OwnResult::No:
            break;
        }
    }
    if (marked.isEmpty())
        return drop;
    QSet<QByteArray> sources;
    for (const Item& item : items)
        sources.insert(nativePath(QFileInfo(item.path).absoluteFilePath()));
    bool resolve = false;  // a mark names a file that is there, under another path than the items'
    for (const auto& [i, mark] : std::as_const(marked)) {
        if (sources.contains(mark))
            drop.insert(i);
        else if (!resolve && fileIdentity(decodeNativeName(mark)))
            resolve = true;
    }
    if (resolve) {
        for (const Item& item : items)
            sources.insert(result_mark::sourceKey(item.path));
        for (const auto& [i, mark] : std::as_const(marked))
            if (sources.contains(mark))
                drop.insert(i);
    }
    return drop;
}

QList<Item> withoutOwnResults(const QList<Item>& items, const QStringList& resultExts, int* leftOut)
{
    const QSet<qsizetype> drop = ownResultsAmong(items, resultExts);
    if (drop.isEmpty())
        return items;
    QList<Item> out;
    out.reserve(items.size() - drop.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!drop.contains(i))
            out << items[i];
    *leftOut += int(drop.size());
    return out;
}

QStringList resultExtensions(Format format)
{
    if (format == Format::SmallestLossless)
        return {QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("jxl")};
    if (format == Format::SmallestAtScore)
        return {QStringLiteral("jxl"), QStringLiteral("avif"), QStringLiteral("webp"), QStringLiteral("jpg")};
    if (format == Format::LosslessJpegRecompression)
        return {QStringLiteral("jxl")};
    if (format == Format::JpegReconstruction)
        return {QStringLiteral("jpg"), QStringLiteral("png")};
    const auto ext = getExtension(format);
    return ext ? QStringList{*ext} : QStringList{};
}
