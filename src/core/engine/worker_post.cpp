// The worker's routines after a result is placed: the original deleted or moved to the trash.
#include "core/engine/worker.h"

#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/pathing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/engine/worker_internal.h"

using namespace worker_internal;

void Worker::postConversionRoutines()
{
    if (!fileIdentity(m_finalOutput))
        throw FileException(errid::P2);
    if (m_params.delete_original)
        deleteOriginal();
}

// The source goes only when its own result is in place under its final name and the source
// is still the file that was converted: a result that took the source's own name is never
// deleted, and a source saved over during the conversion is kept.
void Worker::deleteOriginal()
{
    const auto result = fileIdentity(m_finalOutput);
    if (!result || !m_resultIdentity || !result->sameFile(*m_resultIdentity))
        throw FileException(errid::P2);
    const auto source = fileIdentity(m_sourcePath);
    if (source && source->sameFile(*result))
        return;  // "Replace" put the result in the source's place
    if (!source || !m_srcIdentity || *source != *m_srcIdentity)
        throw FileException(errid::P3);
    const bool escaped = hasEscapedBytes(m_nativeSource);
    if (escaped && m_params.delete_original_mode == DeleteMode::ToTrash) {
        // The trash takes the file under a readable name (a second link to it), then the
        // name that is not valid UTF-8 goes.
        const QFileInfo info(m_nativeSource);
        if (hasEscapedBytes(info.absolutePath()))
            throw FileException(errid::P1, QStringLiteral("The trash cannot take a file from a folder whose name is not valid UTF-8."));
        const QString readable = getUniqueFilePath(info.absolutePath(), displayPath(m_stem), displayPath(m_ext), true);
        std::error_code ec;
        fs::create_hard_link(fsPath(m_nativeSource), fsPath(readable), ec);
        if (ec)
            throw FileException(errid::P1, osErrorText(ec, readable));
        try {
            moveToTrash(readable);
        } catch (...) {
            QFile::remove(readable);
            throw;
        }
        fs::remove(fsPath(m_nativeSource), ec);
    } else if (escaped) {
        std::error_code ec;
        fs::remove(fsPath(m_nativeSource), ec);
        if (ec)
            throw FileException(errid::P1, osErrorText(ec, displayPath(m_nativeSource)));
    } else if (m_params.delete_original_mode == DeleteMode::ToTrash) {
        moveToTrash(m_nativeSource.isEmpty() ? m_sourcePath : m_nativeSource);
    } else {
        QFile src(m_nativeSource.isEmpty() ? m_sourcePath : m_nativeSource);
        if (!src.remove()) {
            // On Windows another program may be holding it for a moment: wait for that.
            const std::error_code ec = deleteFile(src.fileName());
            if (heldOpenByAnotherProgram(ec))
                throw fileStepFailed(errid::P1, ec, displayPath(src.fileName()));
            if (ec)
                throw FileException(errid::P1, src.errorString());
        }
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
        throw FileException(errid::P1, reason);
    }
    if (inTrash.isEmpty() || QDir::isRelativePath(inTrash)) {
        if (!inTrash.isEmpty())
            QFile::rename(inTrash, path);  // put it back where the user had it
        throw FileException(errid::P1, QStringLiteral("The trash folder could not be found."));
    }
}
