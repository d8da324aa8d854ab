/*
 * Finds out whether a folder ignores case by creating a lower-case file there and looking it up in
 * upper case. The answer is kept for the life of the process in a map shared between threads under
 * a mutex, and callers pass it to the key function that folds names accordingly.
 */
#include "core/files/name_folding.h"

#include "core/files/native_names.h"
#include "core/files/pathing.h"

#include <QDir>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
bool exists(const QString& path)
{
#ifdef Q_OS_WIN
    return GetFileAttributesW(reinterpret_cast<LPCWSTR>(path.utf16())) != INVALID_FILE_ATTRIBUTES;
#else
    struct stat st {};
    // lstat does not follow links, so a dangling link also counts as an existing name.
    return ::lstat(nativePath(path).constData(), &st) == 0;
#endif
}

bool createExclusive(const QString& path)
{
#ifdef Q_OS_WIN
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(h);
    return true;
#else
    // O_EXCL fails on a name already taken, so the probe later removes only a file it created
    // itself.
    const int fd = ::open(nativePath(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
#endif
}

void removeFile(const QString& path)
{
#ifdef Q_OS_WIN
    DeleteFileW(reinterpret_cast<LPCWSTR>(path.utf16()));
#else
    ::unlink(nativePath(path).constData());
#endif
}

bool probe(const QString& folder)
{
    // A temporary name of ours with letters in lower case only, looked up in upper case. (Should
    // the program be killed in between, the next batch there removes it like any leftover.)
    const QString name = QLatin1String(kTemporaryMark) + ownerPrefix() + QStringLiteral("case-")
                         + QString::number(QRandomGenerator::global()->generate64(), 36) + QStringLiteral(".tmp");
    const QString lower = QDir(folder).filePath(name);
    // Only the file name is raised; the folder's own path may lie on a file system that tells case
    // apart.
    const QString upper = QDir(folder).filePath(name.toUpper());
    if (!createExclusive(lower))
        return false;
    const bool folds = exists(upper);
    removeFile(lower);
    return folds;
}

QMutex s_mutex;
QHash<QString, bool> s_probed;
}  // namespace

bool foldsCase(const QString& folder)
{
    {
        QMutexLocker lock(&s_mutex);
        if (const auto it = s_probed.constFind(folder); it != s_probed.cend())
            return *it;
    }
    // Probed without the lock, so slow disks don't hold up other threads; two may probe one folder
    // at once, each under its own random name.
    const bool folds = probe(folder);
    QMutexLocker lock(&s_mutex);
    s_probed.insert(folder, folds);
    return folds;
}

QString nameKey(const QString& path, bool foldCase)
{
    return foldCase ? path.toCaseFolded() : path;
}
