/*
 * Converts one small file per row through a worker with fake tools and checks the complete command
 * line, with source and result paths in their places. commandLine() looks at the encoder's own
 * call, intelligentEffortTrial() at a pair of encodes, and exifToolModes() at the metadata step
 * that follows encoding. Random temporary names are either replaced by a fixed word or matched by
 * a pattern. The fakes and the work folder are shared, so init() clears calls, marker and files
 * before each run.
 */
#include "engine_support.h"

#include "core/batch/task_status.h"

#include <QTest>

using namespace engine_support;

// The wiring of the encoder command: where the source and the result go, and that every
// target runs the command it is given (the commands themselves: tst_encoder_command).
class TestEncoderArgs : public QObject {
    Q_OBJECT
private slots:
    void init();
    void commandLine_data();
    void commandLine();
    void intelligentEffortTrial();
    void exifToolModes_data();
    void exifToolModes();

private:
    FakeTools m_tools;
    QTemporaryDir m_work;
};

// The fake scripts are not written again, so a test that replaced one would have to restore it
// itself.
void TestEncoderArgs::init()
{
    m_tools.clearCalls();
    m_tools.setJxlMarker(false);
    for (const QString& f : filesIn(m_work.path()))
        QFile::remove(m_work.filePath(f));
    task_status::reset();
}

void TestEncoderArgs::commandLine_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("expected");  // tool, then the arguments; SRC and DST stand for the paths

    const QString wipeJxl = " -x strip=exif -x strip=xmp -x strip=jumbf";
    QTest::newRow("jxl lossy") << R"({"format":"JPEG XL"})" << "{}" << "a.png" << 1
                               << "cjxl SRC -q 80 -e 7 --lossless_jpeg=0 --num_threads=1" + wipeJxl + " DST";
    // The upper-case extension is deliberate input: a.JPG must still count as a JPEG, which shows
    // in the missing -x strip flags.
    QTest::newRow("jxl lossless jpeg source, recompression on")
        << R"({"format":"JPEG XL","lossless":true})" << R"({"jxl_lossless_jpeg":true})" << "a.JPG" << 2
        << "cjxl SRC -q 100 -e 7 --lossless_jpeg=1 --num_threads=2 DST";
    // For avifenc both paths come after all options, custom text included. For cjxl, djxl, avifdec
    // and magick the source comes first and the result last.
    QTest::newRow("avif 4:0:0 with custom text first")
        << R"({"format":"AVIF","quality":70,"effort":6,"avif_chroma_subsampling":"4:0:0"})"
        << R"({"enable_custom_args":true,"avifenc_args":"--min 0"})" << "a.jpeg" << 3
        << "avifenc -q 70 -s 6 -j 3 -y 400 --ignore-exif --ignore-xmp --min 0 SRC DST";
    QTest::newRow("jpeg libjpeg 4:2:0")
        << R"({"format":"JPEG","quality":90,"jpg_chroma_subsampling":"4:2:0"})" << R"({"jpg_encoder":"libjpeg"})"
        << "a.png" << 1 << "magick SRC -quality 90 -sampling-factor 4:2:0 -strip DST";
    QTest::newRow("png from avif") << R"({"format":"PNG"})" << "{}" << "a.avif" << 4 << "avifdec SRC -j 4 DST";
    QTest::newRow("lossless jpeg recompression")
        << R"({"format":"Lossless JPEG Recompression","effort":9})" << R"({"enable_custom_args":true,"cjxl_args":"--no"})"
        << "a.jpg" << 1 << "cjxl SRC --lossless_jpeg=1 -e 9 --num_threads=1 DST";
    QTest::newRow("jpeg reconstruction") << R"({"format":"JPEG Reconstruction"})" << "{}" << "a.jxl" << 2
                                         << "djxl SRC --num_threads=2 DST";
}

// The first word of the expected line names the tool whose calls are examined. That tool must have
// encoded exactly once; calls of other tools are not looked at.
void TestEncoderArgs::commandLine()
{
    QFETCH(QString, params);
    QFETCH(QString, settings);
    QFETCH(QString, source);
    QFETCH(int, threads);
    QFETCH(QString, expected);
    const QString src = m_work.filePath(source);
    QVERIFY(touch(src));
    m_tools.setJxlMarker(true);
    const QString tool = m_tools.tool(expected.section(' ', 0, 0));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(qPrintable(params)), settingsFrom(qPrintable(settings)),
                               threads);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    // The encoding call alone: size queries before it ("magick identify -ping") are not encodes.
    auto calls = m_tools.calls(tool);
    calls.removeIf([](const QStringList& c) { return c.value(1) == "identify"; });
    QCOMPARE(calls.size(), 1);
    QStringList call = calls.first();
    call[0] = QFileInfo(call[0]).fileName();
    // A temporary result ends in an underscore, three hexadecimal digits and its extension, such
    // as "_0af.jxl". The source is compared as a whole path before the pattern gets its turn.
    for (QString& a : call) {
        if (a == src)
            a = "SRC";
        else if (QRegularExpression("_[0-9a-f]{3}\\.[a-z]+$").match(a).hasMatch())
            a = "DST";
    }
    QCOMPARE(call.join(' '), expected);
    // The result took its final name; nothing temporary is left.
    QStringList left = filesIn(m_work.path());
    // Besides the source there must be one file, and its name may hold no underscore, which would
    // betray a temporary name. Source names in the rows must therefore be free of underscores too.
    left.removeAll(source);
    QCOMPARE(left.size(), 1);
    QVERIFY(!left.first().contains('_'));
}

// Both trials read the source itself and write to different files, so the second cannot overwrite
// the first before their sizes are compared.
void TestEncoderArgs::intelligentEffortTrial()
{
    const QString src = m_work.filePath("t.png");
    QVERIFY(touch(src));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"JPEG XL","intelligent_effort":true})"));
    QVERIFY(r.ok());
    const auto calls = m_tools.calls(m_tools.reg.CJXL_PATH);
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls[0].mid(1, 5), (QStringList{src, "-q", "80", "-e", "7"}));
    QCOMPARE(calls[1].mid(1, 5), (QStringList{src, "-q", "80", "-e", "9"}));
    QVERIFY(calls[0].last() != calls[1].last());
    // Equal sizes keep the effort 7 file, and the trial files are gone.
    QCOMPARE(filesIn(m_work.path()), (QStringList{"t.jxl", "t.png"}));
}

void TestEncoderArgs::exifToolModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");
    // -all= deletes everything, --icc_profile:all exempts the colour profile, and -tagsFromFile @
    // copies ColorSpace back from the same file. -overwrite_original keeps ExifTool from leaving a
    // backup next to the result.
    QTest::newRow("wipe keeps colour data")
        << "ExifTool - Wipe" << "./exiftool -all= --icc_profile:all -tagsFromFile @ -ColorSpace -overwrite_original OUT";
    QTest::newRow("preserve") << "ExifTool - Preserve" << "./exiftool -tagsfromfile SRC -overwrite_original OUT";
    QTest::newRow("unsafe wipe") << "ExifTool - Unsafe Wipe" << "./exiftool -all= -overwrite_original OUT";
    // An empty expectation means that ExifTool must not be started at all.
    QTest::newRow("encoder mode runs nothing") << "Encoder - Wipe" << "";
}

void TestEncoderArgs::exifToolModes()
{
    QFETCH(QString, mode);
    QFETCH(QString, expected);
#ifdef Q_OS_WIN
    // Windows starts ExifTool by its whole path.
    expected.replace("./exiftool", QDir::toNativeSeparators(m_tools.dir.filePath("exiftool")));
#endif
    const QString src = m_work.filePath("m.jpg");
    QVERIFY(touch(src));
    ConversionParams p = paramsFrom(R"({"format":"WebP"})");
    p.misc.keep_metadata = *options::parse<MetadataMode>(mode);
    QVERIFY(runWorker(m_tools.reg, src, p).ok());
    const auto calls = m_tools.calls(m_tools.reg.EXIFTOOL_PATH);
    if (expected.isEmpty()) {
        QVERIFY(calls.isEmpty());
    } else {
        // The expected line becomes a regular expression in a fixed order: SRC is filled in, the
        // whole text is escaped, and only then does OUT give way to the pattern of the temporary
        // name. Escaping later would turn that pattern into literal text.
        QCOMPARE(calls.size(), 1);
        // ExifTool works on the temporary result, before it takes its final name.
        const QString pattern = QRegularExpression::escape(QString(expected).replace("SRC", src))
                                    .replace("OUT", QRegularExpression::escape(m_work.path()) + "/\\.kestrova-[0-9a-f]{8}\\.\\d+-m_[0-9a-f]{3}\\.webp");
        QVERIFY2(QRegularExpression("^" + pattern + "$").match(calls[0].join(' ')).hasMatch(), qPrintable(calls[0].join(' ')));
        // Once ExifTool is done, the result must stand under its final name.
        QCOMPARE(filesIn(m_work.path()).filter("m.webp"), QStringList{"m.webp"});
    }
}

QTEST_GUILESS_MAIN(TestEncoderArgs)
#include "tst_encoder_args.moc"
