/*
 * Goes through the items once, keeping their order and using the resolved path as the key.
 */
#include "core/unique_items.h"

#include <QDir>
#include <QFileInfo>

QList<Item> uniqueItems(const QList<Item>& items, QSet<QString>* canonical)
{
    QSet<QString> seen;
    seen.reserve(items.size());
    QList<Item> out;
    out.reserve(items.size());
    for (const Item& item : items) {
        const QFileInfo info(item.first);
        QString key = info.canonicalFilePath();
        // canonicalFilePath() is empty for a file that does not exist; the cleaned absolute path
        // still matches "a/../b" with "b".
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
