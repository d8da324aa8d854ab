#include "cli/interrupts.h"

#include "core/batch/task_status.h"

#include <csignal>
#include <unistd.h>

namespace interrupts {
namespace {
volatile std::sig_atomic_t g_interrupts = 0;
volatile std::sig_atomic_t g_stopNow = 0;
bool g_outputClosed = false;

void onInterrupt(int sig)
{
    g_interrupts = g_interrupts + 1;
    task_status::cancel();
    if (sig == SIGTERM || g_interrupts > 1)
        g_stopNow = 1;
    if (g_interrupts > 2)
        ::_exit(130);
}
}  // namespace

void install()
{
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
#ifdef SIGPIPE
    // A reader that went away (`| head -1`) is told by the failed write, not by a signal that
    // would end the program in the middle of a file.
    std::signal(SIGPIPE, SIG_IGN);
#endif
}

void outputClosed()
{
    if (g_outputClosed)
        return;
    g_outputClosed = true;
    raise();
}

bool wasOutputClosed() { return g_outputClosed; }

int count() { return g_interrupts; }

void raise()
{
    task_status::cancel();
    // g_stopNow stays as it is, but the next Ctrl+C then counts as the second.
    g_interrupts = g_interrupts + 1;
}

bool stopNow() { return g_stopNow != 0; }

}  // namespace interrupts
