// The worker's encodes: one per target, and the trials that keep the smaller result.
#include "core/engine/worker.h"

#include "core/engine/downscaler.h"
#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/inspect/image_structure.h"
#include "core/engine/keep_smallest.h"
#include "core/engine/metadata.h"
#include "core/engine/quality_target.h"
#include "core/files/native_names.h"
#include "core/engine/png_cicp.h"
#include "core/batch/task_status.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QFileInfo>

#include "core/engine/worker_internal.h"

using namespace worker_internal;

void Worker::convert()
{
    const ToolRegistry& reg = ctx->runner.registry();
    const AppSettings& s = *settings;
    const Format format = params.format;
    const QString q = QString::number(params.quality);
    const QString e = QString::number(params.effort);
    const QString t = QString::number(available_threads);
    QString tool;
    QStringList args;

    if (format == Format::JpegXl) {
        tool = reg.CJXL_PATH;
        args = QStringList(4);
        args[0] = params.lossless ? QStringLiteral("-q 100") : QStringLiteral("-q ") + q;
        args[2] = params.lossless && s.jxl_lossless_jpeg ? QStringLiteral("--lossless_jpeg=1")
                                                         : QStringLiteral("--lossless_jpeg=0");
        if (params.lossless && s.jxl_lossless_jpeg && JPEG_ALIASES.contains(item_ext))
            jpg_to_jxl_lossless = true;
        args[1] = QStringLiteral("-e ") + e;
        args[3] = QStringLiteral("--num_threads=") + t;
        if (params.intelligent_effort && (params.lossless || params.jxl_modular)) {
            params.intelligent_effort = false;
            args[1] = QStringLiteral("-e 9");
        }
        if (!params.lossless && params.jxl_modular)
            args << QStringLiteral("--modular=1");
    } else if (format == Format::Avif) {
        tool = reg.AVIFENC_PATH;
        args << QStringLiteral("-q ") + q << QStringLiteral("-s ") + e << QStringLiteral("-j ") + t;
        if (params.avif_chroma_subsampling != QLatin1String("Default"))
            args << QStringLiteral("-y ") + stripColons(params.avif_chroma_subsampling);
    } else if (format == Format::Jpeg) {
        // Without a usable cjpegli (the system's tools) JPEG is encoded with libjpeg.
        if (s.jpg_encoder == JpegEncoder::Jpegli && reg.usable(reg.CJPEGLI_PATH)) {
            tool = reg.CJPEGLI_PATH;
            args << QStringLiteral("-q ") + q;
            if (s.disable_progressive_jpegli)
                args << QStringLiteral("-p 0");
            if (params.jpegli_chroma_subsampling != QLatin1String("Default"))
                args << QStringLiteral("--chroma_subsampling=") + stripColons(params.jpegli_chroma_subsampling);
        } else {
            tool = reg.IMAGE_MAGICK_PATH;
            args << QStringLiteral("-quality ") + q;
            if (params.jpg_chroma_subsampling != QLatin1String("Default"))
                args << QStringLiteral("-sampling-factor ") + params.jpg_chroma_subsampling;
        }
    } else if (format == Format::WebP) {
        tool = reg.IMAGE_MAGICK_PATH;
        args << (params.lossless ? QStringLiteral("-define webp:lossless=true") : QStringLiteral("-quality ") + q);
        // ImageMagick carries a JPEG's own quality over to the WebP encoder, which then
        // quantises even in lossless mode; 100 keeps every pixel.
        if (params.lossless && JPEG_ALIASES.contains(item_ext))
            args << QStringLiteral("-quality 100");
        args << (available_threads > 1 ? QStringLiteral("-define webp:thread-level=1")
                                       : QStringLiteral("-define webp:thread-level=0"));
        args << QStringLiteral("-define webp:method=") + e;
    } else if (format == Format::Png) {
        tool = ctx->runner.getDecoder(item_ext);
        args = ctx->runner.getDecoderArgs(tool, available_threads);
    } else {
        throw GenericException(errid::UnknownFormat, options::text(format));
    }

    const bool keepColour = tool == reg.IMAGE_MAGICK_PATH && params.misc.keep_metadata == MetadataMode::EncoderWipe
                            && hasColourData(item_abs_path);
    args << metadata::getArgs(reg, tool, params.misc.keep_metadata, jpg_to_jxl_lossless, keepColour);

    if (s.enable_custom_args) {
        QString custom;
        if (tool == reg.AVIFENC_PATH)
            custom = s.avifenc_args;
        else if (tool == reg.CJXL_PATH)
            custom = s.cjxl_args;
        else if (tool == reg.CJPEGLI_PATH)
            custom = s.cjpegli_args;
        else if (tool == reg.IMAGE_MAGICK_PATH)
            custom = s.im_args;
        if (!custom.isEmpty())
            args << custom;
    }

    const bool target = params.quality_target > 0 && quality_target::applies(format, params.lossless);
    if (target && params.downscaling.enabled)
        m_warnings.append(errorRow(errid::W5, q));
    if (params.downscaling.enabled) {
        scl_params->enc = tool;
        scl_params->args = &args;
        scl_params->jxl_int_e = params.intelligent_effort;
        Downscaler downscaler(ctx->runner, [this](const QString& ext) { return reserveTempPath(item_name, ext); });
        if (format == Format::Png)
            downscaler.decodeAndDownscale(*scl_params, item_ext, params.misc.keep_metadata);
        else
            downscaler.downscale(*scl_params);
        return;
    }
    if (target) {
        targetScoreSearch(tool, args);
        return;
    }
    if (format == Format::JpegXl && params.intelligent_effort) {
        intelligentEffortTrial(tool, args);
        return;
    }
    ctx->runner.convert(tool, item_abs_path, output, args, n);
    // ImageMagick writes a PNG's text (comments, EXIF fields) as text chunks even where it
    // keeps the colour profile: oxipng removes all but what affects how the image looks.
    if (keepColour && format == Format::Png && QFileInfo(output).isFile() && reg.usable(reg.OXIPNG_PATH))
        ctx->runner.optimize(reg.OXIPNG_PATH, output, {QStringLiteral("-o 0"), QStringLiteral("--strip safe")}, n);
}

void Worker::intelligentEffortTrial(const QString& tool, QStringList& args)
{
    const QString e7 = reserveTempPath(item_name, QStringLiteral("jxl"));
    const QString e9 = reserveTempPath(item_name, QStringLiteral("jxl"));

    args[1] = QStringLiteral("-e 7");
    ctx->runner.convert(tool, item_abs_path, e7, args, n);

    if (task_status::wasCanceled()) {
        std::error_code ec;
        fs::remove(fsPath(e7), ec);
        if (ec)
            throw FileException(errid::C1, osErrorText(ec, e7));
        throw CancellationException();
    }

    args[1] = QStringLiteral("-e 9");
    ctx->runner.convert(tool, item_abs_path, e9, args, n);

    // Equal sizes keep effort 7.
    const QString keep = QStringList{e7, e9}[keepSmallest({e7, e9}, {errid::C2, errid::C2, errid::C2})];
    std::error_code ec;
    fs::rename(fsPath(keep), fsPath(output), ec);
    if (ec)
        throw FileException(errid::C2, osErrorText(ec, keep));
}

// The picture the results are scored against: the source itself when it is a PNG (or the
// PNG proxy standing in for it), else the source decoded to a PNG once.
QString Worker::scoreReference()
{
    if (item_abs_path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return item_abs_path;
    const QString tool = ctx->runner.getDecoder(item_ext);
    const QString ref = reserveTempPath(item_name, QStringLiteral("png"));
    ctx->runner.convert(tool, item_abs_path, ref, ctx->runner.getDecoderArgs(tool, available_threads), n);
    if (!QFileInfo(ref).isFile())
        throw FileException(errid::Q1, QStringLiteral("The source could not be decoded."));
    mendUnspecifiedCicp(ref);
    return ref;
}

namespace {
// The encoder's argument list with its quality setting replaced.
QStringList withQuality(QStringList args, int quality)
{
    for (QString& a : args) {
        if (a.startsWith(QLatin1String("-q ")))
            a = QStringLiteral("-q %1").arg(quality);
        else if (a.startsWith(QLatin1String("-quality ")))
            a = QStringLiteral("-quality %1").arg(quality);
    }
    return args;
}

void throwIfCanceled()
{
    if (task_status::wasCanceled())
        throw CancellationException();
}
}  // namespace

// Target Score: encode, decode to PNG and score against the source, searching the quality
// setting for the smallest result that scores at least the target. Every file of the search
// is a temporary name of the item: whatever ends the search (a cancel between any two steps,
// a failure), they are removed with the item's other temporary files.
void Worker::targetScoreSearch(const QString& tool, const QStringList& args)
{
    const ToolRegistry& reg = ctx->runner.registry();
    throwIfCanceled();
    const QString ref = scoreReference();
    throwIfCanceled();

    quint64 pixels = 0;
    if (m_work)
        pixels = m_work->width * m_work->height;
    else if (const auto header = declaredImageSize(ref))
        pixels = quint64(header->width) * header->height;
    const quint64 memory = quality_target::scorerMemory(pixels);
    if (!ctx->scorerMemory.acquire(memory, [] { return task_status::wasCanceled(); }))
        throw CancellationException();
    struct Release {
        quality_target::MemoryBudget& budget;
        quint64 bytes;
        ~Release() { budget.release(bytes); }
    } release{ctx->scorerMemory, memory};

    const QString ext = output_ext;
    const QString decoder = ctx->runner.getDecoder(ext);
    QHash<int, QString> encoded;
    const auto trial = [&](int quality) {
        throwIfCanceled();
        const QString out = reserveTempPath(item_name, ext);
        ctx->runner.convert(tool, item_abs_path, out, withQuality(args, quality), n);
        if (!QFileInfo(out).isFile() || QFileInfo(out).size() == 0)
            throw FileException(errid::F2);
        encoded.insert(quality, out);
        throwIfCanceled();
        const QString decoded = reserveTempPath(item_name, QStringLiteral("png"));
        ctx->runner.convert(decoder, out, decoded, {}, n);
        mendUnspecifiedCicp(decoded);  // the scorer, like cjxl, refuses "unspecified" colour
        throwIfCanceled();
        const QByteArray said = ctx->runner.runProcessOutput({reg.SSIMULACRA2_PATH, ref, decoded});
        QFile::remove(decoded);
        const auto score = quality_target::parseScore(said);
        if (!score)
            throw FileException(errid::Q1, QString::fromUtf8(said).trimmed().left(200));
        ToolRunner::log(QStringLiteral("Target Score: quality %1 scores %2, %3 bytes")
                            .arg(quality).arg(*score, 0, 'f', 2).arg(QFileInfo(out).size()), n);
        return quality_target::Trial{quality, *score, QFileInfo(out).size()};
    };
    const quality_target::Result r = quality_target::search(params.format, params.quality_target, trial);
    const quality_target::Trial& kept = r.trials[r.chosen];
    for (auto it = encoded.cbegin(); it != encoded.cend(); ++it)
        if (it.key() != kept.quality)
            QFile::remove(it.value());
    std::error_code ec;
    fs::rename(fsPath(encoded.value(kept.quality)), fsPath(output), ec);
    if (ec)
        throw FileException(errid::C2, osErrorText(ec, output));
    m_setting = QStringLiteral("q %1").arg(kept.quality);
    m_score = kept.score;
    m_encodes = int(r.trials.size());
    if (!r.reached)
        m_warnings.append(errorRow(errid::W4, QString::number(params.quality_target), QString::number(kept.quality),
                                   QString::number(kept.score, 'f', 1)));
}

void Worker::losslesslyRecompressJPEG()
{
    const QStringList args{QStringLiteral("--lossless_jpeg=1"), QStringLiteral("-e %1").arg(params.effort),
                           QStringLiteral("--num_threads=%1").arg(available_threads)};
    ctx->runner.convert(ctx->runner.registry().CJXL_PATH, item_abs_path, output, args, n);
}

void Worker::reconstructJPEG()
{
    ctx->runner.convert(ctx->runner.registry().DJXL_PATH, org_item_abs_path, output,
                        {QStringLiteral("--num_threads=%1").arg(available_threads)}, n);
}

void Worker::smallestLossless()
{
    const ToolRegistry& reg = ctx->runner.registry();
    const SmallestFormatPool& pool = params.smallest_format_pool;
    // WebP holds 8 bits per channel: for a deeper image it would not be lossless, so it takes
    // part only when it is the one format chosen (and then says so).
    const auto header = declaredImageSize(item_abs_path);
    const bool deep = header && header->bitDepth > 8;
    const bool webp = pool.webp && (!deep || (!pool.png && !pool.jxl));
    if (pool.webp && deep && webp)
        m_warnings.append(errorRow(errid::W3, QString::number(header->bitDepth)));
    QList<std::pair<QString, QString>> paths;  // extension, temporary path, in pool order
    for (const auto& [ext, on] : {std::pair{QStringLiteral("png"), pool.png}, std::pair{QStringLiteral("webp"), webp},
                                  std::pair{QStringLiteral("jxl"), pool.jxl}})
        if (on)
            paths.append({ext, reserveTempPath(item_name, ext)});
    if (paths.isEmpty())
        throw GenericException(errid::SL0);

    const QString t = QString::number(available_threads);
    const MetadataMode mode = params.misc.keep_metadata;
    if (settings->jxl_lossless_jpeg)
        jpg_to_jxl_lossless = JPEG_ALIASES.contains(item_ext);
    const QStringList pngArgs = QStringList{params.max_compression ? QStringLiteral("-o 4") : QStringLiteral("-o 2"),
                                            QStringLiteral("-t ") + t}
                                + metadata::getArgs(reg, reg.OXIPNG_PATH, mode);
    const QStringList webpArgs =
        QStringList{available_threads > 1 ? QStringLiteral("-define webp:thread-level=1")
                                          : QStringLiteral("-define webp:thread-level=0"),
                    QStringLiteral("-define webp:method=6"), QStringLiteral("-define webp:lossless=true")}
        + metadata::getArgs(reg, reg.IMAGE_MAGICK_PATH, mode, false, mode == MetadataMode::EncoderWipe && hasColourData(item_abs_path));
    const QStringList jxlArgs =
        QStringList{QStringLiteral("-q 100"), params.max_compression ? QStringLiteral("-e 9") : QStringLiteral("-e 7"),
                    QStringLiteral("--num_threads=") + t,
                    jpg_to_jxl_lossless ? QStringLiteral("--lossless_jpeg=1") : QStringLiteral("--lossless_jpeg=0")}
        + metadata::getArgs(reg, reg.CJXL_PATH, mode, jpg_to_jxl_lossless);

    for (const auto& [ext, path] : paths) {
        if (ext == QLatin1String("png")) {
            std::error_code ec;
            fs::copy_file(fsPath(item_abs_path), fsPath(path), fs::copy_options::overwrite_existing, ec);
            if (!ec)
                fs::permissions(fsPath(path), fs::status(fsPath(item_abs_path)).permissions(), ec);
            if (ec)
                throw FileException(errid::SL1, osErrorText(ec, item_abs_path));
            // Without oxipng the candidate is the source's own PNG, as it is.
            if (reg.usable(reg.OXIPNG_PATH))
                ctx->runner.optimize(reg.OXIPNG_PATH, path, pngArgs, n);
        } else if (ext == QLatin1String("webp")) {
            ctx->runner.convert(reg.IMAGE_MAGICK_PATH, item_abs_path, path, webpArgs, n);
        } else {
            ctx->runner.convert(reg.CJXL_PATH, jpg_to_jxl_lossless ? org_item_abs_path : item_abs_path, path, jxlArgs, n);
        }
    }

    QStringList candidates;
    for (const auto& entry : paths)
        candidates << entry.second;
    // Equal sizes keep the earlier format of the pool (PNG, WebP, JPEG XL).
    const qsizetype best = keepSmallest(candidates, {errid::SL2, errid::SL4, errid::SL3});

    output = paths[best].second;
    output_ext = paths[best].first;
    takeSlot(output_ext);
}
