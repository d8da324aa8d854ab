#pragma once

#include <QString>

// A decoded proxy PNG may carry a cICP chunk that leaves the colour primaries or the transfer
// function "unspecified" (code 2): avifdec writes one for every AVIF whose own colour
// information says so, which is avifenc's default for PNG input without colour chunks.
// The JPEG XL and jpegli PNG readers refuse such a file outright. Viewers show these images
// as sRGB, so the unspecified codes are set to sRGB's (primaries 1, transfer 13), in place;
// nothing else in the file changes. Only the chunks before the image data are read.
// Returns whether the file was changed.
bool mendUnspecifiedCicp(const QString& pngPath);
