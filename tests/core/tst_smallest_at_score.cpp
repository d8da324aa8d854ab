/*
 * Encodes generated pictures with real tools and checks that a Smallest at Target Score run ends
 * with the same size and format as the best of three separate runs in JPEG XL, AVIF and WebP. The
 * separate runs come first and set the expected byte count, and the combined run writes to its own
 * folder so that its files can be listed alone. A last test needs no encoder: it asks the batch
 * safety checks how they treat a missing target and enabled downscaling.
 */
#include "core/batch/batch_driver.h"
#include "engine_support.h"

#include <QRegularExpression>
#include <QTest>

using namespace engine_support;

// Smallest at Target Score with the real tools: the result is the smallest that any one
// format's search reaches, named as that format, and nothing else is left.
class TestSmallestAtScore : public QObject {
    Q_OBJECT
private slots:
    void smallestOfTheFormats_data();
    void smallestOfTheFormats();
    void needsATarget();

private:
    QTemporaryDir m_tmp;
    // Members are initialised in declaration order, and m_run is built from m_reg, so m_reg has to
    // stay above it.
    ToolRegistry m_reg = ToolRegistry::forToolsFolder(toolsDir(), "Linux");
    ToolRunner m_run{m_reg};
};

namespace {
// Takes the format's own default quality and effort where it has them; otherwise the values a
// fresh ConversionParams starts with remain.
ConversionParams targetParams(Format format, int target)
{
    ConversionParams p;
    p.format = format;
    const auto [quality, effort] = records::formatDefaults(format);
    p.quality = quality.value_or(p.quality);
    p.effort = effort.value_or(p.effort);
    p.quality_target = target;
    return p;
}
}  // namespace

void TestSmallestAtScore::smallestOfTheFormats_data()
{
    QTest::addColumn<QStringList>("picture");  // ImageMagick's words for it
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("winner");  // which format these pictures favour
    QTest::newRow("plasma") << QStringList{"-seed", "4", "plasma:"} << 80 << "jxl";
    QTest::newRow("a black disc") << QStringList{"xc:white", "-fill", "black", "-draw", "circle 80,60 80,20", "-blur", "0x1"} << 60 << "webp";
}

void TestSmallestAtScore::smallestOfTheFormats()
{
    QFETCH(QStringList, picture);
    QFETCH(int, target);
    QFETCH(QString, winner);
    const QString dir = m_tmp.filePath(QTest::currentDataTag());
    QDir().mkpath(dir);
    const QString src = dir + "/photo.png";
    m_run.runProcess(QStringList{m_reg.IMAGE_MAGICK_PATH, "-size", "160x120"} + picture + QStringList{"-depth", "8", src});
    // Each format's own search, as Target Score makes it.
    qint64 least = -1;
    QString smallest;
    for (const Format f : {Format::JpegXl, Format::Avif, Format::WebP}) {
        ConversionParams p = targetParams(f, target);
        p.custom_output_dir = true;
        p.custom_output_dir_path = dir + "/single";
        const Report r = runWorker(m_reg, src, p);
        QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
        QVERIFY(r.outcome.score >= target);
        // The -1 start lets the first format in unconditionally. The strict comparison keeps the
        // earlier format on a tie.
        if (least < 0 || r.outcome.resultBytes < least) {
            least = r.outcome.resultBytes;
            smallest = QFileInfo(r.outcome.result).suffix();
        }
    }
    ConversionParams p = targetParams(Format::SmallestAtScore, target);
    p.custom_output_dir = true;
    p.custom_output_dir_path = dir + "/smallest";
    const Report r = runWorker(m_reg, src, p);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    // Checks the table's own assumption first: if another format wins the separate runs, the test
    // stops here, before the combined result is judged.
    QCOMPARE(smallest, winner);
    QCOMPARE(r.outcome.resultBytes, least);
    QCOMPARE(QFileInfo(r.outcome.result).suffix(), winner);
    QCOMPARE(filesIn(dir + "/smallest"), QStringList{"photo." + winner});
    QVERIFY(r.outcome.score >= target);
    QVERIFY2(r.outcome.setting.contains(QRegularExpression("^(JPEG XL|AVIF|WebP) q \\d+$")), qPrintable(r.outcome.setting));
    // Three formats are searched, so there has to be at least one encode for each.
    QVERIFY(r.outcome.encodes >= 3);
}

void TestSmallestAtScore::needsATarget()
{
    ConversionParams p = targetParams(Format::SmallestAtScore, 0);
    const auto refusal = BatchDriver::safetyChecks(p, 1, nullptr);
    QVERIFY(refusal);
    QCOMPARE(refusal->title, QString("Target Score Needed"));
    p.quality_target = 80;
    p.downscaling.enabled = true;
    QList<Notice> notices;
    // With a target set, the checks no longer refuse, but they edit p: downscaling comes back
    // switched off, with one notice for the change.
    QVERIFY(!BatchDriver::safetyChecks(p, 1, &notices));
    QVERIFY(!p.downscaling.enabled);
    QCOMPARE(notices.size(), 1);
}

QTEST_GUILESS_MAIN(TestSmallestAtScore)
#include "tst_smallest_at_score.moc"
