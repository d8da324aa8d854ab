/*
 * Builds batch reports from made-up outcomes, writes them as HTML and searches the page text for
 * what a reader must find. The helpers converted() and failed() fill in the outcomes, so a test
 * controls sizes, scores and errors without running a real batch. A small batch uses real pictures
 * to check thumbnails, and a million invented rows check that the page stays small. Both then draw
 * the page in Chromium if it is installed, after the text checks, so a machine without it still
 * runs those. The histogram's bin limits are tested on their own.
 */
#include "core/batch/html_report.h"
#include "engine_support.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

using namespace engine_support;

// The report to look at: self-contained (nothing fetched, no scripts), bounded for a million
// rows, and drawn by a real browser.
class TestHtmlReport : public QObject {
    Q_OBJECT
private slots:
    void smallBatch();
    void millionRowsStaySmall();
    void histogramBins_data();
    void histogramBins();

private:
    // Shared by the tests, each of which works in its own subfolder. It is deleted with the test
    // object, so the screenshots are copied to the system's temporary folder to outlive the run.
    QTemporaryDir m_tmp;
    ToolRegistry m_reg = ToolRegistry::forToolsFolder(toolsDir(), "Linux");
};

namespace {
// A negative score means none was measured, and the setting is then left empty too. Otherwise the
// setting runs from q 60 to q 89 with n: n = 4 gives q 64, and n = 30 gives q 60 again.
Outcome converted(const QString& dir, int n, qint64 before, qint64 after, double score = -1)
{
    Outcome o;
    o.status = OutcomeStatus::Converted;
    o.source = QStringLiteral("%1/photo %2.png").arg(dir).arg(n);
    o.result = QStringLiteral("%1/photo %2.jxl").arg(dir).arg(n);
    o.sourceBytes = before;
    o.resultBytes = after;
    o.score = score;
    if (score >= 0)
        o.setting = QStringLiteral("q %1").arg(60 + n % 30);
    return o;
}

Outcome failed(const QString& dir, int n, const char* id, const char* message)
{
    Outcome o;
    o.status = OutcomeStatus::Failed;
    o.source = QStringLiteral("%1/broken %2.jpg").arg(dir).arg(n);
    o.id = QString::fromLatin1(id);
    o.message = QString::fromLatin1(message);
    return o;
}

// Takes a screenshot of `html` in headless Chromium; the PNG's path, or empty without a browser.
QString screenshot(const QString& html, const QString& png, int height)
{
    const QString browser = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    if (browser.isEmpty())
        return {};
    QProcess p;
    p.start(browser, {"--headless", "--no-sandbox", "--disable-gpu", "--hide-scrollbars", "--screenshot=" + png,
                      QStringLiteral("--window-size=1200,%1").arg(height), QUrl::fromLocalFile(html).toString()});
    p.waitForFinished(120000);
    // Judged by the file, not by the exit code: QFileInfo gives size 0 for a missing file, so a
    // browser that does not start or draws nothing also yields an empty path, and the callers
    // skip.
    return QFileInfo(png).size() > 0 ? png : QString();
}
}  // namespace

// Five photos with real thumbnails, one failure, one grown result: the page says all of it,
// loads nothing from elsewhere and runs nothing.
void TestHtmlReport::smallBatch()
{
    const QString dir = m_tmp.filePath("small");
    QDir().mkpath(dir);
    ToolRunner runner(m_reg);
    HtmlReport report;
    for (int n = 0; n < 5; ++n) {
        // The seed makes each plasma picture different from the others and the same on each run.
        runner.runProcess({m_reg.IMAGE_MAGICK_PATH, "-size", "300x200", "-seed", QString::number(n), "plasma:", dir + QStringLiteral("/photo %1.png").arg(n)});
        runner.runProcess({m_reg.CJXL_PATH, dir + QStringLiteral("/photo %1.png").arg(n), dir + QStringLiteral("/photo %1.jxl").arg(n), "-d", "2"});
        // The last result is given a false size of 999999 bytes so that it counts as grown. A
        // 300x200 picture with three 16-bit channels is 360000 bytes uncompressed, so the source
        // stays well below that.
        report.add(converted(dir, n, QFileInfo(dir + QStringLiteral("/photo %1.png").arg(n)).size(),
                             n == 4 ? 999999 : QFileInfo(dir + QStringLiteral("/photo %1.jxl").arg(n)).size(), 70 + n * 4));
    }
    report.add(failed(dir, 1, "V1", "Verification failed: the result's pixels differ from the source's (1 of 256 pixels differ, the first at 3, 2). The result was discarded and the source kept."));
    const QString html = dir + "/report.html";
    // An empty string from write() means success; otherwise the comparison prints the text it
    // returned.
    QCOMPARE(report.write(html, "small batch", &runner), QString());
    const QString page = QString::fromUtf8(readFile(html));
    QVERIFY(page.contains("<b>5</b></div>"));  // converted
    QVERIFY(page.contains("Content-Security-Policy"));
    QVERIFY(!page.contains("<script", Qt::CaseInsensitive));
    // Matches a src or href in double quotes whose value does not start with "data:". So
    // src="a.png" would fail the test, while an embedded picture passes.
    QVERIFY(!page.contains(QRegularExpression("(src|href)=\"(?!data:)")));
    QCOMPARE(page.count("src=\"data:image/jpeg;base64,"), 10);  // before and after of each
    QVERIFY(page.contains("<span class=\"id\">V1</span>"));
    QVERIFY(page.contains("The result should hold exactly the original"));  // the reason, in words
    QVERIFY(page.contains(">grew<"));
    const QString shot = screenshot(html, dir + "/small.png", 1900);
    if (shot.isEmpty())
        QSKIP("no chromium to draw the page");
    QVERIFY(QFileInfo(shot).size() > 20000);
    QFile::copy(shot, QDir::temp().filePath("kestrova-report-small.png"));
}

// A million rows: memory and the page stay bounded (a few MB), every failure is counted,
// the first are listed and the rest said.
void TestHtmlReport::millionRowsStaySmall()
{
    const QString dir = m_tmp.filePath("million");
    QDir().mkpath(dir);
    HtmlReport report;
    for (int n = 0; n < 1000000; ++n) {
        // Every hundredth row fails, 10000 in all. Since 300 is a multiple of 100, the rows with n
        // % 300 == 7 are a part of these: 7, 307 and so on up to 999907, which makes 3334 with S11
        // and leaves 6666 with F2.
        if (n % 100 == 7)
            report.add(failed(dir, n, n % 300 == 7 ? "S11" : "F2", n % 300 == 7 ? "No image data: premature end of data." : "Conversion failed (output not found)."));
        else
            report.add(converted(dir, n, 1000000 + n % 977, 200000 + (qint64(n) * 7919) % 900000, 60.0 + (n * 31 % 3000) / 100.0));
    }
    const QString html = dir + "/report.html";
    // The paths in these rows name no real files, so there is nothing to make thumbnails from and
    // no runner is passed.
    QCOMPARE(report.write(html, "a million files", nullptr), QString());
    const qint64 size = QFileInfo(html).size();
    // Three million bytes for a million rows leaves three bytes a row, so the page can't pass if
    // it lists them all.
    QVERIFY2(size < 3 * 1000 * 1000, qPrintable(QString::number(size)));
    const QString page = QString::fromUtf8(readFile(html));
    QVERIFY(page.contains("1000000 files"));
    QVERIFY(page.contains("<td class=\"num\">6666</td>") && page.contains("<td class=\"num\">3334</td>"));
    QCOMPARE(page.count("<tr><td class=\"path\">" + dir + "/broken"), HtmlReport::kFailuresListed);
    // 10000 failures less the 500 listed. The number is written out here, so a change of
    // kFailuresListed needs a change of this text as well.
    QVERIFY(page.contains("… and 9500 more failures"));
    QCOMPARE(page.count("<tr><td class=\"path\">" + dir + "/photo"), 2 * HtmlReport::kWorst);
    const QString shot = screenshot(html, dir + "/million.png", 1400);
    if (shot.isEmpty())
        QSKIP("no chromium to draw the page");
    QFile::copy(shot, QDir::temp().filePath("kestrova-report-million.png"));
}

void TestHtmlReport::histogramBins_data()
{
    QTest::addColumn<double>("saving");
    QTest::addColumn<int>("bin");
    // Bin 0 holds the files that grew. From there the bins are 5 points wide, starting with bin 1
    // for 0 up to but not including 5: 99.9 / 5 gives 19, plus 1 is bin 20. By the same sum 100
    // would land in 21, but it belongs to the last bin, 20.
    QTest::newRow("grew") << -0.1 << 0;
    QTest::newRow("none") << 0.0 << 1;
    QTest::newRow("4.9") << 4.9 << 1;
    QTest::newRow("5") << 5.0 << 2;
    QTest::newRow("99.9") << 99.9 << 20;
    QTest::newRow("100") << 100.0 << 20;
}

void TestHtmlReport::histogramBins()
{
    QFETCH(double, saving);
    QFETCH(int, bin);
    QCOMPARE(HtmlReport::binOf(saving), bin);
}

QTEST_GUILESS_MAIN(TestHtmlReport)
#include "tst_html_report.moc"
