#include "core/engine/memory_plan.h"

#include "core/tools/memory_need.h"
#include "model/allowed_input.h"

#include <algorithm>
#include <initializer_list>

using memory_need::Step;

namespace {
quint64 most(quint64 pixels, std::initializer_list<Step> steps)
{
    quint64 m = 0;
    for (const Step s : steps)
        m = std::max(m, memory_need::of(s, pixels));
    return m;
}

// The encoder of a lossy or lossless result in `format`, at the item's quality.
quint64 encoderNeed(Format format, const ConversionParams& params, const AppSettings& settings, bool jpegSource,
                    bool searched, quint64 pixels)
{
    switch (format) {
    case Format::JpegXl:
        if (params.lossless)
            return memory_need::of(jpegSource && settings.jxl_lossless_jpeg ? Step::JxlTranscode : Step::JxlLossless,
                                   pixels);
        // A search may try any setting; below 68 cjxl keeps seven times as much.
        return memory_need::of(searched || params.quality < 68 ? Step::JxlLossyLow : Step::JxlLossy, pixels);
    case Format::Avif:
        return memory_need::of(Step::AvifEncode, pixels);
    case Format::WebP:
        return memory_need::of(Step::Magick, pixels);
    case Format::Jpeg:
        return memory_need::of(settings.jpg_encoder == JpegEncoder::Jpegli ? Step::Jpegli : Step::Magick, pixels);
    case Format::Png:
        return most(pixels, {Step::Magick, Step::Oxipng});
    case Format::LosslessJpegRecompression:
        return memory_need::of(Step::JxlTranscode, pixels);
    case Format::JpegReconstruction:
        return memory_need::of(Step::JxlDecode, pixels);
    case Format::SmallestLossless:
        return most(pixels, {Step::JxlLossless, Step::Magick, Step::Oxipng});
    case Format::SmallestAtScore:
        return most(pixels, {searched ? Step::JxlLossyLow : Step::JxlLossy, Step::AvifEncode, Step::Magick, Step::Jpegli});
    }
    return 0;
}
}  // namespace

namespace {
quint64 need(const ConversionParams& params, const AppSettings& settings, const QString& ext, quint64 pixels,
             bool anySetting)
{
    const bool jpegSource = JPEG_ALIASES.contains(ext);
    const bool searched = params.format == Format::SmallestAtScore || params.quality_target > 0;
    // ImageMagick reads the whole picture for a proxy, a downscaling and the checks' decodes;
    // the pixel comparison holds the source's and the result's pictures together.
    quint64 decodes = memory_need::of(Step::Magick, pixels);
    if (params.delete_original && params.verify)
        decodes = 2 * decodes;
    const quint64 encoder = encoderNeed(params.format, params, settings, jpegSource, searched && anySetting, pixels);
    if (!searched)
        return std::max(decodes, encoder);
    // The scorer is kept running beside each try's encode and decode.
    const quint64 tries = std::max({encoder, memory_need::of(Step::JxlDecode, pixels), memory_need::of(Step::AvifDecode, pixels),
                                    memory_need::of(Step::Magick, pixels)});
    return std::max(decodes, memory_need::of(Step::ScoreSession, pixels) + tries);
}
}  // namespace

MemoryNeed itemMemoryNeed(const ConversionParams& params, const AppSettings& settings, const QString& ext,
                          quint64 pixels)
{
    MemoryNeed n{need(params, settings, ext, pixels, true), need(params, settings, ext, pixels, false), 0};
    if (params.format == Format::SmallestAtScore || params.quality_target > 0)
        n.scorer = std::min(n.least, memory_need::of(Step::ScoreSession, pixels));
    return n;
}
