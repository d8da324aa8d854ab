#include "core/tools/memory_need.h"

#include "core/tools/process.h"

#include <QFile>
#include <QMutexLocker>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include <algorithm>

namespace memory_need {

namespace {
struct Line {
    double baseMb;
    double bytesPerPixel;
};

// Peak resident memory, fitted through 2, 8 and 24 MP of one photo on 14 threads
// (bench/bench_tool_memory.py; the threads change the address space, hardly the resident
// memory). Checked on another photo at 12 to 100 MP: the lines with the margin below stay
// above every measurement.
Line lineOf(Step step)
{
    switch (step) {
    case Step::JxlLossy: return {170, 13.3};
    case Step::JxlLossyLow: return {20, 92.0};
    case Step::JxlLossless: return {218, 10.2};
    case Step::JxlTranscode: return {13, 25.0};
    case Step::JxlDecode: return {26, 6.4};
    case Step::AvifEncode: return {21, 26.5};
    case Step::AvifDecode: return {11, 6.4};
    case Step::Magick: return {11, 13.0};
    case Step::Jpegli: return {7, 11.0};
    case Step::Oxipng: return {20, 16.0};
    case Step::ScoreSession: return {146, 58.0};  // past 14 MP; see of()
    case Step::Scorer: return {390, 114.0};
    }
    return {0, 0};
}

constexpr double kMargin = 1.15;           // on top of each line
constexpr quint64 kMarginBytes = 32 << 20;  // and this much more
}  // namespace

quint64 of(Step step, quint64 pixels)
{
    Line l = lineOf(step);
    // The scorer kept running holds the reference's statistics up to about 14 MP (80 bytes a
    // pixel) and makes them again for each try past that.
    if (step == Step::ScoreSession && pixels <= (quint64(448) << 20) / 32)
        l.bytesPerPixel = 80.0;
    const double bytes = std::max(0.0, l.baseMb * 1048576.0 + l.bytesPerPixel * double(pixels));
    return quint64(bytes * kMargin) + kMarginBytes;
}

quint64 addressSlack(int threads, const QString& program)
{
    // Measured with the tools' allocator kept to two arenas (see prepare() in process.cpp): on 14
    // threads cjxl reserves about 180 MB beyond what it uses, avifenc 230 MB at 2 MP and 550 MB
    // at 36 MP.
    const quint64 perThread = program.startsWith(QLatin1String("avifenc")) ? 40 : 8;
    return (quint64(256) << 20) + (perThread << 20) * quint64(std::max(1, threads));
}

quint64 availableMemory()
{
    quint64 available = 0;
#ifdef Q_OS_WIN
    MEMORYSTATUSEX status;
    status.dwLength = sizeof(status);
    if (GlobalMemoryStatusEx(&status))
        available = quint64(status.ullAvailPhys);
#else
    QFile f(QStringLiteral("/proc/meminfo"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.read(1 << 16).split('\n'))
            if (line.startsWith("MemAvailable:"))
                available = line.mid(13).trimmed().split(' ').first().toULongLong() * 1024;
    // In a container (or a job given --mem) the room its limit leaves, where that is less.
    if (const auto container = containerMemory(); container && (available == 0 || container->room() < available))
        available = container->room();
#endif
    return available;
}

quint64 batchBudget()
{
    bool ok = false;
    quint64 mb = qEnvironmentVariable("KESTROVA_MEMORY_MB").toULongLong(&ok);
    if (!ok)  // the name of earlier versions, which shared only the scorers' memory
        mb = qEnvironmentVariable("KESTROVA_SCORER_MEMORY_MB").toULongLong(&ok);
    if (ok)
        return mb << 20;
    const quint64 available = availableMemory();
    // The program's own growth (its list, its records) and the file cache's working set stay
    // out of it.
    const quint64 margin = std::max<quint64>(quint64(96) << 20, available / 20);
    return available > 2 * margin ? available - margin : available / 2;
}

QString describe(quint64 bytes)
{
    const double gb = double(bytes) / 1e9;
    return gb >= 10 ? QStringLiteral("%1 GB").arg(gb, 0, 'f', 0)
                    : gb >= 0.1 ? QStringLiteral("%1 GB").arg(gb, 0, 'f', 1)
                                : QStringLiteral("%1 MB").arg(double(bytes) / 1e6, 0, 'f', 0);
}

}  // namespace memory_need

MemoryAdmission& MemoryAdmission::ofProcess()
{
    static MemoryAdmission admission;
    return admission;
}

void MemoryAdmission::renewWhenIdle(quint64 total)
{
    QMutexLocker lock(&m_mutex);
    if (m_holders == 0) {
        m_total = total;
        m_freed.wakeAll();
    }
}

quint64 MemoryAdmission::total() const
{
    QMutexLocker lock(&m_mutex);
    return m_total;
}

std::optional<quint64> MemoryAdmission::acquire(quint64 bytes, const std::function<bool()>& canceled)
{
    QMutexLocker lock(&m_mutex);
    // More than there is: alone, with all of it.
    const quint64 want = m_total > 0 ? std::min(bytes, m_total) : bytes;
    while (m_total > 0 && m_holders > 0 && m_used + want > m_total) {
        if (canceled && canceled())
            return std::nullopt;
        m_freed.wait(&m_mutex, 200);
    }
    m_used += want;
    ++m_holders;
    return want;
}

void MemoryAdmission::release(quint64 granted)
{
    QMutexLocker lock(&m_mutex);
    m_used -= std::min(m_used, granted);
    --m_holders;
    m_freed.wakeAll();
}

quint64 MemoryAdmission::inUse() const
{
    QMutexLocker lock(&m_mutex);
    return m_used;
}

int MemoryAdmission::holders() const
{
    QMutexLocker lock(&m_mutex);
    return m_holders;
}
