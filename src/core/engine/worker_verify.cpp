// The worker's check of a result before its source is deleted, and the fingerprints of both.
#include "core/engine/worker.h"

#include "core/engine/errors.h"
#include "core/engine/quality_target.h"
#include "core/engine/verification.h"
#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/inspect/image_structure.h"
#include "core/tools/process.h"

#include <QFile>
#include <QFileInfo>

#include "core/engine/worker_internal.h"

using namespace worker_internal;
using verification::Kind;

bool Worker::verifies() const
{
    return m_params.delete_original && m_params.verify;
}

// The strongest check the result allows. A lossless result is compared pixel for pixel with the
// picture it was made from; a JPEG kept inside a JPEG XL must give the source back byte for
// byte; anything resized or lossy must decode at its size, and with Target Score still score.
Kind Worker::verificationKind() const
{
    const Format f = m_params.format;
    if (m_jpegTranscoded)
        return Kind::JpegBytes;
    if (f == Format::JpegReconstruction)
        return m_outputExt == QLatin1String("png") ? Kind::Pixels : Kind::Decodes;
    // An animation's frames are not compared one by one: it is checked as it decodes.
    if (m_params.downscaling.enabled || (m_work && m_work->frames > 1))
        return Kind::Decodes;
    const bool lossless = f == Format::Png || f == Format::SmallestLossless
                          || ((f == Format::JpegXl || f == Format::WebP) && m_params.lossless);
    // A CMYK JPEG that ImageMagick's WebP encoder turned into light itself is rounded its own
    // way: it is checked as it decodes. (Through a proxy, or to PNG, the light is compared.)
    const bool ownInk = m_declared && m_declared->components == 4 && !m_proxy.proxyExists() && f != Format::Png;
    if (lossless && !ownInk)
        return Kind::Pixels;
    if (lossless)
        return Kind::Decodes;
    return m_score >= 0 && !m_scoreReference.isEmpty() ? Kind::Score : Kind::Decodes;
}

// Decodes `path` (its format told by `ext`) to a PAM file of the item's own; ImageMagick's
// warnings while it decodes count as a failure (a JPEG cut short decodes with a grey end).
QString Worker::decodeToPicture(const QString& path, const QString& ext, QStringList args, bool source)
{
    // At 16 bits ImageMagick keeps every value: at a palette's index depth it would round the
    // palette's colours.
    args << QStringLiteral("-depth 16");
    const ToolRegistry& reg = m_ctx->runner.registry();
    QString from = path;
    QString tool = m_ctx->runner.getDecoder(ext);
    if (tool == reg.AVIFDEC_PATH) {
        // avifdec writes PNG; ImageMagick turns that into the picture compared.
        const QString png = reserveTempPath(m_stem, QStringLiteral("png"));
        m_ctx->runner.convert(tool, path, png, m_ctx->runner.getDecoderArgs(tool, m_threads), m_index);
        if (!QFileInfo(png).isFile() || QFileInfo(png).size() == 0)
            throw FileException(errid::V3, QStringLiteral("avifdec wrote nothing"));
        from = png;
        tool = reg.IMAGE_MAGICK_PATH;
    }
    const QString pam = reserveTempPath(m_stem, QStringLiteral("pam"));
    const QStringList earlier = takeToolWarnings();
    m_ctx->runner.convert(tool, from, pam, tool == reg.IMAGE_MAGICK_PATH ? args : m_ctx->runner.getDecoderArgs(tool, m_threads), m_index);
    const QStringList said = takeToolWarnings();
    for (const QString& w : earlier)
        m_warnings.append(errorRow(errid::W10, QStringLiteral("ImageMagick"), w));
    const ErrorEntry& failed = source ? errid::V6 : errid::V3;
    if (!said.isEmpty())
        throw FileException(failed, said.first());
    if (!verification::pictureHeader(pam))
        throw FileException(failed, QStringLiteral("%1 wrote no picture").arg(QFileInfo(tool).fileName()));
    return pam;
}

// The pixel size the result must have: that of the picture it was made from (a proxy turned
// upright has its sides swapped); unknown for resized results and for animations (whose first
// frame need not cover the whole canvas).
std::optional<std::pair<qint64, qint64>> Worker::expectedSize() const
{
    if (m_params.downscaling.enabled || !m_work || m_work->frames > 1)
        return std::nullopt;
    const bool turned = m_turnedUpright && m_orientation >= 5;
    return std::pair{qint64(turned ? m_work->height : m_work->width), qint64(turned ? m_work->width : m_work->height)};
}

// Checks `result` (the finished temporary file, or an earlier run's result about to be
// adopted) before the source may go. Throws V1–V6; records what was checked.
void Worker::verifyResult(const QString& result)
{
    const Kind kind = verificationKind();
    const QString ext = QFileInfo(result).suffix().toLower();
    // Every failure, also a tool's, is this check's: the source stays either way.
    try {
        switch (kind) {
        case Kind::JpegBytes: {
            if (m_ctx->runner.getExtensionJxl(result) != QLatin1String("jpg"))
                throw FileException(errid::V2, QStringLiteral("the result holds no JPEG reconstruction data"));
            const QString rebuilt = reserveTempPath(m_stem, QStringLiteral("jpg"));
            const ToolRegistry& reg = m_ctx->runner.registry();
            m_ctx->runner.convert(reg.DJXL_PATH, result, rebuilt, m_ctx->runner.getDecoderArgs(reg.DJXL_PATH, m_threads), m_index);
            if (const QString differ = verification::compareBytes(m_sourcePath, rebuilt); !differ.isEmpty())
                throw FileException(errid::V2, differ);
            QFile::remove(rebuilt);
            break;
        }
        case Kind::Pixels: {
            // The picture the encoder read: the source, or the proxy standing in for it (made
            // again for an earlier run's result).
            if (!m_proxy.proxyExists())
                makeProxy();
            // ImageMagick's encoders turn a CMYK JPEG into 8-bit RGB as its PNG writer does.
            if (!m_proxy.proxyExists() && m_declared && m_declared->components == 4)
                m_readPath = m_proxy.generate(*m_ctx, m_sourcePath, m_ext, m_outputDir, plainName(m_stem), m_index);
            const QString expected = decodeToPicture(m_readPath, m_proxy.proxyExists() ? QStringLiteral("png") : m_ext, {}, true);
            const QString got = decodeToPicture(result, ext, {});
            const QString differ = verification::comparePictures(expected, got);
            QFile::remove(expected);
            QFile::remove(got);
            if (!differ.isEmpty())
                throw FileException(errid::V1, differ);
            break;
        }
        case Kind::Decodes:
        case Kind::Score: {
            const QString got = decodeToPicture(result, ext, {});
            const auto picture = verification::pictureHeader(got);
            QFile::remove(got);
            if (const auto size = expectedSize(); size && picture
                && (picture->width != size->first || picture->height != size->second))
                throw FileException(errid::V4, QString::number(picture->width), QString::number(picture->height),
                                    QString::number(size->first), QString::number(size->second));
            // The very bytes the search scored score the same: only a result changed since
            // (its metadata written) is scored again.
            if (kind == Kind::Score && sha256Of(result) != m_scoredDigest)
                verifyScore(result, ext);
            break;
        }
        case Kind::None:
            break;
        }
        // The colours too: a profile the source has, the result keeps (but where the metadata
        // mode removes it on purpose). Its pixels alone would pass and show other colours.
        if (kind != Kind::None && kind != Kind::JpegBytes && m_params.misc.keep_metadata != MetadataMode::ExifToolUnsafeWipe
            && hasColourProfile(m_sourcePath).value_or(false) && !hasColourProfile(result).value_or(true))
            throw FileException(errid::V11);
    } catch (const ConversionError& e) {
        if (e.id() == QLatin1String("T1"))
            throw;
        // An earlier run's result is removed only when it is found faulty, not when the source
        // could not be read to compare with (see adoptEarlierResult).
        const QString more = result == m_output ? QStringLiteral(" The result was discarded and the source kept.")
                             : e.id() == QLatin1String("V6") ? QStringLiteral(" The source was kept.")
                                                             : QStringLiteral(" The result was removed and the source kept.");
        if (e.id().startsWith(QLatin1Char('V')))
            throw e.followedBy(more);
        throw FileException(errid::V3, e.msg()).followedBy(more);
    }
    m_verified = verification::text(kind);
}

void Worker::verifyScore(const QString& result, const QString& ext)
{
    QByteArray said;
    const auto score = scoreOf(result, ext, m_scoreReference, said);
    m_scorer.reset();
    if (!score)
        throw FileException(errid::V3, QString::fromUtf8(said).trimmed().left(200));
    if (!verification::scoreHolds(*score, m_score, m_params.quality_target))
        throw FileException(errid::V5, QString::number(*score, 'f', 2), QString::number(std::min(m_score, double(m_params.quality_target)), 'f', 2));
}
