#pragma once

#include "model/records.h"
#include "ui/widget_manager.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QLabel;
class QTextEdit;
class QAbstractButton;
class QPushButton;
class SpinBox;
class ComboBox;

// The Settings tab's live signals, for the other tabs.
class SettingsSignals : public QObject {
    Q_OBJECT
signals:
    void custom_resampling(bool enabled);
    void disable_sorting(bool disabled);
    void enable_jxl_effort_10(bool enabled);
    void enable_quality_prec_snap(bool enabled);
    void change_jpg_encoder(const QString& encoder);
};

// The window's ledger (an SQLite file that remembers every file's outcome): on, and where.
// Kept in Ledger.json beside the tabs' state files, not in SettingsTab.json.
struct LedgerChoice {
    bool enabled = false;
    QString path;
};

// The fourth tab: preferences, start-up switches, custom encoder arguments and the theme.
class SettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTab(QWidget* parent = nullptr, const QString& configDir = {});

    AppSettings getSettings() const;
    LedgerChoice ledgerChoice() const;
    void setLedgerChoice(const LedgerChoice& choice);  // shows and saves it
    void changeCategory(const QString& category);
    void onCustomArgsToggled();
    void onPlaySoundOnFinishVolumeToggled();
    void setDarkModeEnabled(bool enabled);
    void resetToDefault();
    void saveState() { wm.saveState(); }
    QString currentCategory() const;

    WidgetManager wm;
    SettingsSignals* signals_;

private:
    void createWidgets();
    void createLedgerRow(const QString& configDir);
    void connectWidgets();
    void arrangeLayout();
    void startUp();
    QMap<QString, QList<QWidget*>> m_categories;
    QMap<QString, QAbstractButton*> m_categoryButtons;
    QCheckBox* dark_theme_cb;
    QCheckBox* disable_downscaling_startup_cb;
    QCheckBox* disable_delete_startup_cb;
    QCheckBox* no_exceptions_cb;
    QCheckBox* no_sorting_cb;
    QCheckBox* enable_jxl_effort_10;
    QCheckBox* disable_progressive_jpegli_cb;
    QCheckBox* custom_resampling_cb;
    QCheckBox* quality_prec_snap_cb;
    QCheckBox* jxl_lossless_jpeg_cb;
    QCheckBox* play_sound_on_finish_cb;
    QLabel* play_sound_on_finish_vol_l;
    SpinBox* play_sound_on_finish_vol_sb;
    QLabel* jpg_encoder_l;
    QCheckBox* ledger_cb;
    QLineEdit* ledger_le;
    QPushButton* ledger_browse_btn;
    QString m_ledgerFile;  // where the choice is kept
    void saveLedgerChoice() const;
    ComboBox* jpg_encoder_cmb;
    QCheckBox* custom_args_cb;
    QTextEdit* avifenc_args_te;
    QTextEdit* cjpegli_args_te;
    QTextEdit* cjxl_args_te;
    QTextEdit* im_args_te;
    QList<QLabel*> m_argLabels;
};
