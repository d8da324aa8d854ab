/*
 * Turns byte counts into short size and saving texts, with numbers written in the style of the
 * locale passed in.
 */
#include "model/outcome.h"

#include <cmath>

QString formatBytes(qint64 bytes, const QLocale& locale)
{
    if (bytes < 1000)
        return QStringLiteral("%1 B").arg(locale.toString(bytes));
    static const char* const units[] = {"kB", "MB", "GB", "TB", "PB"};
    double v = double(bytes);
    int u = -1;
    // One decimal would round 999.95 up to 1000.0, so 999950 bytes gives "1.0 MB", not "1000.0
    // kB". Input here is at least 1000, so the loop runs and u is a valid index.
    while (v >= 999.95 && u < 4) {
        v /= 1000.0;
        ++u;
    }
    return QStringLiteral("%1 %2").arg(locale.toString(v, 'f', 1), QLatin1String(units[u]));
}

QString formatSaving(qint64 before, qint64 after, const QLocale& locale)
{
    QString text = QStringLiteral("%1 \u2192 %2").arg(formatBytes(before, locale), formatBytes(after, locale));
    if (before > 0) {
        const double change = 100.0 * double(after - before) / double(before);
        // A true minus sign, and no "-0.0".
        const bool zero = QString::number(std::abs(change), 'f', 1) == QLatin1String("0.0");
        const QString number = locale.toString(std::abs(change), 'f', 1);
        text += QStringLiteral(" (%1%2 %)").arg(zero ? QString() : change < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"), number);
    }
    return text;
}
