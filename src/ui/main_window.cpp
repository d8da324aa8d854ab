#include "ui/main_window.h"

#include "model/log.h"
#include "core/process.h"
#include "model/utils.h"
#include "model/constants.h"
#include "ui/fonts.h"
#include "core/task_status.h"
#include "ui/exception_view.h"
#include "ui/input_tab.h"
#include "ui/progress_dialog.h"
#include "ui/about_tab.h"
#include "ui/modify_tab.h"
#include "ui/output_tab.h"
#include "ui/settings_tab.h"

#include <QCloseEvent>
#include <QIcon>
#include <QMimeData>
#include <QScreen>
#include <QTableWidget>
#include <QShortcut>
#include <QTabWidget>
#include <QThreadPool>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), notifications(this), finished_sound(Constants::get().FINISHED_SOUND_PATH)
{
    setWindowTitle(QStringLiteral("Kestrova"));
    setWindowIcon(QIcon(Constants::get().ICON_SVG));
    setAcceptDrops(true);
    createBatchSide();
    createTabs();
    connectTabs();
    connectBatchReports();
    arrangeWindow();
}

// The batch driver, with a worker pool of its own (see BatchDriver), and its progress dialog.
void MainWindow::createBatchSide()
{
    m_driver = std::make_unique<BatchDriver>(ToolRegistry::program());
    time_left = new TimeLeft(this);
    progress_dialog = new ProgressDialog(this, QStringLiteral("Converting..."));
    connect(progress_dialog, &ProgressDialog::canceled, this, [this] {
        task_status::cancel();
        m_driver->dropQueue();
    });
    connect(time_left, &TimeLeft::update_time_left, progress_dialog, &ProgressDialog::setLabelTextLine2);
    exception_view = new ExceptionView(this);
    m_summary = new BatchSummary(this);
    connect(m_summary, &BatchSummary::showExceptions, this, [this] {
        exception_view->resizeToContent();
        exception_view->show();
        exception_view->raise();
        placeBeside(exception_view, m_summary);
    });
}

// The Settings tab comes first: its record configures the other tabs.
void MainWindow::createTabs()
{
    tabs = new QTabWidget(this);
    tabs->setFont(Fonts::MAIN_TABS());
    settings_tab = new SettingsTab;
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

    SettingsSignals* live = settings_tab->signals_;
    connect(live, &SettingsSignals::disable_sorting, input_tab, &InputTab::disableSorting);
    connect(live, &SettingsSignals::enable_jxl_effort_10, output_tab, &OutputTab::setJxlEffort10Enabled);
    connect(live, &SettingsSignals::custom_resampling, modify_tab, &ModifyTab::toggleCustomResampling);
    connect(live, &SettingsSignals::enable_quality_prec_snap, output_tab, &OutputTab::enableQualityPrecisionSnapping);
    connect(live, &SettingsSignals::change_jpg_encoder, output_tab, &OutputTab::onJPGEncoderChanged);
}

void MainWindow::connectBatchReports()
{
    connect(m_driver.get(), &BatchDriver::workerStarted, this, &MainWindow::start);
    connect(m_driver.get(), &BatchDriver::itemCompleted, this, &MainWindow::complete);
    connect(m_driver.get(), &BatchDriver::workerCanceled, this, &MainWindow::cancel);
    connect(m_driver.get(), &BatchDriver::exception, exception_view, &ExceptionView::addItem);
    connect(m_driver.get(), &BatchDriver::batchFinished, this, &MainWindow::onBatchFinished);
    connect(m_driver.get(), &BatchDriver::outcome, this, [this](const Outcome& o) { m_resultFolders.add(o); });
}

// Size, the tab bar with its Alt+1 ... Alt+5 shortcuts, and the tabs as the central widget.
void MainWindow::arrangeWindow()
{
    resize(700, 352);
    for (QWidget* w : {static_cast<QWidget*>(output_tab), static_cast<QWidget*>(modify_tab),
                       static_cast<QWidget*>(settings_tab), static_cast<QWidget*>(about_tab)})
        w->setMaximumSize(825, 320);
    tabs->setStyleSheet(QStringLiteral("QTabBar::tab { margin-right: 10px; }"
                                       "QTabBar::tab:first { margin-left: 12px; }"));
    tabs->addTab(input_tab, QStringLiteral("Input"));
    tabs->addTab(output_tab, QStringLiteral("Output"));
    tabs->addTab(modify_tab, QStringLiteral("Modify"));
    tabs->addTab(settings_tab, QStringLiteral("Settings"));
    tabs->addTab(about_tab, QStringLiteral("About"));
    for (int i = 0; i < clip(tabs->count(), 0, 9); ++i) {
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+%1").arg(i + 1)), this);
        connect(shortcut, &QShortcut::activated, tabs, [this, i] { tabs->setCurrentIndex(i); });
    }
    setCentralWidget(tabs);
}

MainWindow::~MainWindow() = default;

bool MainWindow::_safetyChecks(ConversionParams& params)
{
    QList<Notice> notices;
    const auto refusal = BatchDriver::safetyChecks(params, input_tab->file_view->count(), &notices);
    if (refusal) {
        if (refusal->details.isEmpty())
            notifications.notify(refusal->title, refusal->text);
        else
            notifications.notifyDetailed(refusal->title, refusal->text, refusal->details);
        return false;
    }
    for (const Notice& n : notices)
        notifications.notify(n.title, n.text);
    if (!params.downscaling.enabled && modify_tab->getSettings().downscaling.enabled)
        modify_tab->disableDownscaling();
    return true;
}

void MainWindow::convert()
{
    if (input_tab->adding()) {
        // The Input tab's Convert is greyed meanwhile; the other tabs' buttons land here.
        notifications.notify(QStringLiteral("Still Adding Files"),
                             QStringLiteral("The file list is still being filled. Convert when it is complete, "
                                            "or cancel adding on the Input tab."));
        return;
    }
    ConversionParams params = output_tab->getSettings();
    const ConversionParams modify = modify_tab->getSettings();
    params.downscaling = modify.downscaling;
    params.misc = modify.misc;
    const AppSettings settings = settings_tab->getSettings();

    if (!_safetyChecks(params))
        return;

    exception_view->close();
    exception_view->clear();
    m_summary->close();
    m_resultFolders.clear();
    exception_view->updateReportHeader({output_tab->getReportData(), modify_tab->getReportData()});

    const QList<Item> items = input_tab->getItems();
    Items check;
    check.parseData(items);
    const int count = check.getItemCount();
    if (count == 0)
        return;

    // A dialog left over from a canceled batch is never reused.
    progress_dialog->finished();
    progress_dialog->setRange(0, count);
    progress_dialog->show();
    progress_dialog->setLabelTextLine1(QStringLiteral("Starting the conversion..."));
    time_left->startCounting(count);
    setUIEnabled(false);
    m_driver->start(params, settings, items, output_tab->getUsedThreadCount());
}

void MainWindow::start(int n)
{
    klog::debug(QStringLiteral("[Worker #%1] Started").arg(n));
}

void MainWindow::complete(int n, int done, int total)
{
    klog::debug(QStringLiteral("[Worker #%1] Finished").arg(n));
    if (progress_dialog->wasCanceled()) {
        setUIEnabled(true);
        progress_dialog->finished();
        time_left->stopCounting();
        return;
    }
    time_left->addCompletedItem();
    progress_dialog->setLabelTextLine1(QStringLiteral("Converted %1 out of %2 images").arg(done).arg(total));
    progress_dialog->setValue(done);
    klog::debug(QStringLiteral("Active Threads: %1").arg(m_driver->threadPool()->activeThreadCount()));
    if (done == total)
        endBatch();
}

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
    setUIEnabled(true);
}

void MainWindow::onBatchFinished(int, int canceled)
{
    // A batch whose remaining items were all canceled: nothing else releases the dialog.
    if (canceled > 0) {
        progress_dialog->finished();
        time_left->stopCounting();
        setUIEnabled(true);
    } else if (!m_closing) {
        showSummary();
    }
    emit batchEnded();
}

// Every batch that ran to its end says what it did, and where the results are; its error
// rows open beside it.
void MainWindow::showSummary()
{
    m_summary->setOutcome(m_driver->totals(), m_resultFolders, exception_view->table()->rowCount());
    m_summary->show();
    m_summary->raise();
    if (!exception_view->isEmpty() && !settings_tab->getSettings().no_exceptions) {
        exception_view->resizeToContent();
        exception_view->show();
        placeBeside(exception_view, m_summary);
    }
}

// Moves `second` next to `first`: to its right where the screen has room, else below it.
void MainWindow::placeBeside(QWidget* second, const QWidget* first)
{
    const QScreen* screen = first->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect a = first->frameGeometry();
    QPoint at(a.right() + 8, a.top());
    if (at.x() + second->frameGeometry().width() > room.right())
        at = QPoint(a.left(), a.bottom() + 8);
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - second->frameGeometry().width())));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - second->frameGeometry().height())));
    second->move(at);
}

void MainWindow::setUIEnabled(bool enabled)
{
    tabs->setEnabled(enabled);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        m_closing = true;
        settings_tab->wm.saveState();
        output_tab->saveState();
        modify_tab->wm.saveState();
        exception_view->close();
        if (m_driver->isRunning()) {
            // Stop the batch: queued items cancel, running tools are ended, and each worker
            // removes its own temporary files before the program goes.
            task_status::cancel();
            terminateRunningTools();
            m_driver->threadPool()->waitForDone();
        }
    }
    event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    tabs->setCurrentWidget(input_tab);
    input_tab->file_view->dropEvent(event);
}
