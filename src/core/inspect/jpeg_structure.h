#pragma once

// The JPEG side of reading a file's structure: its segments, its scans, its EXIF orientation.
// Used by image_structure; never decodes pixels.

#include "core/inspect/byte_view.h"

#include <QString>

#include <optional>

// Segments up to each scan, then each scan's data up to the next marker, until the end of
// the image: what is wrong ("premature end of data"), or nothing; and whether any scan's
// data begins in the file (a file cut before it holds none and decodes as flat grey).
StructureWalk jpegWalk(const ByteView& b);

// Whether a JPEG carries an ICC profile (APP2 ICC_PROFILE).
bool jpegColour(const ByteView& b);

// The EXIF Orientation (1 to 8) in the TIFF structure at `tiff` (a TIFF file's own, or an EXIF
// block's), or 0 when it has none.
int tiffOrientation(const ByteView& b, qint64 tiff);

// A JPEG's EXIF Orientation (1 to 8), or 0 when it has none.
int jpegOrientation(const ByteView& b);
