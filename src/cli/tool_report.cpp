/*
 * Prints one table row per checked tool on standard output, then the problems, missing features
 * and notes on standard error. A path counts as found only if a file is there now, so a recorded
 * path whose file has gone is shown as none. The exit code follows from the availability alone: a
 * row marked FAIL does not change it.
 */
#include "cli/tool_report.h"

#include "cli/terminal.h"
#include "core/files/native_names.h"

#include <QFileInfo>

#include <cstdio>

using terminal::err;

int reportTools(const QList<tool_check::Result>& checked, const tool_features::Availability& available)
{
    for (const tool_check::Result& r : checked) {
        const bool found = !r.path.isEmpty() && QFileInfo(r.path).isFile();
        const QString package = tool_features::packageOf(r.tool);
        const QString where = found ? QString::fromLocal8Bit(nativePath(r.path))
                              : package.isEmpty() ? QStringLiteral("not found")
                                                  : QStringLiteral("not found (package %1)").arg(package);
        std::printf("%-12s %-10s %s  %s\n", qPrintable(r.tool), qPrintable(r.version.isEmpty() ? QStringLiteral("-") : r.version),
                    !found ? "none" : r.problems.isEmpty() ? "ok  " : "FAIL", qPrintable(where));
    }
    // The table is flushed before anything goes to standard error, so the two keep their order
    // when both end in one terminal or log.
    std::fflush(stdout);
    bool complete = true;
    for (const tool_check::Result& r : checked)
        if (!r.path.isEmpty() && QFileInfo(r.path).isFile())
            for (const QString& p : r.problems)
                err(QStringLiteral("kestrova-cli: %1").arg(p));
    for (const QString& why : available.formats) {
        err(QStringLiteral("kestrova-cli: not available: %1").arg(why));
        complete = false;
    }
    for (const QString& why : {available.targetScore, available.exifTool})
        if (!why.isEmpty()) {
            err(QStringLiteral("kestrova-cli: not available: %1").arg(why));
            complete = false;
        }
    // Notes leave `complete` alone: with nothing but notes the exit code is still 0.
    for (const QString& note : available.notes)
        err(QStringLiteral("kestrova-cli: note: %1").arg(note));
    return complete ? 0 : 2;
}
