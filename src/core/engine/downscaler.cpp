#include "core/engine/downscaler.h"

#include "core/engine/encoder_command.h"

#include "core/engine/errors.h"
#include "core/engine/keep_smallest.h"
#include "core/files/fs_utils.h"
#include "model/log.h"
#include "core/engine/metadata.h"
#include "model/utils.h"
#include "model/allowed_input.h"
#include "core/batch/task_status.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {
namespace fs = std::filesystem;

constexpr double SAMPLE_1 = 66;
// The search aims this far below the target, so that a predicted try usually fits.
constexpr double AIM = 0.97;
// A result that fits and uses this share of the target ends the search; a smaller one is
// improved on while the encodes allow.
constexpr double ENOUGH = 0.9;
constexpr int MAX_ENCODES = 4;

QStringList filterOption(const QString& resample)
{
    if (resample != QLatin1String("Default") && ALLOWED_RESAMPLING.contains(resample))
        return {QStringLiteral("-filter ") + resample};
    return {};
}

void removeOrThrow(const QString& path, const ErrorEntry& id)
{
    if (const auto error = removeFile(path))
        throw FileException(id, *error);
}

// The size of a file, or the system's reason why it cannot be read.
std::optional<std::uintmax_t> sizeOf(const QString& path, QString* error)
{
    std::error_code ec;
    const auto size = fs::file_size(fsPath(path), ec);
    if (ec) {
        *error = osErrorText(ec, path);
        return std::nullopt;
    }
    return size;
}

bool isJxlTrial(const ScalingParams& p)
{
    return p.format == Format::JpegXl && p.jxl_int_e;
}
}  // namespace

Downscaler::Downscaler(const ToolRunner& runner, std::function<QString(const QString&)> reserve)
    : m_runner(runner), m_reserve(std::move(reserve))
{
}

QStringList Downscaler::resizeOptions(const ScalingParams& p)
{
    QStringList options = filterOption(p.resample);
    switch (p.mode) {
    case DownscalingMode::Percent:
        options << QStringLiteral("-resize %1%").arg(p.percent);
        break;
    case DownscalingMode::Resolution:
        options << QStringLiteral("-resize %1x%2>").arg(p.width).arg(p.height);
        break;
    case DownscalingMode::ShortestSide:
        options << QStringLiteral("-resize %1x%1^>").arg(p.shortest_side);
        break;
    case DownscalingMode::LongestSide:
        options << QStringLiteral("-resize %1x%1>").arg(p.longest_side);
        break;
    case DownscalingMode::FileSize:
        break;
    }
    return options;
}

void Downscaler::downscale(ScalingParams& params)
{
    if (task_status::wasCanceled())
        throw CancellationException();
    if (params.mode == DownscalingMode::FileSize)
        downscaleToFileSizeStepAuto(params);
    else
        downscaleManualModes(params);
}

void Downscaler::downscaleManualModes(ScalingParams& params)
{
    const QStringList resize = resizeOptions(params);
    const ToolRegistry& reg = m_runner.registry();
    QStringList& args = *params.args;
    if (reg.toolAt(params.enc) == Tool::ImageMagick) {
        // One run resizes and encodes.
        m_runner.convert(reg.IMAGE_MAGICK_PATH, params.src, params.dst, resize + args, params.n);
        return;
    }
    const QString resized = m_reserve(QStringLiteral("png"));
    m_runner.convert(reg.IMAGE_MAGICK_PATH, params.src, resized, resize, params.n);
    if (isJxlTrial(params))
        args[1] = QStringLiteral("-e 7");
    m_runner.convert(params.enc, resized, params.dst, args, params.n);
    if (isJxlTrial(params))
        effortTrial(params, resized, errid::D3);
    removeOrThrow(resized, errid::D4);
}

// Encodes `input` at effort 9 beside the effort 7 result at dst and keeps the smaller file;
// equal sizes keep effort 7.
void Downscaler::effortTrial(ScalingParams& params, const QString& input, const ErrorEntry& errorId)
{
    (*params.args)[1] = QStringLiteral("-e 9");
    const QString e9 = m_reserve(QStringLiteral("jxl"));
    m_runner.convert(params.enc, input, e9, *params.args, params.n);
    if (keepSmallest({params.dst, e9}, {errorId, errorId, errorId}) == 1) {
        std::error_code ec;
        fs::rename(fsPath(e9), fsPath(params.dst), ec);
        if (ec)
            throw FileException(errorId, osErrorText(ec, e9));
    }
}

void Downscaler::cancelCheck(const QStringList& files)
{
    if (!task_status::wasCanceled())
        return;
    for (const QString& f : files)
        removeOrThrow(f, errid::D5);
    throw CancellationException();
}

void Downscaler::downscaleToPercent(const QString& src, const QString& dst, long long amount, const QString& resample,
                                     int n)
{
    const long long clipped = clip<long long>(amount, 1, 100);
    m_tried << int(clipped);
    m_runner.convert(m_runner.registry().IMAGE_MAGICK_PATH, src, dst,
                     filterOption(resample) + QStringList{QStringLiteral("-resize %1%").arg(clipped)}, n);
}

// The largest scale whose result is at most the target: a sample at 66 %, then scales
// predicted by a power law (a file grows roughly with a power of its scale) through the
// tries nearest the target on either side, aimed a little below it. It ends when a result
// fits and uses 90 % of the target, or after four encodes with one that fits; without one,
// it goes on down to 1 %. Every try is encoded into a file of its own, so the largest that
// fits is kept whatever came after it.
void Downscaler::downscaleToFileSizeStepAuto(ScalingParams& params)
{
    const double target = double(params.max_size) * 1024.0;
    const QString sample = m_reserve(QStringLiteral("png"));
    QStringList& args = *params.args;
    if (isJxlTrial(params))
        args[1] = QStringLiteral("-e 7");
    const QString ext = QFileInfo(params.dst).suffix();

    QList<std::pair<long long, double>> tries;  // scale, bytes
    QString best;  // the file of the largest try that fits
    long long bestScale = 0;
    double bestBytes = 0;
    long long ceiling = 100;  // the largest scale not yet known to be too big
    long long sampled = -1;   // the scale `sample` holds
    QString error;

    auto dropAll = [&](const QStringList& files, const ErrorEntry& id) {
        for (const QString& f : files)
            if (!f.isEmpty() && QFileInfo::exists(f))
                removeOrThrow(f, id);
    };
    // Encodes the source at `scale` % into a file of its own; whether it fits.
    auto attempt = [&](long long scale, const ErrorEntry& sizeId, const ErrorEntry& cleanupId) {
        const QString out = m_reserve(ext);
        if (scale >= 100) {
            m_runner.convert(params.enc, params.src, out, args, params.n);
        } else {
            downscaleToPercent(params.src, sample, scale, params.resample, params.n);
            sampled = scale;
            m_runner.convert(params.enc, sample, out, args, params.n);
        }
        const auto size = sizeOf(out, &error);
        if (!size) {
            dropAll({sample, out, best}, cleanupId);
            throw FileException(sizeId, error);
        }
        tries << std::pair{scale, double(*size)};
        const bool fits = double(*size) <= target;
        if (fits && scale > bestScale) {
            dropAll({best}, cleanupId);
            best = out;
            bestScale = scale;
            bestBytes = double(*size);
        } else {
            removeOrThrow(out, cleanupId);
        }
        if (!fits)
            ceiling = std::min(ceiling, scale - 1);
        if (task_status::wasCanceled()) {
            dropAll({sample, best}, errid::D5);
            throw CancellationException();
        }
        return fits;
    };

    attempt(qRound64(SAMPLE_1), errid::D6, errid::D7);
    while (ceiling >= 1 && ceiling > bestScale
           && (best.isEmpty() || (tries.size() < MAX_ENCODES && bestBytes < ENOUGH * target))) {
        const long long next = std::clamp(predictScale(tries, target * AIM), bestScale + 1, ceiling);
        klog::info(QStringLiteral("[Worker #%1 - Downscale] trying %2 %").arg(params.n).arg(next));
        if (tries.size() == 1)
            attempt(next, errid::D11, errid::D10);
        else
            attempt(next, errid::D16, errid::D17);
    }

    if (best.isEmpty()) {
        dropAll({sample}, errid::D20Cleanup);
        throw GenericException(errid::D20, QString::number(tries.last().second / 1024.0, 'f', 1));
    }
    std::error_code ec;
    fs::rename(fsPath(best), fsPath(params.dst), ec);
    if (ec) {
        dropAll({sample, best}, errid::D17);
        throw FileException(errid::D16, osErrorText(ec, best));
    }
    if (isJxlTrial(params)) {
        if (bestScale < 100 && sampled != bestScale)
            downscaleToPercent(params.src, sample, bestScale, params.resample, params.n);
        effortTrial(params, bestScale >= 100 ? params.src : sample, errid::D18);
    }
    dropAll({sample}, errid::D19);
}

// The scale at which a power law (size = a × scale^b) through two tries reaches `size`: the
// largest below `size` and the smallest above it, or the two nearest to it when all lie on
// one side. With one try, or a law that does not grow, the area law (b = 2) through the try
// nearest to `size`.
long long Downscaler::predictScale(const QList<std::pair<long long, double>>& tries, double size)
{
    if (tries.isEmpty())
        return 100;
    double b = 2;
    if (tries.size() >= 2) {
        const auto distance = [size](const std::pair<long long, double>& t) {
            return std::abs(std::log(std::max(t.second, 1.0) / size));
        };
        QList<std::pair<long long, double>> below, above;
        for (const auto& t : tries)
            (t.second <= size ? below : above) << t;
        std::pair<long long, double> t1, t2;
        if (!below.isEmpty() && !above.isEmpty()) {
            t1 = *std::max_element(below.cbegin(), below.cend(), [](auto& x, auto& y) { return x.second < y.second; });
            t2 = *std::min_element(above.cbegin(), above.cend(), [](auto& x, auto& y) { return x.second < y.second; });
        } else {
            QList<std::pair<long long, double>> sorted = tries;
            std::sort(sorted.begin(), sorted.end(), [&](auto& x, auto& y) { return distance(x) < distance(y); });
            t1 = sorted[0];
            t2 = sorted[1];
        }
        const auto& [p1, s1] = t1;
        const auto& [p2, s2] = t2;
        if (p1 != p2 && s1 > 0 && s2 > 0) {
            const double fitted = std::log(s1 / s2) / std::log(double(p1) / double(p2));
            if (std::isfinite(fitted) && fitted >= 0.5)
                b = std::min(fitted, 4.0);
        }
    }
    auto nearest = tries.front();
    for (const auto& t : tries)
        if (std::abs(std::log(std::max(t.second, 1.0) / size)) < std::abs(std::log(std::max(nearest.second, 1.0) / size)))
            nearest = t;
    const double scale = double(nearest.first) * std::pow(size / std::max(nearest.second, 1.0), 1.0 / b);
    return std::isfinite(scale) ? static_cast<long long>(std::clamp(scale, 1.0, 100.0)) : 1;
}

void Downscaler::decodeAndDownscale(ScalingParams& params, const QString& ext, MetadataMode metadata_mode)
{
    const ToolRegistry& reg = m_runner.registry();
    const Tool decoder = decoderFor(ext);
    params.enc = reg.path(decoder);
    *params.args = metadata::getArgs(decoder, metadata_mode);
    if (decoder == Tool::ImageMagick) {
        downscale(params);
        return;
    }
    const QString decoded = m_reserve(QStringLiteral("png"));
    m_runner.convert(params.enc, params.src, decoded, {}, params.n);
    params.src = decoded;
    params.enc = reg.IMAGE_MAGICK_PATH;
    downscale(params);
    removeOrThrow(decoded, errid::D1);
}

std::pair<double, double> Downscaler::linearRegression(const QList<double>& x, const QList<double>& y)
{
    const qsizetype n = x.size();
    if (n == 0)
        return {0.0, 0.0};
    double mx = 0, my = 0;
    for (qsizetype i = 0; i < n; ++i) {
        mx += x[i];
        my += y[i];
    }
    mx /= double(n);
    my /= double(n);
    double num = 0, den = 0;
    for (qsizetype i = 0; i < n; ++i) {
        num += (x[i] - mx) * (y[i] - my);
        den += (x[i] - mx) * (x[i] - mx);
    }
    const double slope = den == 0 ? 0.0 : num / den;
    return {slope, my - slope * mx};
}

long long Downscaler::extrapolateScale(const QList<std::pair<double, double>>& sample_points, double desired_size)
{
    QList<double> x, y;
    for (const auto& [size, percent] : sample_points) {
        x << size;
        y << percent;
    }
    const auto [slope, intercept] = linearRegression(x, y);
    return static_cast<long long>(std::trunc(slope * desired_size + intercept));
}
