#pragma once

#include "core/ledger.h"
#include "model/items.h"

#include <QList>
#include <QString>
#include <QStringList>

// The command line's archive side: the ledger's filter before a run, and merging the
// ledgers of a run's shards.

// What a ledger took out of a run's items.
struct LedgerFiltered {
    int done = 0;          // converted (or skipped) before under the same settings
    int failedBefore = 0;  // failed before; retried only when asked
    int results = 0;       // results of earlier runs, never inputs
};

// The items the ledger has no finished outcome for (with `retryFailed`, also the failed ones).
QList<Item> filterByLedger(Ledger& ledger, const QList<Item>& items, qint64 settingsKey, bool retryFailed,
                           LedgerFiltered* filtered);

// `kestrova-cli merge`: the ledgers of a run's shards into one results file and one CSV report.
int runMerge(const QStringList& arguments);
