#pragma once

#include <QString>

#include <optional>

// Width and height as a file's header declares them, read from its first bytes without
// decoding anything. Known for PNG (and APNG), JPEG and GIF: the formats the encoders read
// straight from the user's file. Empty for anything else or a header that cannot be read.
struct DeclaredSize {
    quint32 width = 0;
    quint32 height = 0;
    int components = 0;  // JPEG only: colour components of the frame (4 for CMYK/YCCK)
    int bitDepth = 0;    // PNG only: bits per sample (1, 2, 4, 8 or 16)
    quint64 pixels() const { return quint64(width) * height; }
};
// `ownType`, when given, tells whether the file's first bytes are those of one of the three.
std::optional<DeclaredSize> declaredImageSize(const QString& path, bool* ownType = nullptr);

// Largest image, in pixels, the program hands to an encoder. The encoders hold a whole image
// in memory as floating-point planes (over 12 bytes per pixel), so a file declaring more
// than this (a decompression bomb, or a header that lies) would swamp the machine for
// minutes before failing; no camera or ordinary panorama comes near it.
inline constexpr quint64 MAX_SOURCE_PIXELS = 1'000'000'000;
