#pragma once

#include "core/tool_runner.h"

#include <QString>
#include <QStringList>

// Metadata modes: the "Encoder" modes add flags to the encoder's command line, the
// "ExifTool" modes run ExifTool on the finished file.
namespace metadata {

QStringList getArgs(const ToolRegistry& reg, const QString& encoder, const QString& mode,
                    bool jpg_to_jxl_lossless = false);

// ExifTool's arguments for a mode (without the program), or empty when the mode runs nothing.
QStringList exifToolArgs(const QString& src, const QString& dst, const QString& mode);

// Each returns ExifTool's exit code: 0 also when nothing was run, -1 when ExifTool was ended
// by a signal (crashed, or stopped by a scheduler) before it finished.
int runExifTool(const ToolRunner& runner, const QString& src, const QString& dst, const QString& mode);
int copyMetadata(const ToolRunner& runner, const QString& src, const QString& dst);
int deleteMetadata(const ToolRunner& runner, const QString& dst);
int deleteMetadataUnsafe(const ToolRunner& runner, const QString& dst);

}  // namespace metadata
