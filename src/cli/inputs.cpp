#include "cli/inputs.h"

#include "cli/cli_options.h"
#include "cli/terminal.h"
#include "core/engine/error_ids.h"
#include "core/files/fs_utils.h"
#include "core/files/pathing.h"
#include "core/files/unique_items.h"

#include <QDir>
#include <QFileInfo>

#include "core/files/native_names.h"

#include <filesystem>

namespace {
// A path given that is not there, or a folder that cannot be listed, is a failed row of its
// own: reported with the others, and the run's exit says so.
QList<Outcome> missingPaths(const QStringList& paths)
{
    QList<Outcome> missing;
    for (const QString& p : paths) {
        Outcome o;
        o.source = absoluteNativePath(p);
        if (!std::filesystem::exists(std::filesystem::symlink_status(fsPath(p)))) {
            o.id = QString::fromLatin1(errid::C0.id);
            o.message = QString::fromLatin1(errid::C0.text);
        } else if (QFileInfo(p).isDir() && !(QFileInfo(p).isReadable() && QFileInfo(p).isExecutable())) {
            o.id = QString::fromLatin1(errid::S7.id);
            o.message = QString::fromLatin1(errid::S7.text).arg(QStringLiteral("The folder cannot be listed (permission denied)."));
        } else {
            continue;
        }
        missing.append(o);
    }
    return missing;
}
}  // namespace

QString gatherInputs(const Request& r, Inputs& in)
{
    in.missing = missingPaths(r.paths + r.listed);
    // One folder is converted (or planned) as it is listed, unless "Replace" needs every source
    // known before the first result is placed.
    const bool plan = r.action == Request::Action::DryRun;
    if ((plan || (r.action == Request::Action::Convert && r.params.if_file_exists != Collision::Replace))
        && r.paths.size() == 1 && r.listed.isEmpty() && in.missing.isEmpty()) {
        const QString abs = absoluteNativePath(r.paths.first());
        std::error_code ec;
        if (std::filesystem::is_directory(std::filesystem::status(fsPath(abs), ec))) {
            in.listedWhileConverting = abs;
            return {};
        }
    }
    in.items = collectItems(r.paths, &in.rejected);
    if (!r.listed.isEmpty()) {
        QString root = r.root;
        if (root.isEmpty())  // the deepest folder that holds every listed file
            for (const QString& f : r.listed)
                root = commonFolder(root, parentFolder(absoluteNativePath(f)));
        if (!QFileInfo(root).isDir())
            return QStringLiteral("--root: not a folder: %1").arg(terminal::escaped(root));
        QStringList outside;
        in.items = uniqueItems(in.items + collectListed(r.listed, root, &in.rejected, &outside));  // each file once
        if (!outside.isEmpty())
            return QStringLiteral("--files-from: %1 paths are not under %2, e.g. %3")
                .arg(outside.size())
                .arg(terminal::escaped(root), terminal::escaped(outside.first()));
    }
    // Results of this run's own sources, made by an earlier run or another shard, are no new
    // images; left out before the shards are cut, so every shard agrees.
    in.items = withoutOwnResults(in.items, resultExtensions(r.params.format), &in.ownResults, &in.protectedSources);
    if (r.shardN > 1) {
        in.items = inShard(in.items, r.shardK, r.shardN);
        // A path that is not there is reported by the one shard it would belong to.
        in.missing.removeIf(
            [&r](const Outcome& o) { return !inShard(o.source, r.shardK, r.shardN); });
    }
    return {};
}
