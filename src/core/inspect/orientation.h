#pragma once

// Which way up a picture is shown, from what its file says: EXIF's Orientation in a JPEG, a
// PNG (eXIf), a WebP or a TIFF, and an AVIF's rotation and mirroring (irot, imir). Never
// decodes pixels.

#include "core/inspect/byte_view.h"

// The EXIF orientation (1 to 8) the file gives, or 0 when it gives none. For an AVIF, the
// EXIF orientation that turns it alike in size: 6 for a quarter turn (width and height trade
// places), 3 for another turn or a mirror.
int orientationOf(const ByteView& b);
