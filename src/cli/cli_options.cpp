#include "cli/cli_options.h"

#include "data/allowed_input.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
void scan(const QString& folder, const QString& anchor, QList<Item>& out, int* rejected)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    std::sort(files.begin(), files.end());
    for (const QString& f : files) {
        if (ALLOWED_INPUT.contains(extensionOf(f)))
            out.append({QFileInfo(f).absoluteFilePath(), anchor});
        else if (rejected)
            ++*rejected;
    }
}

QString loadJson(const QString& file, ordered_json& json)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("%1: %2").arg(file, f.errorString());
    try {
        json = ordered_json::parse(f.readAll().toStdString());
    } catch (const std::exception& e) {
        return QStringLiteral("%1: %2").arg(file, QString::fromUtf8(e.what()));
    }
    return {};
}
}  // namespace

QList<Item> collectItems(const QStringList& paths, int* rejected)
{
    QList<Item> out;
    const bool alone = paths.size() == 1;
    for (const QString& p : paths) {
        const QFileInfo info(p);
        const QString abs = QDir::cleanPath(info.absoluteFilePath());
        if (info.isDir()) {
            scan(abs, alone ? abs : QFileInfo(abs).absolutePath(), out, rejected);
        } else if (info.isFile()) {
            if (ALLOWED_INPUT.contains(extensionOf(abs)))
                out.append({abs, info.absolutePath()});
            else if (rejected)
                ++*rejected;
        } else if (rejected) {
            ++*rejected;
        }
    }
    return out;
}

namespace {
// Reads a JSON file over a record; the error text names the file and the key.
template <typename Record>
QString loadRecord(const QString& file, Record& into, ordered_json& json)
{
    if (QString e = loadJson(file, json); !e.isEmpty())
        return e;
    if (QString e = records::applyJson(json, into); !e.isEmpty())
        return QStringLiteral("%1: %2").arg(file, e);
    return {};
}
}  // namespace

QString loadParams(const QString& file, ConversionParams& into)
{
    ordered_json json;
    if (QString e = loadRecord(file, into, json); !e.isEmpty())
        return e;
    // Quality and effort not given take the chosen format's own defaults, as in the window.
    if (json.is_object() && json.contains("format")) {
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
    return loadRecord(file, into, json);
}
