/*
 * Turns the tallies of a finished batch into a dialog. ResultFolders and ProblemCounts are fed one
 * outcome at a time, then setOutcome writes their totals into the labels in one pass. The labels
 * are the only store of the summary's wording, so text() reads it back from them and has to come
 * after setOutcome. The common folder is kept separately because the Open Folder button needs it
 * at click time. The exceptions and report buttons only emit signals and leave the work to whoever
 * is connected.
 */
#include "ui/batch_summary.h"

#include "core/engine/reasons.h"

#include "core/files/native_names.h"
#include "core/files/pathing.h"
#include "model/constants.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// A batch over a whole archive can place results in very many folders; only this many are
// kept apart, the rest only make the count grow.
constexpr int kFolderBound = 4096;

QLabel* valueLabel(QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
    return l;
}
}  // namespace

void ResultFolders::clear()
{
    m_folders.clear();
    m_more = 0;
    m_common.clear();
}

void ResultFolders::add(const Outcome& o)
{
    // Items with any other status leave the folders untouched, so a batch that converted nothing
    // keeps an empty common folder, which setOutcome shows as "no new files".
    if (o.result.isEmpty() || o.status != OutcomeStatus::Converted)
        return;
    const QString folder = QFileInfo(o.result).absolutePath();
    // A folder past the bound is not remembered, so each further result in it counts again: with
    // 4096 folders kept, ten results in one new folder add ten to count().
    if (!m_folders.contains(folder)) {
        if (m_folders.size() < kFolderBound)
            m_folders.insert(folder);
        else
            ++m_more;
    }
    // Runs for results past the bound too, so the common folder still covers every converted
    // result.
    m_common = commonFolder(m_common, folder);
}

void ProblemCounts::add(const Outcome& o)
{
    for (const ErrorRow& row : outcome::rows(o)) {
        // A new id goes to the end of the list; text() relies on that arrival order to settle
        // ties.
        auto it = std::find_if(m_ids.begin(), m_ids.end(), [&](const auto& p) { return p.first == row.id; });
        if (it == m_ids.end())
            m_ids.append({row.id, 1});
        else
            ++it->second;
    }
}

QString ProblemCounts::text(int most) const
{
    // The most frequent first; ties in the order they arose.
    QList<std::pair<QString, int>> ids = m_ids;
    // Must be a stable sort: F1 twice, F2 five times and F3 twice come out as F2, F1, F3, while a
    // plain sort could swap F1 and F3.
    std::stable_sort(ids.begin(), ids.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    QStringList lines;
    for (const auto& [id, n] : ids.mid(0, most)) {
        const QString reason = reasonFor(id);
        // translate() fills in %n from the count and leaves %1 and %2 to arg(). An id without a
        // known reason stands in for its own explanation.
        lines << QCoreApplication::translate("BatchSummary", "%1 (%n file(s)): %2", nullptr, n)
                     .arg(id, reason.isEmpty() ? id : reason);
    }
    // With five ids and `most` at 3, three lines are followed by one that speaks of 2 more.
    if (ids.size() > most)
        lines << QCoreApplication::translate("BatchSummary", "and %n more kind(s) of problem; see Show Exceptions.",
                                             nullptr, int(ids.size()) - most);
    return lines.join(QLatin1Char('\n'));
}

void BatchSummary::reportWriting(bool busy)
{
    // While disabled the button cannot emit openReport, so a half-written report is not asked for;
    // the call with false restores both state and text.
    m_report->setEnabled(!busy);
    m_report->setText(busy ? tr("Writing Report...") : tr("Open Report"));
}

QString formatDuration(double seconds)
{
    if (seconds < 60.0)
        return QCoreApplication::translate("BatchSummary", "%1 s").arg(QLocale().toString(seconds, 'f', 1));
    // Rounds once, before splitting, so the seconds part never reads 60: 119.6 becomes 120 and
    // shows as "2 m 0 s".
    const qint64 s = qRound64(seconds);
    if (s < 3600)
        return QCoreApplication::translate("BatchSummary", "%1 m %2 s").arg(s / 60).arg(s % 60);
    // The seconds are dropped from an hour on: 3725 gives "1 h 2 m".
    return QCoreApplication::translate("BatchSummary", "%1 h %2 m").arg(s / 3600).arg((s % 3600) / 60);
}

BatchSummary::BatchSummary(QWidget* parent)
    : QDialog(parent),
      m_heading(new QLabel(this)),
      m_counts(valueLabel(this)),
      m_bytes(valueLabel(this)),
      m_time(valueLabel(this)),
      m_where(valueLabel(this)),
      m_problems(valueLabel(this)),
      m_open(new QPushButton(tr("Open Folder"), this)),
      m_exceptions(new QPushButton(tr("Show Exceptions"), this)),
      m_report(new QPushButton(tr("Open Report"), this))
{
    setWindowTitle(tr("Conversion Finished"));
    setWindowIcon(QIcon(Constants::get().ICON_SVG));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(tr("Files:"), m_counts);
    form->addRow(tr("Size:"), m_bytes);
    form->addRow(tr("Time:"), m_time);
    form->addRow(tr("Saved in:"), m_where);
    form->addRow(tr("Problems:"), m_problems);
    m_problems->setWordWrap(true);
    // The form creates this label itself from the row's text. It is kept so that setOutcome can
    // hide it along with the value; otherwise "Problems:" would stand alone.
    m_problemsLabel = qobject_cast<QLabel*>(form->labelForField(m_problems));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_exceptions, QDialogButtonBox::ActionRole);
    buttons->addButton(m_open, QDialogButtonBox::ActionRole);
    buttons->addButton(m_report, QDialogButtonBox::ActionRole);
    m_report->setToolTip(tr("A page for the web browser with the totals, the savings of every file, the files that "
                            "saved least or scored lowest with pictures before and after, and every failure."));
    connect(m_report, &QPushButton::clicked, this, &BatchSummary::openReport);
    auto* close = new QPushButton(tr("Close"), this);
    buttons->addButton(close, QDialogButtonBox::RejectRole);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_exceptions, &QPushButton::clicked, this, &BatchSummary::showExceptions);
    // Looks up m_folder and openFolder at the click, not here, so one connection serves every
    // later setOutcome and a replaced openFolder takes effect.
    connect(m_open, &QPushButton::clicked, this, [this] {
        if (!m_folder.isEmpty())
            openFolder(m_folder);
    });
    openFolder = [](const QString& folder) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };

    QFont bold = m_heading->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    m_heading->setFont(bold);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(form);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

// Sets every label anew, so the same dialog can show one batch after another without leftovers.
void BatchSummary::setOutcome(const BatchTotals& t, const ResultFolders& folders, int rowCount,
                              const ProblemCounts& problems)
{
    // What went wrong, in plain words, for the most frequent ids.
    m_problems->setText(problems.text());
    m_problems->setVisible(!problems.isEmpty());
    if (m_problemsLabel)
        m_problemsLabel->setVisible(!problems.isEmpty());
    // Converted and failed are listed even at zero, the others only above it: "12 converted (2
    // with warnings), 0 failed". The warnings are appended to the last entry, so this has to
    // happen before the failed count is added.
    QStringList counts{tr("%n converted", nullptr, t.converted)};
    if (t.withWarnings > 0)
        counts.last() += tr(" (%n with warnings)", nullptr, t.withWarnings);
    counts << tr("%n failed", nullptr, t.failed);
    if (t.skipped > 0)
        counts << tr("%n skipped (result already there)", nullptr, t.skipped);
    if (t.savedTooLittle > 0)
        counts << tr("%n kept as they were (saved too little)", nullptr, t.savedTooLittle);
    if (t.canceled > 0)
        counts << tr("%n canceled", nullptr, t.canceled);
    m_counts->setText(counts.join(QStringLiteral(", ")));
    const int items = t.items();
    // Skipped items do not spoil the "All" heading, and below they count with the converted: 7
    // converted, 2 skipped and 1 failed out of 10 items read "9 of 10 files were converted."
    if (t.failed == 0 && t.canceled == 0 && t.savedTooLittle == 0)
        m_heading->setText(items == 1 ? tr("The file was converted.") : tr("All %n files were converted.", nullptr, items));
    else
        m_heading->setText(tr("%n of %1 files were converted.", nullptr, t.converted + t.skipped).arg(QLocale().toString(items)));
    m_bytes->setText(t.converted > 0 ? formatSaving(t.sourceBytes, t.resultBytes, QLocale()) : tr("nothing converted"));
    m_time->setText(formatDuration(t.seconds));

    m_folder = folders.common();
    // Only for showing; the button opens the unaltered path in m_folder.
    const QString shown = QDir::toNativeSeparators(displayPath(m_folder));
    if (m_folder.isEmpty())
        m_where->setText(tr("no new files"));
    else if (folders.count() == 1)
        m_where->setText(shown);
    else
        m_where->setText(tr("%n folders under %1", nullptr, folders.count()).arg(shown));
    m_where->setToolTip(shown);
    // The folder may have gone since the batch wrote to it, so its existence is checked when the
    // outcome is set.
    m_open->setEnabled(!m_folder.isEmpty() && QFileInfo(m_folder).isDir());
    m_exceptions->setVisible(rowCount > 0);
    m_exceptions->setText(tr("Show Exceptions (%1)").arg(QLocale().toString(rowCount)));
    // The problems row and the exceptions button come and go, so the dialog is fitted again.
    adjustSize();
}

QString BatchSummary::text() const
{
    // All five values go into one arg() call, so a "%1" inside a folder's name is not taken for a
    // placeholder.
    QString text = tr("%1\nFiles: %2\nSize: %3\nTime: %4\nSaved in: %5")
                       .arg(m_heading->text(), m_counts->text(), m_bytes->text(), m_time->text(), m_where->text());
    // Asks whether the row would show with the dialog open, so the text is complete even while the
    // dialog itself is hidden.
    if (m_problems->isVisibleTo(this))
        text += QLatin1Char('\n') + tr("Problems:") + QLatin1Char(' ') + m_problems->text();
    return text;
}
