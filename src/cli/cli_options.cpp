/*
 * Turns the paths and JSON files a command line names into items, parameters and settings, and
 * works out where each result would go. collectItems and collectListed share one folder scan that
 * appends to their list; they differ in the anchor they pass and in whether duplicates are
 * removed. The anchor travels with the item to plannedOutput, which hands it to getOutputDir.
 * Sharding rests on the item's path text alone. loadParams and loadSettings return an error text,
 * empty on success.
 */
#include "cli/cli_options.h"

#include "core/files/siblings.h"

#include "cli/state_files.h"
#include "core/files/fs_utils.h"
#include "core/files/json_file.h"
#include "core/files/native_names.h"
#include "core/files/pathing.h"
#include "core/files/scan_dir.h"
#include "core/files/unique_items.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringBuilder>

#include <algorithm>

namespace {
// Every file found gets the same `anchor`. `rejected` may be null, and then unaccepted files are
// dropped uncounted.
void scan(const QString& folder, const QString& anchor, QList<Item>& out, int* rejected, ScanAliases* aliases = nullptr)
{
    // Straight into the items, then sorted by path: a million paths are not listed twice.
    const qsizetype first = out.size();
    scanDirEach(folder, [&](const QString& dir, QStringList&& names, QList<qint64>&&) {
        // The root folder already ends in a slash; adding another would give "//a.jpg" and break
        // comparisons of path text.
        const QString prefix = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
        for (const QString& n : std::as_const(names)) {
            QString f = prefix % n;  // one allocation of the exact size (+ would leave room to grow)
            if (isAcceptedInput(f))
                out.append({std::move(f), anchor});
            else if (rejected)
                ++*rejected;
        }
        return true;
    }, false, 20000, aliases);
    // Sorting starts at `first`, so items of paths given earlier keep their place ahead of this
    // folder's.
    std::sort(out.begin() + first, out.end(), [](const Item& a, const Item& b) { return a.path < b.path; });
}

QString loadJson(const QString& file, ordered_json& json)
{
    if (const QString e = readJsonFile(file, json); !e.isEmpty())
        return QStringLiteral("%1: %2").arg(file, e);
    return {};
}
}  // namespace

// Items follow the order of the given paths, each folder's files sorted within it.
QList<Item> collectItems(const QStringList& paths, int* rejected)
{
    QList<Item> out;
    const bool alone = paths.size() == 1;
    ScanAliases aliases;
    bool folder = false;
    for (const QString& p : paths) {
        const QString abs = absoluteNativePath(p);
        // A name that is not valid UTF-8 is out of Qt's reach; ask the system directly.
        std::error_code ec;
        const auto status = std::filesystem::status(fsPath(abs), ec);
        if (std::filesystem::is_directory(status)) {
            folder = true;
            // For "/a/b" given alone the anchor is "/a/b"; given beside another path it is "/a",
            // so the folder's own name stays part of the path below the anchor.
            scan(abs, alone ? abs : parentFolder(abs), out, rejected, &aliases);
        } else if (std::filesystem::is_regular_file(status)) {
            if (isAcceptedInput(abs))
                out.append({abs, parentFolder(abs)});
            else if (rejected)
                ++*rejected;
        } else if (rejected && std::filesystem::exists(std::filesystem::symlink_status(fsPath(abs), ec))) {
            // Reached by a dangling link or a device, for instance: symlink_status looks at the
            // link itself, not at its target.
            ++*rejected;  // a path that is not there is a failed row of its own (C0), counted once
        }
    }
    // One folder, and no link or mount point in it: each file was listed under one path.
    if (alone && folder && aliases.none())
        return out;
    // Paths may overlap, such as a folder and a file inside it, so the same file can be in the
    // list twice here.
    return uniqueItems(std::move(out));
}

// Duplicates are kept here; gatherInputs merges this list with the other items and then runs
// uniqueItems. `outside` must not be null, while `rejected` may be.
QList<Item> collectListed(const QStringList& paths, const QString& root, int* rejected, QStringList* outside)
{
    QList<Item> out;
    const QString top = absoluteNativePath(root);
    // The closing slash makes the test stop at a folder boundary: with root "/data/in",
    // "/data/input/x.jpg" must not count as inside.
    const QString prefix = top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/');
    for (const QString& p : paths) {
        const QString abs = absoluteNativePath(p);
        if (abs != top && !abs.startsWith(prefix)) {
            outside->append(abs);
            continue;
        }
        std::error_code ec;
        const auto status = std::filesystem::status(fsPath(abs), ec);
        if (std::filesystem::is_directory(status))
            scan(abs, top, out, rejected);
        else if (std::filesystem::is_regular_file(status) && isAcceptedInput(abs))
            out.append({abs, top});
        else if (rejected)
            ++*rejected;
    }
    return out;
}

QString loadParams(const QString& file, ConversionParams& into, int* threads, bool* fromState)
{
    ordered_json json;
    if (QString e = loadJson(file, json); !e.isEmpty())
        return e;
    if (state_files::isStateFile(json)) {
        if (fromState)
            *fromState = true;
        const ordered_json& widgets = json["widgets"];
        // Either of these two widgets marks the state that applyModify reads; any other state goes
        // to applyOutput, the only branch that can set `threads`.
        QString e = widgets.contains("downscale_cb") || widgets.contains("metadata_cmb")
                        ? state_files::applyModify(json, into)
                        : state_files::applyOutput(json, into, threads);
        return e.isEmpty() ? e : QStringLiteral("%1: %2").arg(file, e);
    }
    // The record is applied before the defaults are looked up, because they depend on the format
    // it may just have set.
    if (QString e = records::applyJson(json, into); !e.isEmpty())
        return QStringLiteral("%1: %2").arg(file, e);
    // Quality and effort not given take the chosen format's own defaults, as in the window.
    if (json.is_object() && json.contains("format")) {
        // A file with "format" and "quality" keeps its quality and takes only the default effort,
        // if the format has one. A file without "format" leaves the quality and effort already in
        // `into` alone.
        const auto defaults = records::formatDefaults(into.format);
        if (!json.contains("quality") && defaults.first)
            into.quality = *defaults.first;
        if (!json.contains("effort") && defaults.second)
            into.effort = *defaults.second;
    }
    return {};
}

QString loadSettings(const QString& file, AppSettings& into)
{
    ordered_json json;
    if (QString e = loadJson(file, json); !e.isEmpty())
        return e;
    if (state_files::isStateFile(json)) {
        const QString e = state_files::applySettings(json, into);
        return e.isEmpty() ? e : QStringLiteral("%1: %2").arg(file, e);
    }
    if (QString e = records::applyJson(json, into); !e.isEmpty())
        return QStringLiteral("%1: %2").arg(file, e);
    return {};
}

// An empty list is also what an empty file gives, so a failure shows only in `error`, which is
// left untouched on success.
QStringList readPathList(const QString& file, bool nulSeparated, QString* error)
{
    QFile f;
    const bool ok = file == QLatin1String("-") ? f.open(stdin, QIODevice::ReadOnly) : (f.setFileName(file), f.open(QIODevice::ReadOnly));
    if (!ok) {
        *error = QStringLiteral("%1: %2").arg(file, f.errorString());
        return {};
    }
    const QByteArray all = f.readAll();
    QStringList out;
    // "a.jpg\r\nb.jpg\n" splits into "a.jpg\r", "b.jpg" and an empty piece; the first loses its
    // "\r", the last is dropped, and two paths remain.
    for (const QByteArray& line : all.split(nulSeparated ? '\0' : '\n')) {
        QByteArray p = line;
        // In NUL-separated input a trailing "\r" can be part of the file name, so it stays.
        if (!nulSeparated && p.endsWith('\r'))
            p.chop(1);
        if (!p.isEmpty())
            out << decodeNativeName(p);
    }
    return out;
}

// Separate runs must agree on this value to split the work between them, so changing any constant
// or step moves paths to other shards.
quint64 stableHash(const QString& path)
{
    quint64 h = 1469598103934665603ULL;
    for (const char c : path.toUtf8()) {
        // Whether char is signed depends on the platform; without the cast, bytes above 127 could
        // hash differently from machine to machine.
        h ^= quint8(c);
        h *= 1099511628211ULL;
    }
    // Final mixing, so that paths differing only in their last characters spread evenly
    // over any number of shards.
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

// `k` counts from 0 to n - 1 and `n` must not be 0. A hash of 10 with n = 4 falls in shard 2 and
// in no other.
bool inShard(const QString& path, int k, int n) { return stableHash(path) % quint64(n) == quint64(k); }

QList<Item> inShard(const QList<Item>& items, int k, int n)
{
    QList<Item> out;
    for (const Item& item : items)
        if (inShard(item.path, k, n))
            out << item;
    return out;
}

namespace {
// A path's folder and name. A path that is absolute and clean already (as listed paths are) is
// split at its last slash, which spares QFileInfo's work on a million paths.
std::pair<QString, QString> folderAndName(const QString& path)
{
    const QChar slash = QLatin1Char('/');
    if (path.startsWith(slash) && !path.endsWith(slash) && !path.contains(QLatin1String("//"))
        && !path.contains(QLatin1String("/./")) && !path.contains(QLatin1String("/../"))
        && !path.endsWith(QLatin1String("/.")) && !path.endsWith(QLatin1String("/.."))) {
        // For "/x.jpg" the last slash is at 0 and the text before it is empty, so the folder is
        // given as "/" itself.
        const qsizetype at = path.lastIndexOf(slash);
        return {at == 0 ? QString(slash) : path.left(at), path.mid(at + 1)};
    }
    // Relative paths and those with "." or ".." parts or doubled slashes come here; absolutePath
    // resolves a relative one against the current directory.
    const QFileInfo info(path);
    return {info.absolutePath(), info.fileName()};
}
}  // namespace

QString plannedOutput(const Item& item, const ConversionParams& p, SiblingIndex* siblings)
{
    const auto [folder, name] = folderAndName(item.path);
    const QString dir =
        getOutputDir(folder, item.anchor, p.custom_output_dir, p.custom_output_dir_path, p.keep_dir_struct);
    // Braces stand for a choice made only during conversion: the plan then shows a name like
    // "photo.{png,webp,jxl}".
    QString ext;
    if (p.format == Format::LosslessJpegRecompression)
        ext = QStringLiteral("jxl");
    else if (p.format == Format::JpegReconstruction)
        ext = p.jxl_png_fallback ? QStringLiteral("{jpg,png}") : QStringLiteral("jpg");
    else if (p.format == Format::SmallestLossless)
        ext = QStringLiteral("{png,webp,jxl}");
    else if (p.format == Format::SmallestAtScore)
        ext = QStringLiteral("{jxl,avif,webp}");
    else
        ext = getExtension(p.format).value_or(QString());
    const QString stem = SiblingIndex::stemOf(name);
    // Slot 0 is used without an index, and also for a brace extension, since siblings can't be
    // compared on an extension not yet known.
    const int slot = siblings && !ext.startsWith(QLatin1Char('{')) ? siblings->slot(item.path, ext) : 0;
    const QString result = fittingName(stem, QLatin1Char('.') + ext, slot);  // the name the worker gives
    if (dir.isEmpty())
        return QDir(dir).filePath(result);
    return dir.endsWith(QLatin1Char('/')) ? dir + result : dir + QLatin1Char('/') + result;
}
