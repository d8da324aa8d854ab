/*
 * Feeds parameters, settings, a source extension and a thread count to the functions that build
 * encoder commands, and compares the returned program and arguments as one line of text.
 * encoderCommand() yields the single command for an ordinary target, and losslessCandidates()
 * yields one command per format of the pool. Paths of source and result are not part of these
 * lines. The last test counts how often a command asks for the source's colour data, which is
 * passed in as a function so that it is fetched only on demand.
 */
#include "engine_support.h"

#include "core/engine/encoder_command.h"
#include "core/engine/errors.h"
#include "core/tools/tool_runner.h"

#include <QTest>

using namespace engine_support;

// The command every encode is given, worked out from settings and source facts alone: no
// file is read and no process started.
class TestEncoderCommand : public QObject {
    Q_OBJECT
private slots:
    void command_data();
    void command();
    void lossless_data();
    void lossless();
    void colourDataAskedOnlyWhenItMatters();
};

namespace {
// Built once for a fixed folder and platform, so the expected program names are the same on every
// machine. The folder need not exist, as nothing is started from it.
const ToolRegistry& registry()
{
    static const ToolRegistry reg = ToolRegistry::forToolsFolder(QStringLiteral("/t"), QStringLiteral("Linux"));
    return reg;
}

// "tool arg arg …" with the tool's bare name and every argument split as the runner splits it.
QString line(const EncoderCommand& c)
{
    // The program is the registry's path of the tool the command names.
    if (c.program != registry().path(c.tool))
        return QStringLiteral("program %1 is not the path of its tool").arg(c.program);
    // Splitting and joining again reduces any run of spaces or line breaks to one space. When the
    // program does not belong to the tool, the sentence returned above can match no expected line,
    // so the comparison fails and prints the wrong path.
    return (QStringList{QFileInfo(c.program).fileName()} + ToolRunner::parseArgs(c.args)).join(' ');
}
}  // namespace

void TestEncoderCommand::command_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<bool>("colourData");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("effortTrial");

    const QString wipeJxl = " -x strip=exif -x strip=xmp -x strip=jumbf";
    QTest::newRow("jxl lossy") << R"({"format":"JPEG XL"})" << "{}" << "png" << false << 1
                               << "cjxl -q 80 -e 7 --lossless_jpeg=0 --num_threads=1" + wipeJxl << false;
    // The command returned is the effort 7 one; the flag alone tells the caller that a second
    // encode should compete with it.
    QTest::newRow("jxl lossy intelligent: the trial")
        << R"({"format":"JPEG XL","intelligent_effort":true})" << "{}" << "png" << false << 2
        << "cjxl -q 80 -e 7 --lossless_jpeg=0 --num_threads=2" + wipeJxl << true;
    QTest::newRow("jxl lossless jpeg source, recompression on")
        << R"({"format":"JPEG XL","lossless":true})" << R"({"jxl_lossless_jpeg":true})" << "jpg" << false << 2
        << "cjxl -q 100 -e 7 --lossless_jpeg=1 --num_threads=2" << false;
    // Recompression is switched on by the setting whatever the source is, but only a JPEG source
    // loses the strip flags; a PNG keeps them.
    QTest::newRow("jxl lossless png source, recompression on")
        << R"({"format":"JPEG XL","lossless":true})" << R"({"jxl_lossless_jpeg":true})" << "png" << false << 1
        << "cjxl -q 100 -e 7 --lossless_jpeg=1 --num_threads=1" + wipeJxl << false;
    // Lossless goes straight to effort 9 and leaves the trial flag off, so there is no second
    // encode to compare.
    QTest::newRow("jxl lossless intelligent gives one e9 encode")
        << R"({"format":"JPEG XL","lossless":true,"intelligent_effort":true})" << "{}" << "png" << false << 1
        << "cjxl -q 100 -e 9 --lossless_jpeg=0 --num_threads=1" + wipeJxl << false;
    // Modular mode is treated like lossless here: effort 9 at once and no trial, although quality
    // stays at 55.
    QTest::newRow("jxl modular intelligent")
        << R"({"format":"JPEG XL","quality":55,"jxl_modular":true,"intelligent_effort":true})" << "{}" << "gif" << false
        << 1 << "cjxl -q 55 -e 9 --lossless_jpeg=0 --num_threads=1 --modular=1" + wipeJxl << false;
    // Custom text goes behind the generated options. Its stray blanks and line break must not
    // produce empty arguments: three are expected, --foo, 1 and --bar.
    QTest::newRow("jxl preserve, custom text")
        << R"({"format":"JPEG XL","misc":{"keep_metadata":"Encoder - Preserve"}})"
        << R"({"enable_custom_args":true,"cjxl_args":"  --foo   1 \n --bar  "})" << "png" << false << 1
        << "cjxl -q 80 -e 7 --lossless_jpeg=0 --num_threads=1 --foo 1 --bar" << false;
    // With an ExifTool mode the encoder is told nothing about metadata, since that work belongs to
    // a separate ExifTool run.
    QTest::newRow("jxl exiftool mode adds no flags")
        << R"({"format":"JPEG XL","misc":{"keep_metadata":"ExifTool - Wipe"}})" << "{}" << "png" << false << 1
        << "cjxl -q 80 -e 7 --lossless_jpeg=0 --num_threads=1" << false;
    QTest::newRow("avif 4:0:0 with custom text last")
        << R"({"format":"AVIF","quality":70,"effort":6,"avif_chroma_subsampling":"4:0:0"})"
        << R"({"enable_custom_args":true,"avifenc_args":"--min 0"})" << "jpeg" << false << 3
        << "avifenc -q 70 -s 6 -j 3 -y 400 --ignore-exif --ignore-xmp --min 0" << false;
    // The default subsampling adds no -y option, which leaves the choice to avifenc. Quality 0 has
    // to be passed on as a real value, not taken for unset.
    QTest::newRow("avif default subsampling") << R"({"format":"AVIF","quality":0,"effort":10})" << "{}" << "png"
                                              << false << 1 << "avifenc -q 0 -s 10 -j 1 --ignore-exif --ignore-xmp"
                                              << false;
    // The settings name no JPEG encoder, so this row also fixes jpegli as the default. It has a
    // subsampling key of its own and writes the value as 420, where ImageMagick gets 4:2:0.
    QTest::newRow("jpegli no progressive 4:2:0")
        << R"({"format":"JPEG","quality":90,"jpegli_chroma_subsampling":"4:2:0"})"
        << R"({"disable_progressive_jpegli":true})" << "jxl" << false << 1
        << "cjpegli -q 90 -p 0 --chroma_subsampling=420" << false;
    QTest::newRow("jpeg libjpeg 4:2:0")
        << R"({"format":"JPEG","quality":90,"jpg_chroma_subsampling":"4:2:0"})" << R"({"jpg_encoder":"libjpeg"})"
        << "png" << false << 1 << "magick -quality 90 -sampling-factor 4:2:0 -strip" << false;
    // -strip would remove the colour profile as well. When the source has colour data, it gives
    // way to +profile !icc,*, which drops every profile except ICC, and +set comment, which drops
    // the comment.
    QTest::newRow("jpeg libjpeg keeps colour data")
        << R"({"format":"JPEG","quality":75})" << R"({"jpg_encoder":"libjpeg"})" << "png" << true << 1
        << "magick -quality 75 +profile !icc,* +set comment" << false;
    QTest::newRow("webp lossless one thread")
        << R"({"format":"WebP","lossless":true,"effort":6})" << "{}" << "png" << false << 1
        << "magick -define webp:lossless=true -define webp:exact=true -define webp:thread-level=0 -define webp:method=6 -strip" << false;
    // Without -quality, ImageMagick takes over the quality it estimates from a JPEG source. The
    // jpg row therefore expects an explicit 100, which the lossless png row above does without.
    QTest::newRow("webp lossless from jpeg keeps every pixel")
        << R"({"format":"WebP","lossless":true,"effort":6})" << "{}" << "jpg" << false << 2
        << "magick -define webp:lossless=true -define webp:exact=true -quality 100 -define webp:thread-level=1 -define webp:method=6 -strip"
        << false;
    QTest::newRow("webp lossy threads, custom")
        << R"({"format":"WebP","quality":90,"effort":4})" << R"({"enable_custom_args":true,"im_args":"-x y"})"
        << "bmp" << false << 3 << "magick -quality 90 -define webp:thread-level=1 -define webp:method=4 -strip -x y"
        << false;
    // For a PNG target the source decides the tool: djxl for JPEG XL, avifdec for AVIF, magick for
    // PNG. The cjxl text must not leak into the djxl call.
    QTest::newRow("png from jxl: djxl, no custom text")
        << R"({"format":"PNG"})" << R"({"enable_custom_args":true,"cjxl_args":"--no"})" << "jxl" << false << 2
        << "djxl --num_threads=2" << false;
    QTest::newRow("png from png: magick with custom text")
        << R"({"format":"PNG"})" << R"({"enable_custom_args":true,"im_args":"-depth 8"})" << "png" << false << 2
        << "magick -strip -depth 8" << false;
    QTest::newRow("png from avif") << R"({"format":"PNG"})" << "{}" << "avif" << false << 4 << "avifdec -j 4" << false;
    // Recompression ignores custom cjxl text even when custom arguments are enabled, and it adds
    // no strip flags.
    QTest::newRow("lossless jpeg recompression")
        << R"({"format":"Lossless JPEG Recompression","effort":9})"
        << R"({"enable_custom_args":true,"cjxl_args":"--no"})" << "jpg" << false << 1
        << "cjxl --lossless_jpeg=1 -e 9 --num_threads=1" << false;
    QTest::newRow("jpeg reconstruction") << R"({"format":"JPEG Reconstruction"})" << "{}" << "jxl" << false << 2
                                         << "djxl --num_threads=2" << false;
}

// The colour answer is handed over as a function returning the row's value, because
// encoderCommand() expects something to call, not a plain bool.
void TestEncoderCommand::command()
{
    QFETCH(QString, params);
    QFETCH(QString, settings);
    QFETCH(QString, ext);
    QFETCH(bool, colourData);
    QFETCH(int, threads);
    QFETCH(QString, expected);
    QFETCH(bool, effortTrial);
    const EncoderCommand c =
        encoderCommand(registry(), paramsFrom(qPrintable(params)), settingsFrom(qPrintable(settings)),
                       {ext, [colourData] { return colourData; }}, threads);
    QCOMPARE(line(c), expected);
    QCOMPARE(c.effortTrial, effortTrial);
}

// The depth column is the source's bits per channel. WebP stores 8, so a 16-bit source could not
// be kept without loss in that format.
void TestEncoderCommand::lossless_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QStringList>("expected");  // "ext: tool args", in pool order

    // These lines assume two threads, which is what lossless() passes. Although that test turns
    // JPEG recompression on, cjxl gets --lossless_jpeg=0 here because the source is a PNG.
    const QStringList all{"png: oxipng -o 2 -t 2 --strip safe",
                          "webp: magick -define webp:thread-level=1 -define webp:method=6 -define webp:lossless=true -define webp:exact=true -strip",
                          "jxl: cjxl -q 100 -e 7 --num_threads=2 --lossless_jpeg=0 -x strip=exif -x strip=xmp -x strip=jumbf"};
    QTest::newRow("all three") << R"({"format":"Smallest Lossless"})" << "png" << 8 << all;
    QTest::newRow("16 bits leave WebP out") << R"({"format":"Smallest Lossless"})" << "png" << 16
                                            << QStringList{all[0], all[2]};
    // When WebP is the only format chosen, it is kept despite the depth; dropping it would leave
    // nothing to run.
    QTest::newRow("16 bits, WebP alone still runs")
        << R"({"format":"Smallest Lossless","smallest_format_pool":{"png":false,"webp":true,"jxl":false}})" << "png"
        << 16 << QStringList{all[1]};
    // A JPEG source with recompression on changes the cjxl command twice: --lossless_jpeg becomes
    // 1 and the strip flags go. Effort 9 comes from max_compression.
    QTest::newRow("max compression, jpeg source recompressed")
        << R"({"format":"Smallest Lossless","max_compression":true,"smallest_format_pool":{"png":false,"webp":false,"jxl":true}})"
        << "jpg" << 8 << QStringList{"jxl: cjxl -q 100 -e 9 --num_threads=2 --lossless_jpeg=1"};
    // An empty pool gives an empty list, not an exception; the error row for this case comes from
    // the conversion itself.
    QTest::newRow("none chosen") << R"({"format":"Smallest Lossless","smallest_format_pool":{"png":false,"webp":false,"jxl":false}})"
                                 << "png" << 8 << QStringList{};
}

// The result is compared without sorting, so the order of the candidates is part of what is
// checked. It matters because the earliest format wins when sizes are equal.
void TestEncoderCommand::lossless()
{
    QFETCH(QString, params);
    QFETCH(QString, ext);
    QFETCH(int, depth);
    QFETCH(QStringList, expected);
    AppSettings s;
    s.jxl_lossless_jpeg = true;
    QStringList got;
    for (const LosslessCandidate& c : losslessCandidates(registry(), paramsFrom(qPrintable(params)), s, {ext}, 2, depth))
        got << c.ext + ": " + line(c.command);
    QCOMPARE(got, expected);
}

// A single counter runs through the whole test, so the order of the calls counts: two commands
// that must not ask, then one that must ask exactly once.
void TestEncoderCommand::colourDataAskedOnlyWhenItMatters()
{
    int asked = 0;
    // The counter is captured by reference, so it can grow although the source is const. The
    // answer is always true: colour data is present.
    const EncodeSource source{"png", [&asked] { return ++asked, true; }};
    // Neither command depends on the answer: JPEG XL uses its own strip flags, and WebP with
    // preserved metadata strips nothing.
    encoderCommand(registry(), paramsFrom(R"({"format":"JPEG XL"})"), {}, source, 1);
    encoderCommand(registry(), paramsFrom(R"({"format":"WebP","misc":{"keep_metadata":"Encoder - Preserve"}})"), {},
                   source, 1);
    QCOMPARE(asked, 0);
    // Here metadata is wiped by ImageMagick, so the choice between -strip and the form that keeps
    // the ICC profile needs the answer.
    encoderCommand(registry(), paramsFrom(R"({"format":"WebP"})"), {}, source, 1);
    QCOMPARE(asked, 1);
    // A PNG target picks its decoder by the source's extension, and one that matches no decoder
    // has to end in an exception instead of a command. No colour function is given here.
    QVERIFY_THROWS_EXCEPTION(GenericException, encoderCommand(registry(), paramsFrom(R"({"format":"PNG"})"), {},
                                                              {"tiff-ish"}, 1));
}

QTEST_GUILESS_MAIN(TestEncoderCommand)
#include "tst_encoder_command.moc"
