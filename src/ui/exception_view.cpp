/*
 * Lists the errors and warnings of a batch in a table and saves them as a report. The table's
 * cells are the only store of the rows: rows() reads them back, and writeReport joins them with
 * the header data that updateReportHeader merged. The Reason column is for the window alone and
 * does not reach the report. Adding a row does not measure it, so resizeToContent belongs after
 * the last one.
 */
#include "ui/exception_view.h"

#include "core/engine/reasons.h"
#include "core/files/record_files.h"

#include "ui/window_memory.h"

#include "core/files/native_names.h"
#include "model/constants.h"

#include <QDir>
#include <QFileInfo>

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableWidget>
#include <QVBoxLayout>

ExceptionView::ExceptionView(QWidget* parent)
    : QDialog(parent), m_table(new QTableWidget(0, 4, this)), report_data(ordered_json::object()), notifications(this)
{
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setWindowTitle(tr("Exceptions Occured"));
    setWindowIcon(QIcon(Constants::get().ICON_SVG));
    resize(900, 320);

    // The id, the program's message and the file, as the report writes them; then what the
    // id means, in the window's language.
    m_table->setHorizontalHeaderLabels({QStringLiteral("ID"), tr("Exception"), tr("Source"), tr("Reason")});
    m_table->setAccessibleName(tr("Exceptions"));
    m_table->setWordWrap(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Keeps the rows in the order they were added, and keeps a row from moving while addItem is
    // still filling its cells.
    m_table->setSortingEnabled(false);
    m_table->setShowGrid(false);

    auto* save = new QPushButton(tr("Save to File"), this);
    auto* close = new QPushButton(tr("Close"), this);
    connect(save, &QPushButton::clicked, this, &ExceptionView::saveToFile);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* buttons = new QHBoxLayout;
    buttons->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(save);
    buttons->addWidget(close);
    buttons->setStretch(0, 2);
    buttons->setStretch(1, 1);
    buttons->setStretch(2, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addLayout(buttons);

    // Starts in the folder of the last saved report, if one is remembered. A canceled dialog
    // returns an empty URL, which is not a local file, so the remembered folder stays.
    askForFile = [this] {
        const QString dir = window_memory::folder(QStringLiteral("save_report"));
        const QUrl url = QFileDialog::getSaveFileUrl(
            this, tr("Save Exceptions"),
            QUrl::fromLocalFile(dir.isEmpty() ? QStringLiteral("kestrova_exceptions.csv")
                                              : QDir(dir).filePath(QStringLiteral("kestrova_exceptions.csv"))),
            tr("CSV (*.csv)"));
        if (url.isLocalFile())
            window_memory::remember(QStringLiteral("save_report"), url.toLocalFile());
        return url;
    };
}

void ExceptionView::addOutcome(const Outcome& o)
{
    // One outcome may add several rows, and one without warnings or an error adds none.
    for (const ErrorRow& row : outcome::rows(o))
        addItem(row.id, row.message, displayPath(QFileInfo(o.source).fileName()), o.source);
}

void ExceptionView::addItem(const QString& id, const QString& exception, const QString& source, const QString& path)
{
    // The count before the insertion is the new row's index.
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    auto* idCell = new QTableWidgetItem(id);
    idCell->setTextAlignment(Qt::AlignCenter);
    auto* src = new QTableWidgetItem(source);
    src->setTextAlignment(Qt::AlignCenter);
    if (!path.isEmpty())
        src->setToolTip(QDir::toNativeSeparators(displayPath(path)));
    // The first three cells must be set for every row, even with empty text, because rows() reads
    // them without checking for null.
    m_table->setItem(row, 0, idCell);
    m_table->setItem(row, 1, new QTableWidgetItem(exception));
    m_table->setItem(row, 2, src);
    auto* reason = new QTableWidgetItem(reasonFor(id));
    // Gives the whole reason where a fixed row height cuts it off.
    reason->setToolTip(reason->text());
    m_table->setItem(row, 3, reason);
}

void ExceptionView::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The reasons wrap: rows follow the Reason column's width (a long table keeps one height,
    // measuring every row would hold the window up).
    if (m_table->rowCount() <= 2000)
        m_table->resizeRowsToContents();
}

void ExceptionView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Heights measured before the dialog was shown may rest on other column widths, so they are
    // taken again.
    if (m_table->rowCount() <= 2000)
        m_table->resizeRowsToContents();
}

void ExceptionView::clear()
{
    // Removes only the rows; the column headers and the report's header data stay, the latter
    // until the next updateReportHeader.
    while (m_table->rowCount() > 0)
        m_table->removeRow(0);
}

void ExceptionView::updateReportHeader(const QList<report::ReportData>& records)
{
    // Replaces the earlier header data instead of adding to it.
    report_data = report::merge(records);
}

void ExceptionView::resizeToContent()
{
    // The ID and Source columns fit their contents, the message column starts at 260 pixels and
    // can be dragged, and Reason takes what is left. The widths come before the heights, since
    // wrapped text needs its width to be measured.
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Interactive);
    m_table->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    m_table->setColumnWidth(1, 260);
    // A table of exactly 2000 rows is still measured; from 2001 on, each row gets room for three
    // lines of text.
    if (m_table->rowCount() > 2000)
        m_table->verticalHeader()->setDefaultSectionSize(3 * m_table->fontMetrics().lineSpacing());
    else
        m_table->resizeRowsToContents();
}

bool ExceptionView::isEmpty() const
{
    return m_table->rowCount() == 0;
}

QList<report::Row> ExceptionView::rows() const
{
    QList<report::Row> out;
    for (int r = 0; r < m_table->rowCount(); ++r)
        out.append({m_table->item(r, 0)->text(), m_table->item(r, 1)->text(), m_table->item(r, 2)->text()});
    return out;
}

QString ExceptionView::writeReport(const QString& path) const
{
    // The refusal is asked before anything is written, so a refused file stays untouched. Its text
    // is returned just like a failed write's, and an empty string means the report was saved.
    if (m_refuse)
        if (const QString e = m_refuse(path); !e.isEmpty())
            return e;
    return saveWhole(path, report::build(report_data, rows(), currentOsName()));
}

void ExceptionView::saveToFile()
{
    // Checked before the dialog opens, so the user is not asked to name a file for nothing.
    if (isEmpty()) {
        notifications.notify(tr("Empty List"), tr("Exception list is empty, there is nothing to save."));
        return;
    }
    const QUrl url = askForFile();
    // A canceled dialog ends here without a message.
    if (!url.isValid() || url.isEmpty())
        return;
    if (const QString error = writeReport(url.toLocalFile()); !error.isEmpty())
        notifications.notifyDetailed(tr("Error"), tr("Failed to save file"), error);
}
