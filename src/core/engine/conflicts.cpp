#include "core/engine/conflicts.h"

#include "core/engine/errors.h"

void checkForConflicts(const QString& ext, Format file_format, bool downscaling, std::optional<int> frames)
{
    const bool gif = ext == QLatin1String("gif");
    const bool apng = ext == QLatin1String("apng") || (ext == QLatin1String("png") && frames.value_or(1) > 1);
    // An animated WebP keeps its frames only as WebP: every other encoder would read one.
    const bool webp = ext == QLatin1String("webp") && frames.value_or(1) > 1;
    if (gif && frames == 1)
        return;
    if (!gif && !apng && !webp)
        return;
    const bool accepted = webp ? file_format == Format::WebP
                               : file_format == Format::JpegXl || (gif && file_format == Format::WebP);
    if (!accepted)
        throw GenericException(errid::CF0,
                               gif    ? QStringLiteral("GIF")
                               : webp ? QStringLiteral("WebP animation")
                                      : QStringLiteral("APNG"),
                               options::text(file_format));
    if (downscaling)
        throw GenericException(errid::CF1);
}

void checkForJxlAnimation(const QByteArray& jxlinfo, const QString& src_ext, Format file_format)
{
    // JPEG reconstruction passes here without a look at jxlinfo's output.
    if (src_ext != QLatin1String("jxl") || file_format == Format::JpegXl || file_format == Format::Png
        || file_format == Format::JpegReconstruction)
        return;
    // A file in the container format has a line about the container first.
    if (jxlinfo.startsWith("JPEG XL animation") || jxlinfo.contains("\nJPEG XL animation"))
        throw GenericException(errid::CF0, QStringLiteral("JXL animation"), options::text(file_format));
}

void checkForMultipage(const QString& src_ext, std::optional<int> pages)
{
    static const QStringList examined{QStringLiteral("tif"), QStringLiteral("tiff"), QStringLiteral("heif"), QStringLiteral("heic")};
    if (!examined.contains(src_ext))
        return;
    // Has to come before the count is dereferenced; other extensions have already returned, so
    // they may leave `pages` empty.
    if (!pages)
        throw FileException(errid::CF2);
    if (*pages != 1)
        throw FileException(errid::CF3);
}
