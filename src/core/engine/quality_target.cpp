#include "core/engine/quality_target.h"

#include "model/formats.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace quality_target {

bool applies(Format format, bool lossless) { return formats::targetScoreApplies(format, lossless); }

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
}  // namespace

int startingQuality(Format format, double target)
{
    // On the scale the search uses (see lin below): the distance to 100, logarithmic.
    const Line l = modelOf(format);
    const auto y = [](double score) { return -std::log(std::max(100.0 - score, 0.25)); };
    const double q = l.q1 + (y(target) - y(l.s1)) * (l.q2 - l.q1) / (y(l.s2) - y(l.s1));
    return std::clamp(int(std::lround(q)), 1, 100);
}

namespace {
// Scores close in on 100 ever more slowly as the setting rises; the distance to 100 falls
// about exponentially. On a log scale of that distance the curve is nearly straight, so the
// search draws its lines there.
double lin(double score)
{
    return -std::log(std::max(100.0 - score, 0.25));
}

// Where the straight line through two trials (on that scale) meets the target.
double crossing(const Trial& a, const Trial& b, double target)
{
    const double ya = lin(a.score), yb = lin(b.score);
    if (a.quality == b.quality || std::abs(yb - ya) < 1e-9)
        return std::numeric_limits<double>::quiet_NaN();
    return a.quality + (lin(target) - ya) * double(b.quality - a.quality) / (yb - ya);
}
}  // namespace

Result search(Format format, double target, const std::function<Trial(int)>& trial, int maxTrials)
{
    Result r;
    std::map<int, Trial> done;
    // Below `lo` nothing passes as far as we know, from `hi` up everything does.
    int lo = 0;     // highest setting that missed (0: none yet)
    int hi = 101;   // lowest setting that reached (101: none yet)
    int q = startingQuality(format, target);
    const Line model = modelOf(format);
    const double modelSlope = (lin(model.s2) - lin(model.s1)) / (model.q2 - model.q1);
    char kept = 0;  // the side ('l' or 'h') the last step between a miss and a hit left as it was
    int keptTimes = 0;
    // The rise of the score (on the search's scale) per setting near `at`: the line through
    // the trials on either side of the target when there are both, else through `at` and the
    // trial nearest to it, else the model's.
    const auto slopeAt = [&](int at) {
        const Trial* other = nullptr;
        if (lo > 0 && hi <= 100)
            other = &done[at == hi ? lo : hi];
        else
            for (const auto& [k, v] : done)
                if (k != at && (!other || std::abs(k - at) < std::abs(other->quality - at)))
                    other = &v;
        if (other) {
            const double s = (lin(done[at].score) - lin(other->score)) / double(at - other->quality);
            if (std::isfinite(s) && s > 1e-6)
                return s;
        }
        return modelSlope;
    };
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
        // A result that reaches the target by less than most of one setting's rise: the
        // setting below is all but sure to miss, and trying it would cost an encode for
        // nothing.
        if (q == hi && lin(t.score) - lin(target) < kAcceptSteps * slopeAt(hi))
            break;
        int next;
        if (lo > 0 && hi <= 100) {
            // Between a miss and a hit: where the line through them meets the target. When the
            // same side stayed twice in a row (the curve bends, and the line keeps falling
            // short on one side), the middle instead, so the search always closes in.
            const char side = q == hi ? 'l' : 'h';  // the side this trial did not move
            keptTimes = side == kept ? keptTimes + 1 : 1;
            kept = side;
            const double aim = crossing(done[lo], done[hi], target);
            next = std::isnan(aim) || keptTimes >= 3 ? (lo + hi + 1) / 2 : int(std::ceil(aim));
            next = std::clamp(next, lo + 1, hi - 1);
        } else {
            // One side only: the least setting the line through the nearest trials (or the
            // model's slope) says reaches the target.
            const int at = hi <= 100 ? hi : lo;
            const double aim = at + (lin(target) - lin(done[at].score)) / slopeAt(at);
            next = std::isfinite(aim) ? int(std::ceil(aim - 1e-9)) : (hi <= 100 ? at - 8 : at + 8);
            next = hi <= 100 ? std::clamp(next, 1, hi - 1) : std::clamp(next, lo + 1, 100);
            // Near the end of the budget with nothing reached, the top itself: a target out of
            // reach ends there.
            if (hi > 100 && r.trials.size() + 1 >= maxTrials)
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

quint64 scorerMemory(quint64 pixels, bool session)
{
    // A straight line through the two measurements, with a floor for tiny images.
    constexpr double base = 0.39e9;
    if (!session)
        return quint64(base + 114.0 * double(pixels));
    // The scorer kept running holds the reference's statistics up to about 14 MP (80 bytes a
    // pixel at its peak) and makes them again for each try past that (58).
    constexpr quint64 kKeptUpTo = (quint64(448) << 20) / 32;
    return quint64(base / 2 + (pixels <= kKeptUpTo ? 80.0 : 58.0) * double(pixels));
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

quint64 scorerBudget()
{
    bool ok = false;
    const quint64 mb = qEnvironmentVariable("KESTROVA_SCORER_MEMORY_MB").toULongLong(&ok);
    if (ok)
        return mb * 1024 * 1024;
    return availableMemory() / 5 * 4;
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
