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
        if (!isAcceptedInput(pair.first)) {
            klog::error(QStringLiteral("[Items] Extension not allowed (%1)").arg(extensionOf(pair.first)));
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
