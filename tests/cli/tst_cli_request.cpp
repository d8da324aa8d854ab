/*
 * Feeds argument lists to `parseRequest` and checks either the error text or the fields of the
 * resulting request, then checks the output paths that `plannedOutput` gives. Qt Test runs
 * `initTestCase` first, which sets the application name and version and creates the input file the
 * later tests name. A slot ending in `_data` fills a table, and the slot of the same name without
 * that ending runs once per row. Settings files are written by one test only, which removes them
 * again at its end so that they do not outlast it.
 */
#include "cli/cli_options.h"
#include "cli/request.h"
#include "engine_support.h"
#include "model/constants.h"

#include <QCoreApplication>
#include <QTest>

using namespace engine_support;

// The command line read into a request and refused or accepted, without starting a process.
class TestCliRequest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void refusals_data();
    void refusals();
    void accepted();
    void losslessWhereHonoured();
    void fromGuiReadsEveryWindowFile();
    void actions_data();
    void actions();
    void plannedNames_data();
    void plannedNames();

private:
    // Puts the program name in front, as in argv, so tests list only the arguments. With no
    // arguments the list still holds that one name, and it is not taken for a path.
    ParsedRequest parse(const QStringList& args) const { return parseRequest(QStringList{"kestrova-cli"} + args); }
    // Shared by all tests in the class and removed with the object, so file names in it must not
    // clash between tests.
    QTemporaryDir m_tmp;
    // Set in `initTestCase`; a path that exists, for tests that need a PATH on the command line.
    QString m_img;
};

// The version set here is the one the "version" row of `actions_data` expects to see printed, so
// the two must change together.
void TestCliRequest::initTestCase()
{
    QCoreApplication::setApplicationName("kestrova-cli");
    QCoreApplication::setApplicationVersion("9.8.7");
    m_img = m_tmp.filePath("x.png");
    QVERIFY(touch(m_img));
}

// Each message is matched as a part of the error, so a row may give just the piece that matters,
// such as the list of allowed values.
void TestCliRequest::refusals_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("record");  // a refusal of the record: --print-params is refused too
    QTest::newRow("format") << QStringList{"-f", "gif"}
                            << R"(--format: "gif" is not one of jxl, avif, webp, jpeg, png, recompress-jpeg, )"
                               R"(reconstruct-jpeg, smallest-lossless)" << true;
    QTest::newRow("quality text") << QStringList{"-q", "high"} << R"(--quality: expected a whole number, got "high")" << true;
    // The range depends on the target, so the row names the format too: 100 is one past the top
    // for JPEG XL.
    QTest::newRow("quality range") << QStringList{"-f", "jxl", "-q", "100"} << "--quality: 100 is outside 0..99 for JPEG XL" << true;
    QTest::newRow("effort range") << QStringList{"-f", "webp", "-e", "9"} << "--effort: 9 is outside 0..6 for WebP" << true;
    QTest::newRow("conflict") << QStringList{"--on-conflict", "overwrite"}
                              << R"(--on-conflict: "overwrite" is not one of rename, replace, skip)" << true;
    QTest::newRow("metadata") << QStringList{"--metadata", "keep"}
                              << "encoder-wipe, encoder-preserve, exiftool-wipe, exiftool-preserve, exiftool-unsafe-wipe" << true;
    QTest::newRow("delete") << QStringList{"--delete-original", "yes"} << R"(is not one of trash, permanent)" << true;
    QTest::newRow("resize form") << QStringList{"--resize", "big"}
                                 << "--resize: \"big\" is not one of 50%, 1920x1080, long:1920, short:1080, size:300K or none" << true;
    // Unlike "big", "100%" has a valid form; it fails on its value, because the percentage must
    // lie in 1..99.
    QTest::newRow("resize range") << QStringList{"--resize", "100%"} << "--resize: 100 is outside 1..99" << true;
    QTest::newRow("set unknown") << QStringList{"--set", "colour=red"} << R"(--set: unknown key "colour"; the keys are format,)" << true;
    QTest::newRow("set value") << QStringList{"--set", "downscaling.mode=Huge"} << "--set: downscaling.mode: \"Huge\" is not one of" << true;
    QTest::newRow("set form") << QStringList{"--set", "lossless"} << "--set: expected KEY=VALUE" << true;
    QTest::newRow("threads") << QStringList{"--threads", "0"} << "--threads: expected a whole number of at least 1" << false;
    // K counts from 0, so with N = 3 the last shard is 2/3 and 3/3 is the first one past it.
    QTest::newRow("shard past the end") << QStringList{"--shard", "3/3"} << "--shard: expected K/N with 0 <= K < N, got 3/3" << false;
    QTest::newRow("shard form") << QStringList{"--shard", "x"} << "--shard: expected K/N with 0 <= K < N, got x" << false;
    // "/tmp" is the value of `--watch`, not a PATH. The PATH that gets refused is the image
    // `refusals` appends, so this row cannot hold with `--print-params` in its place.
    QTest::newRow("watch with paths") << QStringList{"--watch", "/tmp"} << "--watch takes no PATH, --files-from, --shard or --dry-run" << false;
    QTest::newRow("tools folder") << QStringList{"--tools-dir", "/no/such/folder"} << "--tools-dir: not a folder: /no/such/folder" << false;
    QTest::newRow("unknown option") << QStringList{"--colour"} << "Unknown option 'colour'." << false;
    // A target without a lossless mode would encode lossily, and "Delete Original" would trust it.
    for (const char* f : {"avif", "jpeg", "smallest-at-score"})
        QTest::newRow(qPrintable(QString("lossless %1").arg(f))) << QStringList{"-f", f, "--lossless"}
                                                                << QString("--lossless: %1 has no lossless mode").arg(f) << true;
    QTest::newRow("params file missing") << QStringList{"--params", "/no/such.json"} << "/no/such.json" << false;
}

// Every refusal names what is wrong; with a path given and with --print-params alike.
void TestCliRequest::refusals()
{
    QFETCH(QStringList, flags);
    QFETCH(QString, message);
    QFETCH(bool, record);
    // The image rules out a refusal for want of a path, so the error must come from the row's own
    // flags.
    for (const QStringList& extra : {QStringList{m_img}, QStringList{"--print-params"}}) {
        // Rows with `record` false run once, with the image only.
        if (!record && extra.first() == "--print-params")
            continue;
        const ParsedRequest p = parse(flags + extra);
        QVERIFY2(p.error.startsWith("kestrova-cli: ") && p.error.contains(message), qPrintable(p.error));
    }
}

void TestCliRequest::accepted()
{
    const QString params = m_tmp.filePath("p.json");
    QVERIFY(touch(params, R"({"format":"AVIF","quality":40})"));
    // The file says AVIF at quality 40 and the command line gives `-q 55` but no `-f`, so the
    // format must come from the file and the quality from the flag.
    const ParsedRequest p = parse({"--params", params, "-q", "55", "--threads", "3", "--shard", "1/4", "--results",
                                   m_tmp.filePath("r.csv"), "--json", "--strict", "--resize", "long:1920", m_img});
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    const Request& r = p.request;
    QCOMPARE(r.action, Request::Action::Convert);
    QCOMPARE(r.params.format, Format::Avif);
    QCOMPARE(r.params.quality, 55);  // a flag applies over the file
    // Giving `--resize` is enough to switch downscaling on; no other argument here does so.
    QVERIFY(r.params.downscaling.enabled);
    QCOMPARE(r.threads, 3);
    QCOMPARE(r.shardK, 1);
    QCOMPARE(r.shardN, 4);
    // A path that was not set compares as an empty string, so the test fails with both values
    // shown instead of reading an empty optional.
    QCOMPARE(r.resultsPath.value_or(""), m_tmp.filePath("r.csv"));
    QVERIFY(!r.reportPath && !r.ledgerPath);
    QVERIFY(r.json && r.strict && !r.quiet);
    QCOMPARE(r.paths, QStringList{m_img});
}

void TestCliRequest::losslessWhereHonoured()
{
    // The counterpart of the "lossless" rows in `refusals_data`: these targets must accept the
    // flag those refuse.
    for (const char* f : {"jxl", "webp", "png", "smallest-lossless", "recompress-jpeg"}) {
        const ParsedRequest p = parse({"-f", f, "--lossless", m_img});
        QVERIFY2(p.error.isEmpty(), qPrintable(QString(f) + ": " + p.error));
    }
}

// --from-gui takes every choice the window keeps: the tabs, Target Score and the savings gate,
// verification, the ledger. A flag still applies over them.
void TestCliRequest::fromGuiReadsEveryWindowFile()
{
    // `--from-gui` is given no path, so the files must go to the configuration folder itself and
    // not to `m_tmp`.
    const QDir config(Constants::get().CONFIG_LOCATION);
    QVERIFY(config.mkpath("."));
    QVERIFY(touch(config.filePath("Quality.json"), R"({"quality_target": 85, "min_savings": 99, "smallest_score_jpeg": true})"));
    QVERIFY(touch(config.filePath("Verify.json"), R"({"verify": false})"));
    QVERIFY(touch(config.filePath("Ledger.json"), R"({"enabled": true, "path": "/archive/ledger.sqlite"})"));
    ParsedRequest p = parse({"--from-gui", m_img});
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QCOMPARE(p.request.params.quality_target, 85);
    QCOMPARE(p.request.params.min_savings, 99);
    QVERIFY(p.request.params.smallest_score_jpeg);
    QVERIFY(!p.request.params.verify);
    QCOMPARE(p.request.ledgerPath.value_or(""), QString("/archive/ledger.sqlite"));

    // Both flags contradict the files: verification is off in Verify.json, and Ledger.json names
    // another path.
    p = parse({"--from-gui", "--verify", "--ledger", m_tmp.filePath("mine.sqlite"), m_img});
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QVERIFY(p.request.params.verify);
    QCOMPARE(p.request.ledgerPath.value_or(""), m_tmp.filePath("mine.sqlite"));

    // Those files hold no quality or effort: -f still takes its format's defaults.
    p = parse({"--from-gui", "-f", "webp", m_img});
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    // 6 is also the highest effort WebP accepts, as the "effort range" row shows.
    QCOMPARE(p.request.params.effort, 6);

    // A ledger the window has switched off is not used; nor are the files without --from-gui.
    QVERIFY(touch(config.filePath("Ledger.json"), R"({"enabled": false, "path": "/archive/ledger.sqlite"})"));
    QVERIFY(!parse({"--from-gui", m_img}).request.ledgerPath);
    // Quality.json still holds 85 at this point, so 0 shows that it was not read. This check must
    // stay ahead of the removal below.
    QCOMPARE(parse({m_img}).request.params.quality_target, 0);
    for (const char* f : {"Quality.json", "Verify.json", "Ledger.json"})
        QVERIFY(QFile::remove(config.filePath(f)));
}

void TestCliRequest::actions_data()
{
    QTest::addColumn<QStringList>("args");
    // Held as an int so that -1, which is no action, can mark a row that expects a refusal.
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("text");  // the start of what is printed, or the error
    QTest::newRow("help") << QStringList{"--help"} << int(Request::Action::Help) << "Usage: ";
    QTest::newRow("version") << QStringList{"-V"} << int(Request::Action::Version) << "kestrova-cli 9.8.7\n";
    QTest::newRow("print params") << QStringList{"-f", "webp", "--print-params"} << int(Request::Action::PrintParams)
                                  << "{\n    \"format\": \"WebP\"";
    // An empty text means that `actions` leaves the printed text unchecked.
    QTest::newRow("check tools needs no paths") << QStringList{"--check-tools"} << int(Request::Action::CheckTools) << "";
    QTest::newRow("dry run") << QStringList{"--dry-run", "a"} << int(Request::Action::DryRun) << "";
    QTest::newRow("watch") << QStringList{"--watch", "/tmp", "--settle", "0.5"} << int(Request::Action::Watch) << "";
    QTest::newRow("nothing given") << QStringList{} << -1 << "kestrova-cli: no files or folders given (see --help)";
}

void TestCliRequest::actions()
{
    QFETCH(QStringList, args);
    QFETCH(int, action);
    QFETCH(QString, text);
    const ParsedRequest p = parse(args);
    // A refusal must match in full here, whereas printed text is compared only by its start.
    if (action < 0) {
        QCOMPARE(p.error, text);
        return;
    }
    QVERIFY2(p.error.isEmpty(), qPrintable(p.error));
    QCOMPARE(int(p.request.action), action);
    QVERIFY2(text.isEmpty() || p.request.text.startsWith(text), qPrintable(p.request.text));
}

// The result a dry run plans beside its source, for clean listed paths (split at the last
// slash) and for paths given in other forms.
void TestCliRequest::plannedNames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("planned");
    // Needed by the "relative" row, whose planned path is absolute.
    const QString cwd = QDir::currentPath();
    QTest::newRow("listed") << "/a/b/c.png" << "/a/b/c.jxl";
    // The only slash is the first character, so the folder part must stay "/" and not come out
    // empty.
    QTest::newRow("at the root") << "/c.png" << "/c.jxl";
    // Only the last suffix is exchanged: "c.d.png" keeps "c.d" and gains ".jxl".
    QTest::newRow("two dots in the name") << "/a/c.d.png" << "/a/c.d.jxl";
    QTest::newRow("dot folder") << "/a/./b/c.png" << "/a/b/c.jxl";
    QTest::newRow("double slash") << "/a//b/c.png" << "/a/b/c.jxl";
    QTest::newRow("up a folder") << "/a/x/../b/c.png" << "/a/b/c.jxl";
    QTest::newRow("relative") << "b/c.png" << cwd + "/b/c.jxl";
}

void TestCliRequest::plannedNames()
{
    QFETCH(QString, source);
    QFETCH(QString, planned);
    ConversionParams params;
    params.format = Format::JpegXl;
    // Every row passes the same "/a", even those whose source lies outside it, such as "/c.png";
    // the planned result still sits beside the source.
    QString got = plannedOutput(Item{source, QStringLiteral("/a")}, params);
#ifdef Q_OS_WIN
    // A path from the root is on the current drive: "/a" may come back as "C:/a".
    if (planned.startsWith('/') && got.startsWith(QDir::currentPath().left(2)))
        got = got.mid(2);
#endif
    QCOMPARE(got, planned);
}

// Supplies a `main` with a QCoreApplication and no GUI, so the test needs no display. The moc
// include after it is required because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestCliRequest)
#include "tst_cli_request.moc"
