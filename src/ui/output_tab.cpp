/*
 * Builds the tab where conversion settings are chosen, keeps its widgets in step with the chosen
 * format, and turns them into a ConversionParams. The constructor creates, connects and lays out
 * the widgets; startUp then applies the defaults, the tab's stored state and two small JSON files,
 * in that order. From then on changes arrive as signals: onFormatChange swaps values, ranges and
 * visible widgets per format, and smaller handlers decide what is enabled. Widgets registered with
 * `wm` are stored by saveState, while the Target Score, savings and verify widgets write their own
 * files when they change. prev_format and the two file paths tell the handlers whether there is
 * something to store yet.
 */
#include "ui/output_tab.h"

#include "core/tools/tool_features.h"

#include "core/files/json_file.h"
#include "core/engine/quality_target.h"
#include "model/window_files.h"
#include "model/constants.h"
#include "model/formats.h"
#include "ui/controls.h"
#include "ui/tooltips.h"
#include "ui/window_memory.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
}  // namespace

OutputTab::OutputTab(int maxThreads, const AppSettings& settings, QWidget* parent, const QString& configDir)
    : QWidget(parent), wm(QStringLiteral("OutputTab"), configDir), MAX_THREAD_COUNT(maxThreads)
{
    // The order matters. arrangeLayout places widgets that createQualityGoals and createVerify
    // make, and startUp changes values whose handlers touch target_score_cb and verify_cb, so both
    // must exist by then. Choices and ranges filled in by createWidgets come before the
    // connections, so filling them runs no handler.
    createWidgets(maxThreads);
    connectWidgets();
    createQualityGoals();
    createVerify();
    arrangeLayout();
    // Held as a replaceable function, so chooseOutput can run without a real dialog. A canceled
    // dialog gives an empty string, which chooseOutput ignores.
    askForOutputFolder = [this] {
        const QString folder = QFileDialog::getExistingDirectory(this, tr("Choose Output Folder"),
                                                                 window_memory::folder(QStringLiteral("output_folder")));
        window_memory::remember(QStringLiteral("output_folder"), folder);
        return folder;
    };
    startUp(settings, configDir);
}

// The registered widgets, in registration order (the state file's order).
void OutputTab::createWidgets(int maxThreads)
{
    threads_sl = wm.addWidget(QStringLiteral("threads_sl"), new Slider(Qt::Horizontal, this));
    // The lower bound of 1 for the maximum keeps the range valid when maxThreads is 0 or negative:
    // the range is then 1 to 1.
    threads_sl->setRange(1, std::max(1, maxThreads));
    threads_sl->setTickInterval(1);
    threads_sb = wm.addWidget(QStringLiteral("threads_sb"), new SpinBox(this));
    threads_sb->setRange(1, std::max(1, maxThreads));
    duplicates_cmb = wm.addWidget(QStringLiteral("duplicates_cmb"), new ComboBox(this));
    addChoices<Collision>(duplicates_cmb);
    clear_after_conv_cb = wm.addWidget(QStringLiteral("clear_after_conv_cb"), new QCheckBox(tr("Clear File List"), this));
    delete_original_cb = wm.addWidget(QStringLiteral("delete_original_cb"), new QCheckBox(tr("Delete Original"), this));
    delete_original_cmb = wm.addWidget(QStringLiteral("delete_original_cmb"), new ComboBox(this));
    addChoices<DeleteMode>(delete_original_cmb);
    choose_output_src_rb = wm.addWidget(QStringLiteral("choose_output_src_rb"), new QRadioButton(tr("Source Folder"), this));
    choose_output_ct_rb = wm.addWidget(QStringLiteral("choose_output_ct_rb"), new QRadioButton(tr("Custom"), this));
    // The line edit and its button share the tag "output_ct", so onOutputToggled switches both
    // with one call. The radio button has no such tag and stays usable while they are greyed.
    choose_output_ct_le = wm.addWidget(QStringLiteral("choose_output_ct_le"), new QLineEdit(this), {QStringLiteral("output_ct")});
    choose_output_ct_le->setAccessibleName(tr("Custom output folder"));
    choose_output_ct_btn = wm.addWidget(QStringLiteral("choose_output_ct_btn"), new QPushButton(QStringLiteral("..."), this), {QStringLiteral("output_ct")});
    choose_output_ct_btn->setAccessibleName(tr("Choose Output Folder"));
    choose_output_ct_btn->setMaximumWidth(25);
    choose_output_ct_btn->setStyleSheet(QStringLiteral("padding: 2px 0px;"));
    keep_dir_struct_cb = wm.addWidget(QStringLiteral("keep_dir_struct_cb"), new QCheckBox(tr("Keep Folder Structure"), this));
    format_cmb = wm.addWidget(QStringLiteral("format_cmb"), new ComboBox(this));
    addChoices<Format>(format_cmb);
    format_cmb->setMinimumWidth(220);
    effort_l = wm.addWidget(QStringLiteral("effort_l"), new QLabel(tr("Effort"), this), {QStringLiteral("effort")});
    effort_sb = wm.addWidget(QStringLiteral("effort_sb"), new SpinBox(this));
    effort_sb->setAccessibleName(tr("Effort"));  // its label sits apart from it in the layout
    int_effort_cb = wm.addWidget(QStringLiteral("int_effort_cb"), new QCheckBox(tr("Intelligent"), this), {QStringLiteral("effort")});
    wm.addTag(QStringLiteral("effort"), QStringLiteral("effort_sb"));
    quality_l = wm.addWidget(QStringLiteral("quality_l"), new QLabel(tr("Quality"), this), {QStringLiteral("quality_all")});
    quality_sb = wm.addWidget(QStringLiteral("quality_sb"), new SpinBox(this), {QStringLiteral("quality"), QStringLiteral("quality_all")});
    quality_sl = wm.addWidget(QStringLiteral("quality_sl"), new Slider(Qt::Horizontal, this), {QStringLiteral("quality"), QStringLiteral("quality_all")});
    lossless_cb = wm.addWidget(QStringLiteral("lossless_cb"), new QCheckBox(tr("Lossless"), this), {QStringLiteral("lossless")});
    // An empty label that holds the grid cell left of the Lossless box. It carries the "lossless"
    // tag to be shown and hidden with the box, which is why onFormatChange casts to QCheckBox
    // before unchecking that tag's widgets.
    lossless_spacer_l = wm.addWidget(QStringLiteral("lossless_spacer_l"), new QLabel(this), {QStringLiteral("lossless")});
    max_compression_cb = wm.addWidget(QStringLiteral("max_compression_cb"), new QCheckBox(tr("Max Compression"), this));
    jxl_modular_l = wm.addWidget(QStringLiteral("jxl_modular_l"), new QLabel(tr("Lossy Mode"), this), {QStringLiteral("jxl_advanced")});
    jxl_modular_cb = wm.addWidget(QStringLiteral("jxl_modular_cb"), new QCheckBox(tr("Modular"), this), {QStringLiteral("jxl_advanced")});
    smallest_lossless_png_cb = wm.addWidget(QStringLiteral("smallest_lossless_png_cb"), new QCheckBox(QStringLiteral("PNG"), this), {QStringLiteral("format_pool")});
    smallest_lossless_webp_cb = wm.addWidget(QStringLiteral("smallest_lossless_webp_cb"), new QCheckBox(QStringLiteral("WebP"), this), {QStringLiteral("format_pool")});
    smallest_lossless_jxl_cb = wm.addWidget(QStringLiteral("smallest_lossless_jxl_cb"), new QCheckBox(QStringLiteral("JPEG XL"), this), {QStringLiteral("format_pool")});
    // One label serves three combo boxes, one per encoder, which sit in the same grid cell. Each
    // keeps its own choice; the AVIF box has one more entry, 4:0:0, so an index is not
    // interchangeable between them.
    chroma_subsampling_l = wm.addWidget(QStringLiteral("chroma_subsampling_l"), new QLabel(tr("Chroma Subsampling"), this), {QStringLiteral("chroma_subsampling")});
    chroma_subsampling_jpegli_cmb = wm.addWidget(QStringLiteral("chroma_subsampling_jpegli_cmb"), new ComboBox(this), {QStringLiteral("chroma_subsampling")});
    addStoredItems(chroma_subsampling_jpegli_cmb, {QStringLiteral("Default"), QStringLiteral("4:4:4"), QStringLiteral("4:2:2"), QStringLiteral("4:2:0")});
    chroma_subsampling_avif_cmb = wm.addWidget(QStringLiteral("chroma_subsampling_avif_cmb"), new ComboBox(this), {QStringLiteral("chroma_subsampling")});
    chroma_subsampling_avif_cmb->setAccessibleName(tr("Chroma Subsampling"));
    addStoredItems(chroma_subsampling_avif_cmb, {QStringLiteral("Default"), QStringLiteral("4:4:4"), QStringLiteral("4:2:2"), QStringLiteral("4:2:0"), QStringLiteral("4:0:0")});
    chroma_subsampling_jpg_cmb = wm.addWidget(QStringLiteral("chroma_subsampling_jpg_cmb"), new ComboBox(this), {QStringLiteral("chroma_subsampling")});
    chroma_subsampling_jpg_cmb->setAccessibleName(tr("Chroma Subsampling"));
    addStoredItems(chroma_subsampling_jpg_cmb, {QStringLiteral("Default"), QStringLiteral("4:4:4"), QStringLiteral("4:2:2"), QStringLiteral("4:2:0")});
    jxl_png_fallback_cb = wm.addWidget(QStringLiteral("jxl_png_fallback_cb"), new QCheckBox(tr("PNG Fallback"), this));
}

void OutputTab::connectWidgets()
{
    // Slider and spin box drive each other. This does not loop, because Qt emits valueChanged only
    // when the value really changes: moving the slider to 6 sets the box to 6, which sets the
    // slider to the 6 it already has. Both sides need the same range, or one would clamp what the
    // other sent.
    connect(threads_sl, &QSlider::valueChanged, threads_sb, &QSpinBox::setValue);
    connect(threads_sb, &QSpinBox::valueChanged, threads_sl, &QSlider::setValue);
    connect(quality_sl, &QSlider::valueChanged, quality_sb, &QSpinBox::setValue);
    connect(quality_sb, &QSpinBox::valueChanged, quality_sl, &QSlider::setValue);
    connect(delete_original_cb, &QCheckBox::stateChanged, this, &OutputTab::onDeleteOriginalChanged);
    // The two radio buttons exclude each other, so choosing Source Folder also toggles this one;
    // one connection covers both directions.
    connect(choose_output_ct_rb, &QRadioButton::toggled, this, &OutputTab::onOutputToggled);
    connect(choose_output_ct_btn, &QPushButton::clicked, this, &OutputTab::chooseOutput);
    connect(format_cmb, &QComboBox::currentIndexChanged, this, &OutputTab::onFormatChange);
    // Targets the system's tools cannot make are greyed out, each saying which tool it needs.
    for (auto it = tool_features::program().formats.cbegin(); it != tool_features::program().formats.cend(); ++it)
        disableStored(format_cmb, options::text(it.key()), it.value());
    connect(int_effort_cb, &QCheckBox::toggled, this, &OutputTab::onEffortToggled);
    connect(lossless_cb, &QCheckBox::toggled, this, &OutputTab::onLosslessToggled);
}

// Target Score and the savings gate: kept in a settings file of their own (Quality.json).
void OutputTab::createQualityGoals()
{
    target_score_cb = new QCheckBox(tr("Target Score"), this);
    target_score_cb->setToolTip(tr("Instead of one quality setting for every image, finds for each image the setting whose result scores at "
        "least this much (SSIMULACRA2: 90 very high, 80 high, 70 medium) at the smallest size. JPEG XL, AVIF, "
        "WebP and JPEG. Each image is encoded a few times."));
    // A non-empty text means the score tool is lacking. It replaces the usual tooltip with the
    // reason, and updateQualityEnabled reads the same text to keep the widgets greyed.
    if (const QString why = tool_features::program().targetScore; !why.isEmpty())
        target_score_cb->setToolTip(why);
    target_score_sb = new SpinBox(this);
    // The range starts above 0, so getSettings can use 0 for "off" without confusing it with a
    // real score. The savings box below starts at 1 for the same reason.
    target_score_sb->setRange(30, 100);
    target_score_sb->setValue(80);
    target_score_sb->setAccessibleName(tr("Target score"));
    // Presets: a small menu beside the box.
    target_presets_btn = new QToolButton(this);
    target_presets_btn->setArrowType(Qt::DownArrow);
    target_presets_btn->setFixedWidth(16);
    target_presets_btn->setPopupMode(QToolButton::InstantPopup);
    target_presets_btn->setAccessibleName(tr("Target score presets"));
    target_presets_btn->setToolTip(tr("70 medium, 80 high, 90 very high"));
    auto* presetMenu = new QMenu(target_presets_btn);
    for (const auto& [v, name] : {std::pair{70, tr("Medium")}, std::pair{80, tr("High")}, std::pair{90, tr("Very High")}})
        presetMenu->addAction(QStringLiteral("%1 - %2").arg(v).arg(name), this, [this, v = v] {
            // Both calls can emit, and each emission runs onQualityGoalChanged and saves. Choosing
            // 90 while the box is off and shows 80 first stores 80, then 90; choosing the preset
            // already in force emits nothing.
            target_score_cb->setChecked(true);
            target_score_sb->setValue(v);
        });
    target_presets_btn->setMenu(presetMenu);
    min_savings_cb = new QCheckBox(tr("Keep only if it saves at least"), this);
    min_savings_cb->setToolTip(tr("A result that saves less than this share of its source's size is not written; the source stays (also "
        "with Delete Original) and the file is reported as skipped."));
    min_savings_sb = new SpinBox(this);
    min_savings_sb->setRange(1, 99);
    min_savings_sb->setValue(10);
    min_savings_sb->setSuffix(QStringLiteral(" %"));
    min_savings_sb->setAccessibleName(tr("Least saving in per cent"));
    smallest_score_jpeg_cb = new QCheckBox(tr("Also JPEG"), this);
    smallest_score_jpeg_cb->setToolTip(tr("Smallest at Target Score searches JPEG XL, AVIF and WebP for each image and keeps "
        "the smallest result that reaches the score; with this, JPEG too."));
    // Connected after the starting values are set, so 80 and 10 above do not run the handler. The
    // handler takes no arguments; Qt drops the bool or int the signals carry.
    for (QCheckBox* cb : {target_score_cb, min_savings_cb, smallest_score_jpeg_cb})
        connect(cb, &QCheckBox::toggled, this, &OutputTab::onQualityGoalChanged);
    for (SpinBox* sb : {target_score_sb, min_savings_sb})
        connect(sb, &QSpinBox::valueChanged, this, &OutputTab::onQualityGoalChanged);
}

QGroupBox* OutputTab::saveToGroup()
{
    auto* saveTo = new QGroupBox(tr("Save To"), this);
    auto* saveToLayout = new QVBoxLayout(saveTo);
    // The widgets were created as children of the tab; the layout moves them into the group box.
    // Both radio buttons must end up under the same parent, since their mutual exclusion works
    // among siblings.
    saveToLayout->addWidget(choose_output_src_rb);
    auto* customRow = new QHBoxLayout;
    customRow->addWidget(choose_output_ct_rb);
    customRow->addWidget(choose_output_ct_le);
    customRow->addWidget(choose_output_ct_btn);
    saveToLayout->addLayout(customRow);
    saveToLayout->addWidget(keep_dir_struct_cb);
    auto* gateRow = new QHBoxLayout;
    gateRow->addWidget(min_savings_cb);
    gateRow->addWidget(min_savings_sb);
    gateRow->addStretch();
    saveToLayout->addLayout(gateRow);
    saveToLayout->addStretch();
    return saveTo;
}

QGroupBox* OutputTab::formatGroup()
{
    auto* formatBox = new QGroupBox(tr("Format"), this);
    auto* f = new QGridLayout(formatBox);
    // The last widget of a grid row uses `row++`, those before it plain `row`. A widget added to
    // the end of a row must take over the increment, or the rows below shift. Format is row 0,
    // effort 1, quality 2, and the PNG fallback row 8.
    int row = 0;
    f->addWidget(new QLabel(tr("Format"), this), row, 0);
    f->addWidget(format_cmb, row++, 1, 1, 3);
    f->addWidget(effort_l, row, 0);
    f->addWidget(int_effort_cb, row, 1);
    f->addWidget(effort_sb, row++, 2, 1, 2);
    f->addWidget(quality_l, row, 0);
    f->addWidget(quality_sl, row, 1, 1, 2);
    f->addWidget(quality_sb, row++, 3);
    f->addWidget(jxl_modular_l, row, 0);
    f->addWidget(jxl_modular_cb, row++, 1);
    f->addWidget(lossless_spacer_l, row, 0);
    f->addWidget(lossless_cb, row, 1);
    f->addWidget(smallest_score_jpeg_cb, row, 1);  // in Lossless's place: the two never show together
    // Target Score shares the row: the tab has no height to spare.
    auto* targetRow = new QHBoxLayout;
    targetRow->setSpacing(0);
    // The stretch pushes the check box and the preset button to the right edge of their cell,
    // against the score box in the next column.
    targetRow->addStretch();
    targetRow->addWidget(target_score_cb);
    targetRow->addWidget(target_presets_btn);
    f->addLayout(targetRow, row, 2);
    f->addWidget(target_score_sb, row++, 3);
    f->addWidget(smallest_lossless_png_cb, row, 0);
    f->addWidget(smallest_lossless_webp_cb, row, 1);
    f->addWidget(smallest_lossless_jxl_cb, row++, 2);
    f->addWidget(max_compression_cb, row++, 0, 1, 2);
    f->addWidget(chroma_subsampling_l, row, 0);
    // The three boxes overlap in one cell on purpose. onFormatChange and onJPGEncoderChanged show
    // at most one of them, by format and JPEG encoder.
    f->addWidget(chroma_subsampling_jpegli_cmb, row, 1, 1, 3);
    f->addWidget(chroma_subsampling_avif_cmb, row, 1, 1, 3);
    f->addWidget(chroma_subsampling_jpg_cmb, row++, 1, 1, 3);
    f->addWidget(jxl_png_fallback_cb, row++, 0, 1, 2);
    // By now `row` is 9, one past the last used row. This empty row takes the spare height, so the
    // rows above stay together at the top.
    f->setRowStretch(row, 1);
    return formatBox;
}

QGroupBox* OutputTab::conversionGroup()
{
    auto* conversion = new QGroupBox(tr("Conversion"), this);
    auto* c = new QGridLayout(conversion);
    c->addWidget(new QLabel(tr("Duplicates"), this), 0, 0);
    c->addWidget(duplicates_cmb, 0, 1, 1, 2);
    c->addWidget(new QLabel(tr("Threads"), this), 1, 0);
    c->addWidget(threads_sl, 1, 1);
    c->addWidget(threads_sb, 1, 2);
    return conversion;
}

QGroupBox* OutputTab::afterGroup()
{
    auto* after = new QGroupBox(tr("After Conversion"), this);
    auto* a = new QGridLayout(after);
    a->addWidget(clear_after_conv_cb, 0, 0);
    // Beside the deletion it guards, without a row of its own: the tab keeps its height.
    a->addWidget(verify_cb, 0, 1);
    a->addWidget(delete_original_cb, 1, 0);
    a->addWidget(delete_original_cmb, 1, 1);
    // The check box beside it says what the choice is about; a screen reader is told by a
    // label of its own (not shown: the row reads well without it).
    auto* how = new QLabel(tr("How to delete"), after);
    how->setBuddy(delete_original_cmb);
    how->hide();
    return after;
}

void OutputTab::arrangeLayout()
{
    QGroupBox* saveTo = saveToGroup();
    QGroupBox* formatBox = formatGroup();
    QGroupBox* conversion = conversionGroup();
    QGroupBox* after = afterGroup();
    auto* reset = new QPushButton(tr("Reset to Default"), this);
    auto* convertBtn = new QPushButton(tr("Convert"), this);
    connect(reset, &QPushButton::clicked, this, &OutputTab::resetToDefault);
    connect(convertBtn, &QPushButton::clicked, this, &OutputTab::convert);
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
    grid->setRowMinimumHeight(0, 150);
    grid->addWidget(saveTo, 0, 0);
    grid->addWidget(formatBox, 0, 1);
    grid->addWidget(conversion, 1, 0);
    grid->addWidget(after, 1, 1);
    grid->addWidget(reset, 2, 0);
    grid->addWidget(convertBtn, 2, 1);
    // Expanding in both directions makes each box fill its grid cell, so two boxes beside each
    // other get the same height whatever they hold.
    for (QGroupBox* g : {saveTo, formatBox, conversion, after})
        g->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void OutputTab::startUp(const AppSettings& settings, const QString& configDir)
{
    // Set before anything else here, because onFormatChange reads both: the first for the effort
    // range, the second for which chroma box to show. It can already run during loadState, when
    // the stored format differs from the current one.
    enable_jxl_effort_10 = settings.enable_jxl_effort_10;
    jpg_encoder = settings.jpg_encoder;
    // The defaults go in first, so that the stored state is laid over them and not the other way
    // round.
    resetToDefault();
    applyTooltips(wm);
    wm.loadState();
    // Has to follow loadState, which could otherwise switch the deletion back on.
    if (settings.disable_delete_startup)
        delete_original_cb->setChecked(false);
    enableQualityPrecisionSnapping(settings.enable_quality_precision_snapping);
    // Until this is set, saveQualityGoal returns at once, so handlers that ran during the reset
    // and loadState could not overwrite the file before it was read. An empty configDir means the
    // program's usual settings folder.
    m_qualityFile = QDir(configDir.isEmpty() ? Constants::get().CONFIG_LOCATION : configDir)
                        .filePath(QLatin1String(window_files::kQuality));
    loadQualityGoal();
    // Takes the folder from m_qualityFile, so both files lie side by side also when configDir is
    // empty.
    loadVerify(QFileInfo(m_qualityFile).absolutePath());
    // Called directly because the combo box sends no signal when its index did not change, for
    // example when the stored format is the first one. The next two calls are there for the same
    // reason: they bring the enabled states in line with whatever was loaded.
    onFormatChange();
    onDeleteOriginalChanged();
    onOutputToggled();
}

void OutputTab::loadQualityGoal()
{
    nlohmann::ordered_json j;
    int target = 0, savings = 0;
    if (QFileInfo::exists(m_qualityFile) && readJsonFile(m_qualityFile, j).isEmpty() && j.is_object()) {
        // A missing, unreadable or non-object file leaves both numbers at 0, which means off.
        // Values out of range are clamped, so a stored 250 becomes 100 and a negative number
        // switches the goal off.
        target = std::clamp(intOr(j, "quality_target", 0), 0, 100);
        savings = std::clamp(intOr(j, "min_savings", 0), 0, 99);
        // Without the blocker, checking this box would run onQualityGoalChanged and save at once.
        // The target and savings just read are not in their widgets yet, so the file would be
        // overwritten with the old ones.
        const QSignalBlocker blocker(smallest_score_jpeg_cb);
        smallest_score_jpeg_cb->setChecked(boolOr(j, "smallest_score_jpeg", false));
    }
    showQualityGoal(target, savings);
}

// Puts the values into the widgets without saving them or reacting.
void OutputTab::showQualityGoal(int targetScore, int minSavings)
{
    // With signals blocked, enabled states are not refreshed either; that is up to the caller, as
    // setQualityGoal does through onQualityGoalChanged.
    const QSignalBlocker b1(target_score_cb), b2(target_score_sb), b3(min_savings_cb), b4(min_savings_sb);
    target_score_cb->setChecked(targetScore > 0);
    // Zero only clears the check box and leaves the number in the spin box, ready for the next
    // time it is switched on. A positive value below the box's minimum is raised: 20 checks the
    // box and shows 30.
    if (targetScore > 0)
        target_score_sb->setValue(targetScore);
    min_savings_cb->setChecked(minSavings > 0);
    if (minSavings > 0)
        min_savings_sb->setValue(minSavings);
}

void OutputTab::saveQualityGoal() const
{
    if (m_qualityFile.isEmpty())
        return;
    // Going through getSettings stores a goal that is off as 0, so its number is not kept across a
    // restart. With Target Score off and 75 in the box, the file says 0 and the next start shows
    // the initial 80.
    const ConversionParams p = getSettings();
    nlohmann::ordered_json j;
    j["quality_target"] = p.quality_target;
    j["min_savings"] = p.min_savings;
    // Written only when true; loadQualityGoal reads a missing key as false.
    if (p.smallest_score_jpeg)
        j["smallest_score_jpeg"] = true;
    QDir().mkpath(QFileInfo(m_qualityFile).absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one on commit, so an interrupted
    // write leaves the old settings whole. A failure is not reported: the widgets keep their
    // values for this session.
    QSaveFile f(m_qualityFile);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QByteArray::fromStdString(j.dump(4)) + '\n');
        f.commit();
    }
}

void OutputTab::setQualityGoal(int targetScore, int minSavings)
{
    // Shows the values silently and then runs the handler once, so four changed widgets cause one
    // save and not one each.
    showQualityGoal(targetScore, minSavings);
    onQualityGoalChanged();
}

void OutputTab::onQualityGoalChanged()
{
    // A first setting by the check box alone; updateQualityEnabled below narrows it further by
    // Lossless and by whether the scorer is there. It must therefore come after this line.
    target_score_sb->setEnabled(target_score_cb->isChecked());
    min_savings_sb->setEnabled(min_savings_cb->isChecked());
    updateQualityEnabled();
    saveQualityGoal();
}

// While Target Score searches the setting per image, the quality slider has nothing to say.
void OutputTab::updateQualityEnabled()
{
    const bool lossless = lossless_cb->isChecked();
    // Uses the real lossless state, whereas `shown` below passes false. Switching Lossless on thus
    // greys the Target Score widgets but does not hide them, and the row does not jump.
    const bool searched = target_score_cb->isChecked() && quality_target::applies(format(), lossless);
    // Shown for the four formats it works with; idle while "Lossless" is on.
    const bool shown = quality_target::applies(format(), false);
    // The system's tools may lack the scorer: then Target Score stays greyed, saying why.
    const bool scorer = tool_features::program().targetScore.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{target_score_cb, target_presets_btn, target_score_sb}) {
        w->setVisible(shown);
        w->setEnabled(!lossless && scorer);
    }
    // The loop has just enabled the score box along with the other two; it also depends on the
    // check box, so it is set again here.
    target_score_sb->setEnabled(!lossless && scorer && target_score_cb->isChecked());
    // The slider and box are free only when neither Lossless nor a search decides the quality. For
    // a lossy format the search applies to, checking Target Score greys them and unchecking it
    // frees them.
    quality_sl->setEnabled(!lossless && !searched);
    quality_sb->setEnabled(!lossless && !searched);
}

Format OutputTab::format() const
{
    return choiceOf<Format>(format_cmb);
}

void OutputTab::setQualityRange(int min, int max)
{
    // Both get the same range, as their two-way connection needs. Narrowing clamps the current
    // value: at 100 with a new maximum of 95, the box drops to 95 and its signal moves the slider
    // along.
    quality_sb->setRange(min, max);
    quality_sl->setRange(min, max);
}

void OutputTab::saveFormatState()
{
    // No format has been shown yet, so the widgets hold nothing that belongs to one.
    if (!prev_format)
        return;
    for (const formats::Remembered& row : formats::of(*prev_format).remembered) {
        // A row without a variable name ends the table; the rows after it are not looked at.
        // loadFormatState stops the same way.
        if (!row.variable)
            break;
        QWidget* w = wm.getWidget(QString::fromLatin1(row.widget));
        const QString variable = QString::fromLatin1(row.variable);
        // The widget's type decides what is stored: a bool for a check box, a number for a slider
        // or spin box. Other kinds are passed over silently, so a new kind of widget in the table
        // needs a branch here.
        if (auto* cb = qobject_cast<QCheckBox*>(w))
            wm.setVar(variable, cb->isChecked());
        else if (auto* sl = qobject_cast<QSlider*>(w))
            wm.setVar(variable, sl->value());
        else if (auto* sb = qobject_cast<QSpinBox*>(w))
            wm.setVar(variable, sb->value());
    }
}

void OutputTab::loadFormatState()
{
    for (const formats::Remembered& row : formats::of(format()).remembered) {
        if (!row.variable)
            break;
        if (!row.key)  // stored only, never applied
            continue;
        // The fallback is a plain number in the table and must be turned into the JSON type the
        // widget takes: with isBool set, 1 becomes true and 0 false; otherwise 80 stays the number
        // 80.
        wm.applyVar(QString::fromLatin1(row.variable), QString::fromLatin1(row.widget), row.isBool ? ordered_json(row.fallback != 0) : ordered_json(row.fallback));
    }
}

void OutputTab::onFormatChange()
{
    // Comes first, while the widgets still hold the old format's values and prev_format still
    // names it. After the range changes below, a clamped value would be stored for the old format.
    saveFormatState();
    const Format f = format();
    prev_format = f;

    const bool jxl = f == Format::JpegXl, avif = f == Format::Avif, webp = f == Format::WebP, jpeg = f == Format::Jpeg,
               ljr = f == Format::LosslessJpegRecompression;
    wm.setVisibleByTag(QStringLiteral("quality_all"), jxl || avif || webp || jpeg);
    int_effort_cb->setVisible(jxl);
    effort_sb->setVisible(jxl || avif || webp || ljr);
    effort_l->setVisible(jxl || avif || webp || ljr);
    wm.setVisibleByTag(QStringLiteral("jxl_advanced"), jxl);
    wm.setVisibleByTag(QStringLiteral("lossless"), jxl || webp);
    wm.setVisibleByTag(QStringLiteral("format_pool"), f == Format::SmallestLossless);
    max_compression_cb->setVisible(f == Format::SmallestLossless);
    chroma_subsampling_l->setVisible(jpeg || avif);
    chroma_subsampling_jpg_cmb->setVisible(jpeg && jpg_encoder == JpegEncoder::Libjpeg);
    chroma_subsampling_jpegli_cmb->setVisible(jpeg && jpg_encoder == JpegEncoder::Jpegli);
    chroma_subsampling_avif_cmb->setVisible(avif);
    jxl_png_fallback_cb->setVisible(f == Format::JpegReconstruction);
    smallest_score_jpeg_cb->setVisible(f == Format::SmallestAtScore);
    // It keeps the smallest result that reaches a score: the score is asked for at once.
    if (f == Format::SmallestAtScore && !target_score_cb->isChecked() && tool_features::program().targetScore.isEmpty())
        target_score_cb->setChecked(true);

    const formats::Facts& facts = formats::of(f);
    // A format without an effort label leaves the text and range of the effort widgets as they
    // were.
    if (facts.effortLabel) {
        effort_l->setText(tr(facts.effortLabel));
        const formats::Range e = formats::effortRange(f, enable_jxl_effort_10);
        effort_sb->setRange(e.min, e.max);
    }
    setQualityRange(facts.qualityRange.min, facts.qualityRange.max);

    // Clears Lossless so it does not carry over to the next format; unchecking also frees the
    // quality widgets through onLosslessToggled. It precedes loadFormatState, which can then check
    // the box again from the new format's own remembered values.
    for (QWidget* w : wm.getWidgetsByTag(QStringLiteral("lossless")))
        if (auto* cb = qobject_cast<QCheckBox*>(w))
            cb->setChecked(false);

    // Enables the box afresh, since Intelligent may have greyed it under JPEG XL. Going from there
    // to AVIF hides the Intelligent box but leaves it checked, so it may only have a say when the
    // format is JPEG XL.
    effort_sb->setEnabled(jxl || avif || webp || ljr);
    if (jxl)
        onEffortToggled();
    // After the new ranges are set: a remembered value applied earlier could be clamped to the old
    // format's range.
    loadFormatState();
    // The path is empty until startUp has set it; startUp calls this method again afterwards, and
    // then the check passes.
    if (!m_qualityFile.isEmpty())
        updateQualityEnabled();
}

void OutputTab::onEffortToggled()
{
    effort_sb->setEnabled(!int_effort_cb->isChecked());
}

void OutputTab::onLosslessToggled()
{
    const bool enabled = !lossless_cb->isChecked();
    // The tag call switches the label, slider and box together and knows nothing of Target Score.
    // updateQualityEnabled has to follow it, or turning Lossless off would free the slider while a
    // search is on.
    wm.setEnabledByTag(QStringLiteral("quality_all"), enabled);
    wm.setEnabledByTag(QStringLiteral("jxl_advanced"), enabled);
    updateQualityEnabled();
}

void OutputTab::onDeleteOriginalChanged()
{
    delete_original_cmb->setEnabled(delete_original_cb->isChecked());
    // Only greys the box. Its check mark stays, so getSettings can report `verify` as true while
    // nothing is to be deleted.
    verify_cb->setEnabled(delete_original_cb->isChecked());
}

// "Verify before deleting": a widget of its own, kept in Verify.json beside the tab's state
// file (which stays as it is). On unless the user turned it off.
void OutputTab::createVerify()
{
    verify_cb = new QCheckBox(tr("Verify before deleting"), this);
    verify_cb->setToolTip(tr("Before a source is deleted, its result is opened and checked against it: every pixel of a lossless "
        "result, the rebuilt file of a recompressed JPEG, the size (and score) of any other. A result that fails is not "
        "saved and its source is kept."));
    // Checked before the connection is made, so the default is not written to a file.
    verify_cb->setChecked(true);
    connect(verify_cb, &QCheckBox::toggled, this, [this](bool on) {
        // The path is set by loadVerify; a toggle before that has nowhere to be saved.
        if (m_verifyFile.isEmpty())
            return;
        nlohmann::ordered_json j;
        j["verify"] = on;
        QDir().mkpath(QFileInfo(m_verifyFile).absolutePath());
        QSaveFile f(m_verifyFile);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(QByteArray::fromStdString(j.dump(4)) + '\n');
            f.commit();
        }
    });
}

void OutputTab::loadVerify(const QString& configDir)
{
    m_verifyFile = QDir(configDir).filePath(QLatin1String(window_files::kVerify));
    nlohmann::ordered_json j;
    // Keeps the loaded value from being written straight back by the toggled handler. If the file
    // is missing or cannot be read, the box stays checked as createVerify left it.
    const QSignalBlocker blocker(verify_cb);
    if (QFileInfo::exists(m_verifyFile) && readJsonFile(m_verifyFile, j).isEmpty() && j.is_object())
        verify_cb->setChecked(boolOr(j, "verify", true));
}

void OutputTab::onOutputToggled()
{
    // Keeping the folder structure is offered for a custom output folder alone, so it follows the
    // same switch as the path and its button.
    const bool custom = !choose_output_src_rb->isChecked();
    wm.setEnabledByTag(QStringLiteral("output_ct"), custom);
    keep_dir_struct_cb->setEnabled(custom);
}

void OutputTab::chooseOutput()
{
    const QString folder = askForOutputFolder();
    if (!folder.isEmpty())
        choose_output_ct_le->setText(folder);
}

void OutputTab::resetToDefault()
{
    wm.cleanVars();
    // The format itself is not reset; the defaults are those of the format now chosen. Either
    // value may be absent, and then its widget keeps what it shows. Setting the slider is enough
    // for quality, as the spin box follows. Target Score, the savings gate and the verify box are
    // not touched here.
    const auto [quality, effort] = records::formatDefaults(format());
    if (quality)
        quality_sl->setValue(*quality);
    if (effort)
        effort_sb->setValue(*effort);
    for (QCheckBox* cb : {int_effort_cb, jxl_modular_cb, lossless_cb, max_compression_cb, keep_dir_struct_cb,
                          delete_original_cb, clear_after_conv_cb})
        cb->setChecked(false);
    choose_output_src_rb->setChecked(true);
    delete_original_cmb->setCurrentIndex(0);
    // Leaves one thread free: a maximum of 8 gives 7. A maximum of 1 gives 0, which the slider's
    // range raises to 1, and a maximum of 0 gives 1 directly.
    threads_sl->setValue(MAX_THREAD_COUNT > 0 ? MAX_THREAD_COUNT - 1 : 1);
    duplicates_cmb->setCurrentIndex(0);
    for (ComboBox* c : {chroma_subsampling_jpegli_cmb, chroma_subsampling_avif_cmb, chroma_subsampling_jpg_cmb})
        c->setCurrentIndex(0);
    for (QCheckBox* cb : {smallest_lossless_png_cb, smallest_lossless_webp_cb, smallest_lossless_jxl_cb, jxl_png_fallback_cb})
        cb->setChecked(true);
}

ConversionParams OutputTab::getSettings() const
{
    // Reads the widgets as they stand, also hidden and greyed ones, so a field has to be read
    // together with `format`: jxl_modular can still be true after switching to WebP, and the
    // custom path is filled in even when custom_output_dir is false.
    ConversionParams p;
    p.quality_target = target_score_cb->isChecked() ? target_score_sb->value() : 0;
    p.min_savings = min_savings_cb->isChecked() ? min_savings_sb->value() : 0;
    p.smallest_score_jpeg = smallest_score_jpeg_cb->isChecked();
    p.format = format();
    p.quality = quality_sb->value();
    p.lossless = lossless_cb->isChecked();
    p.max_compression = max_compression_cb->isChecked();
    p.effort = effort_sb->value();
    p.intelligent_effort = int_effort_cb->isChecked();
    p.jxl_modular = jxl_modular_cb->isChecked();
    p.avif_chroma_subsampling = storedText(chroma_subsampling_avif_cmb);
    p.jpegli_chroma_subsampling = storedText(chroma_subsampling_jpegli_cmb);
    p.jpg_chroma_subsampling = storedText(chroma_subsampling_jpg_cmb);
    p.if_file_exists = choiceOf<Collision>(duplicates_cmb);
    p.custom_output_dir = choose_output_ct_rb->isChecked();
    p.custom_output_dir_path = choose_output_ct_le->text();
    p.keep_dir_struct = keep_dir_struct_cb->isChecked();
    p.delete_original = delete_original_cb->isChecked();
    p.delete_original_mode = choiceOf<DeleteMode>(delete_original_cmb);
    p.verify = verify_cb->isChecked();
    p.smallest_format_pool = {smallest_lossless_png_cb->isChecked(), smallest_lossless_webp_cb->isChecked(),
                              smallest_lossless_jxl_cb->isChecked()};
    p.jxl_png_fallback = jxl_png_fallback_cb->isChecked();
    return p;
}

int OutputTab::getUsedThreadCount() const
{
    return threads_sl->value();
}

bool OutputTab::smIsFormatPoolEmpty() const
{
    // Looks at the three boxes alone, not at the format, so the answer matters only when Smallest
    // Lossless is chosen. After a reset it is false, since all three are checked.
    return !smallest_lossless_png_cb->isChecked() && !smallest_lossless_webp_cb->isChecked()
           && !smallest_lossless_jxl_cb->isChecked();
}

bool OutputTab::isClearAfterConvChecked() const
{
    return clear_after_conv_cb->isChecked();
}

void OutputTab::saveState()
{
    // These widgets hold values of the current format only, so they are left out of the automatic
    // saving. saveFormatState then puts the current format's values into variables, which
    // otherwise happens only on a change of format; it must run before wm.saveState.
    wm.disableAutoSaving({QStringLiteral("quality_sb"), QStringLiteral("quality_sl"), QStringLiteral("effort_sb"), QStringLiteral("lossless_cb")});
    saveFormatState();
    wm.saveState();
}

void OutputTab::setJxlEffort10Enabled(bool enabled)
{
    enable_jxl_effort_10 = enabled;
    // Other formats need nothing now: onFormatChange reads the flag when JPEG XL is chosen next.
    // Switching it off while 10 is set lowers the effort to 9, because the spin box clamps to its
    // new range.
    if (format() == Format::JpegXl)
        effort_sb->setRange(1, enabled ? 10 : 9);
}

void OutputTab::enableQualityPrecisionSnapping(bool enabled)
{
    // Changes the slider's tick interval and nothing else; the quality value and its range stay as
    // they are.
    quality_sl->setTickInterval(enabled ? 0 : 5);
}

void OutputTab::onJPGEncoderChanged(const QString& encoder)
{
    // A text that is not a known encoder counts as Jpegli. The two visibility rules below repeat
    // those of onFormatChange and must stay the same as there, or the box shown would depend on
    // which of the two ran last.
    jpg_encoder = options::parse<JpegEncoder>(encoder).value_or(JpegEncoder::Jpegli);
    const bool jpeg = format() == Format::Jpeg;
    chroma_subsampling_jpegli_cmb->setVisible(jpeg && jpg_encoder == JpegEncoder::Jpegli);
    chroma_subsampling_jpg_cmb->setVisible(jpeg && jpg_encoder == JpegEncoder::Libjpeg);
}
