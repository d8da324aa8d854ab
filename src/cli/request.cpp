/*
 * Turns the argument list into a filled Request, or into the text that refuses it. Requests that
 * only print are answered as early as their data allows; for the others the conversion records are
 * built in layers: the window's saved files, then files named by options, then single flags, then
 * a check of the combined result. The helpers write straight into the Request and return an error
 * text, empty on success, so after a refusal the Request may be half filled and only the error
 * counts. Order matters throughout, because later steps overwrite what earlier ones set.
 */
#include "cli/request.h"

#include "cli/cli_flags.h"
#include "cli/cli_options.h"
#include "cli/state_files.h"
#include "cli/terminal.h"
#include "model/constants.h"
#include "model/formats.h"
#include "model/window_files.h"
#include "core/files/json_file.h"
#include "model/tool_registry.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {

// Leaves one logical processor free, but never goes below one thread: 8 processors give 7, and 1
// gives 0, which is raised to 1.
int defaultThreads() { return std::max(1, QThread::idealThreadCount() - 1); }

// The window's ledger choice ({"enabled": …, "path": …}): its ledger, unless --ledger names one.
QString loadLedgerChoice(const QString& file, Request& r)
{
    nlohmann::ordered_json j;
    if (QString e = readJsonFile(file, j); !e.isEmpty())
        return QStringLiteral("%1: %2").arg(file, e);
    // Valid JSON can also be a list or a bare number, which has no keys to look up; it is refused
    // here instead of being taken for a ledger that is switched off.
    if (!j.is_object())
        return QStringLiteral("%1: expected an object").arg(file);
    const std::string path = stringOr(j, "path", std::string());
    // Both conditions must hold. A ledger that is switched off, or on without a path, leaves
    // ledgerPath unset, and the run goes on without one unless --ledger names a file.
    if (boolOr(j, "enabled", false) && !path.empty())
        r.ledgerPath = QString::fromStdString(path);
    return {};
}

// The state files and JSON files named by --from-gui, --settings and --params, in the order
// they apply: settings first (the window's start-up preferences depend on them).
QString loadRecords(const QCommandLineParser& parser, const QCommandLineOption& settingsOpt,
                    const QCommandLineOption& paramsOpt, bool fromGui, Request& r)
{
    // Both options may be given more than once; the values come in command line order, and the
    // files are loaded in that order into the same two records.
    QStringList settingsFiles = parser.values(settingsOpt);
    QStringList paramsFiles = parser.values(paramsOpt);
    // Whether a file gave the quality and effort (else -f takes the format's defaults): a tab's
    // state file or a --params file, not the files of Target Score or verification.
    bool settingsGiven = !paramsFiles.isEmpty();
    if (fromGui) {
        // Every file the window keeps, in the table's order, before the files named here.
        const QDir config(Constants::get().CONFIG_LOCATION);
        QStringList guiSettings, guiParams;
        for (const window_files::File& file : window_files::kFiles) {
            const QString f = config.filePath(QLatin1String(file.name));
            // A file the window has not written yet is no error: it is passed over and the record
            // keeps the values it has.
            if (!QFileInfo::exists(f))
                continue;
            switch (file.kind) {
            case window_files::Kind::Settings:
                guiSettings << f;
                break;
            // Only this kind marks quality and effort as given. With --from-gui and -f avif, a
            // saved tab keeps its own values, while a folder holding just files of the Params kind
            // lets the format's defaults apply.
            case window_files::Kind::TabState:
                settingsGiven = true;
                guiParams << f;
                break;
            case window_files::Kind::Params:
                guiParams << f;
                break;
            case window_files::Kind::Ledger:
                // Read at once and not queued like the other kinds, since it fills only ledgerPath
                // and depends on no other record. An unreadable ledger choice refuses the whole
                // command line.
                if (QString e = loadLedgerChoice(f, r); !e.isEmpty())
                    return e;
                break;
            }
        }
        // The window's files go in front so that files named on the command line are loaded after
        // them: --from-gui --params jxl.json gives OutputTab.json, ModifyTab.json, jxl.json when
        // both tabs were saved.
        settingsFiles = guiSettings + settingsFiles;
        paramsFiles = guiParams + paramsFiles;
    }
    for (const QString& f : settingsFiles)
        if (QString e = loadSettings(f, r.settings); !e.isEmpty())
            return e;
    // One pair of variables serves the whole loop over the params files. A thread count of 0 means
    // that no file gave one, and the default set by parseRequest then stays.
    int stateThreads = 0;
    bool fromState = false;
    for (const QString& f : paramsFiles)
        if (QString e = loadParams(f, r.params, &stateThreads, &fromState); !e.isEmpty())
            return e;
    // Runs after both loops because it reads the finished settings, and before the flags are
    // applied so that a flag on the command line still has the last word over a start-up
    // preference.
    if (fromState)
        state_files::applyStartupPreferences(r.settings, r.params);
    // Replaces the default but not the flag, as parseRequest reads --threads after this function
    // returns. On 8 logical processors with a saved count of 4, the run uses 4; adding --threads 2
    // makes it 2.
    if (stateThreads > 0)
        r.threads = stateThreads;
    // The flags come after all files, so they win over them. settingsGiven tells this step whether
    // quality and effort came from a file or whether -f may fill in the format's own defaults.
    if (QString e = cli_flags::apply(parser, r.params, r.settings, settingsGiven); !e.isEmpty())
        return e;
    // Validated only now, because a file and a flag can each be fine alone and contradict each
    // other together. Checking earlier would also refuse a file value that a flag was about to
    // replace.
    if (QString e = records::validate(r.params, r.settings); !e.isEmpty())
        return cli_flags::inFlagTerms(e, parser);
    // A target without a lossless mode would encode lossily, and a check that trusts the flag
    // would then let "Delete Original" remove the only exact copy.
    if (r.params.lossless && !formats::honoursLossless(r.params.format))
        return QStringLiteral("--lossless: %1 has no lossless mode; choose jxl, webp or png, or "
                              "smallest-lossless (or leave out --lossless)")
            .arg(QLatin1String(formats::of(r.params.format).cliWord));
    return {};
}

// Reads K/N into shardK and shardN. The fields are written before the range check, so they mean
// something only when the returned text is empty.
QString parseShard(const QString& value, Request& r)
{
    // Anything but exactly two parts leaves both ok flags false and is refused below: "3" gives
    // one part, "1/2/3" three. An empty part, as in "/4", fails in toInt.
    const QStringList kn = value.split(QLatin1Char('/'));
    bool okK = false, okN = false;
    if (kn.size() == 2) {
        r.shardK = kn[0].toInt(&okK);
        r.shardN = kn[1].toInt(&okN);
    }
    // K counts from 0, so for N = 4 the values 0 to 3 pass and "4/4" is refused. "0/1" is accepted
    // and equals the Request's defaults, one shard holding everything.
    if (!okK || !okN || r.shardN < 1 || r.shardK < 0 || r.shardK >= r.shardN)
        return QStringLiteral("--shard: expected K/N with 0 <= K < N, got %1").arg(value);
    return {};
}

// Leaves `into` untouched when the option was not given, which is how the defaults in Request (3
// seconds to settle, 30 between listings) survive.
QString parseSeconds(const QCommandLineParser& parser, const QCommandLineOption& o, double& into)
{
    if (!parser.isSet(o))
        return {};
    bool ok = false;
    into = parser.value(o).toDouble(&ok);
    if (!ok || into < 0.1 || into > 86400)
        return QStringLiteral("--%1: expected seconds from 0.1 to 86400").arg(o.names().first());
    return {};
}

}  // namespace

// The checks run in a fixed order and the first one that fails decides the error text. Early
// returns leave the later fields at their defaults, so a caller must look at error first and then
// at action before it relies on paths or record files.
ParsedRequest parseRequest(const QStringList& arguments)
{
    ParsedRequest out;
    Request& r = out.request;
    // Stores the message with the program's name in front and returns a copy of `out`, so callers
    // pass just the bare text and can write "return refuse(...)". It holds `out` by reference and
    // must not outlive this function.
    auto refuse = [&out](const QString& e) {
        out.error = QStringLiteral("kestrova-cli: %1").arg(e);
        return out;
    };
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts images and folders of images with the Kestrova engine.\n"
        "kestrova-cli merge [--results FILE] [--report FILE] LEDGER... merges the ledgers of a run's\n"
        "shards into one results file and report (see kestrova-cli merge --help).\n"
        "kestrova-cli verify RECORDS... checks every converted file a ledger or results file lists,\n"
        "against its source or the fingerprints taken at conversion (see kestrova-cli verify --help).\n"
        "kestrova-cli report RECORDS... -o FILE.html writes the report --html writes, from ledgers or\n"
        "results files.\n\n"
        "--params and --settings take a JSON object with any of the record's keys, or the window's own\n"
        "state files (OutputTab.json, ModifyTab.json, SettingsTab.json); --params may be given twice.\n"
        "Exit codes: 0 no errors, 1 some files failed (or, with --strict, converted with warnings; a path\n"
        "given that does not exist fails as C0),\n"
        "2 usage error or refused batch (also when --report, --results or --failed-list cannot be written),\n"
        "130 interrupted.\n\n"
        "--results writes one row per file as each file ends: CSV columns source, result, status\n"
        "(converted, skipped, failed, canceled), id, message, warnings (\"ID: message\" joined by \" | \"),\n"
        "source_bytes, result_bytes, width, height, seconds; JSON Lines with the same keys when FILE\n"
        "ends in .jsonl. --failed-list writes the failed files' paths for a retry with --files-from.\n\n"
        "--json writes one object per line: {\"event\":\"started\",n,source}, {\"event\":\"exception\",\n"
        "n,id,message,warning,source,result,source_bytes,result_bytes} for every error or warning row,\n"
        "{\"event\":\"completed\",n,source,status,result,source_bytes,result_bytes,seconds,done,total},\n"
        "{\"event\":\"canceled\",n,source} and at the end {\"event\":\"summary\",converted,failed,\n"
        "warnings,canceled,skipped,existing,saves_too_little,ledger_done,ledger_failed,source_bytes,\n"
        "result_bytes,seconds}.\n\n"
        "The flags -f, -q, -e, --lossless, -o, --keep-structure, --on-conflict, --resize, --metadata,\n"
        "--keep-dates, --delete-original and --set apply over --params; --print-params shows the result.\n\n"
        "KESTROVA_TOOLS=system takes the tools from PATH (or KESTROVA_TOOLS_DIR) instead of the bundled ones,\n"
        "after checking what they can do: a batch that needs a missing tool is refused, naming the tool\n"
        "and its package; every other batch runs (see --check-tools).\n\n"
        "Examples:\n"
        "  kestrova-cli -f avif -q 60 -o out/ ~/Pictures/trip\n"
        "  kestrova-cli -f jxl --resize long:1920 --metadata exiftool-preserve --print-params > preset.json\n"
        "  kestrova-cli --params jxl.json --report report.csv ~/Pictures/trip\n"
        "  kestrova-cli --from-gui --shard 0/4 --json /archive\n"
        "  kestrova-cli --params jxl.json --failed-list failed.txt ~/Pictures\n"
        "  kestrova-cli --params jxl.json --files-from failed.txt"));
    parser.addHelpOption();
    // -v stays the version, as it always was here; -V and --version are what other tools take.
    const QCommandLineOption versionOpt({QStringLiteral("V"), QStringLiteral("v"), QStringLiteral("version")},
                                        QStringLiteral("Print the version and exit."));
    parser.addOption(versionOpt);
    const QCommandLineOption paramsOpt(QStringLiteral("params"),
                                       QStringLiteral("Conversion parameters: a JSON object with any of the record's keys."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption settingsOpt(QStringLiteral("settings"),
                                         QStringLiteral("Application settings: a JSON object with any of the record's keys."),
                                         QStringLiteral("FILE"));
    const QCommandLineOption threadsOpt(QStringLiteral("threads"),
                                        QStringLiteral("Threads to use (default: logical processors - 1)."),
                                        QStringLiteral("N"));
    const QCommandLineOption toolsOpt(QStringLiteral("tools-dir"),
                                      QStringLiteral("Folder with the tools, laid out like bin/linux."),
                                      QStringLiteral("DIR"));
    const QCommandLineOption reportOpt(QStringLiteral("report"), QStringLiteral("Write the CSV report to FILE."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption htmlOpt(QStringLiteral("html"),
                                     QStringLiteral("Write a report to look at in a browser to FILE: totals, savings, the "
                                                    "worst files with thumbnails, every failure."),
                                     QStringLiteral("FILE"));
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Also log each tool's command line."));
    const QCommandLineOption debugOpt(QStringLiteral("debug"), QStringLiteral("Also log each tool's output."));
    const QCommandLineOption fromGuiOpt(QStringLiteral("from-gui"),
                                        QStringLiteral("Start from the window's saved Output, Modify and Settings tabs."));
    const QCommandLineOption filesFromOpt(QStringLiteral("files-from"),
                                          QStringLiteral("Read more paths from FILE, one per line (- for standard input)."),
                                          QStringLiteral("FILE"));
    // A name of one character makes this the short flag -0. It covers reading and writing alike,
    // so a failed list written with -0 can be given back through --files-from with -0, even when
    // names contain line breaks.
    const QCommandLineOption nulOpt(QStringLiteral("0"),
                                    QStringLiteral("Paths in --files-from and --failed-list are separated by NUL."));
    const QCommandLineOption resultsOpt(QStringLiteral("results"),
                                        QStringLiteral("Write one row per file to FILE as it ends (CSV, or JSON Lines "
                                                       "for a .jsonl name)."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption ledgerOpt(QStringLiteral("ledger"),
                                       QStringLiteral("Keep every file's outcome in the SQLite file FILE and skip the files "
                                                      "it lists as done under the same settings (one ledger per shard)."),
                                       QStringLiteral("FILE"));
    const QCommandLineOption breakLockOpt(QStringLiteral("break-lock"),
                                          QStringLiteral("With --ledger: take the ledger over from a run on another "
                                                         "machine that ended without releasing it (a node that died)."));
    const QCommandLineOption retryFailedOpt(QStringLiteral("retry-failed"),
                                            QStringLiteral("With --ledger: also convert the files that failed before."));
    const QCommandLineOption rootOpt(QStringLiteral("root"),
                                     QStringLiteral("The folder whose structure the files of --files-from keep (default: "
                                                    "the deepest folder holding them all)."),
                                     QStringLiteral("DIR"));
    const QCommandLineOption failedListOpt(QStringLiteral("failed-list"),
                                           QStringLiteral("Write the paths of the files that failed to FILE, one per line."),
                                           QStringLiteral("FILE"));
    const QCommandLineOption shardOpt(QStringLiteral("shard"),
                                      QStringLiteral("Convert only shard K of N (K from 0 to N-1), chosen by a stable "
                                                     "hash of each file's absolute path."),
                                      QStringLiteral("K/N"));
    const QCommandLineOption dryRunOpt(QStringLiteral("dry-run"),
                                       QStringLiteral("List the files this run would convert, with their output paths."));
    const QCommandLineOption jsonOpt(QStringLiteral("json"),
                                     QStringLiteral("Write progress events as JSON lines on standard output."));
    const QCommandLineOption watchOpt(QStringLiteral("watch"),
                                      QStringLiteral("Watch DIR and convert new and changed images in it once they have "
                                                     "stopped changing, until SIGINT or SIGTERM. With --ledger, also the "
                                                     "images already there that the ledger has not seen."),
                                      QStringLiteral("DIR"));
    const QCommandLineOption settleOpt(QStringLiteral("settle"),
                                       QStringLiteral("With --watch: seconds a file must stay unchanged (default 3)."),
                                       QStringLiteral("SECONDS"));
    const QCommandLineOption rescanOpt(QStringLiteral("rescan"),
                                       QStringLiteral("With --watch: seconds between full listings of DIR, for file "
                                                      "systems that report no changes (default 30)."),
                                       QStringLiteral("SECONDS"));
    const QCommandLineOption quietOpt(QStringLiteral("quiet"),
                                      QStringLiteral("Print only errors: no progress, notes or summary."));
    const QCommandLineOption strictOpt(QStringLiteral("strict"),
                                       QStringLiteral("Exit with 1 also when files converted with warnings (a damaged source)."));
    // An option declared above takes effect only once it is registered here; one that is left out
    // is unknown to the parser, and a command line using it is refused.
    parser.addOptions({paramsOpt, settingsOpt, fromGuiOpt, threadsOpt, toolsOpt, reportOpt, htmlOpt, resultsOpt, failedListOpt,
                       ledgerOpt, breakLockOpt, retryFailedOpt, filesFromOpt, rootOpt, nulOpt, shardOpt, dryRunOpt, watchOpt, settleOpt,
                       rescanOpt, jsonOpt, quietOpt, strictOpt, verboseOpt, debugOpt});
    // The conversion flags live in cli_flags but share this parser, because cli_flags::apply later
    // reads their values from it.
    parser.addOptions(cli_flags::options());
    const QCommandLineOption checkToolsOpt(QStringLiteral("check-tools"),
                                           QStringLiteral("Check the tools this run would use (each one's version, the "
                                                          "options the engine passes it, a small conversion) and exit."));
    parser.addOption(checkToolsOpt);
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("Image files and folders."),
                                 QStringLiteral("PATH..."));
    // parse only reports what it found, whereas QCommandLineParser::process would print and end
    // the program by itself. This keeps the wording and the exit code with the caller. A malformed
    // command line is refused even if it also holds --help.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // Help and version are answered before any file is read, so they work next to a --params file
    // that is broken or absent. Help wins when both are given.
    if (parser.isSet(QStringLiteral("help"))) {
        r.action = Request::Action::Help;
        r.text = parser.helpText();
        return out;
    }
    if (parser.isSet(versionOpt)) {
        r.action = Request::Action::Version;
        r.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
        return out;
    }
    // --debug is tested first and wins when both flags are given. With neither, logLevel stays
    // empty and main leaves the log threshold as it is.
    if (parser.isSet(debugOpt))
        r.logLevel = klog::Level::Debug;
    else if (parser.isSet(verboseOpt))
        r.logLevel = klog::Level::Info;

    r.quiet = parser.isSet(quietOpt);
    r.json = parser.isSet(jsonOpt);
    r.strict = parser.isSet(strictOpt);
    // Has to be set before loadRecords, which may replace it with the count from a saved state
    // file.
    r.threads = defaultThreads();
    if (const QString e = loadRecords(parser, settingsOpt, paramsOpt, parser.isSet(fromGuiOpt), r); !e.isEmpty())
        return refuse(e);
    // Comes after loadRecords so that the printed parameters are the merged and validated ones,
    // and before the path checks so that no PATH is needed. The options handled further down, such
    // as --threads or --shard, are not looked at in this case.
    if (parser.isSet(QStringLiteral("print-params"))) {
        r.action = Request::Action::PrintParams;
        r.text = QString::fromStdString(records::toJson(r.params).dump(4) + "\n");
        return out;
    }
    if (parser.isSet(threadsOpt)) {
        // toInt clears ok for text such as "abc" or "2.5"; 0 and negative numbers parse well and
        // are caught by the comparison.
        bool ok = false;
        r.threads = parser.value(threadsOpt).toInt(&ok);
        if (!ok || r.threads < 1)
            return refuse(QStringLiteral("--threads: expected a whole number of at least 1"));
    }
    r.paths = parser.positionalArguments();
    // Must be known before the path list is read a few lines below, since it decides how that list
    // is split.
    r.nulSeparated = parser.isSet(nulOpt);
    // Kept apart from the list itself: a list that turns out to be empty still counts as input
    // given, so the run ends with nothing to convert and is not refused for want of paths.
    r.filesFrom = parser.isSet(filesFromOpt);
    if (r.filesFrom) {
        QString e;
        r.listed = readPathList(parser.value(filesFromOpt), r.nulSeparated, &e);
        if (!e.isEmpty())
            return refuse(QStringLiteral("--files-from: %1").arg(e));
    }
    r.root = parser.value(rootOpt);
    if (parser.isSet(shardOpt))
        if (const QString e = parseShard(parser.value(shardOpt), r); !e.isEmpty())
            return refuse(e);
    // The watch and the dry run share the single action field, so they exclude each other.
    // --settle and --rescan are read in this branch only and have no effect without --watch.
    if (parser.isSet(watchOpt)) {
        r.action = Request::Action::Watch;
        r.watchDir = parser.value(watchOpt);
        // A watch takes its files from its one folder, so other sources of input are refused here
        // and not silently ignored.
        if (!r.paths.isEmpty() || r.filesFrom || parser.isSet(shardOpt) || parser.isSet(dryRunOpt))
            return refuse(QStringLiteral("--watch takes no PATH, --files-from, --shard or --dry-run"));
        if (!QFileInfo(r.watchDir).isDir())
            return refuse(QStringLiteral("--watch: not a folder: %1").arg(terminal::escaped(r.watchDir)));
        // Pairs of pointers let one loop serve both options and write through to the Request's own
        // fields; pairs of values would fill copies.
        for (const auto& [o, value] : {std::pair{&settleOpt, &r.settleSeconds}, std::pair{&rescanOpt, &r.rescanSeconds}})
            if (const QString e = parseSeconds(parser, *o, *value); !e.isEmpty())
                return refuse(e);
    } else if (parser.isSet(dryRunOpt)) {
        r.action = Request::Action::DryRun;
    }
    // The environment variable is checked here, so a misspelt value is refused before any tool is
    // looked for. Help, version and --print-params have returned by now and do not depend on it.
    if (const QString chosen = ToolRegistry::unknownToolsChoice(); !chosen.isEmpty())
        return refuse(QStringLiteral("KESTROVA_TOOLS: \"%1\" is not one of bundled, system").arg(chosen));
    // Checked before --check-tools returns, because that action has to examine the tools in this
    // folder.
    if (parser.isSet(toolsOpt)) {
        r.toolsDir = parser.value(toolsOpt);
        if (!QFileInfo(r.toolsDir).isDir())
            return refuse(QStringLiteral("--tools-dir: not a folder: %1").arg(r.toolsDir));
    }
    // Replaces a Watch or DryRun action chosen above. It returns before the test for paths, so the
    // tools can be checked without naming any image.
    if (parser.isSet(checkToolsOpt)) {
        r.action = Request::Action::CheckTools;
        return out;
    }
    // By now only Convert and DryRun need a path. A watch has its folder, and --files-from counts
    // even when its list is empty.
    if (r.paths.isEmpty() && !r.filesFrom && r.action != Request::Action::Watch)
        return refuse(QStringLiteral("no files or folders given (see --help)"));
    // Keeps "not given" apart from "given but empty": an option that is absent yields no value,
    // while --report= yields an empty string that is passed on.
    auto given = [&parser](const QCommandLineOption& o) {
        return parser.isSet(o) ? std::optional<QString>(parser.value(o)) : std::nullopt;
    };
    r.reportPath = given(reportOpt);
    r.htmlPath = given(htmlOpt);
    r.resultsPath = given(resultsOpt);
    r.failedListPath = given(failedListOpt);
    // Assigned only when the flag is there. Going through `given`, as the lines above do, would
    // erase the ledger path that --from-gui may have loaded.
    if (parser.isSet(ledgerOpt))
        r.ledgerPath = parser.value(ledgerOpt);
    r.breakLock = parser.isSet(breakLockOpt);
    r.retryFailed = parser.isSet(retryFailedOpt);
    return out;
}
