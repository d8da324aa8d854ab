#include "core/scan_dir.h"

#include "core/fs_utils.h"
#include "core/native_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <filesystem>

QStringList scanDir(const QString& path)
{
    // Asked of the system: a path that is not valid UTF-8 is out of Qt's reach.
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(fsPath(path), ec)))
        throw DirectoryNotFound(path);
    QStringList files;
    if (!fs::is_directory(fs::status(fsPath(path), ec)))
        return files;
    QStringList stack{QFileInfo(path).absoluteFilePath()};
    while (!stack.isEmpty()) {
        // The iterator takes file types from the directory listing itself, so listing a
        // folder costs no stat per entry.
        const QString dir = stack.takeLast();
        QStringList subdirs;
        if (hasEscapedBytes(dir)) {
            nativeEntries(dir, true, &files, &subdirs);
        } else {
            QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            while (it.hasNext()) {
                it.next();
                const QFileInfo e = it.fileInfo();
                if (e.isDir()) {
                    if (!e.isSymLink())
                        subdirs << e.absoluteFilePath();
                } else {
                    files << e.absoluteFilePath();
                }
            }
            // Qt's listing leaves out names that are not valid UTF-8; they are seen too.
            nativeEntries(dir, false, &files, &subdirs);
        }
        // Depth first, in listing order: push in reverse so the first sub-folder comes next.
        for (auto it = subdirs.crbegin(); it != subdirs.crend(); ++it)
            stack << *it;
    }
    return files;
}

