/*
 * Parses JSON under a nesting limit and picks typed values out of the result. Text and files go
 * through the same parser callback, which aborts by throwing; each parse function catches that and
 * reports it in its return value, as a discarded document or an error text. The lookups check the
 * type first, so a discarded document simply yields the fallback.
 */
#include "core/files/json_file.h"

#include <QFile>
#include <QFileInfo>

#include <climits>
#include <stdexcept>

namespace {
bool boundedDepth(int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&)
{
    // Returning false would only drop this value and let the parser go on deeper; throwing stops
    // it.
    if (depth > kMaxJsonDepth)
        throw std::runtime_error("nested too deeply");
    return true;
}
}  // namespace

nlohmann::ordered_json parseBoundedJson(const std::string& text)
{
    try {
        return nlohmann::ordered_json::parse(text, boundedDepth);
    } catch (const std::exception&) {
        return nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    }
}

bool boolOr(const nlohmann::ordered_json& object, const char* key, bool fallback)
{
    if (!object.is_object())
        return fallback;
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

int intOr(const nlohmann::ordered_json& object, const char* key, int fallback)
{
    if (!object.is_object())
        return fallback;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer())
        return fallback;
    // Read wide before narrowing: 3000000000 exceeds INT_MAX and gives the fallback instead of a
    // wrapped number.
    const auto v = it->get<long long>();
    return v < INT_MIN || v > INT_MAX ? fallback : int(v);
}

std::string stringOr(const nlohmann::ordered_json& object, const char* key, const std::string& fallback)
{
    if (!object.is_object())
        return fallback;
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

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
    // One byte past the limit is requested, so a file that grew after the size check is still
    // noticed.
    const QByteArray bytes = f.read(kMaxJsonFileBytes + 1);
    if (bytes.size() > kMaxJsonFileBytes)
        return QStringLiteral("too large (the limit is %1 bytes)").arg(kMaxJsonFileBytes);
    try {
        // Assigned only once the parse succeeds, so `into` keeps its old content on a syntax
        // error.
        into = nlohmann::ordered_json::parse(bytes.constBegin(), bytes.constEnd(), boundedDepth);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
