// The worker's finish: the temporary result completed, then placed under the collision policy.
#include "core/engine/worker.h"

#include "core/engine/savings_gate.h"

#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/engine/metadata.h"
#include "core/files/name_folding.h"
#include "core/files/native_names.h"
#include "core/files/pathing.h"
#include "core/files/result_mark.h"
#include "core/batch/task_status.h"

#include <QDir>

#include <climits>
#include <sys/stat.h>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include "core/engine/worker_internal.h"

using namespace worker_internal;

void Worker::finishConversion()
{
    if (!QFileInfo(m_output).isFile())
        throw FileException(errid::F2);
    std::error_code ec;
    const auto size = fs::file_size(fsPath(m_output), ec);
    if (ec)
        throw FileException(errid::F1, osErrorText(ec, m_output));
    if (size == 0)
        throw FileException(errid::F3);
    if (belowSavingsGate(qint64(size))) {
        m_skip = true;  // the temporary result goes with the others; nothing gets a final name
        return;
    }

    // The pixel size is read before the attributes are applied: reading moves the access time.
    const Placed measured = measureResult();
    finishTemporaryResult();
    // Checked complete, metadata and all, before it has a name: a result that fails never
    // appears, and its source stays. (The proxy it was made from is compared with it.)
    if (verifies())
        verifyResult(m_output);
    if (m_proxy.proxyExists()) {
        m_proxy.cleanup();
        m_readPath = m_sourcePath;
    }
    placeResult();
    if (!m_skip) {
        m_placed = measured;
        m_placed->path = inOutputFolder(m_finalOutput);
        const auto placed = fileIdentity(m_finalOutput);  // by the bytes of its name, whatever they are
        m_placed->bytes = placed ? placed->size : -1;
        if (m_ctx->fingerprints)
            m_resultSha256 = sha256Of(m_finalOutput);
    }
}

// "Keep only if it saves at least N %": a result that saves less is dropped before it has a
// name, and the source stays (also under "Delete Original").
bool Worker::belowSavingsGate(qint64 resultBytes)
{
    if (m_params.min_savings <= 0)
        return false;
    std::error_code ec;
    const auto source = fs::file_size(fsPath(m_sourcePath), ec);
    if (ec || savings_gate::keeps(m_params.min_savings, qint64(source), resultBytes))
        return false;
    m_gateSaving = savings_gate::saved(qint64(source), resultBytes);
    m_gateMessage = QStringLiteral("saves only %1 %").arg(m_gateSaving, 0, 'f', 1);
    return true;
}

// The result's pixel size for its outcome: from the result's header where the program reads
// it, else from the source when nothing changed the pixel count (no downscaling; a turn
// upright swaps the sides).
Worker::Placed Worker::measureResult() const
{
    Placed placed;
    if (const auto header = declaredImageSize(m_output)) {
        placed.width = int(header->width);
        placed.height = int(header->height);
    } else if (m_work && !m_params.downscaling.enabled && m_work->width <= quint64(INT_MAX) && m_work->height <= quint64(INT_MAX)) {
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
    const Collision mode = m_params.if_file_exists;
    // Nothing to finish when this source's result is already there and would be dropped.
    if (mode == Collision::Skip && existingResult())
        return;

    if (m_params.format != Format::LosslessJpegRecompression && m_params.format != Format::JpegReconstruction) {
        const int status = metadata::runExifTool(m_ctx->runner, m_sourcePath, m_output, m_params.misc.keep_metadata, m_turnedUpright);
        // ExifTool ended by a signal may have left the metadata half-done: the file is
        // not the result the user asked for.
        if (status == -1) {
            if (task_status::wasCanceled())
                throw CancellationException();
            throw FileException(errid::P4);
        }
    }

    if (m_params.misc.attributes) {
        QFile out(m_output);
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

// The result's name for the k-th step from this source's slot: the slot's own name first,
// then the Rename rule's names after it.
QString Worker::resultName(qint64 k) const
{
    return QDir(m_outputDir).filePath(fittingName(m_stem, QLatin1Char('.') + m_outputExt, m_slot + k));
}

// Same-stem siblings each have a name of their own (see SiblingIndex), whichever run converts them.
void Worker::takeSlot(const QString& ext)
{
    {
        QMutexLocker lock(&m_ctx->mutex);
        const QString source = m_nativeSource.isEmpty() ? m_sourcePath : m_nativeSource;
        m_foldCase = foldsCase(m_outputFolder.isEmpty() ? m_outputDir : m_outputFolder);
        m_slot = m_ctx->siblings.slot(source, ext, m_foldCase);
        if (m_mark.source.isEmpty())
            m_mark.source = result_mark::sourceKey(source);
        if (m_srcIdentity)
            m_mark.made = QByteArray::number(m_srcIdentity->size) + ':' + QByteArray::number(m_srcIdentity->mtimeNs) + ':'
                          + QByteArray::number(m_ctx->settingsKey);
    }
    m_finalOutput = resultName(0);
}

// What the file at a result name is to this source. Another source's result (by its mark)
// is never replaced and never taken for this source's own; under "Replace" neither is another
// source of the batch nor a result the batch placed for another source.
Worker::NameState Worker::nameState(const QString& path) const
{
    const std::optional<EntryStatus> entry = entryStatus(path);
    if (!entry)
        return NameState::Free;
    if (const auto mark = result_mark::read(path)) {
        if (mark->source != m_mark.source)
            return NameState::Other;
        // The very conversion, and the result still as it was made (its size is in the mark).
        const bool done = !m_mark.made.isEmpty()
                          && mark->made == m_mark.made + ':' + QByteArray::number(entry->size);
        return done ? NameState::Done : NameState::Own;
    }
    // The source itself: the same file, whatever the spelling of its name.
    const auto there = fileIdentity(path);
    if (there && m_srcIdentity && there->sameFile(*m_srcIdentity))
        return NameState::Source;
    if (m_params.if_file_exists == Collision::Replace) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        if (!canonical.isEmpty() && nameKey(canonical, m_foldCase) == nameKey(QFileInfo(m_sourcePath).canonicalFilePath(), m_foldCase))
            return NameState::Source;
        if (!canonical.isEmpty() && (m_ctx->sources.contains(canonical) || (m_foldCase && m_ctx->foldedSources().contains(canonical.toCaseFolded()))))
            return NameState::OtherSource;
        if (m_ctx->placed.contains(nameKey(inOutputFolder(path), m_foldCase)))
            return NameState::OtherResult;
    }
    return NameState::Unmarked;
}

bool Worker::existingResult()
{
    QMutexLocker lock(&m_ctx->mutex);
    const bool skipMode = m_params.if_file_exists == Collision::Skip;
    for (qint64 k = 0; k < 10000; ++k) {
        const QString path = resultName(k);
        const NameState state = nameState(path);
        if (state == NameState::Free)
            return false;
        if (state == NameState::Done
            || (skipMode && (state == NameState::Own || state == NameState::Unmarked))) {
            m_finalOutput = path;
            m_doneBefore = state == NameState::Done;
            return true;
        }
    }
    return false;
}

// A resume found this very conversion made by a run that ended before recording it (its mark
// says so, the result is whole): the result stands as this item's, and "Delete Original" goes
// on as if it had just been made, with the same checks.
void Worker::adoptEarlierResult()
{
    m_skip = false;
    m_resultIdentity = fileIdentity(m_finalOutput);
    Placed placed;
    if (const auto header = declaredImageSize(m_finalOutput)) {
        placed.width = int(header->width);
        placed.height = int(header->height);
    }
    placed.path = inOutputFolder(m_finalOutput);
    placed.bytes = m_resultIdentity ? m_resultIdentity->size : -1;
    if (verifies()) {
        try {
            verifyResult(m_finalOutput);
        } catch (const ConversionError& e) {
            // A faulty result is this very conversion's own (its mark says so): it goes, so that
            // a later run converts the source again. One that could not be checked (a tool
            // missing, the source unreadable) stays.
            if (e.id() != QLatin1String("T1") && e.id() != QLatin1String("V6"))
                QFile::remove(m_finalOutput);
            throw;
        }
    }
    m_placed = placed;
    if (m_ctx->fingerprints)
        m_resultSha256 = sha256Of(m_finalOutput);
}

// Gives the finished temporary file its final name, marked as this source's result. "Rename"
// and "Skip" never replace a file, also not one that another program or another run places
// at the same moment: the move itself refuses a taken name. "Replace" replaces only this
// source's own earlier result, or a file of the user's at its slot; never another source's
// result (from this run or any other), nor another source of the batch.
void Worker::placeResult()
{
    const Collision mode = m_params.if_file_exists;
    // In a resume or a watch, this very conversion done meanwhile by another process (a second
    // watch, a run killed after its result was placed but before it was recorded) is not done twice.
    if (m_ctx->doneByMark && mode != Collision::Skip && existingResult()) {
        std::error_code ignored;
        fs::remove(fsPath(m_output), ignored);
        m_skip = true;
        return;
    }
    QMutexLocker lock(&m_ctx->mutex);
    m_resultIdentity = fileIdentity(m_output);
    result_mark::set(m_output, {m_mark.source, m_mark.made + ':' + QByteArray::number(m_resultIdentity ? m_resultIdentity->size : -1)});
    std::error_code ec;

    if (mode == Collision::Rename) {
        m_finalOutput = placeUnderNewName();
        return;
    }
    std::optional<NameState> passed;  // why the slot's own name was not taken
    int lostRaces = 0;                  // a name that looked free and was not, in a row
    for (qint64 k = 0; k < 10000; ++k) {
        const QString path = resultName(k);
        const NameState state = nameState(path);
        const bool own = state == NameState::Own || state == NameState::Done;
        // A source is replaced by its own result only when "Delete Original" asks for it to go.
        const bool inPlace = state == NameState::Source && mode == Collision::Replace && k == 0 && m_params.delete_original;
        const bool replace = mode == Collision::Replace && (own || (state == NameState::Unmarked && k == 0));
        if (inPlace) {
            replaceSource(path);
            return;
        }
        if (state == NameState::Free) {
            ec = moveNoReplace(m_output, path);
            // Placed there meanwhile: look again (a file system that keeps saying so while the
            // name looks free is taken at its word after a while).
            if (ec == std::errc::file_exists) {
                if (++lostRaces < 64)
                    --k;
                else
                    lostRaces = 0;
                continue;
            }
            lostRaces = 0;
        } else if (replace) {
            ec = moveReplace(m_output, path);
        } else if (mode == Collision::Skip && (own || state == NameState::Unmarked || state == NameState::Source)) {
            std::error_code ignored;
            fs::remove(fsPath(m_output), ignored);
            m_finalOutput = path;
            m_skip = true;
            return;
        } else {
            if (!passed)
                passed = state;
            continue;
        }
        if (ec)
            throw fileStepFailed(errid::F5, ec, path);
        m_finalOutput = path;
        if (mode == Collision::Replace)
            m_ctx->placed.insert(nameKey(inOutputFolder(path), m_foldCase));
        if (passed && mode == Collision::Replace) {
            const QString taken = QFileInfo(resultName(0)).fileName();
            if (*passed == NameState::Source)
                m_warnings.append(errorRow(errid::W11, taken, QFileInfo(path).fileName()));
            else if (*passed == NameState::Other)
                m_warnings.append(errorRow(errid::W8, taken, QFileInfo(path).fileName()));
            else
                m_warnings.append(errorRow(errid::W2, taken,
                                           *passed == NameState::OtherSource ? QStringLiteral("another image")
                                                                             : QStringLiteral("the result of another image"),
                                           QFileInfo(path).fileName()));
        }
        return;
    }
    throw FileException(errid::F5, QStringLiteral("No free name for %1.").arg(m_stem));
}

// "Rename": the first free name from the slot on that the no-replace move takes.
// Must be called with the batch mutex held.
QString Worker::placeUnderNewName()
{
    for (qint64 k = 0; k < 10000; ++k) {
        const QString candidate = resultName(k);
        if (m_ctx->reserved.contains(candidate))
            continue;
        const std::error_code ec = moveNoReplace(m_output, candidate);
        if (!ec)
            return candidate;
        if (ec != std::errc::file_exists)
            throw fileStepFailed(errid::F5, ec, candidate);
    }
    throw FileException(errid::F5, QStringLiteral("No free name for %1.").arg(m_stem));
}

// "Replace" with "Delete Original" onto the source's own name: converting in place, asked for.
// The result was checked as for any deleted original (verification, the savings gate); the
// source must still be the file that was converted. Sent to the trash, it goes there first and
// the result then takes the free name; deleted for good, the result replaces it in one step.
// Must be called with the batch mutex held.
void Worker::replaceSource(const QString& path)
{
    const auto now = fileIdentity(m_sourcePath);
    if (!now || !m_srcIdentity || *now != *m_srcIdentity)
        throw FileException(errid::P3);
    std::error_code ec;
    if (m_params.delete_original_mode == DeleteMode::ToTrash) {
        moveToTrash(m_nativeSource.isEmpty() ? m_sourcePath : m_nativeSource);
        ec = moveNoReplace(m_output, path);
    } else {
        ec = moveReplace(m_output, path);
    }
    if (ec)
        throw fileStepFailed(errid::F5, ec, path);
    m_finalOutput = path;
    m_ctx->placed.insert(nameKey(inOutputFolder(path), m_foldCase));
    m_warnings.append(errorRow(errid::W12, QFileInfo(path).fileName()));
}

QString Worker::inOutputFolder(const QString& path) const
{
    const QString abs = QFileInfo(path).absoluteFilePath();
    if (m_outputFolder.isEmpty() || m_outputFolder == m_outputDir || !abs.startsWith(m_outputDir + QLatin1Char('/')))
        return abs;
    return m_outputFolder + abs.mid(m_outputDir.size());
}
