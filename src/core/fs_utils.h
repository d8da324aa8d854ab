#pragma once

#include <QString>

#include <filesystem>

// A file-system path for a QString in the platform's own encoding.
std::filesystem::path fsPath(const QString& path);

// Free bytes on the volume that holds `path`, or -1 when that cannot be determined.
qint64 getFreeSpaceLeft(const QString& path);

// Whether two paths name the same existing file (after resolving links).
bool sameFile(const QString& a, const QString& b);
