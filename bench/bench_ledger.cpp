// The ledger at archive scale: N outcomes stored through the program's own path (one commit
// per item), the cost per item at the start and at the end, a lookup's cost at the end, and
// the file's size. Usage: bench_ledger [N] [FOLDER] (default 10,000,000 in a temporary folder).

#include "core/archive/ledger.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const qint64 n = argc > 1 ? QByteArray(argv[1]).toLongLong() : 10'000'000;
    QTemporaryDir tmp(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/ledger-XXXXXX") : QString());
    const QString path = tmp.filePath(QStringLiteral("bench.sqlite"));
    const qint64 key = Ledger::settingsKey(ConversionParams(), AppSettings());
    auto owned = std::make_unique<Ledger>();
    Ledger& ledger = *owned;
    if (const QString e = ledger.open(path); !e.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(e));
        return 1;
    }
    // An archive's shape: 1000 photos to a folder, names like a camera's, results beside them.
    auto outcomeOf = [](qint64 i) {
        Outcome o;
        const QString folder = QStringLiteral("/archive/%1/%2").arg(2000 + i / 1'000'000).arg((i / 1000) % 1000, 3, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("IMG_%1").arg(i % 1000, 4, 10, QLatin1Char('0'));
        o.source = folder + QLatin1Char('/') + name + QStringLiteral(".jpg");
        o.result = QStringLiteral("/converted") + folder.mid(8) + QLatin1Char('/') + name + QStringLiteral(".jxl");
        o.status = i % 997 == 0 ? OutcomeStatus::Failed : OutcomeStatus::Converted;
        if (o.status == OutcomeStatus::Failed) {
            o.id = QStringLiteral("F2");
            o.message = QStringLiteral("Conversion failed (output not found).");
            o.result.clear();
        }
        o.sourceBytes = 3'000'000 + i % 100'000;
        o.sourceModifiedMs = 1'600'000'000'000 + i;
        o.resultBytes = o.result.isEmpty() ? -1 : 900'000 + i % 50'000;
        o.width = 4000;
        o.height = 3000;
        o.seconds = 1.25;
        return o;
    };
    const qint64 window = std::min<qint64>(10'000, n / 2);
    QElapsedTimer clock;
    clock.start();
    double firstUs = 0, lastUs = 0;
    qint64 windowStart = 0;
    for (qint64 i = 0; i < n; ++i) {
        if (i == 0 || i == n - window)
            windowStart = clock.nsecsElapsed();
        if (const QString e = ledger.record(outcomeOf(i), key); !e.isEmpty()) {
            std::fprintf(stderr, "row %lld: %s\n", i, qPrintable(e));
            return 1;
        }
        if (i == window - 1)
            firstUs = double(clock.nsecsElapsed() - windowStart) / 1000.0 / double(window);
        if (i == n - 1)
            lastUs = double(clock.nsecsElapsed() - windowStart) / 1000.0 / double(window);
        if (i > 0 && i % 1'000'000 == 0)
            std::fprintf(stderr, "%lld rows, %.0f s\n", i, double(clock.elapsed()) / 1000.0);
    }
    const double totalS = double(clock.elapsed()) / 1000.0;
    // Lookups as a re-run makes them: one per listed file.
    clock.restart();
    int done = 0;
    for (qint64 i = n - window; i < n; ++i) {
        const Outcome o = outcomeOf(i);
        // The results are not on disk here: a converted row reads as "result gone".
        const Ledger::Seen seen = ledger.lookup(o.source, o.sourceBytes, o.sourceModifiedMs, key);
        done += seen == Ledger::Seen::Converted || seen == Ledger::Seen::ResultGone;
    }
    const double lookupUs = double(clock.nsecsElapsed()) / 1000.0 / double(window);
    owned.reset();  // closed: the log is checkpointed into the file
    // Opening again, as a resume and a merge do: the lock, SQLite's quick check over the whole
    // file, the format.
    clock.restart();
    double openS = 0, openReadOnlyS = 0;
    {
        Ledger again;
        if (const QString e = again.open(path); !e.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(e));
        openS = double(clock.elapsed()) / 1000.0;
    }
    clock.restart();
    {
        Ledger reader;
        if (const QString e = reader.openReadOnly(path); !e.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(e));
        openReadOnlyS = double(clock.elapsed()) / 1000.0;
    }
    const qint64 bytes = QFileInfo(path).size() + QFileInfo(path + QStringLiteral("-wal")).size();
    std::printf("ledger rows=%lld record_us_first=%.1f record_us_last=%.1f lookup_us=%.1f total_s=%.0f "
                "file_mb=%.0f bytes_per_row=%.0f open_checked_s=%.2f open_read_only_checked_s=%.2f "
                "(%d of %lld looked up as done)\n",
                n, firstUs, lastUs, lookupUs, totalS, double(bytes) / 1e6, double(bytes) / double(n), openS, openReadOnlyS,
                done, window);
    return 0;
}
