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
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <unistd.h>

#include "core/engine/worker_internal.h"

using namespace worker_internal;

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
    // The same stem the sibling order uses, so a slot names this very file.
    item_name = SiblingIndex::stemOf(name);
    item_ext = item_name.size() < name.size() ? name.mid(item_name.size() + 1).toLower() : QString();
}

Worker::~Worker()
{
    m_signals->deleteLater();
}

void Worker::run()
{
    QElapsedTimer clock;
    clock.start();
    Outcome outcome;
    outcome.n = n;
    outcome.source = org_item_abs_path;
    // By the path's bytes: also a name that is not UTF-8 has its size and time.
    if (const auto id = fileIdentity(org_item_abs_path)) {
        outcome.sourceBytes = id->size;
        outcome.sourceModifiedMs = id->mtimeNs / 1000000;
    }
    if (task_status::wasCanceled()) {
        outcome.status = OutcomeStatus::Canceled;
        emit m_signals->finished(outcome);
        emit m_signals->canceled(n);
        return;
    }
    emit m_signals->started(n);

    if (const auto note = ctx->notes.constFind(org_item_abs_path); note != ctx->notes.cend())
        m_warnings.append(*note);
    bool canceled = false;
    try {
        if (hasEscapedBytes(org_item_abs_path))
            readThroughAlias();
        runChecks();
        setupConversion();
        if (skip && m_doneBefore && params.delete_original) {
            adoptEarlierResult();
            postConversionRoutines();
        } else if (!skip) {
            if (params.format == Format::LosslessJpegRecompression)
                losslesslyRecompressJPEG();
            else if (params.format == Format::JpegReconstruction)
                reconstructJPEG();
            else if (params.format == Format::SmallestLossless)
                smallestLossless();
            else
                convert();
            finishConversion();
            if (!skip)
                postConversionRoutines();
        }
    } catch (const CancellationException&) {
        canceled = true;
    } catch (const ConversionError& e) {
        m_failure = {e.id(), e.msg()};
    } catch (const OSError& e) {
        m_failure = errorRow(errid::OSError, e.text());
    } catch (const fs::filesystem_error& e) {
        m_failure = errorRow(errid::OSError, osErrorText(e.code(), QString::fromStdString(e.path1().string())));
    } catch (const std::exception& e) {
        m_failure = errorRow(errid::Exception, QString::fromUtf8(e.what()));
    } catch (...) {
        m_failure = errorRow(errid::Exception, QStringLiteral("Unknown error"));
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

    finishOutcome(outcome, canceled);
    outcome.seconds = double(clock.nsecsElapsed()) / 1e9;
    emit m_signals->finished(outcome);
    if (canceled)
        emit m_signals->canceled(n);
    else
        emit m_signals->completed(n);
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
    } else if (skip) {
        o.status = OutcomeStatus::Skipped;
        o.result = QFileInfo(final_output).absoluteFilePath();
    } else {
        o.status = OutcomeStatus::Converted;
    }
    if (m_placed)
        o.warnings = m_warnings;  // reported with the converted item
    o.setting = m_setting;
    o.score = m_score;
    o.encodes = m_encodes;
    if (m_placed) {
        o.resultBytes = m_placed->bytes;
        o.width = m_placed->width;
        o.height = m_placed->height;
    }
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
