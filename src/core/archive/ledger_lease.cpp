#include "core/archive/ledger_lease.h"

#include "core/files/native_names.h"
#include "core/tools/process.h"
#include "model/log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_WIN
#include <io.h>
#endif

namespace {
// The lock file is opened without following a link, kept from the tools the program starts,
// and (on Windows) in binary mode.
#ifdef Q_OS_WIN
constexpr int kOpenFlags = _O_NOINHERIT | _O_BINARY;
int syncFile(int fd) { return _commit(fd); }
qint64 writeAt(int fd, const QByteArray& text, qint64 offset)
{
    return _lseeki64(fd, offset, SEEK_SET) == offset ? ::write(fd, text.constData(), unsigned(text.size())) : -1;
}
void touchFile(int) {}  // the counter is what is judged; the time only served older versions
qint64 mtimeNsOf(const struct stat& st) { return qint64(st.st_mtime) * 1000000000; }
#else
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW;
int syncFile(int fd) { return ::fsync(fd); }
qint64 writeAt(int fd, const QByteArray& text, qint64 offset)
{
    return ::pwrite(fd, text.constData(), size_t(text.size()), off_t(offset));
}
void touchFile(int fd) { ::futimens(fd, nullptr); }  // for older versions, which judge a lock by its time
qint64 mtimeNsOf(const struct stat& st) { return qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec; }
#endif
}  // namespace

// What a look at the lock file found: its bytes and the file they were read from. Two looks
// that differ in either saw a renewal, a release or a new owner.
struct LedgerLease::Seen {
    bool exists = false;
    QByteArray content;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 mtimeNs = 0;
    bool operator==(const Seen& o) const
    {
        return exists == o.exists && content == o.content && device == o.device && inode == o.inode && mtimeNs == o.mtimeNs;
    }
    // The owner as the first three lines say, and its renewal interval (an older version's
    // lock says none: its 30 s).
    qint64 pid() const { return content.split('\n').value(0).toLongLong(); }
    QString host() const { return QString::fromUtf8(content.split('\n').value(2)); }
    int renew() const
    {
        const QList<QByteArray> words = content.split('\n').value(3).split(' ');
        const int r = words.size() == 4 && words[0] == "kestrova-lease" ? words[2].toInt() : 0;
        return r > 0 ? r : 30;
    }
};

namespace {
constexpr int kDefaultLease = 300;

QByteArray counterText(quint64 counter)
{
    return QByteArray::number(counter, 16).rightJustified(16, '0');
}
}  // namespace

int LedgerLease::leaseSeconds()
{
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("KESTROVA_LEDGER_LEASE", &ok);
    return ok && given >= 2 ? given : kDefaultLease;
}

int LedgerLease::renewSeconds()
{
    return std::max(1, leaseSeconds() / 10);
}

LedgerLease::Seen LedgerLease::look(const QByteArray& path)
{
    Seen seen;
    const int fd = ::open(path.constData(), O_RDONLY | kOpenFlags);
    if (fd < 0)
        return seen;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        seen.exists = true;
        seen.device = st.st_dev;
        seen.inode = st.st_ino;
        seen.mtimeNs = mtimeNsOf(st);
        char buffer[1024];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            seen.content = QByteArray(buffer, qsizetype(n));
    }
    ::close(fd);
    return seen;
}

// Removes the lock file only while it is still the one that was judged.
bool LedgerLease::removeIfStill(const Seen& seen) const
{
    if (!(look(m_path) == seen))
        return false;
    return ::unlink(m_path.constData()) == 0 || errno == ENOENT;
}

QString LedgerLease::take(const QString& lockPath, const QString& shown, const Options& options)
{
    m_path = nativePath(lockPath);
    const QString myHost = QSysInfo::machineHostName();
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | kOpenFlags, 0644);
        if (fd >= 0) {
            m_nonce = QByteArray::number(QRandomGenerator::global()->generate64(), 16);
            const QByteArray head = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                    + QCoreApplication::applicationName().toUtf8() + '\n' + myHost.toUtf8() + '\n'
                                    + "kestrova-lease " + m_nonce + ' ' + QByteArray::number(renewSeconds()) + ' ';
            m_counterOffset = head.size();
            const QByteArray content = head + counterText(m_counter) + '\n';
            struct stat st {};
            if (::write(fd, content.constData(), unsigned(content.size())) != content.size() || syncFile(fd) != 0
                || ::fstat(fd, &st) != 0) {
                const int e = errno;
                ::close(fd);
                ::unlink(m_path.constData());
                return QStringLiteral("%1: cannot write the lock file %1.lock (%2)").arg(shown, QString::fromLocal8Bit(std::strerror(e)));
            }
            m_fd = fd;
            m_device = st.st_dev;
            m_inode = st.st_ino;
            return {};
        }
        if (errno != EEXIST)
            return QStringLiteral("%1: cannot create the lock file %1.lock (%2)")
                .arg(shown, errno == EACCES ? QStringLiteral("permission denied") : QString::fromLocal8Bit(std::strerror(errno)));
        const Seen seen = look(m_path);
        if (!seen.exists)
            continue;  // released meanwhile
        const qint64 pid = seen.pid();
        const QString host = seen.host();
        if (options.breakLock) {
            if (removeIfStill(seen) && !host.isEmpty() && host != myHost)
                m_tookOverFrom = Owner{pid, host};
            continue;
        }
        if (host.isEmpty() || host == myHost) {
            if (processRuns(pid) && pid != QCoreApplication::applicationPid())
                return QStringLiteral("%1 is in use by another run (process %2 on this machine)").arg(shown).arg(pid);
            removeIfStill(seen);  // its program has died: taken over at once
            continue;
        }
        // Another machine's: alive while it changes, as this run sees it on its own clock.
        const int watchSeconds = std::max(leaseSeconds(), 3 * seen.renew() + 1);
        const QString refusal = QStringLiteral("%1 is in use by another run (process %2 on %3, %4). A run that "
                                               "ended without releasing it (a node that died) loses it to a run that "
                                               "finds it unchanged for %5 s; --break-lock takes it now, if that run is "
                                               "surely over")
                                    .arg(shown)
                                    .arg(pid)
                                    .arg(host);
        if (!options.watch)
            return refusal.arg(QStringLiteral("renewing its lease every %1 s").arg(seen.renew())).arg(watchSeconds);
        klog::warning(QStringLiteral("%1 is in use by process %2 on %3: watching whether it renews its lease, for up to %4 s")
                          .arg(shown)
                          .arg(pid)
                          .arg(host)
                          .arg(watchSeconds));
        QElapsedTimer watched;
        watched.start();
        bool changed = false;
        while (watched.elapsed() < qint64(watchSeconds) * 1000) {
            QThread::msleep(250);
            const Seen now = look(m_path);
            if (!(now == seen)) {  // counted up, touched (an older version), released or taken
                changed = true;
                break;
            }
        }
        if (!changed) {
            if (removeIfStill(seen))
                m_tookOverFrom = Owner{pid, host};
            continue;
        }
        const Seen now = look(m_path);
        if (!now.exists)
            continue;  // released while this run watched: take it
        return refusal.arg(QStringLiteral("which renewed its lease while this run watched")).arg(watchSeconds);
    }
    return QStringLiteral("%1: the lock file %1.lock keeps changing hands; try again").arg(shown);
}

void LedgerLease::renew()
{
    if (m_fd < 0 || !held())
        return;
    ++m_counter;
    const QByteArray text = counterText(m_counter);
    if (writeAt(m_fd, text, m_counterOffset) == text.size())
        syncFile(m_fd);
    touchFile(m_fd);
}

bool LedgerLease::held() const
{
    if (m_fd < 0)
        return false;
#ifdef Q_OS_WIN
    // No inode numbers here: the lock is ours while it holds our nonce.
    return look(m_path).content.contains(" " + m_nonce + " ");
#else
    struct stat st {};
    return ::stat(m_path.constData(), &st) == 0 && st.st_dev == m_device && st.st_ino == m_inode;
#endif
}

QString LedgerLease::holder() const
{
    const Seen seen = look(m_path);
    if (!seen.exists)
        return QStringLiteral("no one");
    return QStringLiteral("process %1 on %2").arg(seen.pid()).arg(seen.host());
}

LedgerLease::~LedgerLease()
{
    if (m_fd < 0)
        return;
    if (held())
        ::unlink(m_path.constData());
    ::close(m_fd);
}
