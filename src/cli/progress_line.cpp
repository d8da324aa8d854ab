/*
 * Builds the status line from one State and a width, keeping nothing between calls. The facts are
 * laid out first, the bar gets spare width, and the file name takes what is still left.
 */
#include "cli/progress_line.h"

#include "model/outcome.h"

#include <algorithm>

namespace progress_line {

QString render(const State& s, int columns)
{
    // Widened to 64 bits first, as done * 100 can pass the int range on a very large batch.
    const int percent = s.total > 0 ? int(qint64(s.done) * 100 / s.total) : 0;
    const QString counts = QStringLiteral("%1/%2").arg(s.done).arg(s.total);
    const QString bytes = s.sourceBytes > 0
                              ? QStringLiteral("%1 \u2192 %2").arg(formatBytes(s.sourceBytes), formatBytes(s.resultBytes))
                              : QString();
    auto join = [](const QStringList& parts) {
        QStringList kept;
        for (const QString& p : parts)
            if (!p.isEmpty())
                kept << p;
        return kept.join(QStringLiteral("  "));
    };
    auto bar = [&](int width) {
        const int filled = s.total > 0 ? int(qint64(s.done) * width / s.total) : 0;
        return QStringLiteral("[") + QString(filled, QLatin1Char('#')) + QString(width - filled, QLatin1Char('.'))
               + QStringLiteral("]");
    };
    const QString head = QStringLiteral("%1%").arg(percent, 3);
    // The widest bar that leaves room for the facts, then the file name in what is left.
    const QString facts = join({counts, bytes, s.timeLeft});
    // With 80 columns, a head of 4 and facts of 40, 80 - 44 - 4 - 20 gives a bar of 12; under 5 no
    // bar is drawn.
    int barWidth = std::clamp(columns - int(head.size() + facts.size()) - 4 - 20, 0, 30);
    QString line = join({head + (barWidth >= 5 ? QLatin1Char(' ') + bar(barWidth) : QString()), facts});
    if (line.size() > columns)
        line = join({head, counts, s.timeLeft});
    const int room = columns - int(line.size()) - 2;
    if (!s.current.isEmpty() && room >= 8) {
        // Keeps the end of a long name, with one column spent on the ellipsis.
        const QString name = s.current.size() <= room ? s.current : QStringLiteral("\u2026") + s.current.right(room - 1);
        line += QStringLiteral("  ") + name;
    }
    return line.left(std::max(columns, 0));
}

}  // namespace progress_line
