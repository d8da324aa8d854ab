#include "model/items.h"

#include "model/log.h"
#include "model/allowed_input.h"

void Items::parseData(const QList<Item>& pairs)
{
    for (const Item& pair : pairs) {
        if (pair.second.isEmpty()) {
            klog::error(QStringLiteral("[Items] No folder it was added from (%1); skipped").arg(pair.first));
            continue;
        }
        const QString name = pair.first.mid(pair.first.lastIndexOf(QLatin1Char('/')) + 1);
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        const QString ext = (dot <= 0 || dot == name.size() - 1) ? QString() : name.mid(dot + 1);
        if (!ALLOWED_INPUT.contains(ext.toLower())) {
            klog::error(QStringLiteral("[Items] Extension not allowed (%1)").arg(ext));
            continue;
        }
        items.append(pair);
    }
    item_count = int(items.size());
}

void Items::clear()
{
    items.clear();
    item_count = 0;
    completed_item_count = 0;
}
