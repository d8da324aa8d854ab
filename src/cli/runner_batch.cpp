/*
 * Runs a batch from its safety checks to its exit code, turning the driver's signals into ledger
 * entries, result rows, JSON events, a progress line and a closing summary. convert() opens the
 * record files, creates the driver and connects it, then sits in the Qt event loop until the batch
 * ends; watch() takes over that middle part when a folder is watched. The slots leave their
 * counts, rows and texts in members of CliRun, which the report, the summary and the exit code
 * read after the loop. The driver must be connected before it starts, since the records are fed by
 * its signals alone.
 */
#include "cli/cli_run.h"

#include "cli/interrupts.h"
#include "cli/json_events.h"
#include "cli/progress_line.h"
#include "cli/terminal.h"
#include "core/archive/watch_session.h"
#include "core/batch/batch_driver.h"
#include "core/batch/report.h"
#include "core/batch/results_file.h"
#include "core/batch/time_left.h"
#include "core/engine/errors.h"
#include "core/files/native_names.h"
#include "core/tools/process.h"
#include "model/utils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

using terminal::err;
using terminal::escaped;

namespace cli_run {

// Takes the error text a record file's write returned, where empty means it worked. Only the first
// failure is told: m_recordLost silences later ones and makes convert() return 2.
void CliRun::record(const QString& option, const QString& error)
{
    if (error.isEmpty() || m_recordLost)
        return;
    m_recordLost = true;
    if (option == QLatin1String("--ledger")) {
        // What cannot be recorded would be converted again by the next run: stop here.
        err(QStringLiteral("kestrova-cli: --ledger: writing failed: %1; stopping (the files under way finish, "
                           "the rest is left for the next run)").arg(error));
        // Stops the run the way a signal does, through the timer in convert() that polls
        // interrupts::count().
        interrupts::raise();
        return;
    }
    err(QStringLiteral("kestrova-cli: %1: writing failed: %2").arg(option, error));
}

void CliRun::progress(int done)
{
    if (!m_tty)
        return;
    // Kept so that slots which learn only of a new time or a new file name can redraw with the
    // last count.
    m_done = done;
    // m_session exists only in a watch, which has its own totals; other runs ask the driver.
    const BatchTotals sofar = m_session ? m_session->totals() : m_driver->totals();
    // The carriage return and the erase sequence wipe the old text first, so a shorter line leaves
    // no tail of a longer one. No newline follows, which keeps the cursor on this row for the next
    // redraw.
    const QString line = QStringLiteral("\r\x1b[2K")
                         + progress_line::render({done, m_total, sofar.sourceBytes, sofar.resultBytes, m_timeLeftText,
                                                  m_currentFile},
                                                 terminal::columns());
    const QByteArray b = line.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
    std::fflush(stderr);
}

void CliRun::connectDriver()
{
    BatchDriver& driver = *m_driver;
    m_timeLeft.follow(&driver);
    QObject::connect(&driver, &BatchDriver::outcome, [this](const Outcome& o) {
        for (const ErrorRow& row : outcome::rows(o)) {
            // The shared report names no files: its rows carry the source's extension.
            m_rows.append({row.id, row.message, displayPath(QFileInfo(o.source).fileName())});
            if (isWarningId(row.id))
                ++m_warnings;
            // The progress line has no newline, so without this the row would be written onto its
            // end.
            if (m_tty)
                terminal::clearLine();
            err(terminal::row(row.id, o.source, row.message));
        }
        // The option name goes along because record() reacts to it: a failed ledger write stops
        // the run, while a failed results or failed-list write is only reported.
        record(QStringLiteral("--ledger"), m_ledger.record(o, m_settingsKey));
        record(QStringLiteral("--results"), m_results.write(o));
        if (m_r.htmlPath)
            m_html.add(o);
        record(QStringLiteral("--failed-list"), m_failedList.write(o));
        if (!m_r.json)
            return;
        if (o.status == OutcomeStatus::Failed)
            json_events::write(json_events::exception(o.n, o.id, o.message, false, o));
        for (const auto& [id, message] : o.warnings)
            json_events::write(json_events::exception(o.n, id, message, true, o));
        // itemCompleted brings only numbers, so the outcome waits here under its n until that slot
        // takes it for the "completed" event. Canceled files are left out, as workerCanceled
        // writes their event.
        if (o.status != OutcomeStatus::Canceled)
            m_ended.insert(o.n, o);
    });
    QObject::connect(&m_timeLeft, &TimeLeft::update_time_left, [this](const QString& text) {
        // The estimate can change while no file finishes, hence the redraw with the old count.
        m_timeLeftText = text;
        progress(m_done);
    });
    QObject::connect(&driver, &BatchDriver::itemCompleted, [this](int n, int done, int all) {
        progress(done);
        // take() also removes the entry, so the map does not grow with the length of the batch.
        if (m_r.json)
            json_events::write(json_events::completed(m_ended.take(n), done, all));
    });
    QObject::connect(&driver, &BatchDriver::workerStarted, [this](int n) {
        if (m_tty) {
            // With several workers the line names the file that was started last.
            m_currentFile = QFileInfo(m_driver->items().getItem(n).path).fileName();
            progress(m_done);
        }
        if (m_r.json)
            json_events::write(json_events::started(n, m_driver->items().getItem(n).path));
    });
    QObject::connect(&driver, &BatchDriver::workerCanceled, [this](int n) {
        if (m_r.json)
            json_events::write(json_events::canceled(n, m_driver->items().getItem(n).path));
    });
    // A finished batch ends the program's loop except in a watch, which goes on waiting for files;
    // there WatchSession::finished quits the loop instead.
    QObject::connect(&driver, &BatchDriver::batchFinished, qApp, [this] {
        if (m_r.action != Request::Action::Watch) {
            QCoreApplication::quit();
            return;
        }
        m_timeLeft.stopCounting();
        if (m_tty)
            terminal::clearLine();
    });
}

// Returns 2 for a refused batch or a lost record, 141 when the output was closed, 130 after an
// interrupt outside a watch, 1 for failures (or warnings under strict), else 0.
int CliRun::convert()
{
    const bool watching = m_r.action == Request::Action::Watch;
    QList<Notice> notices;
    // A feed means the files are still being listed while the batch runs, so only the first of
    // them are known here.
    const bool listing = m_feed != nullptr;
    const QList<Item>& first = listing ? m_firstItems : m_in.items;
    // A watch has no files yet; it is checked as if it had one, not as an empty batch.
    if (auto refusal = BatchDriver::safetyChecks(m_params, watching ? 1 : int(first.size()), &notices)) {
        err(QStringLiteral("%1: %2").arg(refusal->title, terminal::oneLine(refusal->text)));
        if (!refusal->details.isEmpty())
            err(QStringLiteral("  %1").arg(refusal->details));
        return 2;
    }
    for (const Notice& n : notices)
        if (!m_r.quiet)
            err(QStringLiteral("%1: %2").arg(n.title, terminal::oneLine(n.text)));

    // The results files are created before anything converts: one that cannot be written
    // refuses the batch, rather than a batch whose record is lost.
    if (!openRecords())
        return 2;
    writeMissing();
    interrupts::install();

    m_driver = std::make_unique<BatchDriver>(m_registry);
    // Fingerprints are asked for only when the ledger or the results file is there to keep them.
    m_driver->setFingerprints(m_ledger.isOpen() || m_results.isOpen());
    // JSON and quiet runs count as having no terminal, which switches off the progress line and
    // its escape sequences everywhere.
    m_tty = terminal::isTerminal() && !m_r.json && !m_r.quiet;
    m_clock.start();
    connectDriver();

    // Signal handlers only set flags; ending the tools happens here, outside the handler.
    QTimer stopWatch;
    // The timer keeps firing after an interrupt; this flag makes the first stage happen once.
    bool dropped = false;
    QObject::connect(&stopWatch, &QTimer::timeout, [&] {
        // First stage: no new files are taken and the queue is dropped, while files under way may
        // finish. The feed and the session are stopped before the queue is emptied, so that they
        // do not fill it again.
        if (interrupts::count() > 0 && !dropped) {
            dropped = true;
            if (m_feed)
                m_feed->stop();
            if (m_session)
                m_session->stop();
            m_driver->dropQueue();
        }
        // Second stage: the running tools are ended too, and the timer has nothing left to watch
        // for.
        if (interrupts::stopNow()) {
            stopWatch.stop();
            terminateRunningTools();
        }
    });
    // The timer fires only inside an event loop, so it serves the exec() calls below and the one
    // in watch().
    stopWatch.start(50);

    // Counted now because `first` refers to a list that the branches below empty.
    m_total = int(first.size());
    if (watching) {
        // watch() gives -1 when the session ran and ended, so the report and summary still follow;
        // any other value is the exit code.
        if (const int code = watch(); code >= 0)
            return code;
    } else if (listing) {
        m_timeLeft.startCounting(m_firstItems);
        m_firstCount = int(m_firstItems.size());
        // std::exchange hands the notes over and leaves the member empty, so they are not held
        // twice.
        m_driver->setNotes(std::exchange(m_firstNotes, {}));
        m_driver->setResume(m_ledger.isOpen());
        m_driver->startListing(m_params, m_r.settings, std::exchange(m_firstItems, {}), m_r.threads);
        // If the listing ended before the driver started, the input is closed at once, so the
        // batch can finish with the first items.
        if (m_listed)
            m_driver->endInput();
        QCoreApplication::exec();
        m_feed.reset();  // stopped by now, or done
        m_timeLeft.stopCounting();
        if (m_tty)
            terminal::clearLine();
        sayOwnResults();
    } else if (m_total > 0) {
        m_timeLeft.startCounting(m_in.items);  // right before the workers are submitted
        m_driver->setNotes(std::exchange(m_filtered.gone, {}));
        m_driver->setResume(m_ledger.isOpen());
        m_driver->setProtected(m_in.protectedSources);
        m_driver->start(m_params, m_r.settings, m_in.items, m_r.threads, true);  // gatherInputs made it unique
        m_in.items = {};  // the driver keeps its own list; a million paths need not be held twice
        QCoreApplication::exec();
        m_timeLeft.stopCounting();
        if (m_tty)
            terminal::clearLine();
    }

    if (!writeReport(m_missingRows + m_rows))
        return 2;
    if (const QString l = ledgerLine(); !l.isEmpty() && !m_r.quiet)
        err(l);
    const json_events::Summary s = summary();
    const BatchTotals& t = s.totals;
    if (m_r.json)
        json_events::write(json_events::summary(s));
    // The three optional parts bring their own leading comma and are empty at zero, so a run
    // without skips or warnings shows no trace of them.
    if (!m_r.quiet)
        err(QStringLiteral("%1 converted, %2 failed, %3 canceled, %4 skipped (not an accepted image)%5%6%7, %8 in %9 s")
                .arg(t.converted)
                .arg(s.failed)
                .arg(t.canceled)
                .arg(m_in.rejected)
                .arg(t.skipped > 0 ? QStringLiteral(", %1 skipped (result already there)").arg(t.skipped) : QString())
                .arg(t.savedTooLittle > 0 ? QStringLiteral(", %1 skipped (saves too little)").arg(t.savedTooLittle) : QString())
                .arg(m_warnings > 0 ? QStringLiteral(", %1 with warnings").arg(m_warnings) : QString())
                .arg(formatSaving(t.sourceBytes, t.resultBytes))
                .arg(s.seconds, 0, 'f', 1));
    // The first match decides, so this test must come before the interrupt test: a failed ledger
    // write raises an interrupt itself and would otherwise end as 130.
    if (m_recordLost)
        return 2;
    if (interrupts::wasOutputClosed())
        return 141;
    if (interrupts::count() > 0 && !watching)
        return 130;  // a watch ends by a signal: its exit says how its files went
    // Three warnings and no failure give 0, or 1 when strict is set.
    if (s.failed > 0 || (m_warnings > 0 && m_r.strict))
        return 1;
    return 0;
}

// Runs the watch inside its own event loop. Returns 2 if the session cannot start and -1 once it
// has ended, which tells convert() to go on to the report.
int CliRun::watch()
{
    WatchSession::Options wo;
    wo.root = m_r.watchDir;
    wo.settleMs = int(m_r.settleSeconds * 1000);
    // Polls four times per settling period, within 100 to 1000 ms: settling for 2 s polls every
    // 500 ms, 0.2 s would give 50 and is raised to 100, 10 s would give 2500 and is cut to 1000.
    wo.pollMs = std::clamp(wo.settleMs / 4, 100, 1000);
    wo.rescanMs = int(m_r.rescanSeconds * 1000);
    wo.params = m_params;
    wo.settings = m_r.settings;
    wo.threads = m_r.threads;
    // Stays empty without an open ledger, and the session then runs with no ledger to ask.
    std::optional<WatchSession::LedgerAccess> access;
    if (m_ledger.isOpen())
        access = WatchSession::LedgerAccess{
            [this](const QList<Item>& next, const WatchSession::LedgerAccess::Done& done) {
                LedgerFiltered f;
                const QList<Item> left = filterByLedger(m_ledger, next, m_settingsKey, m_r.retryFailed, &f);
                // Added up because the session may ask many times during a watch; `f` itself tells
                // it about these files alone.
                m_filtered.done += f.done;
                m_filtered.failedBefore += f.failedBefore;
                m_filtered.results += f.results;
                m_filtered.reconverted += f.reconverted;
                done(left, f);
            },
            [this](const QString& path) { return m_ledger.listsAsResult(path); }};
    m_session = std::make_unique<WatchSession>(*m_driver, wo, access);
    QObject::connect(m_session.get(), &WatchSession::batchStarting, [this](int count) {
        if (!m_r.json && !m_r.quiet)
            err(QStringLiteral("watch: converting %1 file%2").arg(count).arg(count == 1 ? QStringLiteral("") : QStringLiteral("s")));
        // The progress line counts within the current batch, not over the whole watch.
        m_total = count;
        m_timeLeft.startCounting(m_total);
    });
    QObject::connect(m_session.get(), &WatchSession::row, [this](const QString& id, const QString& msg, const QString& path) {
        err(terminal::row(id, path, msg));
        if (m_r.json) {
            // The event takes its paths from an Outcome. This row belongs to no numbered item of a
            // batch, so the number is empty and only the source is filled in.
            Outcome files;
            files.source = path;
            json_events::write(json_events::exception(std::nullopt, id, msg, true, files));
        }
    });
    QObject::connect(m_session.get(), &WatchSession::ledgerFailed,
                     [this](const QString& e) { record(QStringLiteral("--ledger"), e); });
    QObject::connect(m_session.get(), &WatchSession::finished, qApp, [] { QCoreApplication::quit(); });
    if (const QString e = m_session->start(); !e.isEmpty()) {
        err(QStringLiteral("kestrova-cli: --watch: %1").arg(e));
        return 2;
    }
    if (!m_r.json && !m_r.quiet)
        err(QStringLiteral("watch: watching %1 (Ctrl+C to stop)").arg(escaped(m_session->root())));
    QCoreApplication::exec();
    m_session->stop();
    if (m_tty)
        terminal::clearLine();
    return -1;
}

}  // namespace cli_run
