#pragma once

#include "core/tools/tool_runner.h"
#include "model/options.h"

#include <QString>
#include <QStringList>

// Metadata modes: the "Encoder" modes add flags to the encoder's command line, the
// "ExifTool" modes run ExifTool on the finished file.
namespace metadata {

// `keepColour`: the image read carries an ICC profile or colour chunks. ImageMagick's
// "-strip" would drop them (and the image's colours with them); "+profile !icc,*" drops
// every profile but the colour profile, and "+set comment" the comment, instead.
QStringList getArgs(Tool encoder, MetadataMode mode, bool jpg_to_jxl_lossless = false, bool keepColour = false);

// ExifTool's arguments for a mode (without the program), or empty when the mode runs nothing.
// `turnedUpright`: the result's pixels were turned as the source's EXIF orientation asked, so
// that orientation must not be copied onto it.
QStringList exifToolArgs(const QString& src, const QString& dst, MetadataMode mode, bool turnedUpright = false);

// Each returns ExifTool's exit code: 0 also when nothing was run, -1 when ExifTool was ended
// by a signal (crashed, or stopped by a scheduler) before it finished.
int runExifTool(const ToolRunner& runner, const QString& src, const QString& dst, MetadataMode mode,
                bool turnedUpright = false);
int copyMetadata(const ToolRunner& runner, const QString& src, const QString& dst, bool turnedUpright = false);
int deleteMetadata(const ToolRunner& runner, const QString& dst);
int deleteMetadataUnsafe(const ToolRunner& runner, const QString& dst);

}  // namespace metadata
