/*
 * Runs the conversion worker against the installed encoder and decoder programs and judges the
 * files it leaves behind. Source images are generated once into m_src; each test, and each data
 * row, copies or derives its input into m_work, which is emptied beforehand. runWorker then
 * converts that input with the parameters and settings under test, and its Report carries the
 * message rows and events. Depending on the test, the checks cover magic bytes, decoded
 * dimensions, tags, pixels or the exact list of files in m_work, so a leftover proxy counts as a
 * failure. Preparing inputs and decoding results goes through m_run, apart from the worker.
 */
#include "engine_support.h"

#include "core/tools/tool_runner.h"
#include "core/batch/task_status.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QTest>

using namespace engine_support;

// End to end with the real tools on tiny generated images.
class TestConversionReal : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    // Qt Test pairs the slots by name: it calls targets_data() first, then targets() once for each
    // row. Renaming one without the other would leave the test without its table.
    void targets_data();
    void targets();
    void losslessJpegRoundTrip();
    void reconstructionWithoutData();
    void proxySources_data();
    void proxySources();
    void exifToolWipeKeepsColourProfile();
    void downscaleModes_data();
    void downscaleModes();
    void fileSizeOnNoisyImage();
    void smallestLossless_data();
    void smallestLossless();
    void conflictsAndPages();
    void exifToolPreserveAndUnsafeWipe();

private:
    // Returns the path in m_src, generating the image on first use; extra holds ImageMagick
    // options that apply to the output.
    QString make(const QString& name, const QStringList& extra = {});
    QByteArray head(const QString& file, int n = 16);
    // Returns the pixel size as text, such as "40x30".
    QString identify(const QString& file);
    // Returns the value of one ExifTool tag, or an empty string if there is none.
    QString tag(const QString& file, const QString& name);
    // Filled from m_run in initTestCase(), so the worker under test and the helper calls use the
    // same tool paths.
    ToolRegistry m_reg;
    ToolRunner m_run{ToolRegistry::forToolsFolder(toolsDir(), "Linux")};
    // Holds the pristine images for the whole run. Tests only read from here, which is what lets
    // them compare a result with an untouched original.
    QTemporaryDir m_src;
    QTemporaryDir m_work;
};

// A failed check here makes Qt Test skip the tests that follow, so missing tools give one clear
// message. The check stands before make(), which already needs ImageMagick.
void TestConversionReal::initTestCase()
{
    m_reg = m_run.registry();
    QVERIFY2(QFileInfo(m_reg.CJXL_PATH).isExecutable(), "tools missing: run scripts/provision-tools.sh");
    make("photo.png");
    make("photo.jpg", {"-quality", "85"});
}

// Qt calls this before every test function and again before every data row. Exact file lists and
// unnumbered result names such as photo.jxl depend on it: files from an earlier row would add to
// the count or cause a name conflict.
void TestConversionReal::init()
{
    task_status::reset();
    for (const QString& f : filesIn(m_work.path()))
        QFile::remove(m_work.filePath(f));
}

// An image that already exists is returned as it is, whatever extra says, so two variants need two
// names. The extra options stand between the generated image and the output path, where
// ImageMagick applies them to the file it writes, such as the JPEG quality.
QString TestConversionReal::make(const QString& name, const QStringList& extra)
{
    const QString path = m_src.filePath(name);
    if (!QFileInfo::exists(path))
        m_run.runProcess(QStringList{m_reg.IMAGE_MAGICK_PATH, "-size", "40x30", "plasma:#f80-#08f", "-seed", "1", "-depth", "8"} + extra
                         + QStringList{path});
    return path;
}

// Gives fewer than n bytes for a shorter file and an empty array for one that cannot be opened, so
// a comparison with magic bytes then fails instead of crashing.
QByteArray TestConversionReal::head(const QString& file, int n)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// The format string has no separator, so a file with two 40x30 frames would give "40x3040x30" and
// fail a comparison with a single size.
QString TestConversionReal::identify(const QString& file)
{
    return QString::fromUtf8(m_run.runProcessOutput({m_reg.IMAGE_MAGICK_PATH, "identify", "-format", "%wx%h", file}));
}

// The process starts in ExifTool's own folder, so a relative file argument would be looked up
// there; callers pass full paths. With -s3 ExifTool prints the bare value without the tag name. A
// missing tag prints nothing on standard output, which is why the tests compare with an empty
// QString.
QString TestConversionReal::tag(const QString& file, const QString& name)
{
    QProcess p;
    p.setWorkingDirectory(m_reg.EXIFTOOL_FOLDER_PATH);
    p.start("./exiftool", {"-s3", "-" + name, file});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Each row gives the source, the two JSON texts, the expected file name, and the magic bytes with
// the offset where they start. An AVIF file begins with a four-byte box size, so "ftypavif" starts
// at 4. A WebP file begins with "RIFF", a four-byte length and "WEBP", so its first chunk name
// starts at 12 and tells lossy "VP8 " from lossless "VP8L".
void TestConversionReal::targets_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<int>("at");
    // "JXL" is a marker for targets(), not bytes to look for: a JPEG XL file can start in two
    // ways, so these rows take a separate check and their offset is not used.
    const QByteArray jxl("JXL"), jpg("\xff\xd8\xff"), png("\x89PNG");
    QTest::newRow("png->jxl lossy") << "photo.png" << R"({"format":"JPEG XL","quality":70})" << "{}" << "photo.jxl" << jxl << 0;
    QTest::newRow("png->jxl lossless") << "photo.png" << R"({"format":"JPEG XL","lossless":true,"effort":3})" << "{}"
                                       << "photo.jxl" << jxl << 0;
    QTest::newRow("png->jxl modular") << "photo.png" << R"({"format":"JPEG XL","jxl_modular":true,"effort":3})" << "{}"
                                      << "photo.jxl" << jxl << 0;
    QTest::newRow("jpg->jxl intelligent") << "photo.jpg" << R"({"format":"JPEG XL","intelligent_effort":true})" << "{}"
                                          << "photo.jxl" << jxl << 0;
    QTest::newRow("jpg->jxl lossless recompression") << "photo.jpg" << R"({"format":"JPEG XL","lossless":true})"
                                                     << R"({"jxl_lossless_jpeg":true})" << "photo.jxl" << jxl << 0;
    // One row for each chroma subsampling choice; the value goes into both the row name and the
    // JSON, so a failure names the choice.
    for (const char* cs : {"Default", "4:4:4", "4:2:2", "4:2:0", "4:0:0"})
        QTest::newRow(qPrintable(QString("png->avif %1").arg(cs)))
            << "photo.png"
            << QString(R"({"format":"AVIF","quality":60,"effort":9,"avif_chroma_subsampling":"%1"})").arg(cs) << "{}"
            << "photo.avif" << QByteArray("ftypavif") << 4;
    QTest::newRow("jpg->webp lossy") << "photo.jpg" << R"({"format":"WebP","quality":80,"effort":2})" << "{}"
                                     << "photo.webp" << QByteArray("VP8 ") << 12;
    QTest::newRow("png->webp lossless") << "photo.png" << R"({"format":"WebP","lossless":true,"effort":2})" << "{}"
                                        << "photo.webp" << QByteArray("VP8L") << 12;
    QTest::newRow("png->jpeg jpegli") << "photo.png" << R"({"format":"JPEG","jpegli_chroma_subsampling":"4:2:0"})"
                                      << R"({"disable_progressive_jpegli":true})" << "photo.jpg" << jpg << 0;
    QTest::newRow("png->jpeg libjpeg") << "photo.png" << R"({"format":"JPEG","jpg_chroma_subsampling":"4:2:2"})"
                                       << R"({"jpg_encoder":"libjpeg"})" << "photo.jpg" << jpg << 0;
    QTest::newRow("jpg->png magick") << "photo.jpg" << R"({"format":"PNG"})" << "{}" << "photo.png" << png << 0;
}

void TestConversionReal::targets()
{
    // The names and types fetched here must match the columns added in targets_data(), or Qt Test
    // aborts the row.
    QFETCH(QString, source);
    QFETCH(QString, params);
    QFETCH(QString, settings);
    QFETCH(QString, result);
    QFETCH(QByteArray, magic);
    QFETCH(int, at);
    const QString src = m_work.filePath(source);
    QVERIFY(QFile::copy(m_src.filePath(source), src));
    const Report r = runWorker(m_reg, src, paramsFrom(qPrintable(params)), settingsFrom(qPrintable(settings)), 2);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const QString out = m_work.filePath(result == source ? QFileInfo(result).completeBaseName() + " (1)." +
                                                               QFileInfo(result).suffix()
                                                         : result);
    QVERIFY2(QFileInfo(out).size() > 0, qPrintable(filesIn(m_work.path()).join(", ")));
    // The container signature begins with zero bytes, so its length of 8 is given explicitly;
    // without it QByteArray would stop at the first zero and compare with an empty array. In the
    // other branch the read covers offset plus magic: for AVIF 4 + 8 = 12 bytes, of which mid(4)
    // leaves "ftypavif".
    if (magic == "JXL")  // a bare codestream, or the container cjxl uses when it keeps metadata
        QVERIFY(head(out, 2) == QByteArray("\xff\x0a") || head(out, 8) == QByteArray("\0\0\0\x0cJXL ", 8));
    else
        QCOMPARE(head(out, at + magic.size()).mid(at), magic);
    // This count has to come before back.png is written into the same folder, which makes a third
    // file.
    QCOMPARE(filesIn(m_work.path()).size(), 2);  // the source and the result, nothing else
    // Every result decodes back to the source's size.
    const QString back = m_work.filePath("back.png");
    // The decoder is picked by the result's extension, so one check serves all target formats. It
    // proves that the file is complete enough to decode, which the magic bytes alone do not.
    m_run.convert(m_run.getDecoder(QFileInfo(out).suffix()), out, back);
    QCOMPARE(identify(back), QString("40x30"));
}

// Recompresses a JPEG to JPEG XL, rebuilds it and compares the bytes with the original in m_src.
// The input has the extension .JPEG, which the first run must accept, while the rebuilt file is
// expected as photo.jpg.
void TestConversionReal::losslessJpegRoundTrip()
{
    const QString jpg = m_work.filePath("photo.JPEG");
    QVERIFY(QFile::copy(m_src.filePath("photo.jpg"), jpg));
    QVERIFY(runWorker(m_reg, jpg, paramsFrom(R"({"format":"Lossless JPEG Recompression","effort":7})")).ok());
    const QString jxl = m_work.filePath("photo.jxl");
    QVERIFY(QFileInfo(jxl).size() > 0);
    // With the JPEG gone, the rebuilt file can only come from the data inside the JPEG XL file,
    // and its name is free. The PNG fallback is off in the next run, so a mere decode cannot pass.
    QVERIFY(QFile::remove(jpg));
    QVERIFY(runWorker(m_reg, jxl, paramsFrom(R"({"format":"JPEG Reconstruction","jxl_png_fallback":false})")).ok());
    QFile a(m_src.filePath("photo.jpg")), b(m_work.filePath("photo.jpg"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QVERIFY(a.readAll() == b.readAll());  // bit for bit
}

// A JPEG XL file made from a PNG has no JPEG to give back. Without the fallback the worker must
// report that; with it, it must write a PNG instead.
void TestConversionReal::reconstructionWithoutData()
{
    const QString png = m_work.filePath("p.png");
    QVERIFY(QFile::copy(m_src.filePath("photo.png"), png));
    QVERIFY(runWorker(m_reg, png, paramsFrom(R"({"format":"JPEG XL","effort":3})")).ok());
    const QString jxl = m_work.filePath("p.jxl");
    // Removing the source frees the name p.png, so the file checked at the end can only be the one
    // written by the fallback.
    QVERIFY(QFile::remove(png));
    Report r = runWorker(m_reg, jxl, paramsFrom(R"({"format":"JPEG Reconstruction","jxl_png_fallback":false})"));
    // A row reads code|message|file name. The failed conversion still emits "completed" after
    // "started", so code that waits for that event is not left waiting.
    QCOMPARE(r.rows, QStringList{"S4|Reconstruction data not found.|p.jxl"});
    QCOMPARE(r.events, (QStringList{"started", "completed"}));
    r = runWorker(m_reg, jxl, paramsFrom(R"({"format":"JPEG Reconstruction","jxl_png_fallback":true})"));
    QVERIFY(r.ok());
    QCOMPARE(head(m_work.filePath("p.png"), 4), QByteArray("\x89PNG"));
    QCOMPARE(filesIn(m_work.path()), (QStringList{"p.jxl", "p.png"}));
}

// The source name also selects how proxySources() builds the input: by the .jxl extension or by
// the prefixes "cmyk" and "plain"; other names are converted by ImageMagick according to their
// extension. A new row has to fit that scheme.
void TestConversionReal::proxySources_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("ext");
    QTest::newRow("heic->jxl") << "s.heic" << "JPEG XL" << "jxl";
    QTest::newRow("jp2->avif") << "s.jp2" << "AVIF" << "avif";
    QTest::newRow("bmp->jpeg jpegli") << "s.bmp" << "JPEG" << "jpg";
    QTest::newRow("tiff->jxl") << "s.tiff" << "JPEG XL" << "jxl";
    QTest::newRow("webp->avif") << "s.webp" << "AVIF" << "avif";
    QTest::newRow("ico->webp (no proxy)") << "s.ico" << "WebP" << "webp";
    QTest::newRow("jxl->webp") << "s.jxl" << "WebP" << "webp";
    // avifenc's default for a PNG without colour chunks: transfer "unspecified", which the
    // JPEG XL and jpegli PNG readers refuse unless the proxy says sRGB.
    QTest::newRow("plain avifenc avif->jxl") << "plain.avif" << "JPEG XL" << "jxl";
    QTest::newRow("plain avifenc avif->jpeg jpegli") << "plain.avif" << "JPEG" << "jpg";
    // cjxl, avifenc and cjpegli refuse CMYK JPEGs: they read an ImageMagick proxy instead.
    QTest::newRow("cmyk jpeg->jxl") << "cmyk.jpg" << "JPEG XL" << "jxl";
    QTest::newRow("cmyk jpeg->avif") << "cmyk.jpg" << "AVIF" << "avif";
    // The source uses .jpeg here because the result is cmyk.jpg; with a .jpg source the two names
    // would be the same.
    QTest::newRow("cmyk jpeg->jpeg jpegli") << "cmyk.jpeg" << "JPEG" << "jpg";
}

void TestConversionReal::proxySources()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(QString, ext);
    const QString src = m_work.filePath(source);
    // The order of these branches matters only for names that fit several of them: the extension
    // .jxl wins over the prefixes.
    if (source.endsWith(".jxl"))
        m_run.convert(m_reg.CJXL_PATH, m_src.filePath("photo.png"), src, {"-e 3"});
    else if (source.startsWith("cmyk"))
        m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, m_src.filePath("photo.png"), "-colorspace", "CMYK", src});
    else if (source.startsWith("plain"))
        m_run.convert(m_reg.AVIFENC_PATH, m_src.filePath("photo.png"), src, {"-s 9"});
    else
        m_run.convert(m_reg.IMAGE_MAGICK_PATH, m_src.filePath("photo.png"), src);
    ConversionParams p;
    // The parsed value is dereferenced without a check, so the format column must hold a name that
    // options::parse knows.
    p.format = *options::parse<Format>(format);
    if (format == "WebP")
        p.effort = 4;
    const Report r = runWorker(m_reg, src, p);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    // The lists are compared in order, hence the sort: for s.bmp the list starts as s.jpg, s.bmp
    // and becomes s.bmp, s.jpg.
    QStringList expected{QFileInfo(source).completeBaseName() + "." + ext, source};
    expected.sort();
    QCOMPARE(filesIn(m_work.path()), expected);  // the proxy is gone
}

// Builds a JPEG that carries both a colour profile and personal tags, converts it with the wipe
// option, and expects the tags gone but the profile kept, since losing the profile would change
// how the colours are shown.
void TestConversionReal::exifToolWipeKeepsColourProfile()
{
    // A JPEG with a colour profile, GPS, an artist and XMP/IPTC data.
    const QString icc = m_work.filePath("p.icc");
    const QString tmpJxl = m_work.filePath("p.jxl");
    m_run.convert(m_reg.CJXL_PATH, m_src.filePath("photo.png"), tmpJxl, {"-e 1"});
    // The profile comes from djxl, which writes the one describing the decoded image to icc; p.png
    // is only a by-product of that call. ImageMagick then embeds the profile in the JPEG.
    m_run.convert(m_reg.DJXL_PATH, tmpJxl, m_work.filePath("p.png"), {"--icc_out=" + icc});
    const QString src = m_work.filePath("tagged.jpg");
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, m_src.filePath("photo.png"), "-profile", icc, src});
    m_run.runProcess({"./exiftool", "-q", "-Artist=Ann", "-GPSLatitude=48.1", "-GPSLatitudeRef=N", "-ColorSpace=sRGB",
                      "-XMP:Creator=Ann", "-IPTC:Keywords=k", "-overwrite_original", src},
                     m_reg.EXIFTOOL_FOLDER_PATH);
    // Makes sure that the tags were really written. The later checks expect empty strings, which a
    // source without tags would satisfy as well.
    QCOMPARE(tag(src, "Artist"), QString("Ann"));
    QVERIFY(!tag(src, "ProfileDescription").isEmpty());

    ConversionParams p = paramsFrom(R"({"format":"JPEG","misc":{"keep_metadata":"ExifTool - Wipe"}})");
    // ImageMagick carries the profile over (cjpegli drops an sRGB one by itself).
    QVERIFY(runWorker(m_reg, src, p, settingsFrom(R"({"jpg_encoder":"libjpeg"})")).ok());
    // Source and target are both .jpg in the same folder, so the result gets a number: tagged.jpg
    // gives "tagged (1).jpg". The source stays in place and still serves for the profile
    // comparison below.
    const QString out = m_work.filePath("tagged (1).jpg");
    QCOMPARE(tag(out, "Artist"), QString());
    QCOMPARE(tag(out, "GPSLatitude"), QString());
    QCOMPARE(tag(out, "Creator"), QString());
    QCOMPARE(tag(out, "Keywords"), QString());
    QCOMPARE(tag(out, "ProfileDescription"), tag(src, "ProfileDescription"));
    // ExifTool keeps a backup named with "_original" when it edits a file without being told to
    // overwrite it; such a copy would still hold the wiped tags.
    QVERIFY(!QFileInfo::exists(out + "_original"));
}

// Runs one tagged JPEG through several metadata modes. The steps build on each other, because the
// later ones work on the same t.jxl, so their order must be kept.
void TestConversionReal::exifToolPreserveAndUnsafeWipe()
{
    const QString src = m_work.filePath("t.jpg");
    QVERIFY(QFile::copy(m_src.filePath("photo.jpg"), src));
    m_run.runProcess({"./exiftool", "-q", "-Artist=Bo", "-overwrite_original", src}, m_reg.EXIFTOOL_FOLDER_PATH);
    // Preserve: the tags come back onto the AVIF that avifenc wrote without them.
    QVERIFY(runWorker(m_reg, src, paramsFrom(R"({"format":"AVIF","misc":{"keep_metadata":"ExifTool - Preserve"}})")).ok());
    QCOMPARE(tag(m_work.filePath("t.avif"), "Artist"), QString("Bo"));
    // Unsafe wipe on a JPEG XL that cjxl made with the source's Exif.
    QVERIFY(runWorker(m_reg, src,
                      paramsFrom(R"({"format":"JPEG XL","misc":{"keep_metadata":"Encoder - Preserve"}})")).ok());
    // Shows that the tag is present before the wipe; without this the empty value expected next
    // would prove nothing.
    QCOMPARE(tag(m_work.filePath("t.jxl"), "Artist"), QString("Bo"));
    // "Replace" makes this run write to the t.jxl that was just seen with the tag, so the tag read
    // afterwards belongs to the new result and not to the older file.
    QVERIFY(runWorker(m_reg, src,
                      paramsFrom(R"({"format":"JPEG XL","if_file_exists":"Replace","misc":{"keep_metadata":"ExifTool - Unsafe Wipe"}})")).ok());
    QCOMPARE(tag(m_work.filePath("t.jxl"), "Artist"), QString());
    // Encoder - Wipe: cjxl leaves the Exif out.
    QVERIFY(runWorker(m_reg, src, paramsFrom(R"({"format":"JPEG XL","if_file_exists":"Replace"})")).ok());
    QCOMPARE(tag(m_work.filePath("t.jxl"), "Artist"), QString());
    QCOMPARE(filesIn(m_work.path()), (QStringList{"t.avif", "t.jpg", "t.jxl"}));
}

// The downscaling column holds the inside of a JSON object without its braces. Sizes follow from
// the 40x30 source: a 20x20 box allows 20/40 = 0.5 by width and 20/30 = 0.67 by height, and the
// smaller factor gives 20x15. A shortest side of 15 is 15/30 = 0.5, again 20x15. A longest side of
// 10 is 10/40 = 0.25, so the height is 7.5 and is expected as 8.
void TestConversionReal::downscaleModes_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("downscaling");
    QTest::addColumn<QString>("size");
    QTest::newRow("percent to webp") << "photo.png" << "WebP" << R"("mode":"Percent","percent":50)" << "20x15";
    QTest::newRow("resolution to avif") << "photo.jpg" << "AVIF" << R"("mode":"Resolution","width":20,"height":20)" << "20x15";
    QTest::newRow("resolution never enlarges") << "photo.png" << "JPEG" << R"("mode":"Resolution","width":400,"height":400)" << "40x30";
    QTest::newRow("shortest side to jxl, trial") << "photo.png" << "JPEG XL" << R"("mode":"Shortest Side","shortest_side":15,"resample":"Lanczos")" << "20x15";
    QTest::newRow("longest side to jpeg") << "photo.jpg" << "JPEG" << R"("mode":"Longest Side","longest_side":10)" << "10x8";
    QTest::newRow("png from jxl") << "s.jxl" << "PNG" << R"("mode":"Percent","percent":50)" << "20x15";
    QTest::newRow("png from avif") << "s.avif" << "PNG" << R"("mode":"Percent","percent":50)" << "20x15";
    QTest::newRow("heic to jxl") << "s.heic" << "JPEG XL" << R"("mode":"Percent","percent":50)" << "20x15";
}

void TestConversionReal::downscaleModes()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(QString, downscaling);
    QFETCH(QString, size);
    const QString src = m_work.filePath(source);
    // Names starting with "photo" are copied from m_src; the others are made from photo.png by the
    // tool for their extension. The AVIF is written with explicit colour values, including the
    // sRGB transfer, unlike plain.avif in proxySources().
    if (source.startsWith("photo"))
        QVERIFY(QFile::copy(m_src.filePath(source), src));
    else if (source.endsWith(".jxl"))
        m_run.convert(m_reg.CJXL_PATH, m_src.filePath("photo.png"), src, {"-e 3"});
    else if (source.endsWith(".avif"))
        m_run.convert(m_reg.AVIFENC_PATH, m_src.filePath("photo.png"), src, {"--cicp 1/13/6"});
    else
        m_run.convert(m_reg.IMAGE_MAGICK_PATH, m_src.filePath("photo.png"), src);
    // Both placeholders are filled by one arg() call, so text inserted for the first is not
    // searched again for the second. The first row yields
    // "downscaling":{"enabled":true,"mode":"Percent","percent":50}.
    const QString json = QString(R"({"format":"%1","effort":4,"intelligent_effort":true,"downscaling":{"enabled":true,%2}})")
                             .arg(format, downscaling);
    const Report r = runWorker(m_reg, src, paramsFrom(qPrintable(json)));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const QStringList files = filesIn(m_work.path());
    // The table does not name the result, so the loop below takes the one file that is not the
    // source. That is unambiguous only while there are exactly two files, which this line ensures.
    QCOMPARE(files.size(), 2);
    QString out;
    for (const QString& f : files)
        if (f != source)
            out = m_work.filePath(f);
    const QString back = m_work.filePath("check.png");
    m_run.convert(m_run.getDecoder(QFileInfo(out).suffix()), out, back);
    QCOMPARE(identify(back), size);
}

// Noise compresses badly, which makes a small size target hard to reach for a 640x480 image.
void TestConversionReal::fileSizeOnNoisyImage()
{
    const QString src = m_work.filePath("noisy.png");
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, "-size", "640x480", "plasma:", "-seed", "3", "+noise", "Gaussian", src});
    const Report r = runWorker(m_reg, src,
        paramsFrom(R"({"format":"JPEG","downscaling":{"enabled":true,"mode":"File Size","file_size":20}})"));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const qint64 size = QFileInfo(m_work.filePath("noisy.jpg")).size();
    // The target counts in units of 1024 bytes and may be exceeded by a tenth: 20 * 1024 * 1.1 is
    // about 22528 bytes. The lower bound catches a missing file, for which QFileInfo reports size
    // 0.
    QVERIFY2(size > 0 && size < 20 * 1024 * 1.1, qPrintable(QString::number(size)));
    QCOMPARE(filesIn(m_work.path()), (QStringList{"noisy.jpg", "noisy.png"}));
}

void TestConversionReal::smallestLossless_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("settings");
    QTest::newRow("png") << "photo.png" << "{}";
    QTest::newRow("jpeg, recompression on") << "photo.jpg" << R"({"jxl_lossless_jpeg":true})";
    QTest::newRow("jpeg, recompression off") << "photo.jpg" << "{}";
}

// The test does not fix which format wins, since that depends on the encoders. It finds the kept
// file by elimination and then proves that nothing was lost, in one of two ways.
void TestConversionReal::smallestLossless()
{
    QFETCH(QString, source);
    QFETCH(QString, settings);
    const QString src = m_work.filePath(source);
    QVERIFY(QFile::copy(m_src.filePath(source), src));
    const Report r = runWorker(m_reg, src, paramsFrom(R"({"format":"Smallest Lossless"})"), settingsFrom(qPrintable(settings)));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    QCOMPARE(filesIn(m_work.path()).size(), 2);  // one kept result, no proxy, no losers
    QString kept;
    for (const QString& f : filesIn(m_work.path()))
        if (f != source)
            kept = f;
    // Only the row with recompression on has "true" in its settings. If another format wins in
    // that row, the test falls through to the pixel comparison, which holds for any lossless
    // result.
    if (kept.endsWith(".jxl") && settings.contains("true")) {
        // Recompressed JPEG: it gives the original file back bit for bit.
        const QString back = m_work.filePath("back.jpg");
        m_run.convert(m_reg.DJXL_PATH, m_work.filePath(kept), back);
        QFile x(src), y(back);
        QVERIFY(x.open(QIODevice::ReadOnly) && y.open(QIODevice::ReadOnly));
        QVERIFY(x.readAll() == y.readAll());
        return;
    }
    // The kept file decodes losslessly to the source's pixels.
    const QString a = m_work.filePath("a.png"), b = m_work.filePath("b.png");
    // Both sides are brought to PNG first, so the comparison needs no ImageMagick support for the
    // kept format.
    m_run.convert(m_reg.IMAGE_MAGICK_PATH, src, a);
    m_run.convert(m_run.getDecoder(QFileInfo(kept).suffix()), m_work.filePath(kept), b);
    QProcess cmp;
    // The AE metric counts differing pixels, so "0" means identical. ImageMagick prints the figure
    // on standard error, which is why that channel is read; "null:" discards the difference image.
    cmp.start(m_reg.IMAGE_MAGICK_PATH, {"compare", "-metric", "AE", a, b, "null:"});
    cmp.waitForFinished(-1);
    QCOMPARE(QString::fromUtf8(cmp.readAllStandardError()).trimmed(), QString("0"));
}

// Checks the page count of TIFF inputs in three cases: two pages are refused, a file whose pages
// cannot be counted is refused with its own code, and a single page is converted.
void TestConversionReal::conflictsAndPages()
{
    const QString two = m_work.filePath("two.tiff");
    // Given two inputs and one TIFF output, ImageMagick writes each input as a page of its own.
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, m_src.filePath("photo.png"), m_src.filePath("photo.jpg"), two});
    Report r = runWorker(m_reg, two, paramsFrom(R"({"format":"JPEG XL"})"));
    QCOMPARE(r.rows, QStringList{"CF3|Multipage images are not supported.|two.tiff"});
    const QString fake = m_work.filePath("text.tiff");
    // The extension claims an image but the content is plain text, so the page count itself fails.
    // That must give CF2, not the multipage message CF3.
    QVERIFY(touch(fake, "this is not an image"));
    r = runWorker(m_reg, fake, paramsFrom(R"({"format":"JPEG XL"})"));
    QCOMPARE(r.rows, QStringList{"CF2|Cannot detect the number of pages.|text.tiff"});
    const QString one = m_work.filePath("one.tif");
    m_run.convert(m_reg.IMAGE_MAGICK_PATH, m_src.filePath("photo.png"), one);
    QVERIFY(runWorker(m_reg, one, paramsFrom(R"({"format":"AVIF"})")).ok());
    QVERIFY(QFileInfo(m_work.filePath("one.avif")).size() > 0);
}

// The guiless main creates a QCoreApplication, so the test needs no display. The .moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestConversionReal)
#include "tst_conversion_real.moc"
