#pragma once

#include "core/archive/ledger.h"
#include "model/items.h"

#include <QList>
#include <QString>
#include <QStringList>

// The command line's archive side: merging the ledgers of a run's shards.

// `kestrova-cli merge`: the ledgers of a run's shards into one results file and one CSV report.
int runMerge(const QStringList& arguments);
