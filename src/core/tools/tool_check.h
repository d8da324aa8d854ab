#pragma once

#include "model/tool_registry.h"

#include <QList>
#include <QString>
#include <QStringList>

// Checks that the tools of a registry can do what the engine asks of them: each is found and
// runs, says its version, lists every option the engine passes it, and converts a small
// picture with the engine's argument forms. Used at start when the system's tools are used,
// and by the tool self-test.
namespace tool_check {

struct Result {
    QString tool;     // "avifenc"
    QString path;     // as found; empty when not found
    QString version;  // as the tool reports it; empty when it reports none
    QStringList problems;  // one line each: "avifenc 0.11.1 has no -q"
    QString note;          // an optional tool that is missing: what is not available without it
    QStringList forms;     // how the engine must call it: "quantizers" (avifenc without -q)
};

// Every tool of `registry`. A tool whose file (path, modification time, size) is the same as
// at its last check is not run again: results are kept in `cacheFile` (empty: no cache).
QList<Result> checkAll(const ToolRegistry& registry, const QString& cacheFile);

// All results' problems, in the tools' order.
QStringList problems(const QList<Result>& results);

// The user's cache of checks: ~/.cache/kestrova/tool-checks.json (XDG_CACHE_HOME honoured).
QString defaultCacheFile();

}  // namespace tool_check
