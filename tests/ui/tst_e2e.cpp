/*
 * Drives the real main window through one long session, with a temporary folder as input whose
 * contents fix every later count: four good images, one broken one and a text file. Two windows
 * live one after the other. The first is closed and destroyed before the second is built, so what
 * the second shows must have come from stored settings. Steps depend on the ones before them, and
 * a failed check ends the whole test.
 */
#include "engine_support.h"
#include "ui_support.h"
#include "ui/exception_view.h"
#include "ui/file_list_model.h"
#include "ui/file_view.h"
#include "ui/input_tab.h"
#include "ui/batch_summary.h"
#include "ui/main_window.h"
#include "ui/modify_tab.h"
#include "ui/output_tab.h"
#include "ui/settings_tab.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

using namespace engine_support;

// The whole program in a real X server: drop a folder, choose a format, convert, look at the
// results and the error rows, save the report, close, start again with the saved states.
class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void wholeSession();
};

void TestEndToEnd::wholeSession()
{
    QVERIFY2(QGuiApplication::platformName() == "xcb", "run under Xvfb");
    // Must come before the first window is built: the checkbox clicks below toggle, so they give
    // the expected states only when starting from the defaults.
    QDir(QDir::homePath() + "/.config/kestrova").removeRecursively();  // a first start
    QTemporaryDir dir;
    const QString pics = dir.filePath("pictures");
    QDir().mkpath(pics + "/trip");
    ToolRunner run(ToolRegistry::forToolsFolder(toolsDir(), "Linux"));
    const QString magick = run.registry().IMAGE_MAGICK_PATH;
    // ImageMagick picks the format from the file extension. harbour is already a WebP, so
    // converting it to WebP collides with its own source name.
    for (const QString f : {"beach.png", "trip/dunes.jpg", "trip/sunset.heic", "trip/harbour.webp"})
        run.runProcess({magick, "-size", "160x120", "plasma:", pics + "/" + f});
    // The broken file gets into the list by its extension and fails only on conversion. The text
    // file is never listed, hence 4 + 1 = 5 rows.
    QVERIFY(touch(pics + "/broken.png", "not an image"));
    QVERIFY(touch(pics + "/notes.txt", "not an image either"));

    {
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(pics)});
        QDropEvent drop(QPointF(20, 60), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        w.dropEvent(&drop);
        QVERIFY(ui_support::waitForList(w.inputTab()));
        QCOMPARE(w.inputTab()->file_view->count(), 5);

        // Choose WebP on the Output tab, keep dates on the Modify tab, light theme in Settings.
        w.tabWidget()->setCurrentIndex(1);
        auto* format = qobject_cast<QComboBox*>(w.outputTab()->wm.getWidget("format_cmb"));
        format->setCurrentText("WebP");
        w.tabWidget()->setCurrentIndex(2);
        // The click goes near the left edge because a checkbox reacts only on its indicator and
        // text. The default, the middle of the widget, can miss both when the layout stretches it.
        QTest::mouseClick(qobject_cast<QCheckBox*>(w.modifyTab()->wm.getWidget("date_time_cb")), Qt::LeftButton, {},
                          QPoint(5, 5));
        w.tabWidget()->setCurrentIndex(3);
        QTest::mouseClick(qobject_cast<QCheckBox*>(w.settingsTab()->wm.getWidget("dark_theme_cb")), Qt::LeftButton, {},
                          QPoint(5, 5));
        QCOMPARE(theme::current(), QString("light"));

        w.tabWidget()->setCurrentIndex(0);
        // The spy must exist before the click, or an early end of the batch would go unseen.
        QSignalSpy ended(&w, &MainWindow::batchEnded);
        const auto buttons = w.inputTab()->findChildren<QPushButton*>();
        // The button is looked up by its exact label, so renaming it in the tab means changing it
        // here too.
        QPushButton* convert = *std::find_if(buttons.begin(), buttons.end(), [](auto* b) { return b->text() == "Convert"; });
        QTest::mouseClick(convert, Qt::LeftButton);
        QVERIFY(ended.wait(120000));

        QCOMPARE(filesIn(pics).filter(".webp"), (QStringList{"beach.webp"}));
        // The existing harbour.webp is kept and its conversion takes the free name "harbour
        // (1).webp". The other two take their plain names.
        QCOMPARE(filesIn(pics + "/trip").filter(".webp"), (QStringList{"dunes.webp", "harbour (1).webp", "harbour.webp", "sunset.webp"}));
        // The summary says what happened; the list's Result column says it for each file.
        QVERIFY(w.batchSummary()->isVisible());
        QVERIFY2(w.batchSummary()->text().startsWith("4 of 5 files were converted.\nFiles: 4 converted, 1 failed\n"),
                 qPrintable(w.batchSummary()->text()));
        FileView* list = w.inputTab()->file_view;
        QVERIFY(!list->isColumnHidden(FileListModel::ResultColumn));
        QStringList results;
        for (int r = 0; r < list->count(); ++r)
            results << list->text(r, FileListModel::NameColumn) + ": " + list->text(r, FileListModel::ResultColumn);
        results.sort();
        QCOMPARE(results.size(), 5);
        // Matches a row such as "beach: Converted, 12.3 KB (+4.5 %)". The sign is a plus or the
        // real minus character U+2212, not a hyphen.
        QCOMPARE(results.filter(QRegularExpression("^(beach|dunes|harbour|sunset): Converted, \\S+ \\S*B \\([+\u2212]\\d+\\.\\d %\\)$")).size(), 4);
        QCOMPARE(results.filter("broken: Failed (F2)").size(), 1);
        ExceptionView* view = w.exceptionView();
        QVERIFY(view->isVisible());
        QCOMPARE(view->rows().size(), 1);
        QCOMPARE(view->rows()[0].source, QString("broken.png"));
        const QString report = dir.filePath("report.csv");
        // Replaces the file dialog, which would otherwise wait for a user.
        view->askForFile = [&] { return QUrl::fromLocalFile(report); };
        view->saveToFile();
        QFile csv(report);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        QVERIFY(csv.readAll().contains("format,WebP\r\n"));
        const QByteArray shotPath = qgetenv("KESTROVA_E2E_SCREENSHOT");
        if (!shotPath.isEmpty())
            w.screen()->grabWindow(0).save(QString::fromLocal8Bit(shotPath));
        QVERIFY(w.close());
    }

    // A new start brings the three tabs back as they were left.
    MainWindow again;
    again.show();
    QVERIFY(QTest::qWaitForWindowExposed(&again));
    QCOMPARE(options::text(again.outputTab()->getSettings().format), QString("WebP"));
    // This is the setting behind the date checkbox clicked in the first window.
    QVERIFY(again.modifyTab()->getSettings().misc.attributes);
    QCOMPARE(theme::current(), QString("light"));
    QVERIFY(!qobject_cast<QCheckBox*>(again.settingsTab()->wm.getWidget("dark_theme_cb"))->isChecked());
}

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
