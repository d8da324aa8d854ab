#pragma once

#include "core/batch/batch_context.h"
#include "core/engine/worker.h"
#include "core/files/native_names.h"
#include "model/constants.h"
#include "test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <memory>

// Helpers for engine tests: a fake tool set that records every call, and a way to run one
// worker synchronously and collect what it reports.
namespace engine_support {

using namespace test_support;

// Every fake appends its arguments to <tool>.calls (NUL-separated, program first: a call
// starts at each entry that is the tool itself) and, unless <tool>.mode says "none" (write
// nothing) or "empty" (write an empty file), writes a few bytes to its last argument; "fail"
// and "crash" write them and then exit with code 1 or die of SIGSEGV (a tool stopped
// half-way, by a full disk say); "killed" dies of SIGKILL (as by the kernel's out-of-memory
// killer) and "nomem" aborts saying it could not allocate. "magick identify" prints "1"; jxlinfo prints the
// reconstruction marker when the file jxlinfo.marker exists beside it. With <tool>.sizes
// (lines "pattern|bytes|letter"), an "ok" run writes that many letters when " pattern "
// occurs in its arguments ("all" matches every run; the last match wins): distinct sizes for
// the decisions that keep the smaller file. The fakes run thousands of times: shell builtins
// only, no process of their own, and one append per call.
inline const QByteArray kFakeBody = R"(printf '%s\0' "$0" "$@" >> "$0.calls"
if [ "$1" = identify ]; then echo 1; exit 0; fi
case "$0" in *jxlinfo) [ -f "$0.marker" ] && echo "JPEG bitstream reconstruction data available"; exit 0;; esac
mode=ok
[ -f "$0.mode" ] && read -r mode < "$0.mode"
for last; do :; done
if [ "$mode" = ok ] && [ -f "$0.sizes" ]; then
    n=4; c=d
    while IFS='|' read -r pat size letter; do
        case " $* " in *" $pat "*) n=$size; c=$letter;; esac
        [ "$pat" = all ] && n=$size && c=$letter
    done < "$0.sizes"
    out=; run=$c
    while [ "$n" -gt 0 ]; do
        [ $((n % 2)) = 1 ] && out=$out$run
        run=$run$run; n=$((n / 2))
    done
    printf '%s' "$out" > "$last"; exit 0
fi
case "$mode" in ok) printf 'data' > "$last";; fail|crash) printf 'data' > "$last";; empty) : > "$last";; esac
[ "$mode" = fail ] && exit 1
[ "$mode" = crash ] && kill -SEGV $$
[ "$mode" = killed ] && kill -KILL $$
[ "$mode" = nomem ] && { echo "terminate called after throwing an instance of 'std::bad_alloc'" >&2; kill -ABRT $$; }
exit 0
)";

// An encoder that copies its source (its first argument) to its output: each result then says
// whose it is.
inline const QByteArray kCopyBody = R"(src=$1
for last; do :; done
cat "$src" > "$last"
)";

// The fake tool at `path`. Windows has no shell: there the compiled twin of kFakeBody
// is copied under the tool's name (test_support.h), and what a test adds to a shell fake
// goes into its "pre" lines instead.
inline bool writeFake(const QString& path)
{
#ifdef Q_OS_WIN
    return writeCompiledFake(path);
#else
    return writeScript(path, kFakeBody);
#endif
}

struct FakeTools {
    QTemporaryDir dir;
    ToolRegistry reg;

    FakeTools()
    {
        reg = ToolRegistry::forToolsFolder(dir.path(), currentOsName());
        for (const QString& t : {reg.CJXL_PATH, reg.DJXL_PATH, reg.JXLINFO_PATH, reg.CJPEGLI_PATH, reg.IMAGE_MAGICK_PATH,
                                 reg.AVIFENC_PATH, reg.AVIFDEC_PATH, reg.OXIPNG_PATH, reg.EXIFTOOL_PATH})
            writeFake(t);
    }
    // A tool's file in the fake folder: "cjxl" is cjxl.exe on Windows.
    QString tool(const QString& name) const
    {
#ifdef Q_OS_WIN
        return dir.filePath(name + ".exe");
#else
        return dir.filePath(name);
#endif
    }
    void setMode(const QString& tool, const QByteArray& mode)
    {
        QFile f(tool + ".mode");
        f.open(QIODevice::WriteOnly);
        f.write(mode);
    }
    // Lines "pattern|bytes|letter" (see kFakeBody); empty: the usual few bytes.
    void setSizes(const QString& tool, const QStringList& lines)
    {
        QFile f(tool + ".sizes");
        if (lines.isEmpty()) {
            f.remove();
            return;
        }
        f.open(QIODevice::WriteOnly);
        f.write(lines.join('\n').toUtf8() + '\n');
    }
    void setJxlMarker(bool on)
    {
        const QString p = dir.filePath("jxlinfo.marker");
        if (on) {
            QFile f(p);
            f.open(QIODevice::WriteOnly);
        } else {
            QFile::remove(p);
        }
    }
    // Calls of one tool, oldest first.
    QList<QStringList> calls(const QString& tool) const
    {
        QFile f(tool + ".calls");
        QList<QStringList> out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        QList<QByteArray> entries = f.readAll().split('\0');
        entries.removeLast();  // after the last NUL
        const QByteArray self = entries.value(0);  // the tool as it was started
        for (const QByteArray& a : entries) {
            if (a == self)
                out << QStringList();
            if (!out.isEmpty())
                out.last() << QString::fromUtf8(a);
        }
        return out;
    }
    void clearCalls()
    {
        for (const QString& folder : {dir.path(), dir.path() + "/exiftool"})
            for (const QFileInfo& fi : QDir(folder).entryInfoList({"*.calls"}, QDir::Files))
                QFile::remove(fi.absoluteFilePath());
    }
};

struct Report {
    QStringList events;  // "started", "completed", "canceled"
    QStringList rows;    // "id|message|source", from the item's record
    Outcome outcome;
    bool ok() const { return rows.isEmpty() && events == QStringList{"started", "completed"}; }
};

// Runs one worker on the calling thread.
inline Report runWorker(const ToolRegistry& reg, const QString& src, const ConversionParams& params,
                        const AppSettings& settings = {}, int threads = 1, QString anchor = {},
                        std::shared_ptr<BatchContext> ctx = nullptr)
{
    if (anchor.isEmpty())
        anchor = QFileInfo(src).absolutePath();
    if (!ctx)
        ctx = std::make_shared<BatchContext>(ToolRunner(reg));
    Worker w(0, src, anchor, params, std::make_shared<const AppSettings>(settings), threads, ctx);
    w.setAutoDelete(false);
    Report r;
    QObject::connect(w.workerSignals(), &WorkerSignals::started, [&](int) { r.events << "started"; });
    QObject::connect(w.workerSignals(), &WorkerSignals::completed, [&](int) { r.events << "completed"; });
    QObject::connect(w.workerSignals(), &WorkerSignals::canceled, [&](int) { r.events << "canceled"; });
    QObject::connect(w.workerSignals(), &WorkerSignals::finished, [&](const Outcome& o) {
        r.outcome = o;
        for (const ErrorRow& row : outcome::rows(o))
            r.rows << row.id + "|" + row.message + "|" + displayPath(QFileInfo(o.source).fileName());
    });
    w.run();
    return r;
}

// A valid PNG of `width` x `height` black RGB pixels: a picture of any size in a few kilobytes.
inline QByteArray flatPng(quint32 width, quint32 height)
{
    const auto crc = [](const QByteArray& data) {
        quint32 c = 0xFFFFFFFFu;
        for (const char ch : data) {
            c ^= quint8(ch);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        }
        return c ^ 0xFFFFFFFFu;
    };
    const auto be = [](quint32 v) {
        const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(b, 4);
    };
    const auto chunk = [&](const QByteArray& type, const QByteArray& data) {
        return be(quint32(data.size())) + type + data + be(crc(type + data));
    };
    const QByteArray ihdr = be(width) + be(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    const QByteArray rows(qsizetype(height) * (1 + 3 * qsizetype(width)), '\0');
    const QByteArray idat = qCompress(rows, 9).mid(4);  // the zlib stream without Qt's length
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", idat) + chunk("IEND", {});
}

inline ConversionParams paramsFrom(const char* json)
{
    ConversionParams p;
    const QString e = records::applyJson(ordered_json::parse(json), p);
    if (!e.isEmpty())
        qFatal("bad params in test: %s", qPrintable(e));
    return p;
}

// Parameters as the window and the CLI set them: the format's own quality and effort, then
// whatever the JSON names.
inline ConversionParams formatParams(const QString& json)
{
    ConversionParams p;
    p.format = paramsFrom(qPrintable(json)).format;
    const auto [quality, effort] = records::formatDefaults(p.format);
    p.quality = quality.value_or(p.quality);
    p.effort = effort.value_or(p.effort);
    records::applyJson(ordered_json::parse(json.toStdString()), p);
    return p;
}

inline AppSettings settingsFrom(const char* json)
{
    AppSettings s;
    const QString e = records::applyJson(ordered_json::parse(json), s);
    if (!e.isEmpty())
        qFatal("bad settings in test: %s", qPrintable(e));
    return s;
}

inline QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct CliResult {
    int code;
    QString out;
    QString err;
};

// Runs kestrova-cli (`exe`) to its end; `params`, when given, goes to a --params file in
// `workDir`.
inline CliResult runCli(const QString& exe, const QStringList& args, const QByteArray& params = {},
                        const QString& workDir = {}, int timeoutMs = 120000)
{
    QStringList all;
    if (!params.isEmpty()) {
        const QString p = QDir(workDir).filePath("params.json");
        QFile f(p);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(params);
        f.close();
        all << "--params" << p;
    }
    QProcess proc;
    proc.start(exe, all + args);
    proc.waitForFinished(timeoutMs);
    return {proc.exitCode(), QString::fromUtf8(proc.readAllStandardOutput()),
            QString::fromUtf8(proc.readAllStandardError())};
}

// A folder standing in for /usr/bin: a link to each of the registry's tools, by its own name.
inline bool linkTools(const ToolRegistry& reg, const QString& folder)
{
    for (const QString& t : {reg.CJXL_PATH, reg.DJXL_PATH, reg.JXLINFO_PATH, reg.CJPEGLI_PATH, reg.IMAGE_MAGICK_PATH,
                             reg.AVIFENC_PATH, reg.AVIFDEC_PATH, reg.OXIPNG_PATH, reg.SSIMULACRA2_PATH, reg.EXIFTOOL_PATH})
        if (!QFile::link(t, QDir(folder).filePath(QFileInfo(t).fileName())))
            return false;
    return true;
}

inline bool touch(const QString& path, const QByteArray& data = "x")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

}  // namespace engine_support
