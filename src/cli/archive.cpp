/*
 * Combines several ledgers in a single pass: each outcome read is added to the totals, written as
 * a results row and, if it failed or carries warnings, kept in memory as report rows. The CSV
 * report is built only after the last ledger, from those rows and the first settings found.
 * Messages and the closing summary go to standard error, and only the help text goes to standard
 * output. The return value is 0 on success or help and 2 on any error.
 */
#include "cli/archive.h"

#include "core/files/record_files.h"
#include "core/batch/report.h"
#include "core/batch/results_file.h"
#include "model/constants.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>

namespace {
void say(const QString& text)
{
    const QByteArray b = text.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
}
}  // namespace

int runMerge(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Merges the ledgers of a run's shards into one results file and one CSV report (the report of\n"
        "the window's \"Save to File\", with the settings the ledgers were written with)."));
    parser.addHelpOption();
    const QCommandLineOption resultsOpt(QStringLiteral("results"),
                                        QStringLiteral("Write every file's row to FILE (CSV, or JSON Lines for .jsonl)."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption reportOpt(QStringLiteral("report"), QStringLiteral("Write the CSV report to FILE."),
                                       QStringLiteral("FILE"));
    parser.addOptions({resultsOpt, reportOpt});
    parser.addPositionalArgument(QStringLiteral("LEDGER"), QStringLiteral("The shards' ledgers."),
                                 QStringLiteral("LEDGER..."));
    // parse() leaves errors and --help to this function, where process() would end the program
    // itself. It skips the first argument as the program's name, so the list must start with one.
    if (!parser.parse(arguments)) {
        say(QStringLiteral("kestrova-cli merge: %1").arg(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        const QByteArray help = parser.helpText().toUtf8();
        std::fwrite(help.constData(), 1, size_t(help.size()), stdout);
        return 0;
    }
    const QStringList ledgers = parser.positionalArguments();
    if (ledgers.isEmpty() || (!parser.isSet(resultsOpt) && !parser.isSet(reportOpt))) {
        say(QStringLiteral("kestrova-cli merge: give --results and/or --report, and the ledgers (see --help)"));
        return 2;
    }
    {
        QList<RecordFile> records;
        for (const auto& [o, name] : {std::pair{&resultsOpt, "--results"}, std::pair{&reportOpt, "--report"}})
            if (parser.isSet(*o))
                records.append({QLatin1String(name), parser.value(*o), false});
        for (const QString& l : ledgers)
            records.append({QStringLiteral("the ledger"), l, true});
        // Outputs and ledgers are checked together before results is opened, so a refused
        // combination returns while no output has been touched yet.
        if (const QString e = checkRecordFiles(records, {}, {}); !e.isEmpty()) {
            say(QStringLiteral("kestrova-cli merge: %1").arg(e));
            return 2;
        }
    }
    ResultsFile results;
    if (parser.isSet(resultsOpt))
        if (const QString e = results.open(parser.value(resultsOpt)); !e.isEmpty()) {
            say(QStringLiteral("kestrova-cli merge: --results: cannot write %1: %2").arg(parser.value(resultsOpt), e));
            return 2;
        }
    QList<report::Row> rows;
    ordered_json params;
    BatchTotals totals;
    QString writeError;
    for (const QString& path : ledgers) {
        Ledger ledger;
        if (const QString e = ledger.openReadOnly(path); !e.isEmpty()) {
            say(QStringLiteral("kestrova-cli merge: %1").arg(e));
            return 2;
        }
        const ordered_json p = ledger.settings();
        // The first ledger that has settings supplies them for the report. A later one that
        // differs only causes a message, and its outcomes are still merged.
        if (params.is_null())
            params = p;
        else if (!p.is_null() && p != params)
            say(QStringLiteral("kestrova-cli merge: %1 was written with other settings; the report shows the first ledger's")
                    .arg(path));
        ledger.forEach([&](const Outcome& o) {
            totals.add(o);
            // The write comes first in the condition, so it is attempted for every outcome even
            // after a failure. Only the first error is kept, and it is reported once all ledgers
            // have been read.
            if (const QString e = results.write(o); !e.isEmpty() && writeError.isEmpty())
                writeError = e;
            const QString name = QFileInfo(o.source).fileName();
            if (o.status == OutcomeStatus::Failed)
                rows.append({o.id, o.message, name});
            // Warnings are added whatever the status, so a failed file with two warnings gives
            // three rows.
            for (const auto& [id, message] : o.warnings)
                rows.append({id, message, name});
        });
    }
    if (!writeError.isEmpty()) {
        say(QStringLiteral("kestrova-cli merge: --results: writing failed: %1").arg(writeError));
        return 2;
    }
    if (parser.isSet(reportOpt)) {
        // When no ledger had settings, the report's sections describe a default-constructed
        // record.
        ConversionParams cp;
        if (!params.is_null())
            records::applyJson(params, cp);
        const report::ReportData data = report::merge({report::outputSection(cp), report::modifySections(cp)});
        if (const QString e = saveWhole(parser.value(reportOpt), report::build(data, rows, currentOsName())); !e.isEmpty()) {
            say(QStringLiteral("kestrova-cli merge: Failed to save file %1: %2").arg(parser.value(reportOpt), e));
            return 2;
        }
    }
    // The counts cover all the ledgers together. A source recorded in two of them is counted
    // twice, since nothing here compares outcomes.
    say(QStringLiteral("%1 ledgers: %2 converted, %3 failed, %4 skipped (result already there), %5")
            .arg(ledgers.size())
            .arg(totals.converted)
            .arg(totals.failed)
            .arg(totals.skipped)
            .arg(formatSaving(totals.sourceBytes, totals.resultBytes)));
    return 0;
}
