/*
 * Ties the tabs, the batch driver, the ledger and the folder watch together in one window and
 * keeps their state in step. A batch runs from convert() through an optional ledger pass to
 * startBatch(); from there the driver's signals carry it, each outcome feeding the summary, the
 * report, the error rows and the list, until onBatchFinished() shows the summary. A watch runs
 * beside this on a second driver with its own totals, and shares the ledger, the error rows and
 * the set of result paths with the batch. Batch and watch exclude each other: convert() refuses
 * while a folder is watched, and startWatch() refuses while either driver runs. The tabs are
 * locked from the ledger pass or the start of a batch until it ends, so each path that gives up in
 * between has to unlock them again.
 */
#include "ui/main_window.h"
#include "ui/placement.h"
#include "ui/translations.h"

#include "ui/accessibility.h"

#include "core/tools/tool_features.h"

#include "model/log.h"
#include "core/files/native_names.h"
#include "core/archive/watch_session.h"
#include "core/archive/ledger_keeper.h"
#include "core/files/record_files.h"
#include "core/tools/process.h"
#include "model/utils.h"
#include "model/constants.h"
#include "ui/fonts.h"
#include "core/batch/task_status.h"
#include "ui/desktop_integration.h"
#include "ui/exception_view.h"
#include "ui/file_list_model.h"
#include "ui/input_tab.h"
#include "ui/progress_dialog.h"
#include "ui/about_tab.h"
#include "ui/modify_tab.h"
#include "ui/output_tab.h"
#include "ui/preview_window.h"
#include "ui/settings_tab.h"
#include "ui/window_memory.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMimeData>
#include <QTableWidget>
#include <QShortcut>
#include <QTabWidget>
#include <QThread>
#include <QThreadPool>
#include <QStandardPaths>
#include <QDateTime>


// The build steps depend on each other: createBatchSide() makes the driver and the error view,
// createTabs() the tabs, and the two connect steps need both. Lambdas set up early may name tabs
// that do not exist yet, because they run only later, on a signal or a call.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), notifications(this), finished_sound(Constants::get().FINISHED_SOUND_PATH)
{
    installPluralForms();
    setWindowTitle(QStringLiteral("Kestrova"));
    setWindowIcon(QIcon(Constants::get().ICON_SVG));
    setAcceptDrops(true);
    // closeEvent() calls this through the member, so the question can be swapped without touching
    // the closing code. Anything but a click on the stop button, Escape included, counts as
    // keeping the conversion.
    askStopAndClose = [this] {
        QMessageBox box(QMessageBox::Question, tr("Conversion in Progress"),
                        tr("Images are being converted. Stop the conversion and close?"), QMessageBox::NoButton,
                        this);
        QPushButton* stop = box.addButton(tr("Stop and Close"), QMessageBox::AcceptRole);
        QPushButton* keep = box.addButton(tr("Keep Converting"), QMessageBox::RejectRole);
        box.setDefaultButton(keep);
        box.exec();
        return box.clickedButton() == stop;
    };
    // Private folders of previews a killed program left behind go now, off the window's thread.
    QThreadPool::globalInstance()->start([] { preview::removeLeftovers(QDir::tempPath()); });
    createBatchSide();
    createTabs();
    connectTabs();
    connectBatchReports();
    arrangeWindow();
    // Comes after arrangeWindow(), whose fixed starting size would otherwise replace the
    // remembered one. Without a remembered geometry that starting size stays.
    if (const QByteArray g = window_memory::geometry(); !g.isEmpty())
        restoreGeometry(g);
}

// The batch driver, with a worker pool of its own (see BatchDriver), and its progress dialog.
void MainWindow::createBatchSide()
{
    m_driver = std::make_unique<BatchDriver>(ToolRegistry::program());
    time_left = new TimeLeft(this);
    time_left->follow(m_driver.get());
    progress_dialog = new ProgressDialog(this, tr("Converting..."));
    // Target Score says how far each search got: the file, its try and the score reached.
    connect(m_driver.get(), &BatchDriver::searchStep, this, [this](int n, int tries, double score) {
        // Files still running after a cancel go on reporting; their steps are dropped so that they
        // do not disturb the stopping message.
        if (progress_dialog->wasCanceled())
            return;
        progress_dialog->setCurrentFile(tr("%1: try %2, score %3")
                                            .arg(QFileInfo(m_driver->items().getItem(n).path).fileName(),
                                                 QLocale().toString(tries), QLocale().toString(score, 'f', 1)));
    });
    connect(progress_dialog, &ProgressDialog::canceled, this, [this] {
        // The flag reaches the files under way, dropping the queue takes away those not begun.
        // During the ledger pass no driver runs yet: then the dialog's own canceled state counts,
        // which the ledger's callback in convert() looks at.
        task_status::cancel();
        m_driver->dropQueue();
        // The window stays locked until the running files end; say so.
        if (m_driver->isRunning())
            progress_dialog->showStopping(tr("Stopping after the current files…"));
    });
    connect(time_left, &TimeLeft::update_time_left, progress_dialog, &ProgressDialog::setLabelTextLine2);
    exception_view = new ExceptionView(this);
    // A report is never written over an image of the list.
    exception_view->setRefusal([this](const QString& path) {
        // The list is read at the moment of saving, so images added after the view was made are
        // protected as well.
        return checkRecordFiles({{tr("The report"), path, false}}, input_tab->file_view->listModel()->items(), {});
    });
    m_summary = new BatchSummary(this);
    connect(m_summary, &BatchSummary::showExceptions, this, [this] { showExceptionsBeside(m_summary); });
    connect(m_summary, &BatchSummary::openReport, this, &MainWindow::openReport);
}

// The Settings tab comes first: its record configures the other tabs.
void MainWindow::createTabs()
{
    tabs = new QTabWidget(this);
    tabs->setFont(Fonts::MAIN_TABS());
    settings_tab = new SettingsTab;
    // Read once and handed to the constructors as the starting state; changes made later travel
    // through the signals in connectTabs(). The tabs have no parent until arrangeWindow() adds
    // them to the tab widget, which then owns them.
    const AppSettings settings = settings_tab->getSettings();
    input_tab = new InputTab(settings);
    // Qt's default: one thread per logical processor.
    output_tab = new OutputTab(QThreadPool::globalInstance()->maxThreadCount(), settings);
    modify_tab = new ModifyTab(settings);
    about_tab = new AboutTab;
}

// Every tab's Convert button, and the settings that change the other tabs while they are shown.
void MainWindow::connectTabs()
{
    connect(input_tab, &InputTab::convert, this, &MainWindow::convert);
    connect(output_tab, &OutputTab::convert, this, &MainWindow::convert);
    connect(modify_tab, &ModifyTab::convert, this, &MainWindow::convert);

    // These signals carry single changes while the window is open. A new setting that affects
    // another tab needs both a connection here and its starting value in that tab's constructor.
    SettingsSignals* live = settings_tab->signals_;
    connect(live, &SettingsSignals::disable_sorting, input_tab, &InputTab::disableSorting);
    connect(live, &SettingsSignals::enable_jxl_effort_10, output_tab, &OutputTab::setJxlEffort10Enabled);
    connect(live, &SettingsSignals::custom_resampling, modify_tab, &ModifyTab::toggleCustomResampling);
    connect(live, &SettingsSignals::enable_quality_prec_snap, output_tab, &OutputTab::enableQualityPrecisionSnapping);
    connect(live, &SettingsSignals::change_jpg_encoder, output_tab, &OutputTab::onJPGEncoderChanged);
}

// Connects the batch driver once, for the life of the window, so the handlers read members such as
// m_ledgerInBatch to learn what holds for the present batch. The watch driver gets its own
// connections in startWatch().
void MainWindow::connectBatchReports()
{
    connect(m_driver.get(), &BatchDriver::workerStarted, this, &MainWindow::start);
    connect(m_driver.get(), &BatchDriver::itemCompleted, this, &MainWindow::complete);
    connect(m_driver.get(), &BatchDriver::workerCanceled, this, &MainWindow::cancel);
    connect(m_driver.get(), &BatchDriver::batchFinished, this, &MainWindow::onBatchFinished);
    connect(m_driver.get(), &BatchDriver::workerStarted, this, [this](int n) {
        if (!progress_dialog->wasCanceled())
            progress_dialog->setCurrentFile(QFileInfo(m_driver->items().getItem(n).path).fileName());
    });
    // The model receives a pointer, not a copy: results inserted by a batch or a watch are visible
    // through it at once, and the set has to stay at this address.
    input_tab->file_view->listModel()->setLeftOut(&m_ownResults);
    connect(m_driver.get(), &BatchDriver::outcome, this, [this](const Outcome& o) {
        m_resultFolders.add(o);
        m_problems.add(o);
        m_report.add(o);
        // Failed and skipped files add nothing here, and the empty check keeps an empty path out
        // of the set.
        if (o.status == OutcomeStatus::Converted && !o.result.isEmpty())
            m_ownResults.insert(o.result);
        exception_view->addOutcome(o);
        input_tab->file_view->listModel()->setOutcome(o);
        // The key was fixed when the batch began, so an outcome is recorded under the settings it
        // was converted with, whatever the tabs say by now.
        if (m_ledgerInBatch)
            ledger().record(o, m_ledgerKey);
    });
    connect(input_tab, &InputTab::watchFolder, this, &MainWindow::startWatch);
    connect(input_tab, &InputTab::preview, this, &MainWindow::showPreview);
    connect(input_tab, &InputTab::stopWatching, this, &MainWindow::stopWatch);
    connect(input_tab, &InputTab::showWatchLog, this, [this] {
        watchLog()->show();
        watchLog()->raise();
        placement::beside(watchLog(), this);
    });
}

// Made on first use and then shared by batches and watches. The failure handler is connected along
// with it, exactly once, and therefore has to deal with whichever of the two is running.
LedgerKeeper& MainWindow::ledger()
{
    if (!m_ledger) {
        m_ledger = std::make_unique<LedgerKeeper>();
        connect(m_ledger.get(), &LedgerKeeper::writeFailed, this, [this](const QString& e) {
            klog::error(QStringLiteral("[Ledger] %1").arg(e));
            // What cannot be recorded would be converted again by the next run: the batch
            // stops (the files under way finish), and so does a watch.
            if (m_driver->isRunning()) {
                task_status::cancel();
                m_driver->dropQueue();
                progress_dialog->showStopping(tr("Stopping after the current files…"));
            }
            if (m_watch)
                stopWatch();
            // A failing disk can report once per file; the exchange lets the first message through
            // and holds back the rest until convert() or startWatch() resets the flag.
            if (!std::exchange(m_ledgerErrorShown, true))
                notifications.notify(tr("Ledger"), tr("Writing the ledger failed: %1").arg(e));
        });
    }
    return *m_ledger;
}

// Size, the tab bar with its Alt+1 ... Alt+5 shortcuts, and the tabs as the central widget.
void MainWindow::arrangeWindow()
{
    resize(700, 352);
    // The Input tab is not among these, so its file list may grow with the window while the other
    // tabs stay compact.
    for (QWidget* w : {static_cast<QWidget*>(output_tab), static_cast<QWidget*>(modify_tab),
                       static_cast<QWidget*>(settings_tab), static_cast<QWidget*>(about_tab)})
        w->setMaximumSize(825, 320);
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { margin-right: 10px; }"
                                       "QTabBar::tab:first { margin-left: 12px; }"));
    // The order here decides the Alt numbers: the first tab added answers to Alt+1.
    tabs->addTab(input_tab, tr("Input"));
    tabs->addTab(output_tab, tr("Output"));
    tabs->addTab(modify_tab, tr("Modify"));
    tabs->addTab(settings_tab, tr("Settings"));
    tabs->addTab(about_tab, tr("About"));
    // Ctrl+Enter converts from anywhere in the window.
    for (const char* keys : {"Ctrl+Return", "Ctrl+Enter"}) {
        // Qt tells the main Return key from the Enter key of the number pad, hence two shortcuts
        // for one action.
        auto* shortcut = new QShortcut(QKeySequence(QLatin1String(keys)), this);
        connect(shortcut, &QShortcut::activated, this, [this] {
            // The shortcut belongs to the window and still fires while the tabs are locked;
            // without this test a second batch could be started during a running one.
            if (tabs->isEnabled())
                convert();
        });
    }
    // Stops at nine because the shortcut is a single digit. With five tabs, i runs from 0 to 4 and
    // gives Alt+1 to Alt+5.
    for (int i = 0; i < clip(tabs->count(), 0, 9); ++i) {
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(i + 1)), this);
        connect(shortcut, &QShortcut::activated, tabs, [this, i] { tabs->setCurrentIndex(i); });
    }
    setCentralWidget(tabs);
    tabs->setAccessibleName(tr("Tabs"));
    for (int i = 0; i < tabs->count(); ++i)
        accessibility::followLayout(tabs->widget(i));
    accessibility::nameControls(this);
}

MainWindow::~MainWindow() = default;

// The Output tab's record is the base, and the downscaling and misc groups are replaced by the
// Modify tab's. A further group on the Modify tab has no effect on conversions until it is copied
// here too. Batch, watch and preview all take their parameters from this method.
ConversionParams MainWindow::currentParams() const
{
    ConversionParams params = output_tab->getSettings();
    const ConversionParams modify = modify_tab->getSettings();
    params.downscaling = modify.downscaling;
    params.misc = modify.misc;
    return params;
}

// Shared by convert() and startWatch(). On false the user has been told why and nothing may be
// started; on true `params` may differ from what was passed in, so the caller has to go on with
// the checked record. A negative `rows` means the length of the file list; a watch passes 1, as it
// has no list to count.
bool MainWindow::passesSafetyChecks(ConversionParams& params, int rows)
{
    // A choice the system's tools cannot make (greyed out, or chosen by a saved state file).
    if (const QStringList refused = tool_features::refusals(tool_features::program(), params); !refused.isEmpty()) {
        notifications.notify(tr("System Tools"), refused.join(QLatin1Char('\n')));
        return false;
    }
    // Notices are remarks that do not stop the run. They are shown only if there is no refusal, so
    // a refused start gives one message.
    QList<Notice> notices;
    const auto refusal = BatchDriver::safetyChecks(params, rows >= 0 ? rows : input_tab->file_view->count(), &notices);
    if (refusal) {
        if (refusal->details.isEmpty())
            notifications.notify(refusal->title, refusal->text);
        else
            notifications.notifyDetailed(refusal->title, refusal->text, refusal->details);
        return false;
    }
    for (const Notice& n : notices)
        notifications.notify(n.title, n.text);
    // `params` began with the tab's own downscaling choice, so a difference now means the checks
    // turned it off. The tab is brought into line, so it does not show an option that this run
    // will not use.
    if (!params.downscaling.enabled && modify_tab->getSettings().downscaling.enabled)
        modify_tab->disableDownscaling();
    return true;
}

// Starts a batch from the list, either directly or after the ledger has taken out finished files.
// The second way returns before anything is converted and goes on in the callback below.
void MainWindow::convert()
{
    if (input_tab->adding()) {
        // The Input tab's Convert is greyed meanwhile; the other tabs' buttons land here.
        notifications.notify(tr("Still Adding Files"),
                             tr("The file list is still being filled. Convert when it is complete, "
                                            "or cancel adding on the Input tab."));
        return;
    }
    if (isWatching()) {
        notifications.notify(tr("Watching a Folder"),
                             tr("A folder is being watched. Stop watching on the Input tab to convert the list."));
        return;
    }
    ConversionParams params = currentParams();
    const AppSettings settings = settings_tab->getSettings();

    if (!passesSafetyChecks(params))
        return;

    // Cleared only after the checks have passed, so a refused attempt leaves the last batch's
    // results on view. The report, the problems and the folders must be empty before the driver
    // sends its first outcome.
    exception_view->close();
    exception_view->clear();
    m_summary->close();
    m_resultFolders.clear();
    m_problems.clear();
    m_report = {};
    exception_view->updateReportHeader({output_tab->getReportData(), modify_tab->getReportData()});

    const QList<Item> items = input_tab->getItems();
    // Counts what the driver would accept as items, by the same parsing startBatch() uses, instead
    // of the bare rows.
    Items check;
    check.parseData(items);
    const int count = check.getItemCount();
    if (count == 0)
        return;

    const LedgerChoice choice = settings_tab->ledgerChoice();
    // Reset first, because a previous batch may have left it set, and outcomes of a batch without
    // a ledger would then be recorded under the old key.
    m_ledgerInBatch = false;
    if (!choice.enabled || choice.path.isEmpty()) {
        startBatch(params, settings, items);
        return;
    }
    // The ledger takes out what it lists as done (on its own thread; a long list takes a while).
    progress_dialog->finished();
    // How many files will be left is not known yet, so the range has no length; startBatch() sets
    // the real one.
    progress_dialog->setRange(0, 0);
    progress_dialog->show();
    progress_dialog->setLabelTextLine1(tr("Checking the ledger..."));
    // Keeps the list and the settings as they are while the ledger works. Each early return in the
    // callback has to unlock again.
    setUIEnabled(false);
    const qint64 key = Ledger::settingsKey(params, settings);
    // The callback holds `params`, `settings` and `key` by value, since this method has returned
    // by the time it runs, and the batch must use exactly what was checked and what the key was
    // made from.
    ledger().filter(choice.path, items, key, false,
                    [this, params, settings, key](const QList<Item>& left, const LedgerFiltered& filtered, const QString& e) {
                        // Tested before the error and the result: after a cancel neither of them
                        // matters any more.
                        if (progress_dialog->wasCanceled()) {
                            progress_dialog->finished();
                            setUIEnabled(true);
                            return;
                        }
                        // An unusable ledger ends the attempt instead of converting without it,
                        // which could repeat finished work. An empty remainder ends it too, with
                        // the counts that explain why.
                        if (!e.isEmpty() || left.isEmpty()) {
                            progress_dialog->finished();
                            setUIEnabled(true);
                            if (!e.isEmpty())
                                notifications.notify(tr("Ledger"),
                                                     tr("The ledger could not be used: %1").arg(e));
                            else
                                notifications.notify(
                                    tr("Nothing to Convert"),
                                    tr("The ledger lists every file as done with these settings "
                                                   "(%1 converted before, %2 failed before, %3 results of earlier batches).")
                                        .arg(filtered.done)
                                        .arg(filtered.failedBefore)
                                        .arg(filtered.results));
                            return;
                        }
                        m_ledgerKey = key;
                        // Must be set before startBatch(), which reads it to decide on
                        // fingerprints, and before the first outcome, which is recorded under
                        // m_ledgerKey.
                        m_ledgerInBatch = true;
                        m_ledgerErrorShown = false;
                        m_driver->setNotes(filtered.gone);  // results gone since: a row each
                        m_driver->setResume(true);
                        startBatch(params, settings, left);
                    });
}

// The last step of both ways through convert(). It counts again because the ledger may have
// shortened the list: 100 files with 60 already done arrive here as 40, and the progress range
// becomes 0 to 40.
void MainWindow::startBatch(const ConversionParams& params, const AppSettings& settings, const QList<Item>& items)
{
    Items check;
    check.parseData(items);
    const int count = check.getItemCount();
    // The tabs may already be locked by the ledger pass, so giving up here has to release them and
    // the dialog.
    if (count == 0) {
        progress_dialog->finished();
        setUIEnabled(true);
        return;
    }
    // A dialog left over from a canceled batch is never reused.
    progress_dialog->finished();
    progress_dialog->setRange(0, count);
    progress_dialog->show();
    progress_dialog->setLabelTextLine1(tr("Starting the conversion..."));
    time_left->startCounting(items);
    setUIEnabled(false);
    // Old outcomes go before the driver starts; clearing them afterwards could wipe the first new
    // ones.
    input_tab->file_view->listModel()->clearOutcomes();
    m_driver->setFingerprints(m_ledgerInBatch);  // the ledger keeps each source's and result's SHA-256
    // Comes last, because the driver's reports rely on the dialog, the clock and the cleared list
    // set up above.
    m_driver->start(params, settings, items, output_tab->getUsedThreadCount());
}

void MainWindow::showPreview(const QString& path)
{
    // One preview window serves all files. It gets functions instead of values, so each time it
    // asks it sees the tabs as they are then. It is placed here only when created, so showing
    // another file does not move it from here.
    if (!m_preview) {
        m_preview = new PreviewWindow(
            [this] { return currentParams(); },
            [this] { return settings_tab->getSettings(); }, this);
        placement::beside(m_preview, this, true);
    }
    m_preview->showFile(path);
}

// A session that exists is not enough: a stopped one stays in m_watch, because its totals are
// still needed for the summary.
bool MainWindow::isWatching() const
{
    return m_watch && m_watch->watching();
}

// Takes a snapshot of the settings, connects a new session and starts it, at once or after the
// ledger has been opened. Changes made in the tabs later do not alter the options of a watch
// already begun.
void MainWindow::startWatch(const QString& folder)
{
    // A stopped watch may still be finishing files, which is why its driver is asked as well: a
    // new session would replace the old one before it had reported its end.
    if (isWatching() || m_driver->isRunning() || (m_watchDriver && m_watchDriver->isRunning()))
        return;
    ConversionParams params = currentParams();
    if (!passesSafetyChecks(params, 1))
        return;
    if (!QFileInfo(folder).isDir()) {
        notifications.notify(tr("Error"), tr("The directory was not found."));
        return;
    }
    WatchSession::Options options;
    options.root = folder;
    options.settleMs = m_watchSettleMs;
    options.pollMs = m_watchPollMs;
    options.params = params;
    options.settings = settings_tab->getSettings();
    options.threads = output_tab->getUsedThreadCount();
    const LedgerChoice choice = settings_tab->ledgerChoice();
    m_watchLedger = choice.enabled && !choice.path.isEmpty();
    m_watchLedgerKey = Ledger::settingsKey(options.params, options.settings);
    // The driver and its connections are made once and reused by later watches. Connecting again
    // for each watch would count every outcome twice on the second one. For the same reason the
    // handlers read m_watchLedger and the key from members, which change from watch to watch.
    if (!m_watchDriver) {
        m_watchDriver = std::make_unique<BatchDriver>(ToolRegistry::program());
        connect(m_watchDriver.get(), &BatchDriver::outcome, exception_view, &ExceptionView::addOutcome);
        connect(m_watchDriver.get(), &BatchDriver::outcome, this, [this](const Outcome& o) {
            if (o.status == OutcomeStatus::Converted && !o.result.isEmpty())
                m_ownResults.insert(o.result);
            watchLog()->addOutcome(o);
            m_watchFolders.add(o);
            m_watchProblems.add(o);
            if (m_watchLedger)
                ledger().record(o, m_watchLedgerKey);
        });
        connect(m_watchDriver.get(), &BatchDriver::itemCompleted, this, [this] { showWatchState(); });
    }
    // Stays empty without a ledger. The path and the key are copied into the functions, because
    // they are called long after this method has returned.
    std::optional<WatchSession::LedgerAccess> access;
    if (m_watchLedger) {
        const QString path = choice.path;
        const qint64 key = m_watchLedgerKey;
        access = WatchSession::LedgerAccess{
            [this, path, key](const QList<Item>& items, const WatchSession::LedgerAccess::Done& done) {
                ledger().filter(path, items, key, false,
                                [done](const QList<Item>& left, const LedgerFiltered& filtered, const QString& e) {
                                    // The ledger gives its error as a separate argument, while the
                                    // session expects it inside the record, so it is moved there
                                    // on a copy.
                                    LedgerFiltered f = filtered;
                                    if (!e.isEmpty())
                                        f.error = e;
                                    done(left, f);
                                });
            },
            [this](const QString& p) { return ledger().isResult(p); }};
    }
    // Replacing the pointer destroys the previous session, and its connections go with it, so only
    // the new one reports to the window.
    m_watch = std::make_unique<WatchSession>(*m_watchDriver, options, access);
    connect(m_watch.get(), &WatchSession::changed, this, [this] { showWatchState(); });
    connect(m_watch.get(), &WatchSession::row, exception_view,
            [this](const QString& id, const QString& message, const QString& path) {
                exception_view->addItem(id, message, displayPath(QFileInfo(path).fileName()), path);
            });
    connect(m_watch.get(), &WatchSession::ledgerFailed, this, [this](const QString& e) {
        notifications.notify(tr("Ledger"), tr("The ledger could not be used: %1").arg(e));
    });
    connect(m_watch.get(), &WatchSession::finished, this, [this] {
        input_tab->hideWatching();
        showWatchSummary();
    });
    // Cleared before the session starts, so rows from its very first listing are kept.
    exception_view->clear();
    watchLog()->clear();
    m_watchClock.start();
    m_watchFolders.clear();
    m_watchProblems.clear();
    m_ledgerErrorShown = false;
    // Runs directly or from the ledger's callback, so it checks that the session is still there.
    // If starting fails the session is dropped, and another folder can be tried.
    auto begin = [this] {
        if (!m_watch)
            return;
        if (const QString e = m_watch->start(); !e.isEmpty()) {
            notifications.notify(tr("Error"), e);
            m_watch.reset();
            return;
        }
        showWatchState();
    };
    if (!m_watchLedger) {
        begin();
        return;
    }
    // Opens the ledger before the first listing, so its results are known as such.
    ledger().filter(choice.path, {}, m_watchLedgerKey, false,
                    [this, begin](const QList<Item>&, const LedgerFiltered&, const QString& e) {
                        // An unusable ledger ends the watch before it has begun, for the same
                        // reason as in convert().
                        if (!e.isEmpty()) {
                            notifications.notify(tr("Ledger"), tr("The ledger could not be used: %1").arg(e));
                            m_watch.reset();
                            return;
                        }
                        begin();
                    });
}

// Called when the session changes, when a file is completed and when a watch is started or
// stopped, so it works out the whole line from the present state each time.
void MainWindow::showWatchState()
{
    if (!m_watch)
        return;
    const bool running = m_watchDriver && m_watchDriver->isRunning();
    // Stopped but still busy gives its own text. Stopped and idle leaves the row alone, since
    // stopWatch() or the session's finished signal hides it.
    if (!isWatching()) {
        if (running)
            input_tab->showWatching(tr("Stopped watching; finishing the files under way..."));
        return;
    }
    const BatchTotals t = m_watch->totals();
    QString text = tr("Watching %1: %2 converted").arg(QDir::toNativeSeparators(displayPath(m_watch->root()))).arg(t.converted);
    if (t.failed > 0)
        text += tr(", %1 failed").arg(t.failed);
    // Files skipped, files that saved too little and files left alone are one number to the user:
    // 2, 1 and 3 show as 6 skipped. Parts that are zero are left out of the line.
    if (t.skipped + t.savedTooLittle + m_watch->leftAlone() > 0)
        text += tr(", %1 skipped").arg(t.skipped + t.savedTooLittle + m_watch->leftAlone());
    // What is still to do is the driver's item count less those with an outcome: 5 items with 2
    // done show as converting 3.
    if (running)
        text += tr(" (converting %1)").arg(m_watchDriver->items().getItemCount() - m_watchDriver->totals().items());
    input_tab->showWatching(text);
    watchLog()->setStatus(text);
}

WatchLog* MainWindow::watchLog()
{
    if (!m_watchLog) {
        m_watchLog = new WatchLog(this);
        connect(m_watchLog, &WatchLog::showExceptions, this, [this] { showExceptionsBeside(m_watchLog); });
    }
    return m_watchLog;
}

// A watch that ended (stopped, and the files under way done) says what it did, like a batch.
void MainWindow::showWatchSummary()
{
    // While the window closes, the end of the watch must not open a new window.
    if (!m_watch || m_closing)
        return;
    BatchTotals t = m_watch->totals();
    t.seconds = m_watchClock.isValid() ? double(m_watchClock.elapsed()) / 1000.0 : t.seconds;  // how long it watched
    watchLog()->setStatus(tr("Stopped watching %1.").arg(QDir::toNativeSeparators(displayPath(m_watch->root()))));
    // A watch that handled no file only leaves its closing line in the log.
    if (t.items() == 0)
        return;
    m_summary->setOutcome(t, m_watchFolders, exception_view->table()->rowCount(), m_watchProblems);
    m_summary->show();
    m_summary->raise();
}

// The session is stopped but not destroyed, as its totals are read once the last files are done.
// With files still under way the row stays and says so, and the session's finished signal hides it
// later.
void MainWindow::stopWatch()
{
    if (!m_watch)
        return;
    // Files under way finish; nothing new is taken.
    m_watch->stop();
    if (m_watchDriver && m_watchDriver->isRunning())
        showWatchState();
    else
        input_tab->hideWatching();
}

void MainWindow::start(int n)
{
    klog::debug(QStringLiteral("[Worker #%1] Started").arg(n));
}

// Moves the dialog and the launcher entry on by one file. Whole percents come from integer
// division: of 300 files, the third goes from 0 to 1 and is sent, the fourth stays at 1 and is
// not. The last file is sent in any case.
void MainWindow::complete(int n, int done, int total)
{
    klog::debug(QStringLiteral("[Worker #%1] Finished").arg(n));
    if (progress_dialog->wasCanceled())
        return;  // stopping: the end of the batch releases the window
    progress_dialog->setLabelTextLine1(tr("Converted %1 out of %2 images").arg(QLocale().toString(done), QLocale().toString(total)));
    // The launcher entry follows in whole percents (a signal per item would flood the bus).
    if (total > 0 && (done * 100 / total != (done - 1) * 100 / total || done == total))
        desktop::showProgress(double(done) / total);
    progress_dialog->setValue(done);
    klog::debug(QStringLiteral("Active Threads: %1").arg(m_driver->threadPool()->activeThreadCount()));
    if (done == total)
        endBatch();
}

// The ordinary end, reached from complete() with the last file. A batch canceled in the dialog
// does not get here, so it plays no sound and keeps its list; onBatchFinished() releases the
// window instead.
void MainWindow::endBatch()
{
    const AppSettings settings = settings_tab->getSettings();  // preferences changed meanwhile apply now
    setUIEnabled(true);
    progress_dialog->finished();
    time_left->stopCounting();
    if (settings.play_sound_on_finish)
        finished_sound.play(settings.play_sound_on_finish_vol);
    if (output_tab->isClearAfterConvChecked())
        input_tab->clearInput();
}

void MainWindow::cancel(int n)
{
    klog::debug(QStringLiteral("[Worker #%1] Canceled").arg(n));
}

void MainWindow::onBatchFinished(int, int canceled)
{
    desktop::showProgress(-1);
    input_tab->file_view->showResults(input_tab->file_view->listModel()->hasOutcomes());
    // A canceled batch: its end releases the dialog and the window, and it too says what
    // was done before the cancel (unless the window is closing).
    if (canceled > 0 || progress_dialog->wasCanceled()) {
        // Both conditions are needed. A batch stopped by a failing ledger has canceled items
        // without anyone pressing Cancel, while after a Cancel complete() returns early, even if
        // every file still managed to finish.
        progress_dialog->finished();
        time_left->stopCounting();
        setUIEnabled(true);
    }
    if (!m_closing)
        showSummary();
    // Sent last, so listeners find the window unlocked and the summary already filled in.
    emit batchEnded();
}

// Every batch that ran to its end says what it did, and where the results are; its error
// rows open beside it.
void MainWindow::showSummary()
{
    // Filled before the desktop message, which takes the first line of the summary's text.
    m_summary->setOutcome(m_driver->totals(), m_resultFolders, exception_view->table()->rowCount(), m_problems);
    // A batch that ended while the user was elsewhere says so on the desktop too.
    if (!isActiveWindow())
        desktop::notify(tr("Conversion Finished"), m_summary->text().section(QLatin1Char('\n'), 0, 0));
    m_summary->show();
    m_summary->raise();
    // The setting only stops the rows from opening by themselves; the summary can still ask for
    // them through showExceptionsBeside().
    if (!exception_view->isEmpty() && !settings_tab->getSettings().no_exceptions) {
        exception_view->resizeToContent();
        exception_view->show();
        placement::beside(exception_view, m_summary);
    }
}

// Serves the summary and the watch log. It answers a request by the user, so it does not look at
// the setting that keeps the rows from opening unasked.
void MainWindow::showExceptionsBeside(const QWidget* other)
{
    exception_view->resizeToContent();
    exception_view->show();
    exception_view->raise();
    placement::beside(exception_view, other);
}


// Locks the tabs alone. The progress dialog stays usable, otherwise a running batch could not be
// canceled.
void MainWindow::setUIEnabled(bool enabled)
{
    tabs->setEnabled(enabled);
}

void MainWindow::closeWithoutAsking()
{
    // Set before close(), which runs closeEvent() before it returns.
    m_closeWithoutAsking = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    const bool busy = m_driver->isRunning() || (m_watchDriver && m_watchDriver->isRunning());
    // The order matters: the question is the last operand, so it is asked only when something is
    // running, closing has not begun and nobody asked for a silent close.
    if (!m_closing && busy && !m_closeWithoutAsking && !askStopAndClose()) {
        event->ignore();
        return;
    }
    // The saving and stopping below happen once; a further close event is simply accepted.
    if (!m_closing) {
        // Set before anything is stopped, because the ends of the batch and the watch check it and
        // then show no summary.
        m_closing = true;
        window_memory::setGeometry(saveGeometry());
        settings_tab->wm.saveState();
        output_tab->saveState();
        modify_tab->wm.saveState();
        exception_view->close();
        // Stopped before the waiting begins, so the watch takes no new files in the meantime.
        if (m_watch)
            m_watch->stop();
        const bool watchRunning = m_watchDriver && m_watchDriver->isRunning();
        if (m_driver->isRunning() || watchRunning) {
            // Stop the batch: queued items cancel, running tools are ended, and each worker
            // removes its own temporary files before the program goes.
            task_status::cancel();
            terminateRunningTools();
            // Each driver has its own pool, so each is waited for. If only the watch is running,
            // this first wait finds an idle pool and returns at once.
            m_driver->threadPool()->waitForDone();
            if (watchRunning)
                m_watchDriver->threadPool()->waitForDone();
        }
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        event->acceptProposedAction();
        // Drags are taken over the whole window, and the list lights up to show where the files
        // will go. Leaving the window turns it off again in dragLeaveEvent().
        input_tab->file_view->setDropHighlight(true);
    } else {
        event->ignore();
    }
}

void MainWindow::dragLeaveEvent(QDragLeaveEvent* event)
{
    input_tab->file_view->setDropHighlight(false);
    QMainWindow::dragLeaveEvent(event);
}

// Brings the Input tab forward first, so the user sees the list being filled whichever tab was
// open.
void MainWindow::addPaths(const QStringList& paths)
{
    tabs->setCurrentWidget(input_tab);
    input_tab->file_view->addPaths(paths);
}

void MainWindow::dropEvent(QDropEvent* event)
{
    tabs->setCurrentWidget(input_tab);
    input_tab->file_view->dropEvent(event);
}

// The batch's report to look at: written off the window's thread (its thumbnails take a few
// decodes) into the cache, then opened in the web browser.
void MainWindow::openReport()
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/reports");
    QDir().mkpath(dir);
    // The time in the name, down to the second, keeps a later report from replacing one that may
    // still be open in the browser.
    const QString path = QStringLiteral("%1/report-%2.html").arg(dir, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    m_summary->reportWriting(true);
    // The thread works on its own copy, since the next convert() empties m_report. The error text
    // is shared with the finished handler and read only after the thread has ended.
    auto report = std::make_shared<HtmlReport>(m_report);
    auto error = std::make_shared<QString>();
    const ToolRegistry registry = m_driver->registry();
    QThread* writer = QThread::create([report, path, error, registry] {
        const ToolRunner runner(registry);
        *error = report->write(path, tr("Kestrova batch"), &runner);
    });
    // With the window as context the handler runs on its thread, where widgets may be touched. The
    // thread object has no parent, so it is deleted here.
    connect(writer, &QThread::finished, this, [this, writer, path, error] {
        writer->deleteLater();
        m_summary->reportWriting(false);
        if (!error->isEmpty())
            QMessageBox::warning(m_summary, tr("Open Report"), tr("The report could not be written to %1: %2").arg(path, *error));
        else
            m_summary->openFolder(path);  // the desktop opens the page in the web browser
    });
    // Started after the handler is connected, so even a very quick finish is noticed and the
    // summary leaves its writing state.
    writer->start();
}
