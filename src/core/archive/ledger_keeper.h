#pragma once

#include "core/archive/ledger.h"
#include "model/items.h"
#include "model/outcome.h"

#include <QObject>
#include <QThread>

#include <functional>
#include <memory>

// The window's ledger, kept on a thread of its own: looking up a long list and writing every
// outcome (a commit each) never holds up the window. Calls return at once; their work runs in
// order on the ledger's thread.
class LedgerKeeper : public QObject {
    Q_OBJECT
public:
    explicit LedgerKeeper(QObject* parent = nullptr);
    ~LedgerKeeper() override;  // writes what is queued, then closes the ledger

    using FilterDone = std::function<void(const QList<Item>& left, const LedgerFiltered& filtered, const QString& error)>;
    // Opens the ledger at `path` (closing another one) and takes out the items it lists as
    // done; `done` runs on this object's thread. An error names the ledger's problem.
    void filter(const QString& path, const QList<Item>& items, qint64 settingsKey, bool retryFailed, FilterDone done);
    // Whether `path` is a result the open ledger lists (for a watch; runs on the caller's
    // thread, waiting for the ledger's).
    bool isResult(const QString& path);
    void record(const Outcome& outcome, qint64 settingsKey);
    void close();

signals:
    void writeFailed(const QString& error);

private:
    QThread m_thread;
    QObject* m_home;                    // lives on m_thread; the ledger's calls run through it
    std::unique_ptr<Ledger> m_ledger;   // touched only on m_thread
    QString m_path;                     // likewise
};
