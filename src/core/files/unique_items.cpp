#include "core/files/unique_items.h"

#include "core/files/name_folding.h"
#include "core/files/native_names.h"
#include "core/files/siblings.h"
#include "core/files/pathing.h"
#include "core/files/placement.h"
#include "core/files/result_mark.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QFileInfo>

#include <algorithm>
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

// Where a folder takes names without case (camera cards, USB sticks), "IMG_1.JPG" and
// "img_1.jpg" are one file, though some file systems give the two spellings other inodes:
// of such items the first is kept. Only a folder where two of the names meet so is probed.
void dropCaseTwins(QList<Item>& items)
{
    QHash<QString, qsizetype> first;
    first.reserve(items.size());
    QList<qsizetype> twins;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString key = items[i].path.toCaseFolded();
        const auto it = first.constFind(key);
        if (it == first.cend())
            first.insert(key, i);
        else if (items[it.value()].path != items[i].path)
            twins << i;
    }
    if (twins.isEmpty())
        return;
    QSet<qsizetype> drop;
    for (const qsizetype i : std::as_const(twins))
        if (foldsCase(parentFolder(items[i].path)))
            drop.insert(i);
    if (drop.isEmpty())
        return;
    qsizetype kept = 0;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (!drop.contains(i))
            items[kept++] = std::move(items[i]);
    items.resize(kept);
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
        dropCaseTwins(items);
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

namespace {
// The folder and stem of a path (its name without the last extension).
std::pair<QString, QString> folderAndStem(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {path.left(std::max<qsizetype>(slash, 0)), SiblingIndex::stemOf(path.mid(slash + 1))};
}

// Of the unmarked files in a result's format (`unmarked`) in folders that keep no marks (camera
// cards, USB sticks, many shares), those named as a listed source of their folder would name
// its result: "p3.jxl" or "p3 (2).jxl" beside "p3.png". They are most likely results of an
// earlier run, and converting them again would make lossy copies of results; but they may be
// originals too (IMG_1.JPG beside IMG_1.HEIC), so they go into `byName` and stay protected from
// "Replace". Where marks are kept, a mark says what is a result. Names compare as the folder
// compares them.
void dropResultsByName(const QList<Item>& items, const QStringList& resultExts, QList<qsizetype> unmarked,
                       QSet<qsizetype>& drop, QSet<qsizetype>* byName)
{
    static const QRegularExpression counter(QStringLiteral("^(.*) \\(\\d+\\)$"));
    QHash<QString, bool> marksKept;
    unmarked.removeIf([&](qsizetype i) {
        const QString folder = folderAndStem(items[i].path).first;
        auto it = marksKept.find(folder);
        if (it == marksKept.end())
            it = marksKept.insert(folder, result_mark::folderKeepsMarks(folder));
        return *it;
    });
    if (unmarked.isEmpty())
        return;
    QHash<QString, bool> folds;
    const auto key = [&folds](const QString& folder, const QString& stem) {
        auto it = folds.find(folder);
        if (it == folds.end())
            it = folds.insert(folder, foldsCase(folder));
        return folder + QLatin1Char('/') + (*it ? stem.toCaseFolded() : stem);
    };
    QSet<QString> candidates;
    for (const qsizetype i : unmarked) {
        const auto [folder, stem] = folderAndStem(items[i].path);
        candidates.insert(key(folder, stem));
        if (const QRegularExpressionMatch m = counter.match(stem); m.hasMatch())
            candidates.insert(key(folder, m.captured(1)));
    }
    QSet<QString> sources;
    for (const Item& item : items) {
        if (resultExts.contains(extensionOf(item.path)))
            continue;
        const auto [folder, stem] = folderAndStem(item.path);
        const QString k = key(folder, stem);
        if (candidates.contains(k))
            sources.insert(k);
    }
    if (sources.isEmpty())
        return;
    for (const qsizetype i : unmarked) {
        const auto [folder, stem] = folderAndStem(items[i].path);
        const QRegularExpressionMatch m = counter.match(stem);
        if (sources.contains(key(folder, stem)) || (m.hasMatch() && sources.contains(key(folder, m.captured(1))))) {
            drop.insert(i);
            if (byName)
                byName->insert(i);
        }
    }
}
}  // namespace

QSet<qsizetype> ownResultsAmong(const QList<Item>& items, const QStringList& resultExts, const QList<qsizetype>* only,
                                QSet<qsizetype>* byName)
{
    QList<std::pair<qsizetype, QByteArray>> marked;
    QList<qsizetype> unmarked;  // in a result's format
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
            if (resultExts.contains(extensionOf(items[i].path)))
                unmarked.append(i);
            break;
        }
    }
    if (!unmarked.isEmpty())
        dropResultsByName(items, resultExts, unmarked, drop, byName);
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

QList<Item> withoutOwnResults(const QList<Item>& items, const QStringList& resultExts, int* leftOut,
                              QSet<QString>* protectedOut)
{
    QSet<qsizetype> byName;
    const QSet<qsizetype> drop = ownResultsAmong(items, resultExts, nullptr, &byName);
    if (drop.isEmpty())
        return items;
    if (protectedOut)
        for (const qsizetype i : std::as_const(byName))
            protectedOut->insert(QFileInfo(items[i].path).canonicalFilePath());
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
