/*
 * Turns files that settle in a folder into consecutive batches on a driver it does not own. The
 * path is take(), startNext(), the ledger's filter when there is one, then run(); the driver's
 * batchFinished leads back to startNext(). busy() keeps this to one batch or ledger lookup at a
 * time, and files that settle meanwhile collect in m_waiting. After stop() nothing new begins, and
 * finished() waits for the work under way.
 */
#include "core/archive/watch_session.h"

#include "core/engine/errors.h"
#include "core/files/native_names.h"
#include "core/files/pathing.h"
#include "core/files/result_mark.h"
#include "core/files/unique_items.h"
#include "model/allowed_input.h"

#include <QFileInfo>
#include <QPointer>

namespace {
QString resolvedPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QFileInfo(path).absoluteFilePath() : canonical;
}
}  // namespace

WatchSession::WatchSession(BatchDriver& driver, Options options, std::optional<LedgerAccess> ledger, QObject* parent)
    : QObject(parent), m_driver(driver), m_options(std::move(options)), m_ledger(std::move(ledger))
{
    connect(&m_driver, &BatchDriver::outcome, this, [this](const Outcome& o) {
        if (!o.result.isEmpty())
            m_produced.insert(resolvedPath(o.result));
    });
    connect(&m_driver, &BatchDriver::batchFinished, this, [this] {
        m_done += m_driver.totals();
        emit changed();
        if (m_stopped)
            emit finished();
        else
            startNext();
    });
}

QString WatchSession::start()
{
    FolderWatch::Options wo;
    // Resolved, so that paths under it compare with the results' resolved paths.
    wo.root = resolvedPath(m_options.root);
    wo.settleMs = m_options.settleMs;
    wo.pollMs = m_options.pollMs;
    wo.rescanMs = m_options.rescanMs;
    wo.takeExisting = m_ledger.has_value();  // the ledger knows what an earlier watch did
    m_watch = std::make_unique<FolderWatch>(wo);
    // The exclusion and the connection are in place before start(), so the first listing is
    // already filtered and no ready signal is missed.
    m_watch->setExcluded([this](const QString& path) { return isExcluded(path); });
    connect(m_watch.get(), &FolderWatch::ready, this, &WatchSession::take);
    if (const QString e = m_watch->start(); !e.isEmpty()) {
        m_watch.reset();
        return e;
    }
    emit changed();
    return {};
}

void WatchSession::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    if (m_watch)
        m_watch->stop();
    // Waiting files are dropped, but a running batch or lookup goes on; its end then emits
    // finished() in place of this call.
    m_waiting.clear();
    emit changed();
    if (!busy())
        emit finished();
}

BatchTotals WatchSession::totals() const
{
    BatchTotals t = m_done;
    // An ended batch is already in m_done. The driver clears m_running before it emits
    // batchFinished, so adding its totals only while it runs counts no batch twice.
    if (m_driver.isRunning())
        t += m_driver.totals();
    return t;
}

bool WatchSession::isExcluded(const QString& path) const
{
    if (m_driver.isTemporary(path))
        return true;
    if (m_produced.contains(resolvedPath(path)))
        return true;
    if (result_mark::isResult(path))
        return true;  // a result of this program, made by any process
    return m_ledger && m_ledger->isResult && m_ledger->isResult(path);
}

bool WatchSession::inTargetFormat(const QString& path, Format format)
{
    const QString ext = extensionOf(QFileInfo(path).fileName());
    switch (format) {
    case Format::Jpeg:
        return JPEG_ALIASES.contains(ext);
    case Format::JpegXl:
    case Format::Avif:
    case Format::WebP:
    case Format::Png:
        return getExtension(format) == ext;
    case Format::SmallestLossless:  // the lossless transcodes keep working
    case Format::SmallestAtScore:
    case Format::LosslessJpegRecompression:
    case Format::JpegReconstruction:
        break;
    }
    return false;
}

void WatchSession::take(const QList<Item>& settled)
{
    if (m_stopped)
        return;
    for (const Item& item : settled) {
        if (inTargetFormat(item.path, m_options.params.format)) {
            ++m_leftAlone;
            const auto [id, message] = errorRow(errid::W7, options::text(m_options.params.format));
            emit row(id, message, item.path);
            continue;
        }
        m_waiting << item;
    }
    emit changed();
    startNext();
}

void WatchSession::startNext()
{
    if (m_stopped || m_waiting.isEmpty() || busy())
        return;
    // Takes the whole list at once: if three files settle during a batch, they form the next one
    // together, and later arrivals start a fresh list.
    const QList<Item> next = std::exchange(m_waiting, {});
    if (!m_ledger) {
        run(next, {});
        return;
    }
    // Set before the call, since a filter may answer at once, inside it; set afterwards, it would
    // undo the reset in onFiltered() and leave the watch busy for good.
    m_filtering = true;
    // The window's ledger answers later, from its own thread's queue: this watch may be gone by then.
    m_ledger->filter(next, [self = QPointer<WatchSession>(this)](const QList<Item>& left, const LedgerFiltered& filtered) {
        if (self)
            self->onFiltered(left, filtered);
    });
}

void WatchSession::onFiltered(const QList<Item>& left, const LedgerFiltered& filtered)
{
    // Cleared first because stop() and run() both lead to busy(): while it is set, stop() would
    // hold back finished() and startNext() would do nothing.
    m_filtering = false;
    if (!filtered.error.isEmpty()) {
        emit ledgerFailed(filtered.error);
        stop();
        return;
    }
    // stop() came while the ledger was looking, so it left finished() to this answer.
    if (m_stopped) {
        emit finished();
        return;
    }
    run(left, filtered);
}

void WatchSession::run(const QList<Item>& items, const LedgerFiltered& filtered)
{
    if (items.isEmpty()) {
        startNext();
        return;
    }
    emit batchStarting(int(items.size()));
    // start() uses up both the notes and the resume flag, so they are set anew before each batch.
    m_driver.setNotes(filtered.gone);
    m_driver.setResume(true);  // a second watch on the folder may have made this very result
    // With 0 items the driver never runs and emits no batchFinished, so the next batch has to be
    // started from here.
    if (m_driver.start(m_options.params, m_options.settings, items, m_options.threads) == 0)
        startNext();
    emit changed();
}
