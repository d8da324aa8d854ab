#pragma once

#include "core/tool_runner.h"

#include <QString>

// Refuses sources the chosen target cannot handle: animations ("CF0", "CF1") and
// multipage files ("CF2", "CF3").
void checkForConflicts(const QString& ext, const QString& file_format, bool downscaling = false);
void checkForMultipage(const ToolRunner& runner, const QString& src_ext, const QString& src_abs_path);
