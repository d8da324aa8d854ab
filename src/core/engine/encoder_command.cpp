/*
 * Turns conversion settings into tool command lines. For the usual formats encoderCommand has a
 * per-format builder choose the codec options, then finish appends metadata flags and custom
 * arguments and looks up the program path. finish reads the tool and jpegLossless already stored
 * in the command, so both must be settled before it runs. The two JPEG transcodes return early and
 * bypass it. losslessCandidates assembles its commands itself, so custom arguments do not reach
 * them.
 */
#include "core/engine/encoder_command.h"

#include "core/engine/errors.h"
#include "core/engine/metadata.h"
#include "model/allowed_input.h"

namespace {
// Turns "4:2:0" into "420", the form passed to avifenc and cjpegli. ImageMagick's sampling factor
// keeps its colons and does not go through here.
QString withoutColons(QString s) { return s.remove(QLatin1Char(':')); }

// The thread level is used as an on/off switch, not a count: 2 threads and 16 threads give the
// same argument.
QString webpThreads(int threads)
{
    return threads > 1 ? QStringLiteral("-define webp:thread-level=1") : QStringLiteral("-define webp:thread-level=0");
}

// Leaves the tool to the caller. With intelligent effort on, a lossy non-modular encode keeps the
// user's effort in its arguments and only raises effortTrial; the other encodes have their effort
// replaced at once.
EncoderCommand jpegXl(const ConversionParams& p, const AppSettings& s, const EncodeSource& source, int threads)
{
    const bool recompress = p.lossless && s.jxl_lossless_jpeg;
    EncoderCommand c;
    // The effort must stay the second element: the intelligent effort branch below overwrites
    // args[1].
    c.args = {p.lossless ? QStringLiteral("-q 100") : QStringLiteral("-q %1").arg(p.quality),
              QStringLiteral("-e %1").arg(p.effort),
              recompress ? QStringLiteral("--lossless_jpeg=1") : QStringLiteral("--lossless_jpeg=0"),
              QStringLiteral("--num_threads=%1").arg(threads)};
    // Narrower than the argument above: a PNG source with the setting on still gets
    // --lossless_jpeg=1, but jpegLossless stays false, so its metadata arguments are chosen as for
    // an ordinary encode.
    c.jpegLossless = recompress && JPEG_ALIASES.contains(source.ext);
    // Lossless and modular encodes gain nothing from trying effort 7: they take 9 at once.
    if (p.intelligent_effort && (p.lossless || p.jxl_modular))
        c.args[1] = QStringLiteral("-e 9");
    else
        c.effortTrial = p.intelligent_effort;
    if (!p.lossless && p.jxl_modular)
        c.args << QStringLiteral("--modular=1");
    return c;
}

// avifenc's -s is a speed, so a larger p.effort here means a faster encode, the reverse of cjxl's
// -e.
EncoderCommand avif(const ConversionParams& p, int threads)
{
    EncoderCommand c;
    c.args = {QStringLiteral("-q %1").arg(p.quality), QStringLiteral("-s %1").arg(p.effort),
              QStringLiteral("-j %1").arg(threads)};
    // "Default" adds no argument, which leaves the choice of subsampling to the encoder.
    if (p.avif_chroma_subsampling != QLatin1String("Default"))
        c.args << QStringLiteral("-y ") + withoutColons(p.avif_chroma_subsampling);
    return c;
}

// Without a usable cjpegli (the system's tools) JPEG is encoded with libjpeg.
EncoderCommand jpeg(const ToolRegistry& reg, const ConversionParams& p, const AppSettings& s)
{
    // The tool is chosen here, together with arguments only that tool understands, so the caller
    // must not set it afterwards.
    EncoderCommand c;
    if (s.jpg_encoder == JpegEncoder::Jpegli && reg.usable(Tool::Cjpegli)) {
        c.tool = Tool::Cjpegli;
        c.args << QStringLiteral("-q %1").arg(p.quality);
        if (s.disable_progressive_jpegli)
            c.args << QStringLiteral("-p 0");
        if (p.jpegli_chroma_subsampling != QLatin1String("Default"))
            c.args << QStringLiteral("--chroma_subsampling=") + withoutColons(p.jpegli_chroma_subsampling);
    } else {
        c.tool = Tool::ImageMagick;
        c.args << QStringLiteral("-quality %1").arg(p.quality);
        if (p.jpg_chroma_subsampling != QLatin1String("Default"))
            c.args << QStringLiteral("-sampling-factor ") + p.jpg_chroma_subsampling;
    }
    return c;
}

EncoderCommand webp(const ConversionParams& p, const EncodeSource& source, int threads)
{
    EncoderCommand c;
    // A lossless encode ignores p.quality. From a PNG it gets no -quality at all; from a JPEG it
    // gets the fixed 100 added below.
    c.args << (p.lossless ? QStringLiteral("-define webp:lossless=true") : QStringLiteral("-quality %1").arg(p.quality));
    // Lossless keeps the colour of fully transparent pixels too.
    if (p.lossless)
        c.args << QStringLiteral("-define webp:exact=true");
    // ImageMagick carries a JPEG's own quality over to the WebP encoder, which then
    // quantises even in lossless mode; 100 keeps every pixel.
    if (p.lossless && JPEG_ALIASES.contains(source.ext))
        c.args << QStringLiteral("-quality 100");
    c.args << webpThreads(threads) << QStringLiteral("-define webp:method=%1").arg(p.effort);
    return c;
}

// Metadata flags for the encoder, then the user's own arguments.
void finish(EncoderCommand& c, const ToolRegistry& reg, const ConversionParams& p, const AppSettings& s,
            const EncodeSource& source)
{
    const MetadataMode mode = p.misc.keep_metadata;
    // The order of the tests matters: colourData() comes last, so the source is examined only for
    // ImageMagick in EncoderWipe mode. The result must be stored before the metadata arguments are
    // built from it.
    c.keepsColour = c.tool == Tool::ImageMagick && mode == MetadataMode::EncoderWipe && source.colourData();
    c.args << metadata::getArgs(c.tool, mode, c.jpegLossless, c.keepsColour);
    // The user's string is added as one element, however many words it holds, and comes last,
    // after the metadata flags.
    if (const QString custom = customArgs(s, c.tool); !custom.isEmpty())
        c.args << custom;
    c.program = reg.path(c.tool);
}
}  // namespace

QString customArgs(const AppSettings& s, Tool tool)
{
    if (!s.enable_custom_args)
        return {};
    switch (tool) {
    case Tool::Avifenc:
        return s.avifenc_args;
    case Tool::Cjxl:
        return s.cjxl_args;
    case Tool::Cjpegli:
        return s.cjpegli_args;
    case Tool::ImageMagick:
        return s.im_args;
    // The decoders and oxipng have no custom arguments. A PNG target decoded by ImageMagick still
    // receives im_args, since the choice goes by tool and not by format.
    default:
        return {};
    }
}

Tool decoderFor(const QString& ext)
{
    // Matching ignores case, so "JXL" finds djxl. The extension is expected without its dot, and
    // the error reports it in lower case.
    const QString e = ext.toLower();
    if (e == QLatin1String("jxl"))
        return Tool::Djxl;
    if (e == QLatin1String("avif"))
        return Tool::Avifdec;
    if (e == QLatin1String("png") || ALLOWED_INPUT_IMAGE_MAGICK.contains(e))
        return Tool::ImageMagick;
    throw GenericException(errid::C4, e);
}

QStringList decoderArgs(Tool decoder, int threads)
{
    if (decoder == Tool::Avifdec)
        return {QStringLiteral("-j %1").arg(threads)};
    if (decoder == Tool::Djxl)
        return {QStringLiteral("--num_threads=%1").arg(threads)};
    return {};
}

EncoderCommand encoderCommand(const ToolRegistry& reg, const ConversionParams& p, const AppSettings& s,
                              const EncodeSource& source, int threads)
{
    EncoderCommand c;
    switch (p.format) {
    case Format::JpegXl:
        c = jpegXl(p, s, source, threads);
        // Set after the call, because the assignment replaces the whole command, including its
        // tool.
        c.tool = Tool::Cjxl;
        break;
    case Format::Avif:
        c = avif(p, threads);
        c.tool = Tool::Avifenc;
        break;
    case Format::Jpeg:
        c = jpeg(reg, p, s);
        break;
    case Format::WebP:
        c = webp(p, source, threads);
        c.tool = Tool::ImageMagick;
        break;
    case Format::Png:
        // A PNG target is a plain decode: the source's extension picks the tool, and quality and
        // effort play no part.
        c.tool = decoderFor(source.ext);
        c.args = decoderArgs(c.tool, threads);
        break;
    // The transcodes take no metadata flags and no custom arguments: the bitstream is the point.
    case Format::LosslessJpegRecompression:
        // Returning here skips finish, so the program path has to be filled in by hand. The
        // closing true is jpegLossless.
        return {Tool::Cjxl, reg.CJXL_PATH,
                {QStringLiteral("--lossless_jpeg=1"), QStringLiteral("-e %1").arg(p.effort),
                 QStringLiteral("--num_threads=%1").arg(threads)},
                true};
    case Format::JpegReconstruction:
        return {Tool::Djxl, reg.DJXL_PATH, {QStringLiteral("--num_threads=%1").arg(threads)}};
    default:
        throw GenericException(errid::UnknownFormat, options::text(p.format));
    }
    finish(c, reg, p, s, source);
    return c;
}

QList<LosslessCandidate> losslessCandidates(const ToolRegistry& reg, const ConversionParams& p, const AppSettings& s,
                                            const EncodeSource& source, int threads, int sourceBitDepth)
{
    const SmallestFormatPool& pool = p.smallest_format_pool;
    const MetadataMode mode = p.misc.keep_metadata;
    const QString t = QString::number(threads);
    // An empty pool gives an empty list, not an exception.
    QList<LosslessCandidate> out;
    if (pool.png) {
        LosslessCandidate png{QStringLiteral("png"), {Tool::Oxipng, {}, {}}, true};
        if (reg.usable(Tool::Oxipng)) {
            png.command.program = reg.OXIPNG_PATH;
            png.command.args = QStringList{p.max_compression ? QStringLiteral("-o 4") : QStringLiteral("-o 2"),
                                           QStringLiteral("-t ") + t}
                               + metadata::getArgs(Tool::Oxipng, mode);
        }
        out << png;
    }
    // WebP holds 8 bits per channel: for a deeper image it would not be lossless.
    if (pool.webp && (sourceBitDepth <= 8 || (!pool.png && !pool.jxl))) {
        EncoderCommand c{Tool::ImageMagick, reg.IMAGE_MAGICK_PATH,
                         {webpThreads(threads), QStringLiteral("-define webp:method=6"),
                          QStringLiteral("-define webp:lossless=true"), QStringLiteral("-define webp:exact=true")}};
        c.keepsColour = mode == MetadataMode::EncoderWipe && source.colourData();
        c.args << metadata::getArgs(Tool::ImageMagick, mode, false, c.keepsColour);
        out << LosslessCandidate{QStringLiteral("webp"), c};
    }
    if (pool.jxl) {
        // Unlike the single encode, the --lossless_jpeg argument below follows this flag, so a
        // source that is not a JPEG gets 0 even when the setting is on.
        EncoderCommand c{Tool::Cjxl, reg.CJXL_PATH, {}, s.jxl_lossless_jpeg && JPEG_ALIASES.contains(source.ext)};
        c.args = {QStringLiteral("-q 100"), p.max_compression ? QStringLiteral("-e 9") : QStringLiteral("-e 7"),
                  QStringLiteral("--num_threads=") + t,
                  c.jpegLossless ? QStringLiteral("--lossless_jpeg=1") : QStringLiteral("--lossless_jpeg=0")};
        c.args << metadata::getArgs(Tool::Cjxl, mode, c.jpegLossless);
        out << LosslessCandidate{QStringLiteral("jxl"), c};
    }
    return out;
}
