/*
 * Compares finished files by their size on disk and deletes the losers. Every size is read before
 * a loser is removed, so a missing or unreadable candidate leads to clean-up of the whole set and
 * an exception.
 */
#include "core/engine/keep_smallest.h"

#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/files/native_names.h"

#include <QFileInfo>

#include <filesystem>

namespace {
namespace fs = std::filesystem;

// Removes every candidate that exists; a file already gone is no failure.
void removeAll(const QStringList& candidates, const TrialRows& rows)
{
    for (const QString& c : candidates) {
        // exists() follows links, so a dangling link needs the second test to be removed too.
        if (!QFileInfo::exists(c) && !QFileInfo(c).isSymLink())
            continue;
        if (const auto error = removeFile(c))
            throw FileException(rows.cleanup, *error);
    }
}
}  // namespace

qsizetype keepSmallest(const QStringList& candidates, const TrialRows& rows)
{
    QList<std::uintmax_t> sizes;
    for (const QString& c : candidates) {
        if (!QFileInfo(c).isFile()) {
            removeAll(candidates, rows);
            throw FileException(errid::F2);
        }
        std::error_code ec;
        const auto size = fs::file_size(fsPath(c), ec);
        if (ec) {
            removeAll(candidates, rows);
            throw FileException(rows.size, osErrorText(ec, c));
        }
        sizes << size;
    }
    qsizetype best = 0;
    // The strict comparison lets the earlier file win a tie: sizes 900, 700, 700 give index 1.
    for (qsizetype i = 1; i < sizes.size(); ++i)
        if (sizes[i] < sizes[best])
            best = i;
    for (qsizetype i = 0; i < candidates.size(); ++i)
        if (i != best)
            if (const auto error = removeFile(candidates[i]))
                throw FileException(rows.drop, *error);
    return best;
}
