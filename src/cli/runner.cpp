#include "cli/runner.h"

#include "cli/archive.h"
#include "cli/cli_options.h"
#include "cli/inputs.h"
#include "cli/interrupts.h"
#include "cli/json_events.h"
#include "cli/progress_line.h"
#include "cli/terminal.h"
#include "cli/tool_report.h"
#include "core/archive/watch_session.h"
#include "core/batch/batch_driver.h"
#include "core/batch/report.h"
#include "core/batch/results_file.h"
#include "core/batch/time_left.h"
#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/record_files.h"
#include "core/tools/process.h"
#include "core/tools/tool_check.h"
#include "core/tools/tool_features.h"
#include "model/constants.h"
#include "model/utils.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QTimer>

#include <cstdio>
#include <filesystem>

using terminal::err;
using terminal::escaped;

namespace {

ToolRegistry registryFor(const Request& r)
{
    if (r.toolsDir.isEmpty())
        return ToolRegistry::program();
    return ToolRegistry::usesSystemTools() ? ToolRegistry::forSystem(r.toolsDir)
                                           : ToolRegistry::forToolsFolder(QFileInfo(r.toolsDir).absoluteFilePath(),
                                                                          currentOsName());
}

class CliRun {
public:
    explicit CliRun(const Request& r) : m_r(r), m_params(r.params), m_registry(registryFor(r)) {}
    int run();

private:
    // The system's tools are checked before they are trusted with a batch (once per tool
    // file); what they cannot do refuses only the batches that need it. -1: go on.
    int checkSystemTools();
    QString checkRecordFiles() const;
    // The ledger takes out what an earlier run finished under the same settings, and every
    // result of an earlier run.
    QString applyLedger();
    int dryRun() const;
    // Nothing to convert (an empty shard, everything done before): an empty report and an
    // empty results file, and success, so that a scheduler's job array stays green.
    int nothingToConvert();
    int convert();
    void connectDriver();
    int watch();
    bool openRecords();
    void writeMissing();
    bool writeReport(const QList<report::Row>& rows) const;
    QString ledgerLine() const;
    void record(const QString& option, const QString& error);
    void progress(int done);
    json_events::Summary summary() const;

    const Request& m_r;
    ConversionParams m_params;  // the request's, as the safety checks leave them
    ToolRegistry m_registry;
    Inputs m_in;
    Ledger m_ledger;
    qint64 m_settingsKey = 0;
    LedgerFiltered m_filtered;
    ResultsFile m_results;
    FailedList m_failedList;
    QList<report::Row> m_missingRows;
    QList<report::Row> m_rows;
    bool m_recordLost = false;
    int m_warnings = 0;

    std::unique_ptr<BatchDriver> m_driver;
    std::unique_ptr<WatchSession> m_session;
    QElapsedTimer m_clock;
    TimeLeft m_timeLeft;
    QString m_timeLeftText;
    QString m_currentFile;
    bool m_tty = false;
    int m_total = 0;
    int m_done = 0;
    QHash<int, Outcome> m_ended;  // items whose record came, until their "completed" event
};

int CliRun::run()
{
    if (m_r.action == Request::Action::CheckTools || (ToolRegistry::usesSystemTools() && m_r.action != Request::Action::DryRun))
        if (const int code = checkSystemTools(); code >= 0)
            return code;
    if (const QString e = gatherInputs(m_r, m_in); !e.isEmpty()) {
        err(QStringLiteral("kestrova-cli: %1").arg(e));
        return 2;
    }
    if (m_in.ownResults > 0 && !m_r.quiet)
        err(QStringLiteral("kestrova-cli: %1 results of an earlier run left out (results of the given images, or already in the target format)").arg(m_in.ownResults));
    for (const QString& e : {checkRecordFiles(), applyLedger()})
        if (!e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: %1").arg(e));
            return 2;
        }
    if (m_r.action == Request::Action::DryRun)
        return dryRun();
    if (m_in.items.isEmpty() && m_r.action != Request::Action::Watch)
        return nothingToConvert();
    return convert();
}

int CliRun::checkSystemTools()
{
    const QList<tool_check::Result> checked = tool_check::checkAll(m_registry, tool_check::defaultCacheFile());
    const tool_features::Availability available = tool_features::apply(checked, m_registry);
    if (m_r.action == Request::Action::CheckTools)
        return reportTools(checked, available);
    if (const QStringList refused = tool_features::refusals(available, m_params); !refused.isEmpty()) {
        err(QStringLiteral("kestrova-cli: the system's tools (KESTROVA_TOOLS=system) cannot make this batch:"));
        for (const QString& p : refused)
            err(QStringLiteral("  %1").arg(p));
        return 2;
    }
    if (!m_r.quiet)
        for (const QString& note : available.notes)
            err(QStringLiteral("kestrova-cli: note: %1").arg(note));
    return -1;
}

// The files this run writes about itself are never an input, nor one another.
QString CliRun::checkRecordFiles() const
{
    QList<RecordFile> records;
    for (const auto& [path, name] : {std::pair{&m_r.resultsPath, "--results"}, std::pair{&m_r.failedListPath, "--failed-list"},
                                     std::pair{&m_r.reportPath, "--report"}, std::pair{&m_r.ledgerPath, "--ledger"}})
        if (*path)
            records.append({QLatin1String(name), **path, path == &m_r.ledgerPath});
    QStringList scanned;
    for (const QString& p : m_r.paths)
        if (QFileInfo(p).isDir())
            scanned << p;
    if (m_r.action == Request::Action::Watch)
        scanned << m_r.watchDir;
    return ::checkRecordFiles(records, m_in.items, scanned);
}

QString CliRun::applyLedger()
{
    m_settingsKey = Ledger::settingsKey(m_params, m_r.settings);
    if (!m_r.ledgerPath)
        return {};
    const QString& path = *m_r.ledgerPath;
    const bool readOnly = m_r.action == Request::Action::DryRun;
    if (readOnly && !QFileInfo::exists(path))
        return {};
    if (const QString e = readOnly ? m_ledger.openReadOnly(path) : m_ledger.open(path, m_r.breakLock); !e.isEmpty())
        return QStringLiteral("--ledger: %1").arg(e);
    if (!readOnly) {
        m_ledger.setSettings(records::toJson(m_params));
        // A resume may have nothing left to convert: it still removes what killed runs left in
        // the output folders of the files it covers.
        removeAbandonedTemporaries(m_in.items, m_params);
    }
    m_in.items = filterByLedger(m_ledger, m_in.items, m_settingsKey, m_r.retryFailed, &m_filtered);
    // A source an earlier run converted may be gone since ("Delete Original"): done, not missing.
    m_in.missing.removeIf([&](const Outcome& o) {
        if (!m_ledger.doneBefore(o.source, m_settingsKey))
            return false;
        ++m_filtered.done;
        return true;
    });
    if (!m_filtered.error.isEmpty())
        return QStringLiteral("--ledger: %1").arg(m_filtered.error);
    return {};
}

int CliRun::dryRun() const
{
    // Under "Skip", a result that is already there means the file will be skipped.
    const bool skip = m_params.if_file_exists == Collision::Skip;
    SiblingIndex siblings;
    for (const Item& item : m_in.items) {
        const QString planned = plannedOutput(item, m_params, &siblings);
        const bool taken = skip && std::filesystem::exists(std::filesystem::symlink_status(fsPath(planned)));
        std::printf("%s\t%s%s\n", nativePath(item.path).constData(), nativePath(planned).constData(),
                    taken ? "\tskip" : "");
    }
    for (const Outcome& o : m_in.missing)
        err(terminal::row(o.id, o.source, o.message));
    if (m_in.items.isEmpty() && !m_r.quiet)
        err(QStringLiteral("kestrova-cli: nothing to convert"));
    return m_in.missing.isEmpty() ? 0 : 1;
}

bool CliRun::writeReport(const QList<report::Row>& rows) const
{
    if (!m_r.reportPath)
        return true;
    const report::ReportData data = report::merge({report::outputSection(m_params), report::modifySections(m_params)});
    if (const QString e = saveWhole(*m_r.reportPath, report::build(data, rows, currentOsName())); !e.isEmpty()) {
        err(QStringLiteral("kestrova-cli: Failed to save file %1: %2").arg(escaped(*m_r.reportPath), e));
        return false;
    }
    return true;
}

QString CliRun::ledgerLine() const
{
    QStringList parts;
    if (m_filtered.done > 0)
        parts << QStringLiteral("%1 done before").arg(m_filtered.done);
    if (m_filtered.failedBefore > 0)
        parts << QStringLiteral("%1 failed before (--retry-failed converts them again)").arg(m_filtered.failedBefore);
    if (m_filtered.results > 0)
        parts << QStringLiteral("%1 results of earlier runs left out").arg(m_filtered.results);
    if (m_filtered.reconverted > 0)
        parts << QStringLiteral("%1 converted before whose result is gone, converted again").arg(m_filtered.reconverted);
    return parts.isEmpty() ? QString() : QStringLiteral("ledger: ") + parts.join(QStringLiteral(", "));
}

// Creates the --results and --failed-list files; false (after saying why) when one cannot be.
bool CliRun::openRecords()
{
    if (m_r.resultsPath)
        if (const QString e = m_results.open(*m_r.resultsPath); !e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: --results: cannot write %1: %2").arg(escaped(*m_r.resultsPath), e));
            return false;
        }
    if (m_r.failedListPath)
        if (const QString e = m_failedList.open(*m_r.failedListPath, m_r.nulSeparated); !e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: --failed-list: cannot write %1: %2").arg(escaped(*m_r.failedListPath), e));
            return false;
        }
    return true;
}

// The rows of the paths given that are not there.
void CliRun::writeMissing()
{
    for (const Outcome& o : std::as_const(m_in.missing)) {
        err(terminal::row(o.id, o.source, o.message));
        if (const QString e = m_results.write(o); !e.isEmpty())
            err(QStringLiteral("kestrova-cli: --results: writing failed: %1").arg(e));
        if (const QString e = m_failedList.write(o); !e.isEmpty())
            err(QStringLiteral("kestrova-cli: --failed-list: writing failed: %1").arg(e));
        m_missingRows.append({o.id, o.message, o.source});
        if (m_r.json)
            json_events::write(json_events::exception(std::nullopt, o.id, o.message, false, o));
    }
}

json_events::Summary CliRun::summary() const
{
    json_events::Summary s;
    if (m_session)
        s.totals = m_session->totals();
    else if (m_driver)
        s.totals = m_driver->totals();
    s.failed = s.totals.failed + int(m_in.missing.size());
    s.warnings = m_warnings;
    s.rejected = m_in.rejected;
    s.ledgerDone = m_filtered.done;
    s.ledgerFailed = m_filtered.failedBefore;
    s.seconds = m_clock.isValid() ? m_clock.elapsed() / 1000.0 : 0.0;
    return s;
}

int CliRun::nothingToConvert()
{
    if (!openRecords())
        return 2;
    writeMissing();
    if (!writeReport(m_missingRows))
        return 2;
    if (const QString l = ledgerLine(); !l.isEmpty() && !m_r.quiet)
        err(l);
    if (m_r.json)
        json_events::write(json_events::summary(summary()));
    if (!m_r.quiet || !m_in.missing.isEmpty())
        err(QStringLiteral("kestrova-cli: nothing to convert (%1 skipped: not an accepted image%2)")
                .arg(m_in.rejected)
                .arg(m_in.missing.isEmpty() ? QString() : QStringLiteral(", %1 failed").arg(m_in.missing.size())));
    return m_in.missing.isEmpty() ? 0 : 1;
}

void CliRun::record(const QString& option, const QString& error)
{
    if (error.isEmpty() || m_recordLost)
        return;
    m_recordLost = true;
    if (option == QLatin1String("--ledger")) {
        // What cannot be recorded would be converted again by the next run: stop here.
        err(QStringLiteral("kestrova-cli: --ledger: writing failed: %1; stopping (the files under way finish, "
                           "the rest is left for the next run)").arg(error));
        interrupts::raise();
        return;
    }
    err(QStringLiteral("kestrova-cli: %1: writing failed: %2").arg(option, error));
}

// The progress line: on a terminal only, never beside --json's events or with --quiet.
void CliRun::progress(int done)
{
    if (!m_tty)
        return;
    m_done = done;
    const BatchTotals sofar = m_session ? m_session->totals() : m_driver->totals();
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
    QObject::connect(&driver, &BatchDriver::outcome, [this](const Outcome& o) {
        for (const ErrorRow& row : outcome::rows(o)) {
            // The shared report names no files: its rows carry the source's extension.
            m_rows.append({row.id, row.message, displayPath(QFileInfo(o.source).fileName())});
            if (isWarningId(row.id))
                ++m_warnings;
            if (m_tty)
                terminal::clearLine();
            err(terminal::row(row.id, o.source, row.message));
        }
        record(QStringLiteral("--ledger"), m_ledger.record(o, m_settingsKey));
        record(QStringLiteral("--results"), m_results.write(o));
        record(QStringLiteral("--failed-list"), m_failedList.write(o));
        if (!m_r.json)
            return;
        if (o.status == OutcomeStatus::Failed)
            json_events::write(json_events::exception(o.n, o.id, o.message, false, o));
        for (const auto& [id, message] : o.warnings)
            json_events::write(json_events::exception(o.n, id, message, true, o));
        if (o.status != OutcomeStatus::Canceled)
            m_ended.insert(o.n, o);
    });
    QObject::connect(&m_timeLeft, &TimeLeft::update_time_left, [this](const QString& text) {
        m_timeLeftText = text;
        progress(m_done);
    });
    QObject::connect(&driver, &BatchDriver::itemCompleted, [this](int n, int done, int all) {
        m_timeLeft.addCompletedItem();
        progress(done);
        if (m_r.json)
            json_events::write(json_events::completed(m_ended.take(n), done, all));
    });
    QObject::connect(&driver, &BatchDriver::workerStarted, [this](int n) {
        if (m_tty) {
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

int CliRun::convert()
{
    const bool watching = m_r.action == Request::Action::Watch;
    QList<Notice> notices;
    if (auto refusal = BatchDriver::safetyChecks(m_params, watching ? 1 : int(m_in.items.size()), &notices)) {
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
    m_tty = terminal::isTerminal() && !m_r.json && !m_r.quiet;
    m_clock.start();
    connectDriver();

    // Signal handlers only set flags; ending the tools happens here, outside the handler.
    QTimer stopWatch;
    bool dropped = false;
    QObject::connect(&stopWatch, &QTimer::timeout, [&] {
        if (interrupts::count() > 0 && !dropped) {
            dropped = true;
            if (m_session)
                m_session->stop();
            m_driver->dropQueue();
        }
        if (interrupts::stopNow()) {
            stopWatch.stop();
            terminateRunningTools();
        }
    });
    stopWatch.start(50);

    m_total = int(m_in.items.size());
    if (watching) {
        if (const int code = watch(); code >= 0)
            return code;
    } else if (m_total > 0) {
        m_timeLeft.startCounting(m_total);  // right before the workers are submitted
        m_driver->setNotes(std::exchange(m_filtered.gone, {}));
        m_driver->setResume(m_ledger.isOpen());
        m_driver->start(m_params, m_r.settings, m_in.items, m_r.threads);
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
    if (m_recordLost)
        return 2;
    if (interrupts::count() > 0 && !watching)
        return 130;  // a watch ends by a signal: its exit says how its files went
    if (s.failed > 0 || (m_warnings > 0 && m_r.strict))
        return 1;
    return 0;
}

// Runs the watch until it is stopped; -1 when it ran, else the exit code of a refusal.
int CliRun::watch()
{
    WatchSession::Options wo;
    wo.root = m_r.watchDir;
    wo.settleMs = int(m_r.settleSeconds * 1000);
    wo.pollMs = std::clamp(wo.settleMs / 4, 100, 1000);
    wo.rescanMs = int(m_r.rescanSeconds * 1000);
    wo.params = m_params;
    wo.settings = m_r.settings;
    wo.threads = m_r.threads;
    std::optional<WatchSession::LedgerAccess> access;
    if (m_ledger.isOpen())
        access = WatchSession::LedgerAccess{
            [this](const QList<Item>& next, const WatchSession::LedgerAccess::Done& done) {
                LedgerFiltered f;
                const QList<Item> left = filterByLedger(m_ledger, next, m_settingsKey, m_r.retryFailed, &f);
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
        m_total = count;
        m_timeLeft.startCounting(m_total);
    });
    QObject::connect(m_session.get(), &WatchSession::row, [this](const QString& id, const QString& msg, const QString& path) {
        err(terminal::row(id, path, msg));
        if (m_r.json) {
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

}  // namespace

int runRequest(const Request& request) { return CliRun(request).run(); }
