#pragma once

#include "core/batch/batch_context.h"
#include "model/items.h"
#include "model/outcome.h"
#include "model/records.h"
#include "core/batch/thread_manager.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

#include <QThreadPool>

// A message the front end shows (a message box in the window, a line in the terminal).
struct Notice {
    QString title;
    QString text;
    QString details;
};

// Turns a list of items into one worker per item on a thread pool and counts their reports.
// Used alike by the window and by the command-line front end; it reports only through
// signals and never touches widgets.
class BatchDriver : public QObject {
    Q_OBJECT
public:
    // Without a pool the driver uses one of its own. Not Qt's global pool: Qt's raster paint
    // engine runs its drawing tasks there, and workers blocked on long tool runs would
    // freeze the window until the batch ends.
    explicit BatchDriver(ToolRegistry registry = ToolRegistry::program(), QThreadPool* pool = nullptr,
                         QObject* parent = nullptr);

    // The checks before a batch, in order. Returns the refusal that stops the batch, if any.
    // May change `params` (downscaling is switched off for Smallest Lossless); non-fatal
    // notices are added to `notices`.
    static std::optional<Notice> safetyChecks(ConversionParams& params, int listRowCount, QList<Notice>* notices);

    // Starts a batch of the accepted items; returns their count (0: nothing was started).
    // `unique`: the caller made sure each file comes once (see uniqueItems).
    int start(const ConversionParams& params, const AppSettings& settings, const QList<Item>& pairs,
              int usedThreadCount, bool unique = false);

    // A batch whose items are still being listed: started with the first of them like
    // `start` (each file once, as the caller made sure), given the rest by `append` in the
    // order they are to run, and ended only after `endInput`, when every item has reported.
    int startListing(const ConversionParams& params, const AppSettings& settings, const QList<Item>& first,
                     int usedThreadCount);
    // More items of the listing batch, with the rows they add when they convert (see setNotes).
    void append(const QList<Item>& more, const QHash<QString, ErrorRow>& notes = {});
    void endInput();
    bool isListing() const { return m_listing; }

    // Rows the next batch adds to an item that converts (source path → warning id and message),
    // such as a ledger's result that went missing.
    void setNotes(QHash<QString, ErrorRow> notes) { m_notes = std::move(notes); }
    // Sources that are not in the batch but that no result may replace under "Replace"
    // (files a scan left out as results of others); canonical paths.
    void setProtected(QSet<QString> paths) { m_protected = std::move(paths); }

    // For the next batch: a result this very conversion made before, in any process (by its
    // mark), counts as done. For resumes with a ledger and for watches.
    void setResume(bool on) { m_resume = on; }
    // Every batch started from now on fingerprints its sources and results (see BatchContext).
    void setFingerprints(bool on) { m_fingerprints = on; }

    const Items& items() const { return m_items; }
    // After task_status::cancel(): cancels every item that has no worker yet, at once.
    void dropQueue();
    // What the outcomes of the current (or last) batch add up to.
    const BatchTotals& totals() const { return m_totals; }
    bool isRunning() const { return m_running; }
    // Whether `path` is a temporary file of the current batch (a result being made).
    bool isTemporary(const QString& path) const;
    QThreadPool* threadPool() const { return m_pool; }
    const ToolRegistry& registry() const { return m_registry; }

signals:
    void workerStarted(int n);
    // Target Score: item `n`'s search ended a try (`tries` so far) at `score`.
    void searchStep(int n, int tries, double score);
    // After the item has been counted: `done` of `total` are complete.
    void itemCompleted(int n, int done, int total);
    void workerCanceled(int n);
    // Every item's record, before its `itemCompleted` or `workerCanceled`. Its errors and
    // warnings travel in it (outcome::rows).
    void outcome(const Outcome& outcome);
    // After a cancel: the items that had no worker yet, canceled all at once (no per-item
    // signals or records for them).
    void queueDropped(int count);
    // Every worker of the batch has reported (completed or canceled).
    void batchFinished(int completed, int canceled);

private:
    void onCompleted(quint64 batch, int n);
    void onOutcome(quint64 batch, const Outcome& o);
    void onCanceled(quint64 batch, int n);
    void checkFinished();
    void feed();

    ToolRegistry m_registry;
    std::unique_ptr<QThreadPool> m_ownPool;
    QThreadPool* m_pool;
    ThreadManager m_threadManager;
    Items m_items;
    std::shared_ptr<BatchContext> m_ctx;
    int m_canceled = 0;
    BatchTotals m_totals;
    QElapsedTimer m_clock;
    bool m_running = false;
    // Reports of an earlier batch (its workers may still be running after a cancel) carry an
    // older id and are ignored.
    quint64 m_batchId = 0;
    ConversionParams m_params;
    QHash<QString, ErrorRow> m_notes;
    QSet<QString> m_protected;
    bool m_resume = false;
    bool m_fingerprints = false;
    std::shared_ptr<const AppSettings> m_settings;
    bool m_listing = false;  // items may still be appended
    int m_next = 0;   // the next item to get a worker
    int m_ahead = 4;  // how many workers may exist beyond the reported items
};
