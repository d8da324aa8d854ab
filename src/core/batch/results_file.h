#pragma once

#include "model/outcome.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// A batch's outcomes, one row per item, written as each item ends: whatever stops the
// program, the file holds every item that finished before (a row cut short by a kill can
// only be the last). CSV with a header line, or JSON Lines when the name ends in ".jsonl".
// Paths are written as a person reads them (bytes that are not UTF-8 as U+FFFD).
class ResultsFile {
public:
    // Creates (or empties) the file and writes the CSV header; the system's error text on failure.
    QString open(const QString& path);
    // Appends the outcome's row; the system's error text on failure.
    QString write(const Outcome& outcome);
    bool isOpen() const { return m_file.isOpen(); }

    static QByteArray csvHeader();
    static QByteArray csvRow(const Outcome& outcome);
    static QByteArray jsonLine(const Outcome& outcome);

private:
    QFile m_file;
    bool m_json = false;
};

// The failed items' sources, one per line (or NUL-terminated), exactly as their bytes are
// on disk: ready for --files-from.
class FailedList {
public:
    QString open(const QString& path, bool nulSeparated);
    QString write(const Outcome& outcome);

private:
    QFile m_file;
    bool m_nul = false;
};
