#include "engine_support.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTest>

#include <filesystem>
#include <iterator>

#include <sys/mount.h>
#include <unistd.h>

using namespace engine_support;

// Exactly once across runs: whichever run, shard or resume converts a source, every source's
// image survives (also with "Delete Original") and a re-run with "Replace" changes nothing;
// the files a run writes about itself never overwrite an input; a ledger that cannot be
// trusted or written stops the run.
class TestCliExactlyOnce : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyImageSurvives_data();
    void everyImageSurvives();
    void recordFilesNeverOverwriteAnInput_data();
    void recordFilesNeverOverwriteAnInput();
    void untrustedLedgerIsRefused_data();
    void untrustedLedgerIsRefused();
    void goneResultIsConvertedAgain();
    void unrecordedResultIsFoundDone_data();
    void unrecordedResultIsFoundDone();
    void nonUtf8NameIsFoundDone();
    void staleLocksAreRecovered();
    void lostLeaseStopsWriting();
    void ledgerWriteFailureStops();

private:
    CliResult cli(const QStringList& args, const QByteArray& params = {});
    // Eight pairs of same-stem siblings (p1.jpg, p1.png, …), each file's bytes its own name.
    QString siblings(const QString& name);
    // What every result holds: the source's bytes, as the copying fake encoder writes them.
    QStringList resultContents(const QString& dir);
    QString m_exe;
    QTemporaryDir m_tmp;
    FakeTools m_fakes;
};

void TestCliExactlyOnce::initTestCase()
{
    m_exe = QStringLiteral(KESTROVA_CLI_PATH);
    QVERIFY(QFileInfo(m_exe).isExecutable());
    // The encoder copies its source, so each result says whose it is.
    QVERIFY(writeScript(m_fakes.reg.CJXL_PATH, kCopyBody));
}

CliResult TestCliExactlyOnce::cli(const QStringList& args, const QByteArray& params)
{
    return runCli(m_exe, QStringList{"--tools-dir", m_fakes.dir.path()} + args, params, m_tmp.path());
}

QString TestCliExactlyOnce::siblings(const QString& name)
{
    const QString dir = m_tmp.filePath(name);
    for (int i = 1; i <= 8; ++i)
        for (const char* ext : {"jpg", "png"}) {
            const QString file = QStringLiteral("p%1.%2").arg(i).arg(ext);
            touch(dir + "/" + file, file.toUtf8());
        }
    return dir;
}

QStringList TestCliExactlyOnce::resultContents(const QString& dir)
{
    QStringList out;
    for (const QString& f : QDir(dir).entryList({"*.jxl"}, QDir::Files))
        out << QString::fromUtf8(readFile(dir + "/" + f));
    out.sort();
    return out;
}

void TestCliExactlyOnce::everyImageSurvives_data()
{
    QTest::addColumn<QList<QStringList>>("runs");  // each run's arguments; "DIR" is the folder
    QTest::addColumn<bool>("deleteOriginal");
    const QStringList jpegsOnly{"--files-from", "JPEGS", "DIR"};
    QTest::newRow("shards one after another") << QList<QStringList>{{"--shard", "0/2", "DIR"}, {"--shard", "1/2", "DIR"}}
                                              << false;
    QTest::newRow("shards, deleting originals")
        << QList<QStringList>{{"--shard", "1/2", "DIR"}, {"--shard", "0/2", "DIR"}} << true;
    // The README's recipe: one manifest for every shard.
    QTest::newRow("manifest shards, deleting originals")
        << QList<QStringList>{{"--files-from", "ALL", "--shard", "1/2"}, {"--files-from", "ALL", "--shard", "0/2"}} << true;
    QTest::newRow("resume after the JPEGs") << QList<QStringList>{jpegsOnly, {"DIR"}} << false;
    QTest::newRow("resume, deleting originals") << QList<QStringList>{jpegsOnly, {"DIR"}} << true;
    QTest::newRow("the same run twice") << QList<QStringList>{{"DIR"}, {"DIR"}, {"DIR"}} << false;
}

// Same-stem siblings converted by different runs under "Replace": each source's image is in
// exactly one result, and nothing else is there.
void TestCliExactlyOnce::everyImageSurvives()
{
    QFETCH(QList<QStringList>, runs);
    QFETCH(bool, deleteOriginal);
    const QString dir = siblings(QStringLiteral("survive-%1").arg(QTest::currentDataTag()).replace(' ', '_'));
    QStringList sources = QDir(dir).entryList(QDir::Files);
    const QString jpegs = m_tmp.filePath("jpegs.txt");
    touch(jpegs, (dir + "/p1.jpg\n" + dir + "/p2.jpg\n" + dir + "/p5.jpg\n").toUtf8());
    const QString all = m_tmp.filePath("all.txt");
    touch(all, (dir + "/" + sources.join("\n" + dir + "/") + "\n").toUtf8());
    QStringList more{"--on-conflict", "replace"};
    if (deleteOriginal)
        more << "--delete-original" << "permanent" << "--no-verify";  // the fake encoders write no pictures
    for (QStringList args : runs) {
        args.replaceInStrings(QRegularExpression("^DIR$"), dir);
        args.replaceInStrings(QRegularExpression("^JPEGS$"), jpegs);
        args.replaceInStrings(QRegularExpression("^ALL$"), all);
        if (args.contains("--files-from") && args.last() == dir)
            args.removeLast();  // the list alone
        const CliResult r = cli(more + args);
        QVERIFY2(r.code == 0, qPrintable(r.err));
    }
    sources.sort();
    QCOMPARE(resultContents(dir), sources);
    QCOMPARE(QDir(dir).entryList({"*.jpg", "*.png"}, QDir::Files).size(), deleteOriginal ? 0 : 16);
    QCOMPARE(QDir(dir).entryList(QDir::Files | QDir::Hidden).size(), deleteOriginal ? 16 : 32);
}

void TestCliExactlyOnce::recordFilesNeverOverwriteAnInput_data()
{
    QTest::addColumn<QStringList>("args");  // "DIR" is the folder converted
    QTest::addColumn<QString>("said");
    QTest::newRow("--results on a source") << QStringList{"--results", "DIR/a.png"} << "is DIR/a.png, an image this run converts";
    QTest::newRow("--report through a link") << QStringList{"--report", "LINK"} << "an image this run converts";
    QTest::newRow("--failed-list on a source")
        << QStringList{"--failed-list", "DIR/b.jpg"} << "is DIR/b.jpg, an image this run converts";
    QTest::newRow("--ledger on a source") << QStringList{"--ledger", "DIR/a.png"} << "an image this run converts";
    QTest::newRow("--report on the ledger") << QStringList{"--ledger", "L.db", "--report", "L.db"} << "are the same file";
    QTest::newRow("--results on the ledger's log")
        << QStringList{"--ledger", "L.db", "--results", "L.db-wal"} << "are the same file";
    QTest::newRow("--results beside --failed-list")
        << QStringList{"--results", "R.csv", "--failed-list", "R.csv"} << "are the same file";
    QTest::newRow("a new image name in the folder") << QStringList{"--report", "DIR/sub/new.png"} << "is an image in the folder";
}

// Refused before anything converts: exit 2, both files named, every source as it was.
void TestCliExactlyOnce::recordFilesNeverOverwriteAnInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, said);
    const QString dir = m_tmp.filePath("records");
    QVERIFY(touch(dir + "/a.png", "png") && touch(dir + "/b.jpg", "jpg"));
    QFile::link(dir + "/a.png", m_tmp.filePath("link.csv"));
    for (QString& a : args)
        a.replace("DIR", dir).replace("LINK", m_tmp.filePath("link.csv")).replace("L.db", m_tmp.filePath("l.db"))
            .replace("R.csv", m_tmp.filePath("r.csv"));
    const CliResult r = cli(args + QStringList{dir});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(said.replace("DIR", dir)) && r.err.contains("refused"), qPrintable(r.err));
    QCOMPARE(filesIn(dir), (QStringList{"a.png", "b.jpg"}));
    QCOMPARE(readFile(dir + "/a.png"), QByteArray("png"));
    QCOMPARE(readFile(dir + "/b.jpg"), QByteArray("jpg"));
}

void TestCliExactlyOnce::untrustedLedgerIsRefused_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("said");
    QTest::newRow("cut short") << "cut" << "damaged, refused";
    QTest::newRow("a report written over it") << "text" << "not an SQLite database";
    QTest::newRow("another program's database") << "foreign" << "not a ledger of this program";
}

// A ledger that cannot be trusted is never read as "nothing done": a resume and a merge stop
// before anything converts.
void TestCliExactlyOnce::untrustedLedgerIsRefused()
{
    QFETCH(QString, damage);
    QFETCH(QString, said);
    const QString dir = m_tmp.filePath("damaged-" + damage);
    for (int i = 0; i < 60; ++i)
        QVERIFY(touch(QStringLiteral("%1/f%2.png").arg(dir).arg(i)));
    const QString ledger = m_tmp.filePath("damaged-" + damage + ".db");
    QCOMPARE(cli({"--ledger", ledger, dir}).code, 0);
    for (const QString& f : QDir(dir).entryList({"*.jxl"}))
        QFile::remove(dir + "/" + f);
    if (damage == "cut") {
        const QByteArray whole = readFile(ledger);
        QVERIFY(whole.size() > 8192);
        QVERIFY(touch(ledger, whole.left(whole.size() / 2)));
    } else if (damage == "text") {
        QVERIFY(touch(ledger, "Kestrova report\r\n"));
    } else {
        QFile::remove(ledger);
        QProcess::execute("python3", {"-c", "import sqlite3,sys; c=sqlite3.connect(sys.argv[1]); "
                                            "c.execute('create table t(x)'); c.commit()", ledger});
    }
    const QByteArray before = readFile(ledger);
    CliResult r = cli({"--ledger", ledger, dir});
    QVERIFY2(r.code == 2 && r.err.contains(said), qPrintable(r.err));
    QVERIFY(QDir(dir).entryList({"*.jxl"}).isEmpty());
    r = runCli(m_exe, {"merge", "--results", m_tmp.filePath("merged.csv"), ledger});
    QVERIFY2(r.code == 2 && r.err.contains(said), qPrintable(r.err));
    QCOMPARE(readFile(ledger), before);  // never written to
}

// A result the ledger records that was deleted, or changed size, is converted again with a
// row that says so; the others stay done.
void TestCliExactlyOnce::goneResultIsConvertedAgain()
{
    const QString dir = m_tmp.filePath("gone");
    for (const char* f : {"a.png", "b.png", "c.png"})
        QVERIFY(touch(dir + "/" + f, f));
    const QString ledger = m_tmp.filePath("gone.db");
    const QString csv = m_tmp.filePath("gone.csv");
    QCOMPARE(cli({"--ledger", ledger, dir}).code, 0);
    QVERIFY(QFile::remove(dir + "/a.jxl"));
    QVERIFY(touch(dir + "/b.jxl", "cut"));
    const CliResult r = cli({"--ledger", ledger, "--results", csv, "--on-conflict", "replace", dir});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains("ledger: 1 done before") && r.err.contains("2 converted before whose result is gone"),
             qPrintable(r.err));
    QVERIFY2(r.err.contains("[W6] " + dir + "/a.png: The result the ledger recorded, " + dir + "/a.jxl, is missing"),
             qPrintable(r.err));
    QVERIFY2(r.err.contains("[W6] " + dir + "/b.png: The result the ledger recorded, " + dir + "/b.jxl, is 3 bytes"),
             qPrintable(r.err));
    QCOMPARE(readFile(dir + "/a.jxl"), QByteArray("a.png"));
    QCOMPARE(readFile(dir + "/b.jxl"), QByteArray("b.png"));
    QCOMPARE(filesIn(dir).size(), 6);
}

void TestCliExactlyOnce::unrecordedResultIsFoundDone_data()
{
    QTest::addColumn<bool>("deleteOriginal");
    QTest::addColumn<QString>("status");
    QTest::newRow("keeping originals") << false << "skipped";
    QTest::newRow("deleting originals") << true << "converted";
}

// A run killed after placing its results but before recording them: the resume finds each
// result by its mark as this very conversion, converts nothing again ("Rename" would show a
// "(1)" copy), and with "Delete Original" takes the result as the file's own and deletes it.
void TestCliExactlyOnce::unrecordedResultIsFoundDone()
{
    QFETCH(bool, deleteOriginal);
    QFETCH(QString, status);
    const QString dir = m_tmp.filePath(QStringLiteral("unrecorded-%1").arg(deleteOriginal));
    QVERIFY(touch(dir + "/a.png", "a.png") && touch(dir + "/b.png", "b.png"));
    const QString ledger = dir + ".db", csv = dir + ".csv";
    QCOMPARE(cli({"--ledger", ledger, dir}).code, 0);
    QVERIFY(QFile::remove(ledger));  // what the killed run had not committed
    QStringList args{"--ledger", ledger, "--results", csv, dir};
    if (deleteOriginal)
        args << "--delete-original" << "permanent" << "--no-verify";
    const CliResult r = cli(args);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(filesIn(dir), deleteOriginal ? (QStringList{"a.jxl", "b.jxl"})
                                          : (QStringList{"a.jxl", "a.png", "b.jxl", "b.png"}));
    QCOMPARE(readFile(dir + "/a.jxl"), QByteArray("a.png"));
    const QStringList rows = QString::fromUtf8(readFile(csv)).split("\r\n", Qt::SkipEmptyParts).mid(1);
    QCOMPARE(rows.size(), 2);
    for (const QString& row : rows)
        QVERIFY2(row.section(',', 2, 2) == status, qPrintable(row));
}

// A name that is not UTF-8 is recorded with its real size and time: a re-run finds it done.
void TestCliExactlyOnce::nonUtf8NameIsFoundDone()
{
    const QString dir = m_tmp.filePath("latin1");
    QVERIFY(QDir().mkpath(dir));
    const QByteArray name = QFile::encodeName(dir) + "/caf\xe9.png";
    FILE* f = std::fopen(name.constData(), "wb");
    QVERIFY(f);
    std::fputs("latin", f);
    std::fclose(f);
    const QString ledger = m_tmp.filePath("latin1.db");
    for (int run = 0; run < 3; ++run) {
        const CliResult r = cli({"--ledger", ledger, dir});
        QCOMPARE(r.code, 0);
        if (run > 0)
            QVERIFY2(r.err.contains("ledger: 1 done before"), qPrintable(r.err));
    }
    // The source and one result (Qt lists no such names: the folder is read by its bytes).
    const auto entries = std::distance(std::filesystem::directory_iterator(QFile::encodeName(dir).toStdString()),
                                       std::filesystem::directory_iterator());
    std::filesystem::remove_all(QFile::encodeName(dir).toStdString());
    QCOMPARE(int(entries), 2);
}

// A lock whose program died on this machine is taken over at once; one from another machine
// once this run has watched it unchanged for its lease (on this run's own clock: the lock's
// time, an hour ahead or behind, says nothing), or with --break-lock; one whose owner keeps
// renewing it is refused, whatever its time says.
void TestCliExactlyOnce::staleLocksAreRecovered()
{
    qputenv("KESTROVA_LEDGER_LEASE", "2");  // the owner renews every second; a watch takes 4 s
    const QString dir = m_tmp.filePath("locks");
    QVERIFY(touch(dir + "/a.png"));
    const QString ledger = m_tmp.filePath("locks.db");
    const QString lock = ledger + ".lock";
    auto writeLock = [&](qint64 pid, const QString& host, qint64 skewSeconds) {
        QVERIFY(touch(lock, QStringLiteral("%1\nkestrova-cli\n%2\nkestrova-lease 5eed 1 %3\n")
                                .arg(pid).arg(host).arg(7, 16, 16, QLatin1Char('0')).toUtf8()));
        QFile f(lock);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(skewSeconds), QFileDevice::FileModificationTime));
    };
    writeLock(999999, QSysInfo::machineHostName(), 0);  // no such process
    CliResult r = cli({"--ledger", ledger, dir});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(lock));

    for (const qint64 skew : {-3600, 3600}) {  // a node that died, its clock an hour off either way
        writeLock(4242, "node7", skew);
        QElapsedTimer watched;
        watched.start();
        r = cli({"--ledger", ledger, dir});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY2(r.err.contains("in use by process 4242 on node7: watching"), qPrintable(r.err));
        QVERIFY(watched.elapsed() >= 3500);
        QVERIFY(!QFileInfo::exists(lock));
    }

    // A live owner on another machine, its lock's time an hour behind: it counts up every
    // 0.3 s, and the run refuses it.
    QProcess owner;
    owner.start("bash", {"-c", "i=8; while :; do i=$((i+1)); printf '4242\\nkestrova-cli\\nnode7\\nkestrova-lease 5eed 1 %016x\\n' $i > \"$0\"; "
                                 "touch -d '1 hour ago' \"$0\"; sleep 0.3; done",
                         lock});
    QVERIFY(owner.waitForStarted());
    QTRY_VERIFY(QFileInfo::exists(lock));
    r = cli({"--ledger", ledger, dir});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains("in use by another run (process 4242 on node7, which renewed its lease while this run watched)")
                 && r.err.contains("--break-lock"),
             qPrintable(r.err));
    owner.kill();
    owner.waitForFinished();
    QVERIFY2(cli({"--ledger", ledger, "--break-lock", dir}).code == 0, "--break-lock");
    qunsetenv("KESTROVA_LEDGER_LEASE");
}

// A run whose lock another run took over (it judged this one dead) writes nothing more to the
// ledger: it stops at its next record, with the reason, before the two writers meet.
void TestCliExactlyOnce::lostLeaseStopsWriting()
{
    const QString dir = m_tmp.filePath("lost");
    QDir().mkpath(dir);
    const ToolRunner real(ToolRegistry::forToolsFolder(toolsDir(), "Linux"));
    for (int i = 0; i < 30; ++i)
        real.runProcess({real.registry().IMAGE_MAGICK_PATH, "-size", "400x300", "-seed", QString::number(i), "plasma:",
                         dir + QString("/p%1.png").arg(i)});
    const QString ledger = m_tmp.filePath("lost.db");
    QProcess run;
    run.start(m_exe, {"--tools-dir", toolsDir(), "--ledger", ledger, "-f", "avif", "--threads", "1", dir});
    QVERIFY(run.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QDir(dir).entryList({"*.avif"}).size() >= 2, 60000);
    QVERIFY(QFile::remove(ledger + ".lock"));
    QVERIFY(touch(ledger + ".lock", "4242\nkestrova-cli\nnode7\nkestrova-lease 5eed 30 0000000000000001\n"));
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitCode(), 2);
    const QString err = QString::fromUtf8(run.readAllStandardError());
    QVERIFY2(err.contains("another run took over the ledger's lock (process 4242 on node7); nothing more was written to it"),
             qPrintable(err));
    QVERIFY(QDir(dir).entryList({"*.avif"}).size() < 30);  // it stopped
    QCOMPARE(readFile(ledger + ".lock"), QByteArray("4242\nkestrova-cli\nnode7\nkestrova-lease 5eed 30 0000000000000001\n"));
}

// A ledger on a disk that fills up: the batch stops at the first lost record (exit 2, the
// cause named), and the resume converts each remaining file once.
void TestCliExactlyOnce::ledgerWriteFailureStops()
{
    const QString mnt = m_tmp.filePath("small");
    QVERIFY(QDir().mkpath(mnt));
    if (::geteuid() != 0 || ::mount("tmpfs", QFile::encodeName(mnt).constData(), "tmpfs", 0, "size=8m") != 0)
        QSKIP("needs root to mount a small tmpfs");
    auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(mnt).constData(), MNT_DETACH); });
    const QString dir = m_tmp.filePath("full");
    for (int i = 0; i < 400; ++i)
        QVERIFY(touch(QStringLiteral("%1/long-name-for-a-photo-%2.png").arg(dir).arg(i), QByteArray::number(i)));
    const QString ledger = mnt + "/l.db";
    QVERIFY(cli({"--ledger", ledger, dir + "/long-name-for-a-photo-0.png"}).code == 0);  // created while there is room
    // Leave a few kilobytes.
    QVERIFY(touch(mnt + "/fill", QByteArray(qMax<qint64>(0, QStorageInfo(mnt).bytesFree() - 12 * 1024), 'f')));
    CliResult r = cli({"--ledger", ledger, "--threads", "1", dir});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains("--ledger: writing failed") && r.err.contains("no space left"), qPrintable(r.err));
    const int first = int(QDir(dir).entryList({"*.jxl"}).size());
    QVERIFY2(first > 1 && first < 400, qPrintable(QString::number(first)));
    QVERIFY(QFile::remove(mnt + "/fill"));
    r = cli({"--ledger", ledger, dir});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // At most the file under way when the record failed converts twice (it has no record).
    const QStringList results = QDir(dir).entryList({"*.jxl"});
    QVERIFY2(results.size() >= 400 && results.size() <= 401, qPrintable(QString::number(results.size())));
}

QTEST_GUILESS_MAIN(TestCliExactlyOnce)
#include "tst_cli_exactly_once.moc"
