#pragma once

#include <QString>
#include <QStringList>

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
// included, unreadable sub-folders skipped. Links to folders are not followed, so link
// cycles cannot trap the scan.
QStringList scanDir(const QString& path);
