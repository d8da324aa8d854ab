#pragma once

#include "core/batch_driver.h"
#include "ui/sound_player.h"
#include "core/time_left.h"
#include "ui/batch_summary.h"
#include "ui/notifications.h"

#include <QMainWindow>

#include <memory>

class QTabWidget;
class InputTab;
class OutputTab;
class ModifyTab;
class SettingsTab;
class AboutTab;
class ExceptionView;
class ProgressDialog;

// The main window: five tabs, and the batch driver's window side (checks with message
// boxes, progress, the end-of-batch actions).
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void convert();
    bool _safetyChecks(ConversionParams& params);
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

    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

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
    void placeBeside(QWidget* second, const QWidget* first);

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
    SoundPlayer finished_sound;
    bool m_closing = false;
};
