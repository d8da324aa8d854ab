#pragma once

#include "model/records.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;

// The command line's short forms of the record's keys (-f, -q, -o, --resize, --set, ...).
// They are applied over whatever --params, --settings and --from-gui gave.
namespace cli_flags {

QList<QCommandLineOption> options();

// Applies the flags set in `parser` over `params` and `settings`. `paramsGiven`: a params
// file was read; without one, a format chosen with -f also takes that format's default
// quality and effort (those not given by -q and -e). An error names the flag and lists the
// accepted values.
QString apply(const QCommandLineParser& parser, ConversionParams& params, AppSettings& settings, bool paramsGiven);

// A record check's error ("quality: ...") in the terms of the flag that set the key, when a
// flag did.
QString inFlagTerms(const QString& error, const QCommandLineParser& parser);

// The command-line words of each choice, in the order the help lists them.
QStringList formatWords();
QStringList metadataWords();

// --resize's value: "50%", "1920x1080", "long:1920", "short:1080", "size:300K" or "none".
QString parseResize(const QString& value, Downscaling& into);

}  // namespace cli_flags
