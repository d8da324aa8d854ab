#include "model/log.h"
#include "core/batch/time_left.h"

#include <QSignalSpy>
#include <QTest>

class TestTimeLeft : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void smoothingAndCountdown();
    void setupError();
    void bytesDecide();
};

// Once the total bytes are known, the estimate follows them: one small and one huge image
// left of three is not two thirds of the work.
void TestTimeLeft::bytesDecide()
{
    TimeLeft t;
    double clock = 0.0;
    t.now = [&] { return clock; };
    t.startCounting(3);
    t.setTotalBytes(1000);
    clock = 10;
    t.addDoneBytes(100);
    t.addCompletedItem();  // 100 bytes in 10 s, 900 left: 90 s (by items it would say 20 s)
    QCOMPARE(*t.estimate(), 90.0);
    clock = 30;
    t.addDoneBytes(800);
    t.addCompletedItem();  // 900 bytes in 30 s, 100 left: 3.33 s fresh, smoothed with 90
    QCOMPARE(*t.estimate(), 0.3 * (100.0 * 30 / 900) + 0.7 * 90.0);
    t.stopCounting();
    t.startCounting(2);  // a new batch forgets the bytes: items again until told
    clock = 40;
    t.addCompletedItem();
    QCOMPARE(*t.estimate(), 10.0);
}

void TestTimeLeft::format_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("3725.4") << 3725.4 << "1 h 2 m 5 s left";
    QTest::newRow("3600.5") << 3600.5 << "1 h left";
    QTest::newRow("90061") << 90061.0 << "1 d 1 h 1 m 1 s left";
    QTest::newRow("119.99") << 119.99 << "1 m 59 s left";
    QTest::newRow("86399.5") << 86399.5 << "23 h 59 m 59 s left";
    QTest::newRow("172800.7") << 172800.7 << "2 d left";
    QTest::newRow("60") << 60.0 << "1 m left";
    QTest::newRow("1") << 1.0 << "Almost done...";
    QTest::newRow("1.0001") << 1.0001 << "1 s left";
    QTest::newRow("negative") << -5.0 << "Almost done...";
}

void TestTimeLeft::format()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(TimeLeft::formatOutput(seconds), text);
}

void TestTimeLeft::smoothingAndCountdown()
{
    TimeLeft t;
    double clock = 1000.0;
    t.now = [&] { return clock; };
    QSignalSpy spy(&t, &TimeLeft::update_time_left);
    t.startCounting(11);
    QCOMPARE(spy.takeFirst()[0].toString(), QString("Calculating time left..."));
    clock += 10;
    t.addCompletedItem();  // 10 s per item, 10 left: 100 s
    QVERIFY(spy.isEmpty());  // a completion shows nothing by itself
    QCOMPARE(*t.estimate(), 100.0);
    t.updateEstimationTimer();  // the tick: the estimate is smoothed again, then counts down
    QCOMPARE(*t.estimate(), 99.0);
    QCOMPARE(spy.takeFirst()[0].toString(), QString("1 m 39 s left"));
    clock += 30;
    t.addCompletedItem();  // 20 s per item, 9 left: 180 fresh; 0.1 * 180 + 0.9 * 99
    QCOMPARE(*t.estimate(), 0.1 * 180 + 0.9 * 99);
    t.stopCounting();
    QVERIFY(!t.estimate());
    t.addCompletedItem();  // ignored while idle
    QVERIFY(!t.estimate());
}

void TestTimeLeft::setupError()
{
    static QStringList lines;
    klog::setSink([](const QString& l) { lines << l; });
    TimeLeft t;
    QSignalSpy spy(&t, &TimeLeft::update_time_left);
    t.updateEstimationTimer();
    klog::setSink(nullptr);
    QCOMPARE(lines, QStringList{"[ERROR] [TimeLeft] Asked for an estimate before a batch started (0 items)"});
    QCOMPARE(spy.takeFirst()[0].toString(), QString("Calculating time left..."));
}

QTEST_GUILESS_MAIN(TestTimeLeft)
#include "tst_time_left.moc"
