#pragma once

#include "model/outcome.h"

#include <QDialog>

class FileListModel;
class QLabel;
class QTableView;

// What a folder watch did with each file that arrived: its name, place, size and Result
// (with the reason of a failure or warning in the tooltip), newest last. Open while the
// watch runs and after it ended, until the next watch starts.
class WatchLog : public QDialog {
    Q_OBJECT
public:
    explicit WatchLog(QWidget* parent = nullptr);

    void clear();
    void addOutcome(const Outcome& o);
    void setStatus(const QString& text);

    FileListModel* model() const { return m_model; }
    QTableView* table() const { return m_table; }

signals:
    void showExceptions();

private:
    FileListModel* m_model;
    QTableView* m_table;
    QLabel* m_status;
};
