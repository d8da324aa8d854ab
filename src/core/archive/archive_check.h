#pragma once

#include "core/tools/tool_runner.h"
#include "model/outcome.h"

#include <QString>
#include <QTemporaryDir>

#include <functional>

// Checks an archive's results long after their run: each converted row of a ledger or a
// results file, against its source while the source is there, else against the fingerprints
// (SHA-256) taken when it was converted. A JPEG kept inside a JPEG XL is proven to give its
// source back, bit for bit, for as long as the fingerprint is kept.
namespace archive_check {

// What one row came to.
struct Verdict {
    enum class How {
        Compared,     // checked against its source, as at conversion time
        Proven,       // the source is gone; the JPEG rebuilt from the result has its fingerprint
        AsMade,       // the source is gone; the result has its own fingerprint and decodes
        Decoded,      // nothing to compare with: the result decodes
        Problem,      // `id` and `message` say what is wrong
    };
    How how = How::Problem;
    QString id;
    QString message;
};

class Checker {
public:
    explicit Checker(ToolRunner runner) : m_runner(std::move(runner)) {}
    // `lossless`: what the records say of the settings, for rows that do not say how they
    // were checked (a run that deleted nothing).
    Verdict check(const Outcome& row, bool lossless);

private:
    QString decode(const QString& path, bool source);
    QString temp(const QString& ext);
    QString plainPath(const QString& path);
    bool storesLossless(const QString& result);
    Verdict compare(const Outcome& row, const QString& kind);
    ToolRunner m_runner;
    QTemporaryDir m_dir;
    int m_count = 0;
};

// Visits every row of a ledger (by its SQLite header) or a results file (CSV with its header
// line, or JSON Lines); `lossless` tells what a ledger's settings say (false for results
// files). An error text names the file and the problem.
QString readRows(const QString& path, const std::function<void(const Outcome&, bool lossless)>& visit);

}  // namespace archive_check
