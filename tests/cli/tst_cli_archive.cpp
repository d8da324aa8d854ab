#include "engine_support.h"

#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <csignal>

using namespace engine_support;

// kestrova-cli over archives: the ledger across re-runs and shards, merging the shards'
// ledgers, structure kept from a --files-from list, empty shards, a stop with a long queue.
class TestCliArchive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void ledgerSkipsWhatIsDone();
    void ledgerRetriesFailedOnlyWhenAsked();
    void shardsWithLedgersMerge();
    void filesFromKeepsStructureUnderRoot();
    void emptyShardSucceeds();
    void stopDropsTheQueueAtOnce();
    void skipNeverNumbers();
    void folderConvertedWhileListed();

private:
    CliResult cli(const QStringList& args, const QByteArray& params = {});
    QStringList resultRows(const QString& csv);
    QString m_exe;
    QTemporaryDir m_tmp;
    FakeTools m_fakes;
};

void TestCliArchive::initTestCase()
{
    m_exe = QStringLiteral(KESTROVA_CLI_PATH);
    QVERIFY(QFileInfo(m_exe).isExecutable());
}

CliResult TestCliArchive::cli(const QStringList& args, const QByteArray& params)
{
    return runCli(m_exe, QStringList{"--tools-dir", m_fakes.dir.path()} + args, params, m_tmp.path());
}

QStringList TestCliArchive::resultRows(const QString& csv)
{
    QFile f(csv);
    if (!f.open(QIODevice::ReadOnly))
        return {"(no file)"};
    QStringList rows = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts).mid(1);
    rows.sort();
    return rows;
}

// A re-run with the ledger converts nothing again, whatever the collision policy; a changed
// source converts again; results of the earlier run are never inputs.
void TestCliArchive::ledgerSkipsWhatIsDone()
{
    const QString dir = m_tmp.filePath("resume");
    for (const QString f : {"a/x.png", "a/y.png", "b/x.png"})
        QVERIFY(touch(dir + "/" + f));
    const QString ledger = m_tmp.filePath("resume.ledger");
    const QString csv = m_tmp.filePath("resume.csv");
    CliResult r = cli({"--ledger", ledger, "--results", csv, dir});
    QCOMPARE(r.code, 0);
    QCOMPARE(resultRows(csv).size(), 3);
    // The results (x.jxl, …) are JPEG XL files in the same folders: accepted inputs, but the
    // ledger knows them. Nothing is converted; no numbered copy appears.
    r = cli({"--ledger", ledger, "--results", csv, dir});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains("nothing to convert"), qPrintable(r.err));
    QVERIFY2(r.err.contains("ledger: 3 done before"), qPrintable(r.err));
    QVERIFY2(r.err.contains("3 results of an earlier run left out"), qPrintable(r.err));
    QCOMPARE(resultRows(csv), QStringList());
    QCOMPARE(filesIn(dir + "/a"), (QStringList{"x.jxl", "x.png", "y.jxl", "y.png"}));
    // A changed source is a new key; "Replace" puts its new result over the old one.
    QVERIFY(touch(dir + "/a/y.png", "changed"));
    r = cli({"--ledger", ledger, "--results", csv, dir}, R"({"if_file_exists":"Replace"})");
    QCOMPARE(r.code, 0);
    QCOMPARE(resultRows(csv).size(), 1);
    QVERIFY(resultRows(csv).value(0).startsWith(dir + "/a/y.png," + dir + "/a/y.jxl,converted"));
    // Other settings are other keys: everything converts for them.
    r = cli({"--ledger", ledger, "--results", csv, dir}, R"({"format":"WebP"})");
    QCOMPARE(resultRows(csv).size(), 3);
    // One writer per ledger: while another live process holds it, a run is refused.
    {
        QLockFile lock(ledger + ".lock");
        QVERIFY(lock.tryLock(0));
        r = cli({"--ledger", ledger, dir});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains("is in use by another run"), qPrintable(r.err));
    }
    QCOMPARE(cli({"--ledger", ledger, dir}, R"({"format":"WebP"})").code, 0);
}

void TestCliArchive::ledgerRetriesFailedOnlyWhenAsked()
{
    const QString dir = m_tmp.filePath("retry");
    for (const QString f : {"ok.png", "bad.png"})
        QVERIFY(touch(dir + "/" + f));
    // The fake encoder writes nothing for bad.png.
    QVERIFY(writeScript(m_fakes.reg.CJXL_PATH, QByteArray("case \"$*\" in *bad.png*) exit 0;; esac\n") + kFakeBody));
    auto restore = qScopeGuard([&] { writeScript(m_fakes.reg.CJXL_PATH, kFakeBody); });
    const QString ledger = m_tmp.filePath("retry.ledger"), csv = m_tmp.filePath("retry.csv");
    QCOMPARE(cli({"--ledger", ledger, dir}).code, 1);
    CliResult r = cli({"--ledger", ledger, "--results", csv, dir});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains("1 failed before (--retry-failed converts them again)"), qPrintable(r.err));
    QVERIFY(writeScript(m_fakes.reg.CJXL_PATH, kFakeBody));
    r = cli({"--ledger", ledger, "--results", csv, "--retry-failed", dir});
    QCOMPARE(r.code, 0);
    const QStringList rows = resultRows(csv);
    QCOMPARE(rows.size(), 1);
    QVERIFY2(rows[0].startsWith(dir + "/bad.png," + dir + "/bad.jxl,converted"), qPrintable(rows[0]));
}

// The README's recipe in small: one manifest, N shards with a ledger each, then a merge.
void TestCliArchive::shardsWithLedgersMerge()
{
    const QString dir = m_tmp.filePath("shards");
    QStringList manifest;
    for (int i = 0; i < 24; ++i) {
        const QString f = QString("%1/d%2/IMG_%3.png").arg(dir).arg(i % 3).arg(i / 3, 4, 10, QChar('0'));
        QVERIFY(touch(f, QByteArray(i + 1, 'p')));
        manifest << f;
    }
    QVERIFY(touch(dir + "/d0/broken.png", "x"));
    manifest << dir + "/d0/broken.png";
    QVERIFY(writeScript(m_fakes.reg.CJXL_PATH, QByteArray("case \"$*\" in *broken.png*) exit 0;; esac\n") + kFakeBody));
    auto restore = qScopeGuard([&] { writeScript(m_fakes.reg.CJXL_PATH, kFakeBody); });
    const QString list = m_tmp.filePath("manifest.txt");
    QVERIFY(touch(list, manifest.join('\n').toUtf8() + '\n'));
    const QString out = m_tmp.filePath("shards-out");
    const QByteArray params = QString(R"({"custom_output_dir":true,"keep_dir_struct":true,"custom_output_dir_path":"%1"})")
                                  .arg(out)
                                  .toUtf8();
    QStringList ledgers;
    for (int k = 0; k < 4; ++k) {
        ledgers << m_tmp.filePath(QString("shard-%1.ledger").arg(k));
        const CliResult r = cli({"--files-from", list, "--shard", QString("%1/4").arg(k), "--ledger", ledgers.last()}, params);
        QVERIFY2(r.code == 0 || r.code == 1, qPrintable(r.err));
    }
    // A shard run again (a resubmitted task) converts nothing.
    const CliResult again = cli({"--files-from", list, "--shard", "2/4", "--ledger", ledgers[2]}, params);
    QCOMPARE(again.code, 0);
    QVERIFY(again.err.contains("nothing to convert"));
    const QString merged = m_tmp.filePath("merged.csv"), report = m_tmp.filePath("merged-report.csv");
    const CliResult m = runCli(m_exe, QStringList{"merge", "--results", merged, "--report", report} + ledgers, {}, m_tmp.path());
    QCOMPARE(m.code, 0);
    QVERIFY2(m.err.contains("4 ledgers: 24 converted, 1 failed"), qPrintable(m.err));
    const QStringList rows = resultRows(merged);
    QCOMPARE(rows.size(), 25);
    QSet<QString> sources;
    for (const QString& row : rows)
        sources.insert(row.section(',', 0, 0));
    QCOMPARE(sources.size(), 25);  // every file exactly once
    QVERIFY(QFileInfo(out + "/d1/IMG_0002.jxl").isFile());  // the structure under the list's root
    QFile rf(report);
    QVERIFY(rf.open(QIODevice::ReadOnly));
    const QByteArray csv = rf.readAll();
    QVERIFY(csv.startsWith("Version,"));
    QVERIFY(csv.contains("\r\nkeep_dir_struct,True\r\n"));
    QVERIFY(!csv.contains(out.toUtf8()));
    QVERIFY(csv.endsWith("ID,Exception,Extension\r\nF2,Conversion failed (output not found).,.png\r\n"));
}

// Files listed with --files-from keep their folders under --root (or under the deepest
// folder that holds them all): a/x.png and b/x.png never meet in one folder.
void TestCliArchive::filesFromKeepsStructureUnderRoot()
{
    const QString dir = m_tmp.filePath("tree");
    for (const QString f : {"2019/a/x.png", "2019/b/x.png", "2020/x.png"})
        QVERIFY(touch(dir + "/" + f));
    const QString list = m_tmp.filePath("tree.txt");
    QVERIFY(touch(list, QString("%1/2019/a/x.png\n%1/2019/b/x.png\n").arg(dir).toUtf8()));
    const QString out = m_tmp.filePath("tree-out");
    const QByteArray params = QString(R"({"custom_output_dir":true,"keep_dir_struct":true,"custom_output_dir_path":"%1"})")
                                  .arg(out)
                                  .toUtf8();
    QCOMPARE(cli({"--files-from", list}, params).code, 0);
    QVERIFY(QFileInfo(out + "/a/x.jxl").isFile());
    QVERIFY(QFileInfo(out + "/b/x.jxl").isFile());
    QDir(out).removeRecursively();
    QCOMPARE(cli({"--files-from", list, "--root", dir}, params).code, 0);
    QVERIFY(QFileInfo(out + "/2019/a/x.jxl").isFile());
    QVERIFY(QFileInfo(out + "/2019/b/x.jxl").isFile());
    // A listed file outside the root is refused, naming it.
    const CliResult r = cli({"--files-from", list, "--root", dir + "/2020"}, params);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains("2 paths are not under"), qPrintable(r.err));
}

// An empty shard is a success with an empty report and results file, also in a dry run.
void TestCliArchive::emptyShardSucceeds()
{
    const QString dir = m_tmp.filePath("single");
    QVERIFY(touch(dir + "/only.png"));
    int emptyShard = -1;
    for (int k = 0; k < 2 && emptyShard < 0; ++k)
        if (cli({"--dry-run", "--shard", QString("%1/2").arg(k), dir}).out.isEmpty())
            emptyShard = k;
    QVERIFY(emptyShard >= 0);
    const QString report = m_tmp.filePath("empty-report.csv"), csv = m_tmp.filePath("empty.csv");
    const CliResult r = cli({"--shard", QString("%1/2").arg(emptyShard), "--report", report, "--results", csv, dir});
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.contains("nothing to convert"), qPrintable(r.err));
    QVERIFY(QFileInfo(report).size() > 0);
    QCOMPARE(resultRows(csv), QStringList());
    QVERIFY(QFileInfo::exists(csv));
    const CliResult dry = cli({"--dry-run", "--shard", QString("%1/2").arg(emptyShard), dir});
    QCOMPARE(dry.code, 0);
    QVERIFY(dry.err.contains("nothing to convert"));
    // Under Skip, a dry run marks the files whose result is already there.
    const QString out = m_tmp.filePath("single-out");
    const QString custom = QString(R"("custom_output_dir":true,"custom_output_dir_path":"%1")").arg(out);
    QCOMPARE(cli({dir}, ("{" + custom + "}").toUtf8()).code, 0);
    const CliResult marked = cli({"--dry-run", dir}, (R"({"if_file_exists":"Skip",)" + custom + "}").toUtf8());
    QCOMPARE(marked.out, dir + "/only.png\t" + out + "/only.jxl\tskip\n");
}

// SIGTERM with thousands of items queued: the queue is dropped at once, the running tools
// are ended, the report is written and the program leaves with 130.
void TestCliArchive::stopDropsTheQueueAtOnce()
{
    const QString dir = m_tmp.filePath("queue");
    QDir().mkpath(dir);
    for (int i = 0; i < 3000; ++i)
        QVERIFY(touch(QString("%1/%2.png").arg(dir).arg(i)));
    QVERIFY(writeScript(m_fakes.reg.CJXL_PATH, "sleep 30\n" + kFakeBody));
    auto restore = qScopeGuard([&] { writeScript(m_fakes.reg.CJXL_PATH, kFakeBody); });
    const QString report = m_tmp.filePath("queue-report.csv");
    QProcess proc;
    proc.start(m_exe, {"--tools-dir", m_fakes.dir.path(), "--threads", "2", "--json", "--report", report, dir});
    QVERIFY(proc.waitForStarted());
    QByteArray events;
    QTRY_VERIFY_WITH_TIMEOUT((events += proc.readAllStandardOutput()).contains("\"started\""), 10000);
    ::kill(pid_t(proc.processId()), SIGTERM);
    QVERIFY(proc.waitForFinished(20000));
    QCOMPARE(proc.exitCode(), 130);
    const QString err = QString::fromUtf8(proc.readAllStandardError());
    QVERIFY2(err.contains(QRegularExpression("0 converted, 0 failed, 3000 canceled")), qPrintable(err));
    QVERIFY(QFileInfo(report).size() > 0);
    QCOMPARE(filesIn(dir).size(), 3000);  // no result, no temporary file
}

// "Skip" never converts a file twice, also with two runs over the same files at once; p0.jpg
// and p0.png each have a name of their own (p0.jxl, p0 (1).jxl) whichever run converts them,
// and a dry run plans the same names; what is skipped is counted as skipped.
void TestCliArchive::skipNeverNumbers()
{
    const QString dir = m_tmp.filePath("skip");
    for (int i = 0; i < 60; ++i)
        QVERIFY(touch(QString("%1/p%2.png").arg(dir).arg(i)));
    QVERIFY(touch(dir + "/p0.jpg"));
    QVERIFY(writeScript(m_fakes.reg.CJXL_PATH, "sleep 0.02\n" + kFakeBody));
    auto restore = qScopeGuard([&] { writeScript(m_fakes.reg.CJXL_PATH, kFakeBody); });
    const QByteArray skip = R"({"if_file_exists":"Skip"})";
    const QString params = m_tmp.filePath("skip.json");
    QVERIFY(touch(params, skip));
    const QStringList planned = cli({"--dry-run", dir}).out.split('\n');
    QCOMPARE(planned.filter("/p0.png\t").join(""), dir + "/p0.png\t" + dir + "/p0 (1).jxl");
    QCOMPARE(planned.filter("/p0.jpg\t").join(""), dir + "/p0.jpg\t" + dir + "/p0.jxl");
    QProcess first, second;
    for (QProcess* p : {&first, &second})
        p->start(m_exe, {"--tools-dir", m_fakes.dir.path(), "--threads", "2", "--params", params, "--json", dir});
    int converted = 0, skipped = 0;
    for (QProcess* p : {&first, &second}) {
        QVERIFY(p->waitForFinished(60000));
        const QByteArray err = p->readAllStandardError();
        QVERIFY2(p->exitCode() == 0, err.constData());
        const QList<QByteArray> lines = p->readAllStandardOutput().split('\n');
        const ordered_json summary = ordered_json::parse(lines[lines.size() - 2].toStdString());
        converted += summary["converted"].get<int>();
        skipped += summary["existing"].get<int>();
    }
    const QStringList results = filesIn(dir).filter(".jxl");
    QCOMPARE(results.size(), 61);
    QCOMPARE(filesIn(dir).filter(" (").join(','), QString("p0 (1).jxl"));
    // 61 sources per run, 61 names: every result made once, everything else skipped.
    QCOMPARE(converted, 61);
    QCOMPARE(skipped, 2 * 61 - 61);
}

// One folder converts while it is listed: a resume whose first files are all done before still
// finds the new one behind them, and of a link and the file it names, only the path listed
// first converts.
void TestCliArchive::folderConvertedWhileListed()
{
    const QString dir = m_tmp.filePath("listed");
    // More than the listing hands out at once: the first items it gives are all done.
    for (int i = 0; i < 1100; ++i)
        QVERIFY(touch(QStringLiteral("%1/d0/%2.png").arg(dir).arg(i, 4, 10, QLatin1Char('0'))));
    const QString ledger = m_tmp.filePath("listed.ledger");
    const QString csv = m_tmp.filePath("listed.csv");
    CliResult r = cli({"--ledger", ledger, "--results", csv, dir});
    QCOMPARE(r.code, 0);
    QCOMPARE(resultRows(csv).size(), 1100);
    QVERIFY(touch(dir + "/d1/new.png"));
    r = cli({"--ledger", ledger, "--results", csv, dir});
    QCOMPARE(r.code, 0);
    QCOMPARE(resultRows(csv).size(), 1);
    QVERIFY2(resultRows(csv).first().contains("/d1/new.png"), qPrintable(resultRows(csv).first()));
    QVERIFY2(r.err.contains("ledger: 1100 done before"), qPrintable(r.err));

    const QString linked = m_tmp.filePath("linked");
    QVERIFY(touch(linked + "/b.png") && touch(linked + "/z/t.png"));
    QVERIFY(QFile::link(linked + "/z/t.png", linked + "/a.png"));
    r = cli({"--results", csv, linked});
    QCOMPARE(r.code, 0);
    const QStringList rows = resultRows(csv);
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows.filter("/linked/a.png").size() == 1 && rows.filter("/linked/b.png").size() == 1, qPrintable(rows.join('\n')));
}

QTEST_GUILESS_MAIN(TestCliArchive)
#include "tst_cli_archive.moc"
