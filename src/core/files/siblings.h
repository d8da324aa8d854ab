#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// Sources of one folder with the same stem ("trip.jpg", "trip.png") would all want the same
// result name ("trip.jxl"). Each takes a slot instead: the siblings, ordered by their names'
// bytes, take "trip.jxl", "trip (1).jxl", "trip (2).jxl", … in that order. The order depends
// only on what the folder holds, never on which run, shard or watch converts a sibling, nor
// when, so every run agrees on each source's name and "Replace" only ever meets a source's
// own earlier result there. Files with the result's own extension are left out of the order
// (they may be results themselves), and so are files marked as results.
//
// Not thread-safe: the workers of a batch ask under the batch mutex.
class SiblingIndex {
public:
    // The slot of `source` (0: the plain name) for a result with the extension `resultExt`.
    // A folder not known yet is listed.
    // With `foldCase` (results go to a folder that takes names differing only in case for one)
    // stems are compared without case: "IMG_1.PNG" and "img_1.jpg" are siblings there.
    int slot(const QString& source, const QString& resultExt, bool foldCase = false);
    // A folder's file names as a listing of it just gave them (see listFolder), so that it
    // need not be listed again.
    void addFolder(const QString& folder, const QStringList& names);

    // The stem a result is named after: the name without its last extension.
    static QString stemOf(const QString& fileName);

private:
    // Per folder, the stems that two or more accepted files share, with those files' names.
    QHash<QString, QHash<QString, QStringList>> m_folders;
    // The folder asked last, and its entry.
    QString m_lastFolder;
    bool m_lastFold = false;
    QHash<QString, QStringList> m_lastShared;
};
