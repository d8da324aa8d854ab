#pragma once

#include <QtGlobal>

// "Keep only if it saves at least N %": the one rule the batch and the preview apply.
namespace savings_gate {

// The share of the source's bytes a result saves, in per cent (negative when it grew).
double saved(qint64 sourceBytes, qint64 resultBytes);

// Whether a result is kept: the gate is off at 0, and a source of unknown or zero size lets
// everything through. Exactly N % passes; the comparison is made in whole bytes, so no
// rounding moves a result across the line.
bool keeps(int minSavings, qint64 sourceBytes, qint64 resultBytes);

}  // namespace savings_gate
