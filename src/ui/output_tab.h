/*
 * Declares a settings page whose widgets hold most of the state: getSettings() gives it out as one
 * ConversionParams value, and the report section is made from that same value. A few plain fields
 * beside the widgets hold the rest, such as the previous format, the JPEG encoder and whether
 * effort 10 is enabled. Public setters let the owner pass in changes made elsewhere.
 */
#pragma once

#include "core/batch/report.h"
#include "model/records.h"
#include "ui/widget_manager.h"

#include <QWidget>

// Forward declarations are enough for the pointers below; a source file that uses these widgets
// must include their headers.
class QGroupBox;

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class Slider;
class SpinBox;
class ComboBox;

// The second tab: target format and its options, destination, collisions, threads and the
// after-conversion actions. Quality, effort and "Lossless" are remembered per format.
class OutputTab : public QWidget {
    Q_OBJECT
public:
    OutputTab(int maxThreads, const AppSettings& settings, QWidget* parent = nullptr, const QString& configDir = {});

    // Returned by value, so a caller holds a snapshot that later clicks do not change.
    ConversionParams getSettings() const;
    // Asks getSettings() again on each call, so the report describes the widgets as they are at
    // that moment, not as they were when a batch began.
    report::ReportData getReportData() const { return report::outputSection(getSettings()); }
    int getUsedThreadCount() const;
    bool smIsFormatPoolEmpty() const;
    bool isClearAfterConvChecked() const;
    void saveState();

    void setJxlEffort10Enabled(bool enabled);
    void enableQualityPrecisionSnapping(bool enabled);
    void onJPGEncoderChanged(const QString& encoder);
    void resetToDefault();
    void onFormatChange();
    // Target Score: the score asked for, 0 when off; the savings gate in per cent, 0 when off.
    void setQualityGoal(int targetScore, int minSavings);

    // Tests replace the folder dialog with this.
    std::function<QString()> askForOutputFolder;

    WidgetManager wm;

signals:
    // Carries no data; a receiver that needs the settings has to ask for them.
    void convert();

private:
    void createWidgets(int maxThreads);
    void connectWidgets();
    void createQualityGoals();
    QGroupBox* saveToGroup();
    QGroupBox* formatGroup();
    QGroupBox* conversionGroup();
    QGroupBox* afterGroup();
    void arrangeLayout();
    void startUp(const AppSettings& settings, const QString& configDir);
    void saveFormatState();
    void loadFormatState();
    void setQualityRange(int min, int max);
    void onEffortToggled();
    void onLosslessToggled();
    void onDeleteOriginalChanged();
    void createVerify();
    void loadVerify(const QString& configDir);
    QCheckBox* verify_cb = nullptr;
    QString m_verifyFile;
    void onOutputToggled();
    void chooseOutput();
    Format format() const;

    // Empty at first, which tells "no format yet" from every real Format value, so it must be
    // tested before it is read.
    std::optional<Format> prev_format;
    int MAX_THREAD_COUNT;
    bool enable_jxl_effort_10 = false;
    JpegEncoder jpg_encoder = JpegEncoder::Jpegli;

    // Unlike verify_cb, these pointers have no initial value: none may be read, not even compared
    // with null, before it is assigned.
    Slider* threads_sl;
    SpinBox* threads_sb;
    ComboBox* duplicates_cmb;
    QCheckBox* clear_after_conv_cb;
    QCheckBox* delete_original_cb;
    ComboBox* delete_original_cmb;
    QRadioButton* choose_output_src_rb;
    QRadioButton* choose_output_ct_rb;
    QLineEdit* choose_output_ct_le;
    QPushButton* choose_output_ct_btn;
    QCheckBox* keep_dir_struct_cb;
    ComboBox* format_cmb;
    QLabel* effort_l;
    SpinBox* effort_sb;
    QCheckBox* int_effort_cb;
    QLabel* quality_l;
    SpinBox* quality_sb;
    Slider* quality_sl;
    QCheckBox* lossless_cb;
    QLabel* lossless_spacer_l;
    QCheckBox* max_compression_cb;
    QLabel* jxl_modular_l;
    QCheckBox* jxl_modular_cb;
    QCheckBox* smallest_lossless_png_cb;
    QCheckBox* smallest_lossless_webp_cb;
    QCheckBox* smallest_lossless_jxl_cb;
    QLabel* chroma_subsampling_l;
    ComboBox* chroma_subsampling_jpegli_cmb;
    ComboBox* chroma_subsampling_avif_cmb;
    ComboBox* chroma_subsampling_jpg_cmb;
    QCheckBox* jxl_png_fallback_cb;

    // Target Score and the savings gate: widgets of their own, kept in Quality.json beside the
    // tab's state file (which stays as it is).
    void loadQualityGoal();
    void showQualityGoal(int targetScore, int minSavings);
    void saveQualityGoal() const;
    void onQualityGoalChanged();
    void updateQualityEnabled();
    QString m_qualityFile;
    QCheckBox* target_score_cb;
    QCheckBox* smallest_score_jpeg_cb;
    SpinBox* target_score_sb;
    QToolButton* target_presets_btn;
    QCheckBox* min_savings_cb;
    SpinBox* min_savings_sb;
};
