#pragma once

#include "model/records.h"

#include <QString>
#include <QtGlobal>

// The memory one item's conversion needs: the most any of its steps takes (the proxy, the
// encoder, the checks' decodes), with Target Score's scorer beside the tries it scores.
// `pixels` counts every frame; `ext` is the source's extension, lower case.
struct MemoryNeed {
    quint64 most = 0;   // what it may take (a search may try any setting)
    quint64 least = 0;  // what it takes at the least (a search that stays where cjxl keeps little)
    quint64 scorer = 0; // of either, Target Score's scorer kept running beside the tries
};
MemoryNeed itemMemoryNeed(const ConversionParams& params, const AppSettings& settings, const QString& ext,
                          quint64 pixels);
