// `kestrova-cli verify` and `kestrova-cli report`: an archive's results checked, or shown, long
// after their run.
#include "cli/archive.h"

#include "cli/terminal.h"
#include "core/archive/archive_check.h"
#include "core/batch/html_report.h"
#include "model/constants.h"
#include "model/tool_registry.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace {
// The newline joins the text before the single write, and the flush makes each result visible at
// once, even through a pipe, while a long check goes on.
void out(const QString& text)
{
    const QByteArray b = text.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
    std::fflush(stdout);
}
void say(const QString& text)
{
    const QByteArray b = text.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
}
// Parses a subcommand's line: its exit code when that ends it (a refused line: 2, --help: 0), else
// nothing. The records it reads come after the options.
std::optional<int> parse(QCommandLineParser& parser, const QStringList& arguments, const char* name)
{
    // The subcommand's own options must have been added before this call, as the line is parsed
    // here. QCommandLineParser skips the first argument as the program's name, so `arguments` has
    // to begin with such an element.
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("RECORDS"), QStringLiteral("Ledgers or results files (.csv, .jsonl)."),
                                 QStringLiteral("RECORDS..."));
    // parse() is used and not process(), which would end the program itself on an error or on
    // --help. Errors are looked at first: an unknown option together with --help gives 2, not the
    // help text.
    if (!parser.parse(arguments)) {
        say(QStringLiteral("kestrova-cli %1: %2").arg(QLatin1String(name), parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        const QByteArray help = parser.helpText().toUtf8();
        std::fwrite(help.constData(), 1, size_t(help.size()), stdout);
        return 0;
    }
    return std::nullopt;
}

// The tools of `dir` (--tools-dir), or the program's own; nullopt when `dir` is no folder.
std::optional<ToolRegistry> registryFor(const QString& dir)
{
    // An empty `dir` stands for no --tools-dir, and so does an option given with an empty value.
    // It has to be tested before isDir(), which would refuse it.
    if (dir.isEmpty())
        return ToolRegistry::program();
    if (!QFileInfo(dir).isDir())
        return std::nullopt;
    return ToolRegistry::usesSystemTools() ? ToolRegistry::forSystem(dir)
                                           : ToolRegistry::forToolsFolder(QFileInfo(dir).absoluteFilePath(), currentOsName());
}
}  // namespace

// Reads the records row by row and checks each result as it is read, so problems appear during the
// run. Lines about files go to standard output, the summary and the usage errors to standard
// error, which keeps redirected output to files alone. Exit code 2 means the check could not be
// done or finished, as opposed to 1 for problems found.
int runVerify(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Checks every converted file a ledger or results file lists. While the source is there, the\n"
        "result is compared with it as before deleting (pixels, the rebuilt JPEG, or that it decodes at\n"
        "its size and score); a source changed since is reported. Where the source is gone, the\n"
        "fingerprints taken at conversion prove what they can: a JPEG kept inside a JPEG XL must rebuild\n"
        "the deleted file bit for bit, any other result must be as it was made and decode. Problems are\n"
        "printed one per line; the exit code is 0 when there are none, 1 when there are."));
    const QCommandLineOption toolsOpt(QStringLiteral("tools-dir"), QStringLiteral("Use the tools in DIR."),
                                      QStringLiteral("DIR"));
    const QCommandLineOption allOpt(QStringLiteral("all"), QStringLiteral("Print a line for every file, not only for problems."));
    parser.addOptions({toolsOpt, allOpt});
    if (const auto code = parse(parser, arguments, "verify"))
        return *code;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        say(QStringLiteral("kestrova-cli verify: give the ledgers or results files to check (see --help)"));
        return 2;
    }
    const auto registry = registryFor(parser.isSet(toolsOpt) ? parser.value(toolsOpt) : QString());
    if (!registry) {
        say(QStringLiteral("kestrova-cli verify: --tools-dir: not a folder: %1").arg(parser.value(toolsOpt)));
        return 2;
    }
    // The braces matter: with parentheses this would declare a function taking a pointer to
    // ToolRunner. One checker serves all the record files, so its temporary names go on counting
    // from one file to the next.
    archive_check::Checker checker{ToolRunner(*registry)};
    using How = archive_check::Verdict::How;
    // Holds only the kinds of verdict that occurred; value() gives 0 for the others.
    QHash<How, int> counts;
    for (const QString& file : files) {
        const QString error = archive_check::readRows(file, [&](const Outcome& row, bool lossless) {
            // Rows that failed, were skipped or kept, or name no result have nothing to check and
            // are left out of the totals too.
            if (row.status != OutcomeStatus::Converted || row.result.isEmpty())
                return;
            const archive_check::Verdict v = checker.check(row, lossless);
            ++counts[v.how];
            if (v.how == How::Problem)
                out(terminal::row(v.id, row.result, v.message));
            else if (parser.isSet(allOpt))
                out(QStringLiteral("%1: %2").arg(terminal::escaped(row.result), v.message));
        });
        // A records file that cannot be read ends the run without a summary. Lines already printed
        // for earlier files stay, and later files are not opened.
        if (!error.isEmpty()) {
            say(QStringLiteral("kestrova-cli verify: %1").arg(error));
            return 2;
        }
    }
    // The total is the sum of the verdicts, so a result listed in two record files counts twice.
    // With 10 compared, 2 proven and 1 problem the summary says 13 results and the exit code is 1.
    const int all = counts.value(How::Compared) + counts.value(How::Proven) + counts.value(How::AsMade)
                    + counts.value(How::Decoded) + counts.value(How::Problem);
    say(QStringLiteral("%1 results: %2 compared with their sources, %3 proven to rebuild their deleted sources, %4 as they "
                       "were made, %5 only decoded; %6 problems")
            .arg(all)
            .arg(counts.value(How::Compared))
            .arg(counts.value(How::Proven))
            .arg(counts.value(How::AsMade))
            .arg(counts.value(How::Decoded))
            .arg(counts.value(How::Problem)));
    return counts.value(How::Problem) > 0 ? 1 : 0;
}

// Collects the rows of all the record files in one HtmlReport and writes it once at the end, so a
// records file that cannot be read leaves no report written. It returns 0 or 2; failed conversions
// in the records do not change that.
int runReport(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a report to look at in a browser from ledgers or results files: one HTML file with no\n"
        "scripts and nothing fetched from elsewhere, with the totals, a histogram of the savings, the\n"
        "files that saved least and scored lowest, every failure with its reason, and thumbnails before\n"
        "and after of the worst files and a sample of the rest (of the files still there)."));
    const QCommandLineOption outOpt({QStringLiteral("o"), QStringLiteral("output")}, QStringLiteral("The HTML file to write."),
                                    QStringLiteral("FILE"));
    const QCommandLineOption toolsOpt(QStringLiteral("tools-dir"), QStringLiteral("Use the tools in DIR."),
                                      QStringLiteral("DIR"));
    const QCommandLineOption noPicturesOpt(QStringLiteral("no-thumbnails"), QStringLiteral("Leave the thumbnails out."));
    parser.addOptions({outOpt, toolsOpt, noPicturesOpt});
    if (const auto code = parse(parser, arguments, "report"))
        return *code;
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || !parser.isSet(outOpt)) {
        say(QStringLiteral("kestrova-cli report: give -o FILE.html and the ledgers or results files (see --help)"));
        return 2;
    }
    // The registry is made even with --no-thumbnails, so a wrong --tools-dir is refused in either
    // case.
    const auto registry = registryFor(parser.isSet(toolsOpt) ? parser.value(toolsOpt) : QString());
    if (!registry) {
        say(QStringLiteral("kestrova-cli report: --tools-dir: not a folder: %1").arg(parser.value(toolsOpt)));
        return 2;
    }
    HtmlReport report;
    // Rows of every status are added, failures included, unlike in runVerify. The lossless flag
    // has no use here and is dropped.
    for (const QString& file : files)
        if (const QString e = archive_check::readRows(file, [&](const Outcome& o, bool) { report.add(o); }); !e.isEmpty()) {
            say(QStringLiteral("kestrova-cli report: %1").arg(e));
            return 2;
        }
    const ToolRunner runner(*registry);
    // This name hides the out() helper for the rest of the function.
    const QString out = parser.value(outOpt);
    // A null runner is how --no-thumbnails reaches the report. The report also gets the name of
    // the first records file, which exists because an empty list was refused above.
    if (const QString e = report.write(out, QFileInfo(files.first()).fileName(), parser.isSet(noPicturesOpt) ? nullptr : &runner);
        !e.isEmpty()) {
        say(QStringLiteral("kestrova-cli report: cannot write %1: %2").arg(out, e));
        return 2;
    }
    return 0;
}
