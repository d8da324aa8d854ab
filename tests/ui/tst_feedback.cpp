/*
 * Checks what the user is told during and after a batch, down to exact strings and report bytes.
 * Each test builds its own objects, but the task status, the log sink, the captured lines and the
 * loaded fonts belong to the whole process, so a test resets or restores what it depends on. Where
 * message boxes are expected, the automatic dismissal is set up before the call that opens one,
 * and its list fills as the boxes appear.
 */
#include "kestrova_version.h"
#include "model/log.h"
#include "core/batch/report.h"
#include "ui/fonts.h"
#include "ui/sound_player.h"
#include "core/batch/task_status.h"
#include "test_support.h"
#include "ui/exception_view.h"
#include "ui/notifications.h"
#include "ui/preview_window.h"
#include "ui/progress_dialog.h"
#include "ui_support.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <QSoundEffect>
#include <QTableWidget>
#include <QTest>

using namespace ui_support;

namespace {
// Global because capture is a plain function and has no object to write to. Nothing empties it, so
// a second test using it would have to clear it first.
QStringList g_lines;
void capture(const QString& line) { g_lines << line; }
}  // namespace

// Progress dialog, exception view and report, message boxes, fonts and sound.
class TestFeedback : public QObject {
    Q_OBJECT
private slots:
    void labelLines_data();
    void labelLines();
    void finishingNeverCancels();
    void reportBytes();
    void extensionColumn_data();
    void extensionColumn();
    void headerMerging();
    void savingMessages();
    void notifications();
    void fonts();
    void missingFontIsLogged();
    void soundWithoutDevice();
    void previewLeftoversRemoved();
};

// The two lines are joined by a line break only when the second has text. An empty first line
// keeps its break, so the time left stays on the second line.
void TestFeedback::labelLines_data()
{
    QTest::addColumn<QString>("line1");
    QTest::addColumn<QString>("line2");
    QTest::addColumn<QString>("label");
    QTest::newRow("both") << "Converted 1 out of 3 images" << "1 m left" << "Converted 1 out of 3 images\n1 m left";
    QTest::newRow("only first") << "Starting the conversion..." << "" << "Starting the conversion...";
    QTest::newRow("empty first") << "" << "Calculating time left..." << "\nCalculating time left...";
}

void TestFeedback::labelLines()
{
    QFETCH(QString, line1);
    QFETCH(QString, line2);
    QFETCH(QString, label);
    QWidget parent;
    ProgressDialog p(&parent, "Converting...");
    p.setLabelTextLine1("kept while hidden");  // no dialog yet: only cached, no crash
    p.setRange(0, 3);
    p.show();
    QVERIFY(p.dialog());
    QCOMPARE(p.dialog()->windowTitle(), QString("Converting..."));
    QCOMPARE(p.dialog()->maximum(), 3);
    QVERIFY(p.dialog()->minimumWidth() >= 350);
    QCOMPARE(p.labelText(), QString());  // cached lines are not reapplied to a new dialog
    p.setLabelTextLine1(line1);
    p.setLabelTextLine2(line2);
    QCOMPARE(p.labelText(), label);
}

void TestFeedback::finishingNeverCancels()
{
    // The cancel flag is shared by the whole process, so a value left by another test must not
    // decide this one.
    task_status::reset();
    QWidget parent;
    ProgressDialog p(&parent);
    // QProgressDialog also emits canceled when it is closed, so ending it normally could look like
    // the user pressing Cancel. Wired this way, such a signal would set the global flag.
    QObject::connect(&p, &ProgressDialog::canceled, [] { task_status::cancel(); });
    p.show();
    p.finished();
    // Runs the event loop briefly, so that a cancel signal arriving late is caught too.
    QTest::qWait(20);
    QVERIFY(!task_status::wasCanceled());
    QCOMPARE(p.dialog(), nullptr);
    QVERIFY(!p.wasCanceled());
    p.finished();  // nothing to do
}

void TestFeedback::reportBytes()
{
    ExceptionView view;
    // Default parameters on both sides, so the expected bytes below change whenever a default or a
    // reported setting does.
    view.updateReportHeader({report::outputSection(ConversionParams()), report::modifySections(ConversionParams())});
    view.addItem("F2", "plain", "a.png");
    // Exercises CSV quoting: the comma, the quotes and the line break each require a quoted field,
    // and inner quotes are doubled. Of "b.tar.gz" only ".gz" is reported.
    view.addItem("OSError", "comma, \"quote\" and\nline break", "b.tar.gz");
    QTemporaryDir dir;
    const QString path = dir.filePath("r.csv");
    QCOMPARE(view.writeReport(path), QString());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    // Rows end in CRLF, while the line break inside the quoted message stays a bare LF. Booleans
    // are written True and False, and the format pool is one quoted field because it contains
    // commas. An empty row closes each section before the exceptions.
    const QByteArray expected =
        "Version," KESTROVA_VERSION "\r\nOS,Linux\r\n\r\n"
        "Output\r\nformat,JPEG XL\r\nquality,80\r\nlossless,False\r\nmax_compression,False\r\neffort,7\r\n"
        "intelligent_effort,False\r\njxl_modular,False\r\navif_chroma_subsampling,Default\r\n"
        "jpegli_chroma_subsampling,Default\r\njpg_chroma_subsampling,Default\r\nif_file_exists,Rename\r\n"
        "custom_output_dir,False\r\nkeep_dir_struct,False\r\ndelete_original,False\r\ndelete_original_mode,To Trash\r\n"
        "smallest_format_pool,\"[('png', True), ('webp', True), ('jxl', True)]\"\r\njxl_png_fallback,True\r\n\r\n"
        "Downscaling\r\nenabled,False\r\nmode,Resolution\r\npercent,80\r\nwidth,2000\r\nheight,2000\r\nfile_size,300\r\n"
        "shortest_side,1080\r\nlongest_side,1920\r\nresample,Default\r\n\r\n"
        "Misc.\r\nkeep_metadata,Encoder - Wipe\r\nattributes,False\r\n\r\n"
        "Exceptions\r\nID,Exception,Extension\r\nF2,plain,.png\r\n"
        "OSError,\"comma, \"\"quote\"\" and\nline break\",.gz\r\n";
    QCOMPARE(csv, expected);
    // Without a header: no empty row after the OS row.
    ExceptionView bare;
    bare.addItem("C0", "File not found", "x.jpg");
    // Writes over the longer first report. The exact comparison below would fail if any of the old
    // content remained.
    QCOMPARE(bare.writeReport(path), QString());
    QVERIFY(f.seek(0));
    // Closed and opened again so that the read sees the rewritten file and not data buffered from
    // the first one.
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("Version," KESTROVA_VERSION "\r\nOS,Linux\r\nExceptions\r\nID,Exception,Extension\r\nC0,File not found,.jpg\r\n"));
}

void TestFeedback::extensionColumn_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("ext");
    // Only the part from the last dot counts. A leading dot marks a hidden file, not an extension,
    // and a dot with nothing after it gives an empty field.
    QTest::newRow("jpeg") << "photo.jpeg" << ".jpeg";
    QTest::newRow("double") << "archive.tar.gz" << ".gz";
    QTest::newRow("hidden") << ".hidden" << "";
    QTest::newRow("trailing dot") << "name." << "";
    QTest::newRow("none") << "noext" << "";
}

void TestFeedback::extensionColumn()
{
    QFETCH(QString, source);
    QFETCH(QString, ext);
    QCOMPARE(report::extensionField(source), ext);
}

void TestFeedback::headerMerging()
{
    ExceptionView view;
    // The arrays are spelled out because the JSON library turns a braced list of pairs that start
    // with a string into an object, which would lose the list of rows.
    ordered_json a = {{"Output", ordered_json::array({ordered_json::array({"format", "A"})})}};
    ordered_json b = {{"Output", ordered_json::array({ordered_json::array({"format", "B"})})},
                      {"Misc.", ordered_json::array()}};
    // Objects are merged from left to right, and a later one replaces the whole value of a key:
    // "Output" ends with only B's row, not with both.
    view.updateReportHeader({a, b});
    QCOMPARE(QString::fromStdString(view.reportData().dump()), QString(R"({"Output":[["format","B"]],"Misc.":[]})"));
    // Each update starts from nothing: "Misc." from the previous call is gone.
    view.updateReportHeader({a});
    QCOMPARE(QString::fromStdString(view.reportData().dump()), QString(R"({"Output":[["format","A"]]})"));
}

void TestFeedback::savingMessages()
{
    ExceptionView view;
    bool asked = false;
    // Nothing can be created under /proc, even by root, so the save is sure to fail. The flag
    // shows whether the user was asked for a file at all.
    view.askForFile = [&] {
        asked = true;
        return QUrl::fromLocalFile("/proc/no-such-dir/r.csv");
    };
    auto seen = autoDismissBoxes();
    // The empty list is noticed before a file is asked for, so asked stays false.
    view.saveToFile();
    QCOMPARE(seen->size(), 1);
    QCOMPARE(seen->at(0).title, QString("Empty List"));
    QCOMPARE(seen->at(0).text, QString("Exception list is empty, there is nothing to save."));
    QVERIFY(!asked);
    view.addItem("S0", "x", "a.png");
    view.saveToFile();
    QVERIFY(asked);
    QCOMPARE(seen->size(), 2);
    QCOMPARE(seen->at(1).title, QString("Error"));
    QCOMPARE(seen->at(1).text, QString("Failed to save file"));
    QVERIFY(!seen->at(1).details.isEmpty());
    // Rows, table shape and clearing.
    // The report's three columns, then the id's reason.
    QCOMPARE(view.table()->columnCount(), 4);
    QCOMPARE(view.table()->horizontalHeaderItem(1)->text(), QString("Exception"));
    // The reason text is looked up from the id S0; the message given to addItem was just "x".
    QVERIFY(view.table()->item(0, 3)->text().contains("output folder could not be created"));
    QCOMPARE(view.windowTitle(), QString("Exceptions Occured"));
    QCOMPARE(view.table()->item(0, 0)->textAlignment(), int(Qt::AlignCenter));
    view.clear();
    QVERIFY(view.isEmpty());
}

void TestFeedback::notifications()
{
    Notifications n;
    auto seen = autoDismissBoxes();
    // Both calls use the same box, so the second must clear the details the first one left, or
    // they would show under an unrelated message.
    n.notifyDetailed("T1", "with details", "the details");
    QCOMPARE(n.box()->detailedText(), QString("the details"));
    n.notify("T2", "plain");
    QCOMPARE(n.box()->detailedText(), QString());
    QCOMPARE(seen->size(), 2);
    QCOMPARE(seen->at(1).title, QString("T2"));
}

void TestFeedback::fonts()
{
    QCOMPARE(Fonts::loadFonts(test_support::sourceDir() + "/fonts"), 8);
    QVERIFY(QFontDatabase::families().contains("Ubuntu"));
    QCOMPARE(Fonts::DEFAULT().family(), QString("Ubuntu"));
    QCOMPARE(Fonts::DEFAULT().pointSizeF(), 10.0);
    QCOMPARE(Fonts::MAIN_TABS().pointSizeF(), 10.5);
    QCOMPARE(Fonts::ABOUT_TITLE().pointSizeF(), 18.0);
    QCOMPARE(Fonts::ABOUT_VERSION().weight(), QFont::Bold);
    // QFont only repeats the family that was requested. QFontInfo tells which font was really
    // matched, so a silent substitution fails here.
    QCOMPARE(QFontInfo(Fonts::DEFAULT()).family(), QString("Ubuntu"));
}

void TestFeedback::missingFontIsLogged()
{
    QTemporaryDir dir;
    // Seven of the eight fonts: Ubuntu-Light.ttf is left out on purpose, so the count drops to 7
    // and exactly one error line is expected.
    for (const char* f : {"Ubuntu-Bold.ttf", "Ubuntu-BoldItalic.ttf", "Ubuntu-Italic.ttf", "Ubuntu-LightItalic.ttf",
                          "Ubuntu-Medium.ttf", "Ubuntu-MediumItalic.ttf", "Ubuntu-Regular.ttf"})
        QVERIFY(QFile::copy(test_support::sourceDir() + "/fonts/" + f, dir.filePath(f)));
    klog::setSink(&capture);
    QCOMPARE(Fonts::loadFonts(dir.path()), 7);
    // Detached before the check, so a failure there cannot leave later tests logging into g_lines.
    klog::setSink(nullptr);
    QCOMPARE(g_lines, QStringList{"[ERROR] [Fonts] Failed to load Ubuntu-Light.ttf"});
}

void TestFeedback::soundWithoutDevice()
{
    SoundPlayer player(test_support::sourceDir() + "/sounds/finished.wav");
    QVERIFY(player.effect()->source().isEmpty());  // not read at start-up
    QElapsedTimer t;
    t.start();
    player.play();
    // Called without an argument, play uses half volume.
    QCOMPARE(player.effect()->volume(), 0.5f);
    player.play(0.25);
    QCOMPARE(player.effect()->volume(), 0.25f);
    QVERIFY(!player.effect()->source().isEmpty());
    QVERIFY(t.elapsed() < 2000);  // never waits for a device
    SoundPlayer missing("/nonexistent/finished.wav");
    // Nothing to compare: the test passes if playing a missing file neither crashes nor hangs.
    missing.play(1.0);
}

QTEST_MAIN(TestFeedback)
// A preview's private folder carries its program's process number: the next start removes
// those of programs that are gone (and an older version's, which carry none), with what the
// tools left inside, and leaves a running program's alone.
void TestFeedback::previewLeftoversRemoved()
{
    QTemporaryDir tmp;
    // QVERIFY returns from the function it stands in, here only the lambda. The failure is still
    // recorded, but the test itself goes on.
    const auto make = [&](const QString& name) {
        QVERIFY(QDir().mkpath(tmp.filePath(name + "/magick-cache")));
        QFile f(tmp.filePath(name + "/magick-cache/pixels"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    // This test's own process number stands for a program that is still running.
    const QString mine = QString("kestrova-preview-%1-abcdef").arg(QCoreApplication::applicationPid());
    make(mine);
    make("kestrova-preview-999999999-ghijkl");  // no such process
    make("kestrova-preview-mnopqr");            // an older version's
    make("kestrova-previewer");                 // not a preview folder at all
    preview::removeLeftovers(tmp.path());
    QStringList left = QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Sorted by character code, "-" comes before "e", so the folder with the process number
    // precedes "kestrova-previewer", as in the expected list.
    left.sort();
    QCOMPARE(left, (QStringList{mine, "kestrova-previewer"}));
}

#include "tst_feedback.moc"
