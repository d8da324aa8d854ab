#pragma once

#include "model/items.h"

#include <QList>
#include <QString>
#include <QStringList>

// The files a run writes about itself (the results file, the failed list, the report, the
// ledger) must never be one of the images it converts, nor one another: a report written over
// a photo, or a results file over the ledger, loses what the user kept. They are checked
// before anything starts, by what they resolve to (links and ".." followed).
struct RecordFile {
    QString option;  // as the user named it: "--results", "the report", …
    QString path;
    bool ledger = false;  // also its companions (-wal, -shm, .lock)
};

// An empty text when the record files are safe to write; else why not, naming both files.
// `items` are the batch's sources; `scanned` the folders being scanned or watched, in which a
// record file with an image's name would be taken for a source.
QString checkRecordFiles(const QList<RecordFile>& records, const QList<Item>& items, const QStringList& scanned);

// The part of checkRecordFiles that depends on the sources: an empty text when none of `items`
// is one of the record files that exist. For sources that come after the whole check (a
// folder listed while it converts).
QString recordFileAmong(const QList<RecordFile>& records, const QList<Item>& items);

// The record files that are there and that a listing of `folder` gives as images (under the
// path the listing gives them): the sources to check before a folder listed while it converts
// has given any.
QList<Item> recordFilesListed(const QList<RecordFile>& records, const QString& folder);

// Writes `bytes` to `path` in one step (a temporary file, then a rename): the file is either
// as it was or complete. An empty text on success, else the system's reason (a full disk too).
QString saveWhole(const QString& path, const QByteArray& bytes);
