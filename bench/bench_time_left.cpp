// How honest the time left is: real batches with the real tools on mixed corpora, the
// estimate the window would show sampled every second, against the time that really
// remained (known once the batch ended).
//
//   bench_time_left TOOLS_DIR [--quick] [--samples] [--only=NAME]
//
// Prints, per corpus, the estimate against the truth at 20 %, 50 % and 80 % of the batch's
// time, and the worst factor between them from 20 % on (while at least 3 s remained).

#include "core/batch/batch_driver.h"
#include "core/batch/task_status.h"
#include "core/batch/time_left.h"
#include "core/tools/tool_runner.h"
#include "model/records.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {
struct Corpus {
    QString name;
    QString params;  // JSON
    // Items in list order: a size ("64x64"), or "cut" for a JPEG cut before its image data.
    QStringList items;
};

QString makeImage(const ToolRunner& run, const QString& dir, int n, const QString& what)
{
    const QString base = QStringLiteral("%1/img%2").arg(dir).arg(n, 4, 10, QLatin1Char('0'));
    if (what == QLatin1String("cut")) {
        const QString whole = base + QStringLiteral("_whole.jpg");
        run.runProcess({run.registry().IMAGE_MAGICK_PATH, QStringLiteral("-size"), QStringLiteral("640x480"),
                        QStringLiteral("plasma:"), whole});
        QFile f(whole);
        f.open(QIODevice::ReadOnly);
        const QByteArray bytes = f.readAll();
        f.close();
        QFile::remove(whole);
        QFile cut(base + QStringLiteral(".jpg"));
        cut.open(QIODevice::WriteOnly);
        cut.write(bytes.left(bytes.indexOf("\xFF\xDA")));
        return cut.fileName();
    }
    const QString path = base + QStringLiteral(".png");
    run.runProcess({run.registry().IMAGE_MAGICK_PATH, QStringLiteral("-seed"), QString::number(n), QStringLiteral("-size"),
                    what, QStringLiteral("plasma:"), QStringLiteral("-attenuate"), QStringLiteral("0.3"),
                    QStringLiteral("+noise"), QStringLiteral("Gaussian"), path});
    return path;
}

struct Sample {
    double at;
    double estimate;
};

bool g_samples = false;  // --samples: every estimate against the truth, for a closer look

void runCorpus(const ToolRunner& run, const Corpus& c, QTextStream& out)
{
    QTemporaryDir dir;
    QList<Item> items;
    for (int i = 0; i < c.items.size(); ++i)
        items.append({makeImage(run, dir.path(), i, c.items[i]), dir.path()});
    ConversionParams params;
    if (const QString e = records::applyJson(ordered_json::parse(c.params.toStdString()), params); !e.isEmpty())
        qFatal("bad params: %s", qPrintable(e));
    params.custom_output_dir = true;
    params.custom_output_dir_path = dir.filePath(QStringLiteral("out"));
    AppSettings settings;

    BatchDriver driver(run.registry());
    TimeLeft timeLeft;
    timeLeft.follow(&driver);
    QList<Sample> samples;
    QElapsedTimer clock;
    QObject::connect(&timeLeft, &TimeLeft::update_time_left, [&](const QString&) {
        if (const auto e = timeLeft.estimate())
            samples.append({clock.elapsed() / 1000.0, *e});
    });
    QEventLoop loop;
    QObject::connect(&driver, &BatchDriver::batchFinished, &loop, &QEventLoop::quit);
    task_status::reset();
    clock.start();
    timeLeft.startCounting(items);
    driver.start(params, settings, items, 2);
    loop.exec();
    const double total = clock.elapsed() / 1000.0;
    timeLeft.stopCounting();

    const auto at = [&](double share) -> QString {
        for (const Sample& s : samples)
            if (s.at >= share * total) {
                const double truth = total - s.at;
                return QStringLiteral("%1 s / %2 s (%3×)")
                    .arg(s.estimate, 0, 'f', 1)
                    .arg(truth, 0, 'f', 1)
                    .arg(truth > 0 ? s.estimate / truth : 0.0, 0, 'f', 2);
            }
        return QStringLiteral("–");
    };
    if (g_samples)
        for (const Sample& s : samples)
            out << QStringLiteral("  %1 s: %2 s left, truly %3 s\n").arg(s.at, 0, 'f', 1).arg(s.estimate, 0, 'f', 1).arg(total - s.at, 0, 'f', 1);
    double worst = 1.0;
    for (const Sample& s : samples) {
        const double truth = total - s.at;
        if (s.at < 0.2 * total || truth < 3.0)
            continue;
        worst = std::max(worst, std::max(s.estimate / truth, truth / std::max(s.estimate, 0.01)));
    }
    out << QStringLiteral("time_left %1: %2 items, %3 s | at 20 %: %4 | 50 %: %5 | 80 %: %6 | worst from 20 %: %7×\n")
               .arg(c.name)
               .arg(items.size())
               .arg(total, 0, 'f', 1)
               .arg(at(0.2), at(0.5), at(0.8))
               .arg(worst, 0, 'f', 2);
    out.flush();
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_time_left TOOLS_DIR [--quick] [--samples] [--only=NAME]\n");
        return 2;
    }
    bool quick = false;
    QString only;
    for (int i = 2; i < argc; ++i) {
        const QByteArray a(argv[i]);
        if (a == "--quick")
            quick = true;
        else if (a == "--samples")
            g_samples = true;
        else if (a.startsWith("--only="))
            only = QString::fromUtf8(a.mid(7));
    }
    const ToolRunner run(ToolRegistry::forToolsFolder(QString::fromLocal8Bit(argv[1]), QStringLiteral("Linux")));
    QTextStream out(stdout);

    const auto repeat = [](const QString& what, int n) {
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << what;
        return l;
    };
    const QString jxl = QStringLiteral(R"({"format":"JPEG XL","quality":80,"effort":7})");
    QList<Corpus> corpora;
    if (quick) {
        corpora << Corpus{QStringLiteral("quick"), jxl,
                          QStringList{QStringLiteral("cut")} + repeat(QStringLiteral("64x64"), 6) + QStringList{QStringLiteral("800x600")}};
    } else {
        // Many small files with a few large ones spread through the list.
        QStringList mixed;
        for (int i = 0; i < 80; ++i)
            mixed << (i % 20 == 10 ? QStringLiteral("4000x3000") : QStringLiteral("64x64"));
        corpora << Corpus{QStringLiteral("tiles+photos"), jxl, mixed};
        // The large ones last: the small ones teach little about them.
        corpora << Corpus{QStringLiteral("photos last"), jxl,
                          repeat(QStringLiteral("96x96"), 40) + repeat(QStringLiteral("2400x1600"), 2) + repeat(QStringLiteral("4000x3000"), 3)};
        // A file that fails at once comes first, then photos of two sizes.
        corpora << Corpus{QStringLiteral("failure first"), jxl,
                          QStringList{QStringLiteral("cut")} + repeat(QStringLiteral("2000x1500"), 8) + repeat(QStringLiteral("4000x3000"), 3)
                              + repeat(QStringLiteral("2000x1500"), 6)};
        // Target Score: a search per image.
        corpora << Corpus{QStringLiteral("target score"),
                          QStringLiteral(R"({"format":"JPEG XL","quality_target":80})"),
                          repeat(QStringLiteral("1200x800"), 4) + repeat(QStringLiteral("2000x1400"), 2)};
    }
    for (const Corpus& c : corpora)
        if (only.isEmpty() || c.name == only)
            runCorpus(run, c, out);
    return 0;
}
