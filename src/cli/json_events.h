#pragma once

#include "core/batch/batch_driver.h"
#include "model/outcome.h"

#include <nlohmann/json.hpp>

#include <QString>

// --json's events, one object per line on standard output, each built here and only here.
namespace json_events {
using nlohmann::ordered_json;

ordered_json started(int n, const QString& source);
ordered_json canceled(int n, const QString& source);
// One per error or warning row of an item (n: null for rows that are no item of the batch).
ordered_json exception(std::optional<int> n, const QString& id, const QString& message, bool warning,
                       const Outcome& files);
ordered_json completed(const Outcome& o, int done, int total);

struct Summary {
    BatchTotals totals;
    int failed = 0;     // the batch's failures and the paths given that are not there
    int warnings = 0;
    int rejected = 0;   // not an accepted image
    int ledgerDone = 0;
    int ledgerFailed = 0;
    double seconds = 0;
};
ordered_json summary(const Summary& s);

// Writes one event as a line and flushes it.
void write(const ordered_json& event);

}  // namespace json_events
