#pragma once

#include "core/files/result_mark.h"
#include "model/items.h"
#include "model/options.h"

#include <QList>
#include <QSet>
#include <QString>

// The items with each file once: of several items that name one file (the same path twice, a
// folder and a file inside it, a link and its target) the first is kept. A path that cannot
// be resolved counts as itself. When `canonical` is given, it receives the resolved path of
// every kept item.
QList<Item> uniqueItems(QList<Item> items, QSet<QString>* canonical = nullptr);

// The items without those that are results of another item (by the mark each result carries,
// see result_mark.h), and results already in the target's format (`resultExts`, lower case):
// a folder scanned again after a run, or by a later shard, holds the results next to their
// sources (whose originals may be deleted), and they are no new images. A result in another
// format whose source is not among the items stays an item (converting results on purpose,
// JPEG XL to JPEG, say). `leftOut` counts the others.
// On a disk that keeps no marks, results are told by their names (see ownResultsAmong); those
// go into `protectedOut` (canonical paths), as they may be originals that "Replace" must spare.
QList<Item> withoutOwnResults(const QList<Item>& items, const QStringList& resultExts, int* leftOut,
                              QSet<QString>* protectedOut = nullptr);

// What a file's own mark says of it for withoutOwnResults: not a result (No), a result in the
// target's format (Yes), or a result of `source` (its native path), which is left out when
// that source is an item too.
enum class OwnResult { No, Yes, IfSourceListed };
// With `reader`, the mark is read through it (many files, folder by folder).
OwnResult ownResultByMark(const QString& path, const QStringList& resultExts, QByteArray* source = nullptr,
                          result_mark::FolderReader* reader = nullptr);
// The indices of the items withoutOwnResults leaves out, of all items or of those in `only`
// (the others still count as sources).
// `byName`, when given, receives those told by name alone, on a disk that keeps no marks.
QSet<qsizetype> ownResultsAmong(const QList<Item>& items, const QStringList& resultExts,
                                const QList<qsizetype>* only = nullptr, QSet<qsizetype>* byName = nullptr);

// The extensions a run with `format` gives its results (all three for Smallest Lossless).
QStringList resultExtensions(Format format);
