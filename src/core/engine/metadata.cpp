#include "core/engine/metadata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>

namespace metadata {
namespace {
// ExifTool holds the metadata it copies in memory, compressed text chunks unpacked: a small
// file can hold gigabytes of it. ExifTool gets 1 GiB plus four times the files it reads.
quint64 exifToolMemory(const QStringList& files)
{
    quint64 bytes = quint64(1) << 30;
    for (const QString& f : files)
        bytes += 4 * quint64(std::max<qint64>(0, QFileInfo(f).size()));
    return bytes;
}

int run(const ToolRunner& runner, const QStringList& args, const QStringList& files)
{
    const ToolRegistry& reg = runner.registry();
    if (!reg.canRunExiftool())
        return 0;
    const quint64 memory = exifToolMemory(files);
    if (reg.OS_NAME == QLatin1String("Windows")) {
        // ExifTool for Windows reads its command line in the ANSI code page, where a name in
        // another script does not arrive. Such arguments go in a UTF-8 argument file instead,
        // with ExifTool told that names are UTF-8.
        const bool plain = std::all_of(args.cbegin(), args.cend(), [](const QString& a) {
            return std::all_of(a.cbegin(), a.cend(), [](QChar c) { return c.unicode() < 0x80; });
        });
        if (!plain) {
            QTemporaryFile argFile(QDir::tempPath() + QStringLiteral("/kestrova-exiftool-XXXXXX.args"));
            if (argFile.open()) {
                for (const QString& a : args)
                    argFile.write(a.toUtf8() + '\n');
                argFile.close();
                return runner.runProcess({reg.EXIFTOOL_PATH, QStringLiteral("-charset"), QStringLiteral("filename=utf8"),
                                          QStringLiteral("-@"), QDir::toNativeSeparators(argFile.fileName())},
                                         {}, memory);
            }
        }
        return runner.runProcess(QStringList{reg.EXIFTOOL_PATH} + args, {}, memory);
    }
    else
        return runner.runProcess(QStringList{QStringLiteral("./") + reg.EXIFTOOL_BIN_NAME} + args, reg.EXIFTOOL_FOLDER_PATH,
                                 memory);
}
}  // namespace

QStringList getArgs(Tool encoder, MetadataMode mode, bool jpg_to_jxl_lossless, bool keepColour)
{
    if (mode != MetadataMode::EncoderWipe)
        return {};
    switch (encoder) {
    case Tool::Cjxl:
        return jpg_to_jxl_lossless ? QStringList{} : QStringList{QStringLiteral("-x strip=exif"), QStringLiteral("-x strip=xmp"), QStringLiteral("-x strip=jumbf")};
    case Tool::ImageMagick:
        return keepColour ? QStringList{QStringLiteral("+profile !icc,*"), QStringLiteral("+set comment")} : QStringList{QStringLiteral("-strip")};
    case Tool::Avifenc:
        return {QStringLiteral("--ignore-exif"), QStringLiteral("--ignore-xmp")};
    case Tool::Oxipng:
        return {QStringLiteral("--strip safe")};
    default:
        return {};
    }
}

QStringList exifToolArgs(const QString& src, const QString& dst, MetadataMode mode, bool turnedUpright)
{
    if (mode == MetadataMode::ExifToolWipe)
        // Everything goes except the colour profile, which is excluded from the deletion,
        // and the colour-space tag, which is copied back from the file itself.
        return {QStringLiteral("-all="), QStringLiteral("--icc_profile:all"), QStringLiteral("-tagsFromFile"), QStringLiteral("@"), QStringLiteral("-ColorSpace"), QStringLiteral("-overwrite_original"), dst};
    if (mode == MetadataMode::ExifToolPreserve)
        return turnedUpright ? QStringList{QStringLiteral("-tagsfromfile"), src, QStringLiteral("--Orientation"), QStringLiteral("-overwrite_original"), dst}
                             : QStringList{QStringLiteral("-tagsfromfile"), src, QStringLiteral("-overwrite_original"), dst};
    if (mode == MetadataMode::ExifToolUnsafeWipe)
        return {QStringLiteral("-all="), QStringLiteral("-overwrite_original"), dst};
    return {};
}

int runExifTool(const ToolRunner& runner, const QString& src, const QString& dst, MetadataMode mode,
                bool turnedUpright)
{
    // ExifTool rewrites a file through "<file>_exiftool_tmp"; one that fails or is stopped
    // half-way leaves it behind. (A file of that name from before is not ours to remove.)
    struct LeftoverGuard {
        QString path;
        bool existed = QFileInfo::exists(path);
        ~LeftoverGuard()
        {
            if (!existed && QFileInfo(path).isFile())
                QFile::remove(path);
        }
    } guard{dst + QStringLiteral("_exiftool_tmp")};
    if (mode == MetadataMode::ExifToolWipe)
        return deleteMetadata(runner, dst);
    if (mode == MetadataMode::ExifToolPreserve)
        return copyMetadata(runner, src, dst, turnedUpright);
    if (mode == MetadataMode::ExifToolUnsafeWipe)
        return deleteMetadataUnsafe(runner, dst);
    return 0;
}

int copyMetadata(const ToolRunner& runner, const QString& src, const QString& dst, bool turnedUpright)
{
    return run(runner, exifToolArgs(src, dst, MetadataMode::ExifToolPreserve, turnedUpright), {src, dst});
}

int deleteMetadata(const ToolRunner& runner, const QString& dst)
{
    return run(runner, exifToolArgs({}, dst, MetadataMode::ExifToolWipe), {dst});
}

int deleteMetadataUnsafe(const ToolRunner& runner, const QString& dst)
{
    return run(runner, exifToolArgs({}, dst, MetadataMode::ExifToolUnsafeWipe), {dst});
}

}  // namespace metadata
