#include "core/tools/process.h"

#include "model/tool_registry.h"
#include "core/tools/memory_need.h"

#include "core/engine/errors.h"
#include "model/log.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <utility>
#include <QThread>
#include <QThreadStorage>

#include <atomic>
#include <cerrno>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif
#endif

namespace {

QString render(const QStringList& arguments)
{
    QStringList quoted;
    quoted.reserve(arguments.size());
    for (const QString& a : arguments)
        quoted << QLatin1Char('\'') + a + QLatin1Char('\'');
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Gives the system's own reason when a tool given by path cannot be started.
void checkStartable(const QString& program, const QString& cwd)
{
#ifndef Q_OS_WIN
    if (!program.contains(QLatin1Char('/')))
        return;  // a bare name, looked up on the search path by the process launcher
    // A relative path ("./exiftool") is started from the child's working directory.
    const QString resolved = cwd.isEmpty() ? program : QDir(cwd).filePath(program);
    const QByteArray path = QFile::encodeName(resolved);
    if (::access(path.constData(), X_OK) != 0)
        throw OSError::fromErrno(errno, program);
    if (QFileInfo(resolved).isDir())
        throw OSError::fromErrno(EACCES, program);
#else
    Q_UNUSED(program);
    Q_UNUSED(cwd);
#endif
}

const QProcessEnvironment& systemEnvironment()
{
    static const QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    return env;
}

// Per-thread state lives in QThreadStorage, which Qt ends with its thread: mingw-w64 emulates
// thread_local, and frees a thread's copy after the thread's heap bookkeeping is gone, with the
// heap lock then never released.
QThreadStorage<ItemMemory> t_itemMemoryStore;
ItemMemory& itemMemory()
{
    return t_itemMemoryStore.localData();
}
QThreadStorage<QString> t_outOfMemory;  // empty: none

// The address-space cap a tool gets: the runner's, lowered to the item's.
quint64 capOf(const ToolLimits& limits, const QString& program = {})
{
    if (!itemMemory().cap)
        return limits.memoryBytes;
    const quint64 item =
        itemMemory().cap + memory_need::addressSlack(itemMemory().threads, ToolRegistry::nameOf(program));
    return limits.memoryBytes ? std::min(limits.memoryBytes, item) : item;
}

// Whether a tool that ended so ran out of memory: killed by the kernel (the program's own kills
// end the item as canceled before this is asked), or saying it could not allocate.
bool ranOutOfMemory(const QProcess& process, const QByteArray& err)
{
#ifndef Q_OS_WIN
    if (process.exitStatus() == QProcess::CrashExit && process.exitCode() == SIGKILL)
        return true;
#endif
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return false;
    static const QRegularExpression said(
        QStringLiteral("bad_alloc|out of memory|cannot allocate memory|memory allocation (failed|error)|"
                       "CacheResourcesExhausted|cache resources exhausted|MemoryAllocationFailed"),
        QRegularExpression::CaseInsensitiveOption);
    return said.match(QString::fromUtf8(err)).hasMatch();
}

void noteOutOfMemory(const QProcess& process, const QByteArray& err)
{
    if (ranOutOfMemory(process, err))
        t_outOfMemory.setLocalData(ToolRegistry::nameOf(process.program()));
}

#ifdef Q_OS_WIN
// A tool built without a long-path manifest opens no path of MAX_PATH (260) characters or
// more. Where a file it is given has a longer path (the source, or the placeholder the program
// made for its output, which both exist by then), the tool gets the file's short (8.3) path;
// on a volume that keeps no short names it gets the long one and says it cannot open it.
QString pathForTool(const QString& arg)
{
    const bool drive = arg.size() > 2 && arg[1] == QLatin1Char(':') && (arg[2] == QLatin1Char('/') || arg[2] == QLatin1Char('\\'));
    const bool share = arg.startsWith(QLatin1String("//")) || arg.startsWith(QLatin1String("\\\\"));
    if (arg.size() < MAX_PATH || (!drive && !share))
        return arg;
    const QString native = QDir::toNativeSeparators(arg);
    const QString prefix = share ? QStringLiteral("\\\\?\\UNC\\") : QStringLiteral("\\\\?\\");
    const QString longForm = prefix + (share ? native.mid(2) : native);
    std::wstring out(32768, L'\0');
    const DWORD n = GetShortPathNameW(reinterpret_cast<LPCWSTR>(longForm.utf16()), out.data(), DWORD(out.size()));
    if (n == 0 || n >= out.size())
        return arg;
    QString shortForm = QString::fromWCharArray(out.data(), int(n));
    if (shortForm.startsWith(prefix))
        shortForm = (share ? QStringLiteral("\\\\") : QString()) + shortForm.mid(prefix.size());
    return shortForm.size() < MAX_PATH ? shortForm : arg;
}
#endif

void prepare(QProcess& process, const QStringList& arguments, const QString& cwd, const ToolLimits& limits)
{
#ifdef Q_OS_WIN
    process.setProgram(pathForTool(arguments.first()));
    QStringList toolArgs = arguments.mid(1);
    for (QString& a : toolArgs)
        a = pathForTool(a);
    process.setArguments(toolArgs);
#else
    process.setProgram(arguments.first());
    process.setArguments(arguments.mid(1));
#endif
    process.setStandardInputFile(QProcess::nullDevice());
    if (!cwd.isEmpty())
        process.setWorkingDirectory(cwd);
    const quint64 cap = capOf(limits, arguments.first());
    if (!limits.tempDir.isEmpty() || cap) {
        QProcessEnvironment env = systemEnvironment();
        if (!limits.tempDir.isEmpty()) {
            const QString dir = QDir::toNativeSeparators(limits.tempDir);
            env.insert(QStringLiteral("TMPDIR"), dir);
            env.insert(QStringLiteral("MAGICK_TEMPORARY_PATH"), dir);
#ifdef Q_OS_WIN
            env.insert(QStringLiteral("TMP"), dir);
            env.insert(QStringLiteral("TEMP"), dir);
#endif
        }
        if (cap) {
            // ImageMagick keeps its pixel cache in memory, then mapped, then on disk; each
            // part gets a share of the budget (an item's: what it was admitted with), so a huge
            // image fails at once ("cache resources exhausted") instead of filling memory and
            // disk for minutes.
            const quint64 mib = cap >> 20;
            const quint64 resident = itemMemory().resident ? std::min(itemMemory().resident >> 20, mib) : mib / 4;
            env.insert(QStringLiteral("MAGICK_MEMORY_LIMIT"), QStringLiteral("%1MiB").arg(resident));
            env.insert(QStringLiteral("MAGICK_MAP_LIMIT"), QStringLiteral("%1MiB").arg(std::max(resident, mib / 2)));
            env.insert(QStringLiteral("MAGICK_DISK_LIMIT"), QStringLiteral("%1MiB").arg(mib));
            // glibc gives each thread an arena of its own, 64 MB of address space each that is
            // mostly never used: under a cap on the address space, two serve as well (measured
            // on cjxl and avifenc: the same time) and the cap then limits what the tool uses.
            env.insert(QStringLiteral("MALLOC_ARENA_MAX"), QStringLiteral("2"));
        }
        process.setProcessEnvironment(env);
    }
#ifdef Q_OS_WIN
    // Console tools would otherwise flash a console window for every run.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments* args) {
        args->startupInfo->dwFlags |= STARTF_USESHOWWINDOW;
        args->startupInfo->wShowWindow = SW_HIDE;
        // Ctrl+C in the console reaches the program alone, which cancels the batch; the tools
        // running finish their files.
        args->flags |= CREATE_NEW_PROCESS_GROUP;
    });
#else
    // Ctrl+C in a terminal cancels the batch; the tools already running finish their
    // file instead of leaving half-written output behind.
    const pid_t parent = ::getpid();
    const rlim_t memory = cap;
    process.setChildProcessModifier([parent, memory] {
        ::signal(SIGINT, SIG_IGN);
        if (memory) {
            const struct rlimit limit{memory, memory};
            ::setrlimit(RLIMIT_AS, &limit);
        }
#ifdef Q_OS_LINUX
        // A tool must not outlive the program: if the program is killed outright, the
        // kernel ends the tool too instead of leaving it to work for nobody.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
#endif
    });
#endif
}

#ifdef Q_OS_WIN
// A started tool in a job object of its own: capped at `memory` bytes of committed memory (when
// given), ended with everything it started when the job is closed, by its owner or by Windows
// when the program ends in any way.
class ToolJob {
public:
    ToolJob(qint64 pid, quint64 memory) : m_job(CreateJobObjectW(nullptr, nullptr))
    {
        if (!m_job)
            return;
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION info{};
        info.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (memory) {
            info.BasicLimitInformation.LimitFlags |= JOB_OBJECT_LIMIT_PROCESS_MEMORY;
            info.ProcessMemoryLimit = SIZE_T(memory);
        }
        SetInformationJobObject(m_job, JobObjectExtendedLimitInformation, &info, sizeof info);
        if (HANDLE h = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(pid))) {
            AssignProcessToJobObject(m_job, h);
            CloseHandle(h);
        }
    }
    ~ToolJob()
    {
        if (m_job)
            CloseHandle(m_job);
    }
    ToolJob(const ToolJob&) = delete;
    ToolJob& operator=(const ToolJob&) = delete;
    // Ends the tool and whatever it started (a console tool has no window to be asked to close).
    void end()
    {
        if (m_job)
            TerminateJobObject(m_job, 1);
    }

private:
    HANDLE m_job;
};
#endif

// The tools running right now, so that quitting the program can end them.
QMutex g_runningMutex;
QSet<qint64> g_running;
std::atomic<bool> g_terminating{false};

void start(QProcess& process, const ToolLimits& limits)
{
    const auto stopped = [&limits] { return g_terminating || (limits.stop && limits.stop->load()); };
    if (stopped())
        throw CancellationException();
    checkStartable(process.program(), process.workingDirectory());
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(-1)) {
        const QString reason = process.errorString();
        throw OSError(ENOENT, QStringLiteral("%1: '%2'").arg(reason, process.program()));
    }
    const qint64 pid = process.processId();
#ifdef Q_OS_WIN
    ToolJob job(pid, capOf(limits, process.program()));
#endif
    {
        QMutexLocker lock(&g_runningMutex);
        g_running.insert(pid);
    }
    // When the program quits, the tool is asked to stop first (ImageMagick, for one, then
    // removes its pixel cache files) and killed only if it does not within the grace time.
    QElapsedTimer asked;
    while (!process.waitForFinished(100)) {
        if (!stopped())
            continue;
#ifdef Q_OS_WIN
        job.end();  // a console tool cannot be asked: it and what it started end at once
#else
        if (!asked.isValid()) {
            process.terminate();
            asked.start();
        } else if (asked.elapsed() > kToolStopGraceMs) {
            process.kill();
        }
#endif
    }
    {
        QMutexLocker lock(&g_runningMutex);
        g_running.remove(pid);
    }
#ifndef Q_OS_WIN
    // A scheduler stopping a job signals every process of it, the tools included, and a tool
    // may end before the program hears of it. Such a tool did not fail: its item is canceled.
    if (process.exitStatus() == QProcess::CrashExit
        && (process.exitCode() == SIGTERM || process.exitCode() == SIGINT || process.exitCode() == SIGHUP)) {
        QElapsedTimer waited;
        waited.start();
        while (!g_terminating && waited.elapsed() < 1000)
            QThread::msleep(20);
    }
#endif
    // A tool ended by terminateRunningTools or its owner's stop left an unfinished file:
    // never use it.
    if (stopped())
        throw CancellationException();
}

// Logs a captured stream at DEBUG; an undecodable one gives one ERROR line and ends the
// logging of this run.
bool logStream(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    const QString error = utf8DecodeError(bytes);
    if (!error.isEmpty()) {
        klog::error(QStringLiteral("Failed to decode process output. %1").arg(error));
        return false;
    }
    klog::debug(QString::fromUtf8(bytes));
    return true;
}

}  // namespace

void terminateRunningTools()
{
    g_terminating = true;
#ifndef Q_OS_WIN
    // The threads waiting for the tools send the same and kill after the grace time; this
    // only saves them their next wake-up.
    QMutexLocker lock(&g_runningMutex);
    for (const qint64 pid : std::as_const(g_running))
        ::kill(pid_t(pid), SIGTERM);
#endif
}

bool processRuns(qint64 pid)
{
#ifdef Q_OS_WIN
    HANDLE h = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!h)
        return false;
    DWORD code = 0;
    const bool running = ::GetExitCodeProcess(h, &code) && code == STILL_ACTIVE;
    ::CloseHandle(h);
    return running;
#else
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
#endif
}

namespace {
// A cgroup file's number; "max" (v2) and v1's near-2^63 "unlimited" are no limit.
std::optional<quint64> cgroupNumber(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = f.read(64).trimmed();
    bool ok = false;
    const quint64 v = text.toULongLong(&ok);
    if (!ok || v >= (quint64(1) << 62))
        return std::nullopt;
    return v;
}

// One value of a cgroup's memory.stat ("KEY VALUE" lines), 0 when absent.
quint64 cgroupStat(const QString& path, const char* key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ' ';
    for (const QByteArray& line : f.read(1 << 16).split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().toULongLong();
    return 0;
}
}  // namespace

std::optional<ContainerMemory> containerMemory(const QString& procCgroup, const QString& cgroupRoot)
{
    QFile f(procCgroup);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<ContainerMemory> tightest;
    const auto consider = [&](const QString& dir, const char* limitFile, const char* usedFile, const char* cacheKey) {
        // The group and each group above it: the tightest room decides.
        for (QString d = dir; d.startsWith(cgroupRoot);) {
            if (const auto limit = cgroupNumber(d + QLatin1Char('/') + QLatin1String(limitFile))) {
                quint64 used = cgroupNumber(d + QLatin1Char('/') + QLatin1String(usedFile)).value_or(0);
                // What the group uses counts the file cache, whose inactive part the kernel gives
                // back before it kills anything: the room is what the working set leaves.
                used -= std::min(used, cgroupStat(d + QStringLiteral("/memory.stat"), cacheKey));
                const ContainerMemory here{*limit, used};
                if (!tightest || here.room() < tightest->room())
                    tightest = here;
            }
            if (d.size() <= cgroupRoot.size())
                break;
            d = d.left(d.lastIndexOf(QLatin1Char('/')));
        }
    };
    for (const QByteArray& line : f.read(1 << 16).split('\n')) {
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() < 3)
            continue;
        const QString path = QString::fromUtf8(parts.mid(2).join(':'));
        if (parts[0] == "0" && parts[1].isEmpty()) {  // v2: one hierarchy, at the root or beside v1
            for (const QString& root : {cgroupRoot, cgroupRoot + QStringLiteral("/unified")})
                if (QFileInfo::exists(root + QStringLiteral("/cgroup.controllers")))
                    consider(QDir::cleanPath(root + path), "memory.max", "memory.current", "inactive_file");
        } else if (parts[1].split(',').contains("memory")) {  // v1's memory controller
            consider(QDir::cleanPath(cgroupRoot + QStringLiteral("/memory") + path), "memory.limit_in_bytes",
                     "memory.usage_in_bytes", "total_inactive_file");
        }
    }
    return tightest;
}

quint64 physicalMemoryBytes()
{
#ifdef Q_OS_WIN
    MEMORYSTATUSEX status;
    status.dwLength = sizeof(status);
    return GlobalMemoryStatusEx(&status) ? quint64(status.ullTotalPhys) : 0;
#else
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long size = ::sysconf(_SC_PAGESIZE);
    const quint64 machine = pages > 0 && size > 0 ? quint64(pages) * quint64(size) : 0;
    if (const auto container = containerMemory(); container && (machine == 0 || container->limit < machine))
        return container->limit;
    return machine;
#endif
}

quint64 toolMemoryCeiling(int threads)
{
    const quint64 total = physicalMemoryBytes();
    return total ? total + memory_need::addressSlack(threads) : 0;
}

ScopedItemMemory::ScopedItemMemory(ItemMemory memory) : m_previous(std::exchange(itemMemory(), memory)) {}

ScopedItemMemory::~ScopedItemMemory()
{
    itemMemory() = m_previous;
}

std::optional<QString> takeOutOfMemory()
{
    if (!t_outOfMemory.hasLocalData() || t_outOfMemory.localData().isEmpty())
        return std::nullopt;
    return std::exchange(t_outOfMemory.localData(), QString());
}

void allowToolsAgain()
{
    g_terminating = false;
}

QString utf8DecodeError(const QByteArray& bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n;) {
        const unsigned char c = s[i];
        int len = 0;
        unsigned int min = 0;
        if (c < 0x80) { ++i; continue; }
        if ((c & 0xE0) == 0xC0) { len = 2; min = 0x80; }
        else if ((c & 0xF0) == 0xE0) { len = 3; min = 0x800; }
        else if ((c & 0xF8) == 0xF0 && c <= 0xF4) { len = 4; min = 0x10000; }
        else
            return QStringLiteral("'utf-8' codec can't decode byte 0x%1 in position %2: invalid start byte")
                .arg(c, 2, 16, QLatin1Char('0')).arg(i);
        unsigned int cp = c & (0xFF >> (len + 1));
        for (int k = 1; k < len; ++k) {
            if (i + k >= n)
                return QStringLiteral("'utf-8' codec can't decode byte 0x%1 in position %2: unexpected end of data")
                    .arg(c, 2, 16, QLatin1Char('0')).arg(i);
            if ((s[i + k] & 0xC0) != 0x80)
                return QStringLiteral("'utf-8' codec can't decode byte 0x%1 in position %2: invalid continuation byte")
                    .arg(c, 2, 16, QLatin1Char('0')).arg(i);
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return QStringLiteral("'utf-8' codec can't decode byte 0x%1 in position %2: invalid continuation byte")
                .arg(c, 2, 16, QLatin1Char('0')).arg(i);
        i += len;
    }
    return {};
}

namespace {
QThreadStorage<QStringList> t_toolWarnings;

void keepWarnings(const QByteArray& err)
{
    for (const QByteArray& line : err.split('\n')) {
        const qsizetype at = line.indexOf(" @ warning/");
        if (at < 0)
            continue;
        QString text = QString::fromUtf8(line.left(at)).trimmed();
        if (const qsizetype colon = text.indexOf(QLatin1String(": ")); colon > 0 && colon < 24)
            text = text.mid(colon + 2);  // "magick: "
        QStringList& warnings = t_toolWarnings.localData();
        if (!text.isEmpty() && !warnings.contains(text) && warnings.size() < 8)
            warnings << text.left(300);
    }
}
}  // namespace

QStringList takeToolWarnings()
{
    return t_toolWarnings.hasLocalData() ? std::exchange(t_toolWarnings.localData(), {}) : QStringList();
}

int runProcess(const QStringList& arguments, const QString& cwd, const ToolLimits& limits)
{
    if (arguments.isEmpty())
        throw OSError(ENOENT, QStringLiteral("[Errno 2] No such file or directory: ''"));
    klog::info(QStringLiteral("Running command: ") + render(arguments));
    QProcess process;
    prepare(process, arguments, cwd, limits);
    start(process, limits);
    const QByteArray out = process.readAllStandardOutput();
    const QByteArray err = process.readAllStandardError();
    if (logStream(out))
        logStream(err);
    keepWarnings(err);
    noteOutOfMemory(process, err);
    if (process.exitStatus() == QProcess::CrashExit)
        return -1;
    // A tool that ran out of its memory limit did not finish, whatever code it exits with
    // (Perl, for one, says so and exits with 1).
    if (capOf(limits, arguments.first()) && process.exitCode() != 0 && err.contains("Out of memory"))
        return -1;
    return process.exitCode();
}

ToolSession::ToolSession(const QStringList& arguments, const ToolLimits& limits)
    : m_process(std::make_unique<QProcess>()), m_limits(limits)
{
    if (arguments.isEmpty())
        throw OSError(ENOENT, QStringLiteral("[Errno 2] No such file or directory: ''"));
    klog::info(QStringLiteral("Starting tool session: ") + render(arguments));
    prepare(*m_process, arguments, {}, limits);
    m_process->setStandardInputFile(QString());  // spoken to line by line
    m_process->setStandardErrorFile(QProcess::nullDevice());
    if (g_terminating || (limits.stop && limits.stop->load()))
        throw CancellationException();
    checkStartable(m_process->program(), {});
    m_process->start(QIODevice::ReadWrite);
    if (!m_process->waitForStarted(-1)) {
        const QString reason = m_process->errorString();
        throw OSError(ENOENT, QStringLiteral("%1: '%2'").arg(reason, m_process->program()));
    }
    m_pid = m_process->processId();
#ifdef Q_OS_WIN
    m_job = std::shared_ptr<void>(new ToolJob(m_pid, capOf(limits, arguments.first())),
                                  [](void* job) { delete static_cast<ToolJob*>(job); });
#endif
    QMutexLocker lock(&g_runningMutex);
    g_running.insert(m_pid);
}

ToolSession::~ToolSession()
{
    if (m_process->state() != QProcess::NotRunning) {
        m_process->closeWriteChannel();  // the tool ends at the end of its input
        if (!m_process->waitForFinished(kToolStopGraceMs)) {
            m_process->kill();
            m_process->waitForFinished(-1);
        }
    }
    QMutexLocker lock(&g_runningMutex);
    g_running.remove(m_pid);
}

std::optional<QByteArray> ToolSession::readLine()
{
    const auto stopped = [this] { return g_terminating || (m_limits.stop && m_limits.stop->load()); };
    while (!m_process->canReadLine()) {
        if (stopped()) {
            m_process->kill();
            m_process->waitForFinished(-1);
            throw CancellationException();
        }
        if (m_process->state() == QProcess::NotRunning) {
            noteOutOfMemory(*m_process, {});
            return std::nullopt;  // ended, or its last words were not a whole line
        }
        m_process->waitForReadyRead(100);
    }
    QByteArray line = m_process->readLine();
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    klog::debug(QString::fromUtf8(line));
    return line;
}

std::optional<QByteArray> ToolSession::ask(const QByteArray& line)
{
    if (m_process->state() != QProcess::Running)
        return std::nullopt;
    m_process->write(line + '\n');
    return readLine();
}

QByteArray runProcessOutput(const QStringList& arguments, const ToolLimits& limits)
{
    if (arguments.isEmpty())
        throw OSError(ENOENT, QStringLiteral("[Errno 2] No such file or directory: ''"));
    klog::info(QStringLiteral("Running command with output: ") + render(arguments));
    QProcess process;
    prepare(process, arguments, {}, limits);
    process.setStandardErrorFile(QProcess::nullDevice());
    start(process, limits);
    noteOutOfMemory(process, {});
    const QByteArray out = process.readAllStandardOutput();
    logStream(out);
    return out;
}
