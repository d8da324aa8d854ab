// The worker's encodes: one per target, and the trials that keep the smaller result.
#include "core/engine/worker.h"

#include "core/engine/downscaler.h"
#include "core/engine/encoder_command.h"
#include "core/engine/errors.h"
#include "core/files/fs_utils.h"
#include "core/inspect/image_structure.h"
#include "core/engine/keep_smallest.h"
#include "core/engine/metadata.h"
#include "core/engine/quality_target.h"
#include "core/files/native_names.h"
#include "core/engine/png_cicp.h"
#include "core/batch/task_status.h"
#include "model/allowed_input.h"

#include <QScopeGuard>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include "core/engine/worker_internal.h"

using namespace worker_internal;

EncodeSource Worker::encodeSource() const
{
    // The PNG target decodes what it reads: a proxy (an AVIF turned upright, say) is a PNG.
    const bool proxyRead = m_params.format == Format::Png && m_proxy.proxyExists();
    return {proxyRead ? QStringLiteral("png") : m_ext, [this] { return hasColourData(m_readPath); }};
}

void Worker::convert()
{
    const ToolRegistry& reg = m_ctx->runner.registry();
    const Format format = m_params.format;
    const EncoderCommand cmd = encoderCommand(reg, m_params, *m_settings, encodeSource(), m_threads);
    const QString& tool = cmd.program;
    QStringList args = cmd.args;
    m_jpegTranscoded = cmd.jpegLossless && !m_proxy.proxyExists();  // a proxy holds pixels, not the JPEG

    bool target = m_params.quality_target > 0 && quality_target::applies(format, m_params.lossless);
    if (target && m_params.downscaling.enabled)
        m_warnings.append(errorRow(errid::W5, QString::number(m_params.quality)));
    // The scorer compares one picture of at least 8 x 8 pixels: an animation is refused
    // before anything is decoded (its frames would each become a file), a tiny image takes
    // the quality setting.
    if (target && !m_params.downscaling.enabled && m_work) {
        // (A still JPEG XL may hold several layers, which jxlinfo lists as frames.)
        const bool animation = m_work->frames > 1
                               && (m_ext != QLatin1String("jxl") || m_tools.jxlinfo.contains("JPEG XL animation"));
        if (animation)
            throw FileException(errid::Q2, QString::number(m_work->frames));
        if (m_work->width < quality_target::kMinSide || m_work->height < quality_target::kMinSide) {
            m_warnings.append(errorRow(errid::W9, QString::number(m_work->width), QString::number(m_work->height),
                                       QString::number(m_params.quality)));
            target = false;
        }
    }
    if (m_params.downscaling.enabled) {
        m_scaling->enc = tool;
        m_scaling->args = &args;
        m_scaling->jxl_int_e = format == Format::JpegXl ? cmd.effortTrial : m_params.intelligent_effort;
        Downscaler downscaler(m_ctx->runner, [this](const QString& ext) { return reserveTempPath(m_stem, ext); });
        if (format == Format::Png)
            downscaler.decodeAndDownscale(*m_scaling, m_ext, m_params.misc.keep_metadata);
        else
            downscaler.downscale(*m_scaling);
        return;
    }
    if (target) {
        targetScoreSearch(tool, args);
        return;
    }
    if (cmd.effortTrial) {
        intelligentEffortTrial(tool, args);
        return;
    }
    m_ctx->runner.convert(tool, m_readPath, m_output, args, m_index);
    // ImageMagick writes a PNG's text (comments, EXIF fields) as text chunks even where it
    // keeps the colour profile: oxipng removes all but what affects how the image looks.
    if (cmd.keepsColour && format == Format::Png && QFileInfo(m_output).isFile() && reg.usable(reg.OXIPNG_PATH))
        m_ctx->runner.optimize(reg.OXIPNG_PATH, m_output, {QStringLiteral("-o 0"), QStringLiteral("--strip safe")}, m_index);
}

void Worker::intelligentEffortTrial(const QString& tool, QStringList& args)
{
    const QString e7 = reserveTempPath(m_stem, QStringLiteral("jxl"));
    const QString e9 = reserveTempPath(m_stem, QStringLiteral("jxl"));

    args[1] = QStringLiteral("-e 7");
    m_ctx->runner.convert(tool, m_readPath, e7, args, m_index);

    if (task_status::wasCanceled()) {
        std::error_code ec;
        fs::remove(fsPath(e7), ec);
        if (ec)
            throw FileException(errid::C1, osErrorText(ec, e7));
        throw CancellationException();
    }

    args[1] = QStringLiteral("-e 9");
    m_ctx->runner.convert(tool, m_readPath, e9, args, m_index);

    // Equal sizes keep effort 7.
    const QString keep = QStringList{e7, e9}[keepSmallest({e7, e9}, {errid::C2, errid::C2, errid::C2})];
    std::error_code ec;
    fs::rename(fsPath(keep), fsPath(m_output), ec);
    if (ec)
        throw FileException(errid::C2, osErrorText(ec, keep));
}

// The picture the results are scored against: the source itself when it is a PNG (or the
// PNG proxy standing in for it), else the source decoded to a PNG once.
QString Worker::scoreReference()
{
    if (m_readPath.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        return m_readPath;
    const QString tool = m_ctx->runner.getDecoder(m_ext);
    const QString ref = reserveTempPath(m_stem, QStringLiteral("png"));
    m_ctx->runner.convert(tool, m_readPath, ref,
                          m_ctx->runner.getDecoderArgs(tool, m_threads) + m_ctx->runner.getScratchPngArgs(tool), m_index);
    if (!QFileInfo(ref).isFile())
        throw FileException(errid::Q1, QStringLiteral("The source could not be decoded."));
    mendUnspecifiedCicp(ref);
    return ref;
}

namespace {
// The encoder's argument list with its quality setting replaced.
QStringList withQuality(QStringList args, int quality)
{
    for (QString& a : args) {
        if (a.startsWith(QLatin1String("-q ")))
            a = QStringLiteral("-q %1").arg(quality);
        else if (a.startsWith(QLatin1String("-quality ")))
            a = QStringLiteral("-quality %1").arg(quality);
    }
    return args;
}

void throwIfCanceled()
{
    if (task_status::wasCanceled())
        throw CancellationException();
}
}  // namespace

// Target Score: encode, decode and score against the source, searching the quality
// setting for the smallest result that scores at least the target. Every file of the search
// is a temporary name of the item: whatever ends the search (a cancel between any two steps,
// a failure), they are removed with the item's other temporary files.
void Worker::targetScoreSearch(const QString& tool, const QStringList& args)
{
    throwIfCanceled();
    const QString ref = scoreReference();
    m_scoreReference = ref;
    throwIfCanceled();
    const auto endScorer = qScopeGuard([this] { m_scorer.reset(); });  // the search's scorer ends with it
    const std::optional<Scored> kept = scoreSearch(m_params.format, tool, args, m_outputExt, ref, 0);
    std::error_code ec;
    fs::rename(fsPath(kept->path), fsPath(m_output), ec);
    if (ec)
        throw FileException(errid::C2, osErrorText(ec, m_output));
    m_setting = QStringLiteral("q %1").arg(kept->quality);
    m_score = kept->score;
    m_encodes = kept->encodes;
    if (verifies())
        m_scoredDigest = sha256Of(m_output);
    if (!kept->reached)
        m_warnings.append(errorRow(errid::W4, QString::number(m_params.quality_target), QString::number(kept->quality),
                                   QString::number(kept->score, 'f', 1)));
}

// The score of `result` (its format told by `ext`) against `ref`: decoded to a PAM or PNG of
// the item's own, scored, that file removed. Nothing when the scorer gave no score (`said`: what it
// printed instead). The scorer kept running reads a JPEG itself, with the same library and
// settings as the decoder (the same pixels, the same score), so a JPEG try skips the decode;
// should it not read one, the try is decoded as any other.
std::optional<double> Worker::scoreOf(const QString& result, const QString& ext, const QString& ref, QByteArray& said)
{
    // The session's requests are lines: a name with a line break in it is scored the long way.
    const ToolRegistry& tools = m_ctx->runner.registry();
    const auto sessionTakes = [&](const QString& path) {
        return !tools.SCORE_SESSION_PATH.isEmpty() && !tools.DISABLED.contains(tools.SSIMULACRA2_PATH)
            && !path.contains(QLatin1Char('\n')) && !path.contains(QLatin1Char('\r'));
    };
    if (ext.compare(QLatin1String("jpg"), Qt::CaseInsensitive) == 0 && sessionTakes(result)) {
        if (const auto score = scoreInSession(result, ref, said))
            return score;
    }
    said.clear();
    // A result in sRGB at 8 or 16 bits is decoded to PAM: it reads as the same pixels in the
    // same colour as the PNG, which takes the decoder several times longer to write.
    const bool pam = plainSrgb(result, ext);
    const QString decoded = reserveTempPath(m_stem, pam ? QStringLiteral("pam") : QStringLiteral("png"));
    const QString decoder = m_ctx->runner.getDecoder(ext);
    QStringList args = m_ctx->runner.getDecoderArgs(decoder, m_threads);
    if (!pam)
        args += m_ctx->runner.getScratchPngArgs(decoder);
    m_ctx->runner.convert(decoder, result, decoded, args, m_index);
    if (!pam)
        mendUnspecifiedCicp(decoded);  // the scorer, like cjxl, refuses "unspecified" colour
    throwIfCanceled();
    std::optional<double> score;
    if (sessionTakes(decoded))
        score = scoreInSession(decoded, ref, said);
    // Without the kept-running scorer, or when it ended without a word: the scorer for this try.
    if (!score && said.isEmpty()) {
        said = m_ctx->runner.runProcessOutput({tools.SSIMULACRA2_PATH, ref, decoded});
        score = quality_target::parseScore(said);
    }
    QFile::remove(decoded);
    return score;
}

// Whether `result` is in sRGB at 8 or 16 bits, so that a decode to PAM, which holds no colour
// information, reads as its decode to PNG does. A WebP is unless it carries an ICC profile (it
// has no other way to name a colour space: the flag in its VP8X header); a JPEG XL when
// jxlinfo names sRGB. Anything else, or a file that does not read as either: no.
bool Worker::plainSrgb(const QString& result, const QString& ext) const
{
    if (ext.compare(QLatin1String("webp"), Qt::CaseInsensitive) == 0) {
        QFile f(result);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const QByteArray h = f.read(21);
        if (h.size() < 16 || !h.startsWith("RIFF") || h.mid(8, 4) != "WEBP")
            return false;
        const QByteArray chunk = h.mid(12, 4);
        if (chunk == "VP8 " || chunk == "VP8L")
            return true;
        return chunk == "VP8X" && h.size() == 21 && (quint8(h[20]) & 0x20) == 0;
    }
    if (ext.compare(QLatin1String("jxl"), Qt::CaseInsensitive) == 0) {
        static const QRegularExpression depth(QStringLiteral("^JPEG XL image, \\d+x\\d+, \\w+, (8|16)-bit (RGB|Grayscale)(\\+Alpha)?$"),
                                              QRegularExpression::MultilineOption);
        const QByteArray info = m_ctx->runner.runProcessOutput({m_ctx->runner.registry().JXLINFO_PATH, result});
        const QString text = QString::fromUtf8(info);
        return depth.match(text).hasMatch()
            && (text.contains(QLatin1String("\nColor space: RGB, D65, sRGB primaries, sRGB transfer function,"))
                || text.contains(QLatin1String("\nColor space: Grayscale, D65, sRGB transfer function,")));
    }
    return false;
}

// The same score from the scorer kept running for `ref`: the reference is read and prepared
// once for all of an image's tries. Nothing with `said` empty when that scorer could not be
// started or ended without an answer.
std::optional<double> Worker::scoreInSession(const QString& decoded, const QString& ref, QByteArray& said)
{
    const QString& program = m_ctx->runner.registry().SCORE_SESSION_PATH;
    said.clear();
    if (!m_scorer || m_scorerReference != ref) {
        m_scorer.reset();
        std::unique_ptr<ToolSession> session;
        try {
            std::optional<ScopedItemMemory> part;
            if (m_scorerMemory.cap)
                part.emplace(m_scorerMemory);
            session = std::make_unique<ToolSession>(QStringList{program, ref}, m_ctx->runner.limits());
        } catch (const OSError&) {
            return std::nullopt;  // it cannot be started
        }
        const auto ready = session->readLine();
        if (!ready || !ready->startsWith("ready ")) {
            if (ready)
                said = ready->startsWith("error ") ? ready->mid(6) : *ready;
            return std::nullopt;
        }
        m_scorer = std::move(session);
        m_scorerReference = ref;
    }
    const auto answer = m_scorer->ask(QFile::encodeName(decoded));
    if (!answer || !answer->startsWith("score ")) {
        if (answer)
            said = answer->startsWith("error ") ? answer->mid(6) : *answer;
        m_scorer.reset();
        return std::nullopt;
    }
    return quality_target::parseScore(answer->mid(6));
}

// One format's search: the kept result (a temporary file), or nothing when `beat` > 0 and a try
// that misses the target is already at least `beat` bytes: a setting that reaches it is larger
// still, so this format cannot give the smallest result.
std::optional<Worker::Scored> Worker::scoreSearch(Format format, const QString& tool, const QStringList& args,
                                                  const QString& ext, const QString& ref, qint64 beat)
{
    const int target = m_params.quality_target;
    QHash<int, QString> encoded;
    struct Beaten {};
    const auto trial = [&](int quality) {
        throwIfCanceled();
        const QString out = reserveTempPath(m_stem, ext);
        m_ctx->runner.convert(tool, m_readPath, out, withQuality(args, quality), m_index);
        if (!QFileInfo(out).isFile() || QFileInfo(out).size() == 0)
            throw FileException(errid::F2);
        encoded.insert(quality, out);
        ++m_encodes;
        throwIfCanceled();
        QByteArray said;
        const auto score = scoreOf(out, ext, ref, said);
        if (!score)
            throw FileException(errid::Q1, QString::fromUtf8(said).trimmed().left(200));
        const qint64 bytes = QFileInfo(out).size();
        ToolRunner::log(QStringLiteral("Target Score: %1 quality %2 scores %3, %4 bytes")
                            .arg(ext).arg(quality).arg(*score, 0, 'f', 2).arg(bytes), m_index);
        emit m_signals->searchStep(m_index, m_encodes, *score);
        if (beat > 0 && *score < target && bytes >= beat)
            throw Beaten{};
        return quality_target::Trial{quality, *score, bytes};
    };
    auto removeAllBut = [&](int keep) {
        for (auto it = encoded.cbegin(); it != encoded.cend(); ++it)
            if (it.key() != keep)
                QFile::remove(it.value());
    };
    try {
        const quality_target::Result r = quality_target::search(format, target, trial);
        const quality_target::Trial& kept = r.trials[r.chosen];
        removeAllBut(kept.quality);
        return Scored{encoded.value(kept.quality), kept.quality, kept.score, kept.bytes, int(r.trials.size()), r.reached};
    } catch (const Beaten&) {
        removeAllBut(-1);
        return std::nullopt;
    }
}

void Worker::losslesslyRecompressJPEG()
{
    const EncoderCommand cmd = encoderCommand(m_ctx->runner.registry(), m_params, *m_settings, encodeSource(), m_threads);
    m_jpegTranscoded = true;
    m_ctx->runner.convert(cmd.program, m_readPath, m_output, cmd.args, m_index);
}

void Worker::reconstructJPEG()
{
    const EncoderCommand cmd = encoderCommand(m_ctx->runner.registry(), m_params, *m_settings, encodeSource(), m_threads);
    m_ctx->runner.convert(cmd.program, m_sourcePath, m_output, cmd.args, m_index);
}

void Worker::smallestLossless()
{
    const ToolRegistry& reg = m_ctx->runner.registry();
    const SmallestFormatPool& pool = m_params.smallest_format_pool;
    const auto header = declaredImageSize(m_readPath);
    const int depth = header ? header->bitDepth : 8;
    QList<LosslessCandidate> candidates = losslessCandidates(reg, m_params, *m_settings, encodeSource(), m_threads, depth);
    // An image WebP cannot hold leaves WebP out; as the only format chosen, it is refused.
    if (tooLargeForWebP()) {
        const qsizetype before = candidates.size();
        candidates.removeIf([](const LosslessCandidate& c) { return c.ext == QLatin1String("webp"); });
        if (candidates.isEmpty() && before > 0)
            throw FileException(errid::S14, QString::number(m_work->width), QString::number(m_work->height),
                                QString::number(kWebpMaxSide));
    }
    if (candidates.isEmpty())
        throw GenericException(errid::SL0);
    // WebP is deeper than it holds only when it is the one format chosen: it says so.
    if (pool.webp && depth > 8 && candidates.first().ext == QLatin1String("webp"))
        m_warnings.append(errorRow(errid::W3, QString::number(depth)));

    QStringList paths;
    for (const LosslessCandidate& c : candidates) {
        const QString path = reserveTempPath(m_stem, c.ext);
        paths << path;
        if (c.rewritesCopy) {
            if (const std::error_code ec = copyReplacing(m_readPath, path))
                throw FileException(errid::SL1, osErrorText(ec, m_readPath));
            // Without oxipng the candidate is the source's own PNG, as it is.
            if (!c.command.program.isEmpty())
                m_ctx->runner.optimize(c.command.program, path, c.command.args, m_index);
        } else {
            m_ctx->runner.convert(c.command.program, c.command.jpegLossless ? m_sourcePath : m_readPath, path,
                                c.command.args, m_index);
        }
    }

    // Equal sizes keep the earlier format of the pool (PNG, WebP, JPEG XL).
    const qsizetype best = keepSmallest(paths, {errid::SL2, errid::SL4, errid::SL3});

    m_output = paths[best];
    m_outputExt = candidates[best].ext;
    m_jpegTranscoded = candidates[best].command.jpegLossless;
    takeSlot(m_outputExt);
}
