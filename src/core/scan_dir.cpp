#include "core/scan_dir.h"

#include "core/native_names.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

QStringList scanDir(const QString& path)
{
    const QFileInfo root(path);
    if (!root.exists() && !root.isSymLink())
        throw DirectoryNotFound(path);
    QStringList files;
    if (!root.isDir())
        return files;
    QStringList stack{root.absoluteFilePath()};
    while (!stack.isEmpty()) {
        // The iterator takes file types from the directory listing itself, so listing a
        // folder costs no stat per entry.
        const QString dir = stack.takeLast();
        QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QStringList subdirs;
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
        // Qt's listing leaves out names that are not valid UTF-8; they are converted too.
        files << undecodableFiles(dir);
        // Depth first, in listing order: push in reverse so the first sub-folder comes next.
        for (auto it = subdirs.crbegin(); it != subdirs.crend(); ++it)
            stack << *it;
    }
    return files;
}
