// The worker's checks before a conversion and its plan: limits, conflicts, names, proxy.
#include "core/engine/worker.h"

#include "core/engine/conflicts.h"
#include "core/engine/downscaler.h"
#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/inspect/image_structure.h"
#include "core/files/native_names.h"
#include "core/files/pathing.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QFileInfo>

#include "core/engine/worker_internal.h"

using namespace worker_internal;

// cjxl, avifenc and cjpegli cannot read CMYK (or YCCK) JPEGs; ImageMagick can. Such a
// source gets a PNG proxy when one of those three would read it directly.
bool Worker::needsCmykProxy() const
{
    if (!JPEG_ALIASES.contains(item_ext) || params.downscaling.enabled)
        return false;
    const bool directReader = params.format == Format::JpegXl || params.format == Format::Avif
                              || (params.format == Format::Jpeg && settings->jpg_encoder == JpegEncoder::Jpegli);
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
    if (m_orientation <= 1 || params.format == Format::LosslessJpegRecompression || params.format == Format::JpegReconstruction)
        return false;
    return !(params.format == Format::JpegXl && params.lossless && settings->jxl_lossless_jpeg);
}

// cjpegli refuses PNGs of 1, 2 or 4 bits per sample; ImageMagick's 8-bit proxy of them it takes.
bool Worker::needsLowBitProxy() const
{
    return params.format == Format::Jpeg && settings->jpg_encoder == JpegEncoder::Jpegli
           && item_ext == QLatin1String("png") && !params.downscaling.enabled && m_declared && m_declared->bitDepth > 0
           && m_declared->bitDepth < 8;
}

void Worker::runChecks()
{
    if (!QFileInfo(org_item_abs_path).isFile())
        throw FileException(errid::C0);
    // Read before anything reads the source (which moves its access time) or can replace it
    // (a result may take its very name).
    const QFileInfo src(org_item_abs_path);
    m_srcAccessed = src.lastRead();
    m_srcModified = src.lastModified();
    m_srcPermissions = src.permissions();
    m_srcIdentity = fileIdentity(org_item_abs_path);
    if (const auto error = readAccessError(org_item_abs_path))
        throw FileException(errid::S7, osErrorText(*error, org_item_abs_path));
    // Nothing decodes the source before its declared size, frames and pages are known to be
    // within the limits: the program's own header reads (PNG, GIF, JPEG), or the tools'
    // structure-only answers for the rest.
    // One read of the source's structure serves the frame count (GIF, PNG), the orientation
    // and the damage check.
    m_declared = declaredImageSize(org_item_abs_path);
    const SourceFacts facts = readSourceFacts(org_item_abs_path);
    m_tools = askTools(ctx->runner, item_ext, org_item_abs_path);
    const std::optional<DeclaredWork> work =
        m_declared ? DeclaredWork::of(m_declared->width, m_declared->height, quint64(std::max(1, facts.frames.value_or(1))))
                   : m_tools.work;
    m_work = work;
    checkSourceBudget(work, quint64(std::max<qint64>(0, src.size())));
    checkForConflicts(item_ext, params.format, params.downscaling.enabled, facts.frames);
    checkForJxlAnimation(m_tools.jxlinfo, item_ext, params.format);
    checkForMultipage(item_ext, m_tools.pages);
    m_orientation = JPEG_ALIASES.contains(item_ext) ? facts.orientation : 0;
    if (facts.damage)
        m_warnings.append(errorRow(errid::W1, *facts.damage));
}

void Worker::setupConversion()
{
    output_dir = getOutputDir(item_dir, anchor_path, params.custom_output_dir, params.custom_output_dir_path,
                              params.keep_dir_struct);
    std::error_code ec;
    fs::create_directories(fsPath(output_dir), ec);
    if (ec || !fs::is_directory(fsPath(output_dir)))
        throw FileException(errid::S0, osErrorText(ec ? ec : std::make_error_code(std::errc::not_a_directory), output_dir));
    output_dir = QFileInfo(output_dir).absoluteFilePath();
    // Tools are given paths as text: a folder whose path is not valid UTF-8 is written
    // through a link of a plain name.
    if (hasEscapedBytes(output_dir))
        output_dir = makeAlias(output_dir, QStringLiteral("output"));
    // A folder that takes no new files (read-only mount, no rights) would otherwise only show
    // up as a tool's missing output.
    if (const auto error = writeAccessError(output_dir))
        throw FileException(errid::S8, osErrorText(*error, output_dir));

    const auto size = fs::file_size(fsPath(org_item_abs_path), ec);
    if (ec)
        throw FileException(errid::S1, osErrorText(ec, org_item_abs_path));

    const qint64 free = getFreeSpaceLeft(output_dir);
    if (free != -1 && free <= 2 * qint64(size) + 10485760)
        throw FileException(errid::S2);

    if (params.format == Format::JpegReconstruction) {
        if (item_ext != QLatin1String("jxl"))
            throw FileException(errid::S3);
        output_ext = ToolRunner::extensionJxl(m_tools.jxlinfo);
        if (output_ext == QLatin1String("png") && !params.jxl_png_fallback)
            throw FileException(errid::S4);
    } else if (params.format == Format::LosslessJpegRecompression) {
        if (!JPEG_ALIASES.contains(item_ext))
            throw FileException(errid::S5);
        output_ext = QStringLiteral("jxl");
    } else {
        output_ext = getExtension(params.format).value_or(QString());
    }

    if (!output_ext.isEmpty()) {
        output = reserveTempPath(item_name, output_ext);
        takeSlot(output_ext);
        if ((params.if_file_exists == Collision::Skip || ctx->doneByMark) && existingResult()) {
            skip = true;
            return;
        }
    }

    if (Proxy::isProxyNeeded(params.format, item_ext, settings->jpg_encoder == JpegEncoder::Jpegli,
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
