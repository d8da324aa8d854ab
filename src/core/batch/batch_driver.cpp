/*
 * Checks a conversion's parameters, then runs its items as workers on a thread pool and turns
 * their reports into signals for the front end. Starting a batch builds the context its workers
 * share and feeds the first workers. Each completed or canceled report then adds to a count, lets
 * more workers in and tests whether the batch is over. A batch ends once completed and canceled
 * items together reach the item count and no more input is expected. Reports carry the id of their
 * batch, so late ones from an earlier batch change nothing.
 */
#include "core/batch/batch_driver.h"

#include "core/archive/ledger.h"

#include "core/files/fs_utils.h"
#include "model/log.h"
#include "core/files/unique_items.h"
#include "core/engine/worker.h"
#include "core/batch/task_status.h"

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>

// Members are initialised in the order the class declares them, so the driver's own pool must stay
// declared before the pool pointer, and that before the thread manager, which is built from it. A
// pool passed in is used but not owned.
BatchDriver::BatchDriver(ToolRegistry registry, QThreadPool* pool, QObject* parent)
    : QObject(parent),
      m_registry(std::move(registry)),
      m_ownPool(pool ? nullptr : std::make_unique<QThreadPool>()),
      m_pool(pool ? pool : m_ownPool.get()),
      m_threadManager(m_pool)
{
}

// The notices are the window's words, in its language when a translation is loaded (the
// command line loads none, so it prints them in English).
std::optional<Notice> BatchDriver::safetyChecks(ConversionParams& params, int listRowCount, QList<Notice>* notices)
{
    // The checks run in order and the first refusal wins, so changes to the parameters made by
    // later checks happen only if the earlier ones passed.
    if (listRowCount <= 0)
        return Notice{QCoreApplication::translate("Notices", "Empty List"),
                      QCoreApplication::translate("Notices", "File list is empty.\nDrag and drop images (or folders) onto the program to add them."),
                      {}};
    if (params.custom_output_dir) {
        const QString& dir = params.custom_output_dir_path;
        if (dir.trimmed().isEmpty())
            return Notice{QCoreApplication::translate("Notices", "No Output Folder"),
                          QCoreApplication::translate("Notices", "\"Custom\" is chosen, but no folder is given.\n"
                                         "Enter a folder (or choose one by clicking on the button with 3 dots), "
                                         "or choose \"Source Folder\"."),
                          {}};
        // An absolute folder is created right here, so a check that passes can leave a new, empty
        // folder on disk. A relative one is accepted without touching the disk, unless the folder
        // structure is to be kept.
        if (QDir::isAbsolutePath(dir)) {
            std::error_code ec;
            std::filesystem::create_directories(fsPath(dir), ec);
            // By the path's own bytes: Qt cannot look at a name that is not valid UTF-8.
            if (ec || !std::filesystem::is_directory(fsPath(dir), ec))
                return Notice{QCoreApplication::translate("Notices", "Access Error"),
                              QCoreApplication::translate("Notices", "Make sure the output path is accessible\nand you have write permissions to it."),
                              ec ? QString::fromStdString(ec.message()) : QStringLiteral("Not a directory")};
        } else if (params.keep_dir_struct) {
            return Notice{QCoreApplication::translate("Notices", "Path Conflict"),
                          QCoreApplication::translate("Notices", "A relative path cannot be combined with \"Keep Folder Structure\".\n"
                                         "Enter an absolute path (or choose one by clicking on the button with 3 dots)."),
                          {}};
        }
    }
    if (params.format == Format::SmallestAtScore && params.quality_target <= 0)
        return Notice{QCoreApplication::translate("Notices", "Target Score Needed"),
                      QCoreApplication::translate("Notices", "Smallest at Target Score keeps the smallest result that reaches a score.\n"
                                                             "Turn Target Score on and choose the score."),
                      {}};
    if (params.format == Format::SmallestAtScore && params.downscaling.enabled) {
        // A caller may pass no list for notices; downscaling is switched off all the same.
        if (notices)
            notices->append({QCoreApplication::translate("Notices", "Downscaling Disabled"),
                             QCoreApplication::translate("Notices", "Downscaling was set to disabled,\nbecause it's not available for Smallest at Target Score"),
                             {}});
        params.downscaling.enabled = false;
    }
    const bool sl = params.format == Format::SmallestLossless;
    const SmallestFormatPool& pool = params.smallest_format_pool;
    if (sl && !pool.png && !pool.webp && !pool.jxl)
        return Notice{QCoreApplication::translate("Notices", "Format Error"), QCoreApplication::translate("Notices", "Select at least one format."), {}};
    if (sl && params.downscaling.enabled) {
        if (notices)
            notices->append({QCoreApplication::translate("Notices", "Downscaling Disabled"),
                             QCoreApplication::translate("Notices", "Downscaling was set to disabled,\nbecause it's not available for Smallest Lossless"),
                             {}});
        params.downscaling.enabled = false;
    }
    return std::nullopt;
}

bool BatchDriver::isTemporary(const QString& path) const
{
    // The context outlives its batch until the next one replaces it, so names reserved by the last
    // batch are still recognised after it has finished. The lock is needed because workers reserve
    // names while this is asked.
    if (!m_ctx)
        return false;
    QMutexLocker lock(&m_ctx->mutex);
    return m_ctx->reserved.contains(path);
}

int BatchDriver::start(const ConversionParams& params, const AppSettings& settings, const QList<Item>& pairs,
                       int usedThreadCount, bool unique)
{
    // The tools of this batch keep their temporary files in a folder of its own, removed
    // when the batch ends, and each may take its share of the machine's memory.
    ToolTempFolder::removeAbandoned();
    auto toolTemp = std::make_unique<ToolTempFolder>();
    // The path is read before the folder moves into the context below; afterwards this pointer is
    // empty.
    const ToolLimits limits{toolTemp->path(), toolMemoryCeiling(std::max(1, usedThreadCount)), {}};
    auto ctx = std::make_shared<BatchContext>(ToolRunner(m_registry, limits));
    ctx->toolTemp = std::move(toolTemp);
    const bool replace = params.if_file_exists == Collision::Replace;
    m_items.clear();
    // Under "Replace" the list goes through uniqueItems even when the caller vouches for it,
    // because that call also collects the sources no result may overwrite.
    m_items.parseData(unique && !replace ? pairs : uniqueItems(pairs, replace ? &ctx->sources : nullptr));
    ctx->notes = std::exchange(m_notes, {});
    ctx->settingsKey = Ledger::settingsKey(params, settings);
    // Notes, the resume flag and the protected paths are used up by this call, even when it ends
    // up starting nothing. The fingerprint setting is copied and stays on for later batches.
    ctx->doneByMark = std::exchange(m_resume, false);  // for this batch only
    ctx->fingerprints = m_fingerprints;
    if (replace)
        ctx->sources.unite(m_protected);
    m_protected.clear();
    const int count = m_items.getItemCount();
    if (count == 0)
        return 0;

    // Must come before feed(), which asks the thread manager for each worker's share of threads.
    m_threadManager.configure(count, usedThreadCount);
    task_status::reset();
    m_ctx = std::move(ctx);
    m_canceled = 0;
    m_totals = {};
    m_clock.start();
    m_running = true;
    // From here on, reports still queued from an earlier batch's workers no longer match and are
    // dropped.
    ++m_batchId;
    m_params = params;
    auto effective = std::make_shared<AppSettings>(settings);
    // The system's tools may lack cjpegli: JPEG is then encoded with libjpeg, the other encoder.
    if (!m_registry.usable(m_registry.CJPEGLI_PATH))
        effective->jpg_encoder = JpegEncoder::Libjpeg;
    m_settings = effective;
    m_listing = false;
    m_next = 0;
    // Workers are made as the pool needs them, a few ahead of the running ones, in item
    // order: a batch of any size costs the same memory, and the pool still never waits.
    m_ahead = std::max(4, 2 * std::max(1, usedThreadCount));
    feed();
    return count;
}

int BatchDriver::startListing(const ConversionParams& params, const AppSettings& settings, const QList<Item>& first,
                              int usedThreadCount)
{
    if (params.if_file_exists == Collision::Replace || first.isEmpty())
        return 0;  // "Replace" needs every source known before the first result is placed
    const int count = start(params, settings, first, usedThreadCount, true);
    // Set only after start() has cleared it. Reports from pool threads are queued to the driver's
    // thread, so none can end the batch in between.
    m_listing = count > 0;
    return count;
}

void BatchDriver::append(const QList<Item>& more, const QHash<QString, ErrorRow>& notes)
{
    if (!m_listing)
        return;
    // The rows go in before the items do, so that a worker made by feed() finds its own. Workers
    // of earlier items may be reading the table, hence the lock.
    if (!notes.isEmpty()) {
        QMutexLocker lock(&m_ctx->notesMutex);
        m_ctx->notes.insert(notes);
    }
    m_items.parseData(more);
    feed();
}

void BatchDriver::endInput()
{
    if (!m_listing)
        return;
    // All items may have reported already, in which case no further report would come to end the
    // batch; so the test is made here too.
    m_listing = false;
    checkFinished();
}

void BatchDriver::feed()
{
    const quint64 batch = m_batchId;
    const int count = m_items.getItemCount();
    // A canceled batch drops the items that have no worker yet at once, however many: a
    // scheduler's stop must not wait for a million workers that only say "canceled".
    if (task_status::wasCanceled() && m_next < count) {
        const int dropped = count - m_next;
        m_next = count;
        // Dropped items send no outcome, so they are added to the totals here as well as to the
        // count that ends the batch. Callers follow with checkFinished() where the batch may now
        // be over.
        m_canceled += dropped;
        m_totals.canceled += dropped;
        klog::debug(QStringLiteral("%1 queued items dropped").arg(dropped));
        emit queueDropped(dropped);
        return;
    }
    const int reported = m_items.getCompletedItemCount() + m_canceled;
    // With 16 ahead and 3 items reported, workers are made until m_next is 19; each further report
    // lets in one more.
    while (m_next < count && m_next - reported < m_ahead) {
        const int i = m_next++;
        const Item& item = m_items.getItem(i);
        auto* worker = new Worker(i, item.path, item.anchor, m_params, m_settings, m_threadManager.getAvailableThreads(i), m_ctx);
        WorkerSignals* s = worker->workerSignals();
        connect(s, &WorkerSignals::started, this, [this, batch](int n) {
            if (batch != m_batchId)
                return;
            klog::debug(QStringLiteral("[Worker #%1] Started").arg(n));
            emit workerStarted(n);
        });
        connect(s, &WorkerSignals::searchStep, this, [this, batch](int n, int tries, double score) {
            if (batch == m_batchId)
                emit searchStep(n, tries, score);
        });
        connect(s, &WorkerSignals::completed, this, [this, batch](int n) { onCompleted(batch, n); });
        connect(s, &WorkerSignals::canceled, this, [this, batch](int n) { onCanceled(batch, n); });
        connect(s, &WorkerSignals::finished, this, [this, batch](const Outcome& o) { onOutcome(batch, o); });
        // Started only after the connections are made, or a quick worker's reports could be lost.
        m_pool->start(worker);
    }
}

void BatchDriver::onCompleted(quint64 batch, int n)
{
    if (batch != m_batchId)
        return;
    klog::debug(QStringLiteral("[Worker #%1] Finished").arg(n));
    // Counted before feed(), whose window moves on with the reported items, and before the signal
    // that passes the count on.
    m_items.addCompletedItem();
    klog::debug(QStringLiteral("Active Threads: %1").arg(m_pool->activeThreadCount()));
    emit itemCompleted(n, m_items.getCompletedItemCount(), m_items.getItemCount());
    feed();
    checkFinished();
}

void BatchDriver::onOutcome(quint64 batch, const Outcome& o)
{
    if (batch != m_batchId)
        return;
    m_totals.add(o);
    emit outcome(o);
}

void BatchDriver::dropQueue()
{
    if (!m_running)
        return;
    // With the cancel already set, feed() drops the waiting items instead of making workers. If
    // none is running, no report will follow, so the end is tested at once.
    feed();
    checkFinished();
}

void BatchDriver::onCanceled(quint64 batch, int n)
{
    if (batch != m_batchId)
        return;
    klog::debug(QStringLiteral("[Worker #%1] Canceled").arg(n));
    ++m_canceled;
    emit workerCanceled(n);
    feed();
    checkFinished();
}

void BatchDriver::checkFinished()
{
    // While items are still being listed, a batch that has caught up with its list is not over.
    if (m_running && !m_listing && m_items.getCompletedItemCount() + m_canceled >= m_items.getItemCount()) {
        // Cleared before the signal, so a later call cannot announce the end twice and a slot sees
        // the driver as idle.
        m_running = false;
        // Every worker has reported: no tool of the batch runs any more.
        m_ctx->toolTemp.reset();
        m_totals.seconds = double(m_clock.nsecsElapsed()) / 1e9;
        emit batchFinished(m_items.getCompletedItemCount(), m_canceled);
    }
}
