#pragma once

#include "core/archive/ledger_lease.h"

#include "model/items.h"

#include "model/outcome.h"
#include "model/records.h"

#include <QHash>
#include <QString>

#include <functional>

#include <memory>
#include <optional>

// The ledger: an SQLite file that keeps every item's outcome, so that a run over the same
// files (a re-run after an interruption, a shard resubmitted by a scheduler) converts only
// what is not done yet. Each outcome is stored under the source's path, size and
// modification time and a hash of the settings that shape the result; it is committed as
// soon as the item ends (write-ahead log), so a killed run loses only the items in flight.
//
// One program writes a ledger at a time: a lock file beside it refuses a second. The lock is a
// lease (see LedgerLease): its owner renews it every 30 s. A lock whose program has died on
// this machine is taken over at once; one from another machine (a node that died, with the
// ledger on a shared mount) once a run watching it sees it unchanged for five minutes, or at
// once with `breakLock`. Before each write the ledger checks that the lock is still its own.
//
// A ledger is checked before it is trusted (SQLite's quick check): a damaged or foreign file
// is refused, never read as "nothing done".
class Ledger {
public:
    Ledger();
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // Opens (or creates) the ledger for writing; an error text names the problem.
    // `watch`: wait and watch another machine's lock for its lease period (the command line),
    // else refuse it at once (the window).
    QString open(const QString& path, bool breakLock = false, bool watch = false);
    // Opens an existing ledger to read it only (merging shards' ledgers).
    QString openReadOnly(const QString& path);
    QString path() const { return m_path; }
    bool isOpen() const { return m_q != nullptr; }

    // What a run with these settings has done to a source before.
    enum class Seen { Never, Converted, Failed, Result, ResultGone, Error };
    // `settingsKey` from settingsKey(). A path the ledger lists as a result is a Result,
    // whatever else it is.
    // ResultGone: converted, but the recorded result is missing or no longer its recorded size
    // (`gone` then says which file and what became of it). Error: the ledger could not be read
    // (lastError() says why).
    struct Gone {
        QString result;
        QString what;
    };
    Seen lookup(const QString& source, qint64 size, qint64 modifiedMs, qint64 settingsKey, Gone* gone = nullptr);
    QString lastError() const { return m_error; }
    // Whether the ledger lists `path` as a result (no look at the file itself).
    bool listsAsResult(const QString& path);
    // Whether `source` was converted (or skipped) under these settings by an earlier run,
    // whatever became of it since (deleted as asked, say).
    bool doneBefore(const QString& source, qint64 settingsKey);
    // Stores an item's outcome (replacing an earlier one of the same source and settings).
    // Canceled items are not stored: they are simply not done.
    QString record(const Outcome& outcome, qint64 settingsKey);

    // The settings the ledger was written with (for the merged report), as stored by
    // setSettings; empty when none.
    ordered_json settings();
    void setSettings(const ordered_json& params);

    // Every stored outcome, in the order they were stored.
    template <typename F>
    void forEach(F&& visit);

    // A hash of what shapes a result: the conversion settings (not where a taken name goes,
    // nor what happens to the source afterwards) and the encoder settings.
    static qint64 settingsKey(const ConversionParams& params, const AppSettings& settings);

private:
    QString openWith(const QString& path, bool readOnly, bool breakLock, bool watch = false);
    QString lock(const QString& path, bool breakLock, bool watch);
    QString leaseLost() const;
    QString check(const QString& path);
    QString failure(const QString& what) const;
    QString folderPath(qint64 id);
    void renewLease();
    QString exec(const QString& sql);
    qint64 folderId(const QString& folder, bool create);
    bool isListedResult(qint64 folder, const QByteArray& name);
    qint64 settingsId(qint64 hash, bool create);
    void forEachRow(const std::function<void(const Outcome&)>& visit);

    struct Statements;
    std::unique_ptr<Statements> m_q;
    QString m_connection;
    QString m_path;
    std::unique_ptr<LedgerLease> m_lease;
    QHash<QString, qint64> m_folders;  // folder path → id, as far as seen
    QHash<qint64, qint64> m_settingsIds;
    QHash<qint64, QString> m_folderPaths;  // id → folder path, as far as read
    QString m_error;
    bool m_checks = false;  // the outcomes carry verification and fingerprints
    std::unique_ptr<QObject> m_leaseTimer;
};

template <typename F>
void Ledger::forEach(F&& visit)
{
    forEachRow(std::function<void(const Outcome&)>(std::forward<F>(visit)));
}

// What a ledger took out of a run's items.
struct LedgerFiltered {
    int done = 0;          // converted (or skipped) before under the same settings
    int failedBefore = 0;  // failed before; retried only when asked
    int results = 0;       // results of earlier runs, never inputs
    // Converted before, but the result is gone: converted again, with a row that says so
    // (source path → warning id and message).
    QHash<QString, ErrorRow> gone;
    int reconverted = 0;   // how many were gone, over every filtering
    QString error;         // the ledger could not be read: nothing may be converted
};

// The items the ledger has no finished outcome for (with `retryFailed`, also the failed ones,
// and always those whose recorded result is gone). On a read error `filtered->error` is set.
QList<Item> filterByLedger(Ledger& ledger, const QList<Item>& items, qint64 settingsKey, bool retryFailed,
                           LedgerFiltered* filtered);
