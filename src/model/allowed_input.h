#pragma once

#include "model/utils.h"

#include <QStringList>

// Source extensions each tool accepts: lower case, no dot, compared exactly with the
// source's lower-cased extension. Defined in dependency order (inline variables of one
// header are initialised in the order they appear).

inline const QStringList JPEG_ALIASES{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jfif"), QStringLiteral("jif"), QStringLiteral("jpe")};
inline const QStringList ALLOWED_INPUT_DJXL{QStringLiteral("jxl")};
inline const QStringList ALLOWED_INPUT_CJXL = JPEG_ALIASES + QStringList{QStringLiteral("png"), QStringLiteral("apng"), QStringLiteral("gif"), QStringLiteral("jxl")};
inline const QStringList ALLOWED_INPUT_CJPEGLI = JPEG_ALIASES + QStringList{QStringLiteral("png"), QStringLiteral("jxl")};
inline const QStringList ALLOWED_INPUT_IMAGE_MAGICK = JPEG_ALIASES + QStringList{
    QStringLiteral("png"), QStringLiteral("gif"), QStringLiteral("heif"), QStringLiteral("heifs"), QStringLiteral("heic"), QStringLiteral("heics"), QStringLiteral("avci"), QStringLiteral("avcs"), QStringLiteral("hif"), QStringLiteral("webp"), QStringLiteral("jp2"), QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("tiff"), QStringLiteral("tif")};
inline const QStringList ALLOWED_INPUT_AVIFENC = JPEG_ALIASES + QStringList{QStringLiteral("png")};
inline const QStringList ALLOWED_INPUT_AVIFDEC{QStringLiteral("avif")};
inline const QStringList ALLOWED_INPUT_OXIPNG{QStringLiteral("png")};

// Everything the file list accepts, in the order of the file dialog's filter.
inline const QStringList ALLOWED_INPUT = removeDuplicates(ALLOWED_INPUT_DJXL + ALLOWED_INPUT_CJXL + ALLOWED_INPUT_IMAGE_MAGICK
                                                          + ALLOWED_INPUT_AVIFENC + ALLOWED_INPUT_AVIFDEC + ALLOWED_INPUT_OXIPNG);

inline const QStringList ALLOWED_RESAMPLING{
    QStringLiteral("Lanczos"), QStringLiteral("Point"), QStringLiteral("Box"), QStringLiteral("Cubic"), QStringLiteral("Hermite"), QStringLiteral("Gaussian"), QStringLiteral("Catrom"), QStringLiteral("Triangle"), QStringLiteral("Quadratic"), QStringLiteral("Mitchell"),
    QStringLiteral("CubicSpline"), QStringLiteral("Hamming"), QStringLiteral("Parzen"), QStringLiteral("Blackman"), QStringLiteral("Kaiser"), QStringLiteral("Welsh"), QStringLiteral("Hanning"), QStringLiteral("Bartlett"), QStringLiteral("Bohman")};

// The text after the last dot of a file name, in lower case: empty when the name has no
// dot, ends in a dot, or its only dot is the first character.
QString extensionOf(const QString& fileName);

// Whether a file name (or a path: its last part) is one the program takes as an image, by its
// extension in any case. The one rule of the file list, the command line, the scans, the
// watch and the sibling order.
bool isAcceptedInput(const QString& name);
// The same for an extension alone (any case, no dot).
bool isAcceptedExtension(QStringView ext);
