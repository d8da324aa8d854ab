#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <optional>

class QProcess;

// Starts external tools as child processes: no shell, every list element is one argument,
// no time limit. A tool that cannot be started throws OSError with the system's text.

// What a tool runs with besides its arguments.
struct ToolLimits {
    // The tools' temporary folder (TMPDIR, and ImageMagick's pixel cache); empty: the system's.
    QString tempDir;
    // The most memory one tool may take, in bytes (its address space; for ImageMagick also its
    // pixel cache, mapped and on disk); 0: no limit. A tool that needs more fails instead of
    // swamping the machine.
    quint64 memoryBytes = 0;
    // Set by the owner when the work is no longer wanted (a superseded preview): a running
    // tool is asked to stop like at quitting, and CancellationException is thrown.
    std::shared_ptr<const std::atomic<bool>> stop;
};

// Runs arguments[0] with the rest as its arguments, optionally in `cwd`. Both output
// streams are captured and logged at DEBUG. Returns the tool's exit code, or -1 when it
// crashed (ended by a signal) or ran out of its memory limit.
int runProcess(const QStringList& arguments, const QString& cwd = {}, const ToolLimits& limits = {});

// The warnings the tools run by runProcess on this thread printed since the last call
// (ImageMagick's "… @ warning/…" lines, without their source location), each once. A worker
// takes them at the start and the end of an item, so they go into its row, not the terminal.
QStringList takeToolWarnings();

// The same, but standard error is discarded and standard output is returned raw.
QByteArray runProcessOutput(const QStringList& arguments, const ToolLimits& limits = {});

// A tool kept running to answer one line at a time (an item's scorer): started like every tool
// (no shell, its limits, ended when the program quits), then spoken to through its standard
// input and output. Its standard error is discarded. Ended (input closed, then killed if it
// lingers) when the session goes.
class ToolSession {
public:
    ToolSession(const QStringList& arguments, const ToolLimits& limits = {});
    ~ToolSession();
    ToolSession(const ToolSession&) = delete;
    ToolSession& operator=(const ToolSession&) = delete;

    // The next line the tool prints, without its end; nothing when the tool has ended.
    // CancellationException when the program quits or the owner stops the work meanwhile.
    std::optional<QByteArray> readLine();
    // Writes `line` and a line end, then reads the answer.
    std::optional<QByteArray> ask(const QByteArray& line);

private:
    std::unique_ptr<QProcess> m_process;
    ToolLimits m_limits;
    qint64 m_pid = 0;
    std::shared_ptr<void> m_job;  // on Windows, the job object it runs in
};

// Whether the process `pid` of this machine still runs.
bool processRuns(qint64 pid);

// The memory control group (a container, a Slurm job's --mem, systemd-run -p MemoryMax=) this
// process is in: its limit and what the group uses now, the tightest of the group and the
// groups above it; nothing where no limit is set. cgroup v2 and v1. `procCgroup` and
// `cgroupRoot` are /proc/self/cgroup and /sys/fs/cgroup but for tests.
struct ContainerMemory {
    quint64 limit = 0;
    quint64 used = 0;
    quint64 room() const { return limit > used ? limit - used : 0; }
};
std::optional<ContainerMemory> containerMemory(const QString& procCgroup = QStringLiteral("/proc/self/cgroup"),
                                               const QString& cgroupRoot = QStringLiteral("/sys/fs/cgroup"));

// The memory this process may use in all: the machine's physical memory, or its container's
// limit where that is less (0 when unknown).
quint64 physicalMemoryBytes();
// The most memory a tool may take when nothing finer is known: the memory this process may use,
// with the room `threads` threads reserve (0 when the machine's memory is unknown).
quint64 toolMemoryCeiling(int threads);

// What the tools started on this thread may take while an item of a batch holds the memory it
// was admitted with (see MemoryAdmission): `resident` that memory (ImageMagick keeps its pixel
// cache within it), `cap` what each tool may use; its address space is capped at that plus the
// room its `threads` threads reserve (memory_need::addressSlack). It lowers the runner's own
// limit.
struct ItemMemory {
    quint64 resident = 0;
    quint64 cap = 0;
    int threads = 1;
};
class ScopedItemMemory {
public:
    explicit ScopedItemMemory(ItemMemory memory);
    ~ScopedItemMemory();
    ScopedItemMemory(const ScopedItemMemory&) = delete;
    ScopedItemMemory& operator=(const ScopedItemMemory&) = delete;

private:
    ItemMemory m_previous;
};

// The tool started on this thread that ran out of memory since the last call (its file name):
// ended by the kernel (the out-of-memory killer of the machine or of its container), or failed
// saying it could not allocate; nothing when none did.
std::optional<QString> takeOutOfMemory();

// How long a tool asked to stop (SIGTERM) may take to clean up before it is killed.
inline constexpr int kToolStopGraceMs = 2000;

// Where decoding captured output as UTF-8 fails, the error text; empty when it is valid.
QString utf8DecodeError(const QByteArray& bytes);

// Asks every running tool to stop (SIGTERM; killed after kToolStopGraceMs) and refuses to
// start new ones (the program is quitting). The workers of those tools report their items
// as canceled and remove their files; the tools remove their own temporary files.
void terminateRunningTools();
// Lets tools start again after terminateRunningTools (tests).
void allowToolsAgain();
