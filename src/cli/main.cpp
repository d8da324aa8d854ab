// kestrova-cli: converts files and folders without a window, with the same engine,
// checks, naming and report as the window.

#include "cli/archive.h"
#include "cli/cli_flags.h"
#include "cli/cli_options.h"
#include "cli/progress_line.h"
#include "cli/state_files.h"
#include "core/batch/batch_context.h"
#include "core/batch/batch_driver.h"
#include "core/engine/errors.h"
#include "core/archive/watch_session.h"
#include "core/files/fs_utils.h"
#include "core/files/native_names.h"
#include "core/files/pathing.h"
#include "model/log.h"
#include "core/tools/process.h"
#include "core/batch/report.h"
#include "core/files/record_files.h"
#include "core/batch/results_file.h"
#include "core/files/unique_items.h"
#include "model/constants.h"
#include "core/batch/task_status.h"
#include "core/tools/tool_check.h"
#include "core/tools/tool_features.h"
#include "core/batch/time_left.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

int terminalColumns()
{
    winsize w{};
    if (::ioctl(STDERR_FILENO, TIOCGWINSZ, &w) == 0 && w.ws_col > 0)
        return w.ws_col;
    return 80;
}

volatile std::sig_atomic_t g_interrupts = 0;
volatile std::sig_atomic_t g_stopNow = 0;

// A first Ctrl+C cancels the batch and lets running tools finish their file. A second one,
// or SIGTERM (a job scheduler's time limit), also ends the running tools; the workers then
// remove their temporary files and the program leaves with 130. A third: leave at once.
void onInterrupt(int sig)
{
    g_interrupts = g_interrupts + 1;
    task_status::cancel();
    if (sig == SIGTERM || g_interrupts > 1)
        g_stopNow = 1;
    if (g_interrupts > 2)
        ::_exit(130);
}

void err(const QString& text)
{
    const QByteArray b = text.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
    std::fflush(stderr);
}

// A file name as one line of text: control characters (a newline in a name) are written as
// escapes, so a line-based reader of standard error sees one event per line.
QString escaped(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            out += QStringLiteral("\\t");
        else if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else if (c == QLatin1Char('\\'))
            out += QStringLiteral("\\\\");
        else
            out += c;
    }
    return out;
}

QString oneLine(QString s)
{
    return s.replace(QLatin1Char('\n'), QLatin1Char(' '));
}

int defaultThreads()
{
    return std::max(1, QThread::idealThreadCount() - 1);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kestrova-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VERSION));
    if (argc > 1 && QByteArray(argv[1]) == "merge") {
        QStringList mergeArgs{QString::fromLocal8Bit(argv[0])};
        for (int i = 2; i < argc; ++i)
            mergeArgs << decodeNativeName(QByteArray(argv[i]));
        return runMerge(mergeArgs);
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Converts images and folders of images with the Kestrova engine.\n"
        "kestrova-cli merge [--results FILE] [--report FILE] LEDGER... merges the ledgers of a run's\n"
        "shards into one results file and report (see kestrova-cli merge --help).\n\n"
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
        "warnings,canceled,skipped,existing,source_bytes,result_bytes,seconds}.\n\n"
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
    const QCommandLineOption verboseOpt(QStringLiteral("verbose"), QStringLiteral("Also log each tool's command line."));
    const QCommandLineOption debugOpt(QStringLiteral("debug"), QStringLiteral("Also log each tool's output."));
    const QCommandLineOption fromGuiOpt(QStringLiteral("from-gui"),
                                        QStringLiteral("Start from the window's saved Output, Modify and Settings tabs."));
    const QCommandLineOption filesFromOpt(QStringLiteral("files-from"),
                                          QStringLiteral("Read more paths from FILE, one per line (- for standard input)."),
                                          QStringLiteral("FILE"));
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
    parser.addOptions({paramsOpt, settingsOpt, fromGuiOpt, threadsOpt, toolsOpt, reportOpt, resultsOpt, failedListOpt,
                       ledgerOpt, breakLockOpt, retryFailedOpt, filesFromOpt, rootOpt, nulOpt, shardOpt, dryRunOpt, watchOpt, settleOpt,
                       rescanOpt, jsonOpt, quietOpt, strictOpt, verboseOpt, debugOpt});
    parser.addOptions(cli_flags::options());
    const QCommandLineOption checkToolsOpt(QStringLiteral("check-tools"),
                                           QStringLiteral("Check the tools this run would use (each one's version, the "
                                                          "options the engine passes it, a small conversion) and exit."));
    parser.addOption(checkToolsOpt);
    parser.addPositionalArgument(QStringLiteral("PATH"), QStringLiteral("Image files and folders."),
                                 QStringLiteral("PATH..."));
    // Arguments as given, also file names that are not valid UTF-8.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << decodeNativeName(QByteArray(argv[i]));
    if (!parser.parse(arguments)) {
        err(QStringLiteral("kestrova-cli: %1").arg(parser.errorText()));
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(versionOpt))
        parser.showVersion();

    if (parser.isSet(debugOpt))
        klog::setThreshold(klog::Level::Debug);
    else if (parser.isSet(verboseOpt))
        klog::setThreshold(klog::Level::Info);

    const bool quiet = parser.isSet(quietOpt);
    CliOptions opt;
    opt.threads = defaultThreads();
    int stateThreads = 0;
    // Settings first: the window's start-up preferences depend on them.
    QStringList settingsFiles = parser.values(settingsOpt);
    QStringList paramsFiles = parser.values(paramsOpt);
    if (parser.isSet(fromGuiOpt)) {
        const QDir config(Constants::get().CONFIG_LOCATION);
        auto existing = [&](const char* name) {
            const QString f = config.filePath(QLatin1String(name));
            return QFileInfo::exists(f) ? QStringList{f} : QStringList{};
        };
        settingsFiles.prepend(existing("SettingsTab.json").value(0));
        paramsFiles = existing("OutputTab.json") + existing("ModifyTab.json") + paramsFiles;
        settingsFiles.removeAll(QString());
    }
    for (const QString& f : settingsFiles)
        if (QString e = loadSettings(f, opt.settings); !e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: %1").arg(e));
            return 2;
        }
    bool fromState = false;
    for (const QString& f : paramsFiles)
        if (QString e = loadParams(f, opt.params, &stateThreads, &fromState); !e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: %1").arg(e));
            return 2;
        }
    if (fromState)
        state_files::applyStartupPreferences(opt.settings, opt.params);
    if (stateThreads > 0)
        opt.threads = stateThreads;
    if (QString e = cli_flags::apply(parser, opt.params, opt.settings, !paramsFiles.isEmpty()); !e.isEmpty()) {
        err(QStringLiteral("kestrova-cli: %1").arg(e));
        return 2;
    }
    if (QString e = records::validate(opt.params, opt.settings); !e.isEmpty()) {
        err(QStringLiteral("kestrova-cli: %1").arg(cli_flags::inFlagTerms(e, parser)));
        return 2;
    }
    if (parser.isSet(QStringLiteral("print-params"))) {
        const std::string text = records::toJson(opt.params).dump(4) + "\n";
        std::fwrite(text.data(), 1, text.size(), stdout);
        return 0;
    }
    if (parser.isSet(threadsOpt)) {
        bool ok = false;
        opt.threads = parser.value(threadsOpt).toInt(&ok);
        if (!ok || opt.threads < 1) {
            err(QStringLiteral("kestrova-cli: --threads: expected a whole number of at least 1"));
            return 2;
        }
    }
    opt.paths = parser.positionalArguments();
    QStringList listed;
    if (parser.isSet(filesFromOpt)) {
        QString e;
        listed = readPathList(parser.value(filesFromOpt), parser.isSet(nulOpt), &e);
        if (!e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: --files-from: %1").arg(e));
            return 2;
        }
    }
    int shardK = 0, shardN = 1;
    if (parser.isSet(shardOpt)) {
        const QStringList kn = parser.value(shardOpt).split(QLatin1Char('/'));
        bool okK = false, okN = false;
        if (kn.size() == 2) {
            shardK = kn[0].toInt(&okK);
            shardN = kn[1].toInt(&okN);
        }
        if (!okK || !okN || shardN < 1 || shardK < 0 || shardK >= shardN) {
            err(QStringLiteral("kestrova-cli: --shard: expected K/N with 0 <= K < N, got %1").arg(parser.value(shardOpt)));
            return 2;
        }
    }
    const bool watch = parser.isSet(watchOpt);
    double settleSeconds = 3, rescanSeconds = 30;
    if (watch) {
        if (!opt.paths.isEmpty() || parser.isSet(filesFromOpt) || parser.isSet(shardOpt) || parser.isSet(dryRunOpt)) {
            err(QStringLiteral("kestrova-cli: --watch takes no PATH, --files-from, --shard or --dry-run"));
            return 2;
        }
        if (!QFileInfo(parser.value(watchOpt)).isDir()) {
            err(QStringLiteral("kestrova-cli: --watch: not a folder: %1").arg(escaped(parser.value(watchOpt))));
            return 2;
        }
        for (const auto& [o, value] : {std::pair{&settleOpt, &settleSeconds}, std::pair{&rescanOpt, &rescanSeconds}})
            if (parser.isSet(*o)) {
                bool ok = false;
                *value = parser.value(*o).toDouble(&ok);
                if (!ok || *value < 0.1 || *value > 86400) {
                    err(QStringLiteral("kestrova-cli: --%1: expected seconds from 0.1 to 86400").arg(o->names().first()));
                    return 2;
                }
            }
    }
    if (const QString chosen = ToolRegistry::unknownToolsChoice(); !chosen.isEmpty()) {
        err(QStringLiteral("kestrova-cli: KESTROVA_TOOLS: \"%1\" is not one of bundled, system").arg(chosen));
        return 2;
    }
    ToolRegistry registry = ToolRegistry::program();
    if (parser.isSet(toolsOpt)) {
        const QString dir = parser.value(toolsOpt);
        if (!QFileInfo(dir).isDir()) {
            err(QStringLiteral("kestrova-cli: --tools-dir: not a folder: %1").arg(dir));
            return 2;
        }
        registry = ToolRegistry::usesSystemTools()
                       ? ToolRegistry::forSystem(dir)
                       : ToolRegistry::forToolsFolder(QFileInfo(dir).absoluteFilePath(), currentOsName());
    }
    // The system's tools are checked before they are trusted with a batch (once per tool file);
    // what they cannot do refuses only the batches that need it.
    if (parser.isSet(checkToolsOpt) || (ToolRegistry::usesSystemTools() && !parser.isSet(dryRunOpt))) {
        const QList<tool_check::Result> checked = tool_check::checkAll(registry, tool_check::defaultCacheFile());
        const tool_features::Availability available = tool_features::apply(checked, registry);
        if (parser.isSet(checkToolsOpt)) {
            // One line per tool: ok, FAIL (found but cannot be used) or none (not found).
            for (const tool_check::Result& r : checked) {
                const bool found = !r.path.isEmpty() && QFileInfo(r.path).isFile();
                const QString package = tool_features::packageOf(r.tool);
                const QString where = found ? QString::fromLocal8Bit(nativePath(r.path))
                                      : package.isEmpty() ? QStringLiteral("not found")
                                                          : QStringLiteral("not found (package %1)").arg(package);
                std::printf("%-12s %-10s %s  %s\n", qPrintable(r.tool), qPrintable(r.version.isEmpty() ? "-" : r.version),
                            !found ? "none" : r.problems.isEmpty() ? "ok  " : "FAIL", qPrintable(where));
            }
            std::fflush(stdout);
            bool complete = true;
            for (const tool_check::Result& r : checked)
                if (!r.path.isEmpty() && QFileInfo(r.path).isFile())
                    for (const QString& p : r.problems)
                        err(QStringLiteral("kestrova-cli: %1").arg(p));
            for (const QString& why : available.formats) {
                err(QStringLiteral("kestrova-cli: not available: %1").arg(why));
                complete = false;
            }
            for (const QString& why : {available.targetScore, available.exifTool})
                if (!why.isEmpty()) {
                    err(QStringLiteral("kestrova-cli: not available: %1").arg(why));
                    complete = false;
                }
            for (const QString& note : available.notes)
                err(QStringLiteral("kestrova-cli: note: %1").arg(note));
            // 0: every target and mode can be used (some perhaps another way, as noted).
            return complete ? 0 : 2;
        }
        if (const QStringList refused = tool_features::refusals(available, opt.params); !refused.isEmpty()) {
            err(QStringLiteral("kestrova-cli: the system's tools (KESTROVA_TOOLS=system) cannot make this batch:"));
            for (const QString& p : refused)
                err(QStringLiteral("  %1").arg(p));
            return 2;
        }
        if (!quiet)
            for (const QString& note : available.notes)
                err(QStringLiteral("kestrova-cli: note: %1").arg(note));
    }
    if (opt.paths.isEmpty() && !parser.isSet(filesFromOpt) && !watch) {
        err(QStringLiteral("kestrova-cli: no files or folders given (see --help)"));
        return 2;
    }
    // A path given that is not there, or a folder that cannot be listed, is a failed row of its
    // own: reported with the others, and the run's exit says so.
    QList<Outcome> missing;
    for (const QString& p : opt.paths + listed) {
        Outcome o;
        o.source = QFileInfo(p).absoluteFilePath();
        if (!std::filesystem::exists(std::filesystem::symlink_status(fsPath(p)))) {
            o.id = QString::fromLatin1(errid::C0.id);
            o.message = QString::fromLatin1(errid::C0.text);
        } else if (QFileInfo(p).isDir() && !(QFileInfo(p).isReadable() && QFileInfo(p).isExecutable())) {
            o.id = QString::fromLatin1(errid::S7.id);
            o.message = QString::fromLatin1(errid::S7.text).arg(QStringLiteral("The folder cannot be listed (permission denied)."));
        } else {
            continue;
        }
        missing.append(o);
    }


    int rejected = 0;
    QList<Item> items = collectItems(opt.paths, &rejected);
    if (!listed.isEmpty()) {
        QString root = parser.value(rootOpt);
        if (root.isEmpty())  // the deepest folder that holds every listed file
            for (const QString& f : listed)
                root = commonFolder(root, QFileInfo(f).absolutePath());
        if (!QFileInfo(root).isDir()) {
            err(QStringLiteral("kestrova-cli: --root: not a folder: %1").arg(escaped(root)));
            return 2;
        }
        QStringList outside;
        items = uniqueItems(items + collectListed(listed, root, &rejected, &outside));  // each file once
        if (!outside.isEmpty()) {
            err(QStringLiteral("kestrova-cli: --files-from: %1 paths are not under %2, e.g. %3")
                    .arg(outside.size())
                    .arg(escaped(root), escaped(outside.first())));
            return 2;
        }
    }
    // Results of this run's own sources, made by an earlier run or another shard, are no new
    // images; left out before the shards are cut, so every shard agrees.
    int ownResults = 0;
    items = withoutOwnResults(items, resultExtensions(opt.params.format), &ownResults);
    if (ownResults > 0 && !quiet)
        err(QStringLiteral("kestrova-cli: %1 results of an earlier run left out (results of the given images, or already in the target format)").arg(ownResults));
    if (shardN > 1) {
        items = inShard(items, shardK, shardN);
        // A path that is not there is reported by the one shard it would belong to.
        QList<Outcome> mine;
        for (const Outcome& o : std::as_const(missing))
            if (!inShard({Item{o.source, QString()}}, shardK, shardN).isEmpty())
                mine.append(o);
        missing = mine;
    }

    // The files this run writes about itself are never an input, nor one another.
    {
        QList<RecordFile> records;
        for (const auto& [o, name] : {std::pair{&resultsOpt, "--results"}, std::pair{&failedListOpt, "--failed-list"},
                                      std::pair{&reportOpt, "--report"}, std::pair{&ledgerOpt, "--ledger"}})
            if (parser.isSet(*o))
                records.append({QLatin1String(name), parser.value(*o), o == &ledgerOpt});
        QStringList scanned;
        for (const QString& p : std::as_const(opt.paths))
            if (QFileInfo(p).isDir())
                scanned << p;
        if (watch)
            scanned << parser.value(watchOpt);
        if (const QString e = checkRecordFiles(records, items, scanned); !e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: %1").arg(e));
            return 2;
        }
    }

    // The ledger takes out what an earlier run finished under the same settings, and every
    // result of an earlier run.
    Ledger ledger;
    const qint64 settingsKey = Ledger::settingsKey(opt.params, opt.settings);
    LedgerFiltered filtered;
    if (parser.isSet(ledgerOpt)) {
        const QString path = parser.value(ledgerOpt);
        const bool readOnly = parser.isSet(dryRunOpt);
        if (!(readOnly && !QFileInfo::exists(path))) {
            if (const QString e = readOnly ? ledger.openReadOnly(path) : ledger.open(path, parser.isSet(breakLockOpt));
                !e.isEmpty()) {
                err(QStringLiteral("kestrova-cli: --ledger: %1").arg(e));
                return 2;
            }
            if (!readOnly)
                ledger.setSettings(records::toJson(opt.params));
            // A resume may have nothing left to convert: it still removes what killed runs left
            // in the output folders of the files it covers.
            if (!readOnly)
                removeAbandonedTemporaries(items, opt.params);
            items = filterByLedger(ledger, items, settingsKey, parser.isSet(retryFailedOpt), &filtered);
            // A source an earlier run converted may be gone since ("Delete Original"): done, not missing.
            missing.removeIf([&](const Outcome& o) {
                if (!ledger.doneBefore(o.source, settingsKey))
                    return false;
                ++filtered.done;
                return true;
            });
            if (!filtered.error.isEmpty()) {
                err(QStringLiteral("kestrova-cli: --ledger: %1").arg(filtered.error));
                return 2;
            }
        }
    }
    const bool json = parser.isSet(jsonOpt);
    auto event = [&](const ordered_json& e) {
        const std::string line = e.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fflush(stdout);
    };
    auto u8 = [](const QString& s) { return s.toStdString(); };

    if (parser.isSet(dryRunOpt)) {
        // Under "Skip", a result that is already there means the file will be skipped.
        const bool skip = opt.params.if_file_exists == Collision::Skip;
        SiblingIndex siblings;
        for (const Item& item : items) {
            const QString planned = plannedOutput(item, opt.params, &siblings);
            const bool taken = skip && std::filesystem::exists(std::filesystem::symlink_status(fsPath(planned)));
            std::printf("%s\t%s%s\n", nativePath(item.first).constData(), nativePath(planned).constData(),
                        taken ? "\tskip" : "");
        }
        for (const Outcome& o : std::as_const(missing))
            err(QStringLiteral("[%1] %2: %3").arg(o.id, escaped(displayPath(o.source)), o.message));
        if (items.isEmpty() && !quiet)
            err(QStringLiteral("kestrova-cli: nothing to convert"));
        return missing.isEmpty() ? 0 : 1;
    }

    auto writeReport = [&](const QList<report::Row>& rows) {
        if (!parser.isSet(reportOpt))
            return true;
        const report::ReportData data =
            report::merge({report::outputSection(opt.params), report::modifySections(opt.params)});
        if (const QString e = saveWhole(parser.value(reportOpt), report::build(data, rows, currentOsName()));
            !e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: Failed to save file %1: %2").arg(escaped(parser.value(reportOpt)), e));
            return false;
        }
        return true;
    };
    auto ledgerLine = [&] {
        QStringList parts;
        if (filtered.done > 0)
            parts << QStringLiteral("%1 done before").arg(filtered.done);
        if (filtered.failedBefore > 0)
            parts << QStringLiteral("%1 failed before (--retry-failed converts them again)").arg(filtered.failedBefore);
        if (filtered.results > 0)
            parts << QStringLiteral("%1 results of earlier runs left out").arg(filtered.results);
        if (filtered.reconverted > 0)
            parts << QStringLiteral("%1 converted before whose result is gone, converted again").arg(filtered.reconverted);
        return parts.isEmpty() ? QString() : QStringLiteral("ledger: ") + parts.join(QStringLiteral(", "));
    };

    // Creates the --results and --failed-list files; false (after saying why) when one cannot be.
    auto openRecords = [&](ResultsFile& results, FailedList& failedList) {
        if (parser.isSet(resultsOpt))
            if (const QString e = results.open(parser.value(resultsOpt)); !e.isEmpty()) {
                err(QStringLiteral("kestrova-cli: --results: cannot write %1: %2").arg(escaped(parser.value(resultsOpt)), e));
                return false;
            }
        if (parser.isSet(failedListOpt))
            if (const QString e = failedList.open(parser.value(failedListOpt), parser.isSet(nulOpt)); !e.isEmpty()) {
                err(QStringLiteral("kestrova-cli: --failed-list: cannot write %1: %2")
                        .arg(escaped(parser.value(failedListOpt)), e));
                return false;
            }
        return true;
    };

    // The rows of the paths given that are not there.
    QList<report::Row> missingRows;
    auto writeMissing = [&](ResultsFile& results, FailedList& failedList) {
        for (const Outcome& o : std::as_const(missing)) {
            err(QStringLiteral("[%1] %2: %3").arg(o.id, escaped(displayPath(o.source)), o.message));
            if (const QString e = results.write(o); !e.isEmpty())
                err(QStringLiteral("kestrova-cli: --results: writing failed: %1").arg(e));
            if (const QString e = failedList.write(o); !e.isEmpty())
                err(QStringLiteral("kestrova-cli: --failed-list: writing failed: %1").arg(e));
            missingRows.append({o.id, o.message, o.source});
            if (json)
                event({{"event", "exception"}, {"n", nullptr}, {"id", u8(o.id)}, {"message", u8(o.message)},
                       {"warning", false}, {"source", u8(displayPath(o.source))}, {"result", nullptr},
                       {"source_bytes", nullptr}, {"result_bytes", nullptr}});
        }
    };

    // Nothing to convert (an empty shard, everything done before): an empty report and an
    // empty results file, and success, so that a scheduler's job array stays green.
    if (items.isEmpty() && !watch) {
        ResultsFile results;
        FailedList failedList;
        if (!openRecords(results, failedList))
            return 2;
        writeMissing(results, failedList);
        if (!writeReport(missingRows))
            return 2;
        if (const QString l = ledgerLine(); !l.isEmpty() && !quiet)
            err(l);
        if (json)
            event({{"event", "summary"}, {"converted", 0}, {"failed", int(missing.size())}, {"warnings", 0}, {"canceled", 0},
                   {"skipped", rejected}, {"existing", 0}, {"ledger_done", filtered.done},
                   {"ledger_failed", filtered.failedBefore}, {"source_bytes", 0}, {"result_bytes", 0}, {"seconds", 0}});
        if (!quiet || !missing.isEmpty())
            err(QStringLiteral("kestrova-cli: nothing to convert (%1 skipped: not an accepted image%2)")
                    .arg(rejected)
                    .arg(missing.isEmpty() ? QString() : QStringLiteral(", %1 failed").arg(missing.size())));
        return missing.isEmpty() ? 0 : 1;
    }

    QList<Notice> notices;
    if (auto refusal = BatchDriver::safetyChecks(opt.params, watch ? 1 : int(items.size()), &notices)) {
        err(QStringLiteral("%1: %2").arg(refusal->title, oneLine(refusal->text)));
        if (!refusal->details.isEmpty())
            err(QStringLiteral("  %1").arg(refusal->details));
        return 2;
    }
    for (const Notice& n : notices)
        if (!quiet)
            err(QStringLiteral("%1: %2").arg(n.title, oneLine(n.text)));

    // The results files are created before anything converts: one that cannot be written
    // refuses the batch, rather than a batch whose record is lost.
    ResultsFile results;
    FailedList failedList;
    if (!openRecords(results, failedList))
        return 2;
    writeMissing(results, failedList);
    bool recordLost = false;
    auto record = [&](const QString& option, const QString& error) {
        if (error.isEmpty() || recordLost)
            return;
        recordLost = true;
        if (option == QLatin1String("--ledger")) {
            // What cannot be recorded would be converted again by the next run: stop here.
            err(QStringLiteral("kestrova-cli: --ledger: writing failed: %1; stopping (the files under way finish, "
                               "the rest is left for the next run)").arg(error));
            task_status::cancel();
            g_interrupts = g_interrupts + 1;
            return;
        }
        err(QStringLiteral("kestrova-cli: %1: writing failed: %2").arg(option, error));
    };

    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);

    BatchDriver driver(registry);
    std::unique_ptr<WatchSession> session;
    QList<report::Row> rows;
    int warnings = 0;
    // The progress line: on a terminal only, never beside --json's events or with --quiet.
    const bool tty = ::isatty(STDERR_FILENO) && !json && !quiet;
    QElapsedTimer clock;
    clock.start();
    int total = 0;
    int doneCount = 0;
    QString timeLeftText;
    TimeLeft timeLeft;
    QString currentFile;
    auto progress = [&](int done) {
        if (!tty)
            return;
        doneCount = done;
        const BatchTotals sofar = session ? session->totals() : driver.totals();
        const QString line = QStringLiteral("\r\x1b[2K")
                             + progress_line::render({done, total, sofar.sourceBytes, sofar.resultBytes, timeLeftText,
                                                      currentFile},
                                                     terminalColumns());
        const QByteArray b = line.toUtf8();
        std::fwrite(b.constData(), 1, size_t(b.size()), stderr);
        std::fflush(stderr);
    };
    QObject::connect(&driver, &BatchDriver::exception,
                     [&](const QString& id, const QString& msg, const QString& src, const QString& path) {
                         rows.append({id, msg, src});  // the shared report names no files
                         if (isWarningId(id))
                             ++warnings;
                         if (tty)
                             std::fputs("\r\x1b[2K", stderr);
                         err(QStringLiteral("[%1] %2: %3").arg(id, escaped(displayPath(path)), oneLine(msg)));
                     });
    // What the JSON events tell of an item's files.
    auto files = [&](ordered_json e, const Outcome& o) {
        e["source"] = u8(displayPath(o.source));
        e["result"] = o.result.isEmpty() ? ordered_json(nullptr) : ordered_json(u8(displayPath(o.result)));
        e["source_bytes"] = o.sourceBytes >= 0 ? ordered_json(o.sourceBytes) : ordered_json(nullptr);
        e["result_bytes"] = o.resultBytes >= 0 ? ordered_json(o.resultBytes) : ordered_json(nullptr);
        return e;
    };
    QHash<int, Outcome> ended;  // items whose record came, until their "completed" event
    QObject::connect(&driver, &BatchDriver::outcome, [&](const Outcome& o) {
        record(QStringLiteral("--ledger"), ledger.record(o, settingsKey));
        record(QStringLiteral("--results"), results.write(o));
        record(QStringLiteral("--failed-list"), failedList.write(o));
        if (!json)
            return;
        if (o.status == OutcomeStatus::Failed)
            event(files({{"event", "exception"}, {"n", o.n}, {"id", u8(o.id)}, {"message", u8(o.message)}, {"warning", false}}, o));
        for (const auto& [id, message] : o.warnings)
            event(files({{"event", "exception"}, {"n", o.n}, {"id", u8(id)}, {"message", u8(message)}, {"warning", true}}, o));
        if (o.status != OutcomeStatus::Canceled)
            ended.insert(o.n, o);
    });
    QObject::connect(&timeLeft, &TimeLeft::update_time_left, [&](const QString& text) {
        timeLeftText = text;
        progress(doneCount);
    });
    QObject::connect(&driver, &BatchDriver::itemCompleted, [&](int n, int done, int all) {
        timeLeft.addCompletedItem();
        progress(done);
        if (json) {
            const Outcome o = ended.take(n);
            ordered_json e = files({{"event", "completed"}, {"n", n}}, o);
            e["status"] = u8(outcome::statusText(o.status));
            e["seconds"] = std::round(o.seconds * 1000.0) / 1000.0;
            e["done"] = done;
            e["total"] = all;
            event(e);
        }
    });
    QObject::connect(&driver, &BatchDriver::workerStarted, [&](int n) {
        if (tty) {
            currentFile = QFileInfo(driver.items().getItem(n).first).fileName();
            progress(doneCount);
        }
        if (json)
            event({{"event", "started"}, {"n", n}, {"source", u8(driver.items().getItem(n).first)}});
    });
    QObject::connect(&driver, &BatchDriver::workerCanceled, [&](int n) {
        if (json)
            event({{"event", "canceled"}, {"n", n}, {"source", u8(driver.items().getItem(n).first)}});
    });
    int completed = 0, canceled = 0;
    QObject::connect(&driver, &BatchDriver::batchFinished, &app, [&](int c, int k) {
        completed = c;
        canceled = k;
        if (!watch) {
            app.quit();
            return;
        }
        timeLeft.stopCounting();
        if (tty)
            std::fputs("\r\x1b[2K", stderr);
    });

    // Signal handlers only set flags; ending the tools happens here, outside the handler.
    QTimer stopWatch;
    bool dropped = false;
    QObject::connect(&stopWatch, &QTimer::timeout, [&] {
        if (g_interrupts > 0 && !dropped) {
            dropped = true;
            if (session)
                session->stop();
            driver.dropQueue();
        }
        if (g_stopNow) {
            stopWatch.stop();
            terminateRunningTools();
        }
    });
    stopWatch.start(50);

    total = int(items.size());
    if (watch) {
        WatchSession::Options wo;
        wo.root = parser.value(watchOpt);
        wo.settleMs = int(settleSeconds * 1000);
        wo.pollMs = std::clamp(wo.settleMs / 4, 100, 1000);
        wo.rescanMs = int(rescanSeconds * 1000);
        wo.params = opt.params;
        wo.settings = opt.settings;
        wo.threads = opt.threads;
        std::optional<WatchSession::LedgerAccess> access;
        if (ledger.isOpen()) {
            const bool retry = parser.isSet(retryFailedOpt);
            access = WatchSession::LedgerAccess{
                [&, retry](const QList<Item>& next, const WatchSession::LedgerAccess::Done& done) {
                    LedgerFiltered f;
                    const QList<Item> left = filterByLedger(ledger, next, settingsKey, retry, &f);
                    filtered.done += f.done;
                    filtered.failedBefore += f.failedBefore;
                    filtered.results += f.results;
                    filtered.reconverted += f.reconverted;
                    done(left, f);
                },
                [&](const QString& path) { return ledger.listsAsResult(path); }};
        }
        session = std::make_unique<WatchSession>(driver, wo, access);
        QObject::connect(session.get(), &WatchSession::batchStarting, [&](int count) {
            if (!json && !quiet)
                err(QStringLiteral("watch: converting %1 file%2").arg(count).arg(count == 1 ? "" : "s"));
            total = count;
            timeLeft.startCounting(total);
        });
        QObject::connect(session.get(), &WatchSession::row, [&](const QString& id, const QString& msg, const QString& path) {
            err(QStringLiteral("[%1] %2: %3").arg(id, escaped(displayPath(path)), oneLine(msg)));
            if (json)
                event({{"event", "exception"}, {"n", nullptr}, {"id", u8(id)}, {"message", u8(msg)}, {"warning", true},
                       {"source", u8(displayPath(path))}, {"result", nullptr}, {"source_bytes", nullptr},
                       {"result_bytes", nullptr}});
        });
        QObject::connect(session.get(), &WatchSession::ledgerFailed,
                         [&](const QString& e) { record(QStringLiteral("--ledger"), e); });
        QObject::connect(session.get(), &WatchSession::finished, &app, [&] { app.quit(); });
        if (const QString e = session->start(); !e.isEmpty()) {
            err(QStringLiteral("kestrova-cli: --watch: %1").arg(e));
            return 2;
        }
        if (!json && !quiet)
            err(QStringLiteral("watch: watching %1 (Ctrl+C to stop)").arg(escaped(session->root())));
        app.exec();
        session->stop();
        if (tty)
            std::fputs("\r\x1b[2K", stderr);
    } else if (total > 0) {
        timeLeft.startCounting(total);  // right before the workers are submitted
        driver.setNotes(std::exchange(filtered.gone, {}));
        driver.setResume(ledger.isOpen());
        driver.start(opt.params, opt.settings, items, opt.threads);
        items = {};  // the driver keeps its own list; a million paths need not be held twice
        app.exec();
        timeLeft.stopCounting();
        if (tty)
            std::fputs("\r\x1b[2K", stderr);
    }

    if (!writeReport(missingRows + rows))
        return 2;
    if (const QString l = ledgerLine(); !l.isEmpty() && !quiet)
        err(l);

    Q_UNUSED(completed);
    Q_UNUSED(canceled);
    const BatchTotals t = session ? session->totals() : driver.totals();
    const int failed = t.failed + int(missing.size());
    if (json)
        event({{"event", "summary"},
               {"converted", t.converted},
               {"failed", failed},
               {"warnings", warnings},
               {"canceled", t.canceled},
               {"skipped", rejected},
               {"existing", t.skipped},
               {"saves_too_little", t.savedTooLittle},
               {"ledger_done", filtered.done},
               {"ledger_failed", filtered.failedBefore},
               {"source_bytes", t.sourceBytes},
               {"result_bytes", t.resultBytes},
               {"seconds", clock.elapsed() / 1000.0}});
    if (!quiet)
        err(QStringLiteral("%1 converted, %2 failed, %3 canceled, %4 skipped (not an accepted image)%5%6%7, %8 in %9 s")
            .arg(t.converted)
            .arg(failed)
            .arg(t.canceled)
            .arg(rejected)
            .arg(t.skipped > 0 ? QStringLiteral(", %1 skipped (result already there)").arg(t.skipped) : QString())
            .arg(t.savedTooLittle > 0 ? QStringLiteral(", %1 skipped (saves too little)").arg(t.savedTooLittle) : QString())
            .arg(warnings > 0 ? QStringLiteral(", %1 with warnings").arg(warnings) : QString())
            .arg(formatSaving(t.sourceBytes, t.resultBytes))
            .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    if (recordLost)
        return 2;
    if (g_interrupts > 0 && !watch)
        return 130;  // a watch ends by a signal: its exit says how its files went
    if (failed > 0 || (warnings > 0 && parser.isSet(strictOpt)))
        return 1;
    return 0;
}
