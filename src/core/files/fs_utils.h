#pragma once

#include <QString>

#include <filesystem>
#include <optional>
#include <system_error>

// A file-system path for a QString in the platform's own encoding.
std::filesystem::path fsPath(const QString& path);
// The path a std::filesystem path names, in the program's form (Qt's separators; on Linux a
// name that is not UTF-8 escaped as native_names.h does). Its string() would pass through the
// ANSI code page on Windows and lose what that page lacks.
QString fromFsPath(const std::filesystem::path& path);

// Free bytes on the volume that holds `path`, or -1 when that cannot be determined.
qint64 getFreeSpaceLeft(const QString& path);

// Whether two paths name the same existing file (after resolving links).
bool sameFile(const QString& a, const QString& b);

// The system's text for a failed file operation, as users see it in the report:
// "[Errno 2] No such file or directory: 'path'".
QString osErrorText(const std::error_code& ec, const QString& path = {});

// Removes a file; a missing file counts as a failure. The error text, or nothing on success.
std::optional<QString> removeFile(const QString& path);

// A file's SHA-256 in hex, read in blocks; empty when it cannot be read.
QString sha256Of(const QString& path);

// Whether this process may create files in `dir` (a read-only mount or missing rights say
// no), and may read `file`. The error when not; nothing when it may (always on Windows).
std::optional<std::error_code> writeAccessError(const QString& dir);
std::optional<std::error_code> readAccessError(const QString& file);
