#include "engine_support.h"

#include <QProcess>

#include <cstdio>
#include <QTest>

using namespace engine_support;

// kestrova-cli verify with the real tools: an archive checked long after its run, from its
// ledger or its results file, with sources changed, deleted or intact and results damaged.
class TestCliVerify : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void archiveChecked_data();
    void archiveChecked();
    void deletingRunRecordsItsChecks();
    void recordsOfAnyName_data();
    void recordsOfAnyName();
    void deepRowsAreSkipped();

private:
    // No JSON parameters are passed, so the conversion settings come from the flags in args.
    CliResult cli(const QStringList& args) { return runCli(m_exe, args, {}, m_tmp.path()); }
    QString m_exe;
    QTemporaryDir m_tmp;
    // Must stay above m_run: members are initialised in the order of declaration, and m_run is
    // built from this one.
    ToolRegistry m_reg = ToolRegistry::forToolsFolder(toolsDir(), "Linux");
    ToolRunner m_run{m_reg};
};

void TestCliVerify::initTestCase()
{
    m_exe = QStringLiteral(KESTROVA_CLI_PATH);
    QVERIFY(QFileInfo(m_exe).isExecutable());
}

// Qt cannot list the names that are not UTF-8, so it cannot remove them either.
void TestCliVerify::cleanupTestCase()
{
    QProcess::execute("rm", {"-rf", m_tmp.path()});
}

void TestCliVerify::archiveChecked_data()
{
    QTest::addColumn<QString>("records");
    // The file name also picks the flag in archiveChecked(): a name ending in kledger is written
    // with --ledger, the other two with --results.
    QTest::newRow("ledger") << "archive.kledger";
    QTest::newRow("results CSV") << "archive.csv";
    QTest::newRow("results JSON Lines") << "archive.jsonl";
}

// Four photos converted losslessly (two JPEGs kept inside JPEG XL, two PNGs); then one source
// is edited, one result damaged, one JPEG source deleted as an archive would.
void TestCliVerify::archiveChecked()
{
    QFETCH(QString, records);
    // Each row gets its own folder from its tag, such as results_JSON_Lines, so no row meets the
    // files another has changed.
    const QString dir = m_tmp.filePath(QTest::currentDataTag()).replace(' ', '_');
    QDir().mkpath(dir);
    const QString magick = m_reg.IMAGE_MAGICK_PATH;
    m_run.runProcess({magick, "-size", "64x48", "-seed", "5", "plasma:", "-depth", "8", dir + "/edited.png"});
    m_run.runProcess({magick, "-size", "64x48", "gradient:", dir + "/damaged.png"});
    m_run.runProcess({magick, "-size", "64x48", "-seed", "6", "plasma:", "-quality", "90", dir + "/deleted.jpg"});
    m_run.runProcess({magick, "-size", "64x48", "-seed", "7", "plasma:", "-quality", "85", dir + "/intact.jpg"});
    // The record lies in the folder being converted, and the summary must still count 4 results.
    const QString kept = dir + "/" + records;
    // jxl_lossless_jpeg keeps the JPEG data itself, so a JPEG source can be rebuilt byte for byte;
    // for the PNGs only equal pixels can be shown. The two wordings checked below follow from
    // this.
    const QStringList run{"--tools-dir", toolsDir(), "-f", "jxl", "--lossless", "--set", "jxl_lossless_jpeg=true",
                          records.endsWith("kledger") ? "--ledger" : "--results", kept, dir};
    const CliResult converted = cli(run);
    QVERIFY2(converted.code == 0, qPrintable(converted.err));

    const CliResult clean = cli({"verify", "--tools-dir", toolsDir(), "--all", kept});
    QVERIFY2(clean.code == 0, qPrintable(clean.out + clean.err));
    // The starting point: with every source in place all four are compared, so the problems found
    // later come from the changes made below.
    QVERIFY2(clean.err.contains("4 results: 4 compared with their sources"), qPrintable(clean.err));
    QVERIFY2(clean.out.contains(dir + "/intact.jxl: rebuilds its source byte for byte"), qPrintable(clean.out));
    QVERIFY2(clean.out.contains(dir + "/edited.jxl: has its source's pixels"), qPrintable(clean.out));

    // One byte after the end of the PNG changes its SHA-256 but not its picture. The result is
    // untouched, so the finding must name the source as changed and not blame the result.
    QVERIFY(touch(dir + "/edited.png", readFile(dir + "/edited.png") + "x"));
    QFile damaged(dir + "/damaged.jxl");
    // Overwrites one byte in the middle and keeps the size, so the length gives nothing away.
    // ReadWrite matters, as WriteOnly alone would empty the file first.
    QVERIFY(damaged.open(QIODevice::ReadWrite) && damaged.seek(damaged.size() / 2) && damaged.write("\x5a", 1) == 1);
    // Writes are buffered; closing puts the byte on disk before the other process reads the file.
    damaged.close();
    QVERIFY(QFile::remove(dir + "/deleted.jpg"));
    const CliResult after = cli({"verify", "--tools-dir", toolsDir(), "--all", kept});
    QCOMPARE(after.code, 1);
    const QStringList lines = after.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains("[V9] " + dir + "/edited.jxl: Verification failed: the source changed after it was converted "
                                          "(its SHA-256 is not the recorded one); the result was not compared with it."),
             qPrintable(after.out));
    // The hashes differ between pictures, so only their form is matched, 16 hex digits each. The
    // folder is escaped because a path may hold characters that mean something in a pattern.
    QVERIFY2(lines.filter(QRegularExpression("^\\[V8\\] " + QRegularExpression::escape(dir) + "/damaged.jxl: Verification failed: "
                                             "the result is not as it was made \\(its SHA-256 begins [0-9a-f]{16}, the recorded one [0-9a-f]{16}\\)\\.$"))
                 .size() == 1,
             qPrintable(after.out));
    QVERIFY2(lines.contains(dir + "/deleted.jxl: rebuilds its deleted source bit for bit"), qPrintable(after.out));
    QVERIFY2(lines.contains(dir + "/intact.jxl: rebuilds its source byte for byte"), qPrintable(after.out));
    // The counts add up to 4: intact compared, deleted proven from its result alone, and edited
    // and damaged as the 2 problems.
    QVERIFY2(after.err.contains("4 results: 1 compared with their sources, 1 proven to rebuild their deleted sources, 0 as they "
                                "were made, 0 only decoded; 2 problems"), qPrintable(after.err));

    // The same records drawn as a report: the files still there have their thumbnails.
    const QString html = dir + "/report.html";
    const CliResult report = cli({"report", "--tools-dir", toolsDir(), kept, "-o", html});
    QVERIFY2(report.code == 0, qPrintable(report.err));
    // Three sources and four results are left, seven pictures in all; six are enough, since the
    // damaged result may not decode.
    QVERIFY(readFile(html).count("src=\"data:image/jpeg;base64,") >= 6);

    // A result gone is a problem; a file that is no record is refused.
    QVERIFY(QFile::remove(dir + "/intact.jxl"));
    // Runs without --all, and the problem must be printed all the same.
    QVERIFY(cli({"verify", "--tools-dir", toolsDir(), kept}).out.contains("[V7] " + dir + "/intact.jxl: Verification failed: the result is missing: " + dir + "/intact.jxl."));
    // Exit code 2 stands for input that is no record, apart from the 1 given above for problems
    // found in a readable one.
    QCOMPARE(cli({"verify", dir + "/edited.png"}).code, 2);
}

// A run that deletes its sources keeps, for each, how its result was checked.
void TestCliVerify::deletingRunRecordsItsChecks()
{
    const QString dir = m_tmp.filePath("deleting");
    QDir().mkpath(dir);
    // One JPEG and one PNG, because each is checked in its own way before its source goes.
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, "-size", "64x48", "-seed", "8", "plasma:", "-quality", "90", dir + "/p.jpg"});
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, "-size", "64x48", "-seed", "9", "plasma:", dir + "/q.png"});
    const QString csv = m_tmp.filePath("deleting.csv");
    const CliResult r = cli({"--tools-dir", toolsDir(), "-f", "jxl", "--lossless", "--set", "jxl_lossless_jpeg=true",
                             "--delete-original", "permanent", "--results", csv, dir});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // Both sources are gone, so the verification below has only the results and the record to work
    // with.
    QCOMPARE(filesIn(dir), (QStringList{"p.jxl", "q.jxl"}));
    const QString rows = QString::fromUtf8(readFile(csv));
    // A row ends with the kind of check and two SHA-256 sums of 64 hex digits; the line break in
    // the pattern ties them to the end of the row.
    QVERIFY2(rows.contains(QRegularExpression(",jpeg,[0-9a-f]{64},[0-9a-f]{64}\r\n")), qPrintable(rows));
    QVERIFY2(rows.contains(QRegularExpression(",pixels,[0-9a-f]{64},[0-9a-f]{64}\r\n")), qPrintable(rows));
    const CliResult v = cli({"verify", "--tools-dir", toolsDir(), csv});
    QVERIFY2(v.code == 0, qPrintable(v.out + v.err));
    // The JPEG can be rebuilt from its result and matched with the recorded sum. The PNG file
    // cannot, so its result is only confirmed to be as it was made. Neither counts as a problem,
    // hence exit code 0.
    QVERIFY2(v.err.contains("2 results: 0 compared with their sources, 1 proven to rebuild their deleted sources, 1 as they were made"),
             qPrintable(v.err));
}

void TestCliVerify::recordsOfAnyName_data()
{
    QTest::addColumn<QString>("records");
    QTest::newRow("results CSV") << "names.csv";
    QTest::newRow("results JSON Lines") << "names.jsonl";
    QTest::newRow("ledger") << "names.kledger";
}

// Names with a line break, bytes that are not UTF-8 and a right-to-left override: every row is
// read back and found; a result of another size is told without hashing it; the report shows
// the override as what it is.
void TestCliVerify::recordsOfAnyName()
{
    QFETCH(QString, records);
    const QString dir = m_tmp.filePath("names-" + records);
    QDir().mkpath(dir);
    const QByteArray native = QFile::encodeName(dir);
    const QByteArrayList names{"two\nlines.png", "caf\xe9.png", "\xe2\x80\xaegpj.exe.png", "plain.png"};
    for (const QByteArray& name : names) {
        m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, "-size", "16x16", "-seed", "3", "plasma:", "-depth", "8", dir + "/tmp.png"});
        QCOMPARE(::rename(QFile::encodeName(dir + "/tmp.png").constData(), (native + "/" + name).constData()), 0);
    }
    const QString kept = m_tmp.filePath(QTest::currentDataTag()).replace(' ', '_') + "." + records.section('.', -1);
    const CliResult converted = cli({"--tools-dir", toolsDir(), "-f", "jxl", "--lossless",
                                     records.endsWith("kledger") ? "--ledger" : "--results", kept, dir});
    QVERIFY2(converted.code == 0 && converted.err.contains("4 converted"), qPrintable(converted.err));
    const CliResult clean = cli({"verify", "--tools-dir", toolsDir(), kept});
    QVERIFY2(clean.code == 0 && clean.err.contains("4 results: 4 compared with their sources"), qPrintable(clean.out + clean.err));

    // One result grows: told by its size (V10).
    const QByteArray grown = native + "/caf\xe9.jxl";
    FILE* f = std::fopen(grown.constData(), "ab");
    QVERIFY(f && std::fputs("x", f) >= 0 && std::fclose(f) == 0);
    const CliResult after = cli({"verify", "--tools-dir", toolsDir(), kept});
    QCOMPARE(after.code, 1);
    QVERIFY2(after.out.contains("[V10] ") && after.out.contains("Verification failed: the result is not as it was made ("),
             qPrintable(after.out));
    QVERIFY2(after.err.contains("4 results: 3 compared with their sources"), qPrintable(after.err));

    const QString html = dir + ".html";
    QVERIFY(cli({"report", "--tools-dir", toolsDir(), kept, "-o", html}).code == 0);
    const QString page = QString::fromUtf8(readFile(html));
    QVERIFY(!page.contains(QChar(0x202E)));
    QVERIFY(page.contains("&lt;U+202E&gt;</span>gpj.exe.jxl"));
}

// A row nested 100,000 deep (a damaged or hostile records file) is no row: verify, report and
// merge read the others and do not crash.
void TestCliVerify::deepRowsAreSkipped()
{
    const QString dir = m_tmp.filePath("deep");
    QDir().mkpath(dir);
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, "-size", "16x16", "xc:teal", dir + "/p.png"});
    const QString kept = m_tmp.filePath("deep.jsonl");
    QVERIFY(cli({"--tools-dir", toolsDir(), "-f", "jxl", "--lossless", "--results", kept, dir}).code == 0);
    const QByteArray deep = "{\"source\": " + QByteArray(100000, '[') + QByteArray(100000, ']') + "}\n";
    QVERIFY(touch(kept, deep + readFile(kept)));
    const CliResult v = cli({"verify", "--tools-dir", toolsDir(), kept});
    QVERIFY2(v.code == 0 && v.err.contains("1 results: 1 compared"), qPrintable(v.out + v.err));
    QCOMPARE(cli({"report", "--tools-dir", toolsDir(), kept, "-o", m_tmp.filePath("deep.html")}).code, 0);
}

QTEST_GUILESS_MAIN(TestCliVerify)
#include "tst_cli_verify.moc"
