/*
 * Holds one atomic flag for the process; the release stores pair with the acquire load in
 * wasCanceled.
 */
#include "core/batch/task_status.h"

#include <atomic>

namespace task_status {
namespace {
std::atomic<bool> g_canceled{false};
}
bool wasCanceled() { return g_canceled.load(std::memory_order_acquire); }
void cancel() { g_canceled.store(true, std::memory_order_release); }
void reset() { g_canceled.store(false, std::memory_order_release); }
}  // namespace task_status
