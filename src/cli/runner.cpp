/*
 * Carries one Request through to its exit code: it checks the tools where needed, gathers the
 * inputs, drops what the ledger already covers, and then lists, converts or reports that nothing
 * is left. Stages returning an int use -1 for "go on" and any other value as the exit code; stages
 * returning a string give an error text, empty on success. The gathered inputs and the ledger's
 * counts are shared state: the filter changes them, and the summary, the messages and the exit
 * code are worked out from them afterwards.
 */
#include "cli/runner.h"
#include "cli/cli_run.h"

#include "cli/archive.h"
#include "cli/cli_options.h"
#include "cli/inputs.h"
#include "cli/json_events.h"
#include "cli/terminal.h"
#include "cli/tool_report.h"
#include "core/archive/watch_session.h"
#include "core/batch/batch_driver.h"
#include "core/batch/report.h"
#include "core/batch/results_file.h"
#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/record_files.h"
#include "core/tools/tool_check.h"
#include "core/tools/tool_features.h"
#include "model/constants.h"
#include "model/utils.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <filesystem>

using terminal::err;
using terminal::escaped;

namespace cli_run {

// A --tools-dir does not by itself decide the kind of registry: under KESTROVA_TOOLS=system it
// goes to the system registry, otherwise it is taken as a folder laid out like the bundled tools.
// That path is made absolute so that it no longer depends on the current folder.
ToolRegistry registryFor(const Request& r)
{
    if (r.toolsDir.isEmpty())
        return ToolRegistry::program();
    return ToolRegistry::usesSystemTools() ? ToolRegistry::forSystem(r.toolsDir)
                                           : ToolRegistry::forToolsFolder(QFileInfo(r.toolsDir).absoluteFilePath(),
                                                                          currentOsName());
}

int CliRun::run()
{
    // --check-tools always checks. Other runs do so only with the system's tools, and a dry run is
    // exempt because it converts nothing.
    if (m_r.action == Request::Action::CheckTools || (ToolRegistry::usesSystemTools() && m_r.action != Request::Action::DryRun))
        if (const int code = checkSystemTools(); code >= 0)
            return code;
    if (const QString e = gatherInputs(m_r, m_in); !e.isEmpty()) {
        err(QStringLiteral("kestrova-cli: %1").arg(e));
        return 2;
    }
    sayOwnResults();
    for (const QString& e : {checkRecordFiles(m_in.items), applyLedger()})
        if (!e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: %1").arg(e));
            return 2;
        }
    // Placed after the ledger step so that the listing leaves out the files a real run would skip
    // as done.
    if (m_r.action == Request::Action::DryRun)
        return dryRun();
    // An empty item list has three meanings here: a folder whose listing is still to come, a watch
    // that waits for files, or truly no work. Only the last ends the run early.
    if (!m_in.listedWhileConverting.isEmpty()) {
        if (const int code = listFirstItems(); code >= 0)
            return code;
    } else if (m_in.items.isEmpty() && m_r.action != Request::Action::Watch)
        return nothingToConvert();
    return convert();
}

// Returns -1 when the batch can go ahead, else the exit code.
int CliRun::checkSystemTools()
{
    const QList<tool_check::Result> checked = tool_check::checkAll(m_registry, tool_check::defaultCacheFile());
    const tool_features::Availability available = tool_features::apply(checked, m_registry);
    if (m_r.action == Request::Action::CheckTools)
        return reportTools(checked, available);
    // The refusals depend on this batch's parameters, so a missing tool that the batch does not
    // need produces no refusal.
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
QList<RecordFile> CliRun::recordFiles() const
{
    QList<RecordFile> records;
    // The last field marks the ledger by comparing addresses, not file names. With --results a.db
    // --ledger a.db only the second entry carries the mark, so the clash between the two can still
    // be told.
    for (const auto& [path, name] : {std::pair{&m_r.resultsPath, "--results"}, std::pair{&m_r.failedListPath, "--failed-list"},
                                     std::pair{&m_r.reportPath, "--report"}, std::pair{&m_r.htmlPath, "--html"},
                                     std::pair{&m_r.ledgerPath, "--ledger"}})
        if (*path)
            records.append({QLatin1String(name), **path, path == &m_r.ledgerPath});
    return records;
}

// Collects the record files and the folders that will be scanned, then hands both to the free
// function of the same name. The leading :: is needed there, since this member would otherwise
// hide it.
QString CliRun::checkRecordFiles(const QList<Item>& items) const
{
    const QList<RecordFile> records = recordFiles();
    QStringList scanned;
    for (const QString& p : m_r.paths)
        if (QFileInfo(p).isDir())
            scanned << p;
    if (m_r.action == Request::Action::Watch)
        scanned << m_r.watchDir;
    // A folder listed while it converts: the record files its listing will give are checked
    // now, before anything converts (its items are checked again as they come, see
    // filterListed).
    if (!m_in.listedWhileConverting.isEmpty() && items.isEmpty())
        return ::checkRecordFiles(records, recordFilesListed(records, m_in.listedWhileConverting), scanned);
    return ::checkRecordFiles(records, items, scanned);
}

QString CliRun::applyLedger()
{
    // Computed before the early return, so the key is set for runs without a ledger too.
    m_settingsKey = Ledger::settingsKey(m_params, m_r.settings);
    if (!m_r.ledgerPath)
        return {};
    const QString& path = *m_r.ledgerPath;
    const bool readOnly = m_r.action == Request::Action::DryRun;
    // A dry run must not create a ledger; if there is none yet, nothing was done before and there
    // is nothing to filter.
    if (readOnly && !QFileInfo::exists(path))
        return {};
    if (const QString e = readOnly ? m_ledger.openReadOnly(path) : m_ledger.open(path, m_r.breakLock, true); !e.isEmpty())
        return QStringLiteral("--ledger: %1").arg(e);
    if (!readOnly) {
        m_ledger.setSettings(records::toJson(m_params));
        // A resume may have nothing left to convert: it still removes what killed runs left in
        // the output folders of the files it covers.
        removeAbandonedTemporaries(m_in.items, m_params, &m_tidied);
    }
    m_in.items = filterByLedger(m_ledger, m_in.items, m_settingsKey, m_r.retryFailed, &m_filtered);
    // A source an earlier run converted may be gone since ("Delete Original"): done, not missing.
    m_in.missing.removeIf([&](const Outcome& o) {
        // Counts only if it was done under the same settings. Taking the row out of `missing` also
        // changes the result: with 10 files done and one such source gone, the count becomes 11
        // and the path no longer causes exit code 1.
        if (!m_ledger.doneBefore(o.source, m_settingsKey))
            return false;
        ++m_filtered.done;
        return true;
    });
    if (!m_filtered.error.isEmpty())
        return QStringLiteral("--ledger: %1").arg(m_filtered.error);
    return {};
}

// Prints one line per file: source, tab, planned output, and a third column "skip" when the result
// is already there. Returns 1 if a given path does not exist, and 2 if listing a folder fails,
// possibly after some lines were printed.
int CliRun::dryRun()
{
    // Under "Skip", a result that is already there means the file will be skipped.
    const bool skip = m_params.if_file_exists == Collision::Skip;
    SiblingIndex siblings;
    bool any = false;
    const auto print = [&](const QList<Item>& items) {
        for (const Item& item : items) {
            const QString planned = plannedOutput(item, m_params, &siblings);
            // symlink_status looks at the link itself, so a link whose target is gone still counts
            // as a name that is taken.
            const bool taken = skip && std::filesystem::exists(std::filesystem::symlink_status(fsPath(planned)));
            std::printf("%s\t%s%s\n", terminal::pathBytes(item.path).constData(), terminal::pathBytes(planned).constData(),
                        taken ? "\tskip" : "");
        }
        // The listing may call this function more than once, so the flag accumulates; a later
        // empty batch must not clear it.
        any = any || !items.isEmpty();
    };
    if (m_in.listedWhileConverting.isEmpty()) {
        print(m_in.items);
    } else if (const QString e = listAll(print, &siblings); !e.isEmpty()) {
        // Pushes out the lines printed so far, so that they come before the error message even
        // when standard output is buffered.
        std::fflush(stdout);
        err(QStringLiteral("kestrova-cli: %1").arg(e));
        return 2;
    } else {
        sayOwnResults();
    }
    for (const Outcome& o : m_in.missing)
        err(terminal::row(o.id, o.source, o.message));
    if (!any && !m_r.quiet)
        err(QStringLiteral("kestrova-cli: nothing to convert"));
    return m_in.missing.isEmpty() ? 0 : 1;
}

// Writes the reports that were asked for, and returns true if there were none. The rows passed in
// go to the CSV only; the HTML is made from what was added to m_html before, and if it fails the
// CSV is not written.
bool CliRun::writeReport(const QList<report::Row>& rows) const
{
    if (m_r.htmlPath) {
        const ToolRunner runner(m_registry);
        if (const QString e = m_html.write(*m_r.htmlPath, QFileInfo(*m_r.htmlPath).completeBaseName(), &runner); !e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: --html: cannot write %1: %2").arg(escaped(*m_r.htmlPath), e));
            return false;
        }
    }
    if (!m_r.reportPath)
        return true;
    const report::ReportData data = report::merge({report::outputSection(m_params), report::modifySections(m_params)});
    if (const QString e = saveWhole(*m_r.reportPath, report::build(data, rows, currentOsName())); !e.isEmpty()) {
        err(QStringLiteral("kestrova-cli: Failed to save file %1: %2").arg(escaped(*m_r.reportPath), e));
        return false;
    }
    return true;
}

// Empty when all counts are 0, so that callers can leave the line out. With 12 done and 2 results
// it reads "ledger: 12 done before, 2 results of earlier runs left out".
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
    // Expects openRecords to have run. A failed write is reported but does not end the loop, so
    // the other outputs still get their row.
    for (const Outcome& o : std::as_const(m_in.missing)) {
        err(terminal::row(o.id, o.source, o.message));
        if (const QString e = m_results.write(o); !e.isEmpty())
            err(QStringLiteral("kestrova-cli: --results: writing failed: %1").arg(e));
        if (const QString e = m_failedList.write(o); !e.isEmpty())
            err(QStringLiteral("kestrova-cli: --failed-list: writing failed: %1").arg(e));
        m_missingRows.append({o.id, o.message, o.source});
        if (m_r.htmlPath)
            m_html.add(o);
        if (m_r.json)
            json_events::write(json_events::exception(std::nullopt, o.id, o.message, false, o));
    }
}

void CliRun::sayOwnResults() const
{
    if (m_in.ownResults > 0 && !m_r.quiet)
        err(QStringLiteral("kestrova-cli: %1 results of an earlier run left out (results of the given images, or already in the target format)").arg(m_in.ownResults));
}

// Takes the totals from the watch session if there is one, else from the batch driver; with
// neither, as when nothing was converted, they keep their initial values.
json_events::Summary CliRun::summary() const
{
    json_events::Summary s;
    if (m_session)
        s.totals = m_session->totals();
    else if (m_driver)
        s.totals = m_driver->totals();
    // Paths that do not exist never reach the driver, so they are added here: 3 failed conversions
    // and 2 absent paths give 5.
    s.failed = s.totals.failed + int(m_in.missing.size());
    s.warnings = m_warnings;
    s.rejected = m_in.rejected;
    s.ledgerDone = m_filtered.done;
    s.ledgerFailed = m_filtered.failedBefore;
    // The clock is valid only once it was started; a run that never got that far reports 0.
    // Elapsed milliseconds become seconds, 2500 giving 2.5.
    s.seconds = m_clock.isValid() ? m_clock.elapsed() / 1000.0 : 0.0;
    return s;
}

// A run with no work still creates the files it was asked for, so a script finds them after a
// resume that had nothing left to do. They are opened before the absent paths are written to them.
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
    // With --quiet this line still appears when paths were absent, since that is an error and
    // leads to exit code 1.
    if (!m_r.quiet || !m_in.missing.isEmpty())
        err(QStringLiteral("kestrova-cli: nothing to convert (%1 skipped: not an accepted image%2)")
                .arg(m_in.rejected)
                .arg(m_in.missing.isEmpty() ? QString() : QStringLiteral(", %1 failed").arg(m_in.missing.size())));
    return m_in.missing.isEmpty() ? 0 : 1;
}

// The progress line: on a terminal only, never beside --json's events or with --quiet.
// Runs the watch until it is stopped; -1 when it ran, else the exit code of a refusal.

}  // namespace cli_run

// The CliRun is a temporary, so its destructor has finished before main receives the code. That
// matters on Windows, where main then ends the process without further cleanup.
int runRequest(const Request& request) { return cli_run::CliRun(request).run(); }
