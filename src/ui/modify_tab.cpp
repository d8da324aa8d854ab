/*
 * Builds the tab of downscaling and metadata options and turns its widgets into conversion
 * parameters. The constructor registers the widgets with the widget manager under text ids, and
 * tags on those ids let one call show, hide or enable a whole group. The Downscale box enables the
 * downscaling widgets together, while the mode list picks which size fields are visible. Defaults
 * are set first and the saved state is loaded over them. getSettings then reads the widgets even
 * when they are hidden or greyed out, except for a hidden resampling choice, which counts as
 * "Default".
 */
#include "ui/modify_tab.h"

#include "core/tools/tool_features.h"

#include "model/allowed_input.h"
#include "ui/controls.h"
#include "ui/tooltips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

ModifyTab::ModifyTab(const AppSettings& settings, QWidget* parent, const QString& configDir)
    : QWidget(parent), wm(QStringLiteral("ModifyTab"), configDir)
{
    // The id is the manager's key and also what the tags further down refer to, so its spelling
    // must match there. The range starts at 1, so none of these fields can hold 0.
    auto spin = [this](const char* id, int max, const char* suffix) {
        auto* sb = wm.addWidget(QString::fromLatin1(id), new SpinBox(this));
        sb->setRange(1, max);
        sb->setSuffix(QString::fromLatin1(suffix));
        return sb;
    };
    auto label = [this](const char* id, const QString& text) { return wm.addWidget(QString::fromLatin1(id), new QLabel(text, this)); };

    downscale_cb = wm.addWidget(QStringLiteral("downscale_cb"), new QCheckBox(tr("Downscale"), this));
    mode_cmb = wm.addWidget(QStringLiteral("mode_cmb"), new ComboBox(this));
    addChoices<DownscalingMode>(mode_cmb);
    QLabel* mode_l = label("mode_l", tr("Scale to"));
    QLabel* percent_l = label("percent_l", tr("Percent"));
    percent_sb = spin("percent_sb", 99, " %");
    QLabel* pixel_w_l = label("pixel_w_l", tr("Max Width"));
    pixel_w_sb = spin("pixel_w_sb", records::MAX_RES_PX, " px");
    QLabel* pixel_h_l = label("pixel_h_l", tr("Max Height"));
    pixel_h_sb = spin("pixel_h_sb", records::MAX_RES_PX, " px");
    QLabel* file_size_l = label("file_size_l", tr("File Size"));
    file_size_sb = spin("file_size_sb", records::MAX_FILE_SIZE, " KiB");
    QLabel* longest_l = label("longest_l", tr("Max Size"));
    longest_sb = spin("longest_sb", records::MAX_RES_PX, " px");
    QLabel* shortest_l = label("shortest_l", tr("Max Size"));
    shortest_sb = spin("shortest_sb", records::MAX_RES_PX, " px");
    QLabel* resample_l = label("resample_l", tr("Resample"));
    resample_cmb = wm.addWidget(QStringLiteral("resample_cmb"), new ComboBox(this));
    addStoredItems(resample_cmb, QStringList{QStringLiteral("Default")} + ALLOWED_RESAMPLING);
    date_time_cb = wm.addWidget(QStringLiteral("date_time_cb"), new QCheckBox(tr("Preserve Date && Time"), this));
    QLabel* metadata_l = label("metadata_l", tr("Metadata"));
    metadata_cmb = wm.addWidget(QStringLiteral("metadata_cmb"), new ComboBox(this));
    addChoices<MetadataMode>(metadata_cmb);
    // `exifTool` is empty when the ExifTool modes can be used and otherwise holds the reason why
    // not, which is attached to the three disabled entries.
    if (const QString why = tool_features::program().exifTool; !why.isEmpty())
        for (MetadataMode m : {MetadataMode::ExifToolWipe, MetadataMode::ExifToolPreserve, MetadataMode::ExifToolUnsafeWipe})
            disableStored(metadata_cmb, options::text(m), why);
    metadata_cmb->setMinimumWidth(180);

    connect(downscale_cb, &QCheckBox::stateChanged, this, [this](int state) { toggleDownscaleUI(state == Qt::Checked); });
    connect(mode_cmb, &QComboBox::currentIndexChanged, this, &ModifyTab::onModeChanged);
    auto* reset = new QPushButton(tr("Reset to Default"), this);
    auto* convertBtn = new QPushButton(tr("Convert"), this);
    connect(reset, &QPushButton::clicked, this, &ModifyTab::resetToDefault);
    connect(convertBtn, &QPushButton::clicked, this, &ModifyTab::convert);

    // Tags, once every widget exists.
    for (const char* id : {"mode_cmb", "mode_l", "percent_l", "percent_sb", "pixel_w_l", "pixel_w_sb", "pixel_h_l",
                           "pixel_h_sb", "file_size_l", "file_size_sb", "longest_l", "longest_sb", "shortest_l",
                           "shortest_sb", "resample_l", "resample_cmb"})
        wm.addTag(QStringLiteral("downscale_ui"), QString::fromLatin1(id));
    // addTags takes the id first and a list of tags second, while addTag takes the tag first and
    // the id second; as both of its arguments are strings, the compiler would accept them swapped.
    // These widgets carry "downscale_ui" as well, so the mode hides them and the Downscale box
    // greys them independently.
    wm.addTags(QStringLiteral("percent_l"), {QStringLiteral("percent")});
    wm.addTags(QStringLiteral("percent_sb"), {QStringLiteral("percent")});
    for (const char* id : {"pixel_w_l", "pixel_w_sb", "pixel_h_l", "pixel_h_sb"})
        wm.addTag(QStringLiteral("pixel"), QString::fromLatin1(id));
    wm.addTags(QStringLiteral("file_size_l"), {QStringLiteral("file_size")});
    wm.addTags(QStringLiteral("file_size_sb"), {QStringLiteral("file_size")});
    wm.addTags(QStringLiteral("longest_l"), {QStringLiteral("longest")});
    wm.addTags(QStringLiteral("longest_sb"), {QStringLiteral("longest")});
    wm.addTags(QStringLiteral("shortest_l"), {QStringLiteral("shortest")});
    wm.addTags(QStringLiteral("shortest_sb"), {QStringLiteral("shortest")});
    wm.addTags(QStringLiteral("resample_l"), {QStringLiteral("resample")});
    wm.addTags(QStringLiteral("resample_cmb"), {QStringLiteral("resample")});

    // Defaults go in before loadState, so a setting the saved state lacks keeps its default. The
    // downscaling widgets are greyed explicitly because the reset leaves a new, unticked box
    // unticked, and Qt sends no signal for a value that did not change.
    resetToDefault();
    toggleDownscaleUI(false);
    applyTooltips(wm);
    wm.loadState();
    // Called directly for the same reason: if the loaded mode is the one already selected, no
    // signal arrives and the size fields of all modes would stay visible.
    onModeChanged();
    // Must follow loadState, which could otherwise tick the box again.
    if (settings.disable_downscaling_startup)
        disableDownscaling();
    toggleCustomResampling(settings.custom_resampling);

    auto* downscaling = new QGroupBox(tr("Downscaling"), this);
    auto* d = new QGridLayout(downscaling);
    // `row` moves on after the last widget of each line: the check box takes row 0, the mode row
    // 1, the seven pairs rows 2 to 8, and row 9 gets the stretch. The layout gives hidden pairs no
    // space, so the fields of the chosen mode move up under the mode list.
    int row = 0;
    d->addWidget(downscale_cb, row++, 0, 1, 2);
    d->addWidget(mode_l, row, 0);
    d->addWidget(mode_cmb, row++, 1);
    const std::pair<QLabel*, QWidget*> rows[] = {{percent_l, percent_sb},   {pixel_w_l, pixel_w_sb},
                                                 {pixel_h_l, pixel_h_sb},   {file_size_l, file_size_sb},
                                                 {longest_l, longest_sb},   {shortest_l, shortest_sb},
                                                 {resample_l, resample_cmb}};
    for (const auto& [l, w] : rows) {
        d->addWidget(l, row, 0);
        d->addWidget(w, row++, 1);
    }
    d->setRowStretch(row, 1);  // keep the rows together at the top
    auto* misc = new QGroupBox(tr("Misc."), this);
    auto* m = new QGridLayout(misc);
    m->addWidget(date_time_cb, 0, 0);
    auto* metaRow = new QHBoxLayout;
    metaRow->addWidget(metadata_l);
    metaRow->addWidget(metadata_cmb);
    metaRow->addStretch();
    m->addLayout(metaRow, 1, 0);
    m->setRowStretch(2, 1);
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
    grid->addWidget(downscaling, 0, 0);
    grid->addWidget(misc, 0, 1);
    grid->addWidget(reset, 2, 0);
    grid->addWidget(convertBtn, 2, 1);
    downscaling->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    misc->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

ConversionParams ModifyTab::getSettings() const
{
    ConversionParams p;
    // Filled by position, so the order must match the record's fields. The shortest side comes
    // before the longest here, the reverse of the order the widgets are created in, and a swap of
    // two integers would go unnoticed by the compiler.
    p.downscaling = {downscale_cb->isChecked(), choiceOf<DownscalingMode>(mode_cmb), percent_sb->value(), pixel_w_sb->value(),
                     pixel_h_sb->value(),       file_size_sb->value(),   shortest_sb->value(), longest_sb->value(),
                     getResampling()};
    p.misc = {choiceOf<MetadataMode>(metadata_cmb), date_time_cb->isChecked()};
    return p;
}

void ModifyTab::disableDownscaling()
{
    downscale_cb->setChecked(false);
}

void ModifyTab::toggleCustomResampling(bool enabled)
{
    // Remembered in a flag of its own because getResampling has to know it, and a widget's
    // isVisible is also false while the tab itself is not on screen.
    resample_visible = enabled;
    wm.setVisibleByTag(QStringLiteral("resample"), enabled);
}

QString ModifyTab::getResampling() const
{
    // The list keeps its selection while hidden, so the choice returns when custom resampling is
    // switched on again.
    return resample_visible ? storedText(resample_cmb) : QStringLiteral("Default");
}

void ModifyTab::toggleDownscaleUI(bool enabled)
{
    wm.setEnabledByTag(QStringLiteral("downscale_ui"), enabled);
}

void ModifyTab::onModeChanged()
{
    const DownscalingMode mode = choiceOf<DownscalingMode>(mode_cmb);
    // Each mode owns one tag, and each pass shows or hides that tag's widgets. With Percent
    // chosen, "percent" is shown and the other four tags are hidden; a new mode needs an entry
    // here or its fields will not follow the list.
    const std::pair<DownscalingMode, const char*> tags[] = {
        {DownscalingMode::Resolution, "pixel"},    {DownscalingMode::Percent, "percent"},
        {DownscalingMode::ShortestSide, "shortest"}, {DownscalingMode::LongestSide, "longest"},
        {DownscalingMode::FileSize, "file_size"}};
    for (const auto& [m, tag] : tags)
        wm.setVisibleByTag(QString::fromLatin1(tag), mode == m);
}

// Works through the widgets, so their signals update the rest: unticking the box greys the
// downscaling group, and a changed mode swaps the visible fields. Whether custom resampling is
// shown is left alone, as that comes from the application's settings.
void ModifyTab::resetToDefault()
{
    disableDownscaling();
    metadata_cmb->setCurrentIndex(0);
    date_time_cb->setChecked(false);
    mode_cmb->setCurrentIndex(0);
    resample_cmb->setCurrentIndex(0);
    file_size_sb->setValue(300);
    percent_sb->setValue(80);
    pixel_w_sb->setValue(2000);
    pixel_h_sb->setValue(2000);
    shortest_sb->setValue(1080);
    longest_sb->setValue(1920);
}
