/*
 * Runs the kestrova-cli executable as a child process and checks its exit code, its output streams
 * and the files it leaves; the progress line alone is tested by a direct function call. Most runs
 * go through cli(), those with system tools through systemCli(), and both return exit code, stdout
 * and stderr. One temporary folder serves the whole class, so the test functions keep apart by
 * using different subfolder names. Real tools make pictures and real results, while fake ones
 * record their calls where names, order or arguments matter. The exit codes expected are 0 for
 * success, 1 for failed files, 2 for a refused request and 130 after an interrupt.
 */
#include "kestrova_version.h"
#include "engine_support.h"
#include "cli/progress_line.h"

#include <QProcess>
#include <QTest>

#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <csignal>

using namespace engine_support;

// kestrova-cli as a user runs it: a real process, real or fake tools, exit codes and report.
class TestCli : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before the first test function, and if it fails none of the others run.
    void initTestCase();
    void mixedFolderWithRealTools();
    void toolWarningsInTheRow();
    void resultsAndRetryOfTheFailed();
    // Qt Test pairs a slot ending in _data with the slot of the same name and calls that one once
    // per row, so the two names must change together.
    void refusals_data();
    void refusals();
    void flagsOverParams_data();
    void flagsOverParams();
    void flagRefusals_data();
    void flagRefusals();
    void flagsConvertAndSaveAsPreset();
    void systemToolsCheckedAtStart();
    void debianToolsEveryTarget();
    void anchorsAndReportWithFakes();
    void interruptCancelsCleanly();
    void shardsCoverEverythingOnce();
    void jsonEventsAndFilesFrom();
    void windowStateFiles();
    void commandLineConventions();
    void progressLine_data();
    void progressLine();

private:
    using Result = CliResult;
    // `params` holds a JSON parameters document and stays empty for runs driven by flags alone.
    // The default limit of 120000 ms is two minutes.
    Result cli(const QStringList& args, const QByteArray& params = {}, int timeoutMs = 120000);
    // kestrova-cli with KESTROVA_TOOLS=system and the tools of `toolsDir` only.
    Result systemCli(const QString& toolsDir, const QString& cache, const QStringList& args);
    // Empty until initTestCase fills it from a path fixed at compile time.
    QString m_exe;
    // Lives as long as the test object and is deleted with it. Files of one test are still there
    // when the next one runs, so a new test needs a subfolder name that is not yet taken.
    QTemporaryDir m_tmp;
    // The provisioned tools. They draw the input pictures, and systemToolsCheckedAtStart links to
    // them to build its own tools folder.
    ToolRunner m_real{ToolRegistry::forToolsFolder(toolsDir(), "Linux")};
};

void TestCli::initTestCase()
{
    m_exe = QStringLiteral(KESTROVA_CLI_PATH);
    // Stops the run here if the program was not built, instead of letting every later test fail
    // with an unclear error.
    QVERIFY(QFileInfo(m_exe).isExecutable());
}

TestCli::Result TestCli::cli(const QStringList& args, const QByteArray& params, int timeoutMs)
{
    return runCli(m_exe, args, params, m_tmp.path(), timeoutMs);
}

// The parameter `toolsDir` hides the helper function of the same name, so the child gets the
// folder the caller chose and not the provisioned one.
TestCli::Result TestCli::systemCli(const QString& toolsDir, const QString& cache, const QStringList& args)
{
    QProcess proc;
    // Starts from the test's own environment because setProcessEnvironment replaces the child's
    // whole environment; PATH and the rest would otherwise be lost.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KESTROVA_TOOLS", "system");
    env.insert("KESTROVA_TOOLS_DIR", toolsDir);
    // Puts the cache inside the temporary folder, which keeps the user's own cache out of the
    // result. Calls that pass the same `cache` name share what earlier runs stored there.
    env.insert("XDG_CACHE_HOME", m_tmp.filePath(cache));
    proc.setProcessEnvironment(env);
    proc.start(m_exe, args);
    proc.waitForFinished(120000);
    return Result{proc.exitCode(), QString::fromUtf8(proc.readAllStandardOutput()),
                  QString::fromUtf8(proc.readAllStandardError())};
}

// Four good pictures in four formats, one broken picture and one text file go in, which gives the
// expected 4 converted, 1 failed and 1 skipped.
void TestCli::mixedFolderWithRealTools()
{
    const QString dir = m_tmp.filePath("mixed");
    QDir().mkpath(dir + "/sub");
    const QString magick = m_real.registry().IMAGE_MAGICK_PATH;
    // ImageMagick picks the format to write from the extension, so one command yields PNG, JPEG,
    // WebP and TIFF. It does not create folders, hence the mkpath for "sub" beforehand.
    for (const QString f : {"a.png", "b.jpg", "sub/c.webp", "sub/d.tiff"})
        m_real.runProcess({magick, "-size", "24x16", "gradient:red-blue", dir + "/" + f});
    // The accepted extension gets this file as far as the conversion, which then fails. The text
    // file below is not taken as a picture at all and counts as skipped, not failed.
    QVERIFY(touch(dir + "/broken.png", "not an image"));
    QVERIFY(touch(dir + "/notes.txt", "text"));
    const QString out = m_tmp.filePath("out");
    const QString report = m_tmp.filePath("report.csv");
    // The path is pasted into the JSON text as it stands, so it must contain no quote or
    // backslash.
    const QByteArray params = QString(R"({"format":"AVIF","custom_output_dir":true,"keep_dir_struct":true,)"
                                      R"("custom_output_dir_path":"%1"})").arg(out).toUtf8();
    const Result r = cli({"--threads", "2", "--report", report, dir}, params);
    QCOMPARE(r.code, 1);  // one broken file
    QVERIFY2(r.err.contains("[F2] " + dir + "/broken.png: Conversion failed (output not found)."), qPrintable(r.err));
    QVERIFY(r.err.contains("4 converted, 1 failed, 0 canceled, 1 skipped"));
    // With a single input folder the kept structure starts inside that folder: mixed/a.png becomes
    // out/a.avif, not out/mixed/a.avif.
    QCOMPARE(filesIn(out), (QStringList{"a.avif", "b.avif"}));
    QCOMPARE(filesIn(out + "/sub"), (QStringList{"c.avif", "d.avif"}));
    QFile f(report);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    // The parameters name no quality, so the 70 here shows that the report lists the value in use
    // and not just what was given.
    QVERIFY(csv.startsWith("Version," KESTROVA_VERSION "\r\nOS,Linux\r\n\r\nOutput\r\nformat,AVIF\r\nquality,70\r\n"));
    QVERIFY(!csv.contains(out.toUtf8()));  // the custom folder path stays out of the report
    QVERIFY(csv.endsWith("Exceptions\r\nID,Exception,Extension\r\nF2,Conversion failed (output not found).,.png\r\n"));
    // Everything converted again with Skip: nothing to do, no errors but the broken file.
    const QByteArray skip = QString(R"({"format":"AVIF","custom_output_dir":true,"keep_dir_struct":true,)"
                                    R"("if_file_exists":"Skip","custom_output_dir_path":"%1"})").arg(out).toUtf8();
    // The four finished pictures are skipped, but the broken one has no result to skip and fails
    // again, so the code stays 1.
    QCOMPARE(cli({dir}, skip).code, 1);
    // Still a.avif and b.avif alone: Skip made no numbered copies beside them.
    QCOMPARE(filesIn(out).size(), 2);
}

// A tool's warning about the file (ImageMagick on an XMP packet cut short) goes into the row,
// never raw to the terminal.
void TestCli::toolWarningsInTheRow()
{
    const QString dir = m_tmp.filePath("warned");
    QDir().mkpath(dir);
    const QString plain = dir + "/plain.jpg";
    m_real.runProcess({m_real.registry().IMAGE_MAGICK_PATH, "-size", "64x48", "gradient:red-blue", plain});
    QByteArray jpeg = readFile(plain);
    // The explicit size of 29 keeps the closing NUL byte (28 characters and the NUL), which
    // belongs to the signature of an XMP segment; without a size the array would end before it.
    // The XML after it breaks off inside a tag, which provokes the warning.
    const QByteArray xmp = QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
                           + "<x:xmpmeta xmlns:x='adobe:ns:meta/'><rdf:RDF xmlns:rdf='x'><rdf:Description rdf:about=''";
    // A JPEG segment's length counts its own two bytes but not the marker. Here 29 + 88 bytes of
    // packet give 117, so the length is 119, written high byte first as 0 and 119.
    const int length = int(xmp.size()) + 2;
    // Offset 2 is right behind the two-byte start marker that opens a JPEG file, a place where an
    // application segment (FF E1) may stand.
    jpeg.insert(2, QByteArray("\xFF\xE1", 2) + char(length >> 8) + char(length & 255) + xmp);
    QVERIFY(QFile::remove(plain));
    QVERIFY(touch(dir + "/xmp.jpg", jpeg));
    const QString results = m_tmp.filePath("warned.csv");
    // The downscaling is done by ImageMagick, so this run makes it read the damaged packet.
    const Result r = cli({"--results", results, dir + "/xmp.jpg"},
                         R"({"format":"PNG","downscaling":{"enabled":true,"mode":"Percent","percent":50}})");
    // A warning does not count as a failure: the picture was converted.
    QCOMPARE(r.code, 0);
    QVERIFY2(r.err.startsWith("[W10] " + dir + "/xmp.jpg: ImageMagick warned: ParseError missing"), qPrintable(r.err));
    // A second occurrence would mean that the tool's own stderr had also reached the terminal.
    QCOMPARE(r.err.count("ParseError"), 1);
    QVERIFY(QString::fromUtf8(readFile(results)).contains(",W10: ImageMagick warned: ParseError missing"));
}

// Good, broken and duplicate names in two folders: the end line counts bytes, --results has
// one row per file with full paths, --failed-list feeds a retry of exactly the failed files.
void TestCli::resultsAndRetryOfTheFailed()
{
    const QString dir = m_tmp.filePath("retry");
    const QString magick = m_real.registry().IMAGE_MAGICK_PATH;
    // Two files are called x.png on purpose, so that a row can be matched to its file by the full
    // path alone.
    for (const QString f : {"a/x.png", "b/x.png", "a/y.png"}) {
        QDir().mkpath(QFileInfo(dir + "/" + f).path());
        m_real.runProcess({magick, "-size", "40x30", "gradient:red-blue", dir + "/" + f});
    }
    QVERIFY(touch(dir + "/a/broken.png", "not an image"));
    QVERIFY(touch(dir + "/b/broken.png", "not an image either"));
    const QString csvPath = m_tmp.filePath("results.csv"), jsonl = m_tmp.filePath("results.jsonl");
    const QString failed = m_tmp.filePath("failed.txt");
    const QByteArray params = R"({"format":"WebP","lossless":true})";
    // A results file that cannot be written refuses the batch before anything converts.
    Result r = cli({"--results", m_tmp.filePath("no/such/folder.csv"), dir}, params);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains("--results: cannot write"), qPrintable(r.err));
    // The refusal has to come before the first conversion, so no result may exist yet.
    QVERIFY(!QFileInfo::exists(dir + "/a/x.webp"));
    r = cli({"--threads", "2", "--results", csvPath, "--failed-list", failed, dir}, params);
    QCOMPARE(r.code, 1);
    // The change in size may carry a plus or a minus sign, and the sizes may be in B or kB,
    // because the exact bytes depend on the encoder. The minus is the typographic character, not a
    // hyphen.
    QVERIFY2(r.err.contains(QRegularExpression(QStringLiteral(
                 "3 converted, 2 failed, 0 canceled, 0 skipped \\(not an accepted image\\), [0-9.]+ k?B → [0-9.]+ k?B "
                 "\\([+−][0-9]+\\.[0-9] %\\) in [0-9.]+ s"))),
             qPrintable(r.err));

    QFile f(csvPath);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // The lookups by number below rely on this column order: 1 is the result path, 2 the status, 6
    // and 7 the byte counts, 8 and 9 the width and height.
    QCOMPARE(lines.value(0), QString("source,result,status,id,message,warnings,source_bytes,result_bytes,width,height,seconds,setting,score,encodes,verified,source_sha256,result_sha256"));
    // One header line and five rows, three for converted files and two for broken ones.
    QCOMPARE(lines.size(), 6);
    // Keyed by source path because two threads may finish the files in any order. Splitting at
    // every comma works only while no field contains one, which holds for the paths and messages
    // used here.
    QMap<QString, QStringList> byPath;
    for (const QString& line : lines.mid(1))
        byPath.insert(line.section(',', 0, 0), line.split(','));
    const QStringList good = byPath.value(dir + "/b/x.png");
    QCOMPARE(good.value(1), dir + "/b/x.webp");
    QCOMPARE(good.value(2), QString("converted"));
    QCOMPARE(good.value(6).toLongLong(), QFileInfo(dir + "/b/x.png").size());
    QCOMPARE(good.value(7).toLongLong(), QFileInfo(dir + "/b/x.webp").size());
    QCOMPARE(good.value(8) + "x" + good.value(9), QString("40x30"));
    const QStringList bad = byPath.value(dir + "/b/broken.png");
    // Columns 1 to 5: no result path, the status, the id, the message and no warnings.
    QCOMPARE(bad.mid(1, 5), (QStringList{"", "failed", "F2", "Conversion failed (output not found).", ""}));
    // The text "not an image either" is 19 bytes long. The source size is given even for a file
    // that failed.
    QCOMPARE(bad.value(6).toLongLong(), qint64(19));
    QVERIFY(bad.value(7).isEmpty());

    QFile list(failed);
    QVERIFY(list.open(QIODevice::ReadOnly));
    QStringList failedPaths = QString::fromUtf8(list.readAll()).split('\n', Qt::SkipEmptyParts);
    // Sorted because the order in which two threads report their failures is not fixed.
    failedPaths.sort();
    QCOMPARE(failedPaths, (QStringList{dir + "/a/broken.png", dir + "/b/broken.png"}));

    // Mended, the failed files alone convert from the list; the others are not touched.
    for (const QString& p : failedPaths)
        m_real.runProcess({magick, "-size", "20x10", "xc:green", "PNG:" + p});
    // Writing a/x.webp again would move its modification time, so an unchanged time shows that the
    // retry left it alone.
    const QDateTime before = QFileInfo(dir + "/a/x.webp").lastModified();
    r = cli({"--results", jsonl, "--files-from", failed}, params);
    QCOMPARE(r.code, 0);
    QVERIFY(r.err.contains("2 converted, 0 failed"));
    QCOMPARE(QFileInfo(dir + "/a/x.webp").lastModified(), before);
    QVERIFY(QFileInfo(dir + "/a/broken.webp").size() > 0 && QFileInfo(dir + "/b/broken.webp").size() > 0);
    QFile j(jsonl);
    QVERIFY(j.open(QIODevice::ReadOnly));
    const QList<QByteArray> rows = j.readAll().split('\n');
    QCOMPARE(rows.size(), 3);  // two lines and the empty rest
    // Either broken file may come first. The checks below hold for both, since both have the same
    // size and the same name.
    const ordered_json row = ordered_json::parse(rows[0].toStdString());
    QCOMPARE(row["status"].get<std::string>(), std::string("converted"));
    // The mended pictures are 20x10, so 20 comes from the new content and not from the 40x30
    // pictures of the first run.
    QCOMPARE(row["width"].get<int>(), 20);
    // In the JSON lines a missing id is null, whereas the CSV leaves the field empty.
    QVERIFY(row["id"].is_null());
    QVERIFY(QString::fromStdString(row["result"].get<std::string>()).endsWith("/broken.webp"));
}

// Each row pairs a parameters document that must be refused with a part of the message that has to
// name the cause.
void TestCli::refusals_data()
{
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown key") << QByteArray(R"({"formt":"AVIF"})") << "formt: unknown key";
    QTest::newRow("wrong type") << QByteArray(R"({"quality":"high"})") << "quality: expected an integer";
    // The message must give the full dotted path of a nested key, so that the user can find it in
    // the document.
    QTest::newRow("nested wrong value") << QByteArray(R"({"misc":{"keep_metadata":"Keep"}})") << "misc.keep_metadata";
    QTest::newRow("out of range for the format") << QByteArray(R"({"format":"WebP","quality":100})") << "quality: 100";
    // 7.0 is a whole number, yet JSON parsing stores it as floating point and the type check goes
    // by that. Accepting it would be a change in behaviour.
    QTest::newRow("integer given as float") << QByteArray(R"({"effort":7.0})") << "effort: expected an integer";
    QTest::newRow("path conflict") << QByteArray(R"({"custom_output_dir":true,"custom_output_dir_path":"rel","keep_dir_struct":true})")
                                   << "Path Conflict: A relative path cannot be combined";
    QTest::newRow("custom without a folder") << QByteArray(R"({"custom_output_dir":true})")
                                             << "No Output Folder: \"Custom\" is chosen, but no folder is given.";
    // Each value is valid by itself; the refusal comes from the combination, since no format is
    // left to choose from.
    QTest::newRow("empty pool") << QByteArray(R"({"format":"Smallest Lossless","smallest_format_pool":)"
                                              R"({"png":false,"webp":false,"jxl":false}})")
                                << "Format Error: Select at least one format.";
}

// The picture is a mere placeholder, because a refusal must come before any file is converted. The
// rows share the folder "one", so a result left behind by one row would make the following rows
// fail too.
void TestCli::refusals()
{
    QFETCH(QByteArray, params);
    QFETCH(QString, message);
    const QString img = m_tmp.filePath("one/x.png");
    QVERIFY(touch(img));
    const Result r = cli({img}, params);
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(filesIn(m_tmp.filePath("one")), QStringList{"x.png"});
}

// What --print-params shows for a command line: flags over a params file, per-format defaults.
void TestCli::flagsOverParams_data()
{
    QTest::addColumn<QByteArray>("params");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("expected");  // JSON object: keys that must have these values
    const QByteArray none;
    // The base for the override rows. Its effort of 3 and quality of 90 are recognisable later as
    // coming from the params and not from a flag.
    const QByteArray jxl90 = R"({"format":"JPEG XL","quality":90,"effort":3,"misc":{"keep_metadata":"ExifTool - Wipe"}})";
    // The format is given alone, so quality 90 and effort 6 are the values filled in for WebP.
    QTest::newRow("format alone takes its defaults") << none << QStringList{"-f", "webp"}
                                                     << R"({"format":"WebP","quality":90,"effort":6})";
    QTest::newRow("record text and jpg") << none << QStringList{"--format", "Smallest Lossless"}
                                         << R"({"format":"Smallest Lossless"})";
    QTest::newRow("jpg") << none << QStringList{"-f", "JPG", "-q", "75"} << R"({"format":"JPEG","quality":75})";
    // The flag replaces the quality but leaves effort 3 from the params. "misc" is compared as a
    // whole object, so the "attributes" key that was never given has to be listed as well.
    QTest::newRow("flags override params") << jxl90 << QStringList{"-q", "40", "--metadata", "encoder-preserve"}
                                           << R"({"format":"JPEG XL","quality":40,"effort":3,)"
                                              R"("misc":{"keep_metadata":"Encoder - Preserve","attributes":false}})";
    // Changing the format by flag does not bring in that format's defaults when params are given:
    // quality stays 90, although AVIF without any quality gets 70.
    QTest::newRow("format over params keeps their quality") << jxl90 << QStringList{"-f", "avif"}
                                                            << R"({"format":"AVIF","quality":90,"effort":3})";
    // One flag may set two keys: "--delete-original permanent" turns the deletion on and also
    // chooses its mode.
    QTest::newRow("switches") << none
                              << QStringList{"--lossless", "--keep-structure", "--keep-dates", "--on-conflict", "replace",
                                             "--delete-original", "permanent"}
                              << R"({"lossless":true,"keep_dir_struct":true,"if_file_exists":"Replace",)"
                                 R"("delete_original":true,"delete_original_mode":"Permanently"})";
    // The nested object must match completely, so the untouched defaults are spelled out here.
    // Changing one of those defaults means changing each of the resize rows.
    QTest::newRow("resize percent") << none << QStringList{"--resize", "50%"}
                                    << R"({"downscaling":{"enabled":true,"mode":"Percent","percent":50,"width":2000,)"
                                       R"("height":2000,"file_size":300,"shortest_side":1080,"longest_side":1920,)"
                                       R"("resample":"Default"}})";
    QTest::newRow("resize box") << none << QStringList{"--resize", "1920x1080"}
                                << R"({"downscaling":{"enabled":true,"mode":"Resolution","percent":80,"width":1920,)"
                                   R"("height":1080,"file_size":300,"shortest_side":1080,"longest_side":1920,)"
                                   R"("resample":"Default"}})";
    // 2M becomes 2048 in "file_size", that is 2 x 1024. The overridden "short:720" leaves no
    // trace: "shortest_side" is back at 1080.
    QTest::newRow("resize sides and size")
        << none << QStringList{"--resize", "short:720", "--resize", "size:2M"}  // the last one counts
        << R"({"downscaling":{"enabled":true,"mode":"File Size","percent":80,"width":2000,"height":2000,)"
           R"("file_size":2048,"shortest_side":1080,"longest_side":1920,"resample":"Default"}})";
    // The type follows the key and not the look of the value: 85 becomes a number for
    // "quality_target", while 123 stays the text "123" for a path.
    QTest::newRow("set nested, texts and numbers")
        << none
        << QStringList{"--set", "downscaling.resample=Lanczos", "--set", "avif_chroma_subsampling=4:2:0", "--set",
                       "quality_target=85", "--set", "custom_output_dir_path=123"}
        << R"({"avif_chroma_subsampling":"4:2:0","custom_output_dir_path":"123","quality_target":85})";
}

void TestCli::flagsOverParams()
{
    QFETCH(QByteArray, params);
    QFETCH(QStringList, flags);
    QFETCH(QString, expected);
    // No input path is needed, because the program prints the parameters instead of converting.
    const Result r = cli(flags + QStringList{"--print-params"}, params);
    QVERIFY2(r.code == 0, qPrintable(r.err));
    const ordered_json printed = ordered_json::parse(r.out.toStdString());
    const ordered_json want = ordered_json::parse(expected.toStdString());
    // Only the keys named in the row are compared, so a row may leave out what it does not care
    // about. A key missing from the printed object makes at() throw, which also fails the test.
    for (const auto& [key, value] : want.items())
        QVERIFY2(printed.at(key) == value, qPrintable(QString::fromStdString(key + ": " + printed.at(key).dump())));
}

void TestCli::flagRefusals_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("message");
    // The refusals themselves are checked without a process (tst_cli_request); these show
    // that a refused command line writes nothing and exits with 2.
    QTest::newRow("format") << QStringList{"-f", "gif"}
                            << R"(--format: "gif" is not one of jxl, avif, webp, jpeg, png, recompress-jpeg, )"
                               R"(reconstruct-jpeg, smallest-lossless)";
    // 100 is the first value past the allowed range, so the row checks the limit itself.
    QTest::newRow("quality range") << QStringList{"-f", "jxl", "-q", "100"} << "--quality: 100 is outside 0..99 for JPEG XL";
}

void TestCli::flagRefusals()
{
    QFETCH(QStringList, flags);
    QFETCH(QString, message);
    const QString img = m_tmp.filePath("flags/x.png");
    QVERIFY(touch(img));
    // The same bad flags are tried with a picture to convert and with a request to print the
    // parameters; printing must not be more lenient. Stdout has to stay empty in both, so that
    // redirecting it cannot produce a half-valid preset.
    for (const QStringList& extra : {QStringList{img}, QStringList{"--print-params"}}) {
        const Result r = cli(flags + extra);
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }
    QCOMPARE(filesIn(m_tmp.filePath("flags")), QStringList{"x.png"});
}

// A real conversion from flags alone; its printed parameters, saved, convert the same way.
void TestCli::flagsConvertAndSaveAsPreset()
{
    const QString dir = m_tmp.filePath("flagged");
    QDir().mkpath(dir + "/sub");
    const QString magick = m_real.registry().IMAGE_MAGICK_PATH;
    for (const QString f : {"a.png", "sub/b.png"})
        m_real.runProcess({magick, "-size", "40x30", "gradient:red-blue", dir + "/" + f});
    const QString out = m_tmp.filePath("flagged-out");
    // No params document is involved: the flags must carry the format, quality, folder, structure
    // and size by themselves.
    const QStringList flags{"-f", "webp", "-q", "60", "-o", out, "--keep-structure", "--resize", "50%"};
    Result r = cli(flags + QStringList{"--tools-dir", toolsDir(), dir});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(filesIn(out), QStringList{"a.webp"});
    QCOMPARE(filesIn(out + "/sub"), QStringList{"b.webp"});
    QProcess identify;
    identify.start(magick, {"identify", "-format", "%wx%h", out + "/a.webp"});
    QVERIFY(identify.waitForFinished());
    // Half of 40x30, read from the result by ImageMagick, so it checks the picture itself and not
    // what the program reports.
    QCOMPARE(identify.readAllStandardOutput(), QByteArray("20x15"));
    // Saved as a preset and run again: the same settings; Skip from the command line wins.
    r = cli(flags + QStringList{"--print-params"});
    QFile preset(m_tmp.filePath("preset.json"));
    QVERIFY(preset.open(QIODevice::WriteOnly) && preset.write(r.out.toUtf8()) > 0);
    // Closing flushes the buffered text to disk; the child process started next must find the
    // complete file.
    preset.close();
    r = cli({"--params", preset.fileName(), "--print-params"});
    // Printing, loading and printing again must give the same text, so a preset neither loses nor
    // alters a setting.
    QCOMPARE(r.out, cli(flags + QStringList{"--print-params"}).out);
    // The results of the first run are still in the output folder, so every file meets an existing
    // one. Skipping them all still counts as success.
    r = cli({"--params", preset.fileName(), "--on-conflict", "skip", "--tools-dir", toolsDir(), dir});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QCOMPARE(filesIn(out), QStringList{"a.webp"});  // no "a (1).webp"
}

// KESTROVA_TOOLS=system: the tools come from PATH (here a folder of links into the provisioned
// ones), are checked before the batch, and a tool that lacks an option stops it.
void TestCli::systemToolsCheckedAtStart()
{
    // A folder of its own, because the test takes tools away step by step and does not put them
    // back. The steps depend on each other: each later run also lacks everything removed before
    // it.
    QTemporaryDir usrBin;
    const QDir bin(usrBin.path());
    const ToolRegistry& r = m_real.registry();
    // The tools are links, so removing one below deletes the link and leaves the provisioned tool
    // in place for the other tests.
    QVERIFY(linkTools(r, usrBin.path()));
    const QString dir = m_tmp.filePath("system");
    QDir().mkpath(dir);
    m_real.runProcess({r.IMAGE_MAGICK_PATH, "-size", "24x16", "gradient:red-blue", dir + "/a.png"});
    // Only the folder's tools: the machine's own (Debian's, in /usr/bin) stay out of it.
    auto run = [&](const QStringList& args) { return systemCli(usrBin.path(), "system-cache", args); };
    Result res = run({"--verbose", "-f", "avif", "--metadata", "exiftool-preserve", dir});
    QVERIFY2(res.code == 0, qPrintable(res.err));
    // The verbose output names the full path, which proves that the tool was taken from this
    // folder.
    QVERIFY(res.err.contains(bin.filePath("avifenc")));
    QVERIFY(QFileInfo(dir + "/a.avif").size() > 0);
    // The results of the tool checks are kept here, and the later runs use the same cache. They
    // must still notice that a tool has been removed or replaced since.
    QVERIFY(QFileInfo(m_tmp.filePath("system-cache/kestrova/tool-checks.json")).isFile());
    // Each tool takes away only what needs it. Without the scorer everything but Target Score works.
    QVERIFY(QFile::remove(bin.filePath("ssimulacra2")));
    res = run({"-f", "webp", dir});
    QVERIFY2(res.code == 0, qPrintable(res.err));
    // The same command as the one before plus a target score, so the exit code 2 can only come
    // from the missing scorer.
    res = run({"-f", "webp", "--set", "quality_target=80", "--on-conflict", "replace", dir});
    QCOMPARE(res.code, 2);
    QVERIFY2(res.err.contains("cannot make this batch:\n  Target Score needs ssimulacra2, which was not found. "
                              "Install the package libjxl-devtools (Debian 13 or later).\n"),
             qPrintable(res.err));
    // Without cjpegli JPEG is made by libjpeg (ImageMagick); without oxipng PNG has no extra pass.
    QVERIFY(QFile::remove(bin.filePath("cjpegli")));
    QVERIFY(QFile::remove(bin.filePath("oxipng")));
    res = run({"--verbose", "-f", "jpg", "--on-conflict", "replace", dir});
    QVERIFY2(res.code == 0, qPrintable(res.err));
    QVERIFY2(res.err.contains("note: JPEG is encoded with libjpeg"), qPrintable(res.err));
    QVERIFY(res.err.contains("[Worker #0 - Convert] " + bin.filePath("magick") + " " + dir + "/a.png -quality 90"));
    // FF D8 FF is how a JPEG file begins, so the content is checked and not just the extension.
    QCOMPARE(head(dir + "/a.jpg", 3), QByteArray("\xff\xd8\xff"));
    res = run({"-f", "smallest-lossless", "--on-conflict", "replace", "-o", m_tmp.filePath("system-out"), dir});
    QVERIFY2(res.code == 0, qPrintable(res.err));
    // An avifenc from before "-q" existed and without quantizer bounds: AVIF alone is refused.
    QVERIFY(QFile::remove(bin.filePath("avifenc")));
    // Stands in for an old avifenc: it answers --version with 0.9.3 and anything else with an
    // option list that has neither -q nor --max. The link had to be removed first, so that the
    // script becomes a file of its own and is not written through the link into the real tool.
    QVERIFY(writeScript(bin.filePath("avifenc"), "case \"$1\" in --version) echo 'Version: 0.9.3';; *) printf "
                                                 "'  -j,--jobs J\\n  -s,--speed S\\n  -y,--yuv F\\n  --ignore-exif\\n"
                                                 "  --ignore-xmp\\n  --min Q\\n';; esac\n"));
    res = run({"-f", "avif", "--on-conflict", "replace", dir});
    QCOMPARE(res.code, 2);
    QVERIFY2(res.err.contains("cannot make this batch:\n  AVIF needs avifenc, which cannot be used here: avifenc 0.9.3 "
                              "has no -q. Install a newer libavif-bin.\n"),
             qPrintable(res.err));
    // A tool that cannot be used blocks the formats that need it and no others.
    QCOMPARE(run({"-f", "webp", "--on-conflict", "replace", dir}).code, 0);
    // Without cjxl, a WebP batch still runs; a JPEG XL one is refused, naming the package.
    QVERIFY(QFile::remove(bin.filePath("cjxl")));
    QCOMPARE(run({"-f", "webp", "--on-conflict", "replace", dir}).code, 0);
    res = run({"-f", "jxl", "--on-conflict", "replace", dir});
    QCOMPARE(res.code, 2);
    QVERIFY2(res.err.contains("  JPEG XL needs cjxl, which was not found. Install the package libjxl-tools.\n"),
             qPrintable(res.err));
    QCOMPARE(run({"-f", "avif", "--check-tools"}).code, 2);
    // Started by hand because systemCli() sets KESTROVA_TOOLS to "system", and this case needs a
    // value that is not accepted.
    QProcess wrong;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KESTROVA_TOOLS", "distro");
    wrong.setProcessEnvironment(env);
    wrong.start(m_exe, {dir});
    QVERIFY(wrong.waitForFinished());
    QCOMPARE(wrong.exitCode(), 2);
    QVERIFY(wrong.readAllStandardError().contains(R"(KESTROVA_TOOLS: "distro" is not one of bundled, system)"));
    // With --check-tools the table goes to stdout, with the version found and the verdict for each
    // tool.
    QVERIFY(run({"-f", "avif", "--check-tools"}).out.contains(QRegularExpression("avifenc +0.9.3 +FAIL")));
}

// Debian 12's own packages (libjxl-tools 0.7, ImageMagick 6, libavif-bin 0.11, ExifTool), as
// a user of the system-tools package has them: every target converts, a JPEG makes the round
// trip through JPEG XL bit for bit, and only Target Score (no scorer in Debian 12) is refused.
void TestCli::debianToolsEveryTarget()
{
    // A machine without these packages skips the test instead of failing it. The parts are joined
    // with &&, so one missing tool or another version is enough, and a shell that cannot be
    // started gives a value other than 0 as well.
    if (QProcess::execute("sh", {"-c", "/usr/bin/convert -version | grep -q 'ImageMagick 6' && "
                                       "/usr/bin/cjxl --version | grep -q 'v0\\.7' && [ -x /usr/bin/avifenc ] && "
                                       "[ -x /usr/bin/exiftool ]"}) != 0)
        QSKIP("Debian 12's libjxl-tools, imagemagick, libavif-bin and libimage-exiftool-perl are not installed");
    const QString dir = m_tmp.filePath("debian");
    QDir().mkpath(dir);
    // The provisioned ImageMagick draws the sources; the tools in /usr/bin are used for the
    // conversions under test.
    m_real.runProcess({m_real.registry().IMAGE_MAGICK_PATH, "-size", "96x64", "plasma:", dir + "/p.png"});
    m_real.runProcess({m_real.registry().IMAGE_MAGICK_PATH, dir + "/p.png", "-quality", "85", dir + "/j.jpg"});
    QVERIFY(QFileInfo(dir + "/j.jpg").size() > 0);
    auto run = [&](const QStringList& args) { return systemCli("/usr/bin", "debian-cache", args); };
    // A result name without a dot, such as "j", stands for any extension, because the smallest
    // lossless format is chosen per file and cannot be known beforehand.
    const struct {
        const char* name;
        QStringList args;
        QStringList results;
    } cases[] = {
        {"jxl", {"-f", "jxl"}, {"j.jxl", "p.jxl"}},
        {"avif", {"-f", "avif", "-q", "60"}, {"j.avif", "p.avif"}},
        {"webp", {"-f", "webp"}, {"j.webp", "p.webp"}},
        {"jpg", {"-f", "jpg"}, {"j.jpg", "p.jpg"}},
        {"png", {"-f", "png"}, {"j.png", "p.png"}},
        {"smallest", {"-f", "smallest-lossless"}, {"j", "p"}},
        {"resized", {"-f", "jxl", "--resize", "50%"}, {"j.jxl", "p.jxl"}},
        {"exiftool", {"-f", "webp", "--metadata", "exiftool-preserve"}, {"j.webp", "p.webp"}},
    };
    for (const auto& c : cases) {
        // One output folder per case, so the listing below cannot pick up a file made by another
        // case.
        const QString out = m_tmp.filePath(QStringLiteral("debian-%1").arg(c.name));
        const Result r = run(c.args + QStringList{"-o", out, dir + "/p.png", dir + "/j.jpg"});
        QVERIFY2(r.code == 0, qPrintable(QStringLiteral("%1: %2").arg(c.name, r.err)));
        for (const QString& name : c.results) {
            const QStringList made = QDir(out).entryList({name.contains('.') ? name : name + ".*"}, QDir::Files);
            // The count is tested first, so first() is not called on an empty list. Exactly one
            // match is required: two files for one source would be an error too.
            QVERIFY2(made.size() == 1 && QFileInfo(out + "/" + made.first()).size() > 0,
                     qPrintable(QStringLiteral("%1: %2 in %3").arg(c.name, name, QDir(out).entryList().join(' '))));
        }
    }
    // JPEG -> JPEG XL -> JPEG, bit for bit.
    const QString jxl = m_tmp.filePath("debian-jxl-lossless");
    QCOMPARE(run({"-f", "recompress-jpeg", "-o", jxl, dir + "/j.jpg"}).code, 0);
    const QString back = m_tmp.filePath("debian-jpg-back");
    QCOMPARE(run({"-f", "reconstruct-jpeg", "-o", back, jxl + "/j.jxl"}).code, 0);
    // Compares the bytes and not the pixels: the JPEG that went in must come out again unchanged.
    QCOMPARE(readFile(back + "/j.jpg"), readFile(dir + "/j.jpg"));
    // Target Score is refused, naming the tool and where it is packaged.
    const Result r = run({"-f", "jxl", "--set", "quality_target=80", "-o", m_tmp.filePath("debian-ts"), dir});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains("Target Score needs ssimulacra2, which was not found."), qPrintable(r.err));
}

// Shows where the kept folder structure begins for several inputs and for one. The pictures are
// placeholders, since the fake tools do the converting.
void TestCli::anchorsAndReportWithFakes()
{
    FakeTools fakes;
    const QString root = m_tmp.filePath("anchors");
    QVERIFY(touch(root + "/A/x.png"));
    QVERIFY(touch(root + "/B/deep/y.png"));
    QVERIFY(touch(root + "/z.png"));
    const QString out = m_tmp.filePath("anchors-out");
    const QByteArray params = QString(R"({"format":"WebP","custom_output_dir":true,"keep_dir_struct":true,)"
                                      R"("custom_output_dir_path":"%1"})").arg(out).toUtf8();
    // Several paths: folders keep their own name under the output folder, files go to its top.
    Result r = cli({"--tools-dir", fakes.dir.path(), root + "/A", root + "/B", root + "/z.png"}, params);
    QCOMPARE(r.code, 0);
    QVERIFY(QFileInfo(out + "/A/x.webp").isFile());
    QVERIFY(QFileInfo(out + "/B/deep/y.webp").isFile());
    QVERIFY(QFileInfo(out + "/z.webp").isFile());
    // One folder alone anchors at itself.
    QDir(out).removeRecursively();
    r = cli({"--tools-dir", fakes.dir.path(), root + "/B"}, params);
    QCOMPARE(r.code, 0);
    // Given alone, B is the root of the structure and does not appear in the path: deep/y.webp,
    // where the run above made B/deep/y.webp.
    QVERIFY(QFileInfo(out + "/deep/y.webp").isFile());
    QCOMPARE(cli({"--tools-dir", m_tmp.filePath("nowhere"), root}).code, 2);
    // Without any argument the program refuses with 2 instead of reporting success for an empty
    // batch.
    QCOMPARE(cli({}).code, 2);
}

// The signal goes to the program's process alone and not to the tool it started, so the tool can
// finish its file while the program cancels the rest.
void TestCli::interruptCancelsCleanly()
{
    FakeTools fakes;
    // The sleep keeps the first conversion busy for at least a second, which leaves time for the
    // signal to arrive in the middle of it.
    QVERIFY(writeScript(fakes.reg.CJXL_PATH, "sleep 1\n" + kFakeBody));
    const QString dir = m_tmp.filePath("interrupt");
    for (int i = 0; i < 6; ++i)
        QVERIFY(touch(QString("%1/i%2.png").arg(dir).arg(i)));
    QProcess proc;
    // With one thread, i0.png is being converted and the other five are waiting when the signal
    // comes, which makes the counts predictable.
    proc.start(m_exe, {"--tools-dir", fakes.dir.path(), "--threads", "1", dir});
    QVERIFY(proc.waitForStarted());
    // Long enough for the program to start its first tool, yet shorter than that tool's one-second
    // sleep. Changing either time means checking the other.
    QTest::qWait(400);
    ::kill(pid_t(proc.processId()), SIGINT);
    QVERIFY(proc.waitForFinished(20000));
    // The shell convention for a process ended by a signal: 128 plus 2 for SIGINT.
    QCOMPARE(proc.exitCode(), 130);
    // The running tool finished its file; queued items were canceled; nothing temporary is left.
    const QStringList files = filesIn(dir);
    QCOMPARE(files.filter(".jxl"), QStringList{"i0.jxl"});
    // The six sources and the one finished result. A temporary file left behind would raise the
    // count.
    QCOMPARE(files.size(), 7);
    QVERIFY(QString::fromUtf8(proc.readAllStandardError()).contains("1 converted, 0 failed, 5 canceled"));
}

void TestCli::shardsCoverEverythingOnce()
{
    FakeTools fakes;
    const QString dir = m_tmp.filePath("shards");
    // Spreads 40 files over four subfolders, i % 4 giving sub0 to sub3, so the shards must split a
    // tree and not just one flat folder.
    for (int i = 0; i < 40; ++i)
        QVERIFY(touch(QString("%1/sub%2/img%3.png").arg(dir).arg(i % 4).arg(i)));
    QStringList listed;
    // The results go to another folder, so the source tree stays the same for all three runs. New
    // files in it could change the list from which the next shard is taken.
    const QByteArray params = QString(R"({"custom_output_dir":true,"custom_output_dir_path":"%1"})")
                                  .arg(m_tmp.filePath("shards-out")).toUtf8();
    // Each shard is run dry and for real. What a dry run promises must be exactly what the real
    // run converts.
    for (int k = 0; k < 3; ++k) {
        const Result dry = cli({"--shard", QString("%1/3").arg(k), "--dry-run", dir});
        const Result r = cli({"--tools-dir", fakes.dir.path(), "--threads", "1", "--shard", QString("%1/3").arg(k), dir},
                             params);
        QCOMPARE(r.code, 0);
        // A dry-run line is split by tabs, and the source path is its first field.
        for (const QString& line : dry.out.split('\n', Qt::SkipEmptyParts))
            listed << line.section('\t', 0, 0);
    }
    // Every file converted exactly once across the three shards.
    const auto calls = fakes.calls(fakes.reg.CJXL_PATH);
    // The fake tool's record covers all three processes, so a total of 40 rules out missing files,
    // provided that none came twice; the set below checks that.
    QCOMPARE(calls.size(), 40);
    QStringList converted;
    // For this tool the second entry of a recorded call is the source path.
    for (const QStringList& c : calls)
        converted << c[1];
    converted.sort();
    QCOMPARE(converted.size(), QSet<QString>(converted.cbegin(), converted.cend()).size());
    listed.sort();
    QCOMPARE(listed, converted);
    // Shards count from 0, so of three the last valid one is 2/3.
    QCOMPARE(cli({"--shard", "3/3", dir}).code, 2);
    QCOMPARE(cli({"--shard", "x", dir}).code, 2);
}

void TestCli::jsonEventsAndFilesFrom()
{
    FakeTools fakes;
    const QString dir = m_tmp.filePath("json");
    QVERIFY(touch(dir + "/a b.png"));
    QVERIFY(touch(dir + "/c.png"));
    // In this mode the tool leaves no result, so both files fail with F2, the error for a missing
    // output.
    fakes.setMode(fakes.reg.CJXL_PATH, "none");
    const QString list = m_tmp.filePath("list0");
    QFile f(list);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The paths are separated by NUL bytes, as -0 expects, and the first contains a space, which
    // must not split it.
    f.write((dir + "/a b.png").toUtf8() + '\0' + (dir + "/c.png").toUtf8() + '\0');
    f.close();
    const Result r = cli({"--tools-dir", fakes.dir.path(), "--threads", "1", "--json", "--files-from", list, "-0"});
    QCOMPARE(r.code, 1);
    QStringList events;
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts)) {
        const ordered_json e = ordered_json::parse(line.toStdString());
        events << QString::fromStdString(e["event"].get<std::string>());
    }
    // One thread keeps the events of the two files from mixing. A failed file still gets its
    // "completed" event after the exception, so a reader can count finished files by that event
    // alone.
    QCOMPARE(events, (QStringList{"started", "exception", "completed", "started", "exception", "completed", "summary"}));
    QVERIFY(r.out.contains(R"("id":"F2")"));
    QVERIFY(r.out.contains(R"("failed":2)"));
}

// Feeds the window's saved state files to the command line and reads the effect from the arguments
// that the fake tools received.
void TestCli::windowStateFiles()
{
    FakeTools fakes;
    const QString dir = m_tmp.filePath("gui");
    QVERIFY(touch(dir + "/p.png"));
    const QString out = R"({"version":")" KESTROVA_VERSION R"(","widgets":{"threads_sl":1,"format_cmb":"AVIF","delete_original_cb":true},)"
                        R"("variables":{"avif_quality":42,"avif_speed":3}})";
    // The first state file chooses the format and this one the resizing. Both are passed with
    // --params, and both must take effect in the same run.
    const QString modify = R"({"version":")" KESTROVA_VERSION R"(","widgets":{"downscale_cb":true,"mode_cmb":"Percent","percent_sb":50,)"
                           R"("metadata_cmb":"Encoder - Preserve"},"variables":{}})";
    // The two startup switches are set differently on purpose: the deletion is switched off, while
    // the downscaling from the file above stays on.
    const QString settings = R"({"version":")" KESTROVA_VERSION R"(","widgets":{"disable_delete_startup_cb":true,)"
                             R"("disable_downscaling_startup_cb":false},"variables":{}})";
    // Returns the path so that it can stand directly in the argument list. The file is closed when
    // the lambda returns, so its text is on disk before the program starts.
    auto write = [&](const QString& name, const QString& text) {
        QFile f(m_tmp.filePath(name));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(text.toUtf8());
        return m_tmp.filePath(name);
    };
    const Result r = cli({"--tools-dir", fakes.dir.path(), "--params", write("OutputTab.json", out), "--params",
                          write("ModifyTab.json", modify), "--settings", write("SettingsTab.json", settings), dir});
    QCOMPARE(r.code, 0);
    const auto magick = fakes.calls(fakes.reg.IMAGE_MAGICK_PATH);
    QCOMPARE(magick.size(), 1);
    // The 50 comes from "percent_sb" in the second state file.
    QVERIFY(magick[0].join(' ').contains("-resize 50%"));
    const auto avif = fakes.calls(fakes.reg.AVIFENC_PATH);
    QCOMPARE(avif.size(), 1);
    // Quality 42 and speed 3 come from the saved variables, and the single job matches the
    // "threads_sl" value of 1.
    QCOMPARE(avif[0].mid(1, 6), (QStringList{"-q", "42", "-s", "3", "-j", "1"}));
    // "Delete Original" stays off because the window switches it off at start.
    QVERIFY(QFileInfo::exists(dir + "/p.png"));
}


// What other converters' command lines do, this one does: a path that is not there fails the
// run, "-o -" is no folder, --quiet leaves only errors, -V prints the version.
void TestCli::commandLineConventions()
{
    FakeTools fakes;
    const QString dir = m_tmp.filePath("conventions");
    QVERIFY(touch(dir + "/a.png"));
    const QString gone = dir + "/not-there.png";
    const QString results = m_tmp.filePath("conventions-results.csv");
    // A missing path must fail the run with and without --strict, and with the same messages and
    // counts.
    for (const QStringList& extra : {QStringList{}, QStringList{"--strict"}}) {
        const Result r = cli(extra + QStringList{"--tools-dir", fakes.dir.path(), "-f", "webp", "--on-conflict", "replace",
                                                 "--results", results, dir + "/a.png", gone});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains("[C0] " + gone + ": File not found\n"), qPrintable(r.err));
        QVERIFY2(r.err.contains("1 converted, 1 failed, 0 canceled, 0 skipped"), qPrintable(r.err));  // counted once
        // The empty field is the result path: a file that was not found still gets its row, so the
        // results account for every path given.
        QVERIFY(readFile(results).contains((gone + ",,failed,C0,File not found").toUtf8()));
    }
    // Nothing else given: still a failure, not "nothing to convert" with success.
    Result r = cli({"--tools-dir", fakes.dir.path(), "-f", "webp", gone});
    QCOMPARE(r.code, 1);
    r = cli({"--tools-dir", fakes.dir.path(), "-f", "webp", "--dry-run", gone});
    // A dry run converts nothing but still has to report the missing path through its exit code.
    QCOMPARE(r.code, 1);

    r = cli({"--tools-dir", fakes.dir.path(), "-o", "-", dir});
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains("--output: \"-\" is not a folder"), qPrintable(r.err));
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("-")));

    r = cli({"--tools-dir", fakes.dir.path(), "-f", "webp", "--on-conflict", "replace", "--quiet", dir});
    QCOMPARE(r.code, 0);
    // With --quiet a successful run prints nothing at all to stderr, not even the closing counts.
    QCOMPARE(r.err, QString());
    r = cli({"--tools-dir", fakes.dir.path(), "-f", "webp", "--quiet", gone});
    QCOMPARE(r.code, 1);
    // The error has to be the very first thing printed, with no other line before it.
    QVERIFY2(r.err.startsWith("[C0] "), qPrintable(r.err));

    for (const char* flag : {"-V", "-v", "--version"}) {
        r = cli({flag});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.startsWith("kestrova-cli "), qPrintable(r.out));
    }
}

void TestCli::progressLine_data()
{
    QTest::addColumn<int>("done");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("line");
    // 42 of 1000 is 4.2 %, shown as 4% with one cell of the bar filled. Sizes use decimal units,
    // so 2000000 bytes read 2.0 MB.
    QTest::newRow("wide") << 42 << 100
                          << QString("  4% [#.............................]  42/1000  2.0 MB \u2192 500.0 kB  3 m left  "
                                     "IMG_0042.jpg");
    // At 40 columns both the bar and the sizes are gone. What remains is 37 characters long; with
    // the sizes and their spacing it would be 56.
    QTest::newRow("narrow: the bar goes first, then the name") << 42 << 40 << QString("  4%  42/1000  3 m left  IMG_0042.jpg");
    // This line is 58 characters long and fits into 60 columns, so only the bar had to give way.
    QTest::newRow("done, the name before the bar") << 1000 << 60
                                                   << QString("100%  1000/1000  2.0 MB \u2192 500.0 kB  3 m left  IMG_0042.jpg");
}

void TestCli::progressLine()
{
    QFETCH(int, done);
    QFETCH(int, columns);
    QFETCH(QString, line);
    // The total, the byte counts, the remaining time and the name are the same for every row; only
    // the finished count and the width vary.
    const QString got = progress_line::render({done, 1000, 2000000, 500000, "3 m left", "IMG_0042.jpg"}, columns);
    QCOMPARE(got, line);
    // Checked apart from the text, so that a new row whose expected line is too wide for its
    // terminal fails as well.
    QVERIFY(got.size() <= columns);
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
