// The ledger's guards: the writer's lock as a lease, the check that a file is a database
// before SQLite opens it, and failures in words that name their cause.
#include "core/archive/ledger.h"

#include "core/batch/batch_context.h"
#include "core/files/fs_utils.h"
#include "core/files/pathing.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>


// One writer per ledger: a second run on the same file (two shards given one ledger) would
// interleave its outcomes with the first one's.
QString Ledger::lock(const QString& path, bool breakLock, bool watch)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (const auto e = writeAccessError(folder))
        return QStringLiteral("%1: the folder %2 takes no new files (%3)")
            .arg(path, folder, QString::fromLocal8Bit(e->message().c_str()));
    if (QFileInfo(m_path).isFile() && !QFileInfo(m_path).isWritable())
        return QStringLiteral("%1: the file is read-only").arg(path);
    auto lease = std::make_unique<LedgerLease>();
    if (const QString e = lease->take(m_path + QStringLiteral(".lock"), path, {breakLock, watch}); !e.isEmpty())
        return e;
    // The run it was taken from is over: what it left half-written goes when this run tidies.
    if (const auto& owner = lease->tookOverFrom())
        treatAsAbandoned(hostTagOf(owner->host), owner->pid);
    m_lease = std::move(lease);
    auto* timer = new QTimer;
    timer->setInterval(LedgerLease::renewSeconds() * 1000);
    QObject::connect(timer, &QTimer::timeout, timer, [this] { renewLease(); });
    timer->start();
    m_leaseTimer.reset(timer);
    return {};
}

void Ledger::renewLease()
{
    if (m_lease)
        m_lease->renew();
}

// Another run took the lock over (it judged this one dead, or was told to break it): this run
// writes nothing more, so that two writers never meet in the file.
QString Ledger::leaseLost() const
{
    return QStringLiteral("%1: another run took over the ledger's lock (%2); nothing more was written to it")
        .arg(m_path, m_lease ? m_lease->holder() : QStringLiteral("?"));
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

