#pragma once

#include "core/tools/tool_runner.h"
#include "model/outcome.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// A batch's report to look at in a browser: one self-contained HTML file, with no scripts and
// nothing fetched from elsewhere, that stays small for a million rows. It shows the totals, a
// histogram of the savings, the files that saved least and those that scored lowest, the
// failures with their reasons (every id counted; the first rows listed), and thumbnails before
// and after for the worst files and a sample of the rest.
//
// Rows are added as the batch streams them; memory stays bounded whatever their number.
class HtmlReport {
public:
    static constexpr int kWorst = 20;          // rows in each "worst" table
    static constexpr int kFailuresListed = 500;
    static constexpr int kSample = 12;         // thumbnails of files picked at random
    static constexpr int kThumbnailSide = 160;

    void add(const Outcome& o);
    // Writes the report; `runner` makes the thumbnails (none without it). An error text on failure.
    QString write(const QString& path, const QString& title, const ToolRunner* runner) const;
    // The page itself, thumbnails given as data: URIs by row (before, after).
    QByteArray html(const QString& title, const QHash<QString, std::pair<QByteArray, QByteArray>>& thumbnails) const;
    // The rows whose thumbnails the report shows: the worst first, then the sample.
    QList<Outcome> pictured() const;

    static constexpr int kBins = 21;  // "grew" (below 0 %), then savings in steps of 5 %: 0–5 … 95–100
    static int binOf(double saving);

private:
    BatchTotals m_totals;
    int m_rows = 0;
    QList<Outcome> m_leastSaving;  // sorted, the least saving first, at most kWorst
    QList<Outcome> m_lowestScore;  // sorted, the lowest score first
    QList<Outcome> m_failures;     // the first kFailuresListed
    QHash<QString, int> m_failuresById;
    QHash<QString, QString> m_reasonById;  // one message per id, as an example
    QList<Outcome> m_sample;       // reservoir of converted rows
    int m_converted = 0;
    quint64 m_random = 0x9E3779B97F4A7C15ull;
    int m_bins[kBins] = {};
};

namespace html_report {
// The saving of a converted row, in per cent of its source (negative: it grew).
std::optional<double> saving(const Outcome& o);
}  // namespace html_report
