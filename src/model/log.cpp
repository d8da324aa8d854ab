/*
 * Filters messages by level and passes each as one line to the installed sink or, without one, to
 * stderr.
 */
#include "model/log.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstdio>

namespace klog {
namespace {
std::atomic<int> g_threshold{static_cast<int>(Level::Warning)};
std::atomic<Sink> g_sink{nullptr};
QMutex g_mutex;

const char* levelName(Level level)
{
    switch (level) {
    case Level::Debug: return "DEBUG";
    case Level::Info: return "INFO";
    case Level::Warning: return "WARNING";
    case Level::Error: return "ERROR";
    }
    return "INFO";
}
}  // namespace

void setThreshold(Level level) { g_threshold = static_cast<int>(level); }
Level threshold() { return static_cast<Level>(g_threshold.load()); }
bool enabled(Level level) { return static_cast<int>(level) >= g_threshold.load(); }
void setSink(Sink sink) { g_sink = sink; }

QString format(Level level, const QString& message)
{
    // Both places are filled in one pass, so a "%1" inside the message is left as it is.
    return QStringLiteral("[%1] %2").arg(QLatin1String(levelName(level)), message);
}

void write(Level level, const QString& message)
{
    if (!enabled(level))
        return;
    const QString line = format(level, message);
    // Loaded once, so the pointer tested is the one called. The sink runs outside the mutex and
    // must cope with calls from several threads itself; its line has no newline.
    if (Sink sink = g_sink.load()) {
        sink(line);
        return;
    }
    const QByteArray bytes = line.toUtf8() + '\n';
    // One write per line under a lock, so lines of concurrent workers never interleave.
    QMutexLocker lock(&g_mutex);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

}  // namespace klog
