/*
 * Declares a settings tab that its constructor builds and loads, that is read back through
 * getSettings, and that signals when its Convert button is pressed.
 */
#pragma once

#include "core/batch/report.h"
#include "model/records.h"
#include "ui/widget_manager.h"

#include <QWidget>

class QCheckBox;
class SpinBox;
class ComboBox;

// The third tab: downscaling and miscellaneous options that apply to every target.
class ModifyTab : public QWidget {
    Q_OBJECT
public:
    explicit ModifyTab(const AppSettings& settings, QWidget* parent = nullptr, const QString& configDir = {});

    // Only `downscaling` and `misc` are filled.
    ConversionParams getSettings() const;
    // Reads the widgets afresh, so the report shows the settings as they are at the time of the
    // call.
    report::ReportData getReportData() const { return report::modifySections(getSettings()); }
    void disableDownscaling();
    void toggleCustomResampling(bool enabled = false);
    QString getResampling() const;
    void toggleDownscaleUI(bool enabled);
    void onModeChanged();
    void resetToDefault();
    void saveState() { wm.saveState(); }

    WidgetManager wm;

signals:
    void convert();

private:
    // Set by toggleCustomResampling; while false, getResampling answers "Default" whatever the
    // list holds.
    bool resample_visible = false;
    QCheckBox* downscale_cb;
    ComboBox* mode_cmb;
    SpinBox* percent_sb;
    SpinBox* pixel_w_sb;
    SpinBox* pixel_h_sb;
    SpinBox* file_size_sb;
    SpinBox* longest_sb;
    SpinBox* shortest_sb;
    ComboBox* resample_cmb;
    QCheckBox* date_time_cb;
    ComboBox* metadata_cmb;
};
