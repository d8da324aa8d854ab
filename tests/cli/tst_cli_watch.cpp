#include "engine_support.h"

#include <QProcess>
#include <QTest>

#include <csignal>

using namespace engine_support;

// kestrova-cli --watch: files taken only once they stop changing, a burst of new files,
// results landing inside the watched tree never taken as inputs, a ledger carried from one
// watch to the next, and a clean stop on SIGTERM.
class TestCliWatch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void growingFileWaitsUntilSettled();
    void burstOfFiles();
    void resultsInsideTheTreeAreNeverInputs();
    void ledgerCarriesOverAndSigtermStops();
    void watchesNeverFeedOnResults();
    void siblingsArrivingApartBothSurvive();

private:
    // Starts a watch of `dir` writing its rows to `csv`; returns once it is watching.
    std::unique_ptr<QProcess> startWatch(const QString& dir, const QString& csv, const QStringList& more = {},
                                         const QByteArray& params = {});
    // Stops a watch with SIGTERM; returns its exit code and keeps its standard error.
    int stop(QProcess& p, QString* err = nullptr);
    // The CSV rows so far, as "source|status|source_bytes".
    QStringList rows(const QString& csv);
    bool waitForRows(const QString& csv, int n, int ms);
    QString m_exe;
    QTemporaryDir m_tmp;
    FakeTools m_fakes;
};

// A watch that settles and lists again within a third of a second: the waits for "nothing
// more happened" below are a few of these.
const QStringList kQuick{"--settle", "0.3", "--rescan", "0.3"};

void TestCliWatch::initTestCase()
{
    m_exe = QStringLiteral(KESTROVA_CLI_PATH);
    QVERIFY(QFileInfo(m_exe).isExecutable());
}

std::unique_ptr<QProcess> TestCliWatch::startWatch(const QString& dir, const QString& csv, const QStringList& more,
                                                   const QByteArray& params)
{
    auto p = std::make_unique<QProcess>();
    QStringList args{"--tools-dir", m_fakes.dir.path(), "--threads", "2", "--watch", dir, "--settle", "1",
                     "--results", csv};
    if (!params.isEmpty()) {
        const QString file = m_tmp.filePath("watch-params.json");
        touch(file, params);
        args << "--params" << file;
    }
    p->start(m_exe, args + more);
    p->waitForStarted();
    // Watching once it says so on standard error.
    QByteArray seen;
    for (int i = 0; i < 100 && !seen.contains("watch: watching"); ++i) {
        p->waitForReadyRead(100);
        seen += p->readAllStandardError();
    }
    if (!seen.contains("watch: watching"))
        qWarning("watch did not start: %s", seen.constData());
    return p;
}

int TestCliWatch::stop(QProcess& p, QString* err)
{
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    if (!p.waitForFinished(20000))
        return -1;
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

QStringList TestCliWatch::rows(const QString& csv)
{
    QFile f(csv);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QString& line : QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts).mid(1)) {
        const QStringList c = line.split(',');
        out << c.value(0) + "|" + c.value(2) + "|" + c.value(6);
    }
    out.sort();
    return out;
}

bool TestCliWatch::waitForRows(const QString& csv, int n, int ms)
{
    return QTest::qWaitFor([&] { return rows(csv).size() >= n; }, ms);
}

// A file that grows in steps shorter than the settle time is taken once, whole, and only
// after it stopped growing.
void TestCliWatch::growingFileWaitsUntilSettled()
{
    const QString dir = m_tmp.filePath("grow");
    QDir().mkpath(dir);
    const QString csv = m_tmp.filePath("grow.csv");
    auto p = startWatch(dir, csv);
    QFile f(dir + "/slow.png");
    QVERIFY(f.open(QIODevice::WriteOnly));
    QElapsedTimer sinceLast;
    for (int step = 0; step < 6; ++step) {
        f.write(QByteArray(1024, 'x'));
        f.flush();
        sinceLast.start();
        QTest::qWait(400);
        QCOMPARE(rows(csv), QStringList());  // still growing: not taken
    }
    f.close();
    QVERIFY(waitForRows(csv, 1, 15000));
    QVERIFY2(sinceLast.elapsed() >= 900, qPrintable(QString::number(sinceLast.elapsed())));
    QCOMPARE(rows(csv), QStringList{dir + "/slow.png|converted|6144"});
    QCOMPARE(m_fakes.calls(m_fakes.reg.CJXL_PATH).size(), 1);
    QCOMPARE(stop(*p), 0);
    m_fakes.clearCalls();
}

// Five hundred files written at once: each converted exactly once.
void TestCliWatch::burstOfFiles()
{
    const QString dir = m_tmp.filePath("burst");
    QDir().mkpath(dir);
    const QString csv = m_tmp.filePath("burst.csv");
    auto p = startWatch(dir, csv, kQuick);
    QStringList expected;
    for (int i = 0; i < 500; ++i) {
        const QString f = QString("%1/d%2/img%3.png").arg(dir).arg(i % 5).arg(i, 3, 10, QChar('0'));
        QVERIFY(touch(f, "png"));
        expected << f + "|converted|3";
    }
    expected.sort();
    QVERIFY2(waitForRows(csv, 500, 180000), qPrintable(QString::number(rows(csv).size())));
    QTest::qWait(600);  // a settle time and polls: anything taken twice would show by now
    QCOMPARE(rows(csv), expected);
    QString err;
    QCOMPARE(stop(*p, &err), 0);
    QVERIFY2(err.contains("500 converted, 0 failed"), qPrintable(err));
    for (int d = 0; d < 5; ++d)
        QCOMPARE(filesIn(QString("%1/d%2").arg(dir).arg(d)).size(), 200);  // 100 sources, 100 results
    m_fakes.clearCalls();
}

// Results written into the watched tree, next to their sources and in an output folder
// inside it, are JPEG XL files the watch would accept: none is ever taken, also by the full
// listings.
void TestCliWatch::resultsInsideTheTreeAreNeverInputs()
{
    const QString dir = m_tmp.filePath("inside");
    QDir().mkpath(dir + "/out");
    const QString csv = m_tmp.filePath("inside.csv");
    for (const QByteArray& params :
         {QByteArray(), QByteArray(R"({"custom_output_dir":true,"custom_output_dir_path":")" + dir.toUtf8() + "/out\"}")}) {
        QFile::remove(csv);
        auto p = startWatch(dir, csv, kQuick, params);
        const QString src = dir + (params.isEmpty() ? "/a.png" : "/b.png");
        QVERIFY(touch(src, "png"));
        QVERIFY(waitForRows(csv, 1, 15000));
        QTest::qWait(1200);  // settle, polls and three full listings
        QCOMPARE(rows(csv), QStringList{src + "|converted|3"});
        QCOMPARE(stop(*p), 0);
    }
    QCOMPARE(filesIn(dir), (QStringList{"a.jxl", "a.png", "b.png"}));
    QCOMPARE(filesIn(dir + "/out"), QStringList{"b.jxl"});
    m_fakes.clearCalls();
}

// With a ledger, a watch also takes the files that were there before it started, and the
// next watch takes none of them again (nor their results). SIGTERM ends a watch with the
// usual summary and exit code 0 when nothing failed.
void TestCliWatch::ledgerCarriesOverAndSigtermStops()
{
    const QString dir = m_tmp.filePath("ledger");
    QVERIFY(touch(dir + "/old.png", "png"));
    const QString ledger = m_tmp.filePath("watch.ledger");
    const QString csv = m_tmp.filePath("ledger.csv");
    // Without a ledger, what was there is left alone.
    auto p = startWatch(dir, csv, kQuick);
    QTest::qWait(800);  // settle, polls and two full listings
    QCOMPARE(rows(csv), QStringList());
    QCOMPARE(stop(*p), 0);
    p = startWatch(dir, csv, {"--ledger", ledger});
    QVERIFY(waitForRows(csv, 1, 15000));
    QCOMPARE(rows(csv), QStringList{dir + "/old.png|converted|3"});
    QString err;
    QCOMPARE(stop(*p, &err), 0);
    QVERIFY2(err.contains("1 converted, 0 failed, 0 canceled"), qPrintable(err));
    QFile::remove(csv);
    p = startWatch(dir, csv, kQuick + QStringList{"--ledger", ledger});
    QVERIFY(touch(dir + "/new.png", "png"));
    QVERIFY(waitForRows(csv, 1, 15000));
    QTest::qWait(600);
    QCOMPARE(rows(csv), QStringList{dir + "/new.png|converted|3"});
    QCOMPARE(stop(*p), 0);
    QCOMPARE(filesIn(dir), (QStringList{"new.jxl", "new.png", "old.jxl", "old.png"}));
}

// A result folder named through a link into the watched tree, a second watch on the same
// folder, a JPEG XL file arriving in a JPEG XL watch: no result is ever taken as an image,
// so nothing grows; the file already in the target's format is left alone with a row.
void TestCliWatch::watchesNeverFeedOnResults()
{
    const QString dir = m_tmp.filePath("feed");
    QVERIFY(QDir().mkpath(dir + "/out"));
    QVERIFY(QFile::link(dir, m_tmp.filePath("feed-link")));
    const QByteArray params = R"({"custom_output_dir":true,"custom_output_dir_path":")" + m_tmp.filePath("feed-link").toUtf8()
                              + "/out\"}";
    const QString csv1 = m_tmp.filePath("feed1.csv"), csv2 = m_tmp.filePath("feed2.csv");
    auto first = startWatch(dir, csv1, kQuick, params);
    auto second = startWatch(dir, csv2, kQuick, params);
    QVERIFY(touch(dir + "/a.png", "png") && touch(dir + "/b.png", "png") && touch(dir + "/c.jxl", "jxl"));
    QVERIFY(QTest::qWaitFor([&] { return rows(csv1).size() + rows(csv2).size() >= 2; }, 15000));
    QTest::qWait(1500);  // settle, polls and full listings: anything fed on would show by now
    const QStringList all = rows(csv1) + rows(csv2);
    for (const QString& r : all)
        QVERIFY2(r.startsWith(dir + "/a.png|") || r.startsWith(dir + "/b.png|"), qPrintable(all.join('\n')));
    QVERIFY2(all.size() <= 4, qPrintable(all.join('\n')));  // each watch converts each image at most once
    QString err1, err2;
    QCOMPARE(stop(*first, &err1), 0);
    QCOMPARE(stop(*second, &err2), 0);
    QVERIFY2(err1.contains("[W7] " + dir + "/c.jxl: Already a JPEG XL file; a watch leaves it as it is."), qPrintable(err1));
    // The results are not even looked at as images: the only row of either watch is c.jxl's.
    QCOMPARE(err1.count("[W7]") + err2.count("[W7]"), 2);
    QCOMPARE(filesIn(dir), (QStringList{"a.png", "b.png", "c.jxl"}));
    QVERIFY(filesIn(dir + "/out").size() <= 4);
    m_fakes.clearCalls();
}

// photo.jpg arrives, is converted and deleted; photo.png arrives later under "Replace": its
// result never replaces the JPEG's, and both images are kept.
void TestCliWatch::siblingsArrivingApartBothSurvive()
{
    const QString dir = m_tmp.filePath("apart");
    QVERIFY(QDir().mkpath(dir));
    const QString csv = m_tmp.filePath("apart.csv");
    QVERIFY(writeScript(m_fakes.reg.CJXL_PATH, kCopyBody));
    auto restore = qScopeGuard([&] { writeScript(m_fakes.reg.CJXL_PATH, kFakeBody); });
    auto p = startWatch(dir, csv, {"--on-conflict", "replace", "--delete-original", "permanent", "--no-verify"});
    QVERIFY(touch(dir + "/photo.jpg", "the jpeg"));
    QVERIFY(waitForRows(csv, 1, 15000));
    QVERIFY(touch(dir + "/photo.png", "the png"));
    QVERIFY(waitForRows(csv, 2, 15000));
    QCOMPARE(stop(*p), 0);
    QCOMPARE(filesIn(dir), (QStringList{"photo (1).jxl", "photo.jxl"}));
    QCOMPARE(readFile(dir + "/photo.jxl"), QByteArray("the jpeg"));
    QCOMPARE(readFile(dir + "/photo (1).jxl"), QByteArray("the png"));
}

QTEST_GUILESS_MAIN(TestCliWatch)
#include "tst_cli_watch.moc"
