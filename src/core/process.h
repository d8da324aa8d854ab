#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Starts external tools as child processes: no shell, every list element is one argument,
// no time limit. A tool that cannot be started throws OSError with the system's text.

// Runs arguments[0] with the rest as its arguments, optionally in `cwd`. Both output
// streams are captured and logged at DEBUG. Returns the tool's exit code, or -1 when it
// crashed (ended by a signal).
int runProcess(const QStringList& arguments, const QString& cwd = {});

// The same, but standard error is discarded and standard output is returned raw.
QByteArray runProcessOutput(const QStringList& arguments);

// Where decoding captured output as UTF-8 fails, the error text; empty when it is valid.
QString utf8DecodeError(const QByteArray& bytes);

// Ends every running tool at once and refuses to start new ones (the program is quitting).
// The workers of those tools report their items as canceled and remove their files.
void terminateRunningTools();
// Lets tools start again after terminateRunningTools (tests).
void allowToolsAgain();
