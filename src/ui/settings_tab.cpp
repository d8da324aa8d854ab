/*
 * Builds the settings page, keeps its controls consistent with each other and turns their state
 * into an AppSettings record. Controls registered with the widget manager are restored from its
 * saved state at start-up, while the ledger choice has a JSON file of its own that is rewritten
 * when the choice changes. User input arrives through Qt signals: some handlers adjust the tab
 * itself, others pass the change on through the SettingsSignals object. The construction steps
 * depend on their order, because controls must exist before they are connected and laid out, and
 * the page lists must be filled before the first page is chosen.
 */
#include "model/window_files.h"
#include "ui/settings_tab.h"

#include "core/files/json_file.h"
#include "model/constants.h"
#include "ui/controls.h"
#include "ui/tooltips.h"
#include "ui/theme.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

#include <cmath>

// The helpers run in a fixed order: arrangeLayout places the ledger controls too, so both creation
// steps come first, and startUp relies on the connections and on the page lists that arrangeLayout
// fills. Signals sent from here have no outside listener yet, so other parts must get the starting
// values from getSettings.
SettingsTab::SettingsTab(QWidget* parent, const QString& configDir)
    : QWidget(parent), wm(QStringLiteral("SettingsTab"), configDir), signals_(new SettingsSignals)
{
    createWidgets();
    createLedgerRow(configDir);
    connectWidgets();
    arrangeLayout();
    startUp();
}

// The registered widgets, in registration order (the state file's order).
void SettingsTab::createWidgets()
{
    // The signals object is created without a parent in the initialiser list; this gives it one,
    // so it is deleted with the tab.
    signals_->setParent(this);
    auto check = [this](const char* id, const QString& text) { return wm.addWidget(QString::fromLatin1(id), new QCheckBox(text, this)); };
    dark_theme_cb = check("dark_theme_cb", tr("Dark Theme"));
    disable_downscaling_startup_cb = check("disable_downscaling_startup_cb", tr("Downscaling"));
    disable_delete_startup_cb = check("disable_delete_startup_cb", tr("Delete Original"));
    no_exceptions_cb = check("no_exceptions_cb", tr("Disable Exception Popups"));
    no_sorting_cb = check("no_sorting_cb", tr("Input - Disable Sorting"));
    enable_jxl_effort_10 = check("enable_jxl_effort_10", tr("JPEG XL - Enable Effort 10"));
    disable_progressive_jpegli_cb = check("disable_progressive_jpegli_cb", tr("JPEGLI - Disable Progressive Scan"));
    custom_resampling_cb = check("custom_resampling_cb", tr("Downscaling - Custom Resampling"));
    quality_prec_snap_cb = check("quality_prec_snap_cb", tr("Quality Slider - Snap to Individual Values"));
    jxl_lossless_jpeg_cb = check("jxl_lossless_jpeg_cb", tr("JPEG XL - Automatic JPEG Recompression"));
    play_sound_on_finish_cb = check("play_sound_on_finish_cb", tr("Play Sound When Conversion Finishes"));
    play_sound_on_finish_vol_l = wm.addWidget(QStringLiteral("play_sound_on_finish_vol_l"), new QLabel(tr("Volume"), this));
    play_sound_on_finish_vol_sb = wm.addWidget(QStringLiteral("play_sound_on_finish_vol_sb"), new SpinBox(this));
    // getSettings divides this by 100, so the range keeps the volume between 0.0 and 1.0.
    play_sound_on_finish_vol_sb->setRange(0, 100);
    play_sound_on_finish_vol_sb->setSuffix(QStringLiteral("%"));
    play_sound_on_finish_vol_sb->setMinimumWidth(150);
    jpg_encoder_l = wm.addWidget(QStringLiteral("jpg_encoder_l"), new QLabel(tr("JPEG Encoder"), this));
    jpg_encoder_cmb = wm.addWidget(QStringLiteral("jpg_encoder_cmb"), new ComboBox(this));
    // The choices are filled in by enum type, and getSettings reads them back with choiceOf for
    // the same type; the two must stay paired.
    addChoices<JpegEncoder>(jpg_encoder_cmb);
    jpg_encoder_cmb->setMinimumWidth(150);
    custom_args_cb = check("custom_args_cb", tr("Additional Encoder Parameters"));
    auto edit = [this](const char* id) {
        auto* te = wm.addWidget(QString::fromLatin1(id), new QTextEdit(this));
        // Pasted text loses its formatting, as these fields hold plain command-line arguments.
        te->setAcceptRichText(false);
        te->setMaximumHeight(50);
        return te;
    };
    avifenc_args_te = edit("avifenc_args_te");
    cjpegli_args_te = edit("cjpegli_args_te");
    cjxl_args_te = edit("cjxl_args_te");
    im_args_te = edit("im_args_te");
}

void SettingsTab::createLedgerRow(const QString& configDir)
{
    // The ledger: its own widgets, not registered, so the tab's state file stays as it is.
    ledger_cb = new QCheckBox(tr("Ledger - Skip Files Converted Before"), this);
    ledger_cb->setToolTip(tr("Remembers every file's outcome in an SQLite file. A file converted before with the same settings, and "
        "every result listed there, is left out of later batches and folder watches, whatever the Duplicates "
        "choice. Keep the ledger on a local disk."));
    ledger_le = new QLineEdit(this);
    ledger_le->setPlaceholderText(tr("Ledger file"));
    ledger_le->setAccessibleName(tr("Ledger file"));
    ledger_browse_btn = new QPushButton(tr("Browse"), this);
    // Must be set before anything can trigger a save, since saveLedgerChoice writes to this path.
    // An empty configDir falls back to the program's own configuration folder.
    m_ledgerFile = QDir(configDir.isEmpty() ? Constants::get().CONFIG_LOCATION : configDir)
                       .filePath(QLatin1String(window_files::kLedger));
    // Turning the ledger on with an empty or blank field first fills in ledger.sqlite in the local
    // application data folder, so the save at the end already stores that path. Turning it off
    // leaves the path in the field, ready for the next time.
    connect(ledger_cb, &QCheckBox::toggled, this, [this](bool on) {
        if (on && ledger_le->text().trimmed().isEmpty())
            ledger_le->setText(QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
                                   .filePath(QStringLiteral("ledger.sqlite")));
        ledger_le->setEnabled(on);
        ledger_browse_btn->setEnabled(on);
        saveLedgerChoice();
    });
    // editingFinished comes on Return or when the field loses focus, so the file is not rewritten
    // at each keystroke. It is not sent by setText, which is why code that sets the path saves
    // explicitly.
    connect(ledger_le, &QLineEdit::editingFinished, this, &SettingsTab::saveLedgerChoice);
    connect(ledger_browse_btn, &QPushButton::clicked, this, [this] {
        // The save dialog allows both a new name and an existing ledger. It only picks a path
        // here, so the overwrite question is turned off. Cancelling gives an empty string and
        // changes nothing.
        const QString f = QFileDialog::getSaveFileName(this, tr("Ledger File"), ledger_le->text(),
                                                       tr("SQLite (*.sqlite *.db);;All Files (*)"),
                                                       nullptr, QFileDialog::DontConfirmOverwrite);
        if (!f.isEmpty()) {
            ledger_le->setText(f);
            saveLedgerChoice();
        }
    });
}

void SettingsTab::connectWidgets()
{
    // toggled also fires when code changes a box, so resetToDefault updates the theme and the
    // greyed-out controls through these same handlers. It does not fire when the value stays the
    // same.
    connect(dark_theme_cb, &QCheckBox::toggled, this, &SettingsTab::setDarkModeEnabled);
    connect(custom_args_cb, &QCheckBox::toggled, this, &SettingsTab::onCustomArgsToggled);
    connect(play_sound_on_finish_cb, &QCheckBox::toggled, this, &SettingsTab::onPlaySoundOnFinishVolumeToggled);
    connect(custom_resampling_cb, &QCheckBox::toggled, signals_, &SettingsSignals::custom_resampling);
    connect(no_sorting_cb, &QCheckBox::toggled, signals_, &SettingsSignals::disable_sorting);
    // Only a user's click reaches the Output tab; resets and loading do not.
    connect(enable_jxl_effort_10, &QCheckBox::clicked, signals_, &SettingsSignals::enable_jxl_effort_10);
    connect(quality_prec_snap_cb, &QCheckBox::toggled, signals_, &SettingsSignals::enable_quality_prec_snap);
    connect(jpg_encoder_cmb, &QComboBox::currentTextChanged, signals_, &SettingsSignals::change_jpg_encoder);
}

void SettingsTab::arrangeLayout()
{
    // Layout: categories on the left, the page in a drag-scrolling area on the right.
    auto* grid = new QGridLayout(this);
    auto* categories = new QVBoxLayout;
    categories->setContentsMargins(0, 1, 0, 1);
    // The pages: one of three, so radio buttons (drawn as buttons); the arrow keys move
    // between them.
    for (const char* name : {QT_TR_NOOP("General"), QT_TR_NOOP("Conversion"), QT_TR_NOOP("Advanced")}) {
        // All three buttons share the tab as parent, which makes Qt treat them as one exclusive
        // group.
        auto* b = new QRadioButton(tr(name), this);
        b->setProperty("category", true);
        // Switching pages toggles two buttons, one off and one on; only the one going on changes
        // the page.
        connect(b, &QRadioButton::toggled, this, [this, name](bool on) {
            if (on)
                changeCategory(QString::fromLatin1(name));
        });
        categories->addWidget(b);
        // The key is the untranslated name, the same one used in m_categories, so page lookup
        // works in every language while the button shows the translated text.
        m_categoryButtons.insert(QString::fromLatin1(name), b);
    }
    categories->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* reset = new QPushButton(tr("Reset to Default"), this);
    connect(reset, &QPushButton::clicked, this, &SettingsTab::resetToDefault);
    // The ledger is reset here and not inside resetToDefault, because startUp calls that method
    // before reading the ledger file. Clearing it there would overwrite the saved choice with
    // "off" and an empty path at each start.
    connect(reset, &QPushButton::clicked, this, [this] { setLedgerChoice({}); });
    categories->addWidget(reset);
    auto* area = new ScrollArea(this);
    area->setAccessibleName(tr("Settings"));
    auto* page = new QWidget;
    // The controls were created with the tab as parent; adding them to this page's layout moves
    // them under the page, so they scroll with it.
    auto* form = new QVBoxLayout(page);
    auto* startupRow = new QHBoxLayout;
    auto* startupLabel = new QLabel(tr("Disable on Startup"), page);
    startupRow->addWidget(startupLabel);
    startupRow->addWidget(disable_delete_startup_cb);
    startupRow->addWidget(disable_downscaling_startup_cb);
    startupRow->addStretch();
    form->addLayout(startupRow);
    form->addWidget(dark_theme_cb);
    form->addWidget(quality_prec_snap_cb);
    form->addWidget(no_sorting_cb);
    form->addWidget(play_sound_on_finish_cb);
    auto* volumeRow = new QHBoxLayout;
    volumeRow->addWidget(play_sound_on_finish_vol_l);
    volumeRow->addWidget(play_sound_on_finish_vol_sb);
    volumeRow->addStretch();
    form->addLayout(volumeRow);
    form->addWidget(jxl_lossless_jpeg_cb);
    auto* encoderRow = new QHBoxLayout;
    encoderRow->addWidget(jpg_encoder_l);
    encoderRow->addWidget(jpg_encoder_cmb);
    encoderRow->addStretch();
    form->addLayout(encoderRow);
    form->addWidget(disable_progressive_jpegli_cb);
    form->addWidget(ledger_cb);
    auto* ledgerRow = new QHBoxLayout;
    ledgerRow->addWidget(ledger_le, 1);
    ledgerRow->addWidget(ledger_browse_btn);
    form->addLayout(ledgerRow);
    form->addWidget(enable_jxl_effort_10);
    form->addWidget(custom_resampling_cb);
    form->addWidget(no_exceptions_cb);
    form->addWidget(custom_args_cb);
    const std::pair<const char*, QTextEdit*> edits[] = {
        {"cjxl\nJPEG XL", cjxl_args_te}, {"avifenc\nAVIF", avifenc_args_te}, {"cjpegli\nJPEG", cjpegli_args_te},
        {"ImageMagick\nWebP\nJPEG (libjpeg)", im_args_te}};
    // The loop below adds each argument field and its label, so a new entry in `edits` joins the
    // Advanced page without further work here.
    QList<QWidget*> advanced{no_exceptions_cb, enable_jxl_effort_10, custom_resampling_cb, custom_args_cb};
    for (const auto& [text, te] : edits) {
        auto* row = new QHBoxLayout;
        auto* l = new QLabel(QString::fromUtf8(text), page);
        l->setMinimumWidth(90);
        m_argLabels << l;
        row->addWidget(l);
        row->addWidget(te);
        form->addLayout(row);
        advanced << l << te;
    }
    auto* endLabel = new QLabel(page);
    form->addWidget(endLabel);
    form->addStretch();
    advanced << endLabel;
    area->setWidget(page);
    grid->addLayout(categories, 0, 0);
    grid->addWidget(area, 0, 1);
    // Spare width is shared 3 to 7: of 1000 pixels, about 300 go to the categories and 700 to the
    // page, as far as minimum sizes allow.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 7);
    // All pages share one layout, and changeCategory shows or hides the widgets listed here. A
    // widget missing from these lists would stay visible on every page, and one listed twice would
    // follow whichever page is handled last.
    m_categories[QStringLiteral("General")] = {startupLabel,         disable_delete_startup_cb, disable_downscaling_startup_cb,
                               dark_theme_cb,        no_sorting_cb,             quality_prec_snap_cb,
                               play_sound_on_finish_cb, play_sound_on_finish_vol_l, play_sound_on_finish_vol_sb};
    m_categories[QStringLiteral("Conversion")] = {jxl_lossless_jpeg_cb, jpg_encoder_l, jpg_encoder_cmb, disable_progressive_jpegli_cb,
                                  ledger_cb, ledger_le, ledger_browse_btn};
    m_categories[QStringLiteral("Advanced")] = advanced;
}

void SettingsTab::startUp()
{
    changeCategory(QStringLiteral("General"));
    // Defaults go in before the saved state, so whatever that state does not set keeps its
    // default.
    resetToDefault();
    applyTooltips(wm);
    wm.loadState();
    // The handlers are called directly because toggled fires only on a change. If custom arguments
    // are off from creation through loading, no signal comes and the argument fields would stay
    // enabled.
    onCustomArgsToggled();
    onPlaySoundOnFinishVolumeToggled();
    setDarkModeEnabled(dark_theme_cb->isChecked());
    LedgerChoice stored;
    nlohmann::ordered_json j;
    // A missing file, a read error or JSON that is not an object leaves `stored` at its defaults:
    // off, with an empty path.
    if (QFileInfo::exists(m_ledgerFile) && readJsonFile(m_ledgerFile, j).isEmpty() && j.is_object()) {
        stored.enabled = boolOr(j, "enabled", false);
        stored.path = QString::fromStdString(stringOr(j, "path", std::string()));
    }
    // Without the block, checking the box while the path field is still empty would run the
    // toggled handler, which would fill in the default path and save it over the stored one. The
    // enabled states are therefore set by hand below.
    const QSignalBlocker block(ledger_cb);
    ledger_cb->setChecked(stored.enabled);
    ledger_le->setText(stored.path);
    ledger_le->setEnabled(stored.enabled);
    ledger_browse_btn->setEnabled(stored.enabled);
}

LedgerChoice SettingsTab::ledgerChoice() const
{
    // Reads the controls, not the file, so a path still being typed counts before it is saved.
    // Trimmed the same way as in saveLedgerChoice.
    return {ledger_cb->isChecked(), ledger_le->text().trimmed()};
}

void SettingsTab::setLedgerChoice(const LedgerChoice& choice)
{
    {
        // Keeps the toggled handler from putting in a default path and saving halfway through. A
        // choice that is on with an empty path is thus kept as given, and the file is written
        // once, at the end.
        const QSignalBlocker block(ledger_cb);
        ledger_cb->setChecked(choice.enabled);
    }
    ledger_le->setText(choice.path);
    ledger_le->setEnabled(choice.enabled);
    ledger_browse_btn->setEnabled(choice.enabled);
    saveLedgerChoice();
}

void SettingsTab::saveLedgerChoice() const
{
    nlohmann::ordered_json j;
    j["enabled"] = ledger_cb->isChecked();
    j["path"] = ledger_le->text().trimmed().toStdString();
    // The configuration folder may not exist yet, and QSaveFile does not create folders.
    QDir().mkpath(QFileInfo(m_ledgerFile).absolutePath());
    // QSaveFile writes to a temporary file and replaces the real one on commit, so an interrupted
    // write leaves the previous choice intact.
    QSaveFile f(m_ledgerFile);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QByteArray::fromStdString(j.dump(4)) + '\n');
        f.commit();
    }
}

void SettingsTab::changeCategory(const QString& category)
{
    // Checking a button sends toggled, which calls this method again with the same name; that
    // inner call finds the button already checked, so it ends there. Qt ignores unchecking the
    // current button of an exclusive group, so the old one goes off when the new one is checked.
    // `category` must be one of the untranslated page names.
    for (auto it = m_categoryButtons.cbegin(); it != m_categoryButtons.cend(); ++it)
        it.value()->setChecked(it.key() == category);
    for (auto it = m_categories.cbegin(); it != m_categories.cend(); ++it)
        for (QWidget* w : it.value())
            w->setVisible(it.key() == category);
}

QString SettingsTab::currentCategory() const
{
    // Returns the untranslated key, which can be passed back to changeCategory; empty if no button
    // is checked.
    for (auto it = m_categoryButtons.cbegin(); it != m_categoryButtons.cend(); ++it)
        if (it.value()->isChecked())
            return it.key();
    return {};
}

void SettingsTab::onCustomArgsToggled()
{
    // Disabling keeps the text, and getSettings still returns it, so users of the record must look
    // at enable_custom_args before applying the arguments.
    const bool on = custom_args_cb->isChecked();
    for (QLabel* l : m_argLabels)
        l->setEnabled(on);
    for (QTextEdit* te : {cjxl_args_te, avifenc_args_te, cjpegli_args_te, im_args_te})
        te->setEnabled(on);
}

void SettingsTab::onPlaySoundOnFinishVolumeToggled()
{
    const bool on = play_sound_on_finish_cb->isChecked();
    play_sound_on_finish_vol_l->setEnabled(on);
    play_sound_on_finish_vol_sb->setEnabled(on);
}

void SettingsTab::setDarkModeEnabled(bool enabled)
{
    theme::setTheme(enabled ? QStringLiteral("dark") : QStringLiteral("light"));
}

AppSettings SettingsTab::getSettings() const
{
    // A snapshot of the controls at this moment; later changes do not reach the returned record.
    // The ledger is not part of it and comes from ledgerChoice.
    AppSettings s;
    s.custom_resampling = custom_resampling_cb->isChecked();
    s.sorting_disabled = no_sorting_cb->isChecked();
    s.disable_downscaling_startup = disable_downscaling_startup_cb->isChecked();
    s.disable_delete_startup = disable_delete_startup_cb->isChecked();
    s.no_exceptions = no_exceptions_cb->isChecked();
    s.enable_jxl_effort_10 = enable_jxl_effort_10->isChecked();
    s.disable_progressive_jpegli = disable_progressive_jpegli_cb->isChecked();
    s.enable_custom_args = custom_args_cb->isChecked();
    s.cjxl_args = cjxl_args_te->toPlainText();
    s.avifenc_args = avifenc_args_te->toPlainText();
    s.cjpegli_args = cjpegli_args_te->toPlainText();
    s.im_args = im_args_te->toPlainText();
    s.enable_quality_precision_snapping = quality_prec_snap_cb->isChecked();
    s.jpg_encoder = choiceOf<JpegEncoder>(jpg_encoder_cmb);
    s.jxl_lossless_jpeg = jxl_lossless_jpeg_cb->isChecked();
    s.play_sound_on_finish = play_sound_on_finish_cb->isChecked();
    // Rounded to a whole percent, then scaled to a share: 60 becomes 0.6.
    s.play_sound_on_finish_vol = std::round(play_sound_on_finish_vol_sb->value()) / 100.0;
    return s;
}

void SettingsTab::resetToDefault()
{
    // Changes the controls only: nothing is saved here, and the ledger is left alone. Each
    // registered checkbox needs an entry, or a reset would leave it as the user set it.
    const std::pair<QCheckBox*, bool> defaults[] = {
        {dark_theme_cb, true},          {disable_downscaling_startup_cb, true}, {disable_delete_startup_cb, true},
        {no_exceptions_cb, false},      {no_sorting_cb, false},                 {enable_jxl_effort_10, false},
        {disable_progressive_jpegli_cb, false}, {custom_resampling_cb, false},  {quality_prec_snap_cb, false},
        {jxl_lossless_jpeg_cb, false},  {play_sound_on_finish_cb, false},       {custom_args_cb, false}};
    for (const auto& [cb, on] : defaults)
        cb->setChecked(on);
    play_sound_on_finish_vol_sb->setValue(60);
    // The first choice added by addChoices is the default encoder, so the order of the choices
    // matters.
    jpg_encoder_cmb->setCurrentIndex(0);
    for (QTextEdit* te : {avifenc_args_te, cjpegli_args_te, cjxl_args_te, im_args_te})
        te->clear();
}
