#pragma once

#include "core/tools/tool_check.h"
#include "core/tools/tool_features.h"

// --check-tools: one line per tool on standard output (ok, FAIL: found but cannot be used,
// none: not found), then what cannot be had and how the rest is made, on standard error.
// The exit code: 0 when every target and mode can be used (some perhaps another way).
int reportTools(const QList<tool_check::Result>& checked, const tool_features::Availability& available);
