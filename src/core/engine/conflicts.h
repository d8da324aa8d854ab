#pragma once

#include "core/tools/tool_runner.h"
#include "model/options.h"

#include <QString>

#include <optional>

// Refuses sources the chosen target cannot handle: animations ("CF0", "CF1") and
// multipage files ("CF2", "CF3"). `frames` is the source's frame count when its structure
// tells (GIF, PNG): a GIF of one frame is a still image, a PNG of several (an APNG under a
// .png name) is an animation like any .apng.
void checkForConflicts(const QString& ext, Format file_format, bool downscaling = false,
                       std::optional<int> frames = std::nullopt);
// A JPEG XL animation keeps its frames only as JPEG XL or PNG (an APNG); any other target
// would keep the first frame alone, so it is refused ("CF0") like an APNG.
// `jxlinfo` is jxlinfo's output for the source.
void checkForJxlAnimation(const QByteArray& jxlinfo, const QString& src_ext, Format file_format);
// TIFF and HEIF sources of several pages are refused ("CF3"); `pages` is their page count,
// empty when it could not be read ("CF2").
void checkForMultipage(const QString& src_ext, std::optional<int> pages);
