#include "model/log.h"
#include "core/batch/time_left.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TestTimeLeft : public QObject {
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void pixelsDecide();
    void failuresTeachNothing();
    void targetScoreTries();
    void sideBySideAndTheLastItem();
    void outlastingItemsRaiseIt();
    void countdownAndBlend();
    void sizesReadFromHeaders();
    void setupError();

private:
    // An item that ran from `from` to `to` seconds, with `status`.
    static Outcome ended(int n, double seconds, OutcomeStatus status = OutcomeStatus::Converted, int encodes = 1)
    {
        Outcome o;
        o.n = n;
        o.status = status;
        o.seconds = seconds;
        o.encodes = encodes;
        return o;
    }
};

// The time of an item is a fixed part and a part per pixel, both learned: a tile and a photo
// left are not two items' worth of the average.
void TestTimeLeft::pixelsDecide()
{
    TimeLeft t;
    double clock = 0.0;
    t.now = [&] { return clock; };
    t.startCounting(4);
    t.setItemWork(0, 100'000, 30'000);
    t.setItemWork(1, 1'000'000, 300'000);
    t.setItemWork(2, 1'000'000, 900'000);  // metadata makes it larger in bytes, not in work
    t.setItemWork(3, 100'000, 30'000);
    QVERIFY(!t.freshEstimate());
    t.itemStarted(0);
    clock = 2;
    t.itemEnded(ended(0, 2.0));  // 1 s + 1e-5 s per pixel
    t.itemStarted(1);
    clock = 13;
    t.itemEnded(ended(1, 11.0));
    QVERIFY(t.freshEstimate());
    QCOMPARE(qRound(*t.freshEstimate() * 1000), 13'000);  // 11 s + 2 s, one at a time
}

// A file that fails at once says nothing about what a conversion takes.
void TestTimeLeft::failuresTeachNothing()
{
    TimeLeft t;
    double clock = 0.0;
    t.now = [&] { return clock; };
    QSignalSpy spy(&t, &TimeLeft::update_time_left);
    t.startCounting(5);
    for (int n = 0; n < 5; ++n)
        t.setItemWork(n, 1'000'000, 200'000);
    t.itemStarted(0);
    clock = 0.1;
    t.itemEnded(ended(0, 0.1, OutcomeStatus::Failed));
    t.updateEstimationTimer();
    QCOMPARE(spy.last()[0].toString(), QString("Calculating time left..."));
    t.itemStarted(1);
    clock = 10.1;
    t.itemEnded(ended(1, 10.0));
    QCOMPARE(qRound(*t.freshEstimate()), 30);  // three more of 10 s, not "almost done"
}

// A Target Score search under way gives the estimate before any item ends: its first try,
// then the pace of the later ones, for 4.5 tries until searches of this batch ended.
void TestTimeLeft::targetScoreTries()
{
    TimeLeft t;
    double clock = 0.0;
    t.now = [&] { return clock; };
    t.startCounting(2);
    t.setItemWork(0, 2'000'000, -1);
    t.setItemWork(1, 2'000'000, -1);
    t.itemStarted(0);
    clock = 4;
    QVERIFY(!t.freshEstimate());
    t.searchStep(0, 1);  // the first try prepares the reference too: 4 s
    clock = 6;
    t.searchStep(0, 2);  // then 2 s a try: 4 + 3.5 × 2 = 11 s of 4.5 tries, 5 s left
    QCOMPARE(*t.freshEstimate(), 5.0 + 11.0);
    clock = 12;
    t.itemEnded(ended(0, 12.0, OutcomeStatus::Converted, 3));  // 3 tries in 12 s
    t.itemStarted(1);
    clock = 16;
    t.searchStep(1, 1);  // one try says little: the items that ended say 12 s, 8 left
    QCOMPARE(qRound(*t.freshEstimate() * 100), 800);
}

// Items running side by side share the rest; at the end, the last item alone sets it.
void TestTimeLeft::sideBySideAndTheLastItem()
{
    TimeLeft t;
    double clock = 0.0;
    t.now = [&] { return clock; };
    t.startCounting(6);
    for (int n = 0; n < 6; ++n)
        t.setItemWork(n, 500'000, -1);
    t.itemStarted(0);
    t.itemStarted(1);
    clock = 10;
    t.itemEnded(ended(0, 10.0));
    t.itemEnded(ended(1, 10.0));
    // Four of 10 s each, two at a time.
    QCOMPARE(qRound(*t.freshEstimate()), 20);
    t.itemStarted(2);
    t.itemStarted(3);
    t.itemStarted(4);
    t.itemStarted(5);
    clock = 12;
    t.itemEnded(ended(2, 2.0, OutcomeStatus::Failed));
    t.itemEnded(ended(3, 2.0, OutcomeStatus::Failed));
    t.itemEnded(ended(4, 2.0, OutcomeStatus::Failed));
    // One left, 8 s of it: the others' speed does not shorten it.
    QCOMPARE(qRound(*t.freshEstimate()), 8);
}

// A large item outlasting what small ones predicted raises the per-pixel cost.
void TestTimeLeft::outlastingItemsRaiseIt()
{
    TimeLeft t;
    double clock = 0.0;
    t.now = [&] { return clock; };
    t.startCounting(4);
    t.setItemWork(0, 10'000, -1);
    t.setItemWork(1, 10'000, -1);
    t.setItemWork(2, 5'000'000, -1);
    t.setItemWork(3, 5'000'000, -1);
    t.itemStarted(0);
    clock = 1;
    t.itemEnded(ended(0, 1.0));
    t.itemStarted(1);
    t.itemStarted(2);
    clock = 2;
    t.itemEnded(ended(1, 1.0));
    const double early = *t.freshEstimate();
    clock = 60;  // item 2 still running
    const double later = *t.freshEstimate();
    QVERIFY2(later > 2 * 58 / 2.0, qPrintable(QString("%1 then %2").arg(early).arg(later)));
}

// The line counts down between estimates; a close estimate is blended in, a far one taken.
void TestTimeLeft::countdownAndBlend()
{
    TimeLeft t;
    double clock = 0.0;
    t.now = [&] { return clock; };
    QSignalSpy spy(&t, &TimeLeft::update_time_left);
    t.startCounting(11);
    QCOMPARE(spy.takeFirst()[0].toString(), QString("Calculating time left..."));
    for (int n = 0; n < 11; ++n)
        t.setItemWork(n, 1'000'000, -1);
    t.itemStarted(0);
    clock = 10;
    t.itemEnded(ended(0, 10.0));
    t.updateEstimationTimer();
    QCOMPARE(*t.estimate(), 100.0);
    QCOMPARE(spy.takeFirst()[0].toString(), QString("1 m 40 s left"));
    clock = 11;
    t.updateEstimationTimer();  // counted down to 99; fresh 100: blended
    QCOMPARE(*t.estimate(), 0.5 * 99 + 0.5 * 100);
    t.itemStarted(1);
    clock = 12;
    t.itemEnded(ended(1, 40.0));  // far slower: taken at once
    const double fresh = *t.freshEstimate();
    t.updateEstimationTimer();
    QCOMPARE(*t.estimate(), fresh);
    t.stopCounting();
    QVERIFY(!t.estimate());
    t.itemEnded(ended(2, 1.0));  // ignored while idle
    QVERIFY(!t.freshEstimate());
}

// Real files: the pixels come from each header, off the calling thread.
void TestTimeLeft::sizesReadFromHeaders()
{
    QTemporaryDir dir;
    const auto png = [&](const QString& name, int w, int h) {
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        const auto be32 = [](int v) {
            const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
            return QByteArray(b, 4);
        };
        f.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + be32(w) + be32(h) + QByteArray("\x08\x02\0\0\0", 5));
    };
    png("a.png", 40, 30);
    png("b.png", 400, 300);
    TimeLeft t;
    t.startCounting(QList<Item>{{dir.filePath("a.png"), dir.path()}, {dir.filePath("b.png"), dir.path()}});
    QTRY_VERIFY(t.items.size() == 2);
    QCOMPARE(t.items[0].pixels, quint64(1200));
    QCOMPARE(t.items[1].pixels, quint64(120000));
    QCOMPARE(t.items[1].bytes, QFileInfo(dir.filePath("b.png")).size());
    t.stopCounting();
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
