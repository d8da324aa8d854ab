#include "core/conflicts.h"

#include "core/errors.h"
#include "core/process.h"

#include <QRegularExpression>

void checkForConflicts(const QString& ext, const QString& file_format, bool downscaling)
{
    const bool gif = ext == QLatin1String("gif");
    const bool apng = ext == QLatin1String("apng");
    if (!gif && !apng)
        return;
    const bool accepted = file_format == QLatin1String("JPEG XL") || (gif && file_format == QLatin1String("WebP"));
    if (!accepted)
        throw GenericException(QStringLiteral("CF0"),
                               QStringLiteral("%1 -> %2 conversion is not supported").arg(ext.toUpper(), file_format));
    if (downscaling)
        throw GenericException(QStringLiteral("CF1"), QStringLiteral("Downscaling is not supported for animation"));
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
