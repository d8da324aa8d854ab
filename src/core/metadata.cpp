/*
 * Turns a metadata mode into either flags for an encoder or a run of ExifTool on the finished
 * file. getArgs serves the encoder side and starts nothing. On the other side runExifTool picks
 * the operation, exifToolArgs builds its arguments and run adds the program for the platform. A
 * mode that one side does not know gives an empty list or exit code 0 there, so both can be called
 * with the same mode.
 */
#include "core/metadata.h"

#include <QFile>
#include <QFileInfo>

namespace metadata {
namespace {
// Without a usable ExifTool this reports 0, which callers cannot tell from a successful run.
// Outside Windows the program is named relative to its own folder, so that folder has to be passed
// along.
int run(const ToolRunner& runner, const QStringList& args)
{
    const ToolRegistry& reg = runner.registry();
    if (!reg.canRunExiftool())
        return 0;
    if (reg.OS_NAME == QLatin1String("Windows"))
        return runner.runProcess(QStringList{reg.EXIFTOOL_PATH} + args);
    else
        return runner.runProcess(QStringList{QStringLiteral("./") + reg.EXIFTOOL_BIN_NAME} + args, reg.EXIFTOOL_FOLDER_PATH);
}
}  // namespace

QStringList getArgs(const ToolRegistry& reg, const QString& encoder, const QString& mode, bool jpg_to_jxl_lossless,
                    bool keepColour)
{
    if (mode != QLatin1String("Encoder - Wipe"))
        return {};
    if (encoder == reg.CJXL_PATH)
        return jpg_to_jxl_lossless ? QStringList{} : QStringList{"-x strip=exif", "-x strip=xmp", "-x strip=jumbf"};
    // "-strip" would drop the ICC profile too; the keepColour variant removes the other profiles
    // and the comment.
    if (encoder == reg.IMAGE_MAGICK_PATH)
        return keepColour ? QStringList{"+profile !icc,*", "+set comment"} : QStringList{"-strip"};
    if (encoder == reg.AVIFENC_PATH)
        return {"--ignore-exif", "--ignore-xmp"};
    if (encoder == reg.OXIPNG_PATH)
        return {"--strip safe"};
    return {};
}

QStringList exifToolArgs(const QString& src, const QString& dst, const QString& mode, bool turnedUpright)
{
    if (mode == QLatin1String("ExifTool - Wipe"))
        // Everything goes except the colour profile, which is excluded from the deletion,
        // and the colour-space tag, which is copied back from the file itself.
        return {"-all=", "--icc_profile:all", "-tagsFromFile", "@", "-ColorSpace", "-overwrite_original", dst};
    // Once the pixels have been turned upright, a copied Orientation tag would make viewers turn
    // them again, so "--Orientation" leaves it out.
    if (mode == QLatin1String("ExifTool - Preserve"))
        return turnedUpright ? QStringList{"-tagsfromfile", src, "--Orientation", "-overwrite_original", dst}
                             : QStringList{"-tagsfromfile", src, "-overwrite_original", dst};
    if (mode == QLatin1String("ExifTool - Unsafe Wipe"))
        return {"-all=", "-overwrite_original", dst};
    return {};
}

int runExifTool(const ToolRunner& runner, const QString& src, const QString& dst, const QString& mode,
                bool turnedUpright)
{
    // ExifTool rewrites a file through "<file>_exiftool_tmp"; one that fails or is stopped
    // half-way leaves it behind. (A file of that name from before is not ours to remove.)
    struct LeftoverGuard {
        QString path;
        // Has to stay below path, since members are initialised in order, and is read before
        // ExifTool starts.
        bool existed = QFileInfo::exists(path);
        // Runs after the return value has been computed, so ExifTool has ended by then, and also
        // when starting it throws.
        ~LeftoverGuard()
        {
            if (!existed && QFileInfo(path).isFile())
                QFile::remove(path);
        }
    } guard{dst + QStringLiteral("_exiftool_tmp")};
    if (mode == QLatin1String("ExifTool - Wipe"))
        return deleteMetadata(runner, dst);
    if (mode == QLatin1String("ExifTool - Preserve"))
        return copyMetadata(runner, src, dst, turnedUpright);
    if (mode == QLatin1String("ExifTool - Unsafe Wipe"))
        return deleteMetadataUnsafe(runner, dst);
    // Encoder modes end here with dst untouched.
    return 0;
}

int copyMetadata(const ToolRunner& runner, const QString& src, const QString& dst, bool turnedUpright)
{
    return run(runner, exifToolArgs(src, dst, QStringLiteral("ExifTool - Preserve"), turnedUpright));
}

int deleteMetadata(const ToolRunner& runner, const QString& dst)
{
    return run(runner, exifToolArgs({}, dst, QStringLiteral("ExifTool - Wipe")));
}

int deleteMetadataUnsafe(const ToolRunner& runner, const QString& dst)
{
    return run(runner, exifToolArgs({}, dst, QStringLiteral("ExifTool - Unsafe Wipe")));
}

}  // namespace metadata
