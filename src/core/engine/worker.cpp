#include "core/engine/worker.h"

#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/siblings.h"
#include "core/batch/task_status.h"
#include "model/log.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <unistd.h>

#include "core/engine/worker_internal.h"

using namespace worker_internal;

Worker::Worker(int n, const QString& path, const QString& anchor, const ConversionParams& params,
               std::shared_ptr<const AppSettings> settings, int threads, std::shared_ptr<BatchContext> ctx)
    : m_signals(new WorkerSignals),
      m_params(params),
      m_settings(std::move(settings)),
      m_ctx(std::move(ctx)),
      m_index(n),
      m_threads(threads),
      m_sourcePath(path),
      m_readPath(path),
      m_anchor(anchor)
{
    const QFileInfo info(path);
    m_dir = info.absolutePath();
    const QString name = info.fileName();
    // The same stem the sibling order uses, so a slot names this very file.
    m_stem = SiblingIndex::stemOf(name);
    m_ext = m_stem.size() < name.size() ? name.mid(m_stem.size() + 1).toLower() : QString();
}

Worker::~Worker()
{
    // Where the signals' own thread runs no event loop (Preview converts on a thread of its
    // own), a deferred delete would never come: they go at once. Elsewhere once the signals
    // queued from them are delivered.
    if (m_signals->thread() == QThread::currentThread() && QThread::currentThread()->loopLevel() == 0)
        delete m_signals;
    else
        m_signals->deleteLater();
}

void Worker::run()
{
    QElapsedTimer clock;
    clock.start();
    Outcome outcome;
    outcome.n = m_index;
    outcome.source = m_sourcePath;
    // By the path's bytes: also a name that is not UTF-8 has its size and time.
    if (const auto id = fileIdentity(m_sourcePath)) {
        outcome.sourceBytes = id->size;
        outcome.sourceModifiedMs = id->mtimeNs / 1000000;
    }
    if (task_status::wasCanceled()) {
        outcome.status = OutcomeStatus::Canceled;
        emit m_signals->finished(outcome);
        emit m_signals->canceled(m_index);
        return;
    }
    emit m_signals->started(m_index);
    takeToolWarnings();  // what an earlier item's tools said is not this item's
    takeOutOfMemory();

    {
        QMutexLocker lock(&m_ctx->notesMutex);
        if (const auto note = m_ctx->notes.constFind(m_sourcePath); note != m_ctx->notes.cend())
            m_warnings.append(*note);
    }
    bool canceled = false;
    try {
        if (!toolSafePath(m_sourcePath))
            readThroughAlias();
        runChecks();
        admitMemory();
        // Read while the checks' reading keeps it in the cache, before anything converts it.
        if (m_ctx->fingerprints)
            m_sourceSha256 = sha256Of(m_sourcePath);
        setupConversion();
        if (m_skip && m_doneBefore && m_params.delete_original) {
            adoptEarlierResult();
            postConversionRoutines();
        } else if (!m_skip) {
            if (m_params.format == Format::LosslessJpegRecompression)
                losslesslyRecompressJPEG();
            else if (m_params.format == Format::JpegReconstruction)
                reconstructJPEG();
            else if (m_params.format == Format::SmallestLossless)
                smallestLossless();
            else if (m_params.format == Format::SmallestAtScore)
                smallestAtScore();
            else
                convert();
            finishConversion();
            if (!m_skip)
                postConversionRoutines();
        }
    } catch (const CancellationException&) {
        canceled = true;
    } catch (const ConversionError& e) {
        m_failure = {e.id(), e.msg()};
    } catch (const OSError& e) {
        m_failure = errorRow(errid::OSError, e.text());
    } catch (const fs::filesystem_error& e) {
        m_failure = errorRow(errid::OSError, osErrorText(e.code(), fromFsPath(e.path1())));
    } catch (const std::exception& e) {
        m_failure = errorRow(errid::Exception, QString::fromUtf8(e.what()));
    } catch (...) {
        m_failure = errorRow(errid::Exception, QStringLiteral("Unknown error"));
    }
    // The scorer goes before the memory it was admitted with is given back.
    m_scorer.reset();
    if (m_failure)
        if (auto memory = memoryFailure(takeOutOfMemory()))
            m_failure = std::move(memory);
    m_itemMemory.reset();
    m_admitted.reset();
    // A failed or canceled item leaves nothing behind: its proxy and temporary files go.
    if (m_proxy.proxyExists()) {
        try {
            m_proxy.cleanup();
        } catch (const std::exception& e) {
            klog::error(QStringLiteral("[Worker #%1] %2").arg(m_index).arg(QString::fromUtf8(e.what())));
        }
    }
    releaseTemps();
    removeAliases();
    for (const QString& said : takeToolWarnings())
        m_warnings.append(errorRow(errid::W10, QStringLiteral("ImageMagick"), said));

    finishOutcome(outcome, canceled);
    outcome.seconds = double(clock.nsecsElapsed()) / 1e9;
    emit m_signals->finished(outcome);
    if (canceled)
        emit m_signals->canceled(m_index);
    else
        emit m_signals->completed(m_index);
}

void Worker::finishOutcome(Outcome& o, bool canceled) const
{
    if (m_nativeSource.size())
        o.source = m_nativeSource;
    if (m_placed)
        o.result = m_placed->path;
    if (canceled) {
        o.status = OutcomeStatus::Canceled;
    } else if (m_failure) {
        o.status = OutcomeStatus::Failed;
        o.id = m_failure->id;
        o.message = m_failure->message;
    } else if (!m_gateMessage.isEmpty()) {
        o.status = OutcomeStatus::Kept;  // no result was written: the source stays as it is
        o.message = m_gateMessage;
        o.keptSaving = m_gateSaving;
    } else if (m_skip) {
        o.status = OutcomeStatus::Skipped;
        o.result = QFileInfo(m_finalOutput).absoluteFilePath();
    } else {
        o.status = OutcomeStatus::Converted;
    }
    if (m_placed)
        o.warnings = m_warnings;  // reported with the converted item
    o.setting = m_setting;
    o.score = m_score;
    o.encodes = m_encodes;
    o.sourceSha256 = m_sourceSha256;
    if (m_placed) {
        o.verified = m_verified;
        o.resultSha256 = m_resultSha256;
    }
    if (m_placed) {
        o.resultBytes = m_placed->bytes;
        o.width = m_placed->width;
        o.height = m_placed->height;
    }
}

// A source whose path the tools cannot be given as it is (not valid UTF-8, or with characters
// ImageMagick interprets) is read, by Kestrova and by the tools, through a link of a plain name
// in a private folder; its results take the source's own name.
void Worker::readThroughAlias()
{
    m_nativeSource = m_sourcePath;
    m_sourcePath = m_readPath = makeAlias(m_nativeSource, QStringLiteral("source.") + displayPath(m_ext));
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
#ifdef Q_OS_WIN
    // Windows makes symbolic links only for administrators and in developer mode: a second name
    // for the same file where the folders share a volume, else a copy to read.
    if (ec && m_aliasDir->isValid()) {
        ec.clear();
        fs::create_hard_link(fsPath(target), fsPath(alias), ec);
        if (ec)
            ec = copyReplacing(target, alias);
    }
#endif
    if (ec)
        throw FileException(errid::C0);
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
    const QString path = reserveTemporaryFile(*m_ctx, m_outputDir, plainName(name), ext);
    m_temps << path;
    return path;
}

void Worker::releaseTemps()
{
    QStringList temps;
    if (const auto p = m_proxy.getPath())
        temps << *p;
    temps << m_temps;
    if (temps.isEmpty())
        return;
    for (const QString& t : temps)
        if (QFileInfo(t).isFile())
            QFile::remove(t);
    QMutexLocker lock(&m_ctx->mutex);
    for (const QString& t : temps)
        m_ctx->reserved.remove(t);
    m_temps.clear();
}
