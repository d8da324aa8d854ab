#pragma once

#include "model/outcome.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

// Where a batch's results went, gathered from its outcome records as they arrive: the
// folders (a bounded number of them) and the deepest folder that holds them all.
class ResultFolders {
public:
    void clear();
    void add(const Outcome& o);
    int count() const { return int(m_folders.size()) + m_more; }
    // The one folder, or the deepest folder above all of them; empty when there were none.
    QString common() const { return m_common; }

private:
    QSet<QString> m_folders;
    int m_more = 0;  // distinct folders past the bound are only counted roughly
    QString m_common;
};

// The ids a batch's items ended with (errors and warnings), and how many items had each.
class ProblemCounts {
public:
    void clear() { m_ids.clear(); }
    void add(const Outcome& o);
    bool isEmpty() const { return m_ids.isEmpty(); }
    // One line per id, the most frequent first: "F2 (2 files): <what it means>".
    QString text(int most = 3) const;

private:
    QList<std::pair<QString, int>> m_ids;  // few distinct ids: a list keeps their order
};

// The window's end of a batch: what converted, failed, was skipped or canceled, the bytes
// before and after, the time taken and where the results are, with a button that opens
// the folder in the desktop's file manager.
class BatchSummary : public QDialog {
    Q_OBJECT
public:
    explicit BatchSummary(QWidget* parent = nullptr);

    void setOutcome(const BatchTotals& totals, const ResultFolders& folders, int rowCount,
                    const ProblemCounts& problems = {});

    QString text() const;  // the summary as plain text (tests, accessibility)
    QPushButton* openFolderButton() const { return m_open; }
    QPushButton* exceptionsButton() const { return m_exceptions; }
    QPushButton* reportButton() const { return m_report; }
    // The report being written (off the window's thread): the button waits, then opens it.
    void reportWriting(bool busy);

    // Opens a folder; tests replace the desktop with this.
    std::function<bool(const QString&)> openFolder;

signals:
    void showExceptions();
    void openReport();

private:
    QLabel* m_heading;
    QLabel* m_counts;
    QLabel* m_bytes;
    QLabel* m_time;
    QLabel* m_where;
    QLabel* m_problems;
    QLabel* m_problemsLabel = nullptr;
    QPushButton* m_open;
    QPushButton* m_exceptions;
    QPushButton* m_report;
    QString m_folder;
};

// "1 h 2 m", "11 m 44 s", "7.3 s".
QString formatDuration(double seconds);
