// The worker's finish: the temporary result completed, then placed under the collision policy.
#include "core/worker.h"

#include "core/errors.h"
#include "core/fs_utils.h"
#include "core/metadata.h"
#include "core/pathing.h"
#include "core/task_status.h"

#include <QDir>

#include <climits>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include "core/worker_internal.h"

using namespace worker_internal;

void Worker::finishConversion()
{
    if (proxy.proxyExists()) {
        proxy.cleanup();
        item_abs_path = org_item_abs_path;
    }
    if (!QFileInfo(output).isFile())
        throw FileException(errid::F2);
    std::error_code ec;
    const auto size = fs::file_size(fsPath(output), ec);
    if (ec)
        throw FileException(errid::F1, osErrorText(ec, output));
    if (size == 0)
        throw FileException(errid::F3);
    if (belowSavingsGate(qint64(size))) {
        skip = true;  // the temporary result goes with the others; nothing gets a final name
        return;
    }

    // The pixel size is read before the attributes are applied: reading moves the access time.
    const Placed measured = measureResult();
    finishTemporaryResult();
    placeResult();
    if (!skip) {
        m_placed = measured;
        m_placed->path = QFileInfo(final_output).absoluteFilePath();
        m_placed->bytes = QFileInfo(final_output).size();
    }
}

// "Keep only if it saves at least N %": a result that saves less is dropped before it has a
// name, and the source stays (also under "Delete Original").
bool Worker::belowSavingsGate(qint64 resultBytes)
{
    if (params.min_savings <= 0)
        return false;
    std::error_code ec;
    const auto source = fs::file_size(fsPath(org_item_abs_path), ec);
    if (ec || source == 0)
        return false;
    const double saved = 100.0 * (1.0 - double(resultBytes) / double(source));
    if (saved >= params.min_savings)
        return false;
    m_gateMessage = QStringLiteral("saves only %1 %").arg(saved, 0, 'f', 1);
    return true;
}

// The result's pixel size for its outcome: from the result's header where the program reads
// it, else from the source when nothing changed the pixel count (no downscaling; a turn
// upright swaps the sides).
Worker::Placed Worker::measureResult() const
{
    Placed placed;
    if (const auto header = declaredImageSize(output)) {
        placed.width = int(header->width);
        placed.height = int(header->height);
    } else if (m_work && !params.downscaling.enabled && m_work->width <= quint64(INT_MAX) && m_work->height <= quint64(INT_MAX)) {
        const bool turned = m_turnedUpright && m_orientation >= 5;
        placed.width = int(turned ? m_work->height : m_work->width);
        placed.height = int(turned ? m_work->width : m_work->height);
    }
    return placed;
}

// Metadata and attributes go onto the temporary file: the result takes its final name only
// once it is complete, so a stop at any moment leaves either no result or a whole one.
void Worker::finishTemporaryResult()
{
    const Collision mode = params.if_file_exists;
    // Nothing to finish when the name is already taken and the result would be dropped.
    if (mode == Collision::Skip && QFileInfo::exists(final_output))
        return;

    if (params.format != Format::LosslessJpegRecompression && params.format != Format::JpegReconstruction) {
        const int status = metadata::runExifTool(ctx->runner, org_item_abs_path, output, params.misc.keep_metadata, m_turnedUpright);
        // ExifTool ended by a signal may have left the metadata half-done: the file is
        // not the result the user asked for.
        if (status == -1) {
            if (task_status::wasCanceled())
                throw CancellationException();
            throw FileException(errid::P4);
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
            throw FileException(errid::P0, out.errorString().isEmpty() ? error : out.errorString());
    }
}

// Gives the finished temporary file its final name. "Rename" and "Skip" never replace a
// file, also not one that another program or another run places at the same moment: the
// move itself refuses a taken name. "Replace" replaces, but never another source of the
// batch nor another result of it.
void Worker::placeResult()
{
    QMutexLocker lock(&ctx->mutex);
    const Collision mode = params.if_file_exists;
    m_resultIdentity = fileIdentity(output);
    const QString finalPath = QFileInfo(final_output).absoluteFilePath();
    std::error_code ec;

    if (mode == Collision::Replace) {
        const QString canonical = QFileInfo(finalPath).canonicalFilePath();
        const bool ownSource = !canonical.isEmpty() && canonical == QFileInfo(org_item_abs_path).canonicalFilePath();
        const bool otherSource = !ownSource && !canonical.isEmpty() && ctx->sources.contains(canonical);
        const bool otherResult = ctx->placed.contains(finalPath);
        if (!otherSource && !otherResult) {
            ec = moveReplace(output, final_output);
            if (ec)
                throw FileException(errid::F1, osErrorText(ec, final_output));
            ctx->placed.insert(finalPath);
            return;
        }
        const QString taken = QFileInfo(final_output).fileName();
        final_output = placeUnderNewName();
        ctx->placed.insert(QFileInfo(final_output).absoluteFilePath());
        m_warnings.append(errorRow(errid::W2, taken,
                                   otherSource ? QStringLiteral("another image") : QStringLiteral("the result of another image"),
                                   QFileInfo(final_output).fileName()));
        return;
    }

    if (mode == Collision::Skip) {
        ec = moveNoReplace(output, final_output);
        if (ec == std::errc::file_exists) {
            std::error_code ignored;
            fs::remove(fsPath(output), ignored);
            skip = true;
            return;
        }
        if (ec)
            throw FileException(errid::F1, osErrorText(ec, final_output));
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
            throw FileException(errid::F1, osErrorText(ec, candidate));
        refused.insert(candidate);  // taken meanwhile, or a folder or link of that name
    }
    throw FileException(errid::F1, QStringLiteral("No free name for %1.").arg(item_name));
}
