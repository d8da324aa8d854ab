#include "core/worker.h"

#include "core/conflicts.h"
#include "core/downscaler.h"
#include "core/errors.h"
#include "core/fs_utils.h"
#include "core/log.h"
#include "core/metadata.h"
#include "core/native_names.h"
#include "core/pathing.h"
#include "core/placement.h"
#include "core/resource_guard.h"
#include "core/image_structure.h"
#include "core/keep_smallest.h"
#include "data/allowed_input.h"
#include "data/task_status.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace {
namespace fs = std::filesystem;

QString stripColons(QString s) { return s.remove(QLatin1Char(':')); }

const QString kLJR = QStringLiteral("Lossless JPEG Recompression");
const QString kJR = QStringLiteral("JPEG Reconstruction");
const QString kSL = QStringLiteral("Smallest Lossless");
}  // namespace

Worker::Worker(int n_, const QString& path, const QString& anchor, const ConversionParams& params_,
               std::shared_ptr<const AppSettings> settings_, int threads, std::shared_ptr<BatchContext> ctx_)
    : m_signals(new WorkerSignals),
      params(params_),
      settings(std::move(settings_)),
      ctx(std::move(ctx_)),
      n(n_),
      available_threads(threads),
      org_item_abs_path(path),
      item_abs_path(path),
      anchor_path(anchor)
{
    const QFileInfo info(path);
    item_dir = info.absolutePath();
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const bool hasExt = dot > 0 && dot < name.size() - 1;
    item_name = hasExt ? name.left(dot) : name;
    item_ext = hasExt ? name.mid(dot + 1).toLower() : QString();
}

Worker::~Worker()
{
    m_signals->deleteLater();
}

void Worker::run()
{
    if (task_status::wasCanceled()) {
        emit m_signals->canceled(n);
        return;
    }
    emit m_signals->started(n);

    bool canceled = false;
    try {
        if (hasEscapedBytes(org_item_abs_path))
            readThroughAlias();
        runChecks();
        setupConversion();
        if (!skip) {
            if (params.format == kLJR)
                losslesslyRecompressJPEG();
            else if (params.format == kJR)
                reconstructJPEG();
            else if (params.format == kSL)
                smallestLossless();
            else
                convert();
            finishConversion();
            if (!skip) {
                for (const auto& [id, msg] : std::as_const(m_warnings))
                    logException(id, msg);
                postConversionRoutines();
            }
        }
    } catch (const CancellationException&) {
        canceled = true;
    } catch (const ConversionError& e) {
        logException(e.id(), e.msg());
    } catch (const OSError& e) {
        logException(QStringLiteral("OSError"), e.text());
    } catch (const fs::filesystem_error& e) {
        logException(QStringLiteral("OSError"), osErrorText(e.code(), QString::fromStdString(e.path1().string())));
    } catch (const std::exception& e) {
        logException(QStringLiteral("Exception"), QString::fromUtf8(e.what()));
    } catch (...) {
        logException(QStringLiteral("Exception"), QStringLiteral("Unknown error"));
    }

    // A failed or canceled item leaves nothing behind: its proxy and temporary files go.
    if (proxy.proxyExists()) {
        try {
            proxy.cleanup();
        } catch (const std::exception& e) {
            klog::error(QStringLiteral("[Worker #%1] %2").arg(n).arg(QString::fromUtf8(e.what())));
        }
    }
    releaseTemps();
    removeAliases();

    if (canceled)
        emit m_signals->canceled(n);
    else
        emit m_signals->completed(n);
}

void Worker::logException(const QString& id, const QString& msg)
{
    // Always the user's file: never a proxy or a link standing in for it.
    const QString& shown = m_nativeSource.isEmpty() ? org_item_abs_path : m_nativeSource;
    emit m_signals->exception(id, msg, displayPath(QFileInfo(shown).fileName()));
}

// A source whose path is not valid UTF-8 is read, by Kestrova and by the tools, through a
// link of a plain name in a private folder; its results take the source's own bytes as name.
void Worker::readThroughAlias()
{
    m_nativeSource = org_item_abs_path;
    org_item_abs_path = item_abs_path = makeAlias(m_nativeSource, QStringLiteral("source.") + displayPath(item_ext));
}

// A link of a plain name to `target`, in the worker's private folder; removed when the worker ends.
QString Worker::makeAlias(const QString& target, const QString& name)
{
    if (!m_aliasDir)
        m_aliasDir = std::make_unique<QTemporaryDir>();
    const QString alias = m_aliasDir->filePath(name);
    std::error_code ec = std::make_error_code(std::errc::io_error);
    if (m_aliasDir->isValid())
        fs::create_symlink(fsPath(target), fsPath(alias), ec);
    if (ec)
        throw FileException(QStringLiteral("C0"), QStringLiteral("File not found"));
    m_aliases << alias;
    return alias;
}

void Worker::removeAliases()
{
    // The links go first, one by one: removing the folder must never reach through a link.
    for (const QString& alias : std::as_const(m_aliases))
        ::unlink(QFile::encodeName(alias).constData());
    m_aliases.clear();
    m_aliasDir.reset();
}

QString Worker::reserveTempPath(const QString& name, const QString& ext)
{
    // Tools are given paths as text: a temporary name holds no escaped bytes.
    const QString path = reserveTemporaryFile(*ctx, output_dir, displayPath(name), ext);
    m_temps << path;
    return path;
}

void Worker::releaseTemps()
{
    QStringList temps;
    if (const auto p = proxy.getPath())
        temps << *p;
    temps << m_temps;
    if (temps.isEmpty())
        return;
    for (const QString& t : temps)
        if (QFileInfo(t).isFile())
            QFile::remove(t);
    QMutexLocker lock(&ctx->mutex);
    for (const QString& t : temps)
        ctx->reserved.remove(t);
    m_temps.clear();
}

// cjxl, avifenc and cjpegli cannot read CMYK (or YCCK) JPEGs; ImageMagick can. Such a
// source gets a PNG proxy when one of those three would read it directly.
bool Worker::needsCmykProxy() const
{
    if (!JPEG_ALIASES.contains(item_ext) || params.downscaling.enabled)
        return false;
    const bool directReader = params.format == QLatin1String("JPEG XL") || params.format == QLatin1String("AVIF")
                              || (params.format == QLatin1String("JPEG") && settings->jpg_encoder == QLatin1String("JPEGLI"));
    if (!directReader)
        return false;
    return m_declared && m_declared->components == 4;
}

// A JPEG whose EXIF says to turn it (a camera held upright) is read through a proxy with the
// pixels turned: every encoder and metadata mode then gives a result that displays as the
// source does, whether or not the tag survives. The lossless JPEG transcodes keep the tag
// (and the JPEG bitstream) instead.
bool Worker::needsUprightProxy() const
{
    if (m_orientation <= 1 || params.format == kLJR || params.format == kJR)
        return false;
    return !(params.format == QLatin1String("JPEG XL") && params.lossless && settings->jxl_lossless_jpeg);
}

// cjpegli refuses PNGs of 1, 2 or 4 bits per sample; ImageMagick's 8-bit proxy of them it takes.
bool Worker::needsLowBitProxy() const
{
    return params.format == QLatin1String("JPEG") && settings->jpg_encoder == QLatin1String("JPEGLI")
           && item_ext == QLatin1String("png") && !params.downscaling.enabled && m_declared && m_declared->bitDepth > 0
           && m_declared->bitDepth < 8;
}

void Worker::runChecks()
{
    if (!QFileInfo(org_item_abs_path).isFile())
        throw FileException(QStringLiteral("C0"), QStringLiteral("File not found"));
    // Read before anything reads the source (which moves its access time) or can replace it
    // (a result may take its very name).
    const QFileInfo src(org_item_abs_path);
    m_srcAccessed = src.lastRead();
    m_srcModified = src.lastModified();
    m_srcPermissions = src.permissions();
    m_srcIdentity = fileIdentity(org_item_abs_path);
    if (const auto error = readAccessError(org_item_abs_path))
        throw FileException(QStringLiteral("S7"), QStringLiteral("Cannot read the file. %1").arg(osErrorText(*error, org_item_abs_path)));
    // Nothing decodes the source before its declared size, frames and pages are known to be
    // within the limits: the program's own header reads (PNG, GIF, JPEG), or the tools'
    // structure-only answers for the rest.
    m_declared = declaredImageSize(org_item_abs_path);
    if (m_declared && m_declared->pixels() > MAX_SOURCE_PIXELS)
        throw FileException(QStringLiteral("S6"), QStringLiteral("Image too large: %1 x %2 pixels (the limit is %3 pixels).")
                                                      .arg(m_declared->width).arg(m_declared->height).arg(MAX_SOURCE_PIXELS));
    // One read of the source's structure serves the frame count, the orientation and the
    // damage check.
    const SourceFacts facts = readSourceFacts(org_item_abs_path);
    const bool framed = item_ext == QLatin1String("gif") || item_ext == QLatin1String("png") || item_ext == QLatin1String("apng");
    std::optional<DeclaredWork> work;
    if (m_declared) {
        DeclaredWork w;
        w.width = m_declared->width;
        w.height = m_declared->height;
        w.frames = framed ? quint64(std::max(1, facts.frames.value_or(1))) : 1;
        w.pixels = w.width * w.height * w.frames;
        work = w;
    }
    m_tools = askTools(ctx->runner, item_ext, org_item_abs_path);
    if (!work)
        work = m_tools.work;
    checkSourceBudget(work, quint64(std::max<qint64>(0, src.size())));
    checkForConflicts(item_ext, params.format, params.downscaling.enabled, framed && item_ext != QLatin1String("apng") ? facts.frames : std::nullopt);
    checkForJxlAnimation(m_tools.jxlinfo, item_ext, params.format);
    checkForMultipage(item_ext, m_tools.pages);
    m_orientation = JPEG_ALIASES.contains(item_ext) ? facts.orientation : 0;
    if (facts.damage)
        m_warnings.append({QStringLiteral("W1"), QStringLiteral("Source is damaged (%1); the result may be incomplete.").arg(*facts.damage)});
}

void Worker::setupConversion()
{
    output_dir = getOutputDir(item_dir, anchor_path, params.custom_output_dir, params.custom_output_dir_path,
                              params.keep_dir_struct);
    std::error_code ec;
    fs::create_directories(fsPath(output_dir), ec);
    if (ec || !fs::is_directory(fsPath(output_dir)))
        throw FileException(QStringLiteral("S0"), QStringLiteral("Failed to create output directory. %1")
                                                      .arg(osErrorText(ec ? ec : std::make_error_code(std::errc::not_a_directory), output_dir)));
    output_dir = QFileInfo(output_dir).absoluteFilePath();
    // Tools are given paths as text: a folder whose path is not valid UTF-8 is written
    // through a link of a plain name.
    if (hasEscapedBytes(output_dir))
        output_dir = makeAlias(output_dir, QStringLiteral("output"));
    // A folder that takes no new files (read-only mount, no rights) would otherwise only show
    // up as a tool's missing output.
    if (const auto error = writeAccessError(output_dir))
        throw FileException(QStringLiteral("S8"), QStringLiteral("Cannot write to the output folder. %1").arg(osErrorText(*error, output_dir)));

    const auto size = fs::file_size(fsPath(org_item_abs_path), ec);
    if (ec)
        throw FileException(QStringLiteral("S1"), QStringLiteral("Geting file size failed. %1").arg(osErrorText(ec, org_item_abs_path)));

    const qint64 free = getFreeSpaceLeft(output_dir);
    if (free != -1 && free <= 2 * qint64(size) + 10485760)
        throw FileException(QStringLiteral("S2"), QStringLiteral("No space left on device."));

    if (params.format == kJR) {
        if (item_ext != QLatin1String("jxl"))
            throw FileException(QStringLiteral("S3"), QStringLiteral("Only JPEG XL images are allowed."));
        output_ext = ToolRunner::extensionJxl(m_tools.jxlinfo);
        if (output_ext == QLatin1String("png") && !params.jxl_png_fallback)
            throw FileException(QStringLiteral("S4"), QStringLiteral("Reconstruction data not found."));
    } else if (params.format == kLJR) {
        if (!JPEG_ALIASES.contains(item_ext))
            throw FileException(QStringLiteral("S5"), QStringLiteral("Only JPEG images are allowed."));
        output_ext = QStringLiteral("jxl");
    } else {
        output_ext = getExtension(params.format).value_or(QString());
    }

    if (!output_ext.isEmpty()) {
        output = reserveTempPath(item_name, output_ext);
        final_output = QDir(output_dir).filePath(item_name + QLatin1Char('.') + output_ext);
        if (params.if_file_exists == QLatin1String("Skip") && QFileInfo(final_output).isFile()) {
            skip = true;
            return;
        }
    }

    if (Proxy::isProxyNeeded(params.format, item_ext, settings->jpg_encoder == QLatin1String("JPEGLI"),
                             params.downscaling.enabled)
        || needsCmykProxy() || needsLowBitProxy() || needsUprightProxy()) {
        QStringList decoderArgs;
        if (needsLowBitProxy())
            decoderArgs << QStringLiteral("-define png:bit-depth=8");
        if (needsUprightProxy()) {
            decoderArgs << QStringLiteral("-auto-orient");
            m_turnedUpright = true;
        }
        item_abs_path = proxy.generate(*ctx, org_item_abs_path, item_ext, output_dir, displayPath(item_name), n, decoderArgs);
    }

    if (params.downscaling.enabled) {
        const Downscaling& d = params.downscaling;
        ScalingParams s;
        s.mode = d.mode;
        s.format = params.format;
        s.src = item_abs_path;
        s.dst = output;
        s.dst_dir = output_dir;
        s.name = item_name;
        s.max_size = d.file_size;
        s.percent = d.percent;
        s.width = d.width;
        s.height = d.height;
        s.shortest_side = d.shortest_side;
        s.longest_side = d.longest_side;
        s.resample = d.resample;
        s.n = n;
        scl_params = s;
    }
}

void Worker::convert()
{
    const ToolRegistry& reg = ctx->runner.registry();
    const AppSettings& s = *settings;
    const QString& format = params.format;
    const QString q = QString::number(params.quality);
    const QString e = QString::number(params.effort);
    const QString t = QString::number(available_threads);
    QString tool;
    QStringList args;

    if (format == QLatin1String("JPEG XL")) {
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
    } else if (format == QLatin1String("AVIF")) {
        tool = reg.AVIFENC_PATH;
        args << QStringLiteral("-q ") + q << QStringLiteral("-s ") + e << QStringLiteral("-j ") + t;
        if (params.avif_chroma_subsampling != QLatin1String("Default"))
            args << QStringLiteral("-y ") + stripColons(params.avif_chroma_subsampling);
    } else if (format == QLatin1String("JPEG")) {
        if (s.jpg_encoder == QLatin1String("JPEGLI")) {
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
    } else if (format == QLatin1String("WebP")) {
        tool = reg.IMAGE_MAGICK_PATH;
        args << (params.lossless ? QStringLiteral("-define webp:lossless=true") : QStringLiteral("-quality ") + q);
        // ImageMagick carries a JPEG's own quality over to the WebP encoder, which then
        // quantises even in lossless mode; 100 keeps every pixel.
        if (params.lossless && JPEG_ALIASES.contains(item_ext))
            args << QStringLiteral("-quality 100");
        args << (available_threads > 1 ? QStringLiteral("-define webp:thread-level=1")
                                       : QStringLiteral("-define webp:thread-level=0"));
        args << QStringLiteral("-define webp:method=") + e;
    } else if (format == QLatin1String("PNG")) {
        tool = ctx->runner.getDecoder(item_ext);
        args = ctx->runner.getDecoderArgs(tool, available_threads);
    } else {
        throw GenericException(QStringLiteral("Exception"), QStringLiteral("Unknown format %1").arg(format));
    }

    const bool keepColour = tool == reg.IMAGE_MAGICK_PATH && params.misc.keep_metadata == QLatin1String("Encoder - Wipe")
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

    if (params.downscaling.enabled) {
        scl_params->enc = tool;
        scl_params->args = &args;
        scl_params->jxl_int_e = params.intelligent_effort;
        Downscaler downscaler(ctx->runner, [this](const QString& ext) { return reserveTempPath(item_name, ext); });
        if (format == QLatin1String("PNG"))
            downscaler.decodeAndDownscale(*scl_params, item_ext, params.misc.keep_metadata);
        else
            downscaler.downscale(*scl_params);
        return;
    }
    if (format == QLatin1String("JPEG XL") && params.intelligent_effort) {
        intelligentEffortTrial(tool, args);
        return;
    }
    ctx->runner.convert(tool, item_abs_path, output, args, n);
    // ImageMagick writes a PNG's text (comments, EXIF fields) as text chunks even where it
    // keeps the colour profile: oxipng removes all but what affects how the image looks.
    if (keepColour && format == QLatin1String("PNG") && QFileInfo(output).isFile())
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
            throw FileException(QStringLiteral("C1"), osErrorText(ec, e7));
        throw CancellationException();
    }

    args[1] = QStringLiteral("-e 9");
    ctx->runner.convert(tool, item_abs_path, e9, args, n);

    // Equal sizes keep effort 7.
    const QString c2 = QStringLiteral("C2"), text = QStringLiteral("%1");
    const QString keep = QStringList{e7, e9}[keepSmallest({e7, e9}, {c2, text, c2, text, c2, text})];
    std::error_code ec;
    fs::rename(fsPath(keep), fsPath(output), ec);
    if (ec)
        throw FileException(QStringLiteral("C2"), osErrorText(ec, keep));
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
        m_warnings.append({QStringLiteral("W3"), QStringLiteral("WebP holds 8 bits per channel; the %1-bit image was reduced to 8 bits.")
                                                     .arg(header->bitDepth)});
    QList<std::pair<QString, QString>> paths;  // extension, temporary path, in pool order
    for (const auto& [ext, on] : {std::pair{QStringLiteral("png"), pool.png}, std::pair{QStringLiteral("webp"), webp},
                                  std::pair{QStringLiteral("jxl"), pool.jxl}})
        if (on)
            paths.append({ext, reserveTempPath(item_name, ext)});
    if (paths.isEmpty())
        throw GenericException(QStringLiteral("SL0"), QStringLiteral("No formats selected."));

    const QString t = QString::number(available_threads);
    const QString& mode = params.misc.keep_metadata;
    if (settings->jxl_lossless_jpeg)
        jpg_to_jxl_lossless = JPEG_ALIASES.contains(item_ext);
    const QStringList pngArgs = QStringList{params.max_compression ? QStringLiteral("-o 4") : QStringLiteral("-o 2"),
                                            QStringLiteral("-t ") + t}
                                + metadata::getArgs(reg, reg.OXIPNG_PATH, mode);
    const QStringList webpArgs =
        QStringList{available_threads > 1 ? QStringLiteral("-define webp:thread-level=1")
                                          : QStringLiteral("-define webp:thread-level=0"),
                    QStringLiteral("-define webp:method=6"), QStringLiteral("-define webp:lossless=true")}
        + metadata::getArgs(reg, reg.IMAGE_MAGICK_PATH, mode, false, mode == QLatin1String("Encoder - Wipe") && hasColourData(item_abs_path));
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
                throw FileException(QStringLiteral("SL1"),
                                    QStringLiteral("Failed to copy file. %1").arg(osErrorText(ec, item_abs_path)));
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
    const qsizetype best = keepSmallest(candidates, {QStringLiteral("SL2"), QStringLiteral("Failed to get file sizes. %1"),
                                                     QStringLiteral("SL4"), QStringLiteral("Failed to delete tmp files. %1"),
                                                     QStringLiteral("SL3"), QStringLiteral("Failed to delete tmp files. %1")});

    output = paths[best].second;
    output_ext = paths[best].first;
    final_output = QDir(output_dir).filePath(item_name + QLatin1Char('.') + output_ext);
}

void Worker::finishConversion()
{
    if (proxy.proxyExists()) {
        proxy.cleanup();
        item_abs_path = org_item_abs_path;
    }
    if (!QFileInfo(output).isFile())
        throw FileException(QStringLiteral("F2"), QStringLiteral("Conversion failed (output not found)."));
    std::error_code ec;
    const auto size = fs::file_size(fsPath(output), ec);
    if (ec)
        throw FileException(QStringLiteral("F1"), QStringLiteral("Conversion could not finish. %1").arg(osErrorText(ec, output)));
    if (size == 0)
        throw FileException(QStringLiteral("F3"), QStringLiteral("Conversion failed (output is empty)."));

    finishTemporaryResult();
    placeResult();
}

// Metadata and attributes go onto the temporary file: the result takes its final name only
// once it is complete, so a stop at any moment leaves either no result or a whole one.
void Worker::finishTemporaryResult()
{
    const QString& mode = params.if_file_exists;
    // Nothing to finish when the name is already taken and the result would be dropped.
    if (mode == QLatin1String("Skip") && QFileInfo::exists(final_output))
        return;

    if (params.format != kLJR && params.format != kJR) {
        const int status = metadata::runExifTool(ctx->runner, org_item_abs_path, output, params.misc.keep_metadata, m_turnedUpright);
        // ExifTool ended by a signal may have left the metadata half-done: the file is
        // not the result the user asked for.
        if (status == -1) {
            if (task_status::wasCanceled())
                throw CancellationException();
            throw FileException(QStringLiteral("P4"), QStringLiteral("ExifTool did not finish; the result was discarded."));
        }
    }

    if (params.misc.attributes) {
        QFile out(output);
        bool ok = out.open(QIODevice::ReadOnly);
        ok = ok && (!m_srcAccessed.isValid() || out.setFileTime(m_srcAccessed, QFileDevice::FileAccessTime));
        ok = ok && (!m_srcModified.isValid() || out.setFileTime(m_srcModified, QFileDevice::FileModificationTime));
        const QString error = out.errorString();
        out.close();
        ok = ok && out.setPermissions(m_srcPermissions);
        if (!ok)
            throw FileException(QStringLiteral("P0"), QStringLiteral("Failed to apply attributes. %1").arg(out.errorString().isEmpty() ? error : out.errorString()));
    }
}

// Gives the finished temporary file its final name. "Rename" and "Skip" never replace a
// file, also not one that another program or another run places at the same moment: the
// move itself refuses a taken name. "Replace" replaces, but never another source of the
// batch nor another result of it.
void Worker::placeResult()
{
    QMutexLocker lock(&ctx->mutex);
    const QString& mode = params.if_file_exists;
    m_resultIdentity = fileIdentity(output);
    const QString finalPath = QFileInfo(final_output).absoluteFilePath();
    std::error_code ec;

    if (mode == QLatin1String("Replace")) {
        const QString canonical = QFileInfo(finalPath).canonicalFilePath();
        const bool ownSource = !canonical.isEmpty() && canonical == QFileInfo(org_item_abs_path).canonicalFilePath();
        const bool otherSource = !ownSource && !canonical.isEmpty() && ctx->sources.contains(canonical);
        const bool otherResult = ctx->placed.contains(finalPath);
        if (!otherSource && !otherResult) {
            ec = moveReplace(output, final_output);
            if (ec)
                throw FileException(QStringLiteral("F1"), QStringLiteral("Conversion could not finish. %1").arg(osErrorText(ec, final_output)));
            ctx->placed.insert(finalPath);
            return;
        }
        const QString taken = QFileInfo(final_output).fileName();
        final_output = placeUnderNewName();
        ctx->placed.insert(QFileInfo(final_output).absoluteFilePath());
        m_warnings.append({QStringLiteral("W2"),
                           QStringLiteral("%1 is %2 of this batch and was not replaced; the result was saved as %3.")
                               .arg(taken, otherSource ? QStringLiteral("another image") : QStringLiteral("the result of another image"),
                                    QFileInfo(final_output).fileName())});
        return;
    }

    if (mode == QLatin1String("Skip")) {
        ec = moveNoReplace(output, final_output);
        if (ec == std::errc::file_exists) {
            std::error_code ignored;
            fs::remove(fsPath(output), ignored);
            skip = true;
            return;
        }
        if (ec)
            throw FileException(QStringLiteral("F1"), QStringLiteral("Conversion could not finish. %1").arg(osErrorText(ec, final_output)));
        return;
    }
    final_output = placeUnderNewName();
}

// "Rename": the first free name of photo.jxl, photo (1).jxl, … that the no-replace move takes.
// Must be called with the batch mutex held.
QString Worker::placeUnderNewName()
{
    QSet<QString> refused = ctx->reserved;
    for (int attempt = 0; attempt < 10000; ++attempt) {
        const QString candidate = getUniqueFilePath(output_dir, item_name, output_ext, false, &refused);
        const std::error_code ec = moveNoReplace(output, candidate);
        if (!ec)
            return candidate;
        if (ec != std::errc::file_exists)
            throw FileException(QStringLiteral("F1"), QStringLiteral("Conversion could not finish. %1").arg(osErrorText(ec, candidate)));
        refused.insert(candidate);  // taken meanwhile, or a folder or link of that name
    }
    throw FileException(QStringLiteral("F1"), QStringLiteral("Conversion could not finish. No free name for %1.").arg(item_name));
}

void Worker::postConversionRoutines()
{
    if (!fileIdentity(final_output))
        throw FileException(QStringLiteral("P2"), QStringLiteral("Output not found."));
    if (params.delete_original)
        deleteOriginal();
}

// The source goes only when its own result is in place under its final name and the source
// is still the file that was converted: a result that took the source's own name is never
// deleted, and a source saved over during the conversion is kept.
void Worker::deleteOriginal()
{
    const auto result = fileIdentity(final_output);
    if (!result || !m_resultIdentity || !result->sameFile(*m_resultIdentity))
        throw FileException(QStringLiteral("P2"), QStringLiteral("Output not found."));
    const auto source = fileIdentity(org_item_abs_path);
    if (source && source->sameFile(*result))
        return;  // "Replace" put the result in the source's place
    if (!source || !m_srcIdentity || *source != *m_srcIdentity)
        throw FileException(QStringLiteral("P3"), QStringLiteral("The file changed during conversion; it was kept."));
    if (!m_nativeSource.isEmpty() && params.delete_original_mode == QLatin1String("To Trash")) {
        // The trash takes the file under a readable name (a second link to it), then the
        // name that is not valid UTF-8 goes.
        const QFileInfo info(m_nativeSource);
        if (hasEscapedBytes(info.absolutePath()))
            throw FileException(QStringLiteral("P1"), QStringLiteral("Failed to delete original file. The trash cannot take a file from a folder whose name is not valid UTF-8."));
        const QString readable = getUniqueFilePath(info.absolutePath(), displayPath(item_name), displayPath(item_ext), true);
        std::error_code ec;
        fs::create_hard_link(fsPath(m_nativeSource), fsPath(readable), ec);
        if (ec)
            throw FileException(QStringLiteral("P1"), QStringLiteral("Failed to delete original file. %1").arg(osErrorText(ec, readable)));
        try {
            moveToTrash(readable);
        } catch (...) {
            QFile::remove(readable);
            throw;
        }
        fs::remove(fsPath(m_nativeSource), ec);
    } else if (!m_nativeSource.isEmpty()) {
        std::error_code ec;
        fs::remove(fsPath(m_nativeSource), ec);
        if (ec)
            throw FileException(QStringLiteral("P1"), QStringLiteral("Failed to delete original file. %1").arg(osErrorText(ec, displayPath(m_nativeSource))));
    } else if (params.delete_original_mode == QLatin1String("To Trash")) {
        moveToTrash(org_item_abs_path);
    } else {
        QFile src(org_item_abs_path);
        if (!src.remove())
            throw FileException(QStringLiteral("P1"), QStringLiteral("Failed to delete original file. %1").arg(src.errorString()));
    }
}

void Worker::moveToTrash(const QString& path)
{
    // Without an existing data folder the desktop's trash cannot be found, and the move would
    // land somewhere relative to the working folder; make sure the folder is there first.
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!dataHome.isEmpty())
        QDir().mkpath(dataHome);
    QString inTrash;
    if (!QFile::moveToTrash(path, &inTrash)) {
        const QString reason = QFileInfo::exists(path) ? QStringLiteral("The file could not be moved to the trash.")
                                                       : QStringLiteral("No such file or directory");
        throw FileException(QStringLiteral("P1"), QStringLiteral("Failed to delete original file. %1").arg(reason));
    }
    if (inTrash.isEmpty() || QDir::isRelativePath(inTrash)) {
        if (!inTrash.isEmpty())
            QFile::rename(inTrash, path);  // put it back where the user had it
        throw FileException(QStringLiteral("P1"),
                            QStringLiteral("Failed to delete original file. The trash folder could not be found."));
    }
}
