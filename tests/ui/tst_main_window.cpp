#include "kestrova_version.h"
#include "core/tools/process.h"
#include "core/batch/task_status.h"
#include "engine_support.h"
#include "ui/exception_view.h"
#include "ui/batch_summary.h"
#include "core/batch/time_left.h"
#include "core/engine/reasons.h"
#include "ui/input_tab.h"
#include "model/constants.h"
#include "ui/main_window.h"
#include "ui/file_list_model.h"
#include "ui/watch_log.h"
#include "core/tools/tool_features.h"
#include "ui/controls.h"
#include "ui/file_view.h"
#include "ui/preview_window.h"
#include "ui/progress_dialog.h"
#include "ui/modify_tab.h"
#include "ui/output_tab.h"
#include "ui/settings_tab.h"
#include "ui/window_memory.h"
#include "ui/translations.h"
#include "ui/ui_support_tabs.h"
#include "core/files/pathing.h"
#include "ui_support.h"

#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTabWidget>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QProgressDialog>
#include <QTest>
#include <QThreadPool>

using namespace engine_support;
using namespace ui_support;

// The main window with the real tools: construction, safety checks, a whole batch from a
// drop to the report, cancel, close during a batch.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void shell();
    void altShortcutsSwitchTabs();
    void safetyChecks_data();
    void safetyChecks();
    void wholeBatchFromDrop();
    void cancelMidBatch();
    void ledgerSkipsWhatWasDone();
    void watchFolder();
    void remembersGeometryAndFolders();
    void namedControlsAndCtrlEnter();
    void closeDuringBatch();
    void previewFollowsSettings();
    void germanAndFrenchWindows_data();
    void germanAndFrenchWindows();
    void windowSpeaksItsLanguage_data();
    void windowSpeaksItsLanguage();
    void systemToolsAndCommandLineFiles();

private:
    void drop(MainWindow& w, const QList<QUrl>& urls);
    QString makeImages(const QString& dir, int count, const QString& size = "48x32");
    // A JPEG of `image` cut before its image data, as an interrupted download leaves it.
    bool writeCutJpeg(const QString& image, const QString& cut);
    QTemporaryDir m_tmp;
    ToolRunner m_run{ToolRegistry::forToolsFolder(toolsDir(), "Linux")};
};

void TestMainWindow::initTestCase()
{
    QVERIFY(QFileInfo(m_run.registry().IMAGE_MAGICK_PATH).isExecutable());
}

QString TestMainWindow::makeImages(const QString& dir, int count, const QString& size)
{
    QDir().mkpath(dir);
    for (int i = 0; i < count; ++i)
        m_run.runProcess({m_run.registry().IMAGE_MAGICK_PATH, "-size", size, "plasma:", "-seed", QString::number(i + 1),
                          QString("%1/img%2.png").arg(dir).arg(i, 2, 10, QChar('0'))});
    return dir;
}

bool TestMainWindow::writeCutJpeg(const QString& image, const QString& cut)
{
    QTemporaryDir work;
    const QString whole = work.filePath("whole.jpg");
    m_run.runProcess({m_run.registry().IMAGE_MAGICK_PATH, image, whole});
    const QByteArray bytes = readFile(whole);
    const qsizetype scan = bytes.indexOf("\xFF\xDA");
    QFile out(cut);
    return scan > 0 && out.open(QIODevice::WriteOnly) && out.write(bytes.left(scan)) == scan;
}

void TestMainWindow::drop(MainWindow& w, const QList<QUrl>& urls)
{
    QMimeData data;
    data.setUrls(urls);
    QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    w.dropEvent(&event);
    QVERIFY(ui_support::waitForList(w.inputTab()));
}

void TestMainWindow::shell()
{
    MainWindow w;
    QCOMPARE(w.windowTitle(), QString("Kestrova"));
    QVERIFY(w.acceptDrops());
    QCOMPARE(w.size(), QSize(700, 352));
    w.show();  // no tab asks for more room than that
    QCOMPARE(w.size(), QSize(700, 352));
    QTabWidget* tabs = w.tabWidget();
    QCOMPARE(w.centralWidget(), tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, (QStringList{"Input", "Output", "Modify", "Settings", "About"}));
    QCOMPARE(tabs->widget(0)->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    for (int i = 1; i < 5; ++i)
        QCOMPARE(tabs->widget(i)->maximumSize(), QSize(825, 320));
    QCOMPARE(tabs->font().pointSizeF(), 10.5);
    QCOMPARE(w.progressDialog()->dialog(), nullptr);
    w.setUIEnabled(false);
    QVERIFY(!tabs->isEnabled());
}

void TestMainWindow::altShortcutsSwitchTabs()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTabWidget* tabs = w.tabWidget();
    for (int key : {5, 2, 4, 1, 3}) {
        QTest::keyClick(&w, Qt::Key(Qt::Key_0 + key), Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), key - 1);
    }
    QTest::keyClick(&w, Qt::Key_6, Qt::AltModifier);  // names no tab
    QCOMPARE(tabs->currentIndex(), 2);
}

void TestMainWindow::safetyChecks_data()
{
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("passes");
    QTest::newRow("empty list") << false << "{}" << "Empty List"
                                << "File list is empty.\nDrag and drop images (or folders) onto the program to add them." << false;
    QTest::newRow("relative with structure") << true << R"({"custom_output_dir":true,"custom_output_dir_path":"rel","keep_dir_struct":true})"
                                             << "Path Conflict"
                                             << "A relative path cannot be combined with \"Keep Folder Structure\".\nEnter an absolute path (or choose one by clicking on the button with 3 dots)."
                                             << false;
    QTest::newRow("empty pool") << true << R"({"format":"Smallest Lossless","smallest_format_pool":{"png":false,"webp":false,"jxl":false}})"
                                << "Format Error" << "Select at least one format." << false;
    QTest::newRow("downscaling off for smallest lossless")
        << true << R"({"format":"Smallest Lossless","downscaling":{"enabled":true}})" << "Downscaling Disabled"
        << "Downscaling was set to disabled,\nbecause it's not available for Smallest Lossless" << true;
    const QString noFolder = "\"Custom\" is chosen, but no folder is given.\nEnter a folder (or choose one by clicking "
                             "on the button with 3 dots), or choose \"Source Folder\".";
    QTest::newRow("custom without a folder") << true << R"({"custom_output_dir":true,"custom_output_dir_path":""})"
                                             << "No Output Folder" << noFolder << false;
    QTest::newRow("custom without a folder, with structure")
        << true << R"({"custom_output_dir":true,"custom_output_dir_path":"  ","keep_dir_struct":true})" << "No Output Folder"
        << noFolder << false;
    QTest::newRow("relative without structure") << true << R"({"custom_output_dir":true,"custom_output_dir_path":"rel"})"
                                                << "" << "" << true;
}

void TestMainWindow::safetyChecks()
{
    QFETCH(bool, withFile);
    QFETCH(QString, params);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(bool, passes);
    MainWindow w;
    if (withFile) {
        const QString f = m_tmp.filePath("check/a.png");
        QVERIFY(touch(f));
        drop(w, {QUrl::fromLocalFile(f)});
    }
    ConversionParams p = paramsFrom(qPrintable(params));
    setWidgets(w.modifyTab()->wm, {{"downscale_cb", p.downscaling.enabled}});
    auto seen = autoDismissBoxes();
    QCOMPARE(w.passesSafetyChecks(p), passes);
    if (title.isEmpty()) {
        QVERIFY(seen->isEmpty());
    } else {
        QCOMPARE(seen->size(), 1);
        QCOMPARE(seen->first().title, title);
        QCOMPARE(seen->first().text, text);
    }
    if (title == "Downscaling Disabled") {
        QVERIFY(!p.downscaling.enabled);
        QVERIFY(!w.modifyTab()->getSettings().downscaling.enabled);
    }
}

void TestMainWindow::wholeBatchFromDrop()
{
    const QString dir = makeImages(m_tmp.filePath("batch"), 3);
    QVERIFY(touch(dir + "/broken.png", "not an image"));
    QVERIFY(touch(dir + "/notes.txt", "skipped"));
    // What a run killed half-way left: it goes with the next batch into that folder.
    const QString leftover = dir + "/" + kTemporaryMark
                             + ownerPrefix().replace(QRegularExpression("\\.\\d+-$"), ".999999999-") + "img00_abc.webp";
    QVERIFY(touch(leftover));
    MainWindow w;
    w.show();
    w.tabWidget()->setCurrentIndex(3);
    drop(w, {QUrl::fromLocalFile(dir)});
    QCOMPARE(w.tabWidget()->currentIndex(), 0);  // the drop made the Input tab current
    QVERIFY(ui_support::waitForList(w.inputTab()));
    QCOMPARE(w.inputTab()->file_view->count(), 4);
    setWidgets(w.settingsTab()->wm, {{"play_sound_on_finish_cb", true}});
    setWidgets(w.outputTab()->wm, {{"format_cmb", "WebP"}, {"effort_sb", 4}, {"threads_sl", 2}});
    QSignalSpy ended(&w, &MainWindow::batchEnded);
    const auto buttons = w.inputTab()->findChildren<QPushButton*>();
    QPushButton* convert = *std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->text() == "Convert"; });
    QTest::mouseClick(convert, Qt::LeftButton);
    QVERIFY(!w.tabWidget()->isEnabled());
    QVERIFY(w.progressDialog()->dialog());
    QCOMPARE(w.progressDialog()->dialog()->windowTitle(), QString("Converting..."));
    QVERIFY(ended.wait(60000));
    QVERIFY(w.tabWidget()->isEnabled());
    QCOMPARE(w.progressDialog()->dialog(), nullptr);
    QStringList outputs = filesIn(dir).filter(".webp");
    QCOMPARE(outputs, (QStringList{"img00.webp", "img01.webp", "img02.webp"}));
    QTRY_VERIFY(!QFileInfo::exists(leftover));
    // One row, for the broken file; the view pops up.
    ExceptionView* view = w.exceptionView();
    QVERIFY(view->isVisible());
    QCOMPARE(view->rows().size(), 1);
    QCOMPARE(view->rows()[0].id, QString("F2"));
    QCOMPARE(view->rows()[0].source, QString("broken.png"));
    QCOMPARE(view->table()->item(0, 2)->toolTip(), dir + "/broken.png");  // which broken.png
    // The summary says what happened and where the results are; the rows open beside it.
    BatchSummary* summary = w.batchSummary();
    QVERIFY(summary->isVisible());
    qint64 before = 0, after = 0;
    for (const QString& f : outputs) {
        after += QFileInfo(dir + "/" + f).size();
        before += QFileInfo(dir + "/" + QString(f).replace(".webp", ".png")).size();
    }
    QVERIFY2(summary->text().startsWith("3 of 4 files were converted.\nFiles: 3 converted, 1 failed\nSize: " + formatSaving(before, after) + "\nTime: "),
             qPrintable(summary->text()));
    QVERIFY2(summary->text().contains("\nSaved in: " + dir + "\n"), qPrintable(summary->text()));
    // What went wrong, in words: the id with its reason.
    QVERIFY2(summary->text().endsWith("\nProblems: F2 (1 file): " + reasonFor("F2")), qPrintable(summary->text()));
    QVERIFY(summary->exceptionsButton()->isVisibleTo(summary));
    QVERIFY(view->frameGeometry().left() >= summary->frameGeometry().right()
            || view->frameGeometry().top() >= summary->frameGeometry().bottom());
    QString opened;
    summary->openFolder = [&](const QString& folder) {
        opened = folder;
        return true;
    };
    QTest::mouseClick(summary->openFolderButton(), Qt::LeftButton);
    QCOMPARE(opened, dir);
    // The report to look at is written without holding the window, then opened.
    opened.clear();
    QTest::mouseClick(summary->reportButton(), Qt::LeftButton);
    QVERIFY(!summary->reportButton()->isEnabled() || opened.endsWith(".html"));
    QTRY_VERIFY_WITH_TIMEOUT(opened.endsWith(".html"), 60000);
    QVERIFY(summary->reportButton()->isEnabled());
    const QString page = QString::fromUtf8(readFile(opened));
    QVERIFY(page.contains("<b>3</b></div>") && page.contains("<span class=\"id\">F2</span>"));
    QCOMPARE(page.count("src=\"data:image/jpeg;base64,"), 6);
    QFile::remove(opened);
    const QString report = m_tmp.filePath("report.csv");
    view->askForFile = [&] { return QUrl::fromLocalFile(report); };
    view->saveToFile();
    QFile f(report);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    QVERIFY(csv.startsWith("Version," KESTROVA_VERSION "\r\nOS,Linux\r\n\r\nOutput\r\nformat,WebP\r\n"));
    QVERIFY(csv.contains("\r\nDownscaling\r\nenabled,False\r\n"));
    QVERIFY(csv.endsWith("ID,Exception,Extension\r\nF2,Conversion failed (output not found).,.png\r\n"));
    // Dragging over the window lights the list up; the folder dropped again lists its sources,
    // not the results this window just made beside them.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    w.dragEnterEvent(&enter);
    QVERIFY(w.inputTab()->file_view->dropHighlight());
    QDragLeaveEvent leave;
    w.dragLeaveEvent(&leave);
    QVERIFY(!w.inputTab()->file_view->dropHighlight());
    w.inputTab()->clearInput();
    drop(w, {QUrl::fromLocalFile(dir)});
    QCOMPARE(w.inputTab()->file_view->count(), 4);
    w.inputTab()->addItems({{dir + "/img00.webp", dir}});  // named on its own: listed
    QCOMPARE(w.inputTab()->file_view->count(), 5);
}

// The ledger chosen on the Settings tab: kept in a file of its own (the tab's state file is
// unchanged), and a second Convert of the same list converts nothing.
void TestMainWindow::ledgerSkipsWhatWasDone()
{
    const QString dir = makeImages(m_tmp.filePath("ledgered"), 2);
    const QString ledger = m_tmp.filePath("window.ledger");
    const QString config = Constants::get().CONFIG_LOCATION;
    MainWindow w;
    w.show();
    w.settingsTab()->setLedgerChoice({true, ledger});
    w.settingsTab()->saveState();
    QFile state(config + "/SettingsTab.json");
    QVERIFY(state.open(QIODevice::ReadOnly));
    QVERIFY(!state.readAll().contains("ledger"));
    QVERIFY(readFile(config + "/Ledger.json").contains(ledger.toUtf8()));
    drop(w, {QUrl::fromLocalFile(dir)});
    setWidgets(w.outputTab()->wm, {{"format_cmb", "WebP"}, {"effort_sb", 4}, {"threads_sl", 2}});
    QSignalSpy ended(&w, &MainWindow::batchEnded);
    w.convert();
    QVERIFY(ended.wait(60000));
    QCOMPARE(filesIn(dir).filter(".webp").size(), 2);
    w.batchSummary()->close();
    auto seen = ui_support::autoDismissBoxes();
    w.convert();
    QTRY_COMPARE(seen->size(), 1);
    QCOMPARE(seen->at(0).title, QString("Nothing to Convert"));
    QVERIFY2(seen->at(0).text.contains("2 converted before"), qPrintable(seen->at(0).text));
    QVERIFY(w.tabWidget()->isEnabled());
    QCOMPARE(filesIn(dir).filter(".webp").size(), 2);
    // Off again: a new window reads the choice back.
    w.settingsTab()->setLedgerChoice({false, ledger});
    SettingsTab again(nullptr, config);
    QCOMPARE(again.ledgerChoice().enabled, false);
    QCOMPARE(again.ledgerChoice().path, ledger);
}

// "Watch Folder": an image that arrives is converted with the current settings; its result,
// an accepted image in the same folder, is not taken; Convert waits until the watch ends.
void TestMainWindow::watchFolder()
{
    const QString dir = m_tmp.filePath("watched");
    QDir().mkpath(dir);
    const QString staging = makeImages(m_tmp.filePath("arrivals"), 1);
    MainWindow w;
    w.setWatchTiming(300, 100);
    w.show();
    setWidgets(w.outputTab()->wm, {{"format_cmb", "WebP"}, {"effort_sb", 4}, {"threads_sl", 2}});
    w.inputTab()->askForWatchFolder = [&] { return dir; };
    const auto buttons = w.inputTab()->findChildren<QPushButton*>();
    QPushButton* watch = *std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->text() == "Watch Folder"; });
    QTest::mouseClick(watch, Qt::LeftButton);
    QVERIFY(w.isWatching());
    QVERIFY(w.inputTab()->watchRowShown());
    QCOMPARE(w.inputTab()->watchText(), "Watching " + dir + ": 0 converted");
    QVERIFY(QFile::copy(staging + "/img00.png", dir + "/img00.png"));
    QTRY_VERIFY_WITH_TIMEOUT(w.inputTab()->watchText() == "Watching " + dir + ": 1 converted", 30000);
    QCOMPARE(filesIn(dir), (QStringList{"img00.png", "img00.webp"}));
    QTest::qWait(1200);  // four settle times: the result would have been taken
    QCOMPARE(w.inputTab()->watchText(), "Watching " + dir + ": 1 converted");
    QCOMPARE(filesIn(dir), (QStringList{"img00.png", "img00.webp"}));
    auto seen = ui_support::autoDismissBoxes();
    w.convert();
    QTRY_COMPARE(seen->size(), 1);
    QCOMPARE(seen->at(0).title, QString("Watching a Folder"));
    // A JPEG cut before its image data arrives: it fails, and the watch's own list says why.
    QVERIFY(writeCutJpeg(staging + "/img00.png", dir + "/cut.jpg"));
    QTRY_VERIFY_WITH_TIMEOUT(w.inputTab()->watchText().contains("1 failed"), 30000);
    QTest::mouseClick(w.inputTab()->findChild<QPushButton*>("watch_log_btn"), Qt::LeftButton);
    WatchLog* log = w.watchLog();
    QVERIFY(log->isVisible());
    FileListModel* rows = log->model();
    QCOMPARE(rows->count(), 2);
    QVERIFY2(rows->text(0, FileListModel::ResultColumn).startsWith("Converted, "), qPrintable(rows->text(0, 5)));
    QCOMPARE(rows->text(1, FileListModel::ResultColumn), QString("Failed (S11)"));
    const QString tip = rows->data(rows->index(1, FileListModel::ResultColumn), Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains("holds no picture") && tip.contains("[S11] No image data"), qPrintable(tip));
    QCOMPARE(w.exceptionView()->rows().size(), 1);
    // Stopped, it sums up like a batch.
    QTest::mouseClick(w.inputTab()->findChild<QPushButton*>("stop_watching_btn"), Qt::LeftButton);
    QVERIFY(!w.isWatching());
    QVERIFY(!w.inputTab()->watchRowShown());
    QTRY_VERIFY(w.batchSummary()->isVisible());
    const QString summary = w.batchSummary()->text();
    QVERIFY2(summary.contains("1 converted, 1 failed") && summary.contains("S11 (1 file): The file holds no picture"),
             qPrintable(summary));
}

// Space on a file: it is converted with the current settings into a private folder and shown
// beside its source, with sizes, score and settings; a changed setting converts it again; a
// cancel drops the conversion under way. Nothing is written next to the source.
void TestMainWindow::previewFollowsSettings()
{
    // A smooth picture: WebP's halved colour resolution scores noise below zero.
    const QString dir = m_tmp.filePath("preview");
    QDir().mkpath(dir);
    m_run.runProcess({m_run.registry().IMAGE_MAGICK_PATH, "-seed", "3", "-size", "64x48", "plasma:", "-blur", "0x3",
                      dir + "/img00.png"});
    MainWindow w;
    w.show();
    setWidgets(w.outputTab()->wm, {{"format_cmb", "WebP"}});
    w.inputTab()->addItems({{dir + "/img00.png", dir}});
    FileView* list = w.inputTab()->file_view;
    list->setCurrentRow(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Space);
    PreviewWindow* p = w.previewWindow();
    QVERIFY(p);
    QSignalSpy ready(p, &PreviewWindow::previewReady);
    QVERIFY(ready.wait(60000));
    QVERIFY2(p->result().error.isEmpty(), qPrintable(p->result().error));
    QCOMPARE(p->result().before.size(), QSize(64, 48));
    QCOMPARE(p->result().after.size(), QSize(64, 48));
    QVERIFY(p->result().resultBytes > 0 && p->result().sourceBytes > 0);
    QVERIFY2(p->result().score > 0 && p->result().score <= 100, qPrintable(QString::number(p->result().score) + " " + p->result().settings + " " + QString::number(p->result().resultBytes) + " " + QString::number(p->result().sourceBytes)));
    QVERIFY2(p->result().settings.startsWith("WebP, q "), qPrintable(p->result().settings));
    setWidgets(w.outputTab()->wm, {{"format_cmb", "JPEG XL"}});
    QVERIFY(ready.wait(60000));
    QVERIFY2(p->result().settings.startsWith("JPEG XL"), qPrintable(p->result().settings));
    const QImage shown = p->result().after;
    setWidgets(w.outputTab()->wm, {{"format_cmb", "AVIF"}});
    // Taken up at once, not at the next poll: a tiny AVIF may be done before a poll sees it run.
    p->checkSettings();
    QVERIFY(p->busy());
    p->cancel();
    // The dropped conversion ends in its own time; once it has reported, nothing was shown.
    QTRY_VERIFY_WITH_TIMEOUT(!p->busy(), 60000);
    QCoreApplication::processEvents();
    QCOMPARE(ready.size(), 2);
    QVERIFY(p->result().settings.startsWith("JPEG XL"));
    QCOMPARE(filesIn(dir), QStringList{"img00.png"});
    QVERIFY(QDir(QDir::tempPath()).entryList({"kestrova-preview-*"}, QDir::Dirs).isEmpty());
}

// The window's size and the dialogs' last folders come back in the next window, from a file
// of their own (Window.json): the tabs' state files do not change.
void TestMainWindow::remembersGeometryAndFolders()
{
    QTemporaryDir config;
    window_memory::setConfigDir(config.path());
    const QString photos = m_tmp.filePath("remembered/photos");
    QVERIFY(touch(photos + "/a.png"));
    window_memory::remember("add_files", photos + "/a.png");
    window_memory::remember("add_folder", photos);
    {
        MainWindow w;
        w.show();
        w.resize(900, 500);
        QVERIFY(w.close());
    }
    window_memory::setConfigDir(config.path());  // read again, as a new run would
    QCOMPARE(window_memory::folder("add_files"), photos);
    QCOMPARE(window_memory::folder("add_folder"), photos);
    QCOMPARE(window_memory::folder("never_used"), QString());
    QVERIFY(readFile(config.filePath("Window.json")).contains("geometry"));
    MainWindow again;
    QCOMPARE(again.size(), QSize(900, 500));
    QDir(photos).removeRecursively();  // a folder that is gone is not offered
    QCOMPARE(window_memory::folder("add_folder"), QString());
    window_memory::setConfigDir(Constants::get().CONFIG_LOCATION);
}

// Every control a keyboard reaches has a name a screen reader can say; Ctrl+Enter converts.
void TestMainWindow::namedControlsAndCtrlEnter()
{
    MainWindow w;
    w.show();
    QStringList unnamed;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (!(c->focusPolicy() & Qt::TabFocus) || qobject_cast<QTabBar*>(c) || c->inherits("QScrollBar")
            || c->inherits("QAbstractItemView") || c->objectName().startsWith("qt_"))
            continue;
        const auto* b = qobject_cast<QAbstractButton*>(c);
        if (c->accessibleName().isEmpty() && !(b && !b->text().isEmpty()))
            unnamed << QString("%1(%2)").arg(c->metaObject()->className(), c->objectName());
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    // Every option of the Output, Modify and Settings tabs says what it does.
    QStringList untipped;
    for (WidgetManager* wm : {&w.outputTab()->wm, &w.modifyTab()->wm, &w.settingsTab()->wm})
        for (const QString& id : wm->ids())
            if (!qobject_cast<QLabel*>(wm->getWidget(id)) && wm->getWidget(id)->toolTip().isEmpty())
                untipped << id;
    QVERIFY2(untipped.isEmpty(), qPrintable(untipped.join(", ")));
    // Tab follows the layout: the Output tab's groups left to right, top to bottom.
    QStringList chain;
    QWidget* first = w.outputTab()->wm.getWidget("choose_output_src_rb");
    for (QWidget* f = first; chain.size() < 200; f = f->nextInFocusChain()) {
        if (!f->objectName().isEmpty() && (f->focusPolicy() & Qt::TabFocus))
            chain << f->objectName();
        if (f->nextInFocusChain() == first)
            break;
    }
    const QStringList expected{"choose_output_src_rb", "choose_output_ct_rb", "choose_output_ct_le", "choose_output_ct_btn",
                               "keep_dir_struct_cb",   "format_cmb",          "int_effort_cb",       "effort_sb",
                               "quality_sl",           "quality_sb",          "duplicates_cmb",      "threads_sl",
                               "threads_sb",           "clear_after_conv_cb", "delete_original_cb",  "delete_original_cmb"};
    QStringList seenOrder;
    for (const QString& name : chain)
        if (expected.contains(name) && !seenOrder.contains(name))
            seenOrder << name;
    QCOMPARE(seenOrder, expected);
    auto seen = ui_support::autoDismissBoxes();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_Return, Qt::ControlModifier);
    QTRY_COMPARE(seen->size(), 1);
    QCOMPARE(seen->at(0).title, QString("Empty List"));
}

void TestMainWindow::cancelMidBatch()
{
    const QString dir = makeImages(m_tmp.filePath("cancel"), 8, "1000x800");
    MainWindow w;
    w.show();
    drop(w, {QUrl::fromLocalFile(dir)});
    setWidgets(w.outputTab()->wm, {{"format_cmb", "JPEG XL"}, {"effort_sb", 9}, {"threads_sl", 1}});
    QSignalSpy completed(&w.driver(), &BatchDriver::itemCompleted);
    QSignalSpy ended(&w, &MainWindow::batchEnded);
    w.convert();
    QVERIFY(completed.wait(30000));
    QVERIFY(w.progressDialog()->dialog());
    // The dialog names a file under way.
    QVERIFY2(w.progressDialog()->labelText().contains(QRegularExpression("\nimg0\\d\\.png$")),
             qPrintable(w.progressDialog()->labelText()));
    auto* cancelButton = w.progressDialog()->dialog()->findChild<QPushButton*>();
    QVERIFY(cancelButton);
    QCOMPARE(cancelButton->text(), QString("Cancel"));
    QTest::mouseClick(cancelButton, Qt::LeftButton);
    QVERIFY(task_status::wasCanceled());
    // Until the running file ends, the dialog says why the window is still locked.
    QVERIFY(w.progressDialog()->dialog() && w.progressDialog()->dialog()->isVisible());
    QCOMPARE(w.progressDialog()->labelText(), QString("Stopping after the current files…"));
    {
        // The line fits its dialog: nothing of it is cut off.
        QProgressDialog* d = w.progressDialog()->dialog();
        const int needed = d->fontMetrics().horizontalAdvance("Stopping after the current files…");
        QVERIFY2(d->width() > needed, qPrintable(QString("%1 <= %2").arg(d->width()).arg(needed)));
    }
    QVERIFY(!w.progressDialog()->dialog()->findChild<QPushButton*>());
    QVERIFY(!w.tabWidget()->isEnabled());
    QVERIFY(ended.wait(60000));
    QVERIFY(w.tabWidget()->isEnabled());
    QCOMPARE(w.progressDialog()->dialog(), nullptr);
    // A canceled batch says what it did before the cancel.
    QVERIFY(w.batchSummary()->isVisible());
    QVERIFY2(w.batchSummary()->text().contains(" canceled"), qPrintable(w.batchSummary()->text()));
    w.batchSummary()->close();

    const QStringList results = filesIn(dir).filter(".jxl");
    QVERIFY2(results.size() < 8, qPrintable(results.join(',')));
    for (const QString& f : filesIn(dir))
        QVERIFY2(!f.contains('_'), qPrintable(f));  // no temporary file left
    // The next batch gets a fresh dialog that is not canceled, and runs to the end.
    setWidgets(w.outputTab()->wm, {{"effort_sb", 1}, {"threads_sl", 2}});
    w.convert();
    QVERIFY(w.progressDialog()->dialog());
    QVERIFY(!w.progressDialog()->wasCanceled());
    QVERIFY(!task_status::wasCanceled());
    QVERIFY(ended.wait(60000));
    QCOMPARE(filesIn(dir).filter(".jxl").size(), results.size() + 8);
    QCOMPARE(w.exceptionView()->rows().size(), 0);
    QVERIFY(w.batchSummary()->isVisible());
    QVERIFY2(w.batchSummary()->text().startsWith("All 8 files were converted.\nFiles: 8 converted, 0 failed\n"), qPrintable(w.batchSummary()->text()));
    QVERIFY(!w.batchSummary()->exceptionsButton()->isVisibleTo(w.batchSummary()));
}

void TestMainWindow::closeDuringBatch()
{
    const QString dir = makeImages(m_tmp.filePath("closing"), 4, "900x700");
    auto* w = new MainWindow;
    w->show();
    drop(*w, {QUrl::fromLocalFile(dir)});
    setWidgets(w->outputTab()->wm, {{"format_cmb", "JPEG XL"}, {"effort_sb", 9}, {"threads_sl", 1}});
    QSignalSpy started(&w->driver(), &BatchDriver::workerStarted);
    w->convert();
    QVERIFY(started.wait(10000));
    QTest::qWait(100);
    // Asked first: "Keep Converting" leaves the window and the batch alone.
    int asked = 0;
    w->askStopAndClose = [&] { return ++asked > 1; };
    QVERIFY(!w->close());
    QCOMPARE(asked, 1);
    QVERIFY(w->isVisible() && w->isConverting());
    QElapsedTimer t;
    t.start();
    QVERIFY(w->close());  // "Stop and Close"
    QCOMPARE(asked, 2);
    QVERIFY2(t.elapsed() < 5000, "closing waited for the whole batch");
    QCOMPARE(w->driver().threadPool()->activeThreadCount(), 0);
    // Nothing half-written or temporary is left: the running tool was ended, its file removed.
    for (const QString& f : filesIn(dir))
        QVERIFY2(f.endsWith(".png") && !f.contains('_'), qPrintable(f));
    delete w;
    allowToolsAgain();
    task_status::reset();
}

// What the system's tools cannot make is greyed out with its reason, and refused if a saved
// state chose it; files and folders from the command line join the list like a drop.
void TestMainWindow::systemToolsAndCommandLineFiles()
{
    tool_features::Availability lacking;
    lacking.formats.insert(Format::Avif, "AVIF needs avifenc, which was not found. Install the package libavif-bin.");
    lacking.targetScore = "Target Score needs ssimulacra2, which was not found.";
    lacking.exifTool = "Copying or removing metadata with ExifTool needs exiftool, which was not found.";
    tool_features::setProgram(lacking);
    {
        MainWindow w;
        auto* format = w.outputTab()->findChild<QComboBox*>("format_cmb");
        auto* model = qobject_cast<QStandardItemModel*>(format->model());
        const int avif = findStored(format, "AVIF");
        QVERIFY(!(model->item(avif)->flags() & Qt::ItemIsEnabled));
        QCOMPARE(model->item(avif)->toolTip(), lacking.formats.value(Format::Avif));
        QVERIFY(model->item(findStored(format, "WebP"))->flags() & Qt::ItemIsEnabled);
        auto* metadata = w.modifyTab()->findChild<QComboBox*>("metadata_cmb");
        auto* metadataModel = qobject_cast<QStandardItemModel*>(metadata->model());
        QVERIFY(!(metadataModel->item(findStored(metadata, "ExifTool - Preserve"))->flags() & Qt::ItemIsEnabled));
        QVERIFY(metadataModel->item(findStored(metadata, "Encoder - Wipe"))->flags() & Qt::ItemIsEnabled);

        const QString f = m_tmp.filePath("cmdline/a.png");
        const QString folder = makeImages(m_tmp.filePath("cmdline/more"), 2);
        QVERIFY(touch(f));
        w.tabWidget()->setCurrentIndex(2);
        w.addPaths({f, folder});
        QCOMPARE(w.tabWidget()->currentIndex(), 0);
        QVERIFY(ui_support::waitForList(w.inputTab()));
        QCOMPARE(w.inputTab()->file_view->count(), 3);
        ConversionParams p = paramsFrom(R"({"format":"AVIF"})");
        auto seen = autoDismissBoxes();
        QVERIFY(!w.passesSafetyChecks(p));
        QCOMPARE(seen->size(), 1);
        QCOMPARE(seen->first().title, QString("System Tools"));
        QCOMPARE(seen->first().text, lacking.formats.value(Format::Avif));
    }
    tool_features::setProgram({});
}

QTEST_MAIN(TestMainWindow)
void TestMainWindow::germanAndFrenchWindows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("tabs");
    QTest::addColumn<QString>("recompression");
    QTest::newRow("en") << "en" << QStringList{"Input", "Output", "Modify", "Settings", "About"}
                        << "Lossless JPEG Recompression";
    QTest::newRow("de") << "de" << QStringList{"Eingabe", "Ausgabe", "Ändern", "Einstellungen", "Über"}
                        << "Verlustfreie JPEG-Rekompression";
    QTest::newRow("fr") << "fr" << QStringList{"Entrée", "Sortie", "Modifier", "Réglages", "À propos"}
                        << "Recompression JPEG sans perte";
    QTest::newRow("es") << "es" << QStringList{"Entrada", "Salida", "Modificar", "Ajustes", "Acerca de"}
                        << "Recompresión JPEG sin pérdida";
    QTest::newRow("it") << "it" << QStringList{"Ingresso", "Uscita", "Modifica", "Impostazioni", "Informazioni"}
                        << "Ricompressione JPEG senza perdita";
    QTest::newRow("pt_BR") << "pt_BR" << QStringList{"Entrada", "Saída", "Modificar", "Configurações", "Sobre"}
                           << "Recompressão JPEG sem perdas";
    QTest::newRow("pl") << "pl" << QStringList{"Wejście", "Wyjście", "Modyfikacja", "Ustawienia", "O programie"}
                        << "Bezstratna rekompresja JPEG";
    QTest::newRow("nl") << "nl" << QStringList{"Invoer", "Uitvoer", "Aanpassen", "Instellingen", "Over"}
                        << "Verliesvrije JPEG-hercompressie";
    QTest::newRow("ru") << "ru" << QStringList{"Ввод", "Вывод", "Изменение", "Настройки", "О программе"}
                        << "Пересжатие JPEG без потерь";
    QTest::newRow("ja") << "ja" << QStringList{"入力", "出力", "加工", "設定", "情報"} << "JPEG のロスレス再圧縮";
    QTest::newRow("zh_CN") << "zh_CN" << QStringList{"输入", "输出", "调整", "设置", "关于"} << "JPEG 无损再压缩";
}

// The window in each language: every tab's texts fit their widgets, and the choices show
// translated while the state files keep their English texts.
void TestMainWindow::germanAndFrenchWindows()
{
    QFETCH(QString, language);
    QFETCH(QStringList, tabs);
    QFETCH(QString, recompression);
    QCOMPARE(loadTranslations(QLocale(language)), language == "en" ? QString() : language.section('_', 0, 0));
    const auto english = qScopeGuard([] { loadTranslations(QLocale(QLocale::English)); });
    const QString config = Constants::get().CONFIG_LOCATION;
    // The window saves its tabs and its size on closing; nothing of that outlives this test.
    const auto forget = [config] {
        for (const QString& f : QDir(config).entryList({"*.json"}, QDir::Files))
            QFile::remove(config + "/" + f);
    };
    forget();
    const auto cleanUp = qScopeGuard(forget);
    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QStringList titles;
        for (int i = 0; i < w.tabWidget()->count(); ++i)
            titles << w.tabWidget()->tabText(i);
        QCOMPARE(titles, tabs);
        QVERIFY2(w.width() <= 825, qPrintable(QString::number(w.width())));
        // No text is cut: every label and button is as wide as its text asks.
        for (int i = 0; i < w.tabWidget()->count(); ++i) {
            w.tabWidget()->setCurrentIndex(i);
            QApplication::processEvents();
            for (QWidget* c : w.tabWidget()->currentWidget()->findChildren<QWidget*>()) {
                if (!c->isVisible())
                    continue;
                QString text;
                if (auto* l = qobject_cast<QLabel*>(c); l && !l->wordWrap() && l->textFormat() != Qt::RichText)
                    text = l->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(c))
                    text = b->text();
                if (text.isEmpty() || text.startsWith('<'))
                    continue;
                QVERIFY2(c->width() >= c->minimumSizeHint().width(),
                         qPrintable(QString("\"%1\" is cut: %2 of %3 px").arg(text).arg(c->width()).arg(c->minimumSizeHint().width())));
            }
        }
        auto* format = w.outputTab()->findChild<QComboBox*>("format_cmb");
        QVERIFY(format);
        QCOMPARE(format->itemText(5), recompression);
        format->setCurrentIndex(5);
        QCOMPARE(w.outputTab()->getSettings().format, Format::LosslessJpegRecompression);
        w.close();
    }
    QFile state(config + "/OutputTab.json");
    QVERIFY(state.open(QIODevice::ReadOnly));
    const QByteArray json = state.readAll();
    QVERIFY2(json.contains("\"Lossless JPEG Recompression\""), json.constData());
    QVERIFY(!json.contains(recompression.toUtf8()) || language == "en");
}

void TestMainWindow::windowSpeaksItsLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("failed");     // the Result column's word for a failure
    QTest::addColumn<QString>("emptyList");  // the refusal of an empty list
    QTest::newRow("de") << "de" << "Fehlgeschlagen" << "Leere Liste";
    QTest::newRow("fr") << "fr" << "Échec" << "Liste vide";
}

// The window's own words and the engine's come in the window's language: the refusal of an
// empty list, the time left, the Result column with its reasons, the Exceptions table, the
// summary; numbers and sizes with the language's decimal comma. The ids and the program's
// messages stay as they are.
void TestMainWindow::windowSpeaksItsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, failed);
    QFETCH(QString, emptyList);
    QCOMPARE(loadTranslations(QLocale(language)), language);
    QLocale::setDefault(QLocale(language));
    const auto english = qScopeGuard([] {
        loadTranslations(QLocale(QLocale::English));
        QLocale::setDefault(QLocale::c());
    });
    const QString dir = makeImages(m_tmp.filePath("speaks_" + language), 1, "300x200");
    QVERIFY(writeCutJpeg(dir + "/img00.png", dir + "/cut.jpg"));

    MainWindow w;
    w.show();
    auto seen = ui_support::autoDismissBoxes();
    w.convert();
    QTRY_COMPARE(seen->size(), 1);
    QCOMPARE(seen->at(0).title, emptyList);
    QVERIFY2(!seen->at(0).text.contains("File list is empty"), qPrintable(seen->at(0).text));
    QVERIFY2(!TimeLeft::formatOutput(125).contains("left"), qPrintable(TimeLeft::formatOutput(125)));

    drop(w, {QUrl::fromLocalFile(dir)});
    QVERIFY(ui_support::waitForList(w.inputTab()));
    setWidgets(w.outputTab()->wm, {{"format_cmb", "WebP"}, {"effort_sb", 4}, {"threads_sl", 2}});
    QSignalSpy ended(&w, &MainWindow::batchEnded);
    w.convert();
    QVERIFY(ended.wait(60000));
    // The Result column: the word, the sizes with a decimal comma, the reason in the tooltip.
    FileListModel* list = w.inputTab()->file_view->listModel();
    QStringList results;
    for (int r = 0; r < list->count(); ++r)
        results << list->text(r, FileListModel::ResultColumn);
    results.sort();
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.filter(failed + " (S11)").size(), 1);
    const QString converted = results.filter(QRegularExpression("\\d,\\d")).value(0);
    QVERIFY2(!converted.isEmpty() && !converted.contains("Converted"), qPrintable(results.join(" | ")));
    for (int r = 0; r < list->count(); ++r) {
        if (!list->text(r, FileListModel::ResultColumn).contains("S11"))
            continue;
        const QString tip = list->data(list->index(r, FileListModel::ResultColumn), Qt::ToolTipRole).toString();
        QVERIFY2(tip.startsWith(reasonFor("S11")) && !tip.startsWith("The file holds no picture"), qPrintable(tip));
        QVERIFY(tip.contains("[S11] No image data"));  // the id and the program's message stay
    }
    // The Exceptions table: translated headers and reason, the program's message as it is.
    ExceptionView* view = w.exceptionView();
    QCOMPARE(view->rows().size(), 1);
    QCOMPARE(view->rows()[0].id, QString("S11"));
    QVERIFY(view->table()->horizontalHeaderItem(3)->text() != "Reason");
    QCOMPARE(view->table()->item(0, 3)->text(), reasonFor("S11"));
    QVERIFY(!view->table()->item(0, 3)->text().contains("picture"));
    // The summary: no English words of its own.
    const QString summary = w.batchSummary()->text();
    for (const char* word : {"converted", "failed", "Files:", "Problems:", "file(s)"})
        QVERIFY2(!summary.contains(QLatin1String(word)), qPrintable(summary));
    QVERIFY2(summary.contains(QRegularExpression("\\d,\\d")), qPrintable(summary));  // "8,9 kB"
}

#include "tst_main_window.moc"
