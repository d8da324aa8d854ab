/*
 * Shrinks an image by running external tools: ImageMagick resizes, and the chosen encoder writes
 * the result to `dst`, usually from a temporary PNG in between. Control enters through
 * downscale(), or through decodeAndDownscale() when the source may first need a decoder, and then
 * goes either to a single resize or to a search for a file size. The steps share one ScalingParams
 * and modify it, including the argument list it points to, so their order matters. Temporary names
 * come from the `m_reserve` callback, and failures leave as exceptions whose id tells the step.
 */
#include "core/downscaler.h"

#include "core/errors.h"
#include "core/fs_utils.h"
#include "core/log.h"
#include "core/metadata.h"
#include "core/utils.h"
#include "data/allowed_input.h"
#include "data/task_status.h"

#include <QFileInfo>

#include <cmath>

namespace {
namespace fs = std::filesystem;

constexpr double SAMPLE_1 = 66;
constexpr double SAMPLE_2 = 33;
// A result is accepted below 110 % of the target: for 500 KiB (512000 bytes) that is anything
// under 563200 bytes.
constexpr double TOLERANCE = 0.1;
// In percentage points of scale, not a share of the current scale.
constexpr int STEP = 10;

// "Default" and names outside the allowed list add no option, which leaves the choice of filter to
// ImageMagick.
QStringList filterOption(const QString& resample)
{
    if (resample != QLatin1String("Default") && ALLOWED_RESAMPLING.contains(resample))
        return {QStringLiteral("-filter ") + resample};
    return {};
}

void removeOrThrow(const QString& path, const char* id)
{
    if (const auto error = removeFile(path))
        throw FileException(QString::fromLatin1(id), *error);
}

// The size of a file, or the system's reason why it cannot be read.
std::optional<std::uintmax_t> sizeOf(const QString& path, QString* error)
{
    // The error_code overload reports failure without throwing, so callers can remove their
    // temporary files before they throw.
    std::error_code ec;
    const auto size = fs::file_size(fsPath(path), ec);
    if (ec) {
        *error = osErrorText(ec, path);
        return std::nullopt;
    }
    return size;
}

// When this holds, entry 1 of the argument list gets overwritten with the effort option, so the
// list needs at least two entries.
bool isJxlTrial(const ScalingParams& p)
{
    return p.format == QLatin1String("JPEG XL") && p.jxl_int_e;
}
}  // namespace

Downscaler::Downscaler(const ToolRunner& runner, std::function<QString(const QString&)> reserve)
    : m_runner(runner), m_reserve(std::move(reserve))
{
}

// In ImageMagick's geometry, ">" shrinks only images larger than the box and "^" makes the box a
// minimum instead of a maximum. With a shortest side of 1000, 3000x2000 becomes 1500x1000, while
// 3000x500 stays as it is. Percent carries no such guard.
QStringList Downscaler::resizeOptions(const ScalingParams& p)
{
    QStringList options = filterOption(p.resample);
    if (p.mode == QLatin1String("Percent"))
        options << QStringLiteral("-resize %1%").arg(p.percent);
    else if (p.mode == QLatin1String("Resolution"))
        options << QStringLiteral("-resize %1x%2>").arg(p.width).arg(p.height);
    else if (p.mode == QLatin1String("Shortest Side"))
        options << QStringLiteral("-resize %1x%1^>").arg(p.shortest_side);
    else if (p.mode == QLatin1String("Longest Side"))
        options << QStringLiteral("-resize %1x%1>").arg(p.longest_side);
    return options;
}

void Downscaler::downscale(ScalingParams& params)
{
    if (task_status::wasCanceled())
        throw CancellationException();
    static const QStringList manual{"Percent", "Resolution", "Shortest Side", "Longest Side"};
    if (params.mode == QLatin1String("File Size"))
        _downscaleToFileSizeStepAuto(params);
    else if (manual.contains(params.mode))
        _downscaleManualModes(params);
    else
        throw GenericException(QStringLiteral("D0"), QStringLiteral("Downscaling mode not recognized (%1)").arg(params.mode));
}

void Downscaler::_downscaleManualModes(ScalingParams& params)
{
    const QStringList resize = resizeOptions(params);
    const ToolRegistry& reg = m_runner.registry();
    QStringList& args = *params.args;
    if (params.enc == reg.IMAGE_MAGICK_PATH) {
        // One run resizes and encodes.
        m_runner.convert(reg.IMAGE_MAGICK_PATH, params.src, params.dst, resize + args, params.n);
        return;
    }
    // Other encoders get a resized PNG, which has to stay until the effort trial has read it a
    // second time.
    const QString resized = m_reserve(QStringLiteral("png"));
    m_runner.convert(reg.IMAGE_MAGICK_PATH, params.src, resized, resize, params.n);
    if (isJxlTrial(params))
        args[1] = QStringLiteral("-e 7");
    m_runner.convert(params.enc, resized, params.dst, args, params.n);
    if (isJxlTrial(params))
        effortTrial(params, resized, "D3");
    removeOrThrow(resized, "D4");
}

// Encodes `input` at effort 9 beside the effort 7 result at dst and keeps the smaller file;
// equal sizes keep effort 7.
void Downscaler::effortTrial(ScalingParams& params, const QString& input, const QString& errorId)
{
    // Named so that the bytes behind constData() outlive the calls below.
    const QByteArray id = errorId.toLatin1();
    (*params.args)[1] = QStringLiteral("-e 9");
    // The effort 9 result needs its own file because both sizes are compared afterwards. The
    // argument list is left at effort 9, so this trial has to follow the effort 7 encodes.
    const QString e9 = m_reserve(QStringLiteral("jxl"));
    m_runner.convert(params.enc, input, e9, *params.args, params.n);
    QString error;
    const auto s7 = sizeOf(params.dst, &error);
    // Skipped when the first size failed, which keeps that failure's reason in `error`.
    const auto s9 = s7 ? sizeOf(e9, &error) : std::nullopt;
    if (!s7 || !s9)
        throw FileException(errorId, error);
    if (*s9 < *s7) {
        removeOrThrow(params.dst, id.constData());
        std::error_code ec;
        fs::rename(fsPath(e9), fsPath(params.dst), ec);
        if (ec)
            throw FileException(errorId, osErrorText(ec, e9));
    } else {
        removeOrThrow(e9, id.constData());
    }
}

// Called between encodes with the files that exist at that point; they are deleted before the
// cancellation is thrown. If a deletion fails, D5 is thrown instead.
void Downscaler::cancelCheck(const QStringList& files)
{
    if (!task_status::wasCanceled())
        return;
    for (const QString& f : files)
        removeOrThrow(f, "D5");
    throw CancellationException();
}

// Amounts outside 1 to 100 are clipped, so a search that has stepped down to -7 still produces a 1
// % image.
void Downscaler::_downscaleToPercent(const QString& src, const QString& dst, long long amount, const QString& resample,
                                     int n)
{
    const long long clipped = clip<long long>(amount, 1, 100);
    m_tried << int(clipped);
    m_runner.convert(m_runner.registry().IMAGE_MAGICK_PATH, src, dst,
                     filterOption(resample) + QStringList{QStringLiteral("-resize %1%").arg(clipped)}, n);
}

// Encodes the source at two scales, draws a line through the two sizes to guess the scale for the
// target, then steps down from there until a result is small enough. Each try reuses the same
// sample file and `dst`.
void Downscaler::_downscaleToFileSizeStepAuto(ScalingParams& params)
{
    const double target = double(params.max_size) * 1024.0;
    const QString sample = m_reserve(QStringLiteral("png"));
    QStringList& args = *params.args;
    if (isJxlTrial(params))
        args[1] = QStringLiteral("-e 7");
    auto encode = [&](const QString& input) { m_runner.convert(params.enc, input, params.dst, args, params.n); };

    // First sample, 66 %.
    _downscaleToPercent(params.src, sample, SAMPLE_1, params.resample, params.n);
    encode(sample);
    QString error;
    // Read now, because the second sample is encoded to the same path.
    const auto size1 = sizeOf(params.dst, &error);
    if (!size1) {
        removeOrThrow(sample, "D7");
        removeOrThrow(params.dst, "D7");
        throw FileException(QStringLiteral("D6"), error);
    }
    cancelCheck({sample, params.dst});
    if (!QFileInfo(params.dst).isFile()) {
        removeOrThrow(sample, "D8");
        removeOrThrow(params.dst, "D8");
        throw FileException(QStringLiteral("D9"), QStringLiteral("Failed conversion check."));
    }

    // Second sample, 33 %.
    _downscaleToPercent(params.src, sample, SAMPLE_2, params.resample, params.n);
    encode(sample);
    const auto size2 = sizeOf(params.dst, &error);
    if (!size2) {
        removeOrThrow(sample, "D10");
        throw FileException(QStringLiteral("D11"), QStringLiteral("Getting file sizes failed. %1").arg(error));
    }
    // The second sample served only for its size.
    removeOrThrow(params.dst, "D12");
    cancelCheck({sample});

    // With 600000 bytes at 66 % and 200000 at 33 %, a target of 400 KiB (409600 bytes) gives
    // 0.0000825 × 409600 + 16.5 = 50.29, so the search starts at 50 %.
    long long scale = _extrapolateScale({{double(*size1), SAMPLE_1}, {double(*size2), SAMPLE_2}}, target);
    klog::info(QStringLiteral("[Worker #%1 - Downscale] samples %2 and %3 bytes, scale %4 %")
                   .arg(params.n).arg(*size1).arg(*size2).arg(scale));
    // Happens when the target lies far below both samples: 1000000 and 700000 bytes with a target
    // of 307200 give -10. A value between -1 and 0 truncates to 0 and goes on as 1 %.
    if (scale < 0) {
        removeOrThrow(sample, "D13");
        throw GenericException(QStringLiteral("D14"), QStringLiteral("Extrapolated scale cannot be negative (%1)").arg(scale));
    }
    // The line predicts that full size fits, so the source is encoded without a resize.
    if (scale >= 100) {
        encode(params.src);
        removeOrThrow(sample, "D15");
        return;
    }

    // Every round resizes from the source, so losses do not build up. A start at 50 tries 50, 40,
    // 30, 20, 10 and finally 1 %.
    for (;;) {
        // Kept apart because `scale` is already lowered when the 1 % limit is tested.
        const long long tried = clip<long long>(scale, 1, 100);
        _downscaleToPercent(params.src, sample, scale, params.resample, params.n);
        encode(sample);
        scale -= STEP;
        const auto size = sizeOf(params.dst, &error);
        if (!size) {
            removeOrThrow(sample, "D17");
            removeOrThrow(params.dst, "D17");
            throw FileException(QStringLiteral("D16"), error);
        }
        // Leaving here keeps `sample` at the scale of the accepted result, which the effort trial
        // below relies on.
        if (double(*size) < target * (1.0 + TOLERANCE))
            break;
        cancelCheck({sample, params.dst});
        // Below 1 % nothing smaller can be made: stop instead of repeating the 1 % encode.
        if (tried <= 1) {
            removeOrThrow(sample, "D20");
            removeOrThrow(params.dst, "D20");
            throw GenericException(QStringLiteral("D20"),
                                   QStringLiteral("Cannot reach the target file size; even at 1 % the result is %1 KiB.")
                                       .arg(double(*size) / 1024.0, 0, 'f', 1));
        }
    }

    if (isJxlTrial(params))
        effortTrial(params, sample, "D18");
    removeOrThrow(sample, "D19");
}

// Replaces the caller's encoder and arguments, and also the source when a separate decoder is
// needed. ImageMagick reads its own formats directly and skips the intermediate PNG.
void Downscaler::decodeAndDownscale(ScalingParams& params, const QString& ext, const QString& metadata_mode)
{
    const ToolRegistry& reg = m_runner.registry();
    params.enc = m_runner.getDecoder(ext);
    *params.args = metadata::getArgs(reg, params.enc, metadata_mode);
    if (params.enc == reg.IMAGE_MAGICK_PATH) {
        downscale(params);
        return;
    }
    const QString decoded = m_reserve(QStringLiteral("png"));
    m_runner.convert(params.enc, params.src, decoded, {}, params.n);
    params.src = decoded;
    params.enc = reg.IMAGE_MAGICK_PATH;
    downscale(params);
    // Removed only now, since the search may read the decoded file again for each try.
    removeOrThrow(decoded, "D1");
}

// Least squares fit returning slope and intercept; `y` must be at least as long as `x`. If all x
// are equal the slope is 0 and the intercept is the mean of y, which avoids a division by zero.
std::pair<double, double> Downscaler::_linearRegression(const QList<double>& x, const QList<double>& y)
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

// Size is the x axis and percent the y axis, so the line can be read directly at the desired size.
// Two samples of equal size give the mean of 66 and 33, truncated to 49.
long long Downscaler::_extrapolateScale(const QList<std::pair<double, double>>& sample_points, double desired_size)
{
    QList<double> x, y;
    for (const auto& [size, percent] : sample_points) {
        x << size;
        y << percent;
    }
    const auto [slope, intercept] = _linearRegression(x, y);
    return static_cast<long long>(std::trunc(slope * desired_size + intercept));
}
