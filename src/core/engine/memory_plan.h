#pragma once

#include "model/records.h"

#include <QString>
#include <QtGlobal>

// The memory one item's conversion needs: the most any of its steps takes (the proxy, the
// encoder, the checks' decodes), with Target Score's scorer beside the tries it scores.
// `pixels` counts every frame; `ext` is the source's extension, lower case.
quint64 itemMemoryNeed(const ConversionParams& params, const AppSettings& settings, const QString& ext,
                       quint64 pixels);
