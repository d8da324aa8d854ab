#pragma once

#include "core/tools/tool_check.h"
#include "model/options.h"
#include "model/records.h"
#include "model/tool_registry.h"

#include <QMap>
#include <QString>
#include <QStringList>

// What the tools at hand can do, feature by feature. A tool that is missing or fails its
// check takes away only the formats and modes that need it; where another way exists (the
// JPEG encoder libjpeg for cjpegli, a PNG without oxipng's pass) that way is taken, with a note.
namespace tool_features {

struct Availability {
    QMap<Format, QString> formats;  // a target that cannot be made: why, for the user
    QString targetScore;            // why Target Score cannot be used; empty when it can
    QString exifTool;               // why the ExifTool metadata modes cannot be used
    QStringList notes;              // what is done another way
};

// The Debian and Ubuntu package that holds `tool`; empty for a tool no release ships.
QString packageOf(const QString& tool);

// Marks every tool that failed its check as unusable in `registry` (a tool not found gets its
// bare name as its path) and records the forms the others need; says what that costs.
Availability apply(const QList<tool_check::Result>& results, ToolRegistry& registry);

// What the running program's tools can do (everything, until set at start).
const Availability& program();
void setProgram(const Availability& available);

// Why a batch with these choices cannot run with `available`; empty when it can.
QStringList refusals(const Availability& available, const ConversionParams& params);

}  // namespace tool_features
