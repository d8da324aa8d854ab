#include "core/files/placement.h"

#include "core/files/fs_utils.h"
#include "core/files/native_names.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#if defined(Q_OS_LINUX) && !defined(RENAME_NOREPLACE)
#define RENAME_NOREPLACE (1 << 0)
#endif

namespace {
#ifndef Q_OS_WIN
std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
}

// link() + unlink(): link() refuses an existing name atomically on every POSIX file system.
std::error_code linkThenUnlink(const QByteArray& from, const QByteArray& to)
{
    if (::link(from.constData(), to.constData()) != 0)
        return lastError();
    if (::unlink(from.constData()) != 0) {
        const std::error_code ec = lastError();
        ::unlink(to.constData());  // the two names are one file; keep the temporary one only
        return ec;
    }
    return {};
}

// Where the file system has neither the no-replace rename nor hard links (exFAT and FAT through
// FUSE, many SMB and NFS servers): the final name is taken by an exclusive create, which such
// file systems do refuse for a taken name (also one that differs only in case where names are
// compared without case), then the result is renamed over that empty file of our own.
std::error_code createThenRename(const QByteArray& from, const QByteArray& to)
{
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return lastError();
    ::close(fd);
    if (::rename(from.constData(), to.constData()) == 0)
        return {};
    std::error_code ec = lastError();
    ::unlink(to.constData());
    // A server that never renames over a file (SMB with Windows semantics) refuses even our
    // own empty one; there a plain rename is itself a move that never replaces.
    if (ec == std::errc::file_exists && ::rename(from.constData(), to.constData()) == 0)
        return {};
    if (ec == std::errc::file_exists)
        ec = lastError();
    return ec;
}

// link() says so when the file system has no hard links.
bool noHardLinks(int e)
{
    return e == EPERM || e == ENOTSUP || e == EOPNOTSUPP || e == ENOSYS || e == EMLINK;
}
#else
LPCWSTR wide(const QString& path)
{
    return reinterpret_cast<LPCWSTR>(path.utf16());
}

bool heldOpen(DWORD e)
{
    return e == ERROR_SHARING_VIOLATION || e == ERROR_LOCK_VIOLATION;
}

// Whether another program has `path` open in a way that keeps it from being moved or deleted:
// opening it to delete, sharing everything, is refused for that alone.
bool heldByOther(const QString& path)
{
    const HANDLE h = CreateFileW(wide(path), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        CloseHandle(h);
        return false;
    }
    return heldOpen(GetLastError());
}

// Runs `step` (a Win32 call that returns FALSE on failure) until it succeeds, fails for a
// reason other than a file held open, or kHeldOpenWaitMs have passed. A hold by a scanner or a
// viewer's preview is usually over in a fraction of a second. Windows says "access denied"
// both for a file it may not change and for one another program has open; `paths` (the files
// the step touches) tell the two apart.
template<class Step>
std::error_code retryWhileHeld(std::initializer_list<QString> paths, Step step)
{
    const ULONGLONG until = GetTickCount64() + kHeldOpenWaitMs;
    DWORD wait = 20;
    for (;;) {
        if (step())
            return {};
        DWORD e = GetLastError();
        if (e == ERROR_ACCESS_DENIED && std::any_of(paths.begin(), paths.end(), heldByOther))
            e = ERROR_SHARING_VIOLATION;
        if (!heldOpen(e) || GetTickCount64() >= until) {
            if (e == ERROR_ALREADY_EXISTS || e == ERROR_FILE_EXISTS)
                return std::make_error_code(std::errc::file_exists);
            return std::error_code(int(e), std::system_category());
        }
        Sleep(wait);
        wait = std::min<DWORD>(wait * 2, 250);
    }
}
#endif
}  // namespace

bool heldOpenByAnotherProgram(const std::error_code& ec)
{
#ifdef Q_OS_WIN
    return ec.category() == std::system_category() && heldOpen(DWORD(ec.value()));
#else
    Q_UNUSED(ec);
    return false;
#endif
}

std::error_code copyReplacing(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // (The C++ library's copy_file takes every two files of a Windows volume for the same one.)
    const QString f = QDir::toNativeSeparators(from), t = QDir::toNativeSeparators(to);
    return retryWhileHeld({t}, [&] { return CopyFileW(wide(f), wide(t), FALSE); });
#else
    std::error_code ec;
    std::filesystem::copy_file(fsPath(from), fsPath(to), std::filesystem::copy_options::overwrite_existing, ec);
    if (!ec)
        std::filesystem::permissions(fsPath(to), std::filesystem::status(fsPath(from)).permissions(), ec);
    return ec;
#endif
}

std::error_code deleteFile(const QString& path)
{
#ifdef Q_OS_WIN
    const QString p = QDir::toNativeSeparators(path);
    return retryWhileHeld({p}, [&] { return DeleteFileW(wide(p)); });
#else
    if (::unlink(nativePath(path).constData()) != 0)
        return lastError();
    return {};
#endif
}

std::error_code moveNoReplace(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name exists; without
    // MOVEFILE_COPY_ALLOWED it never becomes a copy.
    const QString f = QDir::toNativeSeparators(from), t = QDir::toNativeSeparators(to);
    return retryWhileHeld({f}, [&] { return MoveFileExW(wide(f), wide(t), 0); });
#else
    const QByteArray f = nativePath(from);
    const QByteArray t = nativePath(to);
#ifdef Q_OS_LINUX
    if (::syscall(SYS_renameat2, AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0)
        return {};
    // File systems without the flag (some network and FUSE ones) say EINVAL; old kernels ENOSYS.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return lastError();
#endif
    const std::error_code linked = linkThenUnlink(f, t);
    if (linked && noHardLinks(linked.value()))
        return createThenRename(f, t);
    return linked;
#endif
}

std::error_code moveReplace(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // (The C++ library's rename here refuses an existing name.)
    const QString f = QDir::toNativeSeparators(from), t = QDir::toNativeSeparators(to);
    return retryWhileHeld({f, t}, [&] { return MoveFileExW(wide(f), wide(t), MOVEFILE_REPLACE_EXISTING); });
#else
    std::error_code ec;
    std::filesystem::rename(fsPath(from), fsPath(to), ec);
    return ec;
#endif
}

std::optional<EntryStatus> entryStatus(const QString& path)
{
#ifdef Q_OS_WIN
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), GetFileExInfoStandard, &data))
        return std::nullopt;
    // FILETIME: 100 ns steps since 1601.
    const auto ns = [](const FILETIME& t) {
        const qint64 ticks = qint64((quint64(t.dwHighDateTime) << 32) | t.dwLowDateTime);
        return (ticks - 116444736000000000LL) * 100;
    };
    EntryStatus e;
    e.regular = !(data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE));
    e.size = qint64((quint64(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    e.mtimeNs = ns(data.ftLastWriteTime);
    e.ctimeNs = ns(data.ftCreationTime);
    return e;
#else
    struct stat st {};
    if (::lstat(nativePath(path).constData(), &st) != 0)
        return std::nullopt;
    EntryStatus e;
    e.regular = S_ISREG(st.st_mode);
    e.size = qint64(st.st_size);
    e.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    e.ctimeNs = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return e;
#endif
}

std::optional<FileIdentity> fileIdentity(const QString& path)
{
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    FileIdentity id;
    HANDLE h = CreateFileW(reinterpret_cast<LPCWSTR>(path.utf16()), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
        BY_HANDLE_FILE_INFORMATION bh;
        if (GetFileInformationByHandle(h, &bh)) {
            id.device = bh.dwVolumeSerialNumber;
            id.inode = (quint64(bh.nFileIndexHigh) << 32) | bh.nFileIndexLow;
        }
        CloseHandle(h);
    }
    id.size = info.size();
    id.mtimeNs = info.lastModified().toMSecsSinceEpoch() * 1000000;
    return id;
#else
    struct stat st {};
    if (::stat(nativePath(path).constData(), &st) != 0)
        return std::nullopt;
    FileIdentity id;
    id.device = quint64(st.st_dev);
    id.inode = quint64(st.st_ino);
    id.size = qint64(st.st_size);
    id.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return id;
#endif
}

namespace {
// Placeholders are stamped one second after the epoch: any open for writing with
// truncation, any write, and any new file get the current time instead.
constexpr qint64 kPlaceholderMs = 1000;
}  // namespace

std::error_code createPlaceholder(const QString& path)
{
    // Exclusive creation never follows a link at the name: it fails as "exists".
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        const bool taken = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
        return taken ? std::make_error_code(std::errc::file_exists) : std::make_error_code(std::errc::permission_denied);
    }
    file.setFileTime(QDateTime::fromMSecsSinceEpoch(kPlaceholderMs, Qt::UTC), QFileDevice::FileModificationTime);
    file.close();
    return {};
}

bool isUntouchedPlaceholder(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && info.size() == 0
           && info.lastModified().toMSecsSinceEpoch() == kPlaceholderMs;
}
