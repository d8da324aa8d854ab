#pragma once

#include "core/tools/process.h"
#include "model/tool_registry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Builds tool command lines from registry entries and runs them. Stateless apart from the
// registry it was made for, so one instance can serve every worker thread at once.
class ToolRunner {
public:
    explicit ToolRunner(ToolRegistry registry = ToolRegistry::program(), ToolLimits limits = {});

    const ToolRegistry& registry() const { return m_registry; }
    const ToolLimits& limits() const { return m_limits; }

    // Splits every element at runs of white space and concatenates the pieces in order.
    static QStringList parseArgs(const QStringList& args);

    // `memoryBytes`, when given, lowers the runner's memory limit for this run.
    int runProcess(const QStringList& arguments, const QString& cwd = {}, quint64 memoryBytes = 0) const;
    QByteArray runProcessOutput(const QStringList& arguments) const;

    // avifenc: tool, args, src, dst. Every other tool: tool, src, args, dst.
    // A tool that fails (non-zero exit code or a crash) after writing something, a full disk
    // for one, leaves a file that may be cut short: it is removed and FileException "F4" is
    // thrown. A failed tool that wrote nothing is left to the callers' output checks.
    void convert(const QString& encoderPath, const QString& src, const QString& dst,
                 const QStringList& args = {}, std::optional<int> n = std::nullopt) const;
    // tool, args, src: the tool rewrites src in place. If it fails, src may be cut short:
    // it is removed and "F4" is thrown.
    void optimize(const QString& binPath, const QString& src, const QStringList& args = {},
                  std::optional<int> n = std::nullopt) const;

    // "jpg" when the JPEG XL file carries JPEG reconstruction data, else "png".
    QString getExtensionJxl(const QString& srcPath) const;
    // The same, from jxlinfo's output.
    static QString extensionJxl(const QByteArray& jxlinfo);
    // "-q N" as avifenc before 1.0 takes it: "--min Q --max Q" (0 best to 63 worst).
    static QStringList avifQuantizers(const QStringList& args);
    // The decoder entry for a source extension; GenericException "C4" when there is none.
    QString getDecoder(const QString& ext) const;
    QStringList getDecoderArgs(const QString& decoderPath, int threads) const;
    // Arguments that make a decoder's PNG quick to write and read (stored with the least
    // compression): for a picture that is read once and removed.
    QStringList getScratchPngArgs(const QString& decoderPath) const;

    static void log(const QString& msg, std::optional<int> n = std::nullopt);

private:
    // Throws the T1 row error when `tool` is one the registry marks unusable.
    void refuseDisabled(const QString& tool) const;

    ToolRegistry m_registry;
    ToolLimits m_limits;
};
