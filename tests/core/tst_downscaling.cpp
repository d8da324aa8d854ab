/*
 * Runs conversions through a whole worker with fake tools in place of the real encoders, then
 * checks the recorded command lines, the report rows and the files left in the work folder. The
 * regression arithmetic and the proxy choice are called directly, without a worker. Qt Test fills
 * the rows from a _data() slot, then calls the slot of the matching name once per row, with init()
 * before each run. A recorded call is a list with the program at index 0, and render() swaps its
 * changing paths for fixed words. The fakes and the folder are shared by all tests, so init() has
 * to undo what the run before left behind.
 */
#include "engine_support.h"

#include "core/engine/downscaler.h"
#include "core/engine/proxy.h"
#include "model/allowed_input.h"
#include "core/batch/task_status.h"

#include <QTest>
#include <QThread>

#include <thread>

using namespace engine_support;

// Downscaling, Smallest Lossless and the proxy decision: exact command lines with fake tools,
// the extrapolation arithmetic, and the file-size search against a fake encoder whose output
// size follows the scale.
class TestDownscaling : public QObject {
    Q_OBJECT
private slots:
    void init();
    void regression();
    void manualModes_data();
    void manualModes();
    void manualTrialOnResizedImage();
    void pngTargetFromJxl();
    void fileSizeSearch_data();
    void fileSizeSearch();
    void fileSizeCancelRemovesFiles();
    void proxyDecision_data();
    void proxyDecision();
    void smallestLosslessCommands_data();
    void smallestLosslessCommands();
    void smallestLosslessErrors();

private:
    QStringList render(QStringList call, const QString& src);
    // One instance serves the whole class, so a script, size rule or mode that one test changes
    // stays in force until init() or the test itself puts it back.
    FakeTools m_tools;
    QTemporaryDir m_work;
};

// A check that fails in here makes Qt Test skip the body of the test it was preparing.
void TestDownscaling::init()
{
    m_tools.clearCalls();
    task_status::reset();
    // The folder is deleted and made again under the same path, because the tests compare exact
    // file listings and a leftover result would break them or change the name of the next result.
    QDir(m_work.path()).removeRecursively();
    QDir().mkpath(m_work.path());
    // fileSizeSearch() and the cancel test overwrite some fakes with scripts of their own, so the
    // standard ones are written again before each run. The empty list clears size rules such as
    // that of manualTrialOnResizedImage(). Modes set with setMode() are not reset in this loop.
    for (const QString& t : {m_tools.reg.CJXL_PATH, m_tools.reg.IMAGE_MAGICK_PATH, m_tools.reg.AVIFENC_PATH,
                             m_tools.reg.DJXL_PATH, m_tools.reg.OXIPNG_PATH, m_tools.reg.CJPEGLI_PATH}) {
        QVERIFY(writeFake(t));
        m_tools.setSizes(t, {});
    }
}

// Makes a recorded call comparable as text: the program loses its folder, the source becomes SRC,
// and other paths in the work folder become TMP plus their suffix. An intermediate image and the
// final result therefore look alike; only the suffix and the position tell them apart. The source
// has to be tested first, since it lies in the work folder too.
QStringList TestDownscaling::render(QStringList call, const QString& src)
{
    call[0] = QFileInfo(call[0]).fileName();
    for (QString& a : call) {
        if (a == src)
            a = "SRC";
        else if (a.startsWith(m_work.path()))
            a = "TMP." + QFileInfo(a).suffix();
    }
    return call;
}

void TestDownscaling::regression()
{
    // The worked example: 600000 bytes at 66 %, 200000 at 33 %, target 300 KiB.
    const auto [slope, intercept] = Downscaler::linearRegression({600000, 200000}, {66, 33});
    // Scale is the dependent value: (66 - 33) / (600000 - 200000) = 0.0000825 per cent per byte,
    // and 66 - 600000 × 0.0000825 = 16.5. QCOMPARE allows doubles a tiny relative error.
    QCOMPARE(slope, 0.0000825);
    QCOMPARE(intercept, 16.5);
    // 307200 × 0.0000825 + 16.5 = 41.844, and the fraction is dropped, not rounded.
    QCOMPARE(Downscaler::extrapolateScale({{600000, 66}, {200000, 33}}, 307200), 41LL);
    // A steep line can leave the valid range: slope 0.00033 and intercept -132 give 33.792 - 132 =
    // -98.208. The function returns the negative value as it is, so limiting it to a usable scale
    // is up to the caller.
    QCOMPARE(Downscaler::extrapolateScale({{600000, 66}, {500000, 33}}, 102400), -98LL);
    // Equal samples: no slope, the mean percentage 49.5 truncates to 49.
    QCOMPARE(Downscaler::extrapolateScale({{1000, 66}, {1000, 33}}, 50), 49LL);
    // Between -1 and 0 truncates to 0.
    QCOMPARE(Downscaler::extrapolateScale({{200, 66}, {100, 33}}, -1), 0LL);
}

// Rows cover the modes whose size is known beforehand. SRC and TMP in the expected lines are the
// words render() puts in.
void TestDownscaling::manualModes_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");  // every tool call, in order
    // ImageMagick is both the resizer and the WebP encoder, so the two steps share one command and
    // no intermediate file appears.
    QTest::newRow("percent, webp: one ImageMagick run")
        << R"({"format":"WebP","effort":4,"downscaling":{"enabled":true,"mode":"Percent","percent":50}})" << "a.png"
        << QStringList{"magick SRC -resize 50% -quality 80 -define webp:thread-level=0 -define webp:method=4 -strip TMP.webp"};
    // The > after the geometry makes ImageMagick shrink only, so an image already inside 2000x1000
    // keeps its size. avifenc then reads the resized PNG, not the source.
    QTest::newRow("resolution, avif: resize then encode")
        << R"({"format":"AVIF","downscaling":{"enabled":true,"mode":"Resolution","width":2000,"height":1000}})" << "a.jpg"
        << QStringList{"magick SRC -resize 2000x1000> TMP.png",
                       "avifenc -q 80 -s 7 -j 1 --ignore-exif --ignore-xmp TMP.png TMP.avif"};
    // With ^ the box is a minimum, so the shorter side becomes 1080: 4000x2000 turns into
    // 2160x1080. The > still prevents enlarging.
    QTest::newRow("shortest side with filter, jpegli")
        << R"({"format":"JPEG","downscaling":{"enabled":true,"mode":"Shortest Side","shortest_side":1080,"resample":"Lanczos"}})"
        << "a.png" << QStringList{"magick SRC -filter Lanczos -resize 1080x1080^> TMP.png", "cjpegli TMP.png -q 80 TMP.jpg"};
    // Without ^ the box is a maximum, so the longer side becomes 1920: 4000x2000 turns into
    // 1920x960.
    QTest::newRow("longest side, jxl")
        << R"({"format":"JPEG XL","downscaling":{"enabled":true,"mode":"Longest Side","longest_side":1920}})" << "a.heic"
        << QStringList{"magick SRC -resize 1920x1920> TMP.png",
                       "cjxl TMP.png -q 80 -e 7 --lossless_jpeg=0 --num_threads=1 -x strip=exif -x strip=xmp -x strip=jumbf TMP.jxl"};
    QTest::newRow("png target from png: one run, metadata only")
        << R"({"format":"PNG","downscaling":{"enabled":true,"mode":"Percent","percent":25}})" << "a.png"
        << QStringList{"magick SRC -resize 25% -strip TMP.png"};
    // A resample value of "Default" must yield no -filter option, which leaves the choice of
    // filter to ImageMagick.
    QTest::newRow("unknown filter is not passed")
        << R"({"format":"PNG","downscaling":{"enabled":true,"mode":"Percent","percent":25,"resample":"Default"}})" << "a.bmp"
        << QStringList{"magick SRC -resize 25% -strip TMP.png"};
}

// Converts one file with the row's parameters and collects the calls of every tool that could take
// part, so an unexpected extra run fails the row as well. Queries made with "magick identify" are
// left out, as they produce no image.
void TestDownscaling::manualModes()
{
    QFETCH(QString, params);
    QFETCH(QString, source);
    QFETCH(QStringList, expected);
    const QString src = m_work.filePath(source);
    QVERIFY(touch(src));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(qPrintable(params)));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    QStringList calls;
    for (const QString tool : {"magick", "avifenc", "cjpegli", "cjxl", "djxl"})
        for (const QStringList& c : m_tools.calls(m_tools.tool(tool)))
            if (c.value(1) != "identify")
                calls << render(c, src).join(' ');
    // Tools are listed by name; their relative order is shown by the expected list itself.
    QStringList sorted = expected;
    // Calls were gathered tool by tool, not by time, so both lists are sorted. The comparison
    // covers which calls were made and how often, not their sequence.
    sorted.sort();
    calls.sort();
    QCOMPARE(calls, sorted);
    // A third file here would be a resized intermediate that was not removed.
    QCOMPARE(filesIn(m_work.path()).size(), 2);  // source and result only
}

// Intelligent effort together with downscaling: the image is resized once, encoded at effort 7 and
// at effort 9, and the smaller result is kept. The size rule makes the effort 9 run write the
// single byte "d", while the other run writes the fake's usual "data", four bytes.
void TestDownscaling::manualTrialOnResizedImage()
{
    const QString src = m_work.filePath("t.png");
    QVERIFY(touch(src));
    // An effort 9 encode that is smaller wins.
    m_tools.setSizes(m_tools.reg.CJXL_PATH, {"-e 9|1|d"});
    const Report r = runWorker(m_tools.reg, src,
        paramsFrom(R"({"format":"JPEG XL","intelligent_effort":true,"downscaling":{"enabled":true,"mode":"Percent","percent":50}})"));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const auto calls = m_tools.calls(m_tools.reg.CJXL_PATH);
    QCOMPARE(calls.size(), 2);
    // Index 5 is the effort value: program, input, -q, 80, -e, value.
    QCOMPARE(calls[0][5], QString("7"));
    QCOMPARE(calls[1][5], QString("9"));
    QVERIFY(calls[0][1].endsWith(".png") && calls[0][1] == calls[1][1]);  // both read the resized image
    QFile out(m_work.filePath("t.jxl"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    // The content proves which trial survived, since both would end up under the same name.
    QCOMPARE(out.readAll(), QByteArray("d"));
    QCOMPARE(filesIn(m_work.path()), (QStringList{"t.jxl", "t.png"}));
}

// A JPEG XL source is decoded by djxl first and only then resized by ImageMagick. The custom
// ImageMagick text "-never" and the four threads must show up in neither command.
void TestDownscaling::pngTargetFromJxl()
{
    const QString src = m_work.filePath("j.jxl");
    QVERIFY(touch(src));
    const Report r = runWorker(m_tools.reg, src,
        paramsFrom(R"({"format":"PNG","downscaling":{"enabled":true,"mode":"Percent","percent":40}})"),
        settingsFrom(R"({"enable_custom_args":true,"im_args":"-never"})"), 4);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const auto djxl = m_tools.calls(m_tools.reg.DJXL_PATH);
    QCOMPARE(djxl.size(), 1);
    QCOMPARE(render(djxl[0], src).join(' '), QString("djxl SRC TMP.png"));  // no options at all
    const auto magick = m_tools.calls(m_tools.reg.IMAGE_MAGICK_PATH);
    QCOMPARE(magick.size(), 1);
    // Both paths render as TMP.png: the first is the decoded image, the second the resized result.
    // No -strip is passed on this route, unlike the PNG rows of manualModes_data().
    QCOMPARE(render(magick[0], src).join(' '), QString("magick TMP.png -resize 40% TMP.png"));
    QCOMPARE(filesIn(m_work.path()), (QStringList{"j.jxl", "j.png"}));
}

// An empty row column means that the conversion succeeds; otherwise it holds the code that starts
// the failure row.
void TestDownscaling::fileSizeSearch_data()
{
    QTest::addColumn<int>("targetKiB");
    QTest::addColumn<int>("headerBytes");
    QTest::addColumn<QString>("tried");  // scales given to ImageMagick, in order
    QTest::addColumn<QString>("row");
    // The fake encoder writes header + 4 × scale² bytes, as an image's size grows with its
    // area: 66 % → 17424 bytes without a header. Every result is at most the target, and the
    // largest try that fits is kept; the search ends on one that uses 90 % of the target, or
    // after four encodes.
    QTest::newRow("fits at once") << 3 << 0 << "66 27" << "";                 // 95 % of the target
    // 15 % gives 4 × 225 = 900 bytes of 1024, which fits but stays below 90 %, so the search goes
    // on. 16 % gives exactly 1024, and a size equal to the target counts as fitting.
    QTest::newRow("small target") << 1 << 0 << "66 15 16" << "";             // 88 %, then 100 %
    // The 66 % sample already fits at 17424 of 31744 bytes, so the search must go upwards: 87 %
    // gives 30276 bytes.
    QTest::newRow("above the first sample") << 31 << 0 << "66 87" << "";     // 95 %
    // 100 % gives 40000 of 46080 bytes. That is below 90 %, but there is no larger scale left to
    // try. The last encode reads the source directly, so ImageMagick is called just once.
    QTest::newRow("unscaled when the whole image fits") << 45 << 0 << "66" << "";  // then 100 %, unscaled
    // The fixed 2000 bytes do not shrink with the area, so the first guess is too high: 25 % gives
    // 4500 bytes and 19 % gives 3444, both above 3072. The fourth encode, at 16 %, gives 3024 and
    // fits.
    QTest::newRow("a miss, then a closer law") << 3 << 2000 << "66 25 19 16" << "";
    // A target of 0 marks the row that cannot succeed; the test turns it into a 1 KiB target and
    // an encoder whose output is always larger.
    QTest::newRow("floor at 1 %") << 0 << 0 << "66 1" << "D20";
}

// Links two fakes so that output size depends on scale: magick writes the percentage as the
// image's content, and avifenc reads it back to decide how many bytes to produce. The scales tried
// can then be predicted exactly.
void TestDownscaling::fileSizeSearch()
{
    QFETCH(int, targetKiB);
    QFETCH(int, headerBytes);
    QFETCH(QString, tried);
    QFETCH(QString, row);
#ifdef Q_OS_WIN
    QSKIP("its tools compute their output in shell");
#endif
    // magick writes its resize percentage into the PNG for the encoder to read (an unscaled
    // source, which holds "x", counts as 100 %).
    QVERIFY(writeScript(m_tools.reg.IMAGE_MAGICK_PATH, QByteArray(kFakeBody).replace(
        "ok) printf 'data' > \"$last\";;", "ok) p=$(printf '%s\\n' \"$@\" | sed -n 's/%$//p'); printf '%s' \"${p:-100}\" > \"$last\";;")));
    // The input is the argument before the last. A content of 27 without a header gives 4 × 27 ×
    // 27 = 2916 bytes. The text handed to replace() has to match kFakeBody exactly, because
    // QByteArray::replace() leaves the script as it was when nothing matches.
    QVERIFY(writeScript(m_tools.reg.AVIFENC_PATH, QByteArray(kFakeBody).replace(
        "ok) printf 'data' > \"$last\";;",
        "ok) in=$(eval echo \\${$(($#-1))}); p=$(cat \"$in\"); [ \"$p\" = x ] && p=100; head -c $((4*p*p+" + QByteArray::number(headerBytes)
            + ")) /dev/zero > \"$last\";;")));
    const QString src = m_work.filePath("f.png");
    QVERIFY(touch(src));
    ConversionParams p = paramsFrom(R"({"format":"AVIF","downscaling":{"enabled":true,"mode":"File Size"}})");
    p.downscaling.file_size = targetKiB == 0 ? 1 : targetKiB;
    // This replaces the script written above: avifenc now writes 2048 bytes at any scale, twice
    // the 1024 allowed.
    if (targetKiB == 0)  // even 1 % (100 bytes) must be too big: make each per cent 2 KiB
        QVERIFY(writeScript(m_tools.reg.AVIFENC_PATH, QByteArray(kFakeBody).replace(
            "ok) printf 'data' > \"$last\";;", "ok) head -c 2048 /dev/zero > \"$last\";;")));
    const Report r = runWorker(m_tools.reg, src, p);
    QStringList scales;
    // The argument after -resize is the scale, and chopped(1) takes off its per cent sign, so
    // "27%" is listed as "27".
    for (const QStringList& c : m_tools.calls(m_tools.reg.IMAGE_MAGICK_PATH))
        if (c.value(1) != "identify")
            scales << c[c.indexOf("-resize") + 1].chopped(1);
    if (row.isEmpty()) {
        QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
        QCOMPARE(scales.join(' '), tried);
        QCOMPARE(filesIn(m_work.path()), (QStringList{"f.avif", "f.png"}));
        const qint64 size = QFileInfo(m_work.filePath("f.avif")).size();
        QVERIFY2(size <= targetKiB * 1024, qPrintable(QString::number(size)));
        // The kept result is the largest try that fits.
        const int last = tried.section(' ', -1).toInt();
        // In every fitting row the last try is the one kept. The row with only "66" ends on the
        // unscaled encode, which never reaches the list of scales, so 100 is put in by hand.
        const qint64 kept = tried == "66" ? 100 : last;
        QCOMPARE(size, headerBytes + 4 * kept * kept);
    } else {
        QCOMPARE(r.rows.size(), 1);
        QVERIFY2(r.rows[0].startsWith(row + "|Cannot reach the target file size"), qPrintable(r.rows[0]));
        // The search has to go down to the smallest scale before it gives up.
        QVERIFY(scales.endsWith("1"));
        QCOMPARE(scales.count("1"), 1);  // 1 % is tried once, not forever
        QCOMPARE(filesIn(m_work.path()), QStringList{"f.png"});
    }
}

// Cancels a batch in the middle of the file-size search and expects the canceled signal alone,
// with samples and temporary files gone. The worker is built by hand, because the test needs its
// signals.
void TestDownscaling::fileSizeCancelRemovesFiles()
{
    const QString src = m_work.filePath("c.png");
    QVERIFY(touch(src));
    // The encoder cancels the batch as it writes the first sample (through the worker's own
    // started signal the flag could be set too early, before downscaling's entry check).
    auto ctx = std::make_shared<BatchContext>(ToolRunner(m_tools.reg));
    Worker w(0, src, m_work.path(),
             paramsFrom(R"({"format":"AVIF","downscaling":{"enabled":true,"mode":"File Size"}})"),
             std::make_shared<const AppSettings>(), 1, ctx);
    w.setAutoDelete(false);
    QStringList events;
    // A lambda connected without a context object runs at once in the emitting thread, so the list
    // is filled without an event loop.
    QObject::connect(w.workerSignals(), &WorkerSignals::canceled, [&](int) { events << "canceled"; });
    QObject::connect(w.workerSignals(), &WorkerSignals::completed, [&](int) { events << "completed"; });
    // The first magick run (the 66 % sample) is when the flag gets set.
#ifdef Q_OS_WIN
    QVERIFY(writeCompiledFake(m_tools.reg.IMAGE_MAGICK_PATH, {}, {"touch " + m_tools.dir.filePath("cancel-now")}));
#else
    // The marker file is created before the normal fake body runs, so the watcher can see it while
    // magick is still at work.
    QVERIFY(writeScript(m_tools.reg.IMAGE_MAGICK_PATH, "touch \"$(dirname \"$0\")/cancel-now\"\n" + kFakeBody));
#endif
    QObject::connect(w.workerSignals(), &WorkerSignals::started, [] {});
    // w.run() blocks this thread, so a second one polls for the marker, up to 500 times with 2 ms
    // pauses. When the marker never appears it cancels after about a second all the same, so
    // join() cannot hang.
    std::thread watcher([&] {
        for (int i = 0; i < 500 && !QFileInfo::exists(m_tools.dir.filePath("cancel-now")); ++i)
            QThread::msleep(2);
        task_status::cancel();
    });
    w.run();
    watcher.join();
    QFile::remove(m_tools.dir.filePath("cancel-now"));
    QCOMPARE(events, QStringList{"canceled"});
    QCOMPARE(filesIn(m_work.path()), QStringList{"c.png"});
}

// Each row fixes a target, the JPEG encoder and whether downscaling is on, and lists exactly those
// accepted extensions that need a proxy.
void TestDownscaling::proxyDecision_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("jpegli");
    QTest::addColumn<bool>("downscaling");
    QTest::addColumn<QStringList>("needed");  // accepted inputs that need a proxy
    const QStringList heifFamily{"heif", "heifs", "heic", "heics", "avci", "avcs", "hif"};
    QTest::newRow("jxl") << "JPEG XL" << false << false
                         << heifFamily + QStringList{"webp", "jp2", "bmp", "ico", "tiff", "tif", "avif"};
    // AVIF is itself in the list: an AVIF source needs a proxy even for an AVIF target.
    QTest::newRow("avif") << "AVIF" << false << false
                          << QStringList{"jxl", "apng", "gif"} + heifFamily
                                 + QStringList{"webp", "jp2", "bmp", "ico", "tiff", "tif", "avif"};
    QTest::newRow("webp") << "WebP" << false << false << QStringList{"jxl", "apng", "avif"};
    QTest::newRow("jpeg magick") << "JPEG" << false << false << QStringList{"jxl", "apng", "avif"};
    // Choosing jpegli instead of ImageMagick lengthens the list for the same target, but removes
    // JPEG XL from it.
    QTest::newRow("jpeg jpegli") << "JPEG" << true << false
                                 << QStringList{"apng", "gif"} + heifFamily
                                        + QStringList{"webp", "jp2", "bmp", "ico", "tiff", "tif", "avif"};
    // With downscaling on, ImageMagick reads the source before avifenc does, so the list shrinks
    // to that of the WebP and ImageMagick JPEG rows.
    QTest::newRow("downscaled avif") << "AVIF" << false << true << QStringList{"jxl", "apng", "avif"};
    QTest::newRow("png never") << "PNG" << false << true << QStringList{};
    QTest::newRow("smallest lossless always") << "Smallest Lossless" << false << false << ALLOWED_INPUT;
    QTest::newRow("recompression never") << "Lossless JPEG Recompression" << false << false << QStringList{};
    QTest::newRow("reconstruction never") << "JPEG Reconstruction" << true << false << QStringList{};
}

// Asks about every accepted extension, so one that wrongly needs a proxy fails the row just as a
// missing one does. Sorting both lists makes the order in ALLOWED_INPUT irrelevant.
void TestDownscaling::proxyDecision()
{
    QFETCH(QString, format);
    QFETCH(bool, jpegli);
    QFETCH(bool, downscaling);
    QFETCH(QStringList, needed);
    QStringList got;
    for (const QString& ext : ALLOWED_INPUT)
        if (Proxy::isProxyNeeded(*options::parse<Format>(format), ext, jpegli, downscaling))
            got << ext;
    QStringList want = needed;
    want.sort();
    got.sort();
    QCOMPARE(got, want);
}

void TestDownscaling::smallestLosslessCommands_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("threads");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("png source, all three")
        << R"({"format":"Smallest Lossless"})" << "{}" << "a.png" << 1
        << QStringList{"oxipng -o 2 -t 1 --strip safe TMP.png",
                       "magick TMP.png -define webp:thread-level=0 -define webp:method=6 -define webp:lossless=true -define webp:exact=true -strip TMP.webp",
                       "cjxl TMP.png -q 100 -e 7 --num_threads=1 --lossless_jpeg=0 -x strip=exif -x strip=xmp -x strip=jumbf TMP.jxl"};
    // Only cjxl reads the JPEG itself, because recompression needs the original file; WebP is made
    // from the proxy. Maximum compression raises the effort from 7 to 9, three threads switch
    // WebP's thread-level to 1, and the custom "--never" must not appear.
    QTest::newRow("jpeg source, recompression on, max compression")
        << R"({"format":"Smallest Lossless","max_compression":true,"smallest_format_pool":{"png":false}})"
        << R"({"jxl_lossless_jpeg":true,"enable_custom_args":true,"cjxl_args":"--never"})" << "a.jpg" << 3
        << QStringList{"magick TMP.png -define webp:thread-level=1 -define webp:method=6 -define webp:lossless=true -define webp:exact=true -strip TMP.webp",
                       "cjxl SRC -q 100 -e 9 --num_threads=3 --lossless_jpeg=1 TMP.jxl"};
    // With recompression off, cjxl reads the proxy even for a JPEG source. Preserving metadata
    // drops the three -x strip flags.
    QTest::newRow("jpeg source, recompression off, only jxl")
        << R"({"format":"Smallest Lossless","smallest_format_pool":{"png":false,"webp":false},"misc":{"keep_metadata":"Encoder - Preserve"}})"
        << "{}" << "a.jpg" << 1 << QStringList{"cjxl TMP.png -q 100 -e 7 --num_threads=1 --lossless_jpeg=0 TMP.jxl"};
}

// Checks the command of each candidate and which result survives. Every fake writes output of the
// same size, so the choice falls to the order of the pool: PNG, WebP, JPEG XL.
void TestDownscaling::smallestLosslessCommands()
{
    QFETCH(QString, params);
    QFETCH(QString, settings);
    QFETCH(QString, source);
    QFETCH(int, threads);
    QFETCH(QStringList, expected);
    const QString src = m_work.filePath(source);
    QVERIFY(touch(src));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(qPrintable(params)), settingsFrom(qPrintable(settings)), threads);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    QStringList calls;
    // The order of this list matters, because the calls are not sorted afterwards: the expected
    // lines follow the same sequence of tools.
    for (const QString tool : {"oxipng", "magick", "cjxl"})
        for (const QStringList& c : m_tools.calls(m_tools.tool(tool)))
            if (c.size() > 3)  // the proxy decode has no options
                calls << render(c, src).join(' ');
    QCOMPARE(calls, expected);
    // Equal sizes: the earliest format of the pool is kept; the others and the proxy are gone.
    const QString kept = expected.first().contains("oxipng") ? "png" : expected.first().contains("webp") ? "webp" : "jxl";
    QStringList want{QFileInfo(source).completeBaseName() + "." + kept, source};
    want.sort();
    // The source already owns the name a.png, so the kept PNG gets a number instead of replacing
    // it.
    if (kept == "png" && source.endsWith(".png"))
        want = QStringList{"a (1).png", "a.png"};
    QCOMPARE(filesIn(m_work.path()), want);
}

// Three runs on one source, each of which must leave the folder without proxies or candidates. A
// failure row reads code, message and file name, separated by bars.
void TestDownscaling::smallestLosslessErrors()
{
    const QString src = m_work.filePath("s.png");
    QVERIFY(touch(src));
    // No format selected reaches the engine only past the driver's own check.
    Report r = runWorker(m_tools.reg, src,
                         paramsFrom(R"({"format":"Smallest Lossless","smallest_format_pool":{"png":false,"webp":false,"jxl":false}})"));
    // Raised while the proxy exists; the row names the user's file all the same.
    QCOMPARE(r.rows, QStringList{"SL0|No formats selected.|s.png"});
    QCOMPARE(filesIn(m_work.path()), QStringList{"s.png"});
    // A tool that writes nothing: that tool's failure row, and the other candidates go.
    m_tools.setMode(m_tools.reg.CJXL_PATH, "none");
    r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"Smallest Lossless"})"));
    QCOMPARE(r.rows, QStringList{"F2|Conversion failed (output not found).|s.png"});
    QCOMPARE(filesIn(m_work.path()), QStringList{"s.png"});
    // init() does not restore modes, so without this line cjxl would go on writing nothing in the
    // run below and in any test after it.
    m_tools.setMode(m_tools.reg.CJXL_PATH, "ok");
    // Skip with an existing file of the kept extension: the new result is dropped.
    QVERIFY(touch(m_work.filePath("s.webp"), "old"));
    // Only WebP is left in the pool, so the result is bound to meet the existing s.webp. Skipping
    // counts as success, and the old content has to survive.
    r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"Smallest Lossless","if_file_exists":"Skip","smallest_format_pool":{"png":false,"jxl":false}})"));
    QVERIFY(r.ok());
    QFile old(m_work.filePath("s.webp"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    QCOMPARE(filesIn(m_work.path()), (QStringList{"s.png", "s.webp"}));
}

// The tests need no windows, so a plain core application is enough. The .moc file is included
// below because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestDownscaling)
#include "tst_downscaling.moc"
