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

void runExifTool(const ToolRunner& runner, const QString& src, const QString& dst, const QString& mode);
void copyMetadata(const ToolRunner& runner, const QString& src, const QString& dst);
void deleteMetadata(const ToolRunner& runner, const QString& dst);
void deleteMetadataUnsafe(const ToolRunner& runner, const QString& dst);

}  // namespace metadata
