/*
 * Collects the accepted files of a batch, logging and skipping the others, and keeps the counts
 * beside the list.
 */
#include "model/items.h"

#include "model/log.h"
#include "model/allowed_input.h"

void Items::parseData(const QList<Item>& pairs)
{
    for (const Item& pair : pairs) {
        if (pair.anchor.isEmpty()) {
            klog::error(QStringLiteral("[Items] No folder it was added from (%1); skipped").arg(pair.path));
            continue;
        }
        if (!isAcceptedInput(pair.path)) {
            klog::error(QStringLiteral("[Items] Extension not allowed (%1)").arg(extensionOf(pair.path)));
            continue;
        }
        items.append(pair);
    }
    // Counted from the whole list, since a second call adds to what the first one left.
    item_count = int(items.size());
}

void Items::clear()
{
    items.clear();
    item_count = 0;
    completed_item_count = 0;
}
