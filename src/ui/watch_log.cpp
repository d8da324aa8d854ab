/*
 * Shows the results of a folder watch as a table with a status line above it. addOutcome turns
 * each Outcome into a one-file batch for the FileListModel and then sets the result on it; clear
 * empties both table and status.
 */
#include "ui/watch_log.h"

#include "ui/file_list_model.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

WatchLog::WatchLog(QWidget* parent)
    : QDialog(parent), m_model(new FileListModel(this)), m_table(new QTableView(this)), m_status(new QLabel(this))
{
    setWindowTitle(tr("Watched Files"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_table->setModel(m_model);
    m_table->setAccessibleName(tr("Watched files"));
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hiding and sizing columns works only after setModel, as the header has no sections before
    // it.
    m_table->hideColumn(FileListModel::DimensionsColumn);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // The call without a column sets every section, so the exception for the result column has to
    // follow it.
    m_table->horizontalHeader()->setSectionResizeMode(FileListModel::ResultColumn, QHeaderView::Stretch);
    m_table->setColumnWidth(FileListModel::NameColumn, 180);
    m_table->setColumnWidth(FileListModel::LocationColumn, 260);
    // Keeps text that looks like markup, such as a name with angle brackets, literal.
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    auto* exceptions = buttons->addButton(tr("Show Exceptions"), QDialogButtonBox::ActionRole);
    auto* close = buttons->addButton(QDialogButtonBox::Close);
    connect(exceptions, &QPushButton::clicked, this, &WatchLog::showExceptions);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_status);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(860, 360);
}

void WatchLog::clear()
{
    m_model->clearAll();
    m_status->clear();
}

void WatchLog::addOutcome(const Outcome& o)
{
    // Each arrival in the order it ended; a file converted again (written anew) keeps one row.
    const QFileInfo info(o.source);
    FolderFiles files;
    files.dir = info.absolutePath();
    files.anchor = files.dir;
    files.names = {info.fileName()};
    // A negative count means the size is not known; sizes then stays empty.
    if (o.sourceBytes >= 0)
        files.sizes = {o.sourceBytes};
    QList<FolderFiles> batch{files};
    m_model->add(std::move(batch));
    // The file is added first, so that there is a row for the outcome to go to.
    m_model->setOutcome(o);
    m_table->scrollToBottom();
}

void WatchLog::setStatus(const QString& text)
{
    m_status->setText(text);
}
