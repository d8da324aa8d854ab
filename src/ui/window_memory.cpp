/*
 * Keeps one in-process copy of Window.json. memory() fills it on first use, the getters pick
 * values out of it, and the setters change it and then write the whole document back through
 * save(). Keys that are not used here survive a write, since the document is kept as it was read.
 */
#include "ui/window_memory.h"

#include "core/files/json_file.h"
#include "model/constants.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace window_memory {
namespace {
struct Memory {
    bool loaded = false;
    QString dir;
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
};

Memory& memory()
{
    static Memory m;
    if (!m.loaded) {
        // Set before the read, so a missing or malformed file is tried once and the empty object
        // stays in use.
        m.loaded = true;
        if (m.dir.isEmpty())
            m.dir = Constants::get().CONFIG_LOCATION;
        const QString file = QDir(m.dir).filePath(QStringLiteral("Window.json"));
        nlohmann::ordered_json j;
        if (QFileInfo::exists(file) && readJsonFile(file, j).isEmpty() && j.is_object())
            m.doc = j;
    }
    return m;
}

void save()
{
    Memory& m = memory();
    if (m.dir.isEmpty() || !QDir().mkpath(m.dir))
        return;
    // QSaveFile replaces the target only on commit(), so a failed write leaves the old file whole.
    QSaveFile f(QDir(m.dir).filePath(QStringLiteral("Window.json")));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QByteArray::fromStdString(m.doc.dump(4)) + '\n');
        f.commit();
    }
}

QString text(const nlohmann::ordered_json& j, const char* key)
{
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}
}  // namespace

QString folder(const QString& dialog)
{
    const auto& doc = memory().doc;
    const auto folders = doc.find("folders");
    if (folders == doc.end() || !folders->is_object())
        return {};
    const QString f = text(*folders, dialog.toStdString().c_str());
    // A remembered folder that is gone by now gives an empty text.
    return QFileInfo(f).isDir() ? f : QString();
}

void remember(const QString& dialog, const QString& path)
{
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    const QString dir = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    auto& doc = memory().doc;
    // A non-object here is replaced, since indexing an array or a text by name throws.
    if (!doc.contains("folders") || !doc["folders"].is_object())
        doc["folders"] = nlohmann::ordered_json::object();
    doc["folders"][dialog.toStdString()] = dir.toStdString();
    save();
}

QByteArray geometry()
{
    return QByteArray::fromBase64(text(memory().doc, "geometry").toLatin1());
}

void setGeometry(const QByteArray& geometry)
{
    memory().doc["geometry"] = geometry.toBase64().toStdString();
    save();
}

void setConfigDir(const QString& dir)
{
    Memory& m = memory();
    m.dir = dir;
    // Makes the memory() call below read again; an empty `dir` falls back to CONFIG_LOCATION.
    m.loaded = false;
    m.doc = nlohmann::ordered_json::object();
    memory();
}

}  // namespace window_memory
