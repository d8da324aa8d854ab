#include "core/scan_dir.h"

#include <QDir>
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
        const QDir dir(stack.takeLast());
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
        QStringList subdirs;
        for (const QFileInfo& e : entries) {
            if (e.isDir()) {
                if (!e.isSymLink())
                    subdirs << e.absoluteFilePath();
            } else {
                files << e.absoluteFilePath();
            }
        }
        // Depth first, in listing order: push in reverse so the first sub-folder comes next.
        for (auto it = subdirs.crbegin(); it != subdirs.crend(); ++it)
            stack << *it;
    }
    return files;
}
