#include "core/batch_context.h"

#include "core/pathing.h"
#include "core/placement.h"

#include <QDir>
#include <QMutexLocker>

namespace {
const QString kPrefix = QStringLiteral("kestrova-tools-");
const QString kLockName = QStringLiteral(".lock");
}  // namespace

ToolTempFolder::ToolTempFolder() : m_dir(QDir(QDir::tempPath()).filePath(kPrefix + QStringLiteral("XXXXXX")))
{
    if (!m_dir.isValid())
        return;
    m_lock = std::make_unique<QLockFile>(m_dir.filePath(kLockName));
    m_lock->tryLock(0);
}

ToolTempFolder::~ToolTempFolder()
{
    if (m_lock)
        m_lock->unlock();
    // QTemporaryDir removes the folder and whatever the tools left in it.
}

QString ToolTempFolder::path() const
{
    return m_dir.isValid() ? m_dir.path() : QString();
}

void ToolTempFolder::removeAbandoned()
{
    QDir temp(QDir::tempPath());
    const QStringList names = temp.entryList({kPrefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString& name : names) {
        QDir dir(temp.filePath(name));
        if (!QFileInfo::exists(dir.filePath(kLockName)))
            continue;  // not ours, or just being made
        QLockFile lock(dir.filePath(kLockName));
        lock.setStaleLockTime(0);
        // Succeeds only when no living program holds the lock (a stale lock is taken over).
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        dir.removeRecursively();
    }
}

QString reserveTemporaryFile(BatchContext& ctx, const QString& dir, const QString& name, const QString& ext)
{
    QMutexLocker lock(&ctx.mutex);
    QSet<QString> refused = ctx.reserved;
    QString path;
    for (int attempt = 0; attempt < 64; ++attempt) {
        path = getUniqueFilePath(dir, QLatin1String(kTemporaryMark) + name, ext, true, &refused);
        const std::error_code ec = createPlaceholder(path);
        if (ec != std::errc::file_exists)
            break;  // made; or the folder takes no files, which the tool will report
        refused.insert(path);  // a link, a folder or another program's file: try another name
    }
    ctx.reserved.insert(path);
    return path;
}
