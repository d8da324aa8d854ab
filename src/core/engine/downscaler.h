#pragma once

#include "core/engine/error_ids.h"
#include "core/tools/tool_runner.h"
#include "model/records.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

// Shrinks an image with ImageMagick and encodes the result into the worker's temporary
// output: four manual modes, and "File Size", which samples two scales, fits a line and
// steps down from the extrapolated scale until the file fits.
class Downscaler {
public:
    // `reserve(ext)` hands out a reserved temporary path in the output folder; the worker
    // removes whatever of those still exists when the item ends.
    Downscaler(const ToolRunner& runner, std::function<QString(const QString& ext)> reserve);

    void downscale(ScalingParams& params);
    void decodeAndDownscale(ScalingParams& params, const QString& ext, MetadataMode metadata_mode);

    static std::pair<double, double> linearRegression(const QList<double>& x, const QList<double>& y);
    static long long predictScale(const QList<std::pair<long long, double>>& tries, double size);
    static long long extrapolateScale(const QList<std::pair<double, double>>& sample_points, double desired_size);
    // The resize options of a manual mode, the filter first when one is asked for.
    static QStringList resizeOptions(const ScalingParams& params);

    // Scales the file-size search tried, in order (for logs and tests).
    const QList<int>& triedScales() const { return m_tried; }

private:
    void downscaleManualModes(ScalingParams& params);
    void downscaleToFileSizeStepAuto(ScalingParams& params);
    void downscaleToPercent(const QString& src, const QString& dst, long long amount, const QString& resample, int n);
    void cancelCheck(const QStringList& files);
    void effortTrial(ScalingParams& params, const QString& input, const ErrorEntry& errorId);

    const ToolRunner& m_runner;
    std::function<QString(const QString&)> m_reserve;
    QList<int> m_tried;
};
