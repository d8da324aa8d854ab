#pragma once

#include "core/batch/batch_driver.h"
#include "core/archive/folder_watch.h"
#include "core/archive/ledger.h"
#include "model/items.h"
#include "model/outcome.h"
#include "model/records.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <memory>
#include <optional>

// Watching a folder: files that settle there are converted in batches on a driver, one batch
// after another, with the settings of the moment the watch began. The window and the command
// line both run their watch through this class; they only render what it reports.
//
// A watch never takes a result for a new image: not its own (by their resolved paths, so a
// result folder named through a link is known), not one of another process or of an earlier
// run (results carry a mark, see result_mark.h; the ledger lists its results), and never a
// temporary file. A file that is already in the target's format is left alone with a row
// that says so: re-encoding it would only lose quality, and two watches on one folder would
// feed on each other's results.
class WatchSession : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString root;
        int settleMs = 3000;
        int pollMs = 500;
        int rescanMs = 30000;
        ConversionParams params;
        AppSettings settings;
        int threads = 1;
    };
    // The ledger's part, when one is kept. `filter` takes out what the ledger lists as done
    // and may answer later (the window's ledger works on a thread of its own); `isResult` says
    // whether the ledger lists a path as a result.
    struct LedgerAccess {
        using Done = std::function<void(const QList<Item>& left, const LedgerFiltered& filtered)>;
        std::function<void(const QList<Item>& items, Done done)> filter;
        std::function<bool(const QString& path)> isResult;
    };

    // The driver runs the batches; its outcome, exception and progress signals are the door's
    // to show. Without `ledger`, the files already there at the start are left alone.
    WatchSession(BatchDriver& driver, Options options, std::optional<LedgerAccess> ledger, QObject* parent = nullptr);

    // Lists the folder and starts watching; an error text when it cannot.
    QString start();
    // Takes nothing new; the files under way finish (finished() follows when none are).
    void stop();
    bool watching() const { return m_watch && m_watch->watching(); }
    // A batch is running, or the ledger is looking at the next one.
    bool busy() const { return m_driver.isRunning() || m_filtering; }
    // Every batch's totals so far, the running one included.
    BatchTotals totals() const;
    // Files left alone because they are already in the target's format.
    int leftAlone() const { return m_leftAlone; }
    QString root() const { return m_watch ? m_watch->root() : m_options.root; }

    // Whether the watch must never take `path` (a result or a temporary file).
    bool isExcluded(const QString& path) const;
    // Whether a file in the watch is already in the target's format (and so left alone).
    static bool inTargetFormat(const QString& path, Format format);

signals:
    void batchStarting(int count);
    // A row for a file the watch did not convert: id, message, absolute path.
    void row(const QString& id, const QString& message, const QString& path);
    // The ledger could not be read: the watch stops.
    void ledgerFailed(const QString& error);
    void changed();
    // Stopped, and the last batch has ended.
    void finished();

private:
    void take(const QList<Item>& settled);
    void startNext();
    void onFiltered(const QList<Item>& left, const LedgerFiltered& filtered);
    void run(const QList<Item>& items, const LedgerFiltered& filtered);

    BatchDriver& m_driver;
    Options m_options;
    std::optional<LedgerAccess> m_ledger;
    std::unique_ptr<FolderWatch> m_watch;
    QList<Item> m_waiting;
    QSet<QString> m_produced;  // resolved paths of the results this watch made
    BatchTotals m_done;        // the batches that have ended
    bool m_filtering = false;
    bool m_stopped = false;
    int m_leftAlone = 0;
};
