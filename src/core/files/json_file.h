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

// Parses JSON text nested at most kMaxJsonDepth deep: the document, or a discarded value (see
// is_discarded()) when the text is not JSON or is nested deeper. For text from outside (a
// records file's row, a ledger's settings, a command-line value).
nlohmann::ordered_json parseBoundedJson(const std::string& text);

// A key's value when it has the type asked for, else `fallback`: a settings file edited by
// hand ({"verify": "yes"}) costs that one value, never the program's start.
bool boolOr(const nlohmann::ordered_json& object, const char* key, bool fallback);
int intOr(const nlohmann::ordered_json& object, const char* key, int fallback);
std::string stringOr(const nlohmann::ordered_json& object, const char* key, const std::string& fallback);
