/*
 * Three independent checks turn away a conversion by throwing; a plain return means that the check
 * has no objection. They open no file themselves: the frame count, the page count and jxlinfo's
 * output are handed in by the caller, so those must be gathered first.
 */
#include "core/conflicts.h"

#include "core/errors.h"

void checkForConflicts(const QString& ext, const QString& file_format, bool downscaling, std::optional<int> frames)
{
    const bool gif = ext == QLatin1String("gif");
    // A PNG with no known frame count passes as a still image, while the .apng extension counts as
    // animated whatever the count.
    const bool apng = ext == QLatin1String("apng") || (ext == QLatin1String("png") && frames.value_or(1) > 1);
    // An empty `frames` does not equal 1, so a GIF of unknown length is treated as animated.
    if (gif && frames == 1)
        return;
    if (!gif && !apng)
        return;
    const bool accepted = file_format == QLatin1String("JPEG XL") || (gif && file_format == QLatin1String("WebP"));
    if (!accepted)
        throw GenericException(QStringLiteral("CF0"), QStringLiteral("%1 -> %2 conversion is not supported")
                                                          .arg(gif ? QStringLiteral("GIF") : QStringLiteral("APNG"), file_format));
    // Tested after the format, so an animated GIF going to PNG with downscaling on reports CF0,
    // not CF1.
    if (downscaling)
        throw GenericException(QStringLiteral("CF1"), QStringLiteral("Downscaling is not supported for animation"));
}

void checkForJxlAnimation(const QByteArray& jxlinfo, const QString& src_ext, const QString& file_format)
{
    if (src_ext != QLatin1String("jxl") || file_format == QLatin1String("JPEG XL") || file_format == QLatin1String("PNG")
        || file_format == QLatin1String("JPEG Reconstruction"))
        return;
    // A file in the container format has a line about the container first.
    if (jxlinfo.startsWith("JPEG XL animation") || jxlinfo.contains("\nJPEG XL animation"))
        throw GenericException(QStringLiteral("CF0"), QStringLiteral("JXL animation -> %1 conversion is not supported").arg(file_format));
}

void checkForMultipage(const QString& src_ext, std::optional<int> pages)
{
    static const QStringList examined{"tif", "tiff", "heif", "heic"};
    if (!examined.contains(src_ext))
        return;
    if (!pages)
        throw FileException(QStringLiteral("CF2"), QStringLiteral("Cannot detect the number of pages."));
    // A count of 0 is refused too.
    if (*pages != 1)
        throw FileException(QStringLiteral("CF3"), QStringLiteral("Multipage images are not supported."));
}
