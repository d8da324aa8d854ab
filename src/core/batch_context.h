#pragma once

#include "core/tool_runner.h"

#include <QMutex>
#include <QSet>
#include <QString>

// What the workers of one batch share: the batch mutex, the temporary names handed out
// so far (so no two workers ever get the same one), and the tool runner.
struct BatchContext {
    explicit BatchContext(ToolRunner r = ToolRunner()) : runner(std::move(r)) {}

    QMutex mutex;
    QSet<QString> reserved;  // guarded by mutex
    // Under "Replace" only: the canonical paths of the batch's sources, which no result may
    // replace but its own, and the final names this batch has placed (guarded by mutex).
    QSet<QString> sources;
    QSet<QString> placed;
    const ToolRunner runner;
};
