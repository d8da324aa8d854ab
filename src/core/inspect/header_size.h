#pragma once

#include <QSize>
#include <QString>

// The pixel size a file's header declares, read from its first 64 KiB without decoding:
// PNG, JPEG and GIF (see image_header.h), WebP, JPEG XL (a bare codestream or one in a
// container), AVIF and HEIF (the largest item's spatial extents). Invalid when not known.
QSize headerSize(const QString& path);
