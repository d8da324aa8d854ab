/*
 * Tests how the widget registry writes, reads and looks up the state of a tab. Most tests build a
 * Tab, whose manager saves to OutputTab.json in one temporary directory shared by the whole run;
 * init removes that file and empties the captured log before each test function and each data row.
 * Log lines travel through a sink into g_lines and are mostly compared word for word, so rewording
 * a message in the registry fails here.
 */
#include "kestrova_version.h"
#include "model/log.h"
#include "ui/controls.h"
#include "ui/widget_manager.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <QTextEdit>

namespace {
QStringList g_lines;
void capture(const QString& line) { g_lines << line; }
}  // namespace

// The widget registry and its state files.
class TestWidgetManager : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stateFileBytes();
    void roundTripAndIdenticalSaves();
    void loading_data();
    void loading();
    void variablesBeforeWidgets();
    void nothingToSave();
    void atomicSave();
    void tagsAndLookups();

private:
    // Registration order matters: stateFileBytes expects the saved widgets in this order and
    // tagsAndLookups expects quality_sb at index 1. Members are destroyed in reverse, so wm goes
    // before root, which then deletes its child widgets; the raw pointers own nothing.
    struct Tab {
        QWidget root;
        WidgetManager wm;
        QCheckBox* cb;
        SpinBox* sb;
        Slider* sl;
        ComboBox* cmb;
        QLineEdit* le;
        QTextEdit* te;
        QRadioButton* rb;
        QLabel* l;
        explicit Tab(const QString& dir) : wm("OutputTab", dir)
        {
            cb = wm.addWidget("lossless_cb", new QCheckBox("Lossless", &root), {"lossless"});
            sb = wm.addWidget("quality_sb", new SpinBox(&root), {"quality"});
            // The upper limit of 99 is what turns the 500 of a loading row into 99.
            sb->setRange(0, 99);
            sl = wm.addWidget("quality_sl", new Slider(Qt::Horizontal, &root), {"quality"});
            sl->setRange(0, 99);
            cmb = wm.addWidget("format_cmb", new ComboBox(&root));
            cmb->addItems({"JPEG XL", "AVIF", "WebP"});
            le = wm.addWidget("choose_output_ct_le", new QLineEdit(&root));
            te = wm.addWidget("cjxl_args_te", new QTextEdit(&root));
            rb = wm.addWidget("choose_output_ct_rb", new QRadioButton(&root), {"lossless"});
            l = wm.addWidget("effort_l", new QLabel("Effort", &root), {"lossless"});
        }
    };
    QTemporaryDir m_dir;
};

void TestWidgetManager::init()
{
    g_lines.clear();
    klog::setSink(&capture);
    // Also clears away the FIFO made by the last loading row. Left in place, it would make the
    // next test wait for a reader when it opens this path for writing.
    QFile::remove(m_dir.filePath("OutputTab.json"));
}

void TestWidgetManager::cleanup()
{
    // Runs after a failed test too, so capture does not stay installed between tests.
    klog::setSink(nullptr);
}

void TestWidgetManager::stateFileBytes()
{
    Tab t(m_dir.path());
    t.cb->setChecked(true);
    t.sb->setValue(80);
    t.sl->setValue(80);
    t.cmb->setCurrentText("AVIF");
    t.le->setText(QString::fromUtf8("/home/ann/Bilder/Ürlaub 😀"));
    t.te->setPlainText("--a 1\n--b");
    t.wm.setVar("jxl_quality", 75);
    t.wm.setVar("jxl_lossless", false);
    t.wm.saveState();
    QFile f(t.wm.savePath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Compared byte for byte: four-space indent, no newline at the end, and no entry for the label
    // effort_l. Variables keep the order they were set in; sorting would put jxl_lossless first.
    // Text outside ASCII is escaped, and the emoji, U+1F600, needs the surrogate pair d83d de00.
    const QByteArray expected = "{\n"
                                "    \"version\": \"" KESTROVA_VERSION "\",\n"
                                "    \"widgets\": {\n"
                                "        \"lossless_cb\": true,\n"
                                "        \"quality_sb\": 80,\n"
                                "        \"quality_sl\": 80,\n"
                                "        \"format_cmb\": \"AVIF\",\n"
                                "        \"choose_output_ct_le\": \"/home/ann/Bilder/\\u00dcrlaub \\ud83d\\ude00\",\n"
                                "        \"cjxl_args_te\": \"--a 1\\n--b\",\n"
                                "        \"choose_output_ct_rb\": false\n"
                                "    },\n"
                                "    \"variables\": {\n"
                                "        \"jxl_quality\": 75,\n"
                                "        \"jxl_lossless\": false\n"
                                "    }\n"
                                "}";
    QCOMPARE(f.readAll(), expected);
    // Empty variables are written as {}.
    t.wm.cleanVars();
    QVERIFY(t.wm.stateBytes().endsWith("\"variables\": {}\n}"));
    // Text that is not valid UTF-8 does not throw out of saving.
    t.le->setText(QString(QChar(0xD800)));
    // 0xD800 is the first half of a surrogate pair without its second half, so it has no valid
    // UTF-8 form. Only the presence of output is checked, not what the text became.
    QVERIFY(!t.wm.stateBytes().isEmpty());
}

void TestWidgetManager::roundTripAndIdenticalSaves()
{
    const QString path = QString::fromUtf8("/tmp/Ördner/写真");
    {
        // This Tab lives in its own scope, so the file is the only thing that carries values to
        // the next one.
        Tab t(m_dir.path());
        t.le->setText(path);
        t.sb->setValue(42);
        t.wm.saveState();
    }
    QFile f(m_dir.filePath("OutputTab.json"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray first = f.readAll();
    // Closed so that the later open follows the path to the newly saved file; a handle kept open
    // would still refer to the replaced one.
    f.close();
    Tab again(m_dir.path());
    again.wm.loadState();
    QCOMPARE(again.le->text(), path);
    QCOMPARE(again.sb->value(), 42);
    again.wm.saveState();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), first);
    QVERIFY(g_lines.isEmpty());
}

void TestWidgetManager::loading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("logs");
    QTest::addColumn<int>("quality");  // spin box value afterwards (10 before loading)
    QTest::addColumn<QString>("format");
    QTest::newRow("any layout") << QByteArray(R"({"widgets":{"quality_sb":55,"format_cmb":"WebP"}})") << QStringList{} << 55 << "WebP";
    // An unknown id is logged and skipped, and the entry after it still applies: 55.
    QTest::newRow("unknown id") << QByteArray(R"({"widgets":{"gone_cb":true,"quality_sb":55}})")
                                << QStringList{"[ERROR] [WidgetManager - loadState] Unrecognized widget id (gone_cb)"} << 55 << "JPEG XL";
    // Neither case is logged. 500 is clamped to 99, and TIFF, which is not in the list, leaves the
    // first item selected.
    QTest::newRow("clamped, unknown item") << QByteArray(R"({"widgets":{"quality_sb":500,"format_cmb":"TIFF"}})")
                                           << QStringList{} << 99 << "JPEG XL";
    // The JSON type decides, not the value: 80.0 is a whole number but parses as a float, so the
    // spin box stays at 10.
    QTest::newRow("float is not an integer")
        << QByteArray(R"({"widgets":{"quality_sb":80.0}})")
        << QStringList{"[ERROR] [WidgetManager - applyValue] Type mismatch (Tried applying float onto [quality_sb: QSpinBox])"} << 10 << "JPEG XL";
    QTest::newRow("true is not an integer")
        << QByteArray(R"({"widgets":{"quality_sl":true}})")
        << QStringList{"[ERROR] [WidgetManager - applyValue] Type mismatch (Tried applying boolean onto [quality_sl: QSlider])"} << 10 << "JPEG XL";
    QTest::newRow("label value") << QByteArray(R"({"widgets":{"effort_l":"x"}})")
                                 << QStringList{"[ERROR] [WidgetManager - applyValue] Unsupported widget class (QLabel)"} << 10 << "JPEG XL";
    QTest::newRow("empty file") << QByteArray("") << QStringList{"[ERROR] [WidgetManager - loadState] Parsing JSON failed. Cannot load saved states."} << 10 << "JPEG XL";
    QTest::newRow("truncated") << QByteArray(R"({"widgets":{"quality_sb":55,)")
                               << QStringList{"[ERROR] [WidgetManager - loadState] Parsing JSON failed. Cannot load saved states."} << 10 << "JPEG XL";
    // An ordinary literal, because a raw one would keep \xff as four characters. Here it is the
    // single byte 0xFF, which never occurs in UTF-8.
    QTest::newRow("invalid utf-8") << QByteArray("{\"widgets\":{\"choose_output_ct_le\":\"\xff\"}}")
                                   << QStringList{"[ERROR] [WidgetManager - loadState] Parsing JSON failed. Cannot load saved states."} << 10 << "JPEG XL";
    // The two sections fail separately: the bad variables are logged, yet quality_sb still becomes
    // 55.
    QTest::newRow("variables a list") << QByteArray(R"({"variables":[1],"widgets":{"quality_sb":55}})")
                                      << QStringList{"[ERROR] [WidgetManager - loadState] Type mismatch. Expected dictionary, got array"} << 55 << "JPEG XL";
    QTest::newRow("widgets not an object") << QByteArray(R"({"widgets":"x"})")
                                           << QStringList{"[ERROR] [WidgetManager - loadState] Type mismatch. Expected dictionary, got string"} << 10 << "JPEG XL";
    // Valid JSON whose top level is not an object is ignored without a log line, even with a
    // usable object inside.
    QTest::newRow("top-level list") << QByteArray(R"([{"widgets":{"quality_sb":55}}])") << QStringList{} << 10 << "JPEG XL";
    QTest::newRow("top-level number") << QByteArray("7") << QStringList{} << 10 << "JPEG XL";
    // Files that once crashed or hung the window at every start.
    QTest::newRow("600 KB of nesting in variables")
        << QByteArray(R"({"variables":)") + QByteArray(600000, '[') + QByteArray(600000, ']') + QByteArray(R"(,"widgets":{"quality_sb":55}})")
        << QStringList{"[ERROR] [WidgetManager - loadState] Parsing JSON failed. Cannot load saved states."} << 10 << "JPEG XL";
    // About 5 MB of padding (5 << 20 bytes) in otherwise well-formed JSON, so size is the only
    // ground for refusing it. It is logged like a parse failure.
    QTest::newRow("oversized") << QByteArray(R"({"widgets":{"quality_sb":55},"pad":")") + QByteArray(5 << 20, 'x') + QByteArray(R"("})")
                               << QStringList{"[ERROR] [WidgetManager - loadState] Parsing JSON failed. Cannot load saved states."} << 10 << "JPEG XL";
    // The content is a marker: loading() creates a named pipe instead of writing it. A plain open
    // for reading would wait for a writer and hang the test.
    QTest::newRow("a FIFO") << QByteArray("fifo")
                            << QStringList{"[ERROR] [WidgetManager - loadState] Loading file failed (not a regular file)"} << 10 << "JPEG XL";
}

void TestWidgetManager::loading()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, logs);
    QFETCH(int, quality);
    QFETCH(QString, format);
    Tab t(m_dir.path());
    t.sb->setValue(10);
    t.sl->setValue(10);
    if (file == "fifo") {
        QFile::remove(t.wm.savePath());
        QCOMPARE(::mkfifo(QFile::encodeName(t.wm.savePath()).constData(), 0600), 0);
    } else {
        QFile f(t.wm.savePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
    }
    // Attached after the starting value of 10 is set, so it counts only changes made by loading.
    QSignalSpy changed(t.sb, &QSpinBox::valueChanged);
    t.wm.loadState();
    QCOMPARE(g_lines, logs);
    QCOMPARE(t.sb->value(), quality);
    // No row holds a valid value for the slider, so it must keep its 10 throughout.
    QCOMPARE(t.sl->value(), 10);
    QCOMPARE(t.cmb->currentText(), format);
    QCOMPARE(changed.size(), quality == 10 ? 0 : 1);  // applied through the ordinary setters
}

void TestWidgetManager::variablesBeforeWidgets()
{
    Tab t(m_dir.path());
    QString seen;
    // Runs in the middle of loadState, when the format changes from JPEG XL to AVIF, and records
    // the variable as it stands then. The file lists widgets first, so applying it in file order
    // would not give 66.
    QObject::connect(t.cmb, &QComboBox::currentTextChanged, [&] { seen = QString::fromStdString(t.wm.getVar("jxl_quality").dump()); });
    QFile f(t.wm.savePath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(R"({"widgets":{"format_cmb":"AVIF"},"variables":{"jxl_quality":66}})");
    f.close();
    t.wm.loadState();
    QCOMPARE(seen, QString("66"));
    // No file: nothing happens, nothing is logged.
    QVERIFY(QFile::remove(t.wm.savePath()));
    t.wm.loadState();
    QVERIFY(g_lines.isEmpty());
}

void TestWidgetManager::nothingToSave()
{
    QWidget root;
    WidgetManager wm("ModifyTab", m_dir.path());
    wm.addWidget("mode_l", new QLabel(&root));
    wm.addWidget("go_btn", new QPushButton(&root));
    auto* cb = wm.addWidget("date_time_cb", new QCheckBox(&root));
    Q_UNUSED(cb);
    // Only the unknown id is logged; excluding date_time_cb a second time below adds no line.
    wm.disableAutoSaving({"date_time_cb", "nope_cb"});
    wm.disableAutoSaving({"date_time_cb"});
    QCOMPARE(g_lines, QStringList{"[ERROR] [WidgetManager - disableAutoSaving] Widget not found (nope_cb)"});
    // With a label, a button and an excluded check box there is nothing to write, so saving must
    // leave this content alone.
    QFile old(wm.savePath());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    wm.saveState();
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));  // untouched
    WidgetManager lost("X", m_dir.filePath("missing-dir"));
    // Removed after construction, so the directory is missing at save time whatever the
    // constructor did.
    QDir(m_dir.filePath("missing-dir")).removeRecursively();
    lost.setVar("a", 1);
    lost.saveState();
    QVERIFY(g_lines.last().startsWith("[ERROR] [WidgetManager - saveState] Config location not found ("));
}

void TestWidgetManager::atomicSave()
{
    Tab t(m_dir.path());
    t.sb->setValue(33);
    t.wm.saveState();
    // The new state replaces the old file in one rename; the old file is never truncated and
    // rewritten in place, so an interrupted save cannot leave half a file behind.
    QFile old(t.wm.savePath());
    // Opened before the second save and read after it. A rename leaves this handle on the old
    // file, which still says 33; rewriting in place would show 44.
    QVERIFY(old.open(QIODevice::ReadOnly));
    t.sb->setValue(44);
    t.wm.saveState();
    QVERIFY(old.readAll().contains("\"quality_sb\": 33"));
    QFile now(t.wm.savePath());
    QVERIFY(now.open(QIODevice::ReadOnly));
    QVERIFY(now.readAll().contains("\"quality_sb\": 44"));
    QCOMPARE(QDir(m_dir.path()).entryList({"OutputTab*"}, QDir::Files | QDir::Hidden), QStringList{"OutputTab.json"});  // no temporary file left
}

void TestWidgetManager::tagsAndLookups()
{
    Tab t(m_dir.path());
    t.wm.setCheckedByTag("lossless", true);  // a check box, a radio button and a label
    QVERIFY(t.cb->isChecked() && t.rb->isChecked());
    // Widgets come back in the order they were registered.
    QCOMPARE(t.wm.getWidgetsByTag("quality"), (QList<QWidget*>{t.sb, t.sl}));
    t.wm.setEnabledByTag("quality", false);
    QVERIFY(!t.sb->isEnabled() && !t.sl->isEnabled());
    QVERIFY(t.wm.getWidgetsByTag("never").isEmpty());
    QCOMPARE(t.wm.getWidget("nope"), nullptr);
    QVERIFY(t.wm.getVar("nope").is_null());
    QCOMPARE(t.wm.addWidgetObject("obj", new QObject(&t.root)), nullptr);
    // The variable does not exist, so the given default of 70 is applied. Unlike getVar above,
    // this logs nothing, as the list below shows.
    t.wm.applyVar("missing_var", "quality_sb", 70);
    QCOMPARE(t.sb->value(), 70);
    // The exact list also proves that setCheckedByTag passed over the label without logging.
    QCOMPARE(g_lines, (QStringList{"[ERROR] [WidgetManager - getWidgetsByTag] Tag not found (never)",
                                   "[ERROR] [WidgetManager - getWidget] Widget not found (nope)",
                                   "[ERROR] [WidgetManager - getVar] Var not found (nope)",
                                   "[ERROR] [WidgetManager - addWidget] Object type is not QWidget (QObject)"}));
    // Registering an id again keeps its place.
    auto* other = new QCheckBox(&t.root);
    t.wm.addWidget("quality_sb", other);
    QCOMPARE(t.wm.ids().indexOf("quality_sb"), 1);
    // Slider is reported under its Qt base class, the same name the type mismatch messages use.
    QCOMPARE(WidgetManager::widgetSubclass(t.sl), QString("QSlider"));
    QCOMPARE(WidgetManager::widgetSubclass(t.l), QString("QLabel"));
    t.wm.exit();
    QVERIFY(t.wm.ids().isEmpty());
}

QTEST_MAIN(TestWidgetManager)
#include "tst_widget_manager.moc"
