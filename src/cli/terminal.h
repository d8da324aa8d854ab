#pragma once

#include <QByteArray>
#include <QString>

// What the command line writes for people: lines on standard error.
namespace terminal {

// One line on standard error.
void err(const QString& text);
// A path as standard output takes it: its own bytes on Unix (also a name that is not valid
// UTF-8), UTF-8 on Windows (the console is set to UTF-8, see main).
QByteArray pathBytes(const QString& path);
// A file name as one line of text: control characters (a newline in a name) are written as
// escapes, so a line-based reader of standard error sees one event per line.
QString escaped(const QString& s);
QString oneLine(QString s);
// The row of an error or warning: "[ID] file: message".
QString row(const QString& id, const QString& path, const QString& message);
// Standard error's width when it is a terminal, else 80.
int columns();
bool isTerminal();
// Clears the progress line.
void clearLine();

}  // namespace terminal
