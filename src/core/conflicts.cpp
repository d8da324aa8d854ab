#include "core/conflicts.h"

#include "core/errors.h"
#include "core/process.h"

#include <QRegularExpression>

void checkForConflicts(const QString& ext, const QString& file_format, bool downscaling, std::optional<int> frames)
{
    const bool gif = ext == QLatin1String("gif");
    const bool apng = ext == QLatin1String("apng") || (ext == QLatin1String("png") && frames.value_or(1) > 1);
    if (gif && frames == 1)
        return;
    if (!gif && !apng)
        return;
    const bool accepted = file_format == QLatin1String("JPEG XL") || (gif && file_format == QLatin1String("WebP"));
    if (!accepted)
        throw GenericException(QStringLiteral("CF0"), QStringLiteral("%1 -> %2 conversion is not supported")
                                                          .arg(gif ? QStringLiteral("GIF") : QStringLiteral("APNG"), file_format));
    if (downscaling)
        throw GenericException(QStringLiteral("CF1"), QStringLiteral("Downscaling is not supported for animation"));
}

void checkForJxlAnimation(const ToolRunner& runner, const QString& src_ext, const QString& src_abs_path,
                          const QString& file_format)
{
    if (src_ext != QLatin1String("jxl") || file_format == QLatin1String("JPEG XL") || file_format == QLatin1String("PNG")
        || file_format == QLatin1String("JPEG Reconstruction"))
        return;
    const QByteArray out = runner.runProcessOutput({runner.registry().JXLINFO_PATH, src_abs_path});
    if (out.startsWith("JPEG XL animation"))
        throw GenericException(QStringLiteral("CF0"), QStringLiteral("JXL animation -> %1 conversion is not supported").arg(file_format));
}

void checkForMultipage(const ToolRunner& runner, const QString& src_ext, const QString& src_abs_path)
{
    static const QStringList examined{"tif", "tiff", "heif", "heic"};
    if (!examined.contains(src_ext))
        return;
    int pages = -1;
    try {
        const QByteArray out = runner.runProcessOutput(
            {runner.registry().IMAGE_MAGICK_PATH, "identify", "-format", "%n\n", src_abs_path});
        if (utf8DecodeError(out).isEmpty()) {
            static const QRegularExpression digits(QStringLiteral("\\d+"));
            const auto m = digits.match(QString::fromUtf8(out));
            if (m.hasMatch())
                pages = m.captured(0).toInt();
        }
    } catch (const std::exception&) {
        pages = -1;
    }
    if (pages < 0)
        throw FileException(QStringLiteral("CF2"), QStringLiteral("Cannot detect the number of pages."));
    if (pages != 1)
        throw FileException(QStringLiteral("CF3"), QStringLiteral("Multipage images are not supported."));
}
