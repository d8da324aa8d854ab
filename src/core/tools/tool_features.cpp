/*
 * Turns the results of the tool checks into refusals and notes a user can read, and blocks failing
 * tools in the registry. apply() does both in one pass: it looks each tool up by name, enters the
 * failing ones in the registry's DISABLED map under their path, then works out which formats and
 * modes are lost. setProgram() keeps such an outcome for the whole process and program() hands it
 * out. refusals() compares an outcome with the choices of one batch. Throughout, an empty reason
 * means that nothing stands in the way.
 */
#include "core/tools/tool_features.h"

#include <QFileInfo>

namespace tool_features {
namespace {

// The pointer leads into `results`, so it holds only while that list lives unchanged. A tool
// without a result gives nullptr, which works() and why() both accept as a tool that is not there.
const tool_check::Result* find(const QList<tool_check::Result>& results, const char* tool)
{
    for (const tool_check::Result& r : results)
        if (r.tool == QLatin1String(tool))
            return &r;
    return nullptr;
}

bool works(const tool_check::Result* r)
{
    // The file is looked for again here, since a result may describe one that has gone since its
    // check. A note counts as failure too: it marks an optional tool that is missing.
    return r && r->problems.isEmpty() && r->note.isEmpty() && !r->path.isEmpty() && QFileInfo(r->path).isFile();
}

// "AVIF needs avifenc, which was not found. Install the package libavif-bin."
QString why(const QString& feature, const tool_check::Result* r, const char* tool)
{
    const QString name = QString::fromLatin1(tool);
    const QString package = packageOf(name);
    // Says only that the file exists, not that it works; it decides between "cannot be used here"
    // with the problems and "was not found".
    const bool found = r && !r->path.isEmpty() && QFileInfo(r->path).isFile();
    // arg() with several strings fills all places in one pass, so a percent sign in a problem's
    // text is not taken for a place to fill.
    QString text = found ? QStringLiteral("%1 needs %2, which cannot be used here: %3.")
                               .arg(feature, name, r->problems.join(QStringLiteral("; ")))
                         : QStringLiteral("%1 needs %2, which was not found.").arg(feature, name);
#ifdef Q_OS_WIN
    // Windows has no packages to name: the tools come with the program, in its tools folder.
    Q_UNUSED(package)
    text += QStringLiteral(" Kestrova brings it in its tools folder (bin\\win\\%1.exe): reinstall Kestrova, or "
                           "put a working %1.exe there.")
                .arg(name);
#else
    // With feature "AVIF", a found avifenc and the problem "avifenc 0.11.1 has no -q", the text
    // ends in "Install a newer libavif-bin."; without the file it ends in "Install the package
    // libavif-bin."
    if (package.isEmpty())
        text += QStringLiteral(" No Debian or Ubuntu release ships it; Kestrova's own package brings it.");
    else if (found)
        text += QStringLiteral(" Install a newer %1.").arg(package);
    else
        text += QStringLiteral(" Install the package %1.").arg(package);
#endif
    return text;
}

}  // namespace

QString packageOf(const QString& tool)
{
    static const QMap<QString, QString> packages{
        {QStringLiteral("cjxl"), QStringLiteral("libjxl-tools")},
        {QStringLiteral("djxl"), QStringLiteral("libjxl-tools")},
        {QStringLiteral("jxlinfo"), QStringLiteral("libjxl-tools")},
        {QStringLiteral("ssimulacra2"), QStringLiteral("libjxl-devtools (Debian 13 or later)")},
        {QStringLiteral("magick"), QStringLiteral("imagemagick")},
        {QStringLiteral("avifenc"), QStringLiteral("libavif-bin")},
        {QStringLiteral("avifdec"), QStringLiteral("libavif-bin")},
        {QStringLiteral("oxipng"), QStringLiteral("oxipng")},
        {QStringLiteral("exiftool"), QStringLiteral("libimage-exiftool-perl")},
    };
    // A tool not in the map, such as cjpegli, gives an empty string, on which why() chooses its
    // sentence about no release shipping it.
    return packages.value(tool);
}

Availability apply(const QList<tool_check::Result>& results, ToolRegistry& registry)
{
    Availability a;
    // Each tool, and what a file that needs it is refused for when it is the one that fails.
    struct Tool {
        const char* name;
        // A pointer to member, so that the loop can both read the path and write a bare name into
        // the caller's registry.
        QString ToolRegistry::*path;
        const char* serves;  // nullptr: the tool's own name
    };
    const Tool tools[] = {
        {"cjxl", &ToolRegistry::CJXL_PATH, nullptr},
        {"djxl", &ToolRegistry::DJXL_PATH, "Reading JPEG XL files"},
        {"jxlinfo", &ToolRegistry::JXLINFO_PATH, "Reading JPEG XL files"},
        {"cjpegli", &ToolRegistry::CJPEGLI_PATH, nullptr},
        {"magick", &ToolRegistry::IMAGE_MAGICK_PATH, "Reading and writing most image formats"},
        {"avifenc", &ToolRegistry::AVIFENC_PATH, nullptr},
        {"avifdec", &ToolRegistry::AVIFDEC_PATH, "Reading AVIF files"},
        {"oxipng", &ToolRegistry::OXIPNG_PATH, nullptr},
        {"ssimulacra2", &ToolRegistry::SSIMULACRA2_PATH, "Target Score"},
        {"exiftool", &ToolRegistry::EXIFTOOL_PATH, "Copying or removing metadata with ExifTool"},
    };
    for (const Tool& t : tools) {
        const tool_check::Result* r = find(results, t.name);
        // Stands before the works() test so that the form is recorded for a failing avifenc as
        // well. Without a result the registry keeps the value it had.
        if (r && r->tool == QLatin1String("avifenc"))
            registry.AVIFENC_QUANTIZERS = r->forms.contains(QLatin1String("quantizers"));
        if (works(r))
            continue;
        QString& path = registry.*t.path;
        // DISABLED is keyed by path, and ToolRunner looks up the first word of a command in it.
        // The bare name gives a tool without a path a key of its own instead of the empty string.
        if (path.isEmpty())
            path = QString::fromLatin1(t.name);
        registry.DISABLED.insert(path, why(QString::fromLatin1(t.serves ? t.serves : t.name), r, t.name));
    }
    // Has to follow the loop, which may just have changed ExifTool's path and disabled it.
    if (!registry.usable(registry.EXIFTOOL_PATH))
        registry.EXIFTOOL_FOLDER_PATH.clear();

    const auto* magick = find(results, "magick");
    const auto* cjxl = find(results, "cjxl");
    const auto* djxl = find(results, "djxl");
    const auto* avifenc = find(results, "avifenc");
    if (!works(magick)) {
        // Proxies, dimensions and the decoding of most sources go through ImageMagick.
        for (Format f : {Format::JpegXl, Format::Avif, Format::WebP, Format::Jpeg, Format::Png,
                         Format::LosslessJpegRecompression, Format::SmallestLossless, Format::SmallestAtScore})
            a.formats.insert(f, why(options::text(f), magick, "magick"));
    }
    // insert() replaces an earlier reason: with both magick and cjxl missing, JPEG XL names cjxl
    // while WebP still names magick. SmallestLossless is left out because it needs cjxl only when
    // its pool holds JPEG XL, which refusals() tests.
    if (!works(cjxl)) {
        for (Format f : {Format::JpegXl, Format::LosslessJpegRecompression, Format::SmallestAtScore})
            a.formats.insert(f, why(options::text(f), cjxl, "cjxl"));
    }
    if (!works(djxl))
        a.formats.insert(Format::JpegReconstruction, why(options::text(Format::JpegReconstruction), djxl, "djxl"));
    // Unlike cjxl above, avifenc does not replace a reason already given, so a user without magick
    // and avifenc reads about magick first.
    if (!works(avifenc) && !a.formats.contains(Format::Avif))
        a.formats.insert(Format::Avif, why(options::text(Format::Avif), avifenc, "avifenc"));
    if (!works(avifenc) && !a.formats.contains(Format::SmallestAtScore))
        a.formats.insert(Format::SmallestAtScore, why(options::text(Format::SmallestAtScore), avifenc, "avifenc"));
    if (!works(find(results, "ssimulacra2")))
        a.targetScore = why(QStringLiteral("Target Score"), find(results, "ssimulacra2"), "ssimulacra2");
    if (!works(find(results, "exiftool")))
        a.exifTool = why(QStringLiteral("Copying or removing metadata with ExifTool"), find(results, "exiftool"), "exiftool");

    // A missing cjpegli or oxipng costs a note and no format, so refusals() does not stop a batch
    // for either.
    if (!works(find(results, "cjpegli")))
        a.notes << QStringLiteral("JPEG is encoded with libjpeg (ImageMagick): cjpegli was not found or cannot be used.");
    if (!works(find(results, "oxipng")))
#ifdef Q_OS_WIN
        a.notes << QStringLiteral("PNG results are written without oxipng's extra compression: oxipng was not found "
                                  "in the tools folder (bin\\win\\oxipng.exe).");
#else
        a.notes << QStringLiteral("PNG results are written without oxipng's extra compression: oxipng was not found. "
                                  "Install the package oxipng where the release has it.");
#endif
    // The flag may have been set before this call with no avifenc result in the list, hence the
    // test of the pointer.
    if (registry.AVIFENC_QUANTIZERS)
        a.notes << QStringLiteral("avifenc %1 has no -q: the quality is passed as quantizers (--min/--max).")
                       .arg(avifenc ? avifenc->version : QString());
    // works() also rules out a null `magick` before its version is read.
    if (!registry.IMAGE_MAGICK_IDENTIFY_PATH.isEmpty() && works(magick))
        a.notes << QStringLiteral("ImageMagick %1 is used through convert and identify.").arg(magick->version);
    return a;
}

namespace {
Availability& programAvailability()
{
    // Built at the first call. Its empty map and strings refuse nothing, which is the state until
    // setProgram() is called.
    static Availability available;
    return available;
}
}  // namespace

const Availability& program()
{
    return programAvailability();
}

void setProgram(const Availability& available)
{
    // Overwrites the one shared object, so references got earlier from program() see the new
    // values. No lock is taken: call it before other threads read.
    programAvailability() = available;
}

QStringList refusals(const Availability& available, const ConversionParams& params)
{
    QStringList out;
    // A format missing from the map gives an empty string and passes.
    if (const QString why = available.formats.value(params.format); !why.isEmpty())
        out << why;
    // Without cjxl, SmallestLossless is refused with JPEG XL's reason if its pool includes jxl,
    // and passes if not. out.isEmpty() keeps a second reason away when the format itself was
    // already refused.
    if (params.format == Format::SmallestLossless && params.smallest_format_pool.jxl && out.isEmpty())
        if (const QString why = available.formats.value(Format::JpegXl); !why.isEmpty())
            out << why;
    // A quality_target of 0 means no target, but SmallestAtScore needs the score whatever that
    // value is. This reason is added to a format's, so a batch can get several lines.
    if ((params.quality_target > 0 || params.format == Format::SmallestAtScore) && !available.targetScore.isEmpty())
        out << available.targetScore;
    const MetadataMode m = params.misc.keep_metadata;
    if ((m == MetadataMode::ExifToolWipe || m == MetadataMode::ExifToolPreserve || m == MetadataMode::ExifToolUnsafeWipe)
        && !available.exifTool.isEmpty())
        out << available.exifTool;
    return out;
}

}  // namespace tool_features
