#pragma once

// The process-wide cancel flag: set by the user's Cancel, cleared when a batch starts,
// read by workers at their cancel points.
namespace task_status {
bool wasCanceled();
void cancel();
void reset();
}  // namespace task_status
