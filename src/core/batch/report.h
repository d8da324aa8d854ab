#pragma once

#include "model/utils.h"
#include "model/records.h"

#include <QByteArray>
#include <QList>
#include <QString>

// The CSV report of a batch: version, system, the batch's settings by section, then one
// row per error. UTF-8, CR LF, minimal quoting.
namespace report {

struct Row {
    QString id;
    QString message;
    QString source;
};

// Sections in order; each maps a title to a list of [key, value] pairs (see dictToList).
using ReportData = ordered_json;

// The "Output" section: the Output tab's fields without the custom folder path.
ReportData outputSection(const ConversionParams& params);
// The "Downscaling" and "Misc." sections.
ReportData modifySections(const ConversionParams& params);
// Empties nothing: merges records in order, a later section replacing an earlier one.
ReportData merge(const QList<ReportData>& records);

// The extension column: from the last dot on, dot included; empty when the last dot is the
// name's first or last character or there is none.
QString extensionField(const QString& source);
// A value as the report writes it (texts bare at the top level, quoted when nested).
QString renderValue(const ordered_json& value, bool nested = false);
QString csvField(const QString& field);

QByteArray build(const ReportData& data, const QList<Row>& rows, const QString& osName);

}  // namespace report
