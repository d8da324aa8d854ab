#pragma once

#include "core/archive/watch_session.h"
#include "core/batch/batch_driver.h"
#include "core/batch/html_report.h"
#include "ui/sound_player.h"
#include "core/batch/time_left.h"
#include "ui/batch_summary.h"
#include "ui/watch_log.h"
#include "ui/notifications.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <memory>

class QTabWidget;
class PreviewWindow;
class InputTab;
class OutputTab;
class ModifyTab;
class SettingsTab;
class AboutTab;
class ExceptionView;
class ProgressDialog;

class LedgerKeeper;

// The main window: five tabs, and the batch driver's window side (checks with message
// boxes, progress, the end-of-batch actions).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void convert();
    // Adds files and folders to the list, as a drop of them would.
    void addPaths(const QStringList& paths);
    // `rows`: the list's row count for the checks (-1: the Input tab's).
    // The Output tab's settings with the Modify tab's downscaling and metadata: what a batch,
    // a watch and the preview convert with.
    ConversionParams currentParams() const;
    bool passesSafetyChecks(ConversionParams& params, int rows = -1);
    // Starts converting what arrives in `folder` with the current settings.
    void showPreview(const QString& path);
    PreviewWindow* previewWindow() const { return m_preview; }
    void startWatch(const QString& folder);
    void stopWatch();
    // What the watch did with each file (made when first wanted; tests look at it).
    WatchLog* watchLog();
    bool isWatching() const;
    // How long a file in a watched folder must stay unchanged before it is taken, and how
    // often the folder is looked at (tests shorten them).
    void setWatchTiming(int settleMs, int pollMs)
    {
        m_watchSettleMs = settleMs;
        m_watchPollMs = pollMs;
    }
    BatchDriver* watchDriver() const { return m_watchDriver.get(); }
    void start(int n);
    void complete(int n, int done, int total);
    void cancel(int n);
    void setUIEnabled(bool enabled);

    QTabWidget* tabWidget() const { return tabs; }
    InputTab* inputTab() const { return input_tab; }
    OutputTab* outputTab() const { return output_tab; }
    ModifyTab* modifyTab() const { return modify_tab; }
    SettingsTab* settingsTab() const { return settings_tab; }
    ExceptionView* exceptionView() const { return exception_view; }
    ProgressDialog* progressDialog() const { return progress_dialog; }
    BatchSummary* batchSummary() const { return m_summary; }
    Notifications& notificationsBox() { return notifications; }
    BatchDriver& driver() { return *m_driver; }
    bool isConverting() const { return m_driver->isRunning(); }

    // Closes without asking, also during a batch (a termination signal, logging out).
    void closeWithoutAsking();
    // Asked when the window is closed during a batch: true to stop and close. Tests replace it.
    std::function<bool()> askStopAndClose;

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

signals:
    // The whole batch has ended (every item reported) and the end actions ran.
    void batchEnded();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createBatchSide();
    void createTabs();
    void connectTabs();
    void connectBatchReports();
    void arrangeWindow();
    void onBatchFinished(int completed, int canceled);
    void endBatch();
    void showSummary();
    void startBatch(const ConversionParams& params, const AppSettings& settings, const QList<Item>& items);
    void showWatchState();
    void showWatchSummary();
    // The Exceptions table, sized to its rows, beside `other`.
    void showExceptionsBeside(const QWidget* other);
    LedgerKeeper& ledger();

    std::unique_ptr<BatchDriver> m_driver;
    TimeLeft* time_left;
    Notifications notifications;
    ProgressDialog* progress_dialog;
    QTabWidget* tabs;
    SettingsTab* settings_tab;
    InputTab* input_tab;
    OutputTab* output_tab;
    ModifyTab* modify_tab;
    AboutTab* about_tab;
    ExceptionView* exception_view;
    BatchSummary* m_summary;
    ResultFolders m_resultFolders;
    ProblemCounts m_problems;      // the ids the batch's items ended with
    HtmlReport m_report;           // the batch's report to look at (bounded, whatever its size)
    void openReport();
    ResultFolders m_watchFolders;  // the same for the watch
    ProblemCounts m_watchProblems;
    WatchLog* m_watchLog = nullptr;  // made when first wanted
    QElapsedTimer m_watchClock;      // since the watch started
    SoundPlayer finished_sound;
    bool m_closing = false;
    bool m_closeWithoutAsking = false;
    // Results of this window's batches: a folder dropped again does not list them.
    QSet<QString> m_ownResults;

    // The batch's source bytes, added up a slice at a time, for the time left.

    // The ledger (Settings tab), for the batch running now.
    std::unique_ptr<LedgerKeeper> m_ledger;
    qint64 m_ledgerKey = 0;
    bool m_ledgerInBatch = false;
    bool m_ledgerErrorShown = false;

    // A watched folder: its own driver, so its quiet batches never touch the progress dialog.
    std::unique_ptr<WatchSession> m_watch;
    std::unique_ptr<BatchDriver> m_watchDriver;
    bool m_watchLedger = false;
    int m_watchSettleMs = WatchSession::Options{}.settleMs;
    int m_watchPollMs = WatchSession::Options{}.pollMs;
    qint64 m_watchLedgerKey = 0;
    PreviewWindow* m_preview = nullptr;
};

