#pragma once

#include "model/utils.h"

#include <QStringList>

// Source extensions each tool accepts: lower case, no dot, compared exactly with the
// source's lower-cased extension. Defined in dependency order (inline variables of one
// header are initialised in the order they appear).

inline const QStringList JPEG_ALIASES{"jpg", "jpeg", "jfif", "jif", "jpe"};
inline const QStringList ALLOWED_INPUT_DJXL{"jxl"};
inline const QStringList ALLOWED_INPUT_CJXL = JPEG_ALIASES + QStringList{"png", "apng", "gif", "jxl"};
inline const QStringList ALLOWED_INPUT_CJPEGLI = JPEG_ALIASES + QStringList{"png", "jxl"};
inline const QStringList ALLOWED_INPUT_IMAGE_MAGICK = JPEG_ALIASES + QStringList{
    "png", "gif", "heif", "heifs", "heic", "heics", "avci", "avcs", "hif", "webp", "jp2", "bmp", "ico", "tiff", "tif"};
inline const QStringList ALLOWED_INPUT_AVIFENC = JPEG_ALIASES + QStringList{"png"};
inline const QStringList ALLOWED_INPUT_AVIFDEC{"avif"};
inline const QStringList ALLOWED_INPUT_OXIPNG{"png"};

// Everything the file list accepts, in the order of the file dialog's filter.
inline const QStringList ALLOWED_INPUT = removeDuplicates(ALLOWED_INPUT_DJXL + ALLOWED_INPUT_CJXL + ALLOWED_INPUT_IMAGE_MAGICK
                                                          + ALLOWED_INPUT_AVIFENC + ALLOWED_INPUT_AVIFDEC + ALLOWED_INPUT_OXIPNG);

inline const QStringList ALLOWED_RESAMPLING{
    "Lanczos", "Point", "Box", "Cubic", "Hermite", "Gaussian", "Catrom", "Triangle", "Quadratic", "Mitchell",
    "CubicSpline", "Hamming", "Parzen", "Blackman", "Kaiser", "Welsh", "Hanning", "Bartlett", "Bohman"};

// The text after the last dot of a file name, in lower case: empty when the name has no
// dot, ends in a dot, or its only dot is the first character.
QString extensionOf(const QString& fileName);

// Whether a file name (or a path: its last part) is one the program takes as an image, by its
// extension in any case. The one rule of the file list, the command line, the scans, the
// watch and the sibling order.
bool isAcceptedInput(const QString& name);
// The same for an extension alone (any case, no dot).
bool isAcceptedExtension(QStringView ext);
