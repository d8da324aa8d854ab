#include "core/engine/quality_target.h"

#include "core/tools/process.h"
#include "model/formats.h"

#include <QFile>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>

namespace quality_target {

bool applies(Format format, bool lossless) { return formats::targetScoreApplies(format, lossless); }

namespace {
// Scores close in on 100 ever more slowly as the setting rises; the distance to 100 falls
// about exponentially. On a log scale of that distance the curve is nearly straight, so the
// search draws its lines there.
double lin(double score)
{
    return -std::log(std::max(100.0 - score, 0.25));
}

// The typical photo's score at settings 5 to 100, per format: at each setting, the median of 22
// photos' curves (bench/score_curves.sh: Debian's wallpapers at 2000 pixels on the long side),
// each moved on the search's scale to meet the others at setting 70. Photos differ from it by
// about a constant on that scale; its bends (steeper at high settings, steps where the encoder
// maps settings to one quantizer, JPEG XL's lossless 100) are the encoders' own.
constexpr std::array<double, 96> kJpegXl{
    33.31, 35.22, 37.09, 39.03, 40.59, 41.42, 42.74, 46.04, 48.06, 48.81, 50.62, 52.20,
    53.89, 55.04, 56.29, 57.57, 58.87, 59.87, 61.05, 61.68, 62.60, 63.40, 64.30, 64.91,
    65.34, 65.66, 65.87, 66.15, 66.15, 66.34, 66.67, 67.01, 67.34, 67.75, 67.96, 68.27,
    68.67, 69.01, 69.49, 69.88, 70.15, 70.55, 70.81, 71.24, 71.24, 71.50, 71.96, 72.29,
    72.73, 73.06, 73.38, 73.75, 73.81, 74.15, 74.65, 75.04, 75.11, 75.52, 75.94, 76.28,
    76.74, 77.26, 77.59, 78.03, 78.57, 79.02, 79.24, 79.72, 80.13, 80.57, 80.99, 81.50,
    81.93, 82.40, 82.78, 83.33, 83.81, 84.34, 84.79, 85.41, 85.76, 86.19, 86.88, 87.52,
    87.88, 88.46, 89.04, 89.58, 90.00, 90.57, 91.33, 91.84, 92.36, 92.75, 93.22, 99.75,
};
constexpr std::array<double, 96> kAvif{
    -8.24, -3.47, -3.47, 1.16, 6.52, 6.52, 15.16, 15.16, 15.16, 17.66, 17.66, 25.33,
    25.33, 25.33, 26.55, 29.87, 29.87, 36.75, 36.75, 36.75, 38.46, 38.46, 41.04, 43.62,
    43.62, 46.09, 48.41, 48.41, 50.82, 50.82, 52.80, 55.10, 55.10, 57.02, 58.86, 58.86,
    60.64, 60.64, 62.25, 63.98, 63.98, 65.32, 66.69, 66.69, 68.14, 68.14, 69.35, 70.65,
    70.65, 71.58, 72.51, 72.51, 73.54, 74.62, 74.62, 75.73, 75.73, 76.86, 77.62, 77.62,
    78.15, 78.68, 78.68, 79.22, 79.22, 79.80, 80.36, 80.36, 80.97, 81.57, 81.57, 82.13,
    82.80, 82.80, 83.49, 83.49, 84.08, 84.82, 84.82, 85.42, 86.06, 86.06, 86.82, 86.82,
    87.46, 88.70, 88.70, 89.53, 90.23, 90.23, 90.98, 90.98, 91.59, 92.07, 92.07, 93.06,
};
constexpr std::array<double, 96> kWebP{
    32.96, 34.65, 36.66, 37.99, 39.20, 40.45, 41.85, 42.72, 43.92, 44.87, 45.89, 46.83,
    47.51, 48.26, 49.18, 50.00, 50.80, 51.57, 52.15, 52.92, 53.52, 53.81, 54.73, 55.09,
    55.63, 56.37, 57.01, 57.45, 57.91, 58.41, 59.07, 59.31, 59.80, 60.26, 60.56, 61.06,
    61.46, 61.79, 62.28, 62.60, 63.19, 63.57, 63.91, 64.32, 64.52, 64.80, 65.16, 65.35,
    65.64, 65.88, 66.30, 66.56, 67.00, 67.21, 67.50, 67.68, 68.20, 68.32, 68.74, 69.05,
    69.31, 69.43, 69.75, 70.01, 70.28, 70.45, 70.56, 70.92, 71.27, 71.47, 71.74, 72.52,
    73.19, 74.09, 74.88, 75.62, 76.37, 76.95, 77.62, 78.36, 79.20, 79.76, 80.58, 81.39,
    82.23, 83.19, 84.24, 84.64, 85.70, 86.15, 86.88, 87.61, 88.02, 88.67, 89.09, 99.75,
};
constexpr std::array<double, 96> kJpeg{
    12.66, 17.24, 19.34, 22.10, 24.24, 27.40, 30.70, 33.70, 36.66, 38.90, 42.50, 44.99,
    46.22, 47.11, 50.02, 51.96, 53.00, 55.27, 56.93, 58.89, 59.09, 59.94, 61.10, 62.17,
    62.67, 63.01, 63.53, 64.16, 64.17, 64.27, 64.82, 64.91, 65.81, 65.86, 66.16, 66.19,
    66.37, 67.45, 67.97, 68.47, 68.60, 69.07, 69.17, 70.18, 70.36, 70.44, 70.44, 70.61,
    71.35, 71.44, 71.81, 72.33, 72.81, 74.11, 74.11, 74.51, 74.51, 75.19, 75.19, 75.53,
    75.62, 75.93, 76.48, 76.76, 77.22, 77.39, 77.55, 77.72, 78.47, 78.74, 78.99, 79.33,
    79.83, 80.52, 80.86, 81.23, 81.28, 82.29, 82.73, 83.19, 83.48, 83.61, 84.14, 84.54,
    85.73, 86.16, 86.67, 87.38, 87.98, 88.95, 89.45, 90.25, 90.99, 91.76, 92.56, 93.13,
};

constexpr int kFirstTabled = 5;

const std::array<double, 96>& curveOf(Format format)
{
    switch (format) {
    case Format::Avif:
        return kAvif;
    case Format::WebP:
        return kWebP;
    case Format::Jpeg:
        return kJpeg;
    default:
        return kJpegXl;
    }
}

// The typical photo at `q` on the search's scale; below the table, its first step extended.
double typical(Format format, int q)
{
    const auto& c = curveOf(format);
    if (q >= kFirstTabled)
        return lin(c[std::min(q, 100) - kFirstTabled]);
    const double first = lin(c[0]), step = lin(c[1]) - first;
    return first - (kFirstTabled - q) * step;
}

// The highest setting the curve is followed to: cjxl's and ImageMagick's WebP setting 100 is
// lossless, a jump no aim should take. The search reaches it only from a miss at 99.
int topOfCurve(Format format) { return format == Format::JpegXl || format == Format::WebP ? 99 : 100; }

// The least setting at which a photo `offset` above the typical one (on the search's scale)
// reaches `target`; the top of the curve when none does.
int leastReaching(Format format, double target, double offset)
{
    const int top = topOfCurve(format);
    for (int q = 1; q < top; ++q)
        if (typical(format, q) + offset >= lin(target))
            return q;
    return top;
}

// The typical rise per setting at `q`, within the curve.
double typicalSlope(Format format, int q)
{
    const int b = std::min(q + 1, topOfCurve(format)), a = std::max(b - 2, 1);
    return (typical(format, b) - typical(format, a)) / (b - a);
}
}  // namespace

int startingQuality(Format format, double target) { return leastReaching(format, target, 0.0); }

namespace {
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
    char kept = 0;  // the side ('l' or 'h') the last step between a miss and a hit left as it was
    int keptTimes = 0;
    // The rise of the score (on the search's scale) per setting near `at`: the line through
    // the trials on either side of the target when there are both, else through `at` and the
    // trial nearest to it, else the typical photo's.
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
        return typicalSlope(format, at);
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
            // One side only. After the first trial: the least setting that reaches the target
            // on the typical photo's curve moved through that trial. After more: the least the
            // line through the nearest trials says reaches it.
            const int at = hi <= 100 ? hi : lo;
            if (done.size() == 1) {
                next = leastReaching(format, target, lin(t.score) - typical(format, at));
            } else {
                const double aim = at + (lin(target) - lin(done[at].score)) / slopeAt(at);
                next = std::isfinite(aim) ? int(std::ceil(aim - 1e-9)) : (hi <= 100 ? at - 8 : at + 8);
            }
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

}  // namespace quality_target
