#include "core/batch/batch_context.h"

#include "core/tools/process.h"

#include "core/files/pathing.h"
#include "core/files/placement.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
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

namespace {
// How long another machine's temporary file is kept: its program cannot be asked whether it
// still runs, but none works on one file for a week.
constexpr qint64 kForeignSeconds = 7 * 24 * 3600;
}  // namespace

namespace {
QMutex g_abandonedMutex;
QSet<QString> g_abandoned;  // "tag.pid" of runs elsewhere known to be over
// When this process began (as the program's libraries were set up): a temporary with this
// process's number that is older is an earlier process's that had the same number (Windows,
// and Wine most of all, hand numbers out again soon). Two seconds allow for FAT's clock.
const qint64 g_processStartNs = QDateTime::currentMSecsSinceEpoch() * 1000000;
constexpr qint64 kTimestampSlackNs = 2'000'000'000;
}  // namespace

void treatAsAbandoned(quint32 hostTag, qint64 pid)
{
    QMutexLocker lock(&g_abandonedMutex);
    g_abandoned.insert(QStringLiteral("%1.%2").arg(hostTag, 8, 16, QLatin1Char('0')).arg(pid));
}

int removeAbandonedTemporaries(const QString& dir)
{
    static const QRegularExpression tagRe(QStringLiteral("^([0-9a-f]{8})\\.(\\d+)-"));
    const QString mark = QLatin1String(kTemporaryMark);
    int removed = 0;
    QDirIterator it(dir, {mark + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    while (it.hasNext()) {
        const QString path = it.next();
        const QRegularExpressionMatch m = tagRe.match(it.fileName().mid(mark.size()));
        if (!m.hasMatch())
            continue;  // not a name this program makes
        const std::optional<EntryStatus> entry = entryStatus(path);
        if (!entry || !entry->regular)
            continue;
        bool abandoned = false;
        if (m.captured(1).toUInt(nullptr, 16) == hostTag()) {
            const qint64 pid = m.captured(2).toLongLong();
            if (pid == QCoreApplication::applicationPid())
                abandoned = entry->ctimeNs < g_processStartNs - kTimestampSlackNs
                            && entry->mtimeNs < g_processStartNs - kTimestampSlackNs;
            else
                abandoned = !processRuns(pid);
        } else {
            {
                QMutexLocker lock(&g_abandonedMutex);
                abandoned = g_abandoned.contains(m.captured(1) + QLatin1Char('.') + m.captured(2));
            }
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            abandoned = abandoned || (now - entry->ctimeNs / 1000000000 > kForeignSeconds
                                      && now - entry->mtimeNs / 1000000000 > kForeignSeconds);
        }
        if (abandoned && QFile::remove(path))
            ++removed;
    }
    return removed;
}

void removeAbandonedTemporaries(const QList<Item>& items, const ConversionParams& params, QSet<QString>* done)
{
    QSet<QString> folders;
    QSet<QString>& tidied = done ? *done : folders;
    for (const Item& item : items) {
        const QString folder = getOutputDir(QFileInfo(item.path).absolutePath(), item.anchor, params.custom_output_dir,
                                            params.custom_output_dir_path, params.keep_dir_struct);
        if (!tidied.contains(folder)) {
            tidied.insert(folder);
            removeAbandonedTemporaries(folder);
        }
    }
}

QString reserveTemporaryFile(BatchContext& ctx, const QString& dir, const QString& name, const QString& ext)
{
    QMutexLocker lock(&ctx.mutex);
    // The first time a batch writes into a folder, it removes what killed runs left there.
    if (!ctx.tidied.contains(dir)) {
        ctx.tidied.insert(dir);
        removeAbandonedTemporaries(dir);
    }
    QSet<QString> refused = ctx.reserved;
    QString path;
    for (int attempt = 0; attempt < 64; ++attempt) {
        path = getUniqueFilePath(dir, QLatin1String(kTemporaryMark) + ownerPrefix() + name, ext, true, &refused);
        const std::error_code ec = createPlaceholder(path);
        if (ec != std::errc::file_exists)
            break;  // made; or the folder takes no files, which the tool will report
        refused.insert(path);  // a link, a folder or another program's file: try another name
    }
    ctx.reserved.insert(path);
    return path;
}
