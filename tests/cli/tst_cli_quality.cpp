#include "core/tools/memory_need.h"
#include "core/engine/png_cicp.h"
#include "core/engine/quality_target.h"
#include "engine_support.h"
#include "test_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <cmath>

using namespace engine_support;
using namespace test_support;

// Target Score (the setting searched per image until the result scores as asked) and the
// savings gate, with the real encoders, decoders and scorer; the search itself on scores
// made up here.
class TestCliQuality : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void searchFindsTheLeastSettingThatReaches_data();
    void searchFindsTheLeastSettingThatReaches();
    void searchOnMeasuredPhotos_data();
    void searchOnMeasuredPhotos();
    void scorerOutputAndMemoryShare();
    void targetReachedWithRealTools_data();
    void targetReachedWithRealTools();
    void targetOutOfReachKeepsTheHighest();
    void scoreSessionIsTheScorer_data();
    void scoreSessionIsTheScorer();
    void scoreSessionGivesTheSameResults();
    void triesDecodedInTheirColour_data();
    void triesDecodedInTheirColour();
    void animationsAndTinyImages();
    void gateKeepsTheSource();

private:
    // The results file's rows by column name.
    QList<QHash<QString, QString>> results(const QString& csv);
    QString image(const QString& name, const QString& size = "160x120");
    QString m_exe;
    QTemporaryDir m_tmp;
};

namespace {
const QString kAdobeRgb = QStringLiteral("/usr/share/color/icc/colord/AdobeRGB1998.icc");
}

void TestCliQuality::initTestCase()
{
    m_exe = QStringLiteral(KESTROVA_CLI_PATH);
    QVERIFY(QFileInfo(m_exe).isExecutable());
    QVERIFY2(QFileInfo(toolsDir() + "/ssimulacra2").isExecutable(), "run scripts/provision-tools.sh");
}

QString TestCliQuality::image(const QString& name, const QString& size)
{
    // Texture and edges: a picture whose score moves with the setting, like a photo's.
    const QString path = m_tmp.filePath(name);
    QProcess::execute(toolsDir() + "/magick", {"-seed", "7", "-size", size, "plasma:", "-blur", "0x1",
                                               "-fill", "white", "-draw", "circle 40,40 60,60", path});
    return path;
}

QList<QHash<QString, QString>> TestCliQuality::results(const QString& csv)
{
    QList<QHash<QString, QString>> out;
    const QStringList lines = QString::fromUtf8(readFile(csv)).split("\r\n", Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return out;
    const QStringList head = lines[0].split(',');
    for (const QString& line : lines.mid(1)) {
        // No field of these tests holds a comma or a quote.
        const QStringList f = line.split(',');
        QHash<QString, QString> row;
        for (int i = 0; i < head.size(); ++i)
            row[head[i]] = f.value(i);
        out << row;
    }
    return out;
}

// Scores that rise with the setting as a photo's do, shifted per image: the search must end
// on the least setting that reaches the target, within seven encodes. Sizes grow with the
// setting, so that setting is also the smallest result.
void TestCliQuality::searchFindsTheLeastSettingThatReaches_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<double>("target");
    QTest::addColumn<double>("shift");  // the image's score at a setting = curve + shift
    QTest::addColumn<int>("expected");  // the least setting that reaches; 101: none does
    const auto curve = [](int q) { return 100.0 - 90.0 * std::exp(-q / 28.0); };
    const auto least = [&](double target, double shift) {
        for (int q = 1; q <= 100; ++q)
            if (curve(q) + shift >= target)
                return q;
        return 101;
    };
    for (const int f : {int(Format::JpegXl), int(Format::Avif), int(Format::WebP), int(Format::Jpeg)})
        for (const double target : {70.0, 80.0, 90.0})
            for (const double shift : {-8.0, 0.0, 6.0})
                QTest::addRow("%s target %.0f shift %+.0f", qPrintable(options::text(Format(f))), target, shift)
                    << f << target << shift << least(target, shift);
    QTest::newRow("easy image: the lowest setting") << int(Format::JpegXl) << 70.0 << 60.0 << 1;
    QTest::newRow("out of reach") << int(Format::Jpeg) << 99.0 << -5.0 << 101;
}

void TestCliQuality::searchFindsTheLeastSettingThatReaches()
{
    QFETCH(int, format);
    QFETCH(double, target);
    QFETCH(double, shift);
    QFETCH(int, expected);
    int encodes = 0;
    const auto r = quality_target::search(Format(format), target, [&](int q) {
        ++encodes;
        return quality_target::Trial{q, std::min(100.0, 100.0 - 90.0 * std::exp(-q / 28.0) + shift), qint64(q) * 1000};
    });
    QVERIFY2(encodes <= 7, qPrintable(QString::number(encodes)));
    QCOMPARE(encodes, r.trials.size());
    const auto& kept = r.trials[r.chosen];
    if (expected <= 100) {
        QVERIFY(r.reached);
        QCOMPARE(kept.quality, expected);
        QVERIFY(kept.score >= target);
    } else {
        QVERIFY(!r.reached);
        QCOMPARE(kept.quality, 100);
    }
}

// Two photos' measured scores at settings 5 to 100 (Wood as WebP, Blinds as JPEG XL, 2000 pixels
// on the long side; bench/score_curves.sh). Both formats are lossless at 100.
namespace {
const QList<double> kWoodWebP{
    14.94, 17.37, 19.34, 20.85, 23.53, 25.13, 26.74, 27.86, 29.32, 30.83, 31.82, 33.30, 34.60, 34.88, 35.59, 37.43,
    38.94, 39.96, 40.84, 42.31, 42.82, 43.34, 44.53, 45.03, 46.03, 46.24, 47.00, 48.13, 49.16, 49.51, 50.28, 51.10,
    51.52, 52.21, 53.31, 53.69, 53.69, 55.01, 55.06, 55.72, 56.27, 56.45, 57.14, 57.29, 58.02, 58.80, 59.17, 59.86,
    60.21, 60.70, 60.91, 61.71, 61.78, 62.45, 62.45, 62.47, 62.58, 62.57, 63.15, 63.48, 63.87, 64.53, 64.66, 65.53,
    65.58, 66.12, 66.17, 66.49, 66.86, 67.20, 67.45, 68.41, 68.98, 70.73, 71.62, 72.46, 73.18, 73.99, 75.09, 75.62,
    76.15, 77.65, 78.43, 79.28, 80.18, 80.62, 82.22, 82.69, 83.91, 84.14, 84.33, 84.80, 85.14, 85.69, 85.67, 100.00};
const QList<double> kBlindsJxl{
    29.79, 31.38, 33.41, 35.33, 36.87, 37.83, 39.27, 42.00, 43.43, 44.14, 45.48, 47.03, 48.76, 50.47, 51.52, 52.87,
    54.27, 55.43, 56.46, 57.00, 58.07, 59.06, 59.70, 60.37, 60.81, 61.34, 61.61, 61.96, 61.79, 62.07, 62.47, 62.66,
    63.04, 63.25, 63.70, 64.03, 64.48, 64.74, 65.15, 65.55, 65.90, 66.39, 66.78, 67.07, 67.03, 67.41, 67.71, 68.17,
    68.55, 68.88, 69.45, 69.68, 69.91, 70.28, 70.71, 71.10, 71.13, 71.51, 71.98, 72.39, 72.82, 73.27, 73.73, 74.19,
    74.64, 75.16, 75.31, 75.76, 76.27, 76.65, 77.28, 77.84, 78.42, 79.01, 79.37, 79.92, 80.49, 81.04, 81.57, 82.16,
    82.59, 83.14, 83.79, 84.40, 84.93, 85.64, 86.43, 87.13, 87.88, 88.80, 89.99, 90.63, 92.07, 92.61, 93.05, 100.00};
}  // namespace

void TestCliQuality::searchOnMeasuredPhotos_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QList<double>>("curve");
    QTest::addColumn<double>("target");
    QTest::addColumn<int>("expected");  // the least setting that reaches
    QTest::addColumn<int>("encodes");   // at most
    QTest::newRow("WebP 80") << int(Format::WebP) << kWoodWebP << 80.0 << 89 << 3;
    QTest::newRow("WebP 85") << int(Format::WebP) << kWoodWebP << 85.0 << 97 << 4;
    QTest::newRow("WebP 90: only lossless") << int(Format::WebP) << kWoodWebP << 90.0 << 100 << 3;
    QTest::newRow("JPEG XL 80") << int(Format::JpegXl) << kBlindsJxl << 80.0 << 81 << 3;
    QTest::newRow("JPEG XL 85") << int(Format::JpegXl) << kBlindsJxl << 85.0 << 90 << 3;
    QTest::newRow("JPEG XL 90") << int(Format::JpegXl) << kBlindsJxl << 90.0 << 96 << 3;
}

// On real photos' curves, at the targets the window offers and between them, the search ends on
// the least setting that reaches the target in a few encodes; it takes the lossless setting
// only when 99 misses.
void TestCliQuality::searchOnMeasuredPhotos()
{
    QFETCH(int, format);
    QFETCH(QList<double>, curve);
    QFETCH(double, target);
    QFETCH(int, expected);
    QFETCH(int, encodes);
    QList<int> tried;
    const auto r = quality_target::search(Format(format), target, [&](int q) {
        tried << q;
        // Below the measured settings, the first step extended.
        const double score = q >= 5 ? curve[q - 5] : curve[0] - (5 - q) * (curve[1] - curve[0]);
        return quality_target::Trial{q, score, qint64(q) * 1000};
    });
    QString list;
    for (const int q : tried)
        list += QString::number(q) + ' ';
    QVERIFY2(r.reached, qPrintable("tried " + list));
    QCOMPARE(r.trials[r.chosen].quality, expected);
    QVERIFY2(tried.size() <= encodes, qPrintable("tried " + list));
}

void TestCliQuality::scorerOutputAndMemoryShare()
{
    QCOMPARE(quality_target::parseScore("85.2134"), std::optional<double>(85.2134));
    QCOMPARE(quality_target::parseScore("score: -12.5\n"), std::optional<double>(-12.5));
    QCOMPARE(quality_target::parseScore("Could not load image"), std::nullopt);
    QVERIFY(memory_need::of(memory_need::Step::Scorer, 15'000'000) > memory_need::of(memory_need::Step::Scorer, 2'000'000));

    // Two of 600 in 1000: the second waits until the first lets go.
    MemoryAdmission budget(1000);
    QCOMPARE(budget.acquire(600, {}), std::optional<quint64>(600));
    std::atomic<bool> second{false};
    std::unique_ptr<QThread> t(QThread::create([&] {
        budget.acquire(600, {});
        second = true;
    }));
    t->start();
    QTest::qWait(400);
    QVERIFY(!second);
    budget.release(600);
    QTRY_VERIFY(second.load());
    t->wait();
    QCOMPARE(budget.holders(), 1);
    // Larger than the whole: it waits until it is alone, then gets all of it, and the next waits.
    std::atomic<bool> large{false};
    std::unique_ptr<QThread> l(QThread::create([&] {
        QCOMPARE(budget.acquire(5000, {}), std::optional<quint64>(1000));
        large = true;
    }));
    l->start();
    QTest::qWait(300);
    QVERIFY(!large);
    budget.release(600);
    QTRY_VERIFY(large.load());
    l->wait();
    QCOMPARE(budget.inUse(), quint64(1000));
    QVERIFY(!budget.acquire(1, [] { return true; }));
    budget.release(1000);
    // A cancel ends the wait.
    QVERIFY(budget.acquire(900, {}));
    QVERIFY(!budget.acquire(900, [] { return true; }));
}

void TestCliQuality::targetReachedWithRealTools_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("ext");
    QTest::newRow("JPEG XL") << "JPEG XL" << "jxl";
    QTest::newRow("AVIF") << "AVIF" << "avif";
    QTest::newRow("WebP") << "WebP" << "webp";
    QTest::newRow("JPEG") << "JPEG" << "jpg";
}

// Every result scores at least the target, its setting and score are reported, and the
// search leaves nothing behind.
void TestCliQuality::targetReachedWithRealTools()
{
    QFETCH(QString, format);
    QFETCH(QString, ext);
    const QString src = image("t-" + ext + ".png");
    const QString out = m_tmp.filePath("out-" + ext);
    QDir().mkpath(out);
    const QString csv = m_tmp.filePath("t-" + ext + ".csv");
    const QByteArray params = QString(R"({"format":"%1","quality_target":80,"custom_output_dir":true,"custom_output_dir_path":"%2"})")
                                  .arg(format, out).toUtf8();
    const CliResult r = runCli(m_exe, {"--tools-dir", toolsDir(), "--results", csv, src}, params, m_tmp.path());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const auto rows = results(csv);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]["status"], QString("converted"));
    QVERIFY2(rows[0]["score"].toDouble() >= 80.0, qPrintable(rows[0]["score"]));
    QVERIFY(rows[0]["setting"].startsWith("q "));
    const int encodes = rows[0]["encodes"].toInt();
    QVERIFY(encodes >= 1 && encodes <= 7);
    QCOMPARE(filesIn(out), QStringList{"t-" + ext + "." + ext});
    QCOMPARE(filesIn(m_tmp.path()).filter("t-" + ext), (QStringList{"t-" + ext + ".csv", "t-" + ext + ".png"}));
    // The score is the scorer's own for the kept file.
    const QString decoded = m_tmp.filePath("check-" + ext + ".png");
    QProcess::execute(toolsDir() + "/magick", {out + "/t-" + ext + "." + ext, decoded});
    if (ext == "jxl")
        QProcess::execute(toolsDir() + "/djxl", {out + "/t-jxl.jxl", decoded});
    if (ext == "avif")
        QProcess::execute(toolsDir() + "/avifdec", {out + "/t-avif.avif", decoded});
    mendUnspecifiedCicp(decoded);
    QProcess scorer;
    scorer.start(toolsDir() + "/ssimulacra2", {src, decoded});
    scorer.waitForFinished();
    const auto score = quality_target::parseScore(scorer.readAllStandardOutput());
    QVERIFY(score);
    QVERIFY2(std::abs(*score - rows[0]["score"].toDouble()) < 0.01, qPrintable(QString::number(*score)));
}

// A target no setting reaches: the highest setting is kept, with a warning that says what it
// scored.
void TestCliQuality::targetOutOfReachKeepsTheHighest()
{
    const QString src = image("far.png");
    const QString csv = m_tmp.filePath("far.csv");
    const CliResult r = runCli(m_exe, {"--tools-dir", toolsDir(), "--results", csv, src},
                               R"({"format":"JPEG","quality_target":100})", m_tmp.path());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const auto rows = results(csv);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]["status"], QString("converted"));
    QCOMPARE(rows[0]["setting"], QString("q 100"));
    QVERIFY(rows[0]["score"].toDouble() < 100.0);
    QVERIFY2(rows[0]["warnings"].startsWith("W4: Target score 100 not reached: the highest setting (100) scores "),
             qPrintable(rows[0]["warnings"]));
    QVERIFY(QFileInfo::exists(m_tmp.filePath("far.jpg")));
}

void TestCliQuality::scoreSessionIsTheScorer_data()
{
    QTest::addColumn<QStringList>("make");  // ImageMagick's arguments for the reference
    QTest::addColumn<QString>("lossy");      // the format the results are made in
    const QStringList plasma{"-seed", "3", "-size", "96x64", "plasma:"};
    QTest::newRow("colour") << plasma << "jpg";
    QTest::newRow("odd size") << QStringList{"-seed", "4", "-size", "37x29", "plasma:"} << "jpg";
    QTest::newRow("grey") << (plasma + QStringList{"-colorspace", "Gray"}) << "jpg";
    QTest::newRow("16 bits") << (plasma + QStringList{"-depth", "16"}) << "jpg";
    QTest::newRow("transparent") << (plasma + QStringList{"-alpha", "set", "-channel", "A", "-evaluate", "set", "40%",
                                                          "+channel", "-fill", "none", "-draw", "rectangle 0,0 20,20"})
                                 << "webp";
    QTest::newRow("9 x 9") << QStringList{"-seed", "5", "-size", "9x9", "plasma:"} << "jpg";
}

// The scorer kept running prints, for every result, the very score the scorer prints for the
// pair, whether it keeps the reference's statistics or makes them again per result; a result
// it cannot score gets an error line and the next one is scored as before.
void TestCliQuality::scoreSessionIsTheScorer()
{
    QFETCH(QStringList, make);
    QFETCH(QString, lossy);
    const QString session = toolsDir() + "/kestrova-score";
    QVERIFY2(QFileInfo(session).isExecutable(), "run scripts/provision-tools.sh");
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    const QString ref = m_tmp.filePath("ref-" + tag + ".png");
    QCOMPARE(QProcess::execute(toolsDir() + "/magick", make + QStringList{ref}), 0);
    QStringList results;
    QStringList expected;
    for (const int q : {15, 60, 92}) {
        const QString coded = m_tmp.filePath(QString("res-%1-%2.%3").arg(tag).arg(q).arg(lossy));
        const QString decoded = m_tmp.filePath(QString("res-%1-%2.png").arg(tag).arg(q));
        QCOMPARE(QProcess::execute(toolsDir() + "/magick", {ref, "-quality", QString::number(q), coded}), 0);
        QCOMPARE(QProcess::execute(toolsDir() + "/magick", {coded, decoded}), 0);
        QProcess scorer;
        scorer.start(toolsDir() + "/ssimulacra2", {ref, decoded});
        QVERIFY(scorer.waitForFinished());
        const QByteArray said = scorer.readAllStandardOutput().trimmed();
        QVERIFY2(quality_target::parseScore(said), said.constData());
        results << decoded;
        expected << "score " + QString::fromLatin1(said);
    }
    const QString other = m_tmp.filePath("other-size.png");
    QProcess::execute(toolsDir() + "/magick", {"-size", "40x40", "xc:gray", other});
    const QByteArray input = (QStringList{results[0], other, m_tmp.filePath("missing.png"), results[1], results[2]}.join('\n') + '\n').toUtf8();
    for (const QStringList& mode : {QStringList{}, QStringList{"--keep-limit", "0"}}) {
        QProcess p;
        p.start(session, mode + QStringList{ref});
        QVERIFY(p.waitForStarted());
        p.write(input);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished());
        QCOMPARE(p.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines[0].startsWith("ready "));
        QCOMPARE(lines[1], expected[0]);
        QCOMPARE(lines[2], QString("error Image size mismatch."));
        QVERIFY(lines[3].startsWith("error could not read "));
        QCOMPARE(lines[4], expected[1]);
        QCOMPARE(lines[5], expected[2]);
    }
}

// Target Score with the scorer kept running and with the scorer run for every try: the same
// files, the same scores, though the kept-running scorer reads JPEG tries undecoded.
void TestCliQuality::scoreSessionGivesTheSameResults()
{
    const QString src = image("same.png", "200x150");
    // The tools without the kept-running scorer.
    const QString plain = m_tmp.filePath("plain-tools");
    QDir().mkpath(plain);
    for (const QFileInfo& f : QDir(toolsDir()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (f.fileName() != "kestrova-score")
            QVERIFY(QFile::link(f.absoluteFilePath(), plain + "/" + f.fileName()));
    // And with one that ends at once, as a broken build would: each try falls back to the scorer.
    const QString broken = m_tmp.filePath("broken-tools");
    QDir().mkpath(broken);
    for (const QFileInfo& f : QDir(plain).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        QVERIFY(QFile::link(f.symLinkTarget(), broken + "/" + f.fileName()));
    QVERIFY(writeScript(broken + "/kestrova-score", "exit 3\n"));
    for (const QString& format : {QString("JPEG XL"), QString("WebP"), QString("JPEG")}) {
        QHash<QString, QByteArray> bytes;
        QHash<QString, QString> scores;
        for (const QString& tools : {toolsDir(), plain, broken}) {
            const QString out = m_tmp.filePath("same-" + QString::number(qHash(tools + format)));
            QDir().mkpath(out);
            const QString csv = out + ".csv";
            const QByteArray params = QString(R"({"format":"%1","quality_target":85,"custom_output_dir":true,"custom_output_dir_path":"%2"})")
                                          .arg(format, out).toUtf8();
            const CliResult r = runCli(m_exe, {"--debug", "--tools-dir", tools, "--results", csv, src}, params, m_tmp.path());
            QVERIFY2(r.code == 0, qPrintable(r.err));
            QCOMPARE((r.out + r.err).contains("Starting tool session"), tools != plain);
            // The kept-running scorer reads a JPEG try itself; every other way decodes it.
            if (format == "JPEG")
                QCOMPARE((r.out + r.err).contains("magick"), tools == broken || tools == plain);
            const QStringList files = filesIn(out);
            QCOMPARE(files.size(), 1);
            bytes[tools] = readFile(out + "/" + files[0]);
            scores[tools] = results(csv).value(0).value("score");
        }
        QVERIFY(!bytes[plain].isEmpty());
        QCOMPARE(bytes[toolsDir()], bytes[plain]);
        QCOMPARE(scores[toolsDir()], scores[plain]);
        QCOMPARE(bytes[broken], bytes[plain]);
        QCOMPARE(scores[broken], scores[plain]);
    }
}

void TestCliQuality::triesDecodedInTheirColour_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QStringList>("make");  // ImageMagick's arguments that make the source what it is
    QTest::addColumn<QString>("decoded");   // what a try is decoded to
    const QStringList adobe{"-profile", kAdobeRgb};
    const QStringList grey{"-colorspace", "Gray"};
    const QStringList deep{"-depth", "16"};
    const QStringList clear{"-alpha", "set", "-channel", "A", "-evaluate", "set", "60%", "+channel"};
    QTest::newRow("JPEG XL, sRGB") << "JPEG XL" << "jxl" << QStringList() << ".pam";
    QTest::newRow("JPEG XL, grey") << "JPEG XL" << "jxl" << grey << ".pam";
    QTest::newRow("JPEG XL, 16 bits") << "JPEG XL" << "jxl" << deep << ".pam";
    QTest::newRow("JPEG XL, transparent") << "JPEG XL" << "jxl" << clear << ".pam";
    QTest::newRow("JPEG XL, Adobe RGB") << "JPEG XL" << "jxl" << adobe << ".png";
    QTest::newRow("WebP, sRGB") << "WebP" << "webp" << QStringList() << ".pam";
    QTest::newRow("WebP, transparent") << "WebP" << "webp" << clear << ".pam";
    QTest::newRow("WebP, Adobe RGB") << "WebP" << "webp" << adobe << ".png";
}

// A try in sRGB is decoded to PAM, which holds no colour, and scores as its PNG would; a try in
// another colour space keeps it through a PNG. Either way the score is the one the scorer gives
// the result decoded to PNG.
void TestCliQuality::triesDecodedInTheirColour()
{
    QFETCH(QString, format);
    QFETCH(QString, ext);
    QFETCH(QStringList, make);
    QFETCH(QString, decoded);
    if (make.contains(kAdobeRgb) && !QFileInfo::exists(kAdobeRgb))
        QSKIP("colord-data is not installed");
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "-");
    const QString dir = m_tmp.filePath("colour-" + tag);
    const QString out = dir + "-out";
    QDir().mkpath(dir);
    QDir().mkpath(out);
    const QString src = dir + "/picture.png";
    QCOMPARE(QProcess::execute(toolsDir() + "/magick",
                               QStringList{"-seed", "7", "-size", "160x120", "plasma:", "-blur", "0x1"} + make + QStringList{src}),
             0);
    const QString csv = dir + ".csv";
    const QByteArray params = QString(R"({"format":"%1","quality_target":80,"custom_output_dir":true,"custom_output_dir_path":"%2"})")
                                  .arg(format, out).toUtf8();
    const CliResult r = runCli(m_exe, {"--debug", "--tools-dir", toolsDir(), "--results", csv, src}, params, m_tmp.path());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const QString log = r.out + r.err;
    // The decodes' outputs: temporary names at the end of a command line.
    QSet<QString> outputs;
    for (const auto& m : QRegularExpression(R"(/\.kestrova-[^'/]*(\.\w+)'\])").globalMatch(log))
        outputs << m.captured(1);
    outputs.remove("." + ext);
    QCOMPARE(outputs, QSet<QString>{decoded});
    const QString result = out + "/picture." + ext;
    const QString png = dir + "/result.png";
    if (ext == "jxl")
        QCOMPARE(QProcess::execute(toolsDir() + "/djxl", {result, png}), 0);
    else
        QCOMPARE(QProcess::execute(toolsDir() + "/magick", {result, png}), 0);
    QProcess scorer;
    scorer.start(toolsDir() + "/ssimulacra2", {src, png});
    QVERIFY(scorer.waitForFinished());
    const auto expected = quality_target::parseScore(scorer.readAllStandardOutput());
    QVERIFY(expected);
    const double got = results(csv).value(0).value("score").toDouble();
    QVERIFY2(std::abs(got - *expected) < 0.01, qPrintable(QString("%1 against %2").arg(got).arg(*expected)));
}

// What the scorer cannot compare: an animation is refused with a reason that says so, before
// any frame is decoded into the output folder; an image under 8 x 8 pixels takes the quality
// setting, with a warning.
void TestCliQuality::animationsAndTinyImages()
{
    const QString in = m_tmp.filePath("odd");
    const QString out = m_tmp.filePath("odd-out");
    QDir().mkpath(in);
    QDir().mkpath(out);
    QProcess::execute(toolsDir() + "/magick", {"-delay", "10", "-size", "40x30", "plasma:", "-seed", "3", "plasma:",
                                               "-loop", "0", in + "/anim.gif"});
    QProcess::execute(toolsDir() + "/magick", {"-size", "5x7", "plasma:", in + "/tiny.png"});
    const QString csv = m_tmp.filePath("odd.csv");
    const QByteArray params = QString(R"({"format":"WebP","quality":77,"quality_target":80,"custom_output_dir":true,"custom_output_dir_path":"%1"})")
                                  .arg(out).toUtf8();
    const CliResult r = runCli(m_exe, {"--tools-dir", toolsDir(), "--results", csv, in}, params, m_tmp.path());
    QVERIFY2(r.code != 0, qPrintable(r.err));  // one item failed
    QHash<QString, QHash<QString, QString>> by;
    for (const auto& row : results(csv))
        by[QFileInfo(row["source"]).fileName()] = row;
    QCOMPARE(by["anim.gif"]["status"], QString("failed"));
    QCOMPARE(by["anim.gif"]["id"], QString("Q2"));
    QCOMPARE(by["anim.gif"]["message"], QString("Target Score does not apply to animations (2 frames)."));
    QCOMPARE(by["tiny.png"]["status"], QString("converted"));
    QCOMPARE(by["tiny.png"]["setting"], QString());
    QCOMPARE(by["tiny.png"]["warnings"],
             QString("W9: Target Score needs at least 8 x 8 pixels; the 5 x 7 image was converted at quality 77."));
    QCOMPARE(filesIn(out), QStringList{"tiny.webp"});
}

// A result larger than its source: not written, the source stays even with Delete Original,
// and the item is skipped with the saving it would have made. One that saves enough passes
// (and its source goes, as asked).
void TestCliQuality::gateKeepsTheSource()
{
    const QString dir = m_tmp.filePath("gate");
    QDir().mkpath(dir);
    const QString small = dir + "/small.jpg";
    QProcess::execute(toolsDir() + "/magick", {"-size", "96x64", "plasma:", "-quality", "20", small});
    const QString big = dir + "/big.png";
    QProcess::execute(toolsDir() + "/magick", {"-seed", "3", "-size", "96x64", "plasma:", big});
    const QByteArray before = readFile(small);
    const QString csv = m_tmp.filePath("gate.csv");
    const CliResult r = runCli(m_exe, {"--tools-dir", toolsDir(), "--results", csv, small, big},
                               R"({"format":"JPEG","quality":95,"min_savings":10,"delete_original":true,"delete_original_mode":"Permanently"})",
                               m_tmp.path());
    QVERIFY2(r.code == 0, qPrintable(r.err + r.out));
    auto rows = results(csv);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a["source"] > b["source"]; });
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0]["source"], small);
    QCOMPARE(rows[0]["status"], QString("skipped"));
    QVERIFY2(rows[0]["message"].startsWith("saves only -"), qPrintable(rows[0]["message"]));
    QVERIFY(rows[0]["result"].isEmpty());
    QCOMPARE(readFile(small), before);  // the source stays as it was
    QCOMPARE(rows[1]["status"], QString("converted"));
    QVERIFY(!QFileInfo::exists(big));
    QCOMPARE(filesIn(dir), (QStringList{"big.jpg", "small.jpg"}));
    QVERIFY2(r.err.contains("1 converted") && r.err.contains(", 1 skipped (saves too little)")
                 && !r.err.contains("result already there"),
             qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestCliQuality)
#include "tst_cli_quality.moc"
