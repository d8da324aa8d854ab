#include "core/files/fs_utils.h"

#include "model/log.h"
#include "core/files/native_names.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <fstream>
#include <vector>
#include <QFileInfo>
#include <QStorageInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <unistd.h>
#endif

std::filesystem::path fsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(nativePath(path).toStdString());
#endif
}

QString fromFsPath(const std::filesystem::path& path)
{
#ifdef Q_OS_WIN
    return QDir::fromNativeSeparators(QString::fromStdWString(path.wstring()));
#else
    return decodeNativeName(QByteArray::fromStdString(path.string()));
#endif
}

qint64 getFreeSpaceLeft(const QString& path)
{
    std::error_code ec;
    const auto info = std::filesystem::space(fsPath(path), ec);
    if (ec) {
        klog::error(QStringLiteral("[getFreeSpaceLeft] %1").arg(QString::fromStdString(ec.message())));
        return -1;
    }
    // A file system that keeps no count (some FUSE and network ones) reports a size of 0:
    // its free space is unknown, not none.
    if (info.capacity == 0)
        return -1;
    return qint64(info.available);
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code ec;
    // Two hard links to one file count as the same. If neither path exists the call sets an error
    // and the answer is false.
    return std::filesystem::equivalent(fsPath(a), fsPath(b), ec) && !ec;
}

QString osErrorText(const std::error_code& ec, const QString& path)
{
    QString text = QStringLiteral("[Errno %1] %2").arg(ec.value()).arg(QString::fromStdString(ec.message()));
    if (!path.isEmpty())
        text += QStringLiteral(": '%1'").arg(path);
    return text;
}

std::optional<QString> removeFile(const QString& path)
{
    std::error_code ec;
    // remove() returns false without an error for a missing file, so that case is given its own
    // error code here.
    if (!std::filesystem::remove(fsPath(path), ec) && !ec)
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    return ec ? std::optional(osErrorText(ec, path)) : std::nullopt;
}

namespace {
std::optional<std::error_code> accessError(const QString& path, [[maybe_unused]] bool write)
{
#ifdef Q_OS_WIN
    // Windows has no access() that answers for ACLs, and folders often carry a read-only
    // attribute that only means "customised": assume yes and let the tools find out.
    Q_UNUSED(path);
    return std::nullopt;
#else
    // Creating a file in a folder needs the search right (X_OK) as well as the write right. errno
    // must be read before another call can change it.
    if (::access(nativePath(path).constData(), write ? (W_OK | X_OK) : R_OK) == 0)
        return std::nullopt;
    return std::error_code(errno, std::generic_category());
#endif
}
}  // namespace

std::optional<std::error_code> writeAccessError(const QString& dir)
{
    return accessError(dir, true);
}

std::optional<std::error_code> readAccessError(const QString& file)
{
    return accessError(file, false);
}

QString sha256Of(const QString& path)
{
    // By the path's own bytes: a name that is not valid UTF-8 is out of QFile's reach.
    std::ifstream in(fsPath(path), std::ios::binary);
    if (!in)
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    std::vector<char> buffer(1 << 20);
    while (in) {
        in.read(buffer.data(), std::streamsize(buffer.size()));
        if (in.gcount() > 0)
            hash.addData(QByteArrayView(buffer.data(), qsizetype(in.gcount())));
    }
    if (in.bad())
        return {};
    return QString::fromLatin1(hash.result().toHex());
}
