// The ledger's guards: the writer's lock as a lease, the check that a file is a database
// before SQLite opens it, and failures in words that name their cause.
#include "core/archive/ledger.h"

#include "core/files/fs_utils.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>

// One writer per ledger: a second run on the same file (two shards given one ledger) would
// interleave its outcomes with the first one's.
QString Ledger::lock(const QString& path, bool breakLock)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (const auto e = writeAccessError(folder))
        return QStringLiteral("%1: the folder %2 takes no new files (%3)")
            .arg(path, folder, QString::fromLocal8Bit(e->message().c_str()));
    if (QFileInfo(m_path).isFile() && !QFileInfo(m_path).isWritable())
        return QStringLiteral("%1: the file is read-only").arg(path);
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    // A lock from another machine is stale once its lease has run out; one of a program that
    // has died on this machine is stale at once (QLockFile looks for the process).
    m_lock->setStaleLockTime(kLeaseSeconds * 1000);
    if (breakLock)
        m_lock->removeStaleLockFile();
    if (m_lock->tryLock(0)) {
        auto* timer = new QTimer;
        timer->setInterval(30000);
        QObject::connect(timer, &QTimer::timeout, timer, [this] { renewLease(); });
        timer->start();
        m_leaseTimer.reset(timer);
        return {};
    }
    if (m_lock->error() != QLockFile::LockFailedError)
        return QStringLiteral("%1: cannot create the lock file %1.lock (%2)")
            .arg(path, m_lock->error() == QLockFile::PermissionError ? QStringLiteral("permission denied")
                                                                      : QStringLiteral("unknown error"));
    qint64 pid = 0;
    QString host, app;
    m_lock->getLockInfo(&pid, &host, &app);
    const qint64 age = QFileInfo(m_path + QStringLiteral(".lock")).lastModified().secsTo(QDateTime::currentDateTime());
    if (host.isEmpty() || host == QSysInfo::machineHostName())
        return QStringLiteral("%1 is in use by another run (process %2 on this machine)").arg(path).arg(pid);
    return QStringLiteral("%1 is in use by another run (process %2 on %3, lease renewed %4 s ago). A run that ended "
                          "without releasing it (a node that died) loses it when %5 s pass without renewal; "
                          "--break-lock takes it now, if that run is surely over")
        .arg(path)
        .arg(pid)
        .arg(host)
        .arg(qMax<qint64>(0, age))
        .arg(kLeaseSeconds);
}

void Ledger::renewLease()
{
    if (m_lock && m_lock->isLocked())
        ::utimensat(AT_FDCWD, QFile::encodeName(m_path + QStringLiteral(".lock")).constData(), nullptr, 0);
}

// A file that is there but not an SQLite database of its own (a report written over it, a
// copy cut short) is never taken for an empty ledger.
QString Ledger::check(const QString& path)
{
    QFile file(m_path);
    if (!file.exists() || file.size() == 0)
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(path, file.errorString());
    if (file.read(16) != QByteArray("SQLite format 3\0", 16))
        return QStringLiteral("%1: not a ledger (not an SQLite database); refused").arg(path);
    return {};
}

// A failed write or read, in words that name the cause: a full disk says so (SQLite's own
// text for it is vague, and Qt's may be empty).
QString Ledger::failure(const QString& what) const
{
    const qint64 free = getFreeSpaceLeft(QFileInfo(m_path).absolutePath());
    if (free >= 0 && free < 1024 * 1024)
        return QStringLiteral("%1: no space left on the disk that holds it (%2 bytes free)").arg(m_path).arg(free);
    QString text = what.trimmed();
    if (text.isEmpty() || text == QLatin1String("Unknown error"))
        text = QStringLiteral("%1: SQLite could not write it").arg(m_path);
    return text;
}

