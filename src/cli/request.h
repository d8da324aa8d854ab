#pragma once

#include "model/log.h"
#include "model/records.h"

#include <QString>
#include <QStringList>

#include <optional>

// Everything a command line asks for, parsed and checked before anything runs. Reading it
// starts no process: only the files it names are read (--params, --settings, --files-from).
struct Request {
    enum class Action { Convert, DryRun, Watch, CheckTools, PrintParams, Help, Version };
    Action action = Action::Convert;
    // Help, Version, PrintParams: what to print on standard output.
    QString text;
    std::optional<klog::Level> logLevel;

    ConversionParams params;
    AppSettings settings;
    int threads = 1;
    QString toolsDir;  // empty: the program's own tools

    QStringList paths;        // as given on the command line
    bool filesFrom = false;   // --files-from was given
    QStringList listed;       // the paths it listed
    QString root;             // --root, empty when not given
    bool nulSeparated = false;
    int shardK = 0;
    int shardN = 1;

    // The files a run writes about itself, when given.
    std::optional<QString> reportPath;
    std::optional<QString> htmlPath;  // the report to look at (--html)
    std::optional<QString> resultsPath;
    std::optional<QString> failedListPath;
    std::optional<QString> ledgerPath;
    bool breakLock = false;
    bool retryFailed = false;

    QString watchDir;
    double settleSeconds = 3;
    double rescanSeconds = 30;

    bool json = false;
    bool quiet = false;
    bool strict = false;
};

struct ParsedRequest {
    Request request;
    QString error;  // non-empty: the command line is refused (exit 2) with this text
};

// `arguments` as the program was started, the program's name first.
ParsedRequest parseRequest(const QStringList& arguments);
