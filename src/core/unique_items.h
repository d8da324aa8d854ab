#pragma once

#include "model/items.h"

#include <QList>
#include <QSet>
#include <QString>

// The items with each file once: of several items that name one file (the same path twice, a
// folder and a file inside it, a link and its target) the first is kept. A path that cannot
// be resolved counts as itself. When `canonical` is given, it receives the resolved path of
// every kept item.
QList<Item> uniqueItems(const QList<Item>& items, QSet<QString>* canonical = nullptr);
