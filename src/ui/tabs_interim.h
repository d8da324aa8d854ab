/*
 * Holds the Output, Modify and Settings values in plain member records instead of reading them
 * from controls. Setters replace a record whole, getters hand back a copy, and the report getters
 * build their sections from the record as it stands at the call, so a report follows the latest
 * setter. The operations with empty bodies accept the call and change nothing. No setter emits a
 * signal; convert() comes from the page's button.
 */
#pragma once

// Simple stand-ins for the Output, Modify and Settings tabs: they hold their records and
// offer the operations the main window uses. The full tabs replace them.

#include "core/report.h"
#include "data/records.h"

#include <QWidget>

class OutputTab : public QWidget {
    Q_OBJECT
public:
    OutputTab(int maxThreads, const AppSettings& settings, QWidget* parent = nullptr);
    ConversionParams getSettings() const { return m_params; }
    report::ReportData getReportData() const { return report::outputSection(m_params); }
    int getUsedThreadCount() const { return m_threads; }
    // True only when all three formats are off; with webp alone set it is false.
    bool smIsFormatPoolEmpty() const
    {
        return !m_params.smallest_format_pool.png && !m_params.smallest_format_pool.webp && !m_params.smallest_format_pool.jxl;
    }
    bool isClearAfterConvChecked() const { return m_clearAfter; }
    void saveState() {}
    void setJxlEffort10Enabled(bool) {}
    void enableQualityPrecisionSnapping(bool) {}
    void onJPGEncoderChanged(const QString&) {}

    void setParams(const ConversionParams& p) { m_params = p; }
    // Stores n as given: the floor of 1 belongs to the constructor's default alone.
    void setUsedThreadCount(int n) { m_threads = n; }
    void setClearAfterConv(bool on) { m_clearAfter = on; }

signals:
    void convert();

private:
    ConversionParams m_params;
    int m_threads;
    bool m_clearAfter = false;
};

class ModifyTab : public QWidget {
    Q_OBJECT
public:
    explicit ModifyTab(const AppSettings& settings, QWidget* parent = nullptr);
    ConversionParams getSettings() const { return m_params; }  // only downscaling and misc count
    report::ReportData getReportData() const { return report::modifySections(m_params); }
    // Clears just the switch; the other downscaling values stay, and a later setParams() brings
    // back whatever switch its record carries.
    void disableDownscaling() { m_params.downscaling.enabled = false; }
    void toggleCustomResampling(bool) {}
    void saveState() {}
    void setParams(const ConversionParams& p) { m_params = p; }

signals:
    void convert();

private:
    ConversionParams m_params;
};

class SettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit SettingsTab(QWidget* parent = nullptr);
    AppSettings getSettings() const { return m_settings; }
    void saveState() {}
    void setSettings(const AppSettings& s) { m_settings = s; }

signals:
    void disable_sorting(bool);
    void enable_jxl_effort_10(bool);
    void custom_resampling(bool);
    void enable_quality_prec_snap(bool);
    void change_jpg_encoder(const QString&);

private:
    AppSettings m_settings;
};

class AboutTab : public QWidget {
    Q_OBJECT
public:
    explicit AboutTab(QWidget* parent = nullptr);
};
