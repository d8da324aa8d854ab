#include "core/files/scan_dir.h"

#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/pathing.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <filesystem>

#ifndef Q_OS_WIN
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {
#ifndef Q_OS_WIN
QString nameOf(const char* bytes)
{
    // Most names are ASCII: no decoding needed.
    const char* p = bytes;
    while (*p && static_cast<unsigned char>(*p) < 0x80)
        ++p;
    if (!*p)
        return QString::fromLatin1(bytes, p - bytes);
    return decodeNativeName(QByteArray(bytes));
}

}  // namespace

// Straight from readdir: the entry type comes from the listing, so only links (and file
// systems that do not report types) cost a stat.
void listFolder(const QString& dir, QStringList* files, QStringList* subdirs, QList<qint64>* sizes, qsizetype chunk,
                const std::function<bool()>& filled, ScanAliases* aliases)
{
    const QByteArray native = nativePath(dir);
    DIR* d = ::opendir(native.constData());
    if (!d)
        return;
    struct stat here {};
    if (aliases && ::fstat(::dirfd(d), &here) != 0)
        ++aliases->mounts;  // cannot tell: taken as one
    while (const dirent* e = ::readdir(d)) {
        const char* n = e->d_name;
        if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
            continue;
        bool isDir = false;
        bool isLink = false;
        if (e->d_type == DT_DIR) {
            isDir = true;
        } else if (e->d_type == DT_LNK) {
            isLink = true;
        } else if (e->d_type == DT_UNKNOWN) {
            struct stat st {};
            const QByteArray full = native + '/' + n;
            if (::lstat(full.constData(), &st) == 0) {
                isDir = S_ISDIR(st.st_mode);
                isLink = S_ISLNK(st.st_mode);
            }
        }
        if (isLink) {
            // A link to a folder is neither listed nor followed; any other link is a file.
            struct stat st {};
            const QByteArray full = native + '/' + n;
            if (::stat(full.constData(), &st) == 0 && S_ISDIR(st.st_mode))
                continue;
        }
        if (!isDir && std::strncmp(n, kTemporaryMark, sizeof(kTemporaryMark) - 1) == 0)
            continue;  // a run's work in progress, never a source
        if (aliases && isLink) {
            ++aliases->links;
        } else if (aliases && isDir) {
            // A mount point: the folder's own device or inode is not the one its entry names.
            struct stat st {};
            if (::fstatat(::dirfd(d), n, &st, AT_SYMLINK_NOFOLLOW) != 0 || st.st_dev != here.st_dev
                || st.st_ino != e->d_ino)
                ++aliases->mounts;
        }
        (isDir ? subdirs : files)->append(nameOf(n));
        if (sizes && !isDir) {
            // Relative to the open folder: no path to walk again.
            struct stat st {};
            sizes->append(::fstatat(::dirfd(d), n, &st, 0) == 0 ? qint64(st.st_size) : -1);
        }
        if (chunk > 0 && filled && files->size() >= chunk && !filled())
            break;
    }
    ::closedir(d);
}
#else
}  // namespace

void listFolder(const QString& dir, QStringList* files, QStringList* subdirs, QList<qint64>* sizes, qsizetype chunk,
                const std::function<bool()>& filled, ScanAliases* aliases)
{
    if (aliases)
        ++aliases->mounts;  // junctions and links are not told apart here: taken as met
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        const QFileInfo e = it.fileInfo();
        if (e.isDir()) {
            if (!e.isSymLink())
                subdirs->append(e.fileName());
        } else if (!isTemporaryName(e.fileName())) {
            files->append(e.fileName());
            if (sizes)
                sizes->append(e.size());
            if (chunk > 0 && filled && files->size() >= chunk && !filled())
                break;
        }
    }
}
#endif

bool scanDirEach(const QString& path, const FolderFilesSink& take, bool withSizes, qsizetype chunk,
                 ScanAliases* aliases)
{
    // Asked of the system: a path that is not valid UTF-8 is out of Qt's reach.
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(fsPath(path), ec)))
        throw DirectoryNotFound(path);
    if (!fs::is_directory(fs::status(fsPath(path), ec)))
        return true;
    QString root = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList stack{root};
    while (!stack.isEmpty()) {
        const QString dir = stack.takeLast();
        QStringList files;
        QStringList subdirs;
        QList<qint64> sizes;
        bool go = true;
        // A folder of many files goes out in parts as it is read, so its first files are
        // seen before the last are read.
        listFolder(dir, &files, &subdirs, withSizes ? &sizes : nullptr, chunk, [&] {
            go = take(dir, std::exchange(files, {}), std::exchange(sizes, {}));
            return go;
        }, aliases);
        if (!go)
            return false;
        const QString prefix = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
        if (!files.isEmpty() && !take(dir, std::move(files), std::move(sizes)))
            return false;
        // Depth first, in listing order: push in reverse so the first sub-folder comes next.
        for (auto it = subdirs.crbegin(); it != subdirs.crend(); ++it)
            stack << prefix + *it;
    }
    return true;
}

bool scanInPathOrder(const QString& path, const PathRunSink& take, qsizetype chunk, ScanAliases* aliases,
                     const FolderNamesSink& opened)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(fs::status(fsPath(path), ec)))
        return true;
    struct Frame {
        QString prefix;       // the folder, with a slash
        QStringList files;    // sorted names
        QStringList subdirs;  // sorted names, each with a slash
        qsizetype file = 0;
        qsizetype subdir = 0;
    };
    const auto open = [aliases, &opened](const QString& dir) {
        Frame f;
        f.prefix = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
        listFolder(dir, &f.files, &f.subdirs, nullptr, 0, {}, aliases);
        if (opened)
            opened(dir, f.files);
        std::sort(f.files.begin(), f.files.end());
        for (QString& s : f.subdirs)
            s += QLatin1Char('/');
        std::sort(f.subdirs.begin(), f.subdirs.end());
        return f;
    };
    QStringList run;
    const auto flush = [&] { return run.isEmpty() || take(std::exchange(run, {})); };
    QList<Frame> stack;
    stack << open(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    while (!stack.isEmpty()) {
        Frame& f = stack.last();
        const bool fileLeft = f.file < f.files.size();
        const bool subdirLeft = f.subdir < f.subdirs.size();
        if (!fileLeft && !subdirLeft) {
            stack.removeLast();
            continue;
        }
        if (fileLeft && (!subdirLeft || f.files[f.file] < f.subdirs[f.subdir])) {
            run << f.prefix + f.files[f.file++];
            if (run.size() >= chunk && !flush())
                return false;
            continue;
        }
        const QString& sub = f.subdirs[f.subdir++];
        QString dir = f.prefix + sub.chopped(1);
        stack << open(dir);  // `f` is not used past this point: the list may have moved
    }
    return flush();
}

QStringList scanDir(const QString& path)
{
    QStringList out;
    scanDirEach(path, [&out](const QString& dir, QStringList&& names, QList<qint64>&&) {
        const QString prefix = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
        for (const QString& n : names)
            out << prefix + n;
        return true;
    });
    return out;
}
