/*
 * Runs the configured external image tools and reports, tool by tool, which of the engine's needs
 * they fail to meet. A table says for each tool how to ask its version and help, which words the
 * help must hold and which small conversion must succeed. checkAll goes through that table in
 * order, with one temporary folder shared by the conversions, so encoders must stand before the
 * decoders that read their files. Results are kept in a JSON cache keyed by tool name and are
 * reused while the tool's file and the checks revision stay the same.
 */
#include "core/tools/tool_check.h"

#include "core/files/json_file.h"
#include "model/utils.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>
#include <optional>

namespace tool_check {
namespace {

// Raised whenever the checks change, so that results of older checks are not trusted.
constexpr int kChecksRevision = 4;

// A 16x16 RGB gradient, the picture every conversion check starts from.
const char kPng[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x10\x00\x00\x00\x10\x08\x02\x00\x00\x00\x90\x91\x68\x36\x00\x00\x00\x19\x49\x44\x41\x54\x28\xcf\x63\xfc\xdf\xc1\x40\x12\x60\x79\xcf\x20\x38\xaa\x61\x54\xc3\x30\xd5\x00\x00\xf5\xf8\x10\xc5\x3f\x08\x8e\x95\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

struct Run {
    // The exit code; -1 when the tool did not start, crashed or was killed at the time limit, so
    // comparing with 0 covers these cases too.
    int code = -1;
    QByteArray output;  // standard output and error together
    bool started = false;
};

// What a check keeps of a tool's output: help texts are a few kB; a tool that prints without
// end is read and dropped past this, so it costs no memory, and is stopped by the time limit.
constexpr qint64 kOutputKept = 1 << 20;

// Runs one tool to its end and blocks meanwhile: up to 10 s for the start, then up to 60 s for the
// work. A tool that cannot be started gives a Run with `started` false and no output.
Run run(const QString& program, const QStringList& args, const QString& cwd = {})
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    Run r;
    r.started = p.waitForStarted(10000);
    if (!r.started)
        return r;
    QDeadlineTimer deadline(60000);
    while (p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        // Waits in slices of at most a second. The read after each wait goes on even when enough
        // output is kept, since QProcess would otherwise buffer the rest in memory.
        p.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
        const QByteArray chunk = p.readAll();
        // Only the part that still fits is added: with 1,048,000 bytes kept, a chunk of 4,096 adds
        // its first 576, which makes exactly 1 << 20.
        if (r.output.size() < kOutputKept)
            r.output += chunk.left(kOutputKept - r.output.size());
    }
    // Still running means the deadline passed. A killed process ends with CrashExit, so its code
    // becomes -1 below, and what it printed until then is kept for the message.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
    }
    const QByteArray rest = p.readAll();
    if (r.output.size() < kOutputKept)
        r.output += rest.left(kOutputKept - r.output.size());
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

// The first dotted number in the text: "ImageMagick 7.1.1-29 Q16" gives "7.1.1-29", "v0.11.1"
// gives "0.11.1". A number without a dot does not count; with no match the result is empty.
QString versionIn(const QByteArray& text)
{
    static const QRegularExpression number(QStringLiteral("(\\d+\\.\\d+(?:[.-]\\d+)*)"));
    return number.match(QString::fromUtf8(text)).captured(1);
}

// Whether a help text lists an option: the option as a word of its own ("-q," "-q " "--x=").
bool lists(const QByteArray& help, const QString& option)
{
    // The characters around the option are part of the match, so that "-q" is found in "-q,
    // --quality" but not in "-quality", and "--min" not in "--minimum". The option is escaped
    // because it is literal text, not a pattern. Delegate names are looked up the same way, and
    // case matters.
    const QRegularExpression word(QStringLiteral("(^|[\\s,\\[|])") + QRegularExpression::escape(option)
                                  + QStringLiteral("($|[\\s,=|\\]<])"),
                                  QRegularExpression::MultilineOption);
    return word.match(QString::fromUtf8(help)).hasMatch();
}

// Whether the file holds `magic` from byte `at` on. A missing file, or one too short to hold it,
// gives false, because the shorter slice cannot be equal.
bool isFileStarting(const QString& path, const QByteArray& magic, int at = 0)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(at + magic.size()).mid(at) == magic;
}

// What one tool must show: how to ask its version and help, the options the engine uses,
// what it must be built with (ImageMagick's delegates), and a conversion in the engine's forms.
struct Spec {
    const char* tool;
    // A pointer to a member, not a path: the table is built without a registry, and checkAll reads
    // the path with `registry.*spec.path`.
    QString ToolRegistry::*path;
    QStringList versionArgs;  // empty: the version is read from the help text, if at all
    // Each run's output is read as one help text: djxl 0.7 lists all with `--help` and refuses
    // `--help -v -v`, which later versions need to list all.
    QList<QStringList> helpArgs;
    // Words the joined help text must hold; each one missing is a problem of its own. The
    // delegates are searched for in the same text, so a tool with either list needs helpArgs.
    QStringList options;
    QStringList delegates;
    // Converts in the check's folder (holding in.png, and the results of earlier tools); an error text.
    // `forms` are the result's forms so far (avifenc's "quantizers").
    std::function<QString(const QString& exe, const QDir& dir, const QStringList& forms)> convert;
    // Needed by one feature only; its absence is a note, not a problem.
    const char* onlyFor = nullptr;
};

// Judges a conversion by its exit code and by the first bytes of the file it wrote, as a tool may
// return 0 without writing the wanted format. Empty means success; otherwise the text holds at
// most 200 bytes of the tool's output, to keep the message short.
QString expect(const Run& r, const QString& output, const QByteArray& magic, int at = 0)
{
    if (!r.started)
        return QStringLiteral("does not start");
    if (r.code != 0 || !isFileStarting(output, magic, at))
        return QStringLiteral("failed to convert a small picture (exit code %1): %2")
            .arg(r.code)
            .arg(QString::fromUtf8(r.output.trimmed().left(200)));
    return {};
}

// The table of tools, in the order they are checked and reported. cjxl must stay before djxl and
// jxlinfo, and avifenc before avifdec: the later ones read c.jxl or a.avif from the shared folder
// and skip their conversion when it is not there.
QList<Spec> specs()
{
    const QByteArray png("\x89PNG");
    return {
        {"cjxl", &ToolRegistry::CJXL_PATH, {QStringLiteral("--version")}, {{QStringLiteral("--help"), QStringLiteral("-v"), QStringLiteral("-v"), QStringLiteral("-v"), QStringLiteral("-v")}},
         {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("--lossless_jpeg"), QStringLiteral("--num_threads"), QStringLiteral("--modular"), QStringLiteral("-x")}, {},
         [](const QString& exe, const QDir& d, const QStringList&) {
             // ff 0a starts a bare JPEG XL codestream. A file in the JPEG XL container starts with
             // a box instead and would count as a failure here.
             return expect(run(exe, {d.filePath(QStringLiteral("in.png")), d.filePath(QStringLiteral("c.jxl")), QStringLiteral("-q"), QStringLiteral("80"), QStringLiteral("-e"), QStringLiteral("1"),
                                     QStringLiteral("--num_threads=1"), QStringLiteral("-x"), QStringLiteral("strip=exif")}),
                           d.filePath(QStringLiteral("c.jxl")), QByteArray("\xff\x0a"));
         }},
        {"djxl", &ToolRegistry::DJXL_PATH, {QStringLiteral("--version")}, {{QStringLiteral("--help")}, {QStringLiteral("--help"), QStringLiteral("-v"), QStringLiteral("-v")}}, {QStringLiteral("--num_threads")}, {},
         [](const QString& exe, const QDir& d, const QStringList&) {
             if (!QFileInfo(d.filePath(QStringLiteral("c.jxl"))).isFile())
                 return QString();  // nothing to decode: cjxl's own check says why
             return expect(run(exe, {d.filePath(QStringLiteral("c.jxl")), d.filePath(QStringLiteral("d.png")), QStringLiteral("--num_threads=1")}),
                           d.filePath(QStringLiteral("d.png")), QByteArray("\x89PNG"));
         }},
        {"jxlinfo", &ToolRegistry::JXLINFO_PATH, {}, {}, {}, {},
         [](const QString& exe, const QDir& d, const QStringList&) -> QString {
             if (!QFileInfo(d.filePath(QStringLiteral("c.jxl"))).isFile())
                 return {};
             // Only the printed description is judged; the exit code plays no part.
             const Run r = run(exe, {d.filePath(QStringLiteral("c.jxl"))});
             if (!r.started)
                 return QStringLiteral("does not start");
             return r.output.contains("JPEG XL") ? QString()
                                                 : QStringLiteral("does not describe a JPEG XL file: ")
                                                       + QString::fromUtf8(r.output.left(200));
         }},
        {"cjpegli", &ToolRegistry::CJPEGLI_PATH, {}, {{QStringLiteral("-h"), QStringLiteral("-v"), QStringLiteral("-v")}}, {QStringLiteral("-q"), QStringLiteral("--chroma_subsampling")}, {},
         [](const QString& exe, const QDir& d, const QStringList&) {
             return expect(run(exe, {d.filePath(QStringLiteral("in.png")), d.filePath(QStringLiteral("j.jpg")), QStringLiteral("-q"), QStringLiteral("80")}), d.filePath(QStringLiteral("j.jpg")),
                           QByteArray("\xff\xd8\xff"));
         }},
        {"magick", &ToolRegistry::IMAGE_MAGICK_PATH, {QStringLiteral("-version")}, {{QStringLiteral("-version")}}, {},
         {QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp"), QStringLiteral("heic"), QStringLiteral("jp2"), QStringLiteral("tiff")},
         [](const QString& exe, const QDir& d, const QStringList&) {
             // A WebP file starts with "RIFF" and a four-byte size, so its "WEBP" mark is at byte
             // 8.
             return expect(run(exe, {d.filePath(QStringLiteral("in.png")), QStringLiteral("-quality"), QStringLiteral("80"), d.filePath(QStringLiteral("m.webp"))}),
                           d.filePath(QStringLiteral("m.webp")), QByteArray("WEBP"), 8);
         }},
        {"avifenc", &ToolRegistry::AVIFENC_PATH, {QStringLiteral("--version")}, {{QStringLiteral("--help")}},
         {QStringLiteral("-q"), QStringLiteral("-s"), QStringLiteral("-j"), QStringLiteral("-y"), QStringLiteral("--ignore-exif"), QStringLiteral("--ignore-xmp")}, {},
         [](const QString& exe, const QDir& d, const QStringList& forms) {
             // Takes the form that check found in the help text, or that the cache remembered;
             // `-q` would fail on an avifenc that only knows quantizer bounds.
             const QStringList quality = forms.contains(QLatin1String("quantizers"))
                                             ? QStringList{QStringLiteral("--min"), QStringLiteral("25"), QStringLiteral("--max"), QStringLiteral("25")}
                                             : QStringList{QStringLiteral("-q"), QStringLiteral("60")};
             // The first four bytes of an AVIF file are the size of its first box, so the type and
             // brand are compared from byte 4.
             return expect(run(exe, quality + QStringList{QStringLiteral("-s"), QStringLiteral("10"), QStringLiteral("-j"), QStringLiteral("1"), QStringLiteral("-y"), QStringLiteral("420"), d.filePath(QStringLiteral("in.png")),
                                                          d.filePath(QStringLiteral("a.avif"))}),
                           d.filePath(QStringLiteral("a.avif")), QByteArray("ftypavif"), 4);
         }},
        {"avifdec", &ToolRegistry::AVIFDEC_PATH, {QStringLiteral("--version")}, {{QStringLiteral("--help")}}, {QStringLiteral("-j")}, {},
         [](const QString& exe, const QDir& d, const QStringList&) {
             if (!QFileInfo(d.filePath(QStringLiteral("a.avif"))).isFile())
                 return QString();
             return expect(run(exe, {QStringLiteral("-j"), QStringLiteral("1"), d.filePath(QStringLiteral("a.avif")), d.filePath(QStringLiteral("a.png"))}), d.filePath(QStringLiteral("a.png")),
                           QByteArray("\x89PNG"));
         }},
        {"oxipng", &ToolRegistry::OXIPNG_PATH, {QStringLiteral("--version")}, {{QStringLiteral("--help")}}, {QStringLiteral("-o"), QStringLiteral("-t"), QStringLiteral("--strip")}, {}, {}},
        {"ssimulacra2", &ToolRegistry::SSIMULACRA2_PATH, {}, {}, {}, {},
         [](const QString& exe, const QDir& d, const QStringList&) -> QString {
             // Writes no file, so the output itself is judged: trimmed, it must be a number and
             // nothing else. "100.00000000" passes; 99 or a number with text after it does not.
             const Run r = run(exe, {d.filePath(QStringLiteral("in.png")), d.filePath(QStringLiteral("in.png"))});
             if (!r.started)
                 return QStringLiteral("does not start");
             bool ok = false;
             const double score = QString::fromUtf8(r.output).trimmed().toDouble(&ok);
             return ok && score > 99 ? QString()
                                     : QStringLiteral("does not score a picture against itself as 100: ")
                                           + QString::fromUtf8(r.output.left(200));
         },
         "Target Score"},
        {"exiftool", &ToolRegistry::EXIFTOOL_PATH, {QStringLiteral("-ver")}, {}, {}, {}, {}},
    };
}

// The file a tool's path leads to, as the cache knows it.
QString stamp(const QString& path)
{
    // The canonical path follows symbolic links, so a link pointed at another version changes the
    // stamp although the configured path stays the same. Time and size catch a file replaced in
    // place.
    const QFileInfo f(QFileInfo(path).canonicalFilePath());
    return QStringLiteral("%1|%2|%3|%4")
        .arg(f.absoluteFilePath())
        .arg(f.lastModified().toMSecsSinceEpoch())
        .arg(f.size())
        .arg(kChecksRevision);
}

// Checks one tool in steps that build on each other: the file exists, it starts, its help lists
// what is needed, it converts. Fills `forms` before the conversion, which reads them. Conversions
// leave their files in `dir` for later tools.
Result check(const Spec& spec, const QString& path, const QDir& dir)
{
    Result r{QString::fromLatin1(spec.tool), path, {}, {}, {}, {}};
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        // A tool needed by one feature gets a note instead, which problems() does not collect.
        if (spec.onlyFor)
            r.note = QStringLiteral("%1 not found: %2 is not available").arg(r.tool, QLatin1String(spec.onlyFor));
        else
            r.problems << QStringLiteral("%1 not found").arg(r.tool);
        return r;
    }
    QByteArray help;
    Run versionRun;
    for (const QStringList& args : spec.helpArgs) {
        const Run h = run(path, args);
        // The line end keeps the last word of one help text from running into the first word of
        // the next, which would hide both from lists().
        help += h.output + '\n';
        // Where the version is asked with the same arguments as the help (magick's `-version`),
        // that run is used again instead of starting the tool twice.
        if (args == spec.versionArgs)
            versionRun = h;
    }
    if (!spec.versionArgs.isEmpty()) {
        if (!versionRun.started)
            versionRun = run(path, spec.versionArgs);
        // Returns here because an unstartable tool has an empty help text, and each of its options
        // would be reported as missing as well.
        if (!versionRun.started) {
            r.problems << QStringLiteral("%1 does not start (%2)").arg(r.tool, path);
            return r;
        }
        r.version = versionIn(versionRun.output);
    }
    // ImageMagick 6 is found as its `convert`, and named so.
    const QString name = r.tool == QLatin1String("magick") ? QFileInfo(path).fileName() : r.tool;
    const QString named = r.version.isEmpty() ? name : name + QLatin1Char(' ') + r.version;
    for (const QString& option : spec.options) {
        if (lists(help, option))
            continue;
        // avifenc before 1.0 takes the quality as quantizer bounds (0 best to 63 worst).
        if (r.tool == QLatin1String("avifenc") && option == QLatin1String("-q") && lists(help, QStringLiteral("--min"))
            && lists(help, QStringLiteral("--max"))) {
            r.forms << QStringLiteral("quantizers");
            continue;
        }
        r.problems << QStringLiteral("%1 has no %2").arg(named, option);
    }
    for (const QString& delegate : spec.delegates)
        if (!lists(help, delegate))
            r.problems << QStringLiteral("%1 cannot read or write %2 (no %3 delegate)").arg(named, delegate.toUpper(), delegate);
    // Converts only when nothing is missing so far: a lacking option would make the conversion
    // fail too and report the same cause twice.
    if (r.problems.isEmpty() && spec.convert)
        if (const QString e = spec.convert(path, dir, r.forms); !e.isEmpty())
            r.problems << QStringLiteral("%1 %2").arg(named, e);
    return r;
}

}  // namespace

// Returns one result for each tool of the table, in its order. An empty `cacheFile` means that
// nothing is read or stored; a cache that cannot be read or written gives no error, the tools are
// just checked again next time.
QList<Result> checkAll(const ToolRegistry& registry, const QString& cacheFile)
{
    ordered_json cache = ordered_json::object();
    if (!cacheFile.isEmpty()) {
        QFile f(cacheFile);
        if (f.open(QIODevice::ReadOnly)) {
            cache = parseBoundedJson(f.readAll().toStdString());
            // The lookups and the assignment by tool name below need an object, so a file holding,
            // say, a list counts as an empty cache.
            if (!cache.is_object())
                cache = ordered_json::object();
        }
    }
    QTemporaryDir dir(QDir::temp().filePath(QStringLiteral("kestrova-tool-check-XXXXXX")));
    {
        QFile in(QDir(dir.path()).filePath(QStringLiteral("in.png")));
        // `sizeof` less one leaves out the literal's closing zero; strlen would stop at the first
        // zero byte inside the picture. The block around it closes the file, and so flushes it,
        // before a tool reads it.
        if (in.open(QIODevice::WriteOnly))
            in.write(kPng, sizeof kPng - 1);
    }
    // A cached result counts only when it is for the same file and well formed (the cache is
    // the user's file: anything else in it is ignored and checked again).
    auto cached = [&](const Spec& spec, const QString& path) -> std::optional<Result> {
        const auto entry = cache.find(spec.tool);
        if (path.isEmpty() || entry == cache.end() || !entry->is_object())
            return std::nullopt;
        // The stamp needs no type check of its own: a JSON value that is not a string compares
        // unequal to one.
        const auto stampIt = entry->find("stamp"), versionIt = entry->find("version"), problemsIt = entry->find("problems");
        if (stampIt == entry->end() || versionIt == entry->end() || problemsIt == entry->end() || !versionIt->is_string()
            || !problemsIt->is_array() || *stampIt != stamp(path).toStdString())
            return std::nullopt;
        Result r{QString::fromLatin1(spec.tool), path, QString::fromStdString(versionIt->get<std::string>()), {}, {}, {}};
        for (const auto& problem : *problemsIt) {
            if (!problem.is_string())
                return std::nullopt;
            r.problems << QString::fromStdString(problem.get<std::string>());
        }
        // `forms` may be absent, unlike the other three fields, but if present it must be a list
        // of strings or the whole entry is dropped.
        if (const auto formsIt = entry->find("forms"); formsIt != entry->end()) {
            if (!formsIt->is_array())
                return std::nullopt;
            for (const auto& form : *formsIt) {
                if (!form.is_string())
                    return std::nullopt;
                r.forms << QString::fromStdString(form.get<std::string>());
            }
        }
        return r;
    };
    const QList<Spec> all = specs();
    // Same indexes as `all`. Filled completely before the first check, because needed() looks
    // ahead to tools later in the table.
    QList<std::optional<Result>> known;
    for (const Spec& spec : all)
        known << cached(spec, registry.*spec.path);
    // djxl and jxlinfo read what cjxl made, avifdec what avifenc made: a tool checked again
    // has the file it reads made by its encoder, also when the encoder's own result is cached.
    auto needed = [&](const char* tool) {
        for (qsizetype i = 0; i < all.size(); ++i)
            if (!known[i] && QLatin1String(all[i].tool) == QLatin1String(tool))
                return true;
        return false;
    };
    QList<Result> results;
    bool changed = false;
    for (qsizetype i = 0; i < all.size(); ++i) {
        const Spec& spec = all[i];
        const QString path = registry.*spec.path;
        if (known[i]) {
            const Result& r = *known[i];
            const bool feeds = (r.tool == QLatin1String("cjxl") && (needed("djxl") || needed("jxlinfo")))
                               || (r.tool == QLatin1String("avifenc") && needed("avifdec"));
            // Run only for the file it leaves behind; the cached result stands whatever comes out.
            // With cjxl cached and djxl replaced, cjxl makes c.jxl again here and djxl then
            // decodes it. An encoder with known problems is left out, as check would not have let
            // it convert either.
            if (feeds && r.problems.isEmpty())
                spec.convert(path, QDir(dir.path()), r.forms);
            results << r;
            continue;
        }
        const Result r = check(spec, path, QDir(dir.path()));
        results << r;
        // A result with a note is not stored: the cache has no field for notes, so it would come
        // back as a tool with nothing to report. An empty path has no file to stamp.
        if (!path.isEmpty() && r.note.isEmpty()) {
            ordered_json problems = ordered_json::array();
            for (const QString& problem : r.problems)
                problems.push_back(problem.toStdString());
            ordered_json forms = ordered_json::array();
            for (const QString& form : r.forms)
                forms.push_back(form.toStdString());
            // Replaces only this tool's entry; the entries of the others stay as they were read.
            cache[spec.tool] = {{"stamp", stamp(path).toStdString()}, {"version", r.version.toStdString()},
                                {"problems", problems}, {"forms", forms}};
            changed = true;
        }
    }
    if (changed && !cacheFile.isEmpty()) {
        // QSaveFile does not create folders, so the cache's folder is made first. It writes to a
        // temporary file and commit() puts that in place of the old one, so an interrupted write
        // leaves the former cache intact.
        QDir().mkpath(QFileInfo(cacheFile).absolutePath());
        QSaveFile f(cacheFile);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(QByteArray::fromStdString(cache.dump(2)));
            f.commit();
        }
    }
    return results;
}

// Joins the problems of all results in their order; notes are left out, so a missing optional tool
// does not show up here.
QStringList problems(const QList<Result>& results)
{
    QStringList out;
    for (const Result& r : results)
        out << r.problems;
    return out;
}

// The generic cache location does not contain the application's name, so the path adds a folder of
// its own.
QString defaultCacheFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
        .filePath(QStringLiteral("kestrova/tool-checks.json"));
}

}  // namespace tool_check
