#pragma once

#include <nlohmann/json.hpp>

#include <QString>

// Reads a small JSON document from disk (a state file, a settings file): only a regular file
// (a FIFO would block the read forever), at most kMaxJsonFileBytes, nested at most
// kMaxJsonDepth deep (deeper nesting would exhaust the stack of anything that walks it).
// Returns the error text, or an empty text when `into` holds the document.
inline constexpr qint64 kMaxJsonFileBytes = 4 * 1024 * 1024;
inline constexpr int kMaxJsonDepth = 64;
QString readJsonFile(const QString& path, nlohmann::ordered_json& into);
