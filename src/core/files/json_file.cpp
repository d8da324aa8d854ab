/*
 * Loads a JSON file behind checks that run from cheap to costly: file type, reported size, bytes
 * actually read, then parsing with a depth limit. Each failure returns its own text, and `into` is
 * assigned after a complete parse, so a failed read leaves the caller's document as it was.
 */
#include "core/files/json_file.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>

QString readJsonFile(const QString& path, nlohmann::ordered_json& into)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return QStringLiteral("not a regular file");
    if (info.size() > kMaxJsonFileBytes)
        return QStringLiteral("too large (%1 bytes; the limit is %2)").arg(info.size()).arg(kMaxJsonFileBytes);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return f.errorString();
    // One byte more than the limit is asked for, so a file that grew after the size check is
    // noticed instead of being cut short.
    const QByteArray bytes = f.read(kMaxJsonFileBytes + 1);
    if (bytes.size() > kMaxJsonFileBytes)
        return QStringLiteral("too large (the limit is %1 bytes)").arg(kMaxJsonFileBytes);
    try {
        const auto bounded = [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
            // Throwing stops the parser at once, and the handler below reports it like a syntax
            // error.
            if (depth > kMaxJsonDepth)
                throw std::runtime_error("nested too deeply");
            return true;
        };
        into = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), bounded);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
