#include "core/files/unique_items.h"

#include "core/files/native_names.h"
#include "core/files/pathing.h"
#include "core/files/placement.h"
#include "core/files/result_mark.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QFileInfo>

QList<Item> uniqueItems(const QList<Item>& items, QSet<QString>* canonical)
{
    QSet<QString> seen;
    seen.reserve(items.size());
    QList<Item> out;
    out.reserve(items.size());
    for (const Item& item : items) {
        const QFileInfo info(item.path);
        QString key = info.canonicalFilePath();
        if (key.isEmpty())
            key = QDir::cleanPath(info.absoluteFilePath());
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out.append(item);
    }
    if (canonical)
        *canonical = std::move(seen);
    return out;
}

QList<Item> withoutOwnResults(const QList<Item>& items, const QStringList& resultExts, int* leftOut)
{
    QList<std::pair<qsizetype, QByteArray>> marked;
    QSet<qsizetype> drop;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (auto mark = result_mark::read(items[i].path)) {
            if (resultExts.contains(extensionOf(QFileInfo(items[i].path).fileName())))
                drop.insert(i);
            else
                marked.append({i, mark->source});
        }
    if (marked.isEmpty() && drop.isEmpty())
        return items;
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
    if (format == Format::LosslessJpegRecompression)
        return {QStringLiteral("jxl")};
    if (format == Format::JpegReconstruction)
        return {QStringLiteral("jpg"), QStringLiteral("png")};
    const auto ext = getExtension(format);
    return ext ? QStringList{*ext} : QStringList{};
}
