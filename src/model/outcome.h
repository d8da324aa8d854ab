#pragma once

#include <QList>
#include <QLocale>
#include <QMetaType>
#include <QString>

#include <utility>

// How an item of a batch ended.
enum class OutcomeStatus {
    Converted,  // a result was placed (perhaps with warnings)
    Skipped,    // "Skip": the result's name was taken, nothing was written
    Kept,       // kept as it was: the result saved too little and was dropped; `message` says how much
    Failed,     // an error row; a result may exist when a step after placing it failed
    Canceled,   // the batch was canceled before or while the item converted
};

// An error or warning: its id from the table of error ids and its message.
struct ErrorRow {
    QString id;
    QString message;
    bool operator==(const ErrorRow&) const = default;
};

// The record every item of a batch ends with. The worker makes it; the batch driver streams
// it to the front ends (and whatever else listens) and keeps only totals.
struct Outcome {
    int n = -1;              // the item's index in its batch
    QString source;          // absolute path of the user's file, as the batch was given it
    QString result;          // absolute path of the result; for Skipped, the file already there
    OutcomeStatus status = OutcomeStatus::Failed;
    QString id;              // the error row's id and message (Failed only)
    QString message;         // for Kept: why ("saves only 3.2 %")
    double keptSaving = 0.0;  // for Kept: the share the dropped result would have saved, in %
    QList<ErrorRow> warnings;  // rows of a converted item
    qint64 sourceBytes = -1;  // -1: unknown
    qint64 sourceModifiedMs = -1;  // the source's modification time, as the item began
    qint64 resultBytes = -1;
    int width = 0;  // the result's pixel size; 0 when not known
    int height = 0;
    double seconds = 0.0;
    QString setting;     // Target Score: the quality setting the search found ("q 83")
    double score = -1.0;  // and the result's score; -1 when not scored
    int encodes = 0;      // encodes the search took
    // How the result was checked before its source was deleted ("pixels", "jpeg", "decodes",
    // "score"); empty when it was not.
    QString verified;
    // SHA-256 of the source as it was converted and of the result as it was placed, in hex;
    // empty when not taken (only runs that keep records take them).
    QString sourceSha256;
    QString resultSha256;
};
Q_DECLARE_METATYPE(Outcome)

namespace outcome {

// The status as the results file, the ledger's merge and --json's events write it. "Kept as
// it was" has always been written "skipped" there, with its reason as the message.
inline QString statusText(OutcomeStatus s)
{
    switch (s) {
    case OutcomeStatus::Converted:
        return QStringLiteral("converted");
    case OutcomeStatus::Skipped:
    case OutcomeStatus::Kept:
        return QStringLiteral("skipped");
    case OutcomeStatus::Failed:
        return QStringLiteral("failed");
    case OutcomeStatus::Canceled:
        return QStringLiteral("canceled");
    }
    return {};
}

// Every error and warning row an item ends with, in the order they arose: its warnings, then
// the error that ended it. The exception table, the command line's rows and the report's
// rows are all made from these.
inline QList<ErrorRow> rows(const Outcome& o)
{
    QList<ErrorRow> out = o.warnings;
    if (o.status == OutcomeStatus::Failed && !o.id.isEmpty())
        out.append({o.id, o.message});
    return out;
}

}  // namespace outcome

// What a batch's outcomes add up to.
struct BatchTotals {
    int converted = 0;
    int skipped = 0;
    int savedTooLittle = 0;  // dropped by "Keep only if it saves at least N %"; sources kept
    int failed = 0;
    int canceled = 0;
    int withWarnings = 0;   // converted items that carry warnings
    qint64 sourceBytes = 0;  // of the converted items
    qint64 resultBytes = 0;  // their results
    double seconds = 0.0;    // the batch's wall-clock time

    void add(const Outcome& o)
    {
        switch (o.status) {
        case OutcomeStatus::Converted:
            ++converted;
            if (!o.warnings.isEmpty())
                ++withWarnings;
            if (o.sourceBytes >= 0 && o.resultBytes >= 0) {
                sourceBytes += o.sourceBytes;
                resultBytes += o.resultBytes;
            }
            break;
        case OutcomeStatus::Skipped:
            ++skipped;
            break;
        case OutcomeStatus::Kept:
            ++savedTooLittle;
            break;
        case OutcomeStatus::Failed:
            ++failed;
            break;
        case OutcomeStatus::Canceled:
            ++canceled;
            break;
        }
    }
    int items() const { return converted + skipped + savedTooLittle + failed + canceled; }
    // Adds another batch's totals (a watch runs one batch after another).
    BatchTotals& operator+=(const BatchTotals& o)
    {
        converted += o.converted;
        skipped += o.skipped;
        savedTooLittle += o.savedTooLittle;
        failed += o.failed;
        canceled += o.canceled;
        withWarnings += o.withWarnings;
        sourceBytes += o.sourceBytes;
        resultBytes += o.resultBytes;
        seconds += o.seconds;
        return *this;
    }
};

// "27.5 MB → 7.5 MB (−72.7 %)": decimal units, as file managers show sizes. The command
// line writes plain numbers; the window passes its locale ("27,5 MB").
QString formatBytes(qint64 bytes, const QLocale& locale = QLocale::c());
QString formatSaving(qint64 before, qint64 after, const QLocale& locale = QLocale::c());
