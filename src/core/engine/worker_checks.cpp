// The worker's checks before a conversion and its plan: limits, conflicts, names, proxy.
#include "core/engine/worker.h"

#include "core/engine/conflicts.h"
#include "core/engine/downscaler.h"
#include "core/engine/errors.h"
#include "core/engine/memory_plan.h"
#include "core/batch/task_status.h"
#include "core/tools/memory_need.h"
#include "core/files/fs_utils.h"
#include "core/inspect/image_header.h"
#include "core/inspect/image_structure.h"
#include "core/inspect/resource_guard.h"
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
    if (!JPEG_ALIASES.contains(m_ext) || m_params.downscaling.enabled)
        return false;
    const bool directReader = m_params.format == Format::JpegXl || m_params.format == Format::Avif
                              || m_params.format == Format::SmallestAtScore
                              || (m_params.format == Format::Jpeg && m_settings->jpg_encoder == JpegEncoder::Jpegli);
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
    if (m_orientation <= 1 || m_params.format == Format::LosslessJpegRecompression || m_params.format == Format::JpegReconstruction)
        return false;
    return !(m_params.format == Format::JpegXl && m_params.lossless && m_settings->jxl_lossless_jpeg);
}

// cjpegli refuses PNGs of 1, 2 or 4 bits per sample; ImageMagick's 8-bit proxy of them it takes.
bool Worker::needsLowBitProxy() const
{
    return m_params.format == Format::Jpeg && m_settings->jpg_encoder == JpegEncoder::Jpegli
           && m_ext == QLatin1String("png") && !m_params.downscaling.enabled && m_declared && m_declared->bitDepth > 0
           && m_declared->bitDepth < 8;
}

// The PNG the encoder reads instead of the source, where the source itself will not do.
void Worker::makeProxy()
{
    if (Proxy::isProxyNeeded(m_params.format, m_ext, m_settings->jpg_encoder == JpegEncoder::Jpegli,
                             m_params.downscaling.enabled)
        || needsCmykProxy() || needsLowBitProxy() || needsUprightProxy()) {
        QStringList decoderArgs;
        QString decoder;
        if (needsLowBitProxy())
            decoderArgs << QStringLiteral("-define png:bit-depth=8");
        if (needsUprightProxy()) {
            decoderArgs << QStringLiteral("-auto-orient");
            m_turnedUpright = true;
            // avifdec leaves an AVIF's rotation and mirroring (irot, imir) to the viewer;
            // ImageMagick's reader applies them.
            if (m_ext == QLatin1String("avif"))
                decoder = m_ctx->runner.registry().IMAGE_MAGICK_PATH;
        }
        m_readPath = m_proxy.generate(*m_ctx, m_sourcePath, m_ext, m_outputDir, plainName(m_stem), m_index, decoderArgs,
                                      decoder);
    }
}

void Worker::runChecks()
{
    if (!QFileInfo(m_sourcePath).isFile())
        throw FileException(errid::C0);
    // Read before anything reads the source (which moves its access time) or can replace it
    // (a result may take its very name).
    const QFileInfo src(m_sourcePath);
    m_srcAccessed = src.lastRead();
    m_srcModified = src.lastModified();
    m_srcPermissions = src.permissions();
    m_srcIdentity = fileIdentity(m_sourcePath);
    if (const auto error = readAccessError(m_sourcePath))
        throw FileException(errid::S7, osErrorText(*error, m_sourcePath));
    // Nothing decodes the source before its declared size, frames and pages are known to be
    // within the limits: the program's own header reads (PNG, GIF, JPEG), or the tools'
    // structure-only answers for the rest.
    // One read of the source's structure serves the frame count (GIF, PNG), the orientation
    // and the damage check.
    // The file's size is judged before its structure is walked: a sparse file of gigabytes
    // behind a few header bytes is refused without reading it.
    bool ownType = false;
    m_declared = declaredImageSize(m_sourcePath, &ownType);
    const quint64 bytes = quint64(std::max<qint64>(0, src.size()));
    if (m_declared && m_declared->components > 0) {  // a JPEG: one frame, whatever its structure
        checkSourceBudget(DeclaredWork::of(m_declared->width, m_declared->height, 1), bytes);
    } else if (m_declared && m_ext != QLatin1String("gif")) {
        // A PNG declares its frames before its image data (acTL), a WebP in its chunk headers:
        // both told without walking (or checksumming) the rest. A GIF's frames take a walk.
        const std::optional<int> frames = frameCount(m_sourcePath);
        checkSourceBudget(DeclaredWork::of(m_declared->width, m_declared->height, quint64(std::max(1, frames.value_or(1)))),
                          bytes);
    } else if (!m_declared && ownType)
        checkSourceBudget(std::nullopt, bytes, true);
    const SourceFacts facts = readSourceFacts(m_sourcePath);
    m_tools = askTools(m_ctx->runner, m_ext, m_sourcePath);
    const std::optional<DeclaredWork> work =
        m_declared ? DeclaredWork::of(m_declared->width, m_declared->height, quint64(std::max(1, facts.frames.value_or(1))))
                   : m_tools.work;
    m_work = work;
    checkSourceBudget(work, bytes);
    checkPlausibleSize(m_ext, work, bytes);
    // A GIF whose frames declare far more pixels than their data can code: decoded, each frame
    // is filled to its full size, gigabytes from kilobytes.
    if (facts.codedPixels / MAX_GIF_PIXELS_PER_BYTE > std::max<quint64>(facts.codedBytes, 1))
        throw FileException(errid::S15, QString::number(facts.frames.value_or(1)), QString::number(facts.codedPixels),
                            QString::number(facts.codedBytes), QString::number(MAX_GIF_PIXELS_PER_BYTE));
    if (facts.scans > MAX_JPEG_SCANS)
        throw FileException(errid::S12, QString::number(facts.scans), QString::number(MAX_JPEG_SCANS));
    checkForConflicts(m_ext, m_params.format, m_params.downscaling.enabled, facts.frames);
    if (m_params.format == Format::WebP && tooLargeForWebP())
        throw FileException(errid::S14, QString::number(m_work->width), QString::number(m_work->height),
                            QString::number(kWebpMaxSide));
    checkForJxlAnimation(m_tools.jxlinfo, m_ext, m_params.format);
    checkForMultipage(m_ext, m_tools.pages);
    // Turned upright by the proxy where the file says so: JPEG, and PNG's eXIf, WebP's EXIF,
    // TIFF's own tag and AVIF's irot and imir, which ImageMagick applies as it decodes for the
    // proxy. (JPEG XL's and HEIF's decoders turn their pictures themselves.)
    static const QStringList turnable{QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("tif"),
                                      QStringLiteral("tiff"), QStringLiteral("avif")};
    m_orientation = JPEG_ALIASES.contains(m_ext) || turnable.contains(m_ext) ? facts.orientation : 0;
    // A file cut before its first image data decodes as a flat grey picture: refused, where
    // one cut later is converted with a warning.
    if (facts.noImageData)
        throw FileException(errid::S11, src.size() == 0 ? QStringLiteral("the file is empty")
                                                         : facts.damage.value_or(QStringLiteral("the file holds none")));
    if (facts.damage)
        m_warnings.append(errorRow(errid::W1, *facts.damage));
}

// Before anything decodes the source, the item asks the batch for the memory its steps need and
// waits until that fits beside the items running; its tools are capped at what it was given. An
// item that needs more than the batch has runs alone with all of it; one that needs more than
// twice that even at its least (a Target Score search that stays where the encoder keeps
// little) is refused, as it could not finish.
void Worker::admitMemory()
{
    if (!m_work || m_work->pixels == 0)
        return;  // nothing known of the picture: the runner's own limit holds
    MemoryAdmission& memory = m_ctx->memory;
    const MemoryNeed need = itemMemoryNeed(m_params, *m_settings, m_ext, m_work->pixels);
    m_memoryNeed = need.most;
    const quint64 total = memory.total();
    if (total > 0 && need.least > 2 * total)
        throw FileException(errid::M1, memory_need::describe(need.least), memory_need::describe(total));
    const std::optional<quint64> granted = memory.acquire(m_memoryNeed, [] { return task_status::wasCanceled(); });
    if (!granted)
        throw CancellationException();
    m_memoryGrant = *granted;
    auto ctx = m_ctx;
    const quint64 grant = m_memoryGrant;
    m_admitted = std::shared_ptr<void>(nullptr, [ctx, grant](void*) { ctx->memory.release(grant); });
    // Target Score's scorer runs beside the tries: it gets what it needs, the tries the rest; an
    // item given less than it needs even at its least shares what it has as those needs do.
    // Each is capped at its part, so that the two together stay within the grant.
    const quint64 scorerNeed = need.scorer;
    const quint64 scorerPart = grant >= need.least ? scorerNeed
                                                   : quint64(double(grant) * double(scorerNeed) / double(need.least));
    // (The scorer runs on one thread.)
    m_scorerMemory = ItemMemory{scorerPart, grant >= m_memoryNeed ? capFor(scorerPart, scorerNeed) : scorerPart, 1};
    m_itemMemory.emplace(ItemMemory{grant - scorerPart, capFor(grant - scorerPart, m_memoryNeed - scorerNeed), m_threads});
}

// What a tool may use of `granted` bytes for what `needed`: a quarter above its need where it
// was given all of it (the line is an estimate, and the cap is there for the picture that takes
// far more than it should), else what it was given.
quint64 Worker::capFor(quint64 granted, quint64 needed)
{
    return granted >= needed ? needed + needed / 4 : granted;
}

// The row of an item whose tool ran out of memory (`tool`, when one said so or was killed),
// in place of the row its missing output gave; also when the item had to run with less than
// it needs and failed.
std::optional<ErrorRow> Worker::memoryFailure(const std::optional<QString>& tool) const
{
    // Only where a tool's missing or unreadable output ended the item: the metadata step's own
    // limit, for one, is there for hostile metadata and keeps its row.
    static const QStringList toolFailures{QStringLiteral("F1"), QStringLiteral("F2"), QStringLiteral("F3"),
                                          QStringLiteral("F4"), QStringLiteral("Q1"), QStringLiteral("V3"),
                                          QStringLiteral("V6"), QStringLiteral("Proxy1")};
    if (!toolFailures.contains(m_failure->id))
        return std::nullopt;
    if (!tool && !(m_memoryGrant && m_memoryGrant < m_memoryNeed))
        return std::nullopt;
    const quint64 given = m_memoryGrant ? m_memoryGrant : m_ctx->runner.limits().memoryBytes;
    return errorRow(errid::M2, tool.value_or(QStringLiteral("a tool")), memory_need::describe(given),
                    memory_need::describe(m_memoryNeed));
}

// WebP's side is at most 16,383 pixels; known before anything is encoded, unless a downscaling
// decides the result's size.
bool Worker::tooLargeForWebP() const
{
    return !m_params.downscaling.enabled && m_work && (m_work->width > kWebpMaxSide || m_work->height > kWebpMaxSide);
}

void Worker::setupConversion()
{
    m_outputDir = getOutputDir(m_dir, m_anchor, m_params.custom_output_dir, m_params.custom_output_dir_path,
                              m_params.keep_dir_struct);
    std::error_code ec;
    fs::create_directories(fsPath(m_outputDir), ec);
    if (ec || !fs::is_directory(fsPath(m_outputDir)))
        throw FileException(errid::S0, osErrorText(ec ? ec : std::make_error_code(std::errc::not_a_directory), m_outputDir));
    m_outputDir = QFileInfo(m_outputDir).absoluteFilePath();
    // Tools are given paths as text: a folder whose path they cannot take as it is is written
    // through a link of a plain name.
    m_outputFolder = m_outputDir;
    if (!toolSafePath(m_outputDir))
        m_outputDir = makeAlias(m_outputDir, QStringLiteral("output"));
    // A folder that takes no new files (read-only mount, no rights) would otherwise only show
    // up as a tool's missing output.
    if (const auto error = writeAccessError(m_outputDir))
        throw FileException(errid::S8, osErrorText(*error, m_outputDir));

    const auto size = fs::file_size(fsPath(m_sourcePath), ec);
    if (ec)
        throw FileException(errid::S1, osErrorText(ec, m_sourcePath));

    const qint64 free = getFreeSpaceLeft(m_outputDir);
    if (free != -1 && free <= 2 * qint64(size) + 10485760)
        throw FileException(errid::S2);

    if (m_params.format == Format::JpegReconstruction) {
        if (m_ext != QLatin1String("jxl"))
            throw FileException(errid::S3);
        m_outputExt = ToolRunner::extensionJxl(m_tools.jxlinfo);
        if (m_outputExt == QLatin1String("png") && !m_params.jxl_png_fallback)
            throw FileException(errid::S4);
    } else if (m_params.format == Format::LosslessJpegRecompression) {
        if (!JPEG_ALIASES.contains(m_ext))
            throw FileException(errid::S5);
        m_outputExt = QStringLiteral("jxl");
    } else {
        m_outputExt = getExtension(m_params.format).value_or(QString());
    }

    if (!m_outputExt.isEmpty()) {
        m_output = reserveTempPath(m_stem, m_outputExt);
        takeSlot(m_outputExt);
        if ((m_params.if_file_exists == Collision::Skip || m_ctx->doneByMark) && existingResult()) {
            m_skip = true;
            return;
        }
    }

    makeProxy();

    if (m_params.downscaling.enabled) {
        const Downscaling& d = m_params.downscaling;
        ScalingParams s;
        s.mode = d.mode;
        s.format = m_params.format;
        s.src = m_readPath;
        s.dst = m_output;
        s.dst_dir = m_outputDir;
        s.name = m_stem;
        s.max_size = d.file_size;
        s.percent = d.percent;
        s.width = d.width;
        s.height = d.height;
        s.shortest_side = d.shortest_side;
        s.longest_side = d.longest_side;
        s.resample = d.resample;
        s.n = m_index;
        m_scaling = s;
    }
}
