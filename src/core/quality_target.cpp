#include "core/quality_target.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace quality_target {

bool applies(Format format, bool lossless)
{
    switch (format) {
    case Format::JpegXl:
    case Format::WebP:
        return !lossless;
    case Format::Avif:
    case Format::Jpeg:
        return true;
    default:
        return false;
    }
}

namespace {
// Score against setting, roughly, over photos: a straight line through two measured points
// per format (the search corrects the rest).
struct Line {
    double q1, s1, q2, s2;
};
Line modelOf(Format format)
{
    switch (format) {
    case Format::JpegXl:
        return {50, 62, 90, 86};
    case Format::Avif:
        return {40, 62, 80, 84};
    case Format::WebP:
        return {50, 58, 90, 80};
    case Format::Jpeg:
        return {50, 58, 90, 82};
    default:
        return {50, 60, 90, 85};
    }
}
double slopeOf(Format format)
{
    const Line l = modelOf(format);
    return (l.s2 - l.s1) / (l.q2 - l.q1);
}
}  // namespace

int startingQuality(Format format, double target)
{
    const Line l = modelOf(format);
    const double q = l.q1 + (target - l.s1) * (l.q2 - l.q1) / (l.s2 - l.s1);
    return std::clamp(int(std::lround(q)), 1, 100);
}

Result search(Format format, double target, const std::function<Trial(int)>& trial, int maxTrials)
{
    Result r;
    std::map<int, Trial> done;
    // Below `lo` nothing passes as far as we know, from `hi` up everything does.
    int lo = 0;     // highest setting that missed (0: none yet)
    int hi = 101;   // lowest setting that reached (101: none yet)
    int q = startingQuality(format, target);
    const double slope = slopeOf(format);
    while (int(done.size()) < maxTrials) {
        const Trial t = trial(q);
        done[q] = t;
        r.trials << t;
        if (t.score >= target)
            hi = std::min(hi, q);
        else
            lo = std::max(lo, q);
        if (hi <= lo + 1 || hi == 1 || lo == 100)
            break;
        int next;
        if (lo > 0 && hi <= 100) {
            // Between a miss and a hit: where the line through them meets the target, kept
            // inside the gap; every other step halves the gap, so the search always ends.
            const Trial& a = done[lo];
            const Trial& b = done[hi];
            const double span = b.score - a.score;
            next = span > 0 ? lo + int(std::ceil((target - a.score) * (hi - lo) / span)) : (lo + hi) / 2;
            if (r.trials.size() % 2 == 0)
                next = (lo + hi) / 2 + ((lo + hi) % 2);
            next = std::clamp(next, lo + 1, hi - 1);
        } else if (hi <= 100) {
            // Everything so far reached: step down by what the score has to spare.
            const double spare = done[hi].score - target;
            next = std::max(1, hi - std::max(1, int(std::floor(spare / slope))));
        } else {
            // Everything so far missed: step up by what is missing, and a little more.
            const double missing = target - done[lo].score;
            next = std::min(100, lo + std::max(1, int(std::ceil(missing / slope)) + 1));
            // Near the top, try the top itself: a target out of reach ends there.
            if (r.trials.size() + 1 >= maxTrials)
                next = 100;
        }
        if (done.count(next))
            break;
        q = next;
    }
    // The smallest result that reached the target; none did: the highest setting tried.
    for (int i = 0; i < r.trials.size(); ++i) {
        const Trial& t = r.trials[i];
        if (t.score >= target && (r.chosen < 0 || t.bytes < r.trials[r.chosen].bytes))
            r.chosen = i;
    }
    r.reached = r.chosen >= 0;
    if (!r.reached)
        for (int i = 0; i < r.trials.size(); ++i)
            if (r.chosen < 0 || r.trials[i].quality > r.trials[r.chosen].quality)
                r.chosen = i;
    return r;
}

std::optional<double> parseScore(const QByteArray& output)
{
    static const QRegularExpression number(QStringLiteral("(-?\\d+(?:\\.\\d+)?(?:[eE][-+]?\\d+)?)\\s*$"));
    const QRegularExpressionMatch m = number.match(QString::fromLatin1(output).trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = m.captured(1).toDouble(&ok);
    return ok && std::isfinite(v) ? std::optional<double>(v) : std::nullopt;
}

quint64 scorerMemory(quint64 pixels)
{
    // A straight line through the two measurements, with a floor for tiny images.
    constexpr double base = 0.39e9;
    constexpr double perPixel = 114.0;
    return quint64(base + perPixel * double(pixels));
}

quint64 availableMemory()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("MemAvailable:"))
            return line.mid(13).trimmed().split(' ').first().toULongLong() * 1024;
    return 0;
}

void MemoryBudget::setTotal(quint64 total)
{
    QMutexLocker lock(&m_mutex);
    m_total = total;
    m_freed.wakeAll();
}

bool MemoryBudget::acquire(quint64 bytes, const std::function<bool()>& canceled)
{
    QMutexLocker lock(&m_mutex);
    while (m_total > 0 && m_holders > 0 && m_used + bytes > m_total) {
        if (canceled && canceled())
            return false;
        m_freed.wait(&m_mutex, 200);
    }
    m_used += bytes;
    ++m_holders;
    return true;
}

void MemoryBudget::release(quint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    m_used -= std::min(m_used, bytes);
    --m_holders;
    m_freed.wakeAll();
}

quint64 MemoryBudget::inUse() const
{
    QMutexLocker lock(&m_mutex);
    return m_used;
}

int MemoryBudget::holders() const
{
    QMutexLocker lock(&m_mutex);
    return m_holders;
}

}  // namespace quality_target
