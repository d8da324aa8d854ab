#pragma once

#include "core/engine/error_ids.h"

#include <QString>
#include <QStringList>

// Trial encodes write several candidates of one result; the smallest file is kept and the
// rest removed. Used by Smallest Lossless (its format pool), Intelligent effort (effort 7
// against 9) and the downscaler's effort trial.

// The rows a trial gives when a file cannot be handled; each message takes the system's
// reason as %1.
struct TrialRows {
    ErrorEntry size;     // a candidate's size cannot be read
    ErrorEntry drop;     // a larger candidate cannot be removed
    ErrorEntry cleanup;  // after a failure, a candidate cannot be removed
};

// Returns the index of the smallest candidate (the first of equal sizes); every other one is
// removed. A candidate that does not exist means its tool wrote nothing: every candidate
// is removed and FileException "F2" ("Conversion failed (output not found).") is thrown,
// as for any conversion whose tool wrote nothing.
qsizetype keepSmallest(const QStringList& candidates, const TrialRows& rows);
