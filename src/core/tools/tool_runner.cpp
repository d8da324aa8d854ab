/*
 * Builds the command lines of the external tools, runs them under the runner's limits and deals
 * with what a failed run leaves behind. convert() and optimize() share one path: refuse a disabled
 * tool, split the arguments, run, log if a worker number is given, then remove the output and
 * throw if the tool failed. getDecoder() picks a tool's path, from which getDecoderArgs() and
 * getScratchPngArgs() derive arguments that convert() can take.
 */
#include "core/tools/tool_runner.h"

#include "core/engine/encoder_command.h"

#include "core/engine/errors.h"
#include "model/log.h"
#include "core/files/placement.h"
#include "core/tools/process.h"
#include "model/allowed_input.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

// The registry comes by value, so tool_features::apply() must have changed it before the runner is
// made; later changes to the caller's registry do not arrive here.
ToolRunner::ToolRunner(ToolRegistry registry, ToolLimits limits)
    : m_registry(std::move(registry)), m_limits(std::move(limits))
{
}

// Turns "--png-compress 1" into two arguments. Quotes have no meaning here, so a path with spaces
// must not pass through; convert() and optimize() add their file names afterwards.
QStringList ToolRunner::parseArgs(const QStringList& args)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s+"));
    QStringList out;
    for (const QString& a : args)
        out << a.split(whitespace, Qt::SkipEmptyParts);
    return out;
}

int ToolRunner::runProcess(const QStringList& arguments, const QString& cwd, quint64 memoryBytes) const
{
    if (!arguments.isEmpty())
        refuseDisabled(arguments.first());
    ToolLimits limits = m_limits;
    // A call can tighten the runner's limit but not loosen it: with 4 GB set, a request for 2 GB
    // gives 2 and one for 6 GB leaves 4. Zero stands for no limit on either side.
    if (memoryBytes && (!limits.memoryBytes || memoryBytes < limits.memoryBytes))
        limits.memoryBytes = memoryBytes;
    // The :: is needed to reach the free function, which the member of the same name hides.
    return ::runProcess(arguments, cwd, limits);
}

namespace {
void discardFailedOutput(const QString& tool, int status, const QString& output)
{
    // exists() follows links and is false for a dangling one, so the link itself is tested too.
    // With nothing there it returns without throwing, and convert() then ends normally with no
    // output file.
    if (!QFileInfo::exists(output) && !QFileInfo(output).isSymLink())
        return;
    const QString name = ToolRegistry::nameOf(tool);
    const QString how = status == -1 ? QStringLiteral("%1 crashed").arg(name)
                                     : QStringLiteral("%1 exited with code %2").arg(name).arg(status);
    klog::error(QStringLiteral("%1; removing its output %2").arg(how, output));
    // Removed before the throw, so that a half-written file cannot be taken for a result.
    QFile::remove(output);
    throw FileException(errid::F4, how);
}
}  // namespace

QByteArray ToolRunner::runProcessOutput(const QStringList& arguments) const
{
    if (!arguments.isEmpty())
        refuseDisabled(arguments.first());
    return ::runProcessOutput(arguments, m_limits);
}

void ToolRunner::refuseDisabled(const QString& tool) const
{
    // Compared as a plain string: `tool` must be spelt exactly like the path in the registry.
    if (const auto it = m_registry.DISABLED.constFind(tool); it != m_registry.DISABLED.constEnd())
        throw GenericException(errid::T1, *it);
}

QStringList ToolRunner::avifQuantizers(const QStringList& args)
{
    // avifenc before 1.0 maps quality to its quantizer as 1.0 does: ((100 - q) * 63 + 50) / 100.
    QStringList out;
    // Expects arguments already split by parseArgs(), as "-q 80" in one piece would not match.
    for (qsizetype i = 0; i < args.size(); ++i) {
        bool ok = false;
        const int quality = i + 1 < args.size() && args[i] == QLatin1String("-q") ? args[i + 1].toInt(&ok) : 0;
        // Also taken for a "-q" that comes last or has no number after it; both go through
        // unchanged.
        if (!ok) {
            out << args[i];
            continue;
        }
        // Quality 80 gives (20 * 63 + 50) / 100 = 13, so "-q 80" becomes "--min 13 --max 13".
        // Quality 100 gives 0 and quality 0 gives 63; clamping keeps other values in that range.
        const QString quantizer = QString::number(((100 - std::clamp(quality, 0, 100)) * 63 + 50) / 100);
        out << QStringLiteral("--min") << quantizer << QStringLiteral("--max") << quantizer;
        ++i;
    }
    return out;
}

void ToolRunner::convert(const QString& encoderPath, const QString& src, const QString& dst,
                         const QStringList& args, std::optional<int> n) const
{
    refuseDisabled(encoderPath);
    QStringList cmd{encoderPath};
    // The order of arguments depends on the tool: avifenc gets its options before both files, the
    // others between source and destination.
    const bool avifenc = m_registry.toolAt(encoderPath) == Tool::Avifenc;
    if (avifenc && m_registry.AVIFENC_QUANTIZERS)
        cmd << avifQuantizers(parseArgs(args)) << src << dst;
    else if (avifenc)
        cmd << parseArgs(args) << src << dst;
    else
        cmd << src << parseArgs(args) << dst;
    const int status = ::runProcess(cmd, {}, m_limits);
    if (n)
        log(cmd.join(QLatin1Char(' ')), n);
    // A tool that wrote nothing leaves the name as it was reserved: nothing there.
    if (isUntouchedPlaceholder(dst))
        QFile::remove(dst);
    if (status != 0)
        discardFailedOutput(encoderPath, status, dst);
}

void ToolRunner::optimize(const QString& binPath, const QString& src, const QStringList& args,
                          std::optional<int> n) const
{
    refuseDisabled(binPath);
    QStringList cmd{binPath};
    cmd << parseArgs(args) << src;
    const int status = ::runProcess(cmd, {}, m_limits);
    if (n)
        log(cmd.join(QLatin1Char(' ')), n);
    // The tool works on `src` in place, so a failed run deletes that very file. Callers must pass
    // a copy they can lose.
    if (status != 0)
        discardFailedOutput(binPath, status, src);
}

QString ToolRunner::getExtensionJxl(const QString& srcPath) const
{
    return extensionJxl(::runProcessOutput({m_registry.JXLINFO_PATH, srcPath}, m_limits));
}

QString ToolRunner::extensionJxl(const QByteArray& jxlinfo)
{
    // Any other output, even an empty one, gives png.
    return jxlinfo.contains("JPEG bitstream reconstruction data available") ? QStringLiteral("jpg")
                                                                             : QStringLiteral("png");
}

QString ToolRunner::getDecoder(const QString& ext) const { return m_registry.path(decoderFor(ext)); }

QStringList ToolRunner::getDecoderArgs(const QString& decoderPath, int threads) const
{
    const std::optional<Tool> decoder = m_registry.toolAt(decoderPath);
    // A path the registry does not know gets no arguments.
    return decoder ? decoderArgs(*decoder, threads) : QStringList{};
}

QStringList ToolRunner::getScratchPngArgs(const QString& decoderPath) const
{
    // The pixels and every chunk are the same; only zlib's work differs (a 1.5 MP picture:
    // ImageMagick 0.6 s, avifdec 0.3 s at their default levels, 0.1 s each here).
    switch (m_registry.toolAt(decoderPath).value_or(Tool::Djxl)) {
    // Each string holds an option and its value, which parseArgs() separates later.
    case Tool::ImageMagick:
        return {QStringLiteral("-define png:compression-level=1"), QStringLiteral("-define png:compression-filter=0")};
    case Tool::Avifdec:
        return {QStringLiteral("--png-compress 1")};
    default:
        return {};  // djxl has no such setting
    }
}

void ToolRunner::log(const QString& msg, std::optional<int> n)
{
    if (n)
        klog::info(QStringLiteral("[Worker #%1 - Convert] %2").arg(*n).arg(msg));
    else
        klog::info(QStringLiteral("[Convert] %1").arg(msg));
}
