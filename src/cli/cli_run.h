#pragma once

// The runner's own class, shared by its files: runner.cpp (checks, inputs, ledger, dry run,
// records), runner_batch.cpp (the batch or watch itself, and what it shows) and
// runner_listing.cpp (a folder converted while it is listed).

#include "cli/inputs.h"
#include "cli/json_events.h"
#include "cli/request.h"
#include "core/archive/ledger.h"
#include "core/archive/watch_session.h"
#include "core/batch/batch_driver.h"
#include "core/batch/folder_feed.h"
#include "core/batch/report.h"
#include "core/batch/html_report.h"
#include "core/batch/results_file.h"
#include "core/files/record_files.h"
#include "core/batch/time_left.h"

#include <QElapsedTimer>
#include <QHash>

#include <memory>

namespace cli_run {

// The tools a request names: the program's own, a tools folder, or the system's.
ToolRegistry registryFor(const Request& r);

class CliRun {
public:
    explicit CliRun(const Request& r) : m_r(r), m_params(r.params), m_registry(registryFor(r)) {}
    int run();

private:
    // The system's tools are checked before they are trusted with a batch (once per tool
    // file); what they cannot do refuses only the batches that need it. -1: go on.
    int checkSystemTools();
    QList<RecordFile> recordFiles() const;
    QString checkRecordFiles(const QList<Item>& items) const;
    // The ledger takes out what an earlier run finished under the same settings, and every
    // result of an earlier run.
    QString applyLedger();
    int dryRun();
    // Nothing to convert (an empty shard, everything done before): an empty report and an
    // empty results file, and success, so that a scheduler's job array stays green.
    int nothingToConvert();
    int convert();
    // A folder converted while it is listed: lists until the first items are sure (or the
    // folder is done). -1: go on with convert(); else the exit code.
    int listFirstItems();
    std::unique_ptr<FolderFeed> feedFor(const QString& folder, bool folderNames = false) const;
    // The dry run's listing: `take` gets the items as they come, `siblings` each folder as it is
    // listed; an error text ends it.
    QString listAll(const std::function<void(const QList<Item>&)>& take, SiblingIndex* siblings);
    // The ledger and the record files checked on listed items; false (m_listingError says
    // why) when the run must stop.
    bool filterListed(QList<Item>& items);
    // Listed items, filtered, to the batch (or kept for its start). False when the run must stop.
    bool takeListed(QList<Item> items);
    void listingEnded();
    void connectDriver();
    int watch();
    bool openRecords();
    void writeMissing();
    bool writeReport(const QList<report::Row>& rows) const;
    QString ledgerLine() const;
    void record(const QString& option, const QString& error);
    void progress(int done);
    json_events::Summary summary() const;
    // How many results of earlier runs the inputs left out, when any.
    void sayOwnResults() const;

    const Request& m_r;
    ConversionParams m_params;  // the request's, as the safety checks leave them
    ToolRegistry m_registry;
    Inputs m_in;
    Ledger m_ledger;
    qint64 m_settingsKey = 0;
    LedgerFiltered m_filtered;
    ResultsFile m_results;
    HtmlReport m_html;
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
    // The folder being listed while it converts, and what it gave before the batch started.
    std::unique_ptr<FolderFeed> m_feed;
    QList<Item> m_firstItems;
    int m_firstCount = 0;
    QHash<QString, ErrorRow> m_firstNotes;
    QSet<QString> m_tidied;  // output folders cleared of killed runs' temporary files
    QString m_listingError;
    bool m_listed = false;  // the listing has ended
};

}  // namespace cli_run
