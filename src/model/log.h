#pragma once

#include <QString>

// The program's diagnostic lines: "[LEVEL] message" on standard error, UTF-8, one line each.
// Only messages at or above the threshold (WARNING by default) are written.
namespace klog {

enum class Level { Debug = 10, Info = 20, Warning = 30, Error = 40 };

void setThreshold(Level level);
Level threshold();
bool enabled(Level level);

void write(Level level, const QString& message);
inline void debug(const QString& m) { if (enabled(Level::Debug)) write(Level::Debug, m); }
inline void info(const QString& m) { if (enabled(Level::Info)) write(Level::Info, m); }
inline void warning(const QString& m) { write(Level::Warning, m); }
inline void error(const QString& m) { write(Level::Error, m); }

// Formats one line exactly as it is written (without the line break).
QString format(Level level, const QString& message);

// Redirects the lines to a callback instead of standard error (tests); nullptr restores.
using Sink = void (*)(const QString& line);
void setSink(Sink sink);

}  // namespace klog
