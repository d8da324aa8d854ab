/*
 * Collects a batch's outcomes one at a time and turns them into a single HTML page. Each row
 * updates the counters and histogram, and may enter a few short sorted or sampled lists, so the
 * page is built from those and not from the full set of rows. Writing runs in a fixed order:
 * choose the rows to picture, make their before and after thumbnails with the image tools, build
 * the page text, then save it in one step. Thumbnails are matched to rows by result path, so the
 * choice of rows must come out the same while they are made and while the page is built.
 */
#include "core/batch/html_report.h"

#include "core/engine/reasons.h"
#include "core/files/native_names.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>

namespace html_report {
// No value unless the row was converted and both sizes are known, so callers must handle the empty
// case. From 200 bytes to 50 gives 75; from 200 to 250 gives -25, a file that grew.
std::optional<double> saving(const Outcome& o)
{
    // A source of 0 bytes is refused too, since the formula divides by it. A result of 0 bytes is
    // accepted and counts as 100.
    if (o.status != OutcomeStatus::Converted || o.sourceBytes <= 0 || o.resultBytes < 0)
        return std::nullopt;
    return 100.0 * (1.0 - double(o.resultBytes) / double(o.sourceBytes));
}
}  // namespace html_report

namespace {

using html_report::saving;

// Text for the page. Characters that reorder or hide text (bidirectional controls) are shown as
// their code points: a name like "\u202Egpj.exe.jxl" must not read as "lxj.exe.jpg".
QString esc(const QString& s)
{
    QString out;
    out.reserve(s.size());
    // HTML escaping comes first: the spans added below are markup and would be shown as text if
    // they were escaped after it.
    for (const QChar c : s.toHtmlEscaped()) {
        const char16_t u = c.unicode();
        const bool bidi = (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F
                          || u == 0x061C;
        // The number is padded to four hex digits and made upper case on its own, so U+061C keeps
        // its leading zero.
        if (bidi)
            out += QStringLiteral("<span class=\"ctl\">&lt;U+%1&gt;</span>")
                       .arg(QStringLiteral("%1").arg(uint(u), 4, 16, QLatin1Char('0')).toUpper());
        else
            out += c;
    }
    return out;
}

// Keeps the `limit` rows that come first by `before` (a sorted list, bounded).
template <typename Less>
void keepFirst(QList<Outcome>& list, const Outcome& o, int limit, Less before)
{
    // On a tie with the last row of a full list the newcomer loses, so among equals the earlier
    // row stays.
    if (list.size() == limit && !before(o, list.last()))
        return;
    // upper_bound puts the row after its equals and keeps the list sorted, which the next call's
    // search relies on. The list is one over the limit for a moment, e.g. 21 rows, until the last
    // is dropped.
    list.insert(std::upper_bound(list.begin(), list.end(), o, before), o);
    if (list.size() > limit)
        list.removeLast();
}

bool lessSaving(const Outcome& a, const Outcome& b) { return saving(a).value_or(0) < saving(b).value_or(0); }
// A negative score means the row has none and would sort first here, so add() keeps such rows out.
bool lowerScore(const Outcome& a, const Outcome& b) { return a.score < b.score; }

// Negative sizes stand for unknown and show as a dash; 0 is a real size.
QString bytes(qint64 b) { return b >= 0 ? formatBytes(b) : QStringLiteral("–"); }

QString percent(std::optional<double> v)
{
    return v ? QStringLiteral("%1 %").arg(*v, 0, 'f', 1) : QStringLiteral("–");
}

// A thumbnail of `path` as JPEG bytes: decoded by its own decoder, turned upright, at most
// kThumbnailSide on a side. Empty when the file is gone or does not decode.
QByteArray thumbnail(const ToolRunner& runner, const QString& path, QTemporaryDir& dir, int n)
{
    // Checked first so that no tool is started for a file that is no longer there.
    if (!QFileInfo(path).isFile())
        return {};
    const ToolRegistry& reg = runner.registry();
    QString from = path;
    try {
        // The decoder is chosen by the file's extension. Formats ImageMagick does not read itself
        // go through a PNG in the temporary folder, which then takes the original's place as
        // input.
        const QString tool = runner.getDecoder(QFileInfo(path).suffix());
        if (tool != reg.IMAGE_MAGICK_PATH) {
            from = dir.filePath(QStringLiteral("%1.png").arg(n));
            runner.convert(tool, path, from, runner.getDecoderArgs(tool, 1));
        }
    } catch (const std::exception&) {
        // A std::exception from the lookup or the decoding costs this one thumbnail, not the
        // report.
        return {};
    }
    const QString out = dir.filePath(QStringLiteral("%1.jpg").arg(n));
    const QString side = QString::number(HtmlReport::kThumbnailSide);
    // The size hint, twice the side (320x320), lets the JPEG reader decode large photos at a
    // reduced scale. "[0]" takes the first frame, and the trailing ">" shrinks but never enlarges.
    // Turning upright must come before -strip, which removes the orientation tag it reads.
    runner.runProcess({reg.IMAGE_MAGICK_PATH, QStringLiteral("-define"), QStringLiteral("jpeg:size=%1x%1").arg(side.toInt() * 2),
                       from + QStringLiteral("[0]"), QStringLiteral("-auto-orient"), QStringLiteral("-thumbnail"),
                       side + QLatin1Char('x') + side + QLatin1Char('>'), QStringLiteral("-strip"), QStringLiteral("-quality"),
                       QStringLiteral("75"), out});
    // The output file tells whether the run worked: `n` gives each image of a report its own name,
    // so without a new file there is nothing to open and the thumbnail stays empty.
    QFile f(out);
    // Thumbnails of 256 KiB or more are dropped, because the bytes are embedded in the page and
    // base64 adds a third to them.
    return f.open(QIODevice::ReadOnly) && f.size() < 256 * 1024 ? f.readAll() : QByteArray();
}

// The 160px picture boxes match HtmlReport::kThumbnailSide; change both together.
const char* kStyle = R"(
body { font: 14px/1.45 system-ui, sans-serif; margin: 2em auto; max-width: 1100px; padding: 0 1em; color: #1d2330; background: #fff; }
h1 { font-size: 1.6em; margin: 0 } h2 { font-size: 1.2em; margin-top: 2em; border-bottom: 1px solid #d6dbe4; padding-bottom: .2em }
.sub { color: #5b6473; margin-top: .2em }
.ctl { color: #b3261e; font-family: monospace }
.cards { display: flex; flex-wrap: wrap; gap: .6em; margin-top: 1em }
.card { border: 1px solid #d6dbe4; border-radius: 6px; padding: .5em .9em; min-width: 8em }
.card b { display: block; font-size: 1.35em } .card.bad b { color: #b42318 } .card.good b { color: #1a7f37 }
table { border-collapse: collapse; width: 100%; margin-top: .5em } th, td { text-align: left; padding: .25em .5em; border-bottom: 1px solid #eceff4; vertical-align: top }
th { color: #5b6473; font-weight: 600 } td.num { text-align: right; white-space: nowrap } td.path { word-break: break-all }
.id { font-family: ui-monospace, monospace; background: #f1f3f7; border-radius: 3px; padding: 0 .3em }
.more { color: #5b6473 } .pics { display: flex; flex-wrap: wrap; gap: 1em }
figure { margin: 0; border: 1px solid #d6dbe4; border-radius: 6px; padding: .5em; width: 344px }
figure img { width: 160px; height: 160px; object-fit: contain; background: #f1f3f7 }
figcaption { font-size: .85em; color: #3b4352; word-break: break-all }
svg text { font: 11px system-ui, sans-serif; fill: #3b4352 }
)";

}  // namespace

// Bin 0 holds files that grew, and the others are 5 % wide: 0 and 4.9 go to bin 1, 5 to bin 2, 97
// to bin 20. Exactly 100 would give 21, so it is held to the last bin.
int HtmlReport::binOf(double s)
{
    if (s < 0)
        return 0;
    return std::min(kBins - 1, 1 + int(s / 5.0));
}

// Every row counts in the totals. After that a failure feeds the failure lists and leaves, and a
// row without a saving (skipped, for instance) leaves too, so the histogram, the worst lists and
// the sample hold converted rows alone.
void HtmlReport::add(const Outcome& o)
{
    ++m_rows;
    m_totals.add(o);
    if (o.status == OutcomeStatus::Failed) {
        // Failures without an id are grouped under "?", so the counts by id still add up to all
        // failures.
        const QString id = o.id.isEmpty() ? QStringLiteral("?") : o.id;
        ++m_failuresById[id];
        // The first message seen for an id stays as its example.
        if (!m_reasonById.contains(id))
            m_reasonById.insert(id, o.message);
        // Past the limit a failure is still counted by id and in the totals, but its row is not
        // kept.
        if (m_failures.size() < kFailuresListed)
            m_failures.append(o);
        return;
    }
    const auto s = saving(o);
    if (!s)
        return;
    ++m_bins[binOf(*s)];
    keepFirst(m_leastSaving, o, kWorst, lessSaving);
    if (o.score >= 0)
        keepFirst(m_lowestScore, o, kWorst, lowerScore);
    // A fair sample of every converted row, whatever their number (reservoir sampling).
    ++m_converted;
    // The first kSample rows fill the sample; later ones can only replace a row in it.
    if (m_sample.size() < kSample) {
        m_sample.append(o);
    } else {
        // A xorshift step. Its state must never be 0, or it would stay 0. The start value is
        // fixed, so the same rows in the same order give the same sample.
        m_random ^= m_random << 13, m_random ^= m_random >> 7, m_random ^= m_random << 17;
        // m_converted already includes this row, so its chance of entering is kSample in
        // m_converted: for the 24th row `at` runs from 0 to 23, and 12 of those 24 values let it
        // in.
        const quint64 at = m_random % quint64(m_converted);
        if (at < quint64(kSample))
            m_sample[int(at)] = o;
    }
}

// Rows are told apart by result path, so one that is in several lists appears once, at its first
// place. At most 20 + 20 + 12 = 52 rows come out.
QList<Outcome> HtmlReport::pictured() const
{
    QList<Outcome> out;
    QSet<QString> seen;
    for (const QList<Outcome>* list : {&m_lowestScore, &m_leastSaving, &m_sample})
        for (const Outcome& o : *list)
            if (out.size() < 2 * kWorst + kSample && !seen.contains(o.result)) {
                seen.insert(o.result);
                out.append(o);
            }
    return out;
}

// Appends the sections from top to bottom to one string. Names, messages and settings come from
// outside the program, so they must pass through esc() before they enter the markup.
QByteArray HtmlReport::html(const QString& title, const QHash<QString, std::pair<QByteArray, QByteArray>>& thumbnails) const
{
    QString h;
    h.reserve(64 * 1024);
    // The policy makes the browser refuse scripts and anything loaded from elsewhere. It allows
    // inline styles and data: images, so a picture given by a file path would not show.
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
                        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
                        "style-src 'unsafe-inline'\">\n<meta name=\"viewport\" content=\"width=device-width\">\n");
    // Both texts go in with one arg() call, which replaces the markers in a single pass: a percent
    // sign in the title or in the style sheet is not taken for a marker.
    h += QStringLiteral("<title>Kestrova report: %1</title>\n<style>%2</style></head><body>\n").arg(esc(title), QString::fromUtf8(kStyle));
    h += QStringLiteral("<h1>Kestrova report</h1>\n<p class=\"sub\">%1 · %2 files · written %3</p>\n")
             .arg(esc(title))
             .arg(m_rows)
             .arg(QDateTime::currentDateTime().toString(Qt::ISODate));

    // Totals.
    const BatchTotals& t = m_totals;
    auto card = [&](const QString& label, const QString& value, const char* cls = "") {
        h += QStringLiteral("<div class=\"card %1\">%2<b>%3</b></div>").arg(QLatin1String(cls), esc(label), esc(value));
    };
    h += QStringLiteral("<div class=\"cards\">");
    card(QStringLiteral("Converted"), QString::number(t.converted), "good");
    card(QStringLiteral("Failed"), QString::number(t.failed), t.failed ? "bad" : "");
    card(QStringLiteral("Skipped"), QString::number(t.skipped));
    card(QStringLiteral("Saved too little (kept)"), QString::number(t.savedTooLittle));
    card(QStringLiteral("Canceled"), QString::number(t.canceled));
    card(QStringLiteral("With warnings"), QString::number(t.withWarnings));
    card(QStringLiteral("Before"), bytes(t.sourceBytes));
    card(QStringLiteral("After"), bytes(t.resultBytes));
    // Worked out from the summed sizes, so large files weigh more than small ones; it is not the
    // mean of the savings per file.
    card(QStringLiteral("Saved"), t.sourceBytes > 0 ? percent(100.0 * (1.0 - double(t.resultBytes) / double(t.sourceBytes)))
                                                    : QStringLiteral("–"), "good");
    h += QStringLiteral("</div>\n");

    // The savings histogram: one bar per 5 %, as SVG drawn here.
    h += QStringLiteral("<h2>Savings per file</h2>\n");
    // Starts at 1 because the bar heights are divided by it, and a batch without converted files
    // has only empty bins.
    int most = 1;
    for (int c : m_bins)
        most = std::max(most, c);
    const int barW = 44, height = 160, top = 20;
    h += QStringLiteral("<svg width=\"%1\" height=\"%2\" role=\"img\" aria-label=\"Files by saving\">").arg(kBins * barW + 20).arg(height + top + 40);
    for (int i = 0; i < kBins; ++i) {
        // A bin with files gets at least one pixel: 1 file beside a bin of 1000 would come to 0.16
        // and vanish.
        const int barH = m_bins[i] ? std::max(1, int(double(m_bins[i]) * height / most)) : 0;
        // SVG's y grows downwards, so a bar starts at top + height - barH to stand on the
        // baseline. The tallest starts at y = 20, which leaves room for its count above it.
        const int x = 10 + i * barW;
        h += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>")
                 .arg(x).arg(top + height - barH).arg(barW - 6).arg(barH).arg(i == 0 ? QStringLiteral("#d1495b") : QStringLiteral("#3d7dd8"));
        h += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>").arg(x + (barW - 6) / 2).arg(top + height - barH - 4).arg(m_bins[i]);
        // The label is the bin's lower edge: bin 1 reads 0 and bin 20 reads 95.
        const QString label = i == 0 ? QStringLiteral("grew") : QStringLiteral("%1").arg((i - 1) * 5);
        h += QStringLiteral("<text x=\"%1\" y=\"%2\" text-anchor=\"middle\">%3</text>").arg(x + (barW - 6) / 2).arg(top + height + 16).arg(label);
    }
    h += QStringLiteral("<text x=\"10\" y=\"%1\">saving from … % (bars of 5 %)</text></svg>\n").arg(top + height + 34);

    // The score columns are switched in the heading and in the rows by the same flag; the two must
    // stay in step.
    auto rowsTable = [&](const QList<Outcome>& rows, bool withScore) {
        h += QStringLiteral("<table><tr><th>Result</th><th>Before</th><th>After</th><th>Saving</th>%1</tr>\n")
                 .arg(withScore ? QStringLiteral("<th>Score</th><th>Setting</th>") : QString());
        for (const Outcome& o : rows) {
            h += QStringLiteral("<tr><td class=\"path\">%1</td><td class=\"num\">%2</td><td class=\"num\">%3</td><td class=\"num\">%4</td>")
                     .arg(esc(displayPath(o.result)), bytes(o.sourceBytes), bytes(o.resultBytes), percent(saving(o)));
            if (withScore)
                h += QStringLiteral("<td class=\"num\">%1</td><td>%2</td>").arg(o.score, 0, 'f', 2).arg(esc(o.setting));
            h += QStringLiteral("</tr>\n");
        }
        h += QStringLiteral("</table>\n");
    };
    h += QStringLiteral("<h2>Least savings</h2>\n");
    if (m_leastSaving.isEmpty())
        h += QStringLiteral("<p class=\"more\">No file was converted.</p>\n");
    else
        rowsTable(m_leastSaving, false);
    // Left out altogether when no converted row carried a score.
    if (!m_lowestScore.isEmpty()) {
        h += QStringLiteral("<h2>Lowest scores</h2>\n");
        rowsTable(m_lowestScore, true);
    }

    h += QStringLiteral("<h2>Failures</h2>\n");
    if (m_failuresById.isEmpty()) {
        h += QStringLiteral("<p class=\"more\">None.</p>\n");
    } else {
        QList<QString> ids = m_failuresById.keys();
        // Most frequent first, then by id. The keys come out of the hash in no set order, so the
        // tie rule is what makes the order repeatable.
        std::sort(ids.begin(), ids.end(), [&](const QString& a, const QString& b) {
            return m_failuresById[a] != m_failuresById[b] ? m_failuresById[a] > m_failuresById[b] : a < b;
        });
        h += QStringLiteral("<table><tr><th>Id</th><th>Files</th><th>Why</th></tr>\n");
        for (const QString& id : ids) {
            // An id without a known reason shows its example message instead; the example also
            // stands in small print below in either case.
            const QString why = reasonFor(id);
            h += QStringLiteral("<tr><td><span class=\"id\">%1</span></td><td class=\"num\">%2</td><td>%3<br><span class=\"more\">%4</span></td></tr>\n")
                     .arg(esc(id)).arg(m_failuresById[id]).arg(esc(why.isEmpty() ? m_reasonById[id] : why), esc(m_reasonById[id]));
        }
        h += QStringLiteral("</table>\n<table><tr><th>Source</th><th>Id</th><th>Message</th></tr>\n");
        for (const Outcome& o : m_failures)
            h += QStringLiteral("<tr><td class=\"path\">%1</td><td><span class=\"id\">%2</span></td><td>%3</td></tr>\n")
                     .arg(esc(displayPath(o.source)), esc(o.id), esc(o.message));
        h += QStringLiteral("</table>\n");
        // With 620 failures and 500 listed, the line says 120 more.
        if (t.failed > m_failures.size())
            h += QStringLiteral("<p class=\"more\">… and %1 more failures (the results file lists every one).</p>\n").arg(t.failed - m_failures.size());
    }

    // Without thumbnails, as when write() had no runner, the whole section is left out.
    if (!thumbnails.isEmpty()) {
        h += QStringLiteral("<h2>Before and after</h2>\n<p class=\"more\">The lowest scores and least savings first, then "
                            "files picked at random.</p>\n<div class=\"pics\">\n");
        for (const Outcome& o : pictured()) {
            const auto it = thumbnails.constFind(o.result);
            if (it == thumbnails.cend())
                continue;
            // Empty bytes give an image without a source, whose alternative text then reads
            // "before (gone)" or "after (gone)".
            auto img = [](const QByteArray& jpeg, const QString& alt) {
                return jpeg.isEmpty() ? QStringLiteral("<img alt=\"%1 (gone)\">").arg(alt)
                                      : QStringLiteral("<img alt=\"%1\" src=\"data:image/jpeg;base64,%2\">")
                                            .arg(alt, QString::fromLatin1(jpeg.toBase64()));
            };
            // All seven values go in with one call, so a file name that contains "%5" is shown as
            // it is.
            h += QStringLiteral("<figure>%1 %2<figcaption>before · after: %3<br>%4 → %5 (%6)%7</figcaption></figure>\n")
                     .arg(img(it->first, QStringLiteral("before")), img(it->second, QStringLiteral("after")),
                          esc(QFileInfo(displayPath(o.result)).fileName()), bytes(o.sourceBytes), bytes(o.resultBytes),
                          percent(saving(o)),
                          o.score >= 0 ? QStringLiteral(", score %1").arg(o.score, 0, 'f', 1) : QString());
        }
        h += QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body></html>\n");
    return h.toUtf8();
}

// Returns an empty text on success. Rows must all have been added before, since the page reflects
// the state at this moment.
QString HtmlReport::write(const QString& path, const QString& title, const ToolRunner* runner) const
{
    QHash<QString, std::pair<QByteArray, QByteArray>> thumbnails;
    if (runner) {
        // The folder and the intermediate images go away at the end of this block; by then the
        // thumbnails are in memory.
        QTemporaryDir dir;
        int n = 0;
        for (const Outcome& o : pictured()) {
            // `n` moves on for both images of a row, so no two share a file name in the temporary
            // folder.
            const QByteArray before = thumbnail(*runner, o.source, dir, n++);
            thumbnails.insert(o.result, {before, thumbnail(*runner, o.result, dir, n++)});
        }
    }
    // The data goes to a temporary file that takes the target's name on commit(), so a failed
    // write leaves an earlier report as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return f.errorString();
    const QByteArray page = html(title, thumbnails);
    if (f.write(page) != page.size() || !f.commit())
        return f.errorString();
    return {};
}
