/*
 * Builds the three tabs as real widgets and checks what they give out: the structs from
 * getSettings(), the state of child widgets, the report data and the JSON they save. The tabs
 * share one temporary folder for their state files, so saving from one object and constructing
 * another stands for a restart of the program. That folder is emptied before each test function,
 * so a test starts from the defaults unless it has saved something itself. Widgets are reached by
 * string id through the tab's WidgetManager and changed with setWidgets(), after which the tab's
 * reaction is read back.
 */
#include "kestrova_version.h"
#include "ui/controls.h"
#include "ui/modify_tab.h"
#include "ui/output_tab.h"
#include "ui/settings_tab.h"
#include "ui/theme.h"
#include "ui/ui_support_tabs.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

using namespace ui_support;

// The Output, Modify and Settings tabs: defaults, per-format memory, reset, state files,
// start-up preferences and live signals.
class TestTabs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void outputFirstStart();
    void outputFormatMemory();
    void outputLosslessAcrossFormats();
    void outputResetForgets();
    void outputStateFile();
    void outputQualityGoal();
    void outputVerify();
    void outputLivePreferences();
    void outputStartupPreferences();
    void modifyTab();
    void settingsTab();

private:
    // T has to be the widget's class or a base of it, because qobject_cast gives null for any
    // other type and the callers use the result directly.
    template <typename T>
    T* w(WidgetManager& wm, const char* id) { return qobject_cast<T*>(wm.getWidget(id)); }
    QString readFile(const QString& path);
    // One folder for the whole run, since Qt Test calls the test functions on a single object. It
    // is deleted along with that object.
    QTemporaryDir m_dir;
};

// Qt Test calls init() before each test function. Without it, a state file saved by one test would
// be loaded by the tabs of the next, and checks on default values would depend on the order of the
// tests.
void TestTabs::init()
{
    for (const QString& f : QDir(m_dir.path()).entryList(QDir::Files))
        QFile::remove(m_dir.filePath(f));
}

// A file that can't be opened reads as an empty string, so a state file that was not written shows
// up as a failed comparison or search in the caller.
QString TestTabs::readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void TestTabs::outputFirstStart()
{
    // The first argument is the number of threads the tab can offer. With 8 the default is 7, one
    // below the maximum, while the tab built with 1 further down stays at 1 and does not drop to
    // 0.
    OutputTab tab(8, AppSettings{}, nullptr, m_dir.path());
    const ConversionParams p = tab.getSettings();
    QCOMPARE(options::text(p.format), QString("JPEG XL"));
    QCOMPARE(p.quality, 80);
    QCOMPARE(p.effort, 7);
    // Default AppSettings leave effort 10 off, so the range ends at 9. outputStartupPreferences()
    // gets 10 from the same widget with the preference on.
    QCOMPARE(w<SpinBox>(tab.wm, "effort_sb")->maximum(), 9);
    QCOMPARE(w<SpinBox>(tab.wm, "quality_sb")->maximum(), 99);
    QCOMPARE(w<SpinBox>(tab.wm, "quality_sb")->minimum(), 0);
    QVERIFY(!p.intelligent_effort && !p.lossless);
    QCOMPARE(tab.getUsedThreadCount(), 7);
    QCOMPARE(options::text(p.if_file_exists), QString("Rename"));
    QVERIFY(!p.custom_output_dir);
    // The custom folder and the delete mode each depend on a switch that is off at first, so their
    // widgets have to be disabled as well as unused.
    QVERIFY(!w<QLineEdit>(tab.wm, "choose_output_ct_le")->isEnabled());
    QVERIFY(!w<QCheckBox>(tab.wm, "keep_dir_struct_cb")->isEnabled());
    QVERIFY(!p.delete_original);
    QVERIFY(!w<ComboBox>(tab.wm, "delete_original_cmb")->isEnabled());
    QVERIFY(p.smallest_format_pool.png && p.smallest_format_pool.webp && p.smallest_format_pool.jxl);
    QVERIFY(p.jxl_png_fallback);
    QCOMPARE(p.avif_chroma_subsampling, QString("Default"));
    QVERIFY(!tab.smIsFormatPoolEmpty());
    OutputTab single(1, AppSettings{}, nullptr, m_dir.path());
    QCOMPARE(single.getUsedThreadCount(), 1);
    QCOMPARE(w<Slider>(single.wm, "threads_sl")->maximum(), 1);
}

// Each format keeps its own quality and effort. Switching formats stores the values of the one
// being left and loads those of the one chosen, or its defaults on the first visit.
void TestTabs::outputFormatMemory()
{
    OutputTab tab(4, AppSettings{}, nullptr, m_dir.path());
    setWidgets(tab.wm, {{"format_cmb", "AVIF"}});
    QCOMPARE(tab.getSettings().quality, 70);
    QCOMPARE(tab.getSettings().effort, 6);
    QCOMPARE(w<QLabel>(tab.wm, "effort_l")->text(), QString("Speed"));
    // The order of the pairs matters: 50 has to reach the slider while AVIF is still selected.
    // WebP then shows its default of 90, and going back to AVIF brings the 50 back.
    setWidgets(tab.wm, {{"quality_sl", 50}, {"format_cmb", "WebP"}});
    QCOMPARE(tab.getSettings().quality, 90);
    QCOMPARE(tab.getSettings().effort, 6);
    QCOMPARE(w<QLabel>(tab.wm, "effort_l")->text(), QString("Method"));
    setWidgets(tab.wm, {{"format_cmb", "AVIF"}});
    QCOMPARE(tab.getSettings().quality, 50);
    // JPEG at 100, back to JPEG XL: its own value, never 100.
    setWidgets(tab.wm, {{"format_cmb", "JPEG"}, {"quality_sl", 100}});
    setWidgets(tab.wm, {{"format_cmb", "JPEG XL"}});
    QCOMPARE(tab.getSettings().quality, 80);
    // The upper limit has to follow the format too: JPEG accepts 100, but JPEG XL ends at 99.
    QCOMPARE(w<SpinBox>(tab.wm, "quality_sb")->maximum(), 99);
}

void TestTabs::outputLosslessAcrossFormats()
{
    OutputTab tab(4, AppSettings{}, nullptr, m_dir.path());
    // isVisible() is false for children of a window that was never shown, so without show() the
    // check for the hidden box would pass whatever the tab did.
    tab.show();
    setWidgets(tab.wm, {{"lossless_cb", true}});
    QVERIFY(!w<SpinBox>(tab.wm, "quality_sb")->isEnabled());
    QVERIFY(!w<QCheckBox>(tab.wm, "jxl_modular_cb")->isEnabled());
    // JPEG offers no lossless mode, so the box is hidden and unticked and quality can be edited
    // again. The tick itself is remembered for JPEG XL.
    setWidgets(tab.wm, {{"format_cmb", "JPEG"}});
    QVERIFY(!w<QCheckBox>(tab.wm, "lossless_cb")->isVisible());
    QVERIFY(!w<QCheckBox>(tab.wm, "lossless_cb")->isChecked());
    QVERIFY(w<SpinBox>(tab.wm, "quality_sb")->isEnabled());
    setWidgets(tab.wm, {{"format_cmb", "JPEG XL"}});
    QVERIFY(w<QCheckBox>(tab.wm, "lossless_cb")->isChecked());
    // Restoring the tick is not enough: the widgets that depend on it must be disabled again, just
    // as after a change by hand.
    QVERIFY(!w<SpinBox>(tab.wm, "quality_sb")->isEnabled());
    QVERIFY(!w<QCheckBox>(tab.wm, "jxl_modular_cb")->isEnabled());
}

// Two formats get values of their own before the reset, which happens while WebP is selected. WebP
// must return to 90 and 6, and AVIF, not selected at that moment, must lose its stored 40 and show
// 70 again. The selected format itself is kept.
void TestTabs::outputResetForgets()
{
    OutputTab tab(4, AppSettings{}, nullptr, m_dir.path());
    setWidgets(tab.wm, {{"format_cmb", "AVIF"}, {"quality_sl", 40}});
    setWidgets(tab.wm, {{"format_cmb", "WebP"}, {"quality_sl", 10}, {"effort_sb", 2}});
    tab.resetToDefault();
    QCOMPARE(tab.getSettings().quality, 90);
    QCOMPARE(tab.getSettings().effort, 6);
    QCOMPARE(options::text(tab.getSettings().format), QString("WebP"));
    setWidgets(tab.wm, {{"format_cmb", "AVIF"}});
    QCOMPARE(tab.getSettings().quality, 70);
}

// Target Score and the savings gate: kept in a file of their own (the tab's state file is
// byte for byte what it was without them), back after a restart, in the batch's settings, and
// the quality slider is idle while the setting is searched.
void TestTabs::outputQualityGoal()
{
    QByteArray plain;
    {
        OutputTab tab(4, AppSettings{}, nullptr, m_dir.path());
        setWidgets(tab.wm, {{"format_cmb", "WebP"}});
        // Saved before a goal is set, as the reference for the comparison after the second save.
        tab.saveState();
        plain = readFile(m_dir.filePath("OutputTab.json")).toUtf8();
        QCOMPARE(tab.getSettings().quality_target, 0);
        QCOMPARE(tab.getSettings().min_savings, 0);
        // The target score comes first and the minimum savings second. A target above 0 turns on
        // the search, which is why the quality slider is disabled from here on.
        tab.setQualityGoal(90, 15);
        QCOMPARE(tab.getSettings().quality_target, 90);
        QCOMPARE(tab.getSettings().min_savings, 15);
        QVERIFY(!tab.wm.getWidget("quality_sl")->isEnabled());
        tab.saveState();
    }
    // The second save, made with both goals set, must leave the tab's own file unchanged. The next
    // tab still finds 90 and 15, so they have to come from somewhere else.
    QCOMPARE(readFile(m_dir.filePath("OutputTab.json")).toUtf8(), plain);
    OutputTab next(4, AppSettings{}, nullptr, m_dir.path());
    QCOMPARE(next.getSettings().quality_target, 90);
    QCOMPARE(next.getSettings().min_savings, 15);
    QVERIFY(!next.getSettings().lossless);
    QVERIFY(!next.wm.getWidget("quality_sl")->isEnabled());
    // A target of 0 ends the search and frees the slider, even with a savings gate of 15 still
    // set: only the target decides whether the slider is idle.
    next.setQualityGoal(0, 15);
    QVERIFY(next.wm.getWidget("quality_sl")->isEnabled());
    QCOMPARE(next.getSettings().quality_target, 0);
    // The report of the batch keeps its rows.
    const QString report = QString::fromStdString(next.getReportData().dump());
    QVERIFY(!report.contains("quality_target") && !report.contains("min_savings"));
}

// "Verify before deleting": on by default, off only when turned off (kept in a file of its own,
// the tab's state file as it was), and only to be chosen with Delete Original.
void TestTabs::outputVerify()
{
    // The box is found by its visible text and not by an id, so a new label in the tab has to be
    // entered here too.
    auto verifyBox = [](OutputTab& tab) {
        const QList<QCheckBox*> boxes = tab.findChildren<QCheckBox*>();
        return *std::find_if(boxes.begin(), boxes.end(), [](QCheckBox* b) { return b->text() == "Verify before deleting"; });
    };
    QString plain;
    {
        OutputTab tab(4, AppSettings{}, nullptr, m_dir.path());
        QCheckBox* verify = verifyBox(tab);
        // The setting is on even though its box is disabled: the box only becomes usable once
        // Delete Original is ticked.
        QVERIFY(tab.getSettings().verify);
        QVERIFY(!verify->isEnabled());
        setWidgets(tab.wm, {{"delete_original_cb", true}});
        QVERIFY(verify->isEnabled());
        tab.saveState();
        // The snapshot is taken after Delete Original was ticked, so verify is the one setting
        // that differs between the two saves.
        plain = readFile(m_dir.filePath("OutputTab.json"));
        verify->setChecked(false);
        QVERIFY(!tab.getSettings().verify);
        tab.saveState();
    }
    QCOMPARE(readFile(m_dir.filePath("OutputTab.json")), plain);
    // The search text has a space after the colon and so depends on the indented JSON layout as
    // well as on the value.
    QVERIFY(readFile(m_dir.filePath("Verify.json")).contains("\"verify\": false"));
    OutputTab next(4, AppSettings{}, nullptr, m_dir.path());
    QVERIFY(!next.getSettings().verify);
    // The batch's report keeps its rows.
    QVERIFY(!QString::fromStdString(next.getReportData().dump()).contains("verify"));
}

void TestTabs::outputStateFile()
{
    {
        OutputTab tab(4, AppSettings{}, nullptr, m_dir.path());
        setWidgets(tab.wm, {{"format_cmb", "AVIF"}, {"quality_sl", 50}});
        tab.saveState();
    }
    const QString json = readFile(m_dir.filePath("OutputTab.json"));
    QVERIFY(json.contains("\"format_cmb\": \"AVIF\""));
    QVERIFY(json.contains("\"avif_quality\": 50"));
    // These widgets show the values of whichever format is selected, so they are not saved under
    // their own ids. The values are saved per format instead, as with avif_quality above.
    for (const char* id : {"quality_sl", "quality_sb", "effort_sb", "lossless_cb"})
        QVERIFY2(!json.contains(QString("\"%1\"").arg(id)), id);
    // Collects the keys at the second level, which are the lines with exactly eight spaces before
    // the quote. section() takes the text between the first two quotes, so a line like
    // "threads_sl": 3 gives threads_sl. Keys without an underscore are skipped.
    QStringList order;
    for (const QString& line : json.split('\n'))
        if (line.startsWith("        \"") && line.contains("_"))
            order << line.trimmed().section('"', 1, 1);
    // Only the first 21 keys are compared, in file order. A widget added to or moved within this
    // range changes the saved layout and needs the list updated.
    QCOMPARE(order.mid(0, 21),
             (QStringList{"threads_sl", "threads_sb", "duplicates_cmb", "clear_after_conv_cb", "delete_original_cb",
                          "delete_original_cmb", "choose_output_src_rb", "choose_output_ct_rb", "choose_output_ct_le",
                          "keep_dir_struct_cb", "format_cmb", "int_effort_cb", "max_compression_cb", "jxl_modular_cb",
                          "smallest_lossless_png_cb", "smallest_lossless_webp_cb", "smallest_lossless_jxl_cb",
                          "chroma_subsampling_jpegli_cmb", "chroma_subsampling_avif_cmb", "chroma_subsampling_jpg_cmb",
                          "jxl_png_fallback_cb"}));
    OutputTab next(4, AppSettings{}, nullptr, m_dir.path());
    QCOMPARE(options::text(next.getSettings().format), QString("AVIF"));
    QCOMPARE(next.getSettings().quality, 50);
    // Written with 16 threads, read with 8: clamped.
    {
        OutputTab big(16, AppSettings{}, nullptr, m_dir.path());
        setWidgets(big.wm, {{"threads_sl", 16}});
        big.saveState();
    }
    OutputTab small(8, AppSettings{}, nullptr, m_dir.path());
    QCOMPARE(small.getUsedThreadCount(), 8);
}

// Changes preferences on a tab that is already open, as the Settings tab does through its signals,
// and checks that the widgets follow at once.
void TestTabs::outputLivePreferences()
{
    OutputTab tab(4, AppSettings{}, nullptr, m_dir.path());
    tab.show();
    tab.setJxlEffort10Enabled(true);
    QCOMPARE(w<SpinBox>(tab.wm, "effort_sb")->maximum(), 10);
    // Lowering the limit has to pull the current value down as well: 10 becomes 9, so
    // getSettings() can't return an effort that is no longer offered.
    setWidgets(tab.wm, {{"effort_sb", 10}});
    tab.setJxlEffort10Enabled(false);
    QCOMPARE(tab.getSettings().effort, 9);
    tab.enableQualityPrecisionSnapping(true);
    QCOMPARE(w<Slider>(tab.wm, "quality_sl")->tickInterval(), 0);
    tab.enableQualityPrecisionSnapping(false);
    QCOMPARE(w<Slider>(tab.wm, "quality_sl")->tickInterval(), 5);
    // The encoder changes while AVIF is selected. The JPEG box must stay hidden until JPEG is
    // chosen, and then the one for libjpeg appears and not the one for JPEGLI.
    setWidgets(tab.wm, {{"format_cmb", "AVIF"}});
    tab.onJPGEncoderChanged("libjpeg");
    QVERIFY(!w<ComboBox>(tab.wm, "chroma_subsampling_jpg_cmb")->isVisible());
    QVERIFY(w<ComboBox>(tab.wm, "chroma_subsampling_avif_cmb")->isVisible());
    setWidgets(tab.wm, {{"format_cmb", "JPEG"}});
    QVERIFY(w<ComboBox>(tab.wm, "chroma_subsampling_jpg_cmb")->isVisible());
    QVERIFY(!w<ComboBox>(tab.wm, "chroma_subsampling_jpegli_cmb")->isVisible());
    // JPEG is the selected format here, so the pool check depends on the three boxes and not on
    // the current format.
    setWidgets(tab.wm, {{"smallest_lossless_png_cb", false}, {"smallest_lossless_webp_cb", false},
                        {"smallest_lossless_jxl_cb", false}});
    QVERIFY(tab.smIsFormatPoolEmpty());
    // The report section never holds the custom folder.
    setWidgets(tab.wm, {{"choose_output_ct_rb", true}, {"choose_output_ct_le", "/secret/place"}});
    QVERIFY(!QString::fromStdString(tab.getReportData().dump()).contains("secret"));
}

// The same saved file is loaded twice, with Delete Original ticked in it. With the preference on,
// the tick is dropped at start and the delete mode is disabled. With it off, the tick comes back,
// so the preference overrides the saved value without erasing it.
void TestTabs::outputStartupPreferences()
{
    {
        OutputTab tab(4, AppSettings{}, nullptr, m_dir.path());
        setWidgets(tab.wm, {{"delete_original_cb", true}});
        tab.saveState();
    }
    AppSettings s;
    s.disable_delete_startup = true;
    s.enable_jxl_effort_10 = true;
    OutputTab tab(4, s, nullptr, m_dir.path());
    QVERIFY(!tab.getSettings().delete_original);
    QVERIFY(!w<ComboBox>(tab.wm, "delete_original_cmb")->isEnabled());
    QCOMPARE(w<SpinBox>(tab.wm, "effort_sb")->maximum(), 10);
    s.disable_delete_startup = false;
    OutputTab kept(4, s, nullptr, m_dir.path());
    QVERIFY(kept.getSettings().delete_original);
}

void TestTabs::modifyTab()
{
    {
        AppSettings keepDownscaling;
        keepDownscaling.disable_downscaling_startup = false;
        ModifyTab tab(keepDownscaling, nullptr, m_dir.path());
        tab.show();
        const ConversionParams p = tab.getSettings();
        QVERIFY(!p.downscaling.enabled);
        QCOMPARE(options::text(p.downscaling.mode), QString("Resolution"));
        QCOMPARE(p.downscaling.width, 2000);
        QCOMPARE(options::text(p.misc.keep_metadata), QString("Encoder - Wipe"));
        QVERIFY(!w<ComboBox>(tab.wm, "mode_cmb")->isEnabled());
        QVERIFY(w<SpinBox>(tab.wm, "pixel_w_sb")->isVisible());
        QVERIFY(!w<ComboBox>(tab.wm, "resample_cmb")->isVisible());
        // Lanczos is put into a box that is hidden at this point. getSettings() reports Default
        // until custom resampling is turned on, but the box keeps its value, and that value is
        // also what the state file holds.
        setWidgets(tab.wm, {{"downscale_cb", true}, {"mode_cmb", "File Size"}, {"resample_cmb", "Lanczos"}});
        QVERIFY(w<SpinBox>(tab.wm, "file_size_sb")->isVisible());
        QVERIFY(!w<SpinBox>(tab.wm, "pixel_w_sb")->isVisible());
        QCOMPARE(tab.getSettings().downscaling.resample, QString("Default"));  // custom resampling off
        tab.toggleCustomResampling(true);
        QCOMPARE(tab.getSettings().downscaling.resample, QString("Lanczos"));
        QCOMPARE(tab.getReportData().size(), 2u);
        tab.saveState();
    }
    // Compares the whole file, so key order, the four-space indent and the missing newline at the
    // end are all part of the expected format. Hidden widgets are saved too, such as the
    // percentage while File Size is the mode.
    QCOMPARE(readFile(m_dir.filePath("ModifyTab.json")),
             QString("{\n    \"version\": \"" KESTROVA_VERSION "\",\n    \"widgets\": {\n        \"downscale_cb\": true,\n"
                     "        \"mode_cmb\": \"File Size\",\n        \"percent_sb\": 80,\n        \"pixel_w_sb\": 2000,\n"
                     "        \"pixel_h_sb\": 2000,\n        \"file_size_sb\": 300,\n        \"longest_sb\": 1920,\n"
                     "        \"shortest_sb\": 1080,\n        \"resample_cmb\": \"Lanczos\",\n"
                     "        \"date_time_cb\": false,\n        \"metadata_cmb\": \"Encoder - Wipe\"\n    },\n"
                     "    \"variables\": {}\n}"));
    // The start-up preference switches downscaling off; the other values remain.
    ModifyTab again(AppSettings{}, nullptr, m_dir.path());
    QVERIFY(!again.getSettings().downscaling.enabled);
    QCOMPARE(options::text(again.getSettings().downscaling.mode), QString("File Size"));
    again.resetToDefault();
    QCOMPARE(options::text(again.getSettings().downscaling.mode), QString("Resolution"));
    QCOMPARE(again.getSettings().downscaling.percent, 80);
}

// Constructing the tab applies the theme to the whole application, so the checks read the
// application's palette and style sheet and not only the tab.
void TestTabs::settingsTab()
{
    {
        SettingsTab tab(nullptr, m_dir.path());
        const AppSettings s = tab.getSettings();
        QCOMPARE(theme::current(), QString("dark"));
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor("#F18000"));
        QVERIFY(qApp->styleSheet().contains("QTableWidget, QHeaderView { background-color: #202124; }"));
        QVERIFY(s.disable_delete_startup && s.disable_downscaling_startup);
        // The volume is a fraction here, with 0.6 as the default and 0.0 after the spin box is set
        // to 0.
        QCOMPARE(s.play_sound_on_finish_vol, 0.6);
        QCOMPARE(options::text(s.jpg_encoder), QString("JPEGLI"));
        QVERIFY(!w<SpinBox>(tab.wm, "play_sound_on_finish_vol_sb")->isEnabled());
        QVERIFY(!w<QTextEdit>(tab.wm, "cjxl_args_te")->isEnabled());
        QCOMPARE(tab.currentCategory(), QString("General"));
        // From here on isVisible() tells the categories apart. Before show() it would be false for
        // both boxes.
        tab.show();
        QVERIFY(w<QCheckBox>(tab.wm, "dark_theme_cb")->isVisible());
        QVERIFY(!w<QCheckBox>(tab.wm, "no_exceptions_cb")->isVisible());
        tab.changeCategory("Advanced");
        QVERIFY(!w<QCheckBox>(tab.wm, "dark_theme_cb")->isVisible());
        QVERIFY(w<QCheckBox>(tab.wm, "no_exceptions_cb")->isVisible());
        // Live signals: a click on effort 10 is announced, a reset is not; sorting is.
        QSignalSpy effort(tab.signals_, &SettingsSignals::enable_jxl_effort_10);
        QSignalSpy sorting(tab.signals_, &SettingsSignals::disable_sorting);
        // The click lands near the left edge, on the box itself. The default position is the
        // widget's centre, which may lie beyond the label when the widget is stretched, and a
        // check box ignores clicks there.
        QTest::mouseClick(w<QCheckBox>(tab.wm, "enable_jxl_effort_10"), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(effort.size(), 1);
        setWidgets(tab.wm, {{"no_sorting_cb", true}, {"play_sound_on_finish_vol_sb", 0}, {"dark_theme_cb", false}});
        QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor("#A84D00"));  // the light theme
        QCOMPARE(tab.getSettings().play_sound_on_finish_vol, 0.0);
        tab.resetToDefault();
        // The count is still 1 after the reset, although the click had changed that option.
        // Sorting did announce its return to false, so a reset is silent for the one and not for
        // the other.
        QCOMPARE(effort.size(), 1);
        QCOMPARE(sorting.last().at(0).toBool(), false);
        QCOMPARE(theme::current(), QString("dark"));
        // The reset went back to dark, so light is chosen again before saving. The next tab must
        // then switch the application's theme while it is being constructed.
        setWidgets(tab.wm, {{"dark_theme_cb", false}});
        tab.wm.saveState();
    }
    SettingsTab light(nullptr, m_dir.path());
    QCOMPARE(theme::current(), QString("light"));
    QCOMPARE(QApplication::palette().color(QPalette::Highlight), QColor("#A84D00"));  // the light theme
}

// The class is defined in a .cpp file, so its generated moc code has to be included after it.
// QTEST_MAIN also creates the QApplication that the widgets need.
QTEST_MAIN(TestTabs)
#include "tst_tabs.moc"
