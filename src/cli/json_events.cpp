/*
 * Builds the run's events as JSON objects and prints each as one line on standard output. The
 * builders only assemble values; write alone does output, and tells interrupts when the reader is
 * gone. From then on later events are dropped without a further attempt.
 */
#include "cli/json_events.h"

#include "cli/interrupts.h"

#include "core/files/native_names.h"

#include <cmath>
#include <cstdio>

namespace json_events {
namespace {
std::string u8(const QString& s) { return s.toStdString(); }

// What an event tells of an item's files.
ordered_json withFiles(ordered_json e, const Outcome& o)
{
    // Unknown values become null, so the keys are always present. A negative size means unknown,
    // while 0 is written as a real size.
    e["source"] = u8(displayPath(o.source));
    e["result"] = o.result.isEmpty() ? ordered_json(nullptr) : ordered_json(u8(displayPath(o.result)));
    e["source_bytes"] = o.sourceBytes >= 0 ? ordered_json(o.sourceBytes) : ordered_json(nullptr);
    e["result_bytes"] = o.resultBytes >= 0 ? ordered_json(o.resultBytes) : ordered_json(nullptr);
    return e;
}
}  // namespace

ordered_json started(int n, const QString& source) { return {{"event", "started"}, {"n", n}, {"source", u8(source)}}; }

ordered_json canceled(int n, const QString& source) { return {{"event", "canceled"}, {"n", n}, {"source", u8(source)}}; }

// Without a number, "n" is written as null rather than left out.
ordered_json exception(std::optional<int> n, const QString& id, const QString& message, bool warning,
                       const Outcome& files)
{
    return withFiles({{"event", "exception"},
                      {"n", n ? ordered_json(*n) : ordered_json(nullptr)},
                      {"id", u8(id)},
                      {"message", u8(message)},
                      {"warning", warning}},
                     files);
}

ordered_json completed(const Outcome& o, int done, int total)
{
    ordered_json e = withFiles({{"event", "completed"}, {"n", o.n}}, o);
    e["status"] = u8(outcome::statusText(o.status));
    // Rounded to milliseconds: 1.23456 becomes 1235 / 1000 = 1.235.
    e["seconds"] = std::round(o.seconds * 1000.0) / 1000.0;
    e["done"] = done;
    e["total"] = total;
    return e;
}

// "skipped" carries the rejected inputs; the totals' own skipped count goes out as "existing".
ordered_json summary(const Summary& s)
{
    const BatchTotals& t = s.totals;
    return {{"event", "summary"},
            {"converted", t.converted},
            {"failed", s.failed},
            {"warnings", s.warnings},
            {"canceled", t.canceled},
            {"skipped", s.rejected},
            {"existing", t.skipped},
            {"saves_too_little", t.savedTooLittle},
            {"ledger_done", s.ledgerDone},
            {"ledger_failed", s.ledgerFailed},
            {"source_bytes", t.sourceBytes},
            {"result_bytes", t.resultBytes},
            {"seconds", s.seconds}};
}

void write(const ordered_json& event)
{
    // An indent of -1 keeps the event on one line, and invalid UTF-8 is replaced, where the
    // default handler would throw.
    const std::string line = event.dump(-1, ' ', false, ordered_json::error_handler_t::replace) + "\n";
    if (interrupts::wasOutputClosed())
        return;
    // The result is kept so that the flush still runs after a short write. Output is buffered, so
    // a closed pipe may show only at the flush.
    const bool written = std::fwrite(line.data(), 1, line.size(), stdout) == line.size();
    if (std::fflush(stdout) != 0 || !written)
        interrupts::outputClosed();
}

}  // namespace json_events
