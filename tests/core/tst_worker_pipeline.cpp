#include "core/tools/memory_need.h"
#include "core/engine/memory_plan.h"
#include "engine_support.h"
#include "core/files/pathing.h"

#include "core/batch/batch_driver.h"
#include "core/batch/task_status.h"

#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>

#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
#endif
#include <QSysInfo>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTest>
#include <QThreadPool>

#include <unistd.h>

using namespace engine_support;

// The worker pipeline's own decisions (checks, naming, collisions, finishing, post-conversion
// routines, errors and cancel) with fake tools, and the batch driver around it.
class TestWorkerPipeline : public QObject {
    Q_OBJECT
private slots:
    void init();
    void errors_data();
    void errors();
    void missingToolIsOSError();
    void oversizedSourcesRefused_data();
    void oversizedSourcesRefused();
    void trialFailureCleansUp();
    void keepTheSmaller_data();
    void keepTheSmaller();
    void canceledWorkerReportsOnlyCanceled();
    void collisionPolicies();
    void replaceOntoSourceKeepsResult_data();
    void replaceOntoSourceKeepsResult();
    void customFolderWithStructure();
    void attributesAreCopied();
    void deleteOriginal_data();
    void deleteOriginal();
    void trashWithoutDataFolder();
    void driverCountsEveryItem();
    void driverCancel();
    void toolsWorkInABatchFolder();
    void burstThreadPool_data();
    void burstThreadPool();
    void safetyChecks();
    void memoryNeedCoversMeasured_data();
    void memoryNeedCoversMeasured();
    void heldOpenFiles();
    void longPathsReachTools();
    void abandonedTemporaries();
    void namesThatDifferInCaseOnly();
    void namesToolsMisread_data();
    void namesToolsMisread();
    void memoryAdmission_data();
    void memoryAdmission();

private:
    // One set of scripts for the whole class; tests that need another path change a copy of `reg`.
    FakeTools m_tools;
    QTemporaryDir m_work;
};

// Gives each test working tools, an empty call list, a cleared cancel flag and an empty work
// folder. The flag matters after the cancel tests, which leave it set: without the reset the next
// worker would report only that it was canceled.
void TestWorkerPipeline::init()
{
    m_tools.clearCalls();
    for (const QString& t : {m_tools.reg.CJXL_PATH, m_tools.reg.DJXL_PATH, m_tools.reg.IMAGE_MAGICK_PATH,
                             m_tools.reg.AVIFENC_PATH, m_tools.reg.AVIFDEC_PATH, m_tools.reg.CJPEGLI_PATH, m_tools.reg.OXIPNG_PATH})
        m_tools.setMode(t, "ok");
    m_tools.setJxlMarker(false);
    task_status::reset();
    // The folder is deleted and made again under the same path, so m_work stays valid and the
    // exact file lists in the tests start from nothing.
    QDir(m_work.path()).removeRecursively();
    QDir().mkpath(m_work.path());
}

// A row is "id|message|file name". A leading "-" in the source means that the file is named but
// not created, so errors() strips the sign and expects an empty folder afterwards.
void TestWorkerPipeline::errors_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("brokenTool");  // a fake that writes nothing ("none") or an empty file ("empty")
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("row");
    QTest::newRow("C0 missing source") << "-gone.png" << R"({"format":"JPEG XL"})" << "" << "" << "C0|File not found|gone.png";
    // The CF, S3 and S5 rows need no broken tool: source type and target format alone decide them.
    QTest::newRow("CF0 gif to avif") << "a.gif" << R"({"format":"AVIF"})" << "" << ""
                                     << "CF0|GIF -> AVIF conversion is not supported|a.gif";
    QTest::newRow("CF0 apng to webp") << "a.apng" << R"({"format":"WebP"})" << "" << ""
                                      << "CF0|APNG -> WebP conversion is not supported|a.apng";
    QTest::newRow("CF1 gif downscaled") << "a.gif" << R"({"format":"WebP","downscaling":{"enabled":true}})" << ""
                                        << "" << "CF1|Downscaling is not supported for animation|a.gif";
    QTest::newRow("S3 reconstruct a png") << "a.png" << R"({"format":"JPEG Reconstruction"})" << "" << ""
                                          << "S3|Only JPEG XL images are allowed.|a.png";
    QTest::newRow("S4 no reconstruction data") << "a.jxl" << R"({"format":"JPEG Reconstruction","jxl_png_fallback":false})"
                                               << "" << "" << "S4|Reconstruction data not found.|a.jxl";
    QTest::newRow("S5 recompress a png") << "a.png" << R"({"format":"Lossless JPEG Recompression"})" << "" << ""
                                         << "S5|Only JPEG images are allowed.|a.png";
    QTest::newRow("F2 nothing written") << "a.png" << R"({"format":"JPEG XL"})" << "cjxl" << "none"
                                        << "F2|Conversion failed (output not found).|a.png";
    QTest::newRow("F3 empty output") << "a.png" << R"({"format":"AVIF"})" << "avifenc" << "empty"
                                     << "F3|Conversion failed (output is empty).|a.png";
    // Here the tool did write a file, but its exit code says that it failed. The output must be
    // thrown away, or a half-written picture would pass as a result.
    QTest::newRow("F4 encoder failed after writing") << "a.png" << R"({"format":"JPEG XL"})" << "cjxl" << "fail"
                                                    << "F4|Conversion failed (cjxl exited with code 1; its output was discarded).|a.png";
    QTest::newRow("F4 encoder crashed after writing") << "a.png" << R"({"format":"WebP"})" << "magick" << "crash"
                                                     << "F4|Conversion failed (magick crashed; its output was discarded).|a.png";
    // The decoder that makes the intermediate file is held to the same rule as the encoder: a
    // failure after writing is F4, while one that writes nothing gives the Proxy1 row further
    // down.
    QTest::newRow("F4 decoder failed after writing") << "a.avif" << R"({"format":"JPEG XL"})" << "avifdec" << "fail"
                                                    << "F4|Conversion failed (avifdec exited with code 1; its output was discarded).|a.avif";
    QTest::newRow("F4 oxipng failed") << "a.png" << R"({"format":"Smallest Lossless"})" << "oxipng" << "fail"
                                      << "F4|Conversion failed (oxipng exited with code 1; its output was discarded).|a.png";
    QTest::newRow("Proxy1 decoder wrote nothing") << "a.heic" << R"({"format":"JPEG XL"})" << "magick" << "none"
                                                  << "Proxy1|Generating proxy failed. Output not found.|a.heic";
    // The encoder worked on the decoded intermediate file, but the row has to name the file the
    // user knows.
    QTest::newRow("F2 after proxy: the source is named") << "a.avif" << R"({"format":"JPEG XL"})" << "cjxl" << "none"
                                                        << "F2|Conversion failed (output not found).|a.avif";
}

void TestWorkerPipeline::errors()
{
    QFETCH(QString, source);
    QFETCH(QString, params);
    QFETCH(QString, brokenTool);
    QFETCH(QString, mode);
    QFETCH(QString, row);
    const bool missing = source.startsWith('-');
    const QString src = m_work.filePath(missing ? source.mid(1) : source);
    if (!missing)
        QVERIFY(touch(src));
    if (!brokenTool.isEmpty())
        m_tools.setMode(m_tools.tool(brokenTool), mode.toUtf8());
    const Report r = runWorker(m_tools.reg, src, paramsFrom(qPrintable(params)));
    QCOMPARE(r.events, (QStringList{"started", "completed"}));
    // "?" stands for a character of a temporary name's random part.
    QCOMPARE(r.rows.size(), 1);
    QVERIFY2(QRegularExpression::fromWildcard(row, Qt::CaseSensitive).match(r.rows[0]).hasMatch(), qPrintable(r.rows[0]));
    // Nothing is left behind but the source.
    QCOMPARE(filesIn(m_work.path()), missing ? QStringList{} : QStringList{QFileInfo(src).fileName()});
}

// Builds headers by hand that declare more than the file can or should hold. The limits show in
// the rows: pixels (S6), pixels per byte (S13), scans (S12) and bytes without a readable header
// (S10). Rows on either side of a limit show where it lies.
void TestWorkerPipeline::oversizedSourcesRefused_data()
{
    // Just a header: nothing past it is ever read when the declared size is refused.
    auto bytes = [](std::initializer_list<int> b) {
        QByteArray out;
        for (int c : b)
            out.append(char(c));
        return out;
    };
    // Big-endian, as PNG stores its sizes: 50000 becomes 0, 0, 195, 80 (195 * 256 + 80).
    auto be32 = [&](quint32 v) { return bytes({int(v >> 24), int(v >> 16) & 255, int(v >> 8) & 255, int(v & 255)}); };
    auto png = [&](quint32 w, quint32 h) {
        // The lengths are given because the literals contain zero bytes, at which a plain
        // conversion from a C string would stop. The parts add up to 16 + 4 + 4 + 5 = 29 bytes,
        // the size the S13 row quotes.
        return QByteArray("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + be32(w) + be32(h) + QByteArray("\x08\x02\0\0\0", 5);
    };
    // Puts an Exif segment before the frame header, so the size is found only by stepping over
    // segments by their length. The frame stores the height before the width, each as two bytes:
    // 6000 is 23, 112.
    auto jpeg = [&](int w, int h) {
        const QByteArray app1 = bytes({0xFF, 0xE1, 0x00, 0x08}) + QByteArray("Exif\0\0", 6);
        return QByteArray("\xFF\xD8", 2) + app1 + QByteArray("\xFF\xC2\x00\x11\x08", 5)
               + bytes({h >> 8, h & 255, w >> 8, w & 255}) + QByteArray(10, '\0');
    };
    // An 8 x 8 grey JPEG of `scans` scans: one flat block, then the same scan again and again.
    auto scans = [&](int count) {
        // Everything up to the loop is written once and each scan adds the same 11 bytes, so 500
        // scans still make a file of under 6 KB. The count alone is what gets it refused, not its
        // size.
        QByteArray out("\xFF\xD8", 2);
        // A segment's length counts its own two bytes but not the marker: 67 is 2 for the length,
        // 1 for the table's number and 64 values.
        out += bytes({0xFF, 0xDB, 0, 67, 0}) + QByteArray(64, 1);
        out += bytes({0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 8, 1, 1, 0x11, 0});
        // Two tables of a single code each, one per pass of the loop; with them the one data byte
        // of a scan is enough for the flat block.
        for (int table : {0x00, 0x10})
            out += bytes({0xFF, 0xC4, 0, 20, table, 1}) + QByteArray(15, 0) + bytes({0});
        for (int i = 0; i < count; ++i)
            out += bytes({0xFF, 0xDA, 0, 8, 1, 1, 0, 0, 63, 0, 0});
        return out + bytes({0xFF, 0xD9});
    };
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    // Lets a row have a large file without writing it: the test stretches the file to this size
    // after the data.
    QTest::addColumn<qint64>("size");  // the file's size, its end a hole (0: the data's)
    QTest::addColumn<QString>("row");  // empty: handed to the encoder
    // 50000 * 50000 is 2.5 billion pixels, over the limit of one billion.
    QTest::newRow("png bomb") << "bomb.png" << png(50000, 50000) << qint64(0)
                              << "S6|Image too large: 50000 x 50000 pixels (the limit is 1000000000 pixels).|bomb.png";
    // Within the limit, but 33 bytes cannot hold a gigapixel.
    QTest::newRow("png at the limit") << "big.png" << png(40000, 25000) << qint64(0)
                                      << "S13|Implausible image: 40000 x 25000 pixels in 29 bytes (at most 1000000 pixels "
                                         "per byte).|big.png";
    // The last count accepted, and below it the first one refused.
    QTest::newRow("jpeg of 500 scans") << "scans.jpg" << scans(500) << qint64(0) << "";
    QTest::newRow("jpeg of 501 scans") << "scans.jpg" << scans(501) << qint64(0)
                                       << "S12|Too many scans: 501 (the limit is 500).|scans.jpg";
    // A start marker, then a hole of 300 MB: refused on its size, before anything reads it.
    QTest::newRow("sparse jpeg without a frame") << "sparse.jpg" << QByteArray("\xFF\xD8", 2) << (qint64(300) << 20)
                                                 << "S10|File too large: 314572800 bytes for an image without a readable "
                                                    "header (the limit is 268435456 bytes).|sparse.jpg";
    // The header decides, not the extension: the PNG inside is recognised and its 2 billion pixels
    // are refused.
    QTest::newRow("png named jpg") << "bomb.jpg" << png(100000, 20000) << qint64(0)
                                   << "S6|Image too large: 100000 x 20000 pixels (the limit is 1000000000 pixels).|bomb.jpg";
    QTest::newRow("progressive jpeg after exif") << "wide.jpg" << jpeg(65000, 65000) << qint64(0)
                                                 << "S6|Image too large: 65000 x 65000 pixels (the limit is 1000000000 pixels).|wide.jpg";
    // 24 million pixels are well within the limit, but the file ends after the frame header
    // without any scan, so it is refused for having no picture data.
    QTest::newRow("jpeg small") << "ok.jpg" << jpeg(6000, 4000) << qint64(0) << "S11|No image data: premature end of data.|ok.jpg";
    // With all size bytes at 255, both sides are 65535, the largest a GIF can declare.
    QTest::newRow("gif") << "anim.gif" << QByteArray("GIF89a\xFF\xFF\xFF\xFF", 10) << qint64(0)
                         << "S6|Image too large: 65535 x 65535 pixels (the limit is 1000000000 pixels).|anim.gif";
    QTest::newRow("unknown header") << "odd.png" << QByteArray("not a png at all") << qint64(0) << "";
}

// Accepted rows must reach the encoder exactly once. Refused ones must give exactly the listed
// row, with no call of the encoder and nothing new in the folder.
void TestWorkerPipeline::oversizedSourcesRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(qint64, size);
    QFETCH(QString, row);
    const QString src = m_work.filePath(name);
    QVERIFY(touch(src, data));
    if (size)
        QVERIFY(QFile::resize(src, size));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"JPEG XL"})"));
    // Read after the run; init() has emptied the call list, so the number belongs to this row
    // alone.
    const int encoderCalls = int(m_tools.calls(m_tools.reg.CJXL_PATH).size());
    if (row.isEmpty()) {
        // A header the program cannot read is left to the encoder.
        QCOMPARE(r.events, (QStringList{"started", "completed"}));
        QCOMPARE(encoderCalls, 1);
    } else {
        QCOMPARE(r.rows, QStringList{row});
        QCOMPARE(encoderCalls, 0);
        QCOMPARE(filesIn(m_work.path()), QStringList{name});
    }
}

void TestWorkerPipeline::missingToolIsOSError()
{
    const QString src = m_work.filePath("a.png");
    QVERIFY(touch(src));
    ToolRegistry reg = m_tools.reg;
    reg.CJXL_PATH = m_tools.dir.filePath("no-such-cjxl");
    const Report r = runWorker(reg, src, paramsFrom(R"({"format":"JPEG XL"})"));
    QCOMPARE(r.rows.size(), 1);
#ifdef Q_OS_WIN
    QVERIFY2(r.rows[0].startsWith("OSError|Process failed to start: File not found") && r.rows[0].contains("no-such-cjxl"),
             qPrintable(r.rows[0]));
#else
    QVERIFY2(r.rows[0].startsWith("OSError|[Errno 2] No such file or directory"), qPrintable(r.rows[0]));
#endif
    QCOMPARE(filesIn(m_work.path()), QStringList{"a.png"});
}

void TestWorkerPipeline::trialFailureCleansUp()
{
    // A trial encoder that writes nothing gives the row of any conversion whose tool wrote
    // nothing, and no trial file stays.
    const QString src = m_work.filePath("a.png");
    QVERIFY(touch(src));
    // The mode applies to each call of the fake, so both trial encodes would come out empty.
    m_tools.setMode(m_tools.reg.CJXL_PATH, "none");
    const Report r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"JPEG XL","intelligent_effort":true})"));
    QCOMPARE(r.rows, QStringList{"F2|Conversion failed (output not found).|a.png"});
    QCOMPARE(filesIn(m_work.path()), QStringList{"a.png"});
}

// Every decision that keeps the smaller of trial encodes, both ways and on a tie. The fakes
// write distinct sizes and letters, so the kept file tells which candidate won.
void TestWorkerPipeline::keepTheSmaller_data()
{
    QTest::addColumn<QString>("params");
    // An entry is "arguments|size|letter": a call whose arguments contain the first part writes
    // that many bytes of the letter, and "all" fits any call.
    QTest::addColumn<QStringList>("oxipng");
    QTest::addColumn<QStringList>("magick");
    QTest::addColumn<QStringList>("cjxl");
    QTest::addColumn<QString>("kept");  // file name
    QTest::addColumn<QByteArray>("bytes");
    const QString sl = R"({"format":"Smallest Lossless"})";
    // Ties the size to the lossless WebP encode, so that some other call of magick does not get
    // it.
    const QString webp = "-define webp:lossless=true";
    // PNG 100, WebP 300 and JPEG XL 200 bytes: s.png is kept with 100 times "p". The next two rows
    // give the 100 bytes to the other formats in turn.
    QTest::newRow("pool: PNG smallest") << sl << QStringList{"all|100|p"} << QStringList{webp + "|300|w"}
                                        << QStringList{"all|200|j"} << "s.png" << QByteArray(100, 'p');
    QTest::newRow("pool: WebP smallest") << sl << QStringList{"all|300|p"} << QStringList{webp + "|100|w"}
                                         << QStringList{"all|200|j"} << "s.webp" << QByteArray(100, 'w');
    QTest::newRow("pool: JPEG XL smallest") << sl << QStringList{"all|300|p"} << QStringList{webp + "|200|w"}
                                            << QStringList{"all|100|j"} << "s.jxl" << QByteArray(100, 'j');
    // All three have 100 bytes, so only the name and the letter tell which was kept. Replacing the
    // current best on "not larger" instead of "smaller" would break this row.
    QTest::newRow("pool: a tie keeps the earlier format") << sl << QStringList{"all|100|p"} << QStringList{webp + "|100|w"}
                                                          << QStringList{"all|100|j"} << "s.png" << QByteArray(100, 'p');
    const QString intelligent = R"({"format":"JPEG XL","intelligent_effort":true})";
    QTest::newRow("intelligent: effort 7 smaller") << intelligent << QStringList{} << QStringList{}
                                                   << QStringList{"-e 7|150|7", "-e 9|160|9"} << "s.jxl" << QByteArray(150, '7');
    QTest::newRow("intelligent: effort 9 smaller") << intelligent << QStringList{} << QStringList{}
                                                   << QStringList{"-e 7|170|7", "-e 9|160|9"} << "s.jxl" << QByteArray(160, '9');
    // Both efforts write 160 bytes; the content "7" shows that the first one stays. A test of the
    // size alone could not tell them apart.
    QTest::newRow("intelligent: a tie keeps effort 7") << intelligent << QStringList{} << QStringList{}
                                                       << QStringList{"-e 7|160|7", "-e 9|160|9"} << "s.jxl" << QByteArray(160, '7');
    // The same choice with the picture scaled to 50 percent first, since the trials must be
    // compared there as well.
    const QString scaled = R"({"format":"JPEG XL","intelligent_effort":true,"downscaling":{"enabled":true,"mode":"Percent","percent":50}})";
    QTest::newRow("downscaled trial: effort 7 smaller") << scaled << QStringList{} << QStringList{}
                                                        << QStringList{"-e 7|150|7", "-e 9|160|9"} << "s.jxl" << QByteArray(150, '7');
    QTest::newRow("downscaled trial: effort 9 smaller") << scaled << QStringList{} << QStringList{}
                                                        << QStringList{"-e 7|170|7", "-e 9|160|9"} << "s.jxl" << QByteArray(160, '9');
}

// The folder must hold just the source and the winner, so the losing trials are gone, and the
// winner's bytes must be those of the expected candidate.
void TestWorkerPipeline::keepTheSmaller()
{
    QFETCH(QString, params);
    QFETCH(QStringList, oxipng);
    QFETCH(QStringList, magick);
    QFETCH(QStringList, cjxl);
    QFETCH(QString, kept);
    QFETCH(QByteArray, bytes);
    // init() does not clear the sizes, so they are taken back here on any way out, including a
    // failed check; otherwise later tests would get these files.
    auto reset = qScopeGuard([&] {
        for (const QString& t : {m_tools.reg.OXIPNG_PATH, m_tools.reg.IMAGE_MAGICK_PATH, m_tools.reg.CJXL_PATH})
            m_tools.setSizes(t, {});
    });
    m_tools.setSizes(m_tools.reg.OXIPNG_PATH, oxipng);
    m_tools.setSizes(m_tools.reg.IMAGE_MAGICK_PATH, magick);
    m_tools.setSizes(m_tools.reg.CJXL_PATH, cjxl);
    const QString src = m_work.filePath("s.bmp");
    QVERIFY(touch(src));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(qPrintable(params)));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    QStringList expected{kept, "s.bmp"};
    // filesIn() is compared as a sorted list, and the table names the kept file first.
    expected.sort();
    QCOMPARE(filesIn(m_work.path()), expected);
    QCOMPARE(readFile(m_work.filePath(kept)), bytes);
}

// Cancels once before the worker starts and once in the middle of its work. In the first case not
// even "started" may be sent and no tool may run; in the second the finished trial file has to go.
void TestWorkerPipeline::canceledWorkerReportsOnlyCanceled()
{
    const QString src = m_work.filePath("a.png");
    QVERIFY(touch(src));
    task_status::cancel();
    Report r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"JPEG XL"})"));
    QCOMPARE(r.events, QStringList{"canceled"});
    QVERIFY(m_tools.calls(m_tools.reg.CJXL_PATH).isEmpty());
    // Canceled between the two trial encodes: the effort 7 file is removed.
    task_status::reset();
    // The fake cannot reach the flag, so cancel from the started signal: the worker then
    // finds the flag set at its first cancel point, between the trial encodes.
    auto ctx = std::make_shared<BatchContext>(ToolRunner(m_tools.reg));
    Worker w(0, src, m_work.path(), paramsFrom(R"({"format":"JPEG XL","intelligent_effort":true})"),
             std::make_shared<const AppSettings>(), 1, ctx);
    // The worker lives on the stack and is run by hand, so nothing else may delete it.
    w.setAutoDelete(false);
    QStringList events;
    // The slot runs at once inside run(), in the same thread, so the flag is set before the worker
    // goes on to its first encode.
    QObject::connect(w.workerSignals(), &WorkerSignals::started, [&](int) { events << "started"; task_status::cancel(); });
    QObject::connect(w.workerSignals(), &WorkerSignals::completed, [&](int) { events << "completed"; });
    QObject::connect(w.workerSignals(), &WorkerSignals::canceled, [&](int) { events << "canceled"; });
    // Adds an event only if the outcome holds error rows. Comparing the whole list below thus also
    // proves that a cancel is not reported as an error.
    QObject::connect(w.workerSignals(), &WorkerSignals::finished, [&](const Outcome& o) {
        if (!outcome::rows(o).isEmpty())
            events << "exception";
    });
    w.run();
    QCOMPARE(events, (QStringList{"started", "canceled"}));
    // One call: the effort 7 trial ran and the effort 9 trial was never started.
    QCOMPARE(m_tools.calls(m_tools.reg.CJXL_PATH).size(), 1);
    QCOMPARE(filesIn(m_work.path()), QStringList{"a.png"});
    // A canceled worker must give back the output name it had reserved, or the name would stay
    // taken for the rest of the batch.
    QVERIFY(ctx->reserved.isEmpty());
}

// Two sources want the same result name, which a third, older file already has. The three policies
// run one after the other on the same folder, so each starts from what the last one left.
void TestWorkerPipeline::collisionPolicies()
{
    // photo.png and photo.jpg to JPEG XL in one folder, through the driver on the real pool.
    QVERIFY(touch(m_work.filePath("photo.png")));
    QVERIFY(touch(m_work.filePath("photo.jpg")));
    QVERIFY(touch(m_work.filePath("photo.jxl"), "old"));
    const QList<Item> items{{m_work.filePath("photo.png"), m_work.path()}, {m_work.filePath("photo.jpg"), m_work.path()}};
    // The number of rows; -1 when the batch did not start with every item, -2 when it did
    // not finish.
    auto runBatch = [&](const char* json) -> qsizetype {
        // A driver of its own for each policy, so that no totals or reserved names carry over.
        BatchDriver driver(m_tools.reg);
        QSignalSpy done(&driver, &BatchDriver::batchFinished);
        qsizetype rows = 0;
        QObject::connect(&driver, &BatchDriver::outcome, [&rows](const Outcome& o) { rows += outcome::rows(o).size(); });
        if (driver.start(paramsFrom(json), AppSettings(), items, 2) != items.size())
            return -1;
        // wait() counts only signals sent after it is called, so a batch that has already ended is
        // looked for first.
        if (done.isEmpty() && !done.wait(10000))
            return -2;
        return rows;
    };
    QCOMPARE(runBatch(R"({"format":"JPEG XL","if_file_exists":"Rename"})"), 0);
    // Both results step aside and the old file keeps its name. "photo (1)" sorts before "photo."
    // because a space comes before a dot.
    QCOMPARE(filesIn(m_work.path()), (QStringList{"photo (1).jxl", "photo (2).jxl", "photo.jpg", "photo.jxl", "photo.png"}));
    QFile old(m_work.filePath("photo.jxl"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    old.close();
    // Skip: the existing file stays, nothing is converted.
    m_tools.clearCalls();
    QCOMPARE(runBatch(R"({"format":"JPEG XL","if_file_exists":"Skip"})"), 0);
    QVERIFY(m_tools.calls(m_tools.reg.CJXL_PATH).isEmpty());
    QCOMPARE(filesIn(m_work.path()).size(), 5);
    // Replace: photo.jpg (the first sibling by name) replaces photo.jxl at its slot; photo.png
    // replaces its own earlier result: at its slot, or after it when photo.jpg's earlier result
    // took the slot (whichever placed first in the Rename run), with a row that says so.
    // Nothing new appears.
    const qsizetype rows = runBatch(R"({"format":"JPEG XL","if_file_exists":"Replace"})");
    QVERIFY2(rows == 0 || rows == 1, qPrintable(QString::number(rows)));
    QCOMPARE(filesIn(m_work.path()), (QStringList{"photo (1).jxl", "photo (2).jxl", "photo.jpg", "photo.jxl", "photo.png"}));
    // Opened again by name, so this reads the file that now has the name; "data" is what the fakes
    // write, in place of "old".
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("data"));
}

void TestWorkerPipeline::replaceOntoSourceKeepsResult_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QByteArray>("atSource");
    QTest::addColumn<QString>("row");
    // "Delete Original" asks for the source to go: the result takes its place in one step, says
    // so, and is not deleted afterwards.
    QTest::newRow("with Delete Original")
        << R"({"format":"PNG","if_file_exists":"Replace","delete_original":true,"delete_original_mode":"Permanently","verify":false})"
        << QStringList{"same.png"} << QByteArray("data")
        << R"(W12|The result replaced its original, same.png ("Replace" with "Delete Original").|same.png)";
    // Without it "Replace" never replaces a source: the result takes the next name.
    QTest::newRow("Replace alone")
        << R"({"format":"PNG","if_file_exists":"Replace"})" << QStringList{"same (1).png", "same.png"}
        << QByteArray("original")
        << "W11|same.png is this image's own original and was not replaced; the result was saved as same (1).png.|same.png";
}

void TestWorkerPipeline::replaceOntoSourceKeepsResult()
{
    QFETCH(QString, params);
    QFETCH(QStringList, files);
    QFETCH(QByteArray, atSource);
    QFETCH(QString, row);
    const QString src = m_work.filePath("same.png");
    QVERIFY(touch(src, "original"));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(qPrintable(params)));
    QCOMPARE(r.rows, QStringList{row});
    QCOMPARE(filesIn(m_work.path()), files);
    QFile f(src);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), atSource);
}

// The custom folder has three forms: absolute with the tree kept, relative to the source's folder,
// and one that cannot be made.
void TestWorkerPipeline::customFolderWithStructure()
{
    const QString src = m_work.filePath("in/trip/day1/a.png");
    QVERIFY(touch(src));
    ConversionParams p = paramsFrom(R"({"format":"WebP","effort":4,"custom_output_dir":true,"keep_dir_struct":true})");
    p.custom_output_dir_path = m_work.filePath("out");
    // The last argument is the folder the structure is measured from: in/trip/day1 seen from
    // in/trip leaves day1, which is made under "out".
    QVERIFY(runWorker(m_tools.reg, src, p, {}, 1, m_work.filePath("in/trip")).ok());
    QVERIFY(QFileInfo(m_work.filePath("out/day1/a.webp")).isFile());
    p.keep_dir_struct = false;
    // A relative path is taken from the source's own folder, not from the working directory or the
    // dropped folder.
    p.custom_output_dir_path = "converted";
    QVERIFY(runWorker(m_tools.reg, src, p, {}, 1, m_work.filePath("in/trip")).ok());
    QVERIFY(QFileInfo(m_work.filePath("in/trip/day1/converted/a.webp")).isFile());
    // An output folder that is a file: "S0".
    QVERIFY(touch(m_work.filePath("blocker")));
    // No folder can be made below a regular file, so this fails on permissions-free grounds and
    // works the same for root.
    p.custom_output_dir_path = m_work.filePath("blocker/sub");
    const Report r = runWorker(m_tools.reg, src, p);
    QCOMPARE(r.rows.size(), 1);
    QVERIFY2(r.rows[0].startsWith("S0|Failed to create output directory. "), qPrintable(r.rows[0]));
}

// Gives the source times and permissions that a newly written file would not have by itself, so
// they can only have come from the copy.
void TestWorkerPipeline::attributesAreCopied()
{
    const QString src = m_work.filePath("a.png");
    QVERIFY(touch(src));
    QFile s(src);
    // setFileTime() needs an open file.
    QVERIFY(s.open(QIODevice::ReadWrite));
    const QDateTime when = QDateTime::fromString("2001-02-03T04:05:06Z", Qt::ISODate);
    QVERIFY(s.setFileTime(when, QFileDevice::FileModificationTime));
    // One day apart from the modification time, so that mixing up the two would show.
    QVERIFY(s.setFileTime(when.addDays(1), QFileDevice::FileAccessTime));
    s.close();
    QVERIFY(s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup));
    QVERIFY(runWorker(m_tools.reg, src, paramsFrom(R"({"format":"AVIF","misc":{"attributes":true}})")).ok());
    const QFileInfo out(m_work.filePath("a.avif"));
    QCOMPARE(out.lastModified().toUTC(), when);
    QCOMPARE(out.lastRead().toUTC(), when.addDays(1));
    // The mask keeps the bits for user, group and others and leaves out Qt's separate owner bits.
    QCOMPARE(out.permissions() & 0x0777, QFileInfo(src).permissions() & 0x0777);
}

void TestWorkerPipeline::deleteOriginal_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("permanently") << "Permanently";
    QTest::newRow("to trash") << "To Trash";
}

void TestWorkerPipeline::deleteOriginal()
{
    QFETCH(QString, mode);
#ifdef Q_OS_WIN
    if (mode == "To Trash")
        QSKIP("the Recycle Bin is not there under Wine");
#endif
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    const QString src = m_work.filePath("gone.jpg");
    QVERIFY(touch(src));
    ConversionParams p = paramsFrom(R"({"format":"JPEG XL","delete_original":true,"verify":false})");
    p.delete_original_mode = *options::parse<DeleteMode>(mode);
    QVERIFY(runWorker(m_tools.reg, src, p).ok());
    QCOMPARE(filesIn(m_work.path()), QStringList{"gone.jxl"});
    if (mode == "To Trash")
        QVERIFY(QFileInfo(home.filePath("data/Trash/files/gone.jpg")).isFile());
    qunsetenv("XDG_DATA_HOME");
}

void TestWorkerPipeline::trashWithoutDataFolder()
{
#ifdef Q_OS_WIN
    QSKIP("the desktop's trash of Linux");
#endif
    // A user whose data folder does not exist yet (root on a fresh machine): the file must end
    // up in the trash, not in the working folder.
    QTemporaryDir home;
    const QString data = home.filePath("not/yet/there");
    qputenv("XDG_DATA_HOME", data.toUtf8());
    QTemporaryDir cwd;
    const QString old = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    const QString src = m_work.filePath("t.png");
    QVERIFY(touch(src));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"AVIF","delete_original":true,"verify":false})"));
    QDir::setCurrent(old);
    qunsetenv("XDG_DATA_HOME");
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    QVERIFY(QFileInfo(data + "/Trash/files/t.png").isFile());
    QVERIFY(filesIn(cwd.path()).isEmpty());
    QVERIFY(QDir(cwd.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

void TestWorkerPipeline::driverCountsEveryItem()
{
    QList<Item> items;
    for (int i = 0; i < 6; ++i) {
        const QString f = m_work.filePath(QString("i%1.%2").arg(i).arg(i == 3 ? "gif" : "png"));
        QVERIFY(touch(f));
        items << Item{f, m_work.path()};
    }
    items << Item{m_work.filePath("notes.txt"), m_work.path()};
    // The same files again, as the window gets them from a dropped folder plus a file inside
    // it or a link to a listed file: each is converted once.
    items << Item{m_work.filePath("i1.png"), QFileInfo(m_work.path()).absolutePath()};
#ifndef Q_OS_WIN  // (a link there is a shortcut file, not the file it points to)
    QVERIFY(QFile::link(m_work.filePath("i0.png"), m_work.filePath("link.png")));
    items << Item{m_work.filePath("link.png"), m_work.path()};
#endif
    BatchDriver driver(m_tools.reg);
    QSignalSpy completed(&driver, &BatchDriver::itemCompleted);
    QList<std::pair<ErrorRow, QString>> rows;  // each row, with its item's source
    QObject::connect(&driver, &BatchDriver::outcome, [&rows](const Outcome& o) {
        for (const ErrorRow& row : outcome::rows(o))
            rows.append({row, o.source});
    });
    QSignalSpy done(&driver, &BatchDriver::batchFinished);
    QSignalSpy started(&driver, &BatchDriver::workerStarted);
    QSignalSpy outcomes(&driver, &BatchDriver::outcome);
    QCOMPARE(driver.start(paramsFrom(R"({"format":"AVIF"})"), AppSettings(), items, 3), 6);
    QVERIFY(done.wait(10000));
    QCOMPARE(completed.size(), 6);
    QCOMPARE(started.size(), 6);
    QCOMPARE(completed.last().at(1).toInt(), 6);
    QCOMPARE(rows.size(), 1);  // the GIF
    QCOMPARE(rows[0].first.id, QString("CF0"));
    QCOMPARE(rows[0].second, m_work.filePath("i3.gif"));  // the row's full path
    QCOMPARE(done[0][0].toInt(), 6);
    QCOMPARE(driver.threadPool()->maxThreadCount(), 3);

    // One record per item, with the paths and sizes; the driver keeps the totals.
    QCOMPARE(outcomes.size(), 6);
    qint64 resultBytes = 0;
    for (const auto& signal : outcomes) {
        const Outcome o = signal[0].value<Outcome>();
        if (o.source.endsWith(".gif")) {
            QCOMPARE(o.status, OutcomeStatus::Failed);
            QCOMPARE(o.id + "|" + o.message, QString("CF0|GIF -> AVIF conversion is not supported"));
            QVERIFY(o.result.isEmpty());
            QCOMPARE(o.resultBytes, qint64(-1));
            continue;
        }
        QCOMPARE(o.status, OutcomeStatus::Converted);
        QCOMPARE(o.result, QString(o.source).replace(".png", ".avif"));
        QCOMPARE(o.sourceBytes, QFileInfo(o.source).size());
        QCOMPARE(o.resultBytes, QFileInfo(o.result).size());
        QVERIFY(o.resultBytes > 0 && o.seconds > 0);
        resultBytes += o.resultBytes;
    }
    const BatchTotals& t = driver.totals();
    QCOMPARE(t.converted, 5);
    QCOMPARE(t.failed, 1);
    QCOMPARE(t.skipped + t.canceled, 0);
    QCOMPARE(t.resultBytes, resultBytes);

    // Again under Skip: every name is taken, nothing is converted and nothing counts as such.
    outcomes.clear();
    QCOMPARE(driver.start(paramsFrom(R"({"format":"AVIF","if_file_exists":"Skip"})"), AppSettings(), items, 3), 6);
    QVERIFY(done.wait(10000));
    QCOMPARE(driver.totals().skipped, 5);
    QCOMPARE(driver.totals().converted, 0);
    for (const auto& signal : outcomes) {
        const Outcome o = signal[0].value<Outcome>();
        if (o.status == OutcomeStatus::Skipped)
            QCOMPARE(o.result, QString(o.source).replace(".png", ".avif"));  // the file already there
    }
    // Nothing accepted: nothing starts.
    QCOMPARE(driver.start(ConversionParams(), AppSettings(), {{m_work.filePath("x.txt"), m_work.path()}}, 2), 0);
}

void TestWorkerPipeline::driverCancel()
{
    // A slow tool keeps the single pool thread busy while the rest of the batch is canceled.
#ifdef Q_OS_WIN
    QVERIFY(writeCompiledFake(m_tools.reg.AVIFENC_PATH, {}, {"sleep 1000"}));
#else
    QVERIFY(writeScript(m_tools.reg.AVIFENC_PATH, "sleep 1\n" + kFakeBody));
#endif
    QList<Item> items;
    for (int i = 0; i < 4; ++i) {
        const QString f = m_work.filePath(QString("c%1.png").arg(i));
        QVERIFY(touch(f));
        items << Item{f, m_work.path()};
    }
    BatchDriver driver(m_tools.reg);
    QSignalSpy started(&driver, &BatchDriver::workerStarted);
    QSignalSpy canceled(&driver, &BatchDriver::workerCanceled);
    QSignalSpy done(&driver, &BatchDriver::batchFinished);
    QCOMPARE(driver.start(paramsFrom(R"({"format":"AVIF"})"), AppSettings(), items, 1), 4);
    QVERIFY(started.wait(5000));
    task_status::cancel();
    QVERIFY(done.wait(10000));
    QCOMPARE(done[0][0].toInt(), 1);  // the running item finishes normally
    QCOMPARE(done[0][1].toInt(), 3);
    QCOMPARE(driver.totals().converted, 1);
    QCOMPARE(driver.totals().canceled, 3);
    QCOMPARE(filesIn(m_work.path()), (QStringList{"c0.avif", "c0.png", "c1.png", "c2.png", "c3.png"}));
    QVERIFY(writeFake(m_tools.reg.AVIFENC_PATH));
}

// Every tool of a batch gets the batch's own temporary folder and a memory limit; the folder
// goes when the batch ends, with whatever the tools left in it, and the next batch removes
// the folder of a program that was killed (its lock is stale) but not one in use.
void TestWorkerPipeline::toolsWorkInABatchFolder()
{
#ifdef Q_OS_WIN
    QSKIP("its tool reports its environment and limits in shell");
#endif
    QTemporaryDir tmp;
    const QByteArray oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
    auto restore = qScopeGuard([&] {
        oldTmp.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", oldTmp);
        QVERIFY(writeFake(m_tools.reg.CJXL_PATH));
    });
    // Folders of earlier batches: one whose program is gone, one whose program still runs.
    auto lockedBy = [&](const QString& name, qint64 pid, const QString& program) {
        QVERIFY(QDir(tmp.path()).mkpath(name + "/x"));
        QFile lock(tmp.filePath(name + "/.lock"));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QString("%1\n%2\n%3\n").arg(pid).arg(program, QSysInfo::machineHostName()).toUtf8());
    };
    QProcess gone;
    gone.start("true");
    QVERIFY(gone.waitForFinished());
    QProcess running;
    running.start("sleep", {"30"});
    QVERIFY(running.waitForStarted());
    lockedBy("kestrova-tools-gone00", gone.processId() ? gone.processId() : 999999, "true");
    lockedBy("kestrova-tools-live00", running.processId(), "sleep");

    const QString record = m_work.filePath("env.txt");
    QVERIFY(writeScript(m_tools.reg.CJXL_PATH, QString(R"SH(echo "$TMPDIR|$MAGICK_TEMPORARY_PATH|$(ulimit -v)" >> "%1"
: > "$TMPDIR/left-by-the-tool-$$"
)SH").arg(record).toUtf8() + kFakeBody));
    QList<Item> items;
    for (int i = 0; i < 2; ++i) {
        const QString f = m_work.filePath(QString("t%1.png").arg(i));
        QVERIFY(touch(f));
        items << Item{f, m_work.path()};
    }
    BatchDriver driver(m_tools.reg);
    QSignalSpy done(&driver, &BatchDriver::batchFinished);
    QCOMPARE(driver.start(paramsFrom(R"({"format":"JPEG XL"})"), AppSettings(), items, 2), 2);
    QVERIFY(done.wait(10000));
    QCOMPARE(done[0][0].toInt(), 2);

    const QStringList lines = QString::fromUtf8(readFile(record)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    const QStringList parts = lines[0].split('|');
    QCOMPARE(parts.size(), 3);
    QVERIFY2(parts[0].startsWith(tmp.filePath("kestrova-tools-")), qPrintable(parts[0]));
    QCOMPARE(parts[1], parts[0]);
    QCOMPARE(parts[2], QString::number(toolMemoryCeiling(2) / 1024));
    QCOMPARE(lines[1], lines[0]);
    // The batch's folder is gone with what the tools left; the live one stays.
    QCOMPARE(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"kestrova-tools-live00"});
    running.kill();
    running.waitForFinished();
}

// The cores are shared out as evenly as whole numbers allow, with the rest going to the first
// workers: 5 cores for 3 workers give 1 each and 2 over, hence 2, 2, 1.
void TestWorkerPipeline::burstThreadPool_data()
{
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("cores");
    QTest::addColumn<QList<int>>("pool");
    QTest::newRow("3/6") << 3 << 6 << QList<int>{2, 2, 2};
    QTest::newRow("3/5") << 3 << 5 << QList<int>{2, 2, 1};
    QTest::newRow("2/5") << 2 << 5 << QList<int>{3, 2};
    QTest::newRow("3/16") << 3 << 16 << QList<int>{6, 5, 5};
    // With as many workers as cores, or more, there is nothing to share out and the list is empty;
    // no known cores gives the same.
    QTest::newRow("5/5") << 5 << 5 << QList<int>{};
    QTest::newRow("6/5") << 6 << 5 << QList<int>{};
    QTest::newRow("40/16") << 40 << 16 << QList<int>{};
    QTest::newRow("0 cores") << 2 << 0 << QList<int>{};
}

// Tests the split by itself and then through a configured ThreadManager, which has to answer for
// any index.
void TestWorkerPipeline::burstThreadPool()
{
    QFETCH(int, workers);
    QFETCH(int, cores);
    QFETCH(QList<int>, pool);
    QCOMPARE(ThreadManager::burstThreadPool(workers, cores), pool);
    QThreadPool tp;
    ThreadManager tm(&tp);
    tm.configure(workers, cores);
    // An empty list means one thread per worker, not none.
    QCOMPARE(tm.getAvailableThreads(0), pool.isEmpty() ? 1 : pool[0]);
    // An index past the end of the list falls back to one thread.
    QCOMPARE(tm.getAvailableThreads(workers + 5), 1);
}

// Walks one set of parameters from refusal to refusal, mending one thing at a time. A refusal
// comes back as a notice with title and text, and an empty return value means that the batch may
// start.
void TestWorkerPipeline::safetyChecks()
{
    QList<Notice> notices;
    ConversionParams p;
    QCOMPARE(BatchDriver::safetyChecks(p, 0, &notices)->title, QString("Empty List"));
    p.custom_output_dir = true;
    p.custom_output_dir_path = "";  // "Custom" without a folder: refused, with or without structure
    QCOMPARE(BatchDriver::safetyChecks(p, 1, &notices)->title, QString("No Output Folder"));
    p.keep_dir_struct = true;
    QCOMPARE(BatchDriver::safetyChecks(p, 1, &notices)->title, QString("No Output Folder"));
    p.custom_output_dir_path = "relative";
    // Keeping the folder tree needs one common root, which a relative path does not give; without
    // the tree the same path passes two lines below.
    QCOMPARE(BatchDriver::safetyChecks(p, 1, &notices)->title, QString("Path Conflict"));
    p.keep_dir_struct = false;
    QVERIFY(!BatchDriver::safetyChecks(p, 1, &notices));
    QVERIFY(touch(m_work.filePath("file")));
    // The parent is a regular file, so the folder cannot be made, and the details must say why.
    p.custom_output_dir_path = m_work.filePath("file/sub");
    const auto access = BatchDriver::safetyChecks(p, 1, &notices);
    QCOMPARE(access->title, QString("Access Error"));
    QVERIFY(!access->details.isEmpty());
    p.custom_output_dir_path = m_work.filePath("new/deep");
    QVERIFY(!BatchDriver::safetyChecks(p, 1, &notices));
    // The check makes the output folder itself, nested levels included, so a bad path shows before
    // any item is converted.
    QVERIFY(QFileInfo(m_work.filePath("new/deep")).isDir());
    p.format = Format::SmallestLossless;
    // All three formats are off, so there would be nothing to choose the smallest from.
    p.smallest_format_pool = {false, false, false};
    QCOMPARE(BatchDriver::safetyChecks(p, 1, &notices)->text, QString("Select at least one format."));
    p.smallest_format_pool.webp = true;
    p.downscaling.enabled = true;
    // The refusals above were returned and not added to the list; only changes that let the batch
    // go on are noted there.
    QVERIFY(notices.isEmpty());
    QVERIFY(!BatchDriver::safetyChecks(p, 1, &notices));
    // The check alters the caller's parameters: it switches downscaling off for this format, adds
    // one notice about it and lets the batch start.
    QVERIFY(!p.downscaling.enabled);
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].title, QString("Downscaling Disabled"));
}

// A tool opens no path of 260 characters or more on Windows: one that deep gets the file's
// short name, and the result still takes its long one.
void TestWorkerPipeline::longPathsReachTools()
{
#ifndef Q_OS_WIN
    QSKIP("Windows's MAX_PATH");
#else
    QString deep = m_work.path();
    while (deep.size() < 300)
        deep += "/a folder with a long name, " + QString::number(deep.size());
    QVERIFY(QDir().mkpath(deep));
    const QString src = deep + "/photo from the trip.png";
    QVERIFY(touch(src));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"JPEG XL"})"));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const auto calls = m_tools.calls(m_tools.reg.CJXL_PATH);
    QCOMPARE(calls.size(), 1);
    for (const QString& a : calls.first())
        QVERIFY2(a.size() < 260, qPrintable(a));
    QVERIFY(QFileInfo(deep + "/photo from the trip.jxl").isFile());
    QCOMPARE(filesIn(deep).size(), 2);
#endif
}

// Temporaries of a run that is over are removed; this run's own stay, also when an earlier
// process had the same number (Windows hands numbers out again soon).
void TestWorkerPipeline::abandonedTemporaries()
{
    const QString mine = m_work.filePath(QLatin1String(kTemporaryMark) + ownerPrefix() + "mine_1a2.jxl");
    const QString gone = m_work.filePath(QLatin1String(kTemporaryMark) + ownerPrefix().replace(
                                             QRegularExpression("\\.\\d+-$"), ".999999999-") + "gone_3b4.jxl");
    QVERIFY(touch(mine));
    QVERIFY(touch(gone));
    const QStringList expected{QFileInfo(mine).fileName()};
#ifdef Q_OS_WIN
    // An hour old, with this process's number: an earlier process's.
    const QString before = m_work.filePath(QLatin1String(kTemporaryMark) + ownerPrefix() + "before_5c6.jxl");
    QVERIFY(touch(before));
    QFile f(before);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const QDateTime hourAgo = QDateTime::currentDateTimeUtc().addSecs(-3600);
    QVERIFY(f.setFileTime(hourAgo, QFileDevice::FileBirthTime) && f.setFileTime(hourAgo, QFileDevice::FileModificationTime));
    f.close();
#endif
    int removed = 1;  // the run that is over
#ifdef Q_OS_WIN
    removed = 2;  // and the earlier process's
#endif
    QCOMPARE(removeAbandonedTemporaries(m_work.path()), removed);
    QCOMPARE(QDir(m_work.path()).entryList(QDir::Files | QDir::Hidden), expected);
}

// NTFS compares names without case: Photo.png and photo.jpg cannot both have "photo.jxl".
void TestWorkerPipeline::namesThatDifferInCaseOnly()
{
#ifndef Q_OS_WIN
    QSKIP("a Linux folder tells the two names apart (the case-folding disks have tests of their own)");
#else
    QVERIFY(touch(m_work.filePath("Photo.png")));
    QVERIFY(touch(m_work.filePath("photo.jpg")));
    const QList<Item> items{{m_work.filePath("Photo.png"), m_work.path()}, {m_work.filePath("photo.jpg"), m_work.path()}};
    BatchDriver driver(m_tools.reg);
    QSignalSpy done(&driver, &BatchDriver::batchFinished);
    QCOMPARE(driver.start(paramsFrom(R"({"format":"JPEG XL"})"), AppSettings(), items, 2), 2);
    QVERIFY(done.wait(10000));
    QCOMPARE(driver.totals().converted, 2);
    QStringList results = filesIn(m_work.path()).filter(".jxl");
    QCOMPARE(results.size(), 2);
    QVERIFY2(results[0].compare(results[1], Qt::CaseInsensitive) != 0, qPrintable(results.join(' ')));
    for (QString& r : results)
        r = r.toLower();
    results.sort();
    QCOMPARE(results, (QStringList{"photo (1).jxl", "photo.jxl"}));
#endif
}

void TestWorkerPipeline::namesToolsMisread_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("brackets") << "[x].png";
    QTest::newRow("percent") << "%20 %d.png";
    QTest::newRow("emoji") << QString::fromUtf8("\u00fcn\u00ef \U0001F4F7.png");
    QTest::newRow("leading dash") << "-x.png";
}

// Names ImageMagick would read as frame ranges or patterns reach the tools through a plain
// alias (on Windows a second name or a copy: links need rights there); the result still takes
// the source's own name.
void TestWorkerPipeline::namesToolsMisread()
{
    QFETCH(QString, name);
    const QString src = m_work.filePath(name);
    QVERIFY(touch(src));
    const Report r = runWorker(m_tools.reg, src, paramsFrom(R"({"format":"WebP"})"));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    const auto calls = m_tools.calls(m_tools.reg.IMAGE_MAGICK_PATH);
    QVERIFY(!calls.isEmpty());
    for (const QString& a : calls.last())
        QVERIFY2(!a.contains('[') && !a.contains('%'), qPrintable(a));
    QCOMPARE(filesIn(m_work.path()), (QStringList{name, QFileInfo(name).completeBaseName() + ".webp"}));
}

// On Windows a file that another program has open cannot be replaced or deleted: the program
// waits a while for it, and a file held all along gets a row of its own, with nothing lost and
// nothing temporary left.
void TestWorkerPipeline::heldOpenFiles()
{
#ifndef Q_OS_WIN
    QSKIP("Linux moves and deletes files that are open");
#else
    const QString src = m_work.filePath("h.png");
    const QString old = m_work.filePath("h.jxl");
    QVERIFY(touch(src));
    QVERIFY(touch(old, "old"));
    const auto hold = [](const QString& path) {  // as a viewer that shares nothing
        return CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), GENERIC_READ, 0, nullptr,
                           OPEN_EXISTING, 0, nullptr);
    };
    const ConversionParams replace = paramsFrom(R"({"format":"JPEG XL","if_file_exists":"Replace"})");
    // Held for a moment: waited for, then replaced.
    HANDLE h = hold(old);
    QVERIFY(h != INVALID_HANDLE_VALUE);
    std::thread release([h] {
        Sleep(600);
        CloseHandle(h);
    });
    Report r = runWorker(m_tools.reg, src, replace);
    release.join();
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    QCOMPARE(readFile(old), QByteArray("data"));
    // Held all along: its own row; the held file as it was; nothing else left.
    QVERIFY(QFile::remove(old) && touch(old, "old"));
    h = hold(old);
    r = runWorker(m_tools.reg, src, replace);
    CloseHandle(h);
    QCOMPARE(r.rows, QStringList{"F6|" + old + " is in use by another program; it stayed so for 3 s.|h.png"});
    QCOMPARE(readFile(old), QByteArray("old"));
    QCOMPARE(filesIn(m_work.path()), (QStringList{"h.jxl", "h.png"}));
    // A source to delete, held all along: the result is kept, and so is the source.
    QVERIFY(QFile::remove(old));
    ConversionParams deleting = paramsFrom(R"({"format":"JPEG XL","delete_original":true,"verify":false})");
    deleting.delete_original_mode = DeleteMode::Permanently;
    h = hold(src);
    r = runWorker(m_tools.reg, src, deleting);
    CloseHandle(h);
    QCOMPARE(r.rows, QStringList{"F6|" + src + " is in use by another program; it stayed so for 3 s.|h.png"});
    QCOMPARE(filesIn(m_work.path()), (QStringList{"h.jxl", "h.png"}));
#endif
}

// The pool, the signals and wait() work with a QCoreApplication alone, so this too runs without a
// display.
QTEST_GUILESS_MAIN(TestWorkerPipeline)
#include "tst_worker_pipeline.moc"

void TestWorkerPipeline::memoryAdmission_data()
{
    QTest::addColumn<int>("budgetMb");
    QTest::addColumn<QByteArray>("mode");  // the encoder's
    QTest::addColumn<QString>("row");      // each item's row; empty: converted
    QTest::addColumn<bool>("together");    // the two encodes ran at the same time
    // Each 3 MP item to JPEG XL needs about 0.28 GB.
    QTest::newRow("room for both") << 8000 << QByteArray("ok") << "" << true;
    QTest::newRow("room for one") << 400 << QByteArray("ok") << "" << false;
    QTest::newRow("less than one: alone") << 200 << QByteArray("ok") << "" << false;
    QTest::newRow("less than half of one") << 100 << QByteArray("ok")
                                           << "M1|Not enough memory: this image needs about 0.3 GB, and 0.1 GB is all "
                                              "this program may use." << false;
    QTest::newRow("killed by the kernel") << 8000 << QByteArray("killed")
                                          << "M2|Out of memory: cjxl stopped with the 0.3 GB it was given (this image "
                                             "needs about 0.3 GB)." << true;
    QTest::newRow("could not allocate") << 8000 << QByteArray("nomem")
                                        << "M2|Out of memory: cjxl stopped with the 0.3 GB it was given (this image "
                                           "needs about 0.3 GB)." << true;
    QTest::newRow("another failure") << 8000 << QByteArray("none") << "F2|Conversion failed (output not found)." << true;
}

// Each item asks the batch for the memory its steps need before any tool runs: it waits for
// room, runs alone with all there is when it needs more, is refused when it needs more than
// twice that; a tool that runs out of memory is reported as that, not as a missing output.
void TestWorkerPipeline::memoryAdmission()
{
    QFETCH(int, budgetMb);
    QFETCH(QByteArray, mode);
    QFETCH(QString, row);
    QFETCH(bool, together);
#ifdef Q_OS_WIN
    QSKIP("its tool logs its address-space limit in shell; Windows caps tools by job object");
#endif
    qputenv("KESTROVA_MEMORY_MB", QByteArray::number(budgetMb));
    const QString log = m_work.filePath("encodes.log");
    auto restore = qScopeGuard([&] {
        qunsetenv("KESTROVA_MEMORY_MB");
        QVERIFY(writeFake(m_tools.reg.CJXL_PATH));
    });
    QVERIFY(writeScript(m_tools.reg.CJXL_PATH, QString(R"SH(echo "start $(ulimit -v)" >> "%1"
sleep 0.5
echo end >> "%1"
)SH").arg(log).toUtf8() + kFakeBody));
    m_tools.setMode(m_tools.reg.CJXL_PATH, mode);
    QList<Item> items;
    for (int i = 0; i < 2; ++i) {
        const QString f = m_work.filePath(QString("p%1.png").arg(i));
        QVERIFY(touch(f, flatPng(2000, 1500)));
        items << Item{f, m_work.path()};
    }
    BatchDriver driver(m_tools.reg);
    QStringList rows;
    QObject::connect(&driver, &BatchDriver::outcome, [&rows](const Outcome& o) {
        for (const ErrorRow& r : outcome::rows(o))
            rows << r.id + "|" + r.message;
    });
    QSignalSpy done(&driver, &BatchDriver::batchFinished);
    QCOMPARE(driver.start(paramsFrom(R"({"format":"JPEG XL","quality":80})"), AppSettings(), items, 2), 2);
    QVERIFY(done.wait(20000));
    const QStringList expected = row.isEmpty() ? QStringList() : QStringList{row, row};
    QCOMPARE(rows, expected);
    QCOMPARE(MemoryAdmission::ofProcess().inUse(), quint64(0));

    const QStringList lines = QString::fromUtf8(readFile(log)).split('\n', Qt::SkipEmptyParts);
    if (row.startsWith("M1")) {
        QVERIFY(lines.isEmpty());  // refused before any tool ran
        return;
    }
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[1].startsWith("start"), together);
    // The tool's cap follows what the item was given: all there is for one that needs more.
    const quint64 cap = lines[0].mid(6).toULongLong() * 1024;
    const quint64 budget = quint64(budgetMb) << 20;
    if (budgetMb == 200) {
        QVERIFY(cap >= budget);
        QVERIFY(cap <= budget + memory_need::addressSlack(16, "cjxl"));
    } else {
        QVERIFY(cap >= 250'000'000);
        QVERIFY(cap < 400'000'000 + memory_need::addressSlack(16, "cjxl"));
    }
}

void TestWorkerPipeline::memoryNeedCoversMeasured_data()
{
    QTest::addColumn<QString>("params");
    QTest::addColumn<double>("megapixels");
    QTest::addColumn<double>("measuredMb");  // the tree's peak (bench/bench_big_photos.sh, 14 threads)
    QTest::newRow("jxl q60, 24 MP") << R"({"format":"JPEG XL","quality":60})" << 24.0 << 2113.0;
    QTest::newRow("jxl q60, 100 MP") << R"({"format":"JPEG XL","quality":60})" << 100.0 << 8845.0;
    QTest::newRow("jxl q80, 50 MP") << R"({"format":"JPEG XL","quality":80})" << 50.0 << 600.0;
    QTest::newRow("avif, 50 MP") << R"({"format":"AVIF","quality":60})" << 50.0 << 1270.0;
    QTest::newRow("webp, 100 MP") << R"({"format":"WebP","quality":80})" << 100.0 << 1163.0;
    QTest::newRow("target score, 50 MP") << R"({"format":"JPEG XL","quality_target":80})" << 50.0 << 3034.0;
    QTest::newRow("smallest at score, 24 MP") << R"({"format":"Smallest at Target Score","quality_target":80})" << 24.0
                                              << 1447.0;
}

// The estimate an item is admitted with covers what its tools were measured to take on photos
// the lines were not fitted to, without asking for several times more.
void TestWorkerPipeline::memoryNeedCoversMeasured()
{
    QFETCH(QString, params);
    QFETCH(double, megapixels);
    QFETCH(double, measuredMb);
    const MemoryNeed need = itemMemoryNeed(formatParams(params), AppSettings(), "png", quint64(megapixels * 1e6));
    const double mostMb = double(need.most) / 1048576.0;
    QVERIFY2(mostMb >= measuredMb, qPrintable(QString("%1 MB for %2 MB measured").arg(mostMb).arg(measuredMb)));
    QVERIFY2(mostMb <= 3 * measuredMb + 300, qPrintable(QString("%1 MB for %2 MB measured").arg(mostMb).arg(measuredMb)));
    QVERIFY(need.least <= need.most);
}
