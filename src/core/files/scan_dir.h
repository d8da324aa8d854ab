#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

// Thrown by scanDir when nothing exists at the path.
class DirectoryNotFound : public std::runtime_error {
public:
    explicit DirectoryNotFound(const QString& path)
        : std::runtime_error(path.toStdString()), m_path(path) {}
    const QString& path() const { return m_path; }

private:
    QString m_path;
};

// Every file below a folder, at any depth: a folder's own entries before those of its
// sub-folders, sub-folders depth first, entries in the file system's order, hidden entries
// included, unreadable sub-folders skipped. The engine's temporary files (kTemporaryMark) are
// never listed. Links to folders are neither listed nor followed, so link cycles cannot trap
// the scan; links to files and dangling links are listed. Names that are not valid UTF-8 are
// listed with their bytes escaped (see native_names.h).
QStringList scanDir(const QString& path);

// What a scan met that can show one file under two paths: links to files (listed as files),
// and sub-folders that are mount points (a folder mounted again inside the tree shows its
// files twice). A scan that met neither listed each file under one path only (a file with
// several hard-linked names is a file of its own per name).
struct ScanAliases {
    qsizetype links = 0;
    qsizetype mounts = 0;
    bool none() const { return links == 0 && mounts == 0; }
};

// One folder's entries, not descending: the names of its files and of its sub-folders (links
// to folders left out), as the scan above sees them.
// With `sizes`, also each file's size in bytes (-1 when unknown), read as the folder is listed.
// With `chunk`, `filled` is called each time `chunk` files were listed (it takes them out of
// `files` and `sizes`) and stops the listing by returning false.
// With `aliases`, counts what it met (see ScanAliases).
void listFolder(const QString& dir, QStringList* files, QStringList* subdirs, QList<qint64>* sizes = nullptr,
                qsizetype chunk = 0, const std::function<bool()>& filled = {}, ScanAliases* aliases = nullptr);

// The same scan, one folder at a time: `take` gets each folder (absolute) and the names of its
// files, in the order above, and returns false to stop the scan. Returns false when stopped.
// Throws DirectoryNotFound like scanDir; a path that is a file lists nothing.
// With `withSizes`, `sizes` holds each file's size (else it is empty). A folder of more than
// `chunk` files comes in several parts of at most that many.
using FolderFilesSink = std::function<bool(const QString& dir, QStringList&& names, QList<qint64>&& sizes)>;
bool scanDirEach(const QString& path, const FolderFilesSink& take, bool withSizes = false, qsizetype chunk = 20000,
                 ScanAliases* aliases = nullptr);

// The same files as scanDir, handed out in the order of their full paths as QString compares
// them (the order a sorted list of the scan has), while the scan goes on: a folder's files and
// sub-folders are taken by name (a sub-folder as its name and a slash, which is how its files'
// paths compare), so each sub-folder's files come as one run at their place. `take` gets runs
// of absolute paths of at most `chunk` and returns false to stop. `aliases` (see ScanAliases)
// is counted for a folder's entries before any of its paths is handed out. Returns false
// when stopped; a path that is not a folder lists nothing.
// With `opened`, each folder's file names (as listFolder gives them) are also given as the
// folder is read, before any of its paths.
using PathRunSink = std::function<bool(QStringList&& paths)>;
using FolderNamesSink = std::function<void(const QString& dir, const QStringList& names)>;
bool scanInPathOrder(const QString& path, const PathRunSink& take, qsizetype chunk = 1000,
                     ScanAliases* aliases = nullptr, const FolderNamesSink& opened = {});
