/*
 * Records on a result file which source it came from and what made it, and reads that back. set()
 * writes the source, a newline and the `made` text as one value: an extended attribute on Linux, a
 * named stream on Windows; elsewhere it reports false and reads find nothing. Reading runs the
 * other way: the raw value is fetched, split by parse(), then held against the file's present size
 * by trusted(). FolderReader gives the same answers through a folder it keeps open between calls,
 * and falls back to the read by path.
 */
#include "core/files/result_mark.h"

#include "core/files/fs_utils.h"
#include "core/files/native_names.h"

#include <QFileInfo>

#include <filesystem>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#endif

#ifdef Q_OS_WIN
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <windows.h>
#endif

namespace {
// Used by the Linux branches alone, hence maybe_unused; the Windows stream gets its suffix in
// streamOf().
[[maybe_unused]] constexpr char kName[] = "user.kestrova.source";

#ifdef Q_OS_WIN
// On Windows the mark is an alternate data stream of the result ("name.jxl:kestrova.source"),
// where its volume has named streams (NTFS and ReFS; not FAT, exFAT, most shares).
std::wstring wide(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdWString();
}

// Answers are kept per volume root for the life of the process. The lock is held across the query
// too, so threads that meet a new volume together ask the system once.
bool volumeHasStreams(const QString& path)
{
    wchar_t volume[MAX_PATH + 1];
    if (!GetVolumePathNameW(wide(QFileInfo(path).absoluteFilePath()).c_str(), volume, MAX_PATH))
        return false;
    static QMutex mutex;
    static QHash<QString, bool> known;
    const QString key = QString::fromWCharArray(volume);
    QMutexLocker lock(&mutex);
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    DWORD flags = 0;
    const bool streams = GetVolumeInformationW(volume, nullptr, 0, nullptr, nullptr, &flags, nullptr, 0)
                         && (flags & FILE_NAMED_STREAMS);
    // A failed query is remembered as false as well.
    known.insert(key, streams);
    return streams;
}

std::wstring streamOf(const QString& file)
{
    return wide(file) + L":kestrova.source";
}
#endif
}  // namespace

namespace result_mark {

QByteArray sourceKey(const QString& source)
{
    // With an error_code a source that cannot be resolved does not throw but falls through to the
    // absolute path.
    std::error_code ec;
    const std::filesystem::path canonical = std::filesystem::canonical(fsPath(source), ec);
    if (!ec)
        return nativePath(fromFsPath(canonical));
    return nativePath(QFileInfo(source).absoluteFilePath());
}

bool set(const QString& file, const Mark& mark)
{
#ifdef Q_OS_LINUX
    const QByteArray value = mark.source + '\n' + mark.made;
    // Flags of 0 create the attribute or replace the one already there.
    return ::setxattr(nativePath(file).constData(), kName, value.constData(), size_t(value.size()), 0) == 0;
#elif defined(Q_OS_WIN)
    if (!volumeHasStreams(file))
        return false;
    const QByteArray value = mark.source + '\n' + mark.made;
    // Writing a stream moves the file's own times: they are put back (the result may carry its
    // source's dates).
    HANDLE main = CreateFileW(wide(file).c_str(), FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    FILETIME created, accessed, written;
    // Must be read before the stream is opened for writing. If the handle or the times cannot be
    // had, the mark is still written and no times are put back.
    const bool times = main != INVALID_HANDLE_VALUE && GetFileTime(main, &created, &accessed, &written);
    // CREATE_ALWAYS empties an earlier mark first, so a shorter value leaves no old tail behind.
    HANDLE stream = CreateFileW(streamOf(file).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    bool ok = false;
    if (stream != INVALID_HANDLE_VALUE) {
        DWORD n = 0;
        // A write cut short counts as a failure.
        ok = WriteFile(stream, value.constData(), DWORD(value.size()), &n, nullptr) && n == DWORD(value.size());
        CloseHandle(stream);
    }
    // Done after the stream is closed, so that its writing cannot move the times again.
    if (times)
        SetFileTime(main, &created, &accessed, &written);
    if (main != INVALID_HANDLE_VALUE)
        CloseHandle(main);
    return ok;
#else
    Q_UNUSED(file);
    Q_UNUSED(mark);
    return false;
#endif
}

namespace {
std::optional<QByteArray> readValue(const QString& file)
{
#ifdef Q_OS_LINUX
    const QByteArray path = nativePath(file);
    char buffer[4096];
    const ssize_t n = ::getxattr(path.constData(), kName, buffer, sizeof buffer);
    // An empty value (n is 0) is still a value: it becomes a mark with an empty source, not a
    // missing mark.
    if (n >= 0)
        return QByteArray(buffer, qsizetype(n));
    if (errno == ERANGE) {  // a path longer than the buffer
        // Without a buffer the call only tells the length.
        const ssize_t size = ::getxattr(path.constData(), kName, nullptr, 0);
        if (size > 0) {
            QByteArray value(qsizetype(size), '\0');
            const ssize_t got = ::getxattr(path.constData(), kName, value.data(), size_t(size));
            if (got >= 0) {
                // The value may have shrunk between the two calls; if it grew, the second call
                // fails and nothing is returned.
                value.resize(qsizetype(got));
                return value;
            }
        }
    }
    return std::nullopt;
#elif defined(Q_OS_WIN)
    if (!volumeHasStreams(file))
        return std::nullopt;
    HANDLE stream = CreateFileW(streamOf(file).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (stream == INVALID_HANDLE_VALUE)
        return std::nullopt;
    QByteArray value(1 << 16, '\0');
    DWORD n = 0;
    const bool ok = ReadFile(stream, value.data(), DWORD(value.size()), &n, nullptr);
    CloseHandle(stream);
    if (!ok)
        return std::nullopt;
    value.resize(qsizetype(n));
    return value;
#else
    Q_UNUSED(file);
    return std::nullopt;
#endif
}

// Splits at the first newline: "/p/a.png\n7:5120" gives the source "/p/a.png" and made "7:5120".
// Without a newline the whole value is the source and `made` is empty.
std::optional<Mark> parse(const std::optional<QByteArray>& value)
{
    if (!value)
        return std::nullopt;
    const qsizetype nl = value->indexOf('\n');
    if (nl < 0)
        return Mark{*value, {}};
    return Mark{value->left(nl), value->mid(nl + 1)};
}

// A mark is trusted only while the file still has the size it was placed with (the last field
// of what made it): a file copied over a result in place (`cp` keeps the inode, and so the
// attribute) is the user's again.
std::optional<Mark> trusted(std::optional<Mark> mark, qint64 size)
{
    if (!mark)
        return mark;
    const qsizetype colon = mark->made.lastIndexOf(':');
    // With no colon, or a size that could not be read (-1), there is nothing to compare and the
    // mark stands.
    if (colon < 0 || size < 0)
        return mark;
    bool ok = false;
    const qint64 placed = mark->made.mid(colon + 1).toLongLong(&ok);
    // Only a clear mismatch drops the mark: with `made` ending in ":5120", a file of 4800 bytes
    // loses it. A last field that is no number leaves it standing.
    if (ok && placed >= 0 && placed != size)
        return std::nullopt;
    return mark;
}

qint64 sizeOf(const QString& file)
{
    std::error_code ec;
    const auto size = std::filesystem::file_size(fsPath(file), ec);
    return ec ? -1 : qint64(size);
}

#ifdef Q_OS_LINUX
// Attributes read relative to an open folder (Linux 6.13 on): the path is not walked again
// for each file.
#ifndef __NR_getxattrat
#define __NR_getxattrat 464
#endif
// The argument block the kernel reads: a 64-bit buffer address, then the buffer's size and flags,
// 16 bytes in all. Order and widths must stay as they are.
struct XattrArgs {
    alignas(8) std::uint64_t value;
    std::uint32_t size;
    std::uint32_t flags;
};
// Shared by the readers of all threads. It only ever goes from false to true, so relaxed loads do:
// a thread that sees it late makes one more refused call.
std::atomic<bool> g_noGetxattrat{false};
#endif
}  // namespace

bool folderKeepsMarks(const QString& folder)
{
#ifdef Q_OS_LINUX
    if (::getxattr(nativePath(folder).constData(), kName, nullptr, 0) >= 0)
        return true;
    // Only these codes say that attributes are unsupported. Any other failure, such as ENODATA for
    // a folder without this attribute, counts as keeping marks.
    return errno != ENOTSUP && errno != EOPNOTSUPP && errno != ENOSYS;
#elif defined(Q_OS_WIN)
    return volumeHasStreams(folder);
#else
    Q_UNUSED(folder);
    return false;
#endif
}

std::optional<Mark> read(const QString& file)
{
    std::optional<Mark> mark = parse(readValue(file));
    // The size is looked up only for a file that has a mark.
    return mark ? trusted(std::move(mark), sizeOf(file)) : mark;
}

FolderReader::~FolderReader()
{
#ifdef Q_OS_LINUX
    if (m_dir >= 0)
        ::close(m_dir);
#endif
}

std::optional<Mark> FolderReader::read(const QString& file)
{
#ifdef Q_OS_LINUX
    if (g_noGetxattrat.load(std::memory_order_relaxed))
        return result_mark::read(file);
    const QByteArray path = nativePath(file);
    const qsizetype slash = path.lastIndexOf('/');
    if (slash <= 0)
        return result_mark::read(file);
    // For "/p/x/a.jxl" the slash is at 4: the folder is "/p/x", the name "a.jxl". The open folder
    // is replaced only when these bytes change, so files should come grouped by folder.
    if (m_dir < 0 || QByteArrayView(path).first(slash) != QByteArrayView(m_dirPath)) {
        if (m_dir >= 0)
            ::close(m_dir);
        m_dirPath = path.left(slash);
        m_dir = ::open(m_dirPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (m_dir < 0)
        return result_mark::read(file);
    char buffer[4096];
    XattrArgs args{reinterpret_cast<std::uintptr_t>(buffer), sizeof buffer, 0};
    const long n = ::syscall(__NR_getxattrat, m_dir, path.constData() + slash + 1, 0, kName, &args, sizeof args);
    if (n >= 0) {
        struct stat st {};
        // Follows links as the attribute call does (flags 0), so size and mark belong to the same
        // file.
        const bool known = ::fstatat(m_dir, path.constData() + slash + 1, &st, 0) == 0;
        return trusted(parse(QByteArray(buffer, qsizetype(n))), known ? qint64(st.st_size) : -1);
    }
    if (errno == ENOSYS || errno == EINVAL || errno == EPERM)
        g_noGetxattrat = true;  // an older system, or a sandbox that refuses the call: by path from now on
    if (errno == ENODATA || errno == ENOTSUP)
        return std::nullopt;  // no mark, or a file system that keeps none
    return result_mark::read(file);  // a long value, or whatever else: as ever
#else
    return result_mark::read(file);
#endif
}

}  // namespace result_mark
