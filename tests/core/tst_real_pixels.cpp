/*
 * Runs the conversion worker with the real command-line tools on small generated images, then
 * checks what it reports and writes. A test asks fixture() for its source, which is built on first
 * use and shared by later rows, and gives runWorker an output folder of its own. The result is
 * judged by the report rows, the files in that folder, or pixels and tags read back through
 * ImageMagick, ExifTool and the JPEG XL and AVIF decoders. rowsNameTheUsersFile differs: it uses
 * fake tools and no fixture. As sources are shared, a conversion that altered one would spoil the
 * rows after it.
 */
#include "core/inspect/image_header.h"
#include "core/inspect/image_structure.h"
#include "engine_support.h"

#include <QProcess>
#include <QTest>

using namespace engine_support;

// What a viewer sees in the results of odd but valid sources, with the real tools: frames kept
// or refused (never dropped silently), rows that name the user's file.
class TestRealPixels : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase first and the other slots in declaration order. A slot ending in
    // _data is not a test of its own: it fills the table for the slot with the same name, so the
    // two must be renamed together.
    void initTestCase();
    void frames_data();
    void frames();
    void rowsNameTheUsersFile();
    void losslessIsExact_data();
    void lowBitPngsToJpeg_data();
    void lowBitPngsToJpeg();
    void colourProfileKept_data();
    void colourProfileKept();
    void smallestLosslessStaysLossless();
    void orientationAsDisplayed_data();
    void orientationAsDisplayed();
    void losslessIsExact();

private:
    QString fixture(const QString& name);
    QTemporaryDir m_tmp;
    // Must stay declared before m_run, which is built from it: members are initialised in
    // declaration order.
    ToolRegistry m_reg = ToolRegistry::forToolsFolder(toolsDir(), "Linux");
    ToolRunner m_run{m_reg};
};

// A failure here makes Qt Test skip every test in the class. Only ImageMagick is checked, so
// another missing tool shows up later, as a failure in the rows that need it.
void TestRealPixels::initTestCase()
{
    QVERIFY(QFileInfo(m_reg.IMAGE_MAGICK_PATH).isExecutable());
}

// Comes from the system, not from the tests. colourProfileKept skips its rows when the file is
// absent.
const QString kProPhoto = QStringLiteral("/usr/share/color/icc/colord/ProPhotoRGB.icc");

// Small fixtures, made once: a still GIF, a two-frame GIF, an APNG named .png and a JPEG XL
// animation (djxl writes APNG, cjxl reads it back as an animation).
QString TestRealPixels::fixture(const QString& name)
{
    const QString dir = m_tmp.filePath("fixtures");
    const QString path = dir + "/" + name;
    // Existence is the whole test for reuse, so a fixture whose recipe changes is rebuilt only
    // because m_tmp is new in each run. The results of the tool calls below are not looked at
    // either: a failed one still returns the path, and the test notices when it uses the file.
    if (QFileInfo::exists(path))
        return path;
    QDir().mkpath(dir);
    const QString magick = m_reg.IMAGE_MAGICK_PATH;
    if (name == "still.gif") {
        m_run.runProcess({magick, "-size", "40x30", "plasma:", "-seed", "1", path});
    } else if (name == "anim.gif") {
        m_run.runProcess({magick, "-size", "40x30", "-delay", "10", "xc:red", "xc:blue", path});
    } else if (name == "anim.webp") {
        m_run.runProcess({magick, "-size", "40x30", "-delay", "10", "xc:red", "xc:blue", "-loop", "0", path});
    } else if (name == "wide.png") {  // wider than any WebP
        m_run.runProcess({magick, "-size", "16400x8", "xc:green", path});
    } else if (name == "anim.jxl") {
        // Fixtures can build on each other: asking for apng.png first makes anim.jxl, which first
        // makes anim.gif. Quality 100 is lossless in cjxl, so the frames come through unchanged.
        m_run.runProcess({m_reg.CJXL_PATH, fixture("anim.gif"), path, "-q", "100"});
    } else if (name == "apng.png") {
        m_run.runProcess({m_reg.DJXL_PATH, fixture("anim.jxl"), path});
    } else if (name.startsWith("grey") || name.startsWith("palette")) {  // grey1.png, palette2.png, …
        // The bit depth is read from the name: in "palette2.png" the first digit is at index 7,
        // mid() gives "2.png" and section() keeps "2". The palette then gets 1 << 2 = 4 colours,
        // as many as two bits can index.
        const QString bits = name.mid(name.indexOf(QRegularExpression("\\d"))).section('.', 0, 0);
        const QStringList colours = name.startsWith("grey") ? QStringList{"-colorspace", "gray"}
                                                            : QStringList{"-colors", QString::number(1 << bits.toInt())};
        m_run.runProcess(QStringList{magick, "-size", "40x30", name.startsWith("grey") ? "gradient:" : "gradient:red-blue"}
                         + colours + QStringList{"-depth", bits, path});
    } else if (name == "prophoto.png") {
        // A wide-gamut photo with a GPS position and a comment that "Encoder - Wipe" must remove.
        m_run.runProcess({magick, "-size", "64x48", "xc:rgb(40,90,150)", "-profile", kProPhoto, "-depth", "8", path});
        // Without -overwrite_original ExifTool would leave a second copy of the file, with
        // "_original" added to its name, in the fixtures folder.
        m_run.runProcess({m_reg.EXIFTOOL_PATH, "-overwrite_original", "-GPSLatitude=48.8", "-GPSLatitudeRef=N",
                          "-Comment=secret note", path});
    } else if (name == "prophoto.jpg") {
        m_run.runProcess({magick, fixture("prophoto.png"), "-quality", "95", path});
    } else if (name == "rotated.jpg") {
        // Landscape pixels, red left and blue right, tagged "Rotate 90 CW": displayed as
        // portrait with red on top. It also carries a GPS position.
        m_run.runProcess({magick, "-size", "32x32", "xc:red", "-size", "32x32", "xc:blue", "+append", "-quality", "95", path});
        // The # makes ExifTool take 6 as the raw tag value instead of looking for a description
        // such as "Rotate 90 CW".
        m_run.runProcess({m_reg.EXIFTOOL_PATH, "-overwrite_original", "-Orientation#=6", "-GPSLatitude=48.8",
                          "-GPSLatitudeRef=N", path});
    } else if (name.endsWith("-fill.jpg")) {
        // The same JPEG with a fill byte (0xFF) before its first marker after SOI: valid, and
        // read so by libjpeg, ExifTool and ImageMagick.
        QByteArray bytes = readFile(fixture(QString(name).replace("-fill", "")));
        // Offset 2 is just after the two SOI bytes, so FF D8 FF E0 becomes FF D8 FF FF E0. The
        // base fixture comes from the name: "rotated-fill.jpg" is made from "rotated.jpg".
        bytes.insert(2, '\xff');
        touch(path, bytes);
    } else if (name == "rotated.png" || name == "rotated.tif" || name == "rotated.webp") {
        // The same picture and tag in PNG's eXIf, TIFF's own IFD and WebP's EXIF chunk.
        m_run.runProcess({magick, "-size", "32x32", "xc:red", "-size", "32x32", "xc:blue", "+append", path});
        m_run.runProcess({m_reg.EXIFTOOL_PATH, "-overwrite_original", "-Orientation#=6", path});
    } else if (name == "rotated.avif") {  // the same, turned by AVIF's own irot (270° anticlockwise)
        // The picture passes through a temporary PNG, rotated.avif.png, which avifenc reads. It is
        // removed afterwards, so only the AVIF stays among the fixtures.
        m_run.runProcess({magick, "-size", "32x32", "xc:red", "-size", "32x32", "xc:blue", "+append", path + ".png"});
        m_run.runProcess({m_reg.AVIFENC_PATH, "-q", "90", "--irot", "3", path + ".png", path});
        QFile::remove(path + ".png");
    } else if (name == "deep16.png") {
        m_run.runProcess({magick, "-size", "64x48", "gradient:#102030-#f0e0d0", "-depth", "16", path});
    } else if (name == "photo.jpg" || name == "photo.png") {
        m_run.runProcess({magick, "-size", "160x120", "plasma:", "-seed", "7", "+noise", "Gaussian", "-depth", "8", "-quality", "85", path});
    }
    // A name that matches no branch also ends here, with a path to a file that was never made.
    return path;
}

// The row column holds the expected id and message as "CF0|text"; frames() appends "|" and the
// source's name. Four sources against six targets give 24 rows, and the four single rows at the
// end make 28.
void TestRealPixels::frames_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("row");  // empty: converted
    const QStringList targets{"JPEG XL", "AVIF", "WebP", "JPEG", "PNG", "Smallest Lossless"};
    for (const QString& t : targets) {
        QTest::addRow("still gif -> %s", qPrintable(t)) << "still.gif" << t << "";
        QTest::addRow("apng named .png -> %s", qPrintable(t))
            << "apng.png" << t << (t == "JPEG XL" ? "" : QString("CF0|APNG -> %1 conversion is not supported").arg(t));
        QTest::addRow("jxl animation -> %s", qPrintable(t))
            << "anim.jxl" << t
            << (t == "JPEG XL" || t == "PNG" ? "" : QString("CF0|JXL animation -> %1 conversion is not supported").arg(t));
        // Every encoder but WebP's would read one frame (and a proxy would be one file a frame).
        QTest::addRow("webp animation -> %s", qPrintable(t))
            << "anim.webp" << t << (t == "WebP" ? "" : QString("CF0|WebP animation -> %1 conversion is not supported").arg(t));
    }
    QTest::newRow("too wide -> WebP")
        << "wide.png" << "WebP" << "S14|Too large for WebP: 16400 x 8 pixels (WebP holds at most 16383 pixels a side).";
    // At 16400 pixels wide the image is past WebP's 16383, yet another lossless format can still
    // hold it. The empty row text means that a normal conversion is expected, not the S14 refusal
    // of the row above.
    QTest::newRow("too wide -> Smallest Lossless, without WebP") << "wide.png" << "Smallest Lossless" << "";
    QTest::newRow("animated gif -> WebP") << "anim.gif" << "WebP" << "";
    QTest::newRow("animated gif -> AVIF") << "anim.gif" << "AVIF" << "CF0|GIF -> AVIF conversion is not supported";
}

void TestRealPixels::frames()
{
    QFETCH(QString, source);
    QFETCH(QString, format);
    QFETCH(QString, row);
    const QString src = fixture(source);
    // Guards the fixture itself: if the APNG had come out as a still image, its rows would no
    // longer say anything about animations.
    QCOMPARE(frameCount(fixture("apng.png")), std::optional<int>(2));
    // Every run of non-word characters in the row's tag becomes one underscore, so "still gif ->
    // AVIF" writes to out_still_gif_AVIF. Tags that differ only in punctuation would share a
    // folder and break the file count below.
    const QString out = m_tmp.filePath("out_" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_"));
    ConversionParams p = formatParams(QString(R"({"format":"%1"})").arg(format));
    p.custom_output_dir = true;
    p.custom_output_dir_path = out;
    const Report r = runWorker(m_reg, src, p);
    if (row.isEmpty()) {
        QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
        // Exactly one file: an animation split into one file per frame would fail here, even if
        // the worker reported no problem.
        QCOMPARE(filesIn(out).size(), 1);
    } else {
        // A refusal must give this one row and nothing else, and must leave no file behind, not
        // even a single frame.
        QCOMPARE(r.rows, QStringList{row + "|" + source});
        QVERIFY(filesIn(out).isEmpty());
    }
}

// A failure while a proxy stands in for the source (Smallest Lossless always makes one)
// still names the source.
void TestRealPixels::rowsNameTheUsersFile()
{
    FakeTools fakes;
    // Makes the fake oxipng fail while the other fakes go on working, so the conversion breaks at
    // a step that reads the proxy. The last field of the row must still be photo.png and not the
    // proxy's name.
    fakes.setMode(fakes.reg.OXIPNG_PATH, "fail");
    const QString src = m_tmp.filePath("rows/photo.png");
    QVERIFY(touch(src));
    const Report r = runWorker(fakes.reg, src, paramsFrom(R"({"format":"Smallest Lossless"})"));
    QCOMPARE(r.rows, QStringList{"F4|Conversion failed (oxipng exited with code 1; its output was discarded).|photo.png"});
}

// Differing pixels between two images, as ImageMagick counts them (-1 when it cannot).
static int differingPixels(const ToolRunner& run, const QString& a, QString b)
{
    // The decoded PNG is written beside the result, so a caller must list the output folder before
    // it calls this.
    if (b.endsWith(".jxl")) {  // this ImageMagick reads no JPEG XL
        run.runProcess({run.registry().DJXL_PATH, b, b + ".png"});
        b += ".png";
    }
    QProcess p;
    // compare writes the count to standard error and sends the difference picture to null:. Its
    // exit code is 1 when the images merely differ, so the code cannot tell a difference from a
    // failure and is not used.
    p.start(run.registry().IMAGE_MAGICK_PATH, {"compare", "-metric", "AE", a, b, "null:"});
    p.waitForFinished(60000);
    bool ok = false;
    // Newer versions add a normalised value, as in "12 (0.0004)", so only the first word is read.
    // It is parsed as a double because large counts can be printed as "1.92e+04", which gives
    // 19200. An error message or empty output does not parse and gives -1, which no caller takes
    // for a match.
    const int n = QString::fromUtf8(p.readAllStandardError()).split(' ').value(0).toDouble(&ok);
    return ok ? n : -1;
}

// For the JPEG sources, exact means equal to the pixels ImageMagick decodes from the JPEG. A
// conversion that decoded it with other rounding would count as different.
void TestRealPixels::losslessIsExact_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("params");
    QTest::newRow("jpg -> WebP lossless") << "photo.jpg" << R"({"format":"WebP","lossless":true})";
    QTest::newRow("png -> WebP lossless") << "photo.png" << R"({"format":"WebP","lossless":true})";
    QTest::newRow("jpg -> JPEG XL lossless") << "photo.jpg" << R"({"format":"JPEG XL","lossless":true})";
    QTest::newRow("jpg -> PNG") << "photo.jpg" << R"({"format":"PNG"})";
}

void TestRealPixels::losslessIsExact()
{
    QFETCH(QString, source);
    QFETCH(QString, params);
    const QString src = fixture(source);
    const QString out = m_tmp.filePath("exact_" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_"));
    ConversionParams p = formatParams(params);
    p.custom_output_dir = true;
    p.custom_output_dir_path = out;
    const Report r = runWorker(m_reg, src, p);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const QStringList results = filesIn(out);
    // Also protects results[0] below, which would be out of range if nothing had been written.
    QCOMPARE(results.size(), 1);
    QCOMPARE(differingPixels(m_run, src, out + "/" + results[0]), 0);
}

// The expected depth is the digits left in the name: "palette4.png" without its non-digits is "4".
void TestRealPixels::lowBitPngsToJpeg_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("bits");
    for (const char* name : {"grey1.png", "grey2.png", "grey4.png", "palette1.png", "palette2.png", "palette4.png"})
        QTest::newRow(name) << name << QString(name).remove(QRegularExpression("\\D")).toInt();
}

// cjpegli refuses some PNGs below 8 bits (1-bit grey and palette, 2- and 4-bit grey); every
// such PNG goes through an 8-bit proxy.
void TestRealPixels::lowBitPngsToJpeg()
{
    QFETCH(QString, source);
    QFETCH(int, bits);
    const QString src = fixture(source);
    // Proves that the fixture really has the low depth. Had ImageMagick written it with 8 bits,
    // the conversion would pass without ever needing the proxy. An unreadable header gives a
    // default DeclaredSize instead of a crash.
    QCOMPARE(declaredImageSize(src).value_or(DeclaredSize{}).bitDepth, bits);
    const QString out = m_tmp.filePath("lowbit_" + QFileInfo(source).baseName());
    ConversionParams p = formatParams(R"({"format":"JPEG","quality":100})");
    p.custom_output_dir = true;
    p.custom_output_dir_path = out;
    const Report r = runWorker(m_reg, src, p);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    // The result is named after the user's source, grey1.png giving grey1.jpg, although the
    // encoder was fed the proxy.
    QCOMPARE(filesIn(out), QStringList{QFileInfo(source).baseName() + ".jpg"});
}

void TestRealPixels::colourProfileKept_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("params");
    // Three sources, two wipe modes and three formats make 18 rows. The -fill source checks that
    // the profile is still found when a fill byte precedes the first marker.
    for (const char* source : {"prophoto.png", "prophoto.jpg", "prophoto-fill.jpg"})
        for (const char* mode : {"Encoder - Wipe", "ExifTool - Wipe"})
            for (const char* format : {"WebP", "PNG", "JPEG"})
                QTest::addRow("%s -> %s, %s", source, format, mode)
                    << source << QString(R"({"format":"%1","misc":{"keep_metadata":"%2"}})").arg(format, mode);
}

// The wipes on a wide-gamut source: the colour profile stays, and so do the colours a
// colour-managed viewer shows; the GPS position and the comment go. (JPEG with libjpeg, the
// encoder that goes through ImageMagick.)
void TestRealPixels::colourProfileKept()
{
    QFETCH(QString, source);
    QFETCH(QString, params);
    // Has to come before fixture(): without the profile file the source could not be made as
    // intended, and the rows would fail instead of being skipped.
    if (!QFileInfo::exists(kProPhoto))
        QSKIP("colord-data is not installed");
    const QString src = fixture(source);
    QVERIFY(hasColourData(src));
    const QString out = m_tmp.filePath("colour_" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_"));
    ConversionParams p = formatParams(params);
    p.custom_output_dir = true;
    p.custom_output_dir_path = out;
    const Report r = runWorker(m_reg, src, p, settingsFrom(R"({"jpg_encoder":"libjpeg"})"));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    // value(0) gives an empty name when there is no file, so the profile comparison below fails in
    // an orderly way where an index would be out of range.
    const QString result = out + "/" + filesIn(out).value(0);
    const QString profile = QString::fromUtf8(
        m_run.runProcessOutput({m_reg.EXIFTOOL_PATH, "-s3", "-ICC_Profile:ProfileDescription", result})).trimmed();
    QCOMPARE(profile, QString("ProPhoto RGB"));
    const QByteArray bytes = readFile(result);
    QVERIFY(!bytes.contains("secret note"));
    QVERIFY(!bytes.contains("GPS"));
    // Converts to sRGB through the embedded profile, then shrinks the picture to one pixel, so the
    // three numbers are its average colour as displayed. The "!" forces 1x1 whatever the aspect
    // ratio.
    auto managed = [&](const QString& f) {
        QList<int> rgb;
        for (const QString& v : QString::fromUtf8(m_run.runProcessOutput(
                                    {m_reg.IMAGE_MAGICK_PATH, f, "-profile", "/usr/share/color/icc/colord/sRGB.icc", "-resize",
                                     "1x1!", "-format", "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]", "info:"}))
                                    .split(','))
            rgb << v.toInt();
        return rgb;
    };
    const QList<int> want = managed(src), got = managed(result);
    // If ImageMagick printed nothing, split() would still return one empty part and the list would
    // hold a single 0. This check stops the test before got[1] is read.
    QCOMPARE(got.size(), 3);
    // Lossy encoding and rounding may move a channel a little: 94 against 90 passes, 97 against 90
    // does not.
    for (int c = 0; c < 3; ++c)  // a stripped profile moves these by 20 to 40 levels
        QVERIFY2(std::abs(got[c] - want[c]) <= 6, qPrintable(QString("%1 vs %2").arg(got[c]).arg(want[c])));
}

// Smallest Lossless of a 16-bit image never picks the 8-bit WebP; with WebP alone it says so.
void TestRealPixels::smallestLosslessStaysLossless()
{
    const QString src = fixture("deep16.png");
    QCOMPARE(declaredImageSize(src).value_or(DeclaredSize{}).bitDepth, 16);
    const QString out = m_tmp.filePath("deep");
    ConversionParams p = formatParams(R"({"format":"Smallest Lossless"})");
    p.custom_output_dir = true;
    p.custom_output_dir_path = out;
    Report r = runWorker(m_reg, src, p);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const QString result = filesIn(out).value(0);
    QVERIFY2(!result.endsWith(".webp"), qPrintable(result));
    QCOMPARE(differingPixels(m_run, src, out + "/" + result), 0);

    // The same parameters and source are used again with a new folder, so the first result cannot
    // affect the name or count of the second.
    p.smallest_format_pool = {false, true, false};  // WebP only
    p.custom_output_dir_path = out + "_webp";
    r = runWorker(m_reg, src, p);
    // W3 is a notice, not a refusal: the row is reported and the WebP is written all the same, so
    // both are checked.
    QCOMPARE(r.rows, QStringList{"W3|WebP holds 8 bits per channel; the 16-bit image was reduced to 8 bits.|deep16.png"});
    QCOMPARE(filesIn(out + "_webp"), QStringList{"deep16.webp"});
}

// Seven targets in five metadata modes give 35 rows; the transcode and recompression rows, the
// fill-byte, AVIF and PNG/TIFF/WebP sources bring the total to 76.
void TestRealPixels::orientationAsDisplayed_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("source");
    const QStringList modes{"Encoder - Wipe", "Encoder - Preserve", "ExifTool - Wipe", "ExifTool - Preserve",
                            "ExifTool - Unsafe Wipe"};
    const QList<std::pair<const char*, const char*>> targets{
        {"JPEG XL", "{}"}, {"AVIF", "{}"}, {"WebP", "{}"}, {"JPEG", "{}"}, {"JPEG", R"({"jpg_encoder":"libjpeg"})"},
        {"PNG", "{}"}, {"Smallest Lossless", "{}"}};
    // The " (libjpeg)" in the tag is needed because JPEG is in the list twice. Qt would accept
    // equal tags, but both rows would then write to the same output folder.
    for (const auto& [format, settings] : targets)
        for (const QString& mode : modes)
            QTest::addRow("%s%s, %s", format, QByteArray(settings).contains("libjpeg") ? " (libjpeg)" : "", qPrintable(mode))
                << QString(R"({"format":"%1","misc":{"keep_metadata":"%2"}})").arg(format, mode) << settings
                << "rotated.jpg";
    QTest::newRow("JPEG XL lossless (JPEG transcode), Encoder - Wipe")
        << R"({"format":"JPEG XL","lossless":true})" << R"({"jxl_lossless_jpeg":true})" << "rotated.jpg";
    QTest::newRow("Lossless JPEG Recompression") << R"({"format":"Lossless JPEG Recompression"})" << "{}" << "rotated.jpg";
    for (const char* format : {"JPEG XL", "AVIF", "WebP", "PNG"})
        QTest::addRow("%s, a fill byte before the first marker", format)
            << QString(R"({"format":"%1"})").arg(format) << "{}" << "rotated-fill.jpg";
    for (const char* format : {"JPEG XL", "AVIF", "WebP", "JPEG", "PNG"})
        QTest::addRow("rotated.avif (irot) -> %s", format) << QString(R"({"format":"%1"})").arg(format) << "{}"
                                                         << "rotated.avif";
    for (const char* source : {"rotated.png", "rotated.tif", "rotated.webp"})
        for (const char* format : {"JPEG XL", "AVIF", "WebP", "JPEG", "PNG"})
            for (const char* mode : {"Encoder - Wipe", "ExifTool - Preserve"})
                QTest::addRow("%s -> %s, %s", source, format, mode)
                    << QString(R"({"format":"%1","misc":{"keep_metadata":"%2"}})").arg(format, mode) << "{}" << source;
}

// What a viewer shows: JPEG XL decoded by djxl (which applies the header's orientation), AVIF
// by avifdec (whose PNG carries the EXIF orientation), everything turned by its EXIF
// orientation.
void TestRealPixels::orientationAsDisplayed()
{
    QFETCH(QString, params);
    QFETCH(QString, settings);
    QFETCH(QString, source);
    const QString src = fixture(source);
    // The source must count as turned before the conversion is judged. For rotated.avif no EXIF
    // tag was written, so exifOrientation has to report its irot as the matching value, 6.
    QCOMPARE(exifOrientation(src), 6);
    const QString out = m_tmp.filePath("orient_" + QString(QTest::currentDataTag()).replace(QRegularExpression("\\W+"), "_"));
    ConversionParams p = formatParams(params);
    p.custom_output_dir = true;
    p.custom_output_dir_path = out;
    const Report r = runWorker(m_reg, src, p, settingsFrom(qPrintable(settings)));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    QString shown = out + "/" + filesIn(out).value(0);
    // Both kinds are decoded to PNG first, so the tag and pixel checks below work on the decoder's
    // output and whatever orientation it left in place.
    if (shown.endsWith(".jxl")) {
        m_run.runProcess({m_reg.DJXL_PATH, shown, shown + ".png"});
        shown += ".png";
    } else if (shown.endsWith(".avif")) {
        m_run.runProcess({m_reg.AVIFDEC_PATH, shown, shown + ".png"});
        shown += ".png";
    }
    // The EXIF orientation as viewers read it (not ImageMagick's private orNT chunk in PNGs).
    const int orientation = QString::fromUtf8(m_run.runProcessOutput({m_reg.EXIFTOOL_PATH, "-s3", "-n", "-EXIF:Orientation", shown}))
                                .trimmed()
                                .toInt();
    // Turns the picture as a viewer would: 6 needs 90 degrees clockwise, 8 the opposite and 3 half
    // a turn. A missing tag reads as 0 and means no turn, which is right for a result whose pixels
    // were already rotated.
    const QString turn = orientation == 6 ? "90" : orientation == 8 ? "-90" : orientation == 3 ? "180" : "0";
    // The stored picture is 64x32 with red on the left; a clockwise turn makes it 32x64 with red
    // on top. Pixel 16,4 lies in the top half of that.
    const QString seen = QString::fromUtf8(m_run.runProcessOutput(
        {m_reg.IMAGE_MAGICK_PATH, shown, "-rotate", turn, "-format", "%wx%h %[fx:int(255*p{16,4}.r)] %[fx:int(255*p{16,4}.b)]", "info:"}));
    const QStringList f = seen.split(' ');
    // Size and colour are both needed. An unturned picture also has red at 16,4 but is 64x32; one
    // turned the wrong way is 32x64 but has blue on top.
    QCOMPARE(f.value(0), QString("32x64"));
    QVERIFY2(f.value(1).toInt() > 200 && f.value(2).toInt() < 60, qPrintable(seen));  // red on top
}

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc include
// after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRealPixels)
#include "tst_real_pixels.moc"
