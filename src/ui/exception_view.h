#pragma once

#include "model/outcome.h"

#include "core/batch/report.h"
#include "ui/notifications.h"

#include <QDialog>

#include <functional>

class QTableWidget;

// The per-file error table of the last batch, which can be saved as a CSV report.
class ExceptionView : public QDialog {
    Q_OBJECT
public:
    explicit ExceptionView(QWidget* parent = nullptr);

    // The rows of an item that ended: its warnings and the error that ended it.
    void addOutcome(const Outcome& o);
    // `source` is the file's name as shown; its full `path` is the cell's tooltip.
    void addItem(const QString& id, const QString& exception, const QString& source, const QString& path = {});
    void clear();
    void updateReportHeader(const QList<report::ReportData>& records);
    void resizeToContent();
    bool isEmpty() const;
    void saveToFile();

    // Writes the report to a local file; the system's error text on failure.
    QString writeReport(const QString& path) const;
    // Says why a report may not be written to a path (it is one of the list's images); the
    // window sets it.
    void setRefusal(std::function<QString(const QString&)> refuse) { m_refuse = std::move(refuse); }
    QList<report::Row> rows() const;
    QTableWidget* table() const { return m_table; }
    const report::ReportData& reportData() const { return report_data; }

    // Tests replace the file dialog with this.
    std::function<QUrl()> askForFile;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    std::function<QString(const QString&)> m_refuse;
    QTableWidget* m_table;
    report::ReportData report_data;
    Notifications notifications;
};
