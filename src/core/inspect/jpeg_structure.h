#pragma once

// The JPEG side of reading a file's structure: its segments, its scans, its EXIF orientation.
// Used by image_structure; never decodes pixels.

#include "core/inspect/byte_view.h"

#include <QString>

#include <optional>

// Segments up to each scan, then each scan's data up to the next marker, until the end of
// the image: what is wrong ("premature end of data"), or nothing.
std::optional<QString> jpegDamage(const ByteView& b);

// Whether a JPEG holds any entropy-coded data: a start-of-scan segment with at least one
// byte after it. A file cut before its first scan holds none and decodes as flat grey.
bool jpegHasScanData(const ByteView& b);

// Whether a JPEG carries an ICC profile (APP2 ICC_PROFILE).
bool jpegColour(const ByteView& b);

// A JPEG's EXIF Orientation (1 to 8), or 0 when it has none.
int jpegOrientation(const ByteView& b);
