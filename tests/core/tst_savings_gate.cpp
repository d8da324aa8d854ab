/*
 * Tests the minimum-savings rule at two levels: savings_gate::keeps as arithmetic on byte counts,
 * then a whole worker run in which a fake encoder writes a chosen number of bytes. Both tests are
 * driven by tables: a _data slot declares typed columns and rows, and the slot of the same name
 * runs once per row and reads them with QFETCH. Column names and types therefore have to agree on
 * both sides.
 */
#include "core/engine/savings_gate.h"
#include "engine_support.h"

#include <QTest>

using namespace engine_support;

// "Keep only if it saves at least N %": the rule, and the worker applying it to the right files.
class TestSavingsGate : public QObject {
    Q_OBJECT
private slots:
    void rule_data();
    void rule();
    void workerKeepsOrDrops_data();
    void workerKeepsOrDrops();
};

void TestSavingsGate::rule_data()
{
    QTest::addColumn<int>("gate");
    QTest::addColumn<qint64>("source");
    QTest::addColumn<qint64>("result");
    QTest::addColumn<bool>("kept");
    QTest::newRow("9.9 % below 10") << 10 << qint64(1000) << qint64(901) << false;
    // The boundary counts as enough: 1000 to 900 bytes saves 100 of 1000, exactly 10 %, while 901
    // saves only 99.
    QTest::newRow("10.0 % exactly") << 10 << qint64(1000) << qint64(900) << true;
    QTest::newRow("10.1 % above") << 10 << qint64(1000) << qint64(899) << true;
    // 1 - 0.93 is 0.069999…: a division would drop this one.
    QTest::newRow("7 % exactly, awkward in binary") << 7 << qint64(100) << qint64(93) << true;
    QTest::newRow("grew") << 1 << qint64(100) << qint64(120) << false;
    QTest::newRow("gate off keeps a larger result") << 0 << qint64(100) << qint64(120) << true;
    QTest::newRow("empty source: nothing to measure") << 50 << qint64(0) << qint64(10) << true;
    // Dividing before multiplying rounds the result down to just under nine tenths of the source,
    // so the saving is never short of 10 %.
    QTest::newRow("huge files do not overflow") << 10 << (qint64(1) << 50) << (qint64(1) << 50) / 10 * 9 << true;
}

void TestSavingsGate::rule()
{
    QFETCH(int, gate);
    QFETCH(qint64, source);
    QFETCH(qint64, result);
    QFETCH(bool, kept);
    QCOMPARE(savings_gate::keeps(gate, source, result), kept);
}

// The worker measures the original source against the encoded result: a 1000-byte source and
// a fake encoder writing exactly `result` bytes.
void TestSavingsGate::workerKeepsOrDrops_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("kept");
    QTest::newRow("saves 10.0 %: kept") << 900 << true;
    QTest::newRow("saves 9.9 %: dropped, source stays") << 901 << false;
}

void TestSavingsGate::workerKeepsOrDrops()
{
    QFETCH(int, result);
    QFETCH(bool, kept);
    FakeTools tools;
    tools.setSizes(tools.reg.CJXL_PATH, {QStringLiteral("all|%1|r").arg(result)});
    QTemporaryDir work;
    const QString src = work.filePath("s.png");
    QVERIFY(touch(src, QByteArray(1000, 'p')));
    const Report r = runWorker(tools.reg, src, paramsFrom(R"({"format":"JPEG XL","min_savings":10,"delete_original":true,"delete_original_mode":"Permanently","verify":false})"));
    QCOMPARE(r.events, (QStringList{"started", "completed"}));
    // QFileInfo::size() is 0 for a missing file, so a dropped result compares equal to 0.
    QCOMPARE(QFileInfo(work.filePath("s.jxl")).size(), kept ? qint64(result) : qint64(0));
    // Deletion is switched on, so the source has to survive exactly when the result was dropped.
    QCOMPARE(QFileInfo::exists(src), !kept);
    QCOMPARE(filesIn(work.path()), kept ? QStringList{"s.jxl"} : QStringList{"s.png"});
}

QTEST_GUILESS_MAIN(TestSavingsGate)
#include "tst_savings_gate.moc"
