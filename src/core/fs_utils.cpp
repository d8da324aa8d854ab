/*
 * Qt-path wrappers around std::filesystem; space and equivalent are called in their error_code
 * forms, so failures come back as return values.
 */
#include "core/fs_utils.h"

#include "core/log.h"

#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

std::filesystem::path fsPath(const QString& path)
{
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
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
    // available, unlike free, leaves out space reserved for privileged processes.
    return qint64(info.available);
}

bool sameFile(const QString& a, const QString& b)
{
    std::error_code ec;
    // A missing file sets ec and gives false.
    return std::filesystem::equivalent(fsPath(a), fsPath(b), ec) && !ec;
}
