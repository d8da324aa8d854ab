// Smallest at Target Score: the Target Score search in each format of the pool, the smallest
// result that reaches the score kept.
#include "core/engine/worker.h"

#include "core/engine/encoder_command.h"
#include "core/engine/errors.h"
#include "core/engine/quality_target.h"
#include "core/files/fs_utils.h"
#include "core/batch/task_status.h"
#include "model/formats.h"

#include <QScopeGuard>
#include <QFile>

#include "core/engine/worker_internal.h"

using namespace worker_internal;

namespace {
QString formatName(Format f) { return options::text(f); }
}  // namespace

// The formats are searched one after another against one reference (the source, or its proxy,
// decoded once) under one share of the scorers' memory. A format's search ends as soon as a
// try that misses the score is already as large as the best result so far: it cannot win.
void Worker::smallestAtScore()
{
    if (task_status::wasCanceled())
        throw CancellationException();
    const auto paramsFor = [this](Format f) {
        ConversionParams p = m_params;
        p.format = f;
        p.lossless = false;
        const auto [quality, effort] = records::formatDefaults(f);
        p.quality = quality.value_or(p.quality);
        p.effort = effort.value_or(p.effort);
        return p;
    };
    // The scorer compares one picture of at least 8 x 8 pixels: an animation is refused, a
    // tiny image becomes a JPEG XL at its default quality.
    if (m_work) {
        if (m_work->frames > 1 && (m_ext != QLatin1String("jxl") || m_tools.jxlinfo.contains("JPEG XL animation")))
            throw FileException(errid::Q2, QString::number(m_work->frames));
        if (m_work->width < quality_target::kMinSide || m_work->height < quality_target::kMinSide) {
            const ConversionParams p = paramsFor(Format::JpegXl);
            const EncoderCommand cmd = encoderCommand(m_ctx->runner.registry(), p, *m_settings, encodeSource(), m_threads);
            m_outputExt = QStringLiteral("jxl");
            m_output = reserveTempPath(m_stem, m_outputExt);
            takeSlot(m_outputExt);
            m_ctx->runner.convert(cmd.program, m_readPath, m_output, cmd.args, m_index);
            m_warnings.append(errorRow(errid::W9, QString::number(m_work->width), QString::number(m_work->height),
                                       QString::number(p.quality)));
            return;
        }
    }
    const QString ref = scoreReference();
    m_scoreReference = ref;
    const auto endScorer = qScopeGuard([this] { m_scorer.reset(); });  // the search's scorer ends with it
    QList<Format> pool{Format::JpegXl, Format::Avif};
    if (!tooLargeForWebP())
        pool << Format::WebP;
    if (m_params.smallest_score_jpeg)
        pool << Format::Jpeg;

    struct Candidate {
        Format format;
        QString ext;
        Scored scored;
    };
    std::optional<Candidate> best;     // the smallest that reached the score
    std::optional<Candidate> closest;  // else the one that came closest
    m_encodes = 0;
    for (const Format f : pool) {
        const ConversionParams p = paramsFor(f);
        const EncoderCommand cmd = encoderCommand(m_ctx->runner.registry(), p, *m_settings, encodeSource(), m_threads);
        const QString ext = *formats::extension(f);
        const auto scored = scoreSearch(f, cmd.program, cmd.args, ext, ref, best ? best->scored.bytes : 0);
        if (!scored)
            continue;  // beaten by an earlier format
        Candidate c{f, ext, *scored};
        auto drop = [](const std::optional<Candidate>& old) {
            if (old)
                QFile::remove(old->scored.path);
        };
        if (scored->reached && (!best || scored->bytes < best->scored.bytes)) {
            drop(best);
            drop(closest);
            closest.reset();
            best = c;
        } else if (!best && (!closest || scored->score > closest->scored.score)) {
            drop(closest);
            closest = c;
        } else {
            QFile::remove(scored->path);
        }
    }
    const Candidate& kept = best ? *best : *closest;
    m_output = kept.scored.path;
    m_outputExt = kept.ext;
    takeSlot(m_outputExt);
    m_setting = QStringLiteral("%1 q %2").arg(formatName(kept.format)).arg(kept.scored.quality);
    m_score = kept.scored.score;
    if (verifies())
        m_scoredDigest = sha256Of(m_output);
    if (!best)
        m_warnings.append(errorRow(errid::W4, QString::number(m_params.quality_target),
                                   formatName(kept.format) + QStringLiteral(" q ") + QString::number(kept.scored.quality),
                                   QString::number(kept.scored.score, 'f', 1)));
}
