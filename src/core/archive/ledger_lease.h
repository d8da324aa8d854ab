#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

// The lock beside a ledger, held as a lease that needs no shared clock. Its owner renews it
// every few seconds by counting up a number in the file. Another run judges a lock from
// another machine only by what it sees itself: a lock whose file does not change while it
// watches for a lease period, on its own monotonic clock, has lost its owner. One machine's
// clock is never compared with another's, so a share between hosts whose clocks disagree
// (NFS without lockd, SMB, sshfs) cannot hand a live lease to a second writer.
//
// File: the owner's pid, program and host on the first three lines (as QLockFile writes them,
// so older versions read who holds it), then "kestrova-lease NONCE RENEW COUNTER".
class LedgerLease {
public:
    LedgerLease() = default;
    LedgerLease(const LedgerLease&) = delete;
    LedgerLease& operator=(const LedgerLease&) = delete;
    ~LedgerLease();  // releases a lease still held

    struct Options {
        bool breakLock = false;  // take it whatever it holds
        bool watch = false;      // watch another machine's lock (else refuse it at once)
    };
    // Takes the lock `lockPath` for the ledger shown as `shown`; an error text names the holder.
    QString take(const QString& lockPath, const QString& shown, const Options& options);
    // Counts the renewal up (the owner's timer calls it every renewSeconds()).
    void renew();
    // Whether the lock at the path is still the one this run took (checked before each write).
    bool held() const;
    // Who holds the lock now, in words ("process 4242 on node7").
    QString holder() const;
    // The run on another machine this one took the lock over from (it stopped renewing, or
    // --break-lock): its pid and host, as its lock said.
    struct Owner {
        qint64 pid = 0;
        QString host;
    };
    const std::optional<Owner>& tookOverFrom() const { return m_tookOverFrom; }

    // How long a lock from another machine must stay unchanged before it is taken over, and
    // how often the owner renews: 300 s and 30 s, or KESTROVA_LEDGER_LEASE seconds and a tenth.
    static int leaseSeconds();
    static int renewSeconds();

private:
    struct Seen;
    static Seen look(const QByteArray& path);
    bool removeIfStill(const Seen& seen) const;

    std::optional<Owner> m_tookOverFrom;
    int m_fd = -1;
    QByteArray m_path;
    QByteArray m_nonce;
    quint64 m_counter = 0;
    qint64 m_counterOffset = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};
