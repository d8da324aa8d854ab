#pragma once

#include "core/archive/ledger.h"
#include "model/items.h"

#include <QList>
#include <QString>
#include <QStringList>

// The command line's archive side: merging the ledgers of a run's shards, checking an archive.

// `kestrova-cli merge`: the ledgers of a run's shards into one results file and one CSV report.
int runMerge(const QStringList& arguments);

// `kestrova-cli verify`: every converted file of ledgers or results files checked again (exit
// code 1 when any fails).
int runVerify(const QStringList& arguments);

// `kestrova-cli report RECORDS... -o FILE.html`: the report --html writes, from ledgers or
// results files.
int runReport(const QStringList& arguments);
