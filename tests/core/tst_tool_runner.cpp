/*
 * The tests drive the process layer without any real converter: one temporary folder holds fake
 * tools that record their arguments, and a registry pointing at that folder hands their paths to
 * ToolRunner. A test makes a call, then reads back what the fake recorded, what the call returned
 * or threw, and which lines klog passed to the sink. initTestCase sets up folder, fakes and sink
 * once for the whole run, while cleanup resets the log state between tests. Tests that need a tool
 * to talk, fail or not start write their own script or folder. The container memory test needs no
 * tool: it builds a small cgroup tree from files.
 */
#include "core/engine/errors.h"
#include "model/log.h"
#include "core/tools/process.h"
#include "core/tools/tool_runner.h"

#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace test_support;

namespace {
// Shared by the tests that check logging, which count lines and index from the front. That only
// works because cleanup() empties the list after each test and each data row.
QStringList g_lines;
void capture(const QString& line) { g_lines << line; }
}  // namespace

// Argument lists are checked with recording fake tools in a registry of their own.
class TestToolRunner : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void containerMemory_data();
    void containerMemory();
    void parseArgs_data();
    void parseArgs();
    void argumentOrder_data();
    void argumentOrder();
    void optimizeOrder();
    void argumentsReachToolUnsplitAndUnquoted();
    void decoders_data();
    void decoders();
    void unknownDecoderIsC4();
    void extensionJxl_data();
    void extensionJxl();
    void unstartableToolIsOSError_data();
    void unstartableToolIsOSError();
    void outputCapture();
    void undecodableOutputLogsOneError();
    void logLineFormat();

private:
    // Holds the fakes for as long as the test object lives. Scripts written later by single tests
    // land here too, so their names must not clash with a registered tool.
    QTemporaryDir m_dir;
    ToolRegistry m_reg;
};

// Each row describes a whole cgroup tree as path=value strings, so a case needs no real container.
// The room column is the limit minus what is used, with reclaimable file cache not counted as
// used.
void TestToolRunner::containerMemory_data()
{
    QTest::addColumn<QString>("cgroup");     // /proc/self/cgroup
    QTest::addColumn<QStringList>("files");  // path=value under the cgroup root
    QTest::addColumn<qint64>("limit");       // -1: none
    QTest::addColumn<qint64>("room");
    const qint64 G = qint64(1) << 30;
    // 2147483648 - 536870912 bytes leaves 1610612736, which is the 1.5 GiB written as G + G / 2.
    QTest::newRow("v2, a container of 2 GiB")
        << "0::/job\n" << QStringList{"cgroup.controllers=memory", "job/memory.max=2147483648", "job/memory.current=536870912"}
        << 2 * G << G + G / 2;
    QTest::newRow("v2 without a limit") << "0::/job\n" << QStringList{"cgroup.controllers=memory", "job/memory.max=max"}
                                        << qint64(-1) << qint64(-1);
    // The job's own group allows 4 GiB, but its parent allows 1 GiB and already uses 100 MiB. The
    // parent therefore gives both numbers: limit 1 GiB, room 1 GiB less 100 MiB.
    QTest::newRow("v2, the group above is tighter")
        << "0::/slurm/job7\n"
        << QStringList{"cgroup.controllers=memory", "slurm/memory.max=1073741824", "slurm/memory.current=104857600",
                       "slurm/job7/memory.max=4294967296", "slurm/job7/memory.current=0"}
        << G << G - 100 * (qint64(1) << 20);
    // Under v1 every controller has its own line, so the path must come from the memory line and
    // not from the cpu one. The room is 1073741824 - 73741824 = 1000000000 bytes.
    QTest::newRow("v1 memory controller")
        << "4:memory:/docker/abc\n1:cpu:/\n" << QStringList{"memory/docker/abc/memory.limit_in_bytes=1073741824",
                                                            "memory/docker/abc/memory.usage_in_bytes=73741824"}
        << G << G - 73741824;
    // Of 900000000 bytes in use, 800000000 are inactive file cache, so only 100000000 count
    // against the limit. The value holds a line break, which gives memory.stat two lines, as the
    // lookup must find its key among others.
    QTest::newRow("v1, the file cache's inactive part given back")
        << "4:memory:/job\n" << QStringList{"memory/job/memory.limit_in_bytes=1073741824",
                                             "memory/job/memory.usage_in_bytes=900000000",
                                             "memory/job/memory.stat=cache 850000000\ntotal_inactive_file 800000000"}
        << G << G - 100000000;
    QTest::newRow("v2, the same")
        << "0::/job\n" << QStringList{"cgroup.controllers=memory", "job/memory.max=1073741824", "job/memory.current=900000000",
                                       "job/memory.stat=anon 100000000\ninactive_file 800000000"}
        << G << G - 100000000;
    // A v1 group without a limit still reports a number, this huge one. Taken at face value it
    // would pass for a limit, so it has to come out as none.
    QTest::newRow("v1 unlimited (its 2^63 - 4096)")
        << "4:memory:/\n" << QStringList{"memory/memory.limit_in_bytes=9223372036854771712", "memory/memory.usage_in_bytes=9"}
        << qint64(-1) << qint64(-1);
    // Here the v2 tree sits one folder down, and cgroup.controllers under unified is what shows
    // it. The file's content is empty, so its presence has to be enough.
    QTest::newRow("hybrid: v2 under unified") << "0::/box\n"
                                              << QStringList{"unified/cgroup.controllers=", "unified/box/memory.max=3221225472",
                                                             "unified/box/memory.current=0"}
                                              << 3 * G << 3 * G;
}

// What the container allows is read as the kernel gives it, v1 and v2, the tightest group
// deciding: budgets follow it, not the machine's memory.
void TestToolRunner::containerMemory()
{
    QFETCH(QString, cgroup);
    QFETCH(QStringList, files);
    QFETCH(qint64, limit);
    QFETCH(qint64, room);
    QTemporaryDir dir;
    // Creates the parent folders first, since the rows name nested groups. A short write counts as
    // a failure, so a half-built tree can't pass for a real case.
    const auto write = [](const QString& path, const QByteArray& data) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    };
    QVERIFY(write(dir.filePath("self-cgroup"), cgroup.toUtf8()));
    // Only the first equals sign separates path from value; section('=', 1) keeps everything after
    // it, later equals signs included.
    for (const QString& f : files)
        QVERIFY(write(dir.filePath("root/" + f.section('=', 0, 0)), f.section('=', 1).toUtf8() + "\n"));
    // The leading :: is needed: inside the class the plain name means this test method, not the
    // function under test.
    const auto got = ::containerMemory(dir.filePath("self-cgroup"), dir.filePath("root"));
    // A negative limit stands for an empty result, so there is no room to compare and the row ends
    // here.
    if (limit < 0) {
        QVERIFY(!got);
        return;
    }
    QVERIFY(got);
    QCOMPARE(qint64(got->limit), limit);
    QCOMPARE(qint64(got->room()), room);
}

void TestToolRunner::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Asking for the "Linux" layout keeps the tool names free of a suffix on every platform;
    // argumentOrder() and decoders() rely on that when they build the paths themselves.
    m_reg = ToolRegistry::forToolsFolder(m_dir.path(), "Linux");
    // JXLINFO_PATH is left out because extensionJxl() writes a new fake there for each row.
    for (const QString& t : {m_reg.CJXL_PATH, m_reg.DJXL_PATH, m_reg.CJPEGLI_PATH, m_reg.IMAGE_MAGICK_PATH,
                             m_reg.AVIFENC_PATH, m_reg.AVIFDEC_PATH, m_reg.OXIPNG_PATH})
        QVERIFY(writeRecordingTool(t));
    klog::setSink(&capture);
}

// Qt Test runs this after each test function and each data row, also after a failed one. Tests may
// therefore lower the threshold and leave it lowered.
void TestToolRunner::cleanup()
{
    g_lines.clear();
    klog::setThreshold(klog::Level::Warning);
}

void TestToolRunner::parseArgs_data()
{
    QTest::addColumn<QStringList>("in");
    QTest::addColumn<QStringList>("out");
    QTest::newRow("option and value") << QStringList{"-q 90"} << QStringList{"-q", "90"};
    QTest::newRow("messy custom text") << QStringList{"  -a   b \t-c  "} << QStringList{"-a", "b", "-c"};
    // Blank elements must vanish. Passed on as empty arguments, they could be taken for a file
    // name. The last element splits at its space but not at its equals sign.
    QTest::newRow("empty and blank elements") << QStringList{"", "   ", "-x strip=exif"}
                                              << QStringList{"-x", "strip=exif"};
    QTest::newRow("order kept") << QStringList{"-e 7", "--num_threads=2", "-x strip=xmp"}
                                << QStringList{"-e", "7", "--num_threads=2", "-x", "strip=xmp"};
    QTest::newRow("nothing") << QStringList{} << QStringList{};
}

void TestToolRunner::parseArgs()
{
    QFETCH(QStringList, in);
    QFETCH(QStringList, out);
    QCOMPARE(ToolRunner::parseArgs(in), out);
}

void TestToolRunner::argumentOrder_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("optionsFirst");
    QTest::newRow("avifenc") << "avifenc" << true;
    QTest::newRow("cjxl") << "cjxl" << false;
    QTest::newRow("djxl") << "djxl" << false;
    QTest::newRow("cjpegli") << "cjpegli" << false;
    QTest::newRow("magick") << "magick" << false;
    QTest::newRow("avifdec") << "avifdec" << false;
}

// Only the options go through the splitting; the two paths stay whole. For cjxl the call becomes:
// tool, "/in/a b.png", -q, 80, --extra, one, /out/c.x. Neither path has to exist, as the fake just
// records what it gets.
void TestToolRunner::argumentOrder()
{
    QFETCH(QString, tool);
    QFETCH(bool, optionsFirst);
    const ToolRunner runner(m_reg);
    const QString path = m_dir.filePath(tool);
    runner.convert(path, "/in/a b.png", "/out/c.x", {"-q 80", "  --extra   one  "}, 3);
    const QStringList opts{"-q", "80", "--extra", "one"};
    const QStringList expected = optionsFirst ? QStringList{path} + opts + QStringList{"/in/a b.png", "/out/c.x"}
                                              : QStringList{path, "/in/a b.png"} + opts + QStringList{"/out/c.x"};
    QCOMPARE(recordedCall(path), expected);
}

// With a single path there is no input and output to tell apart: the options come first and the
// file goes last.
void TestToolRunner::optimizeOrder()
{
    const ToolRunner runner(m_reg);
    runner.optimize(m_reg.OXIPNG_PATH, "/t/x.png", {"-o 2", "-t 4", "--strip safe"});
    QCOMPARE(recordedCall(m_reg.OXIPNG_PATH),
             (QStringList{m_reg.OXIPNG_PATH, "-o", "2", "-t", "4", "--strip", "safe", "/t/x.png"}));
}

void TestToolRunner::argumentsReachToolUnsplitAndUnquoted()
{
    // Paths are never split or quoted: shell characters arrive literally.
    const QStringList odd{m_reg.CJXL_PATH, "-leading dash.png", "quote'\"$HOME`x`;|&.png", "new\nline.jxl", "ünï.jxl"};
    // The list goes to the process as it is, program first, without passing through parseArgs. The
    // recorded call must therefore equal the list itself.
    runProcess(odd);
    QCOMPARE(recordedCall(m_reg.CJXL_PATH), odd);
}

// The "-j 3" of avifdec stays one element here; parseArgs splits it only when the tool is run.
// Upper-case rows show that the extension's case plays no part.
void TestToolRunner::decoders_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("args");
    QTest::newRow("png") << "png" << "magick" << QStringList{};
    QTest::newRow("PNG upper") << "PNG" << "magick" << QStringList{};
    QTest::newRow("jxl") << "jxl" << "djxl" << QStringList{"--num_threads=3"};
    QTest::newRow("avif") << "AVIF" << "avifdec" << QStringList{"-j 3"};
    QTest::newRow("heic") << "heic" << "magick" << QStringList{};
    QTest::newRow("tif") << "tif" << "magick" << QStringList{};
}

void TestToolRunner::decoders()
{
    QFETCH(QString, ext);
    QFETCH(QString, tool);
    QFETCH(QStringList, args);
    const ToolRunner runner(m_reg);
    const QString decoder = runner.getDecoder(ext);
    QCOMPARE(decoder, m_dir.filePath(tool));
    // The arguments are chosen by the decoder's path, not by the extension, so the path must be
    // the one getDecoder() returned.
    QCOMPARE(runner.getDecoderArgs(decoder, 3), args);
}

void TestToolRunner::unknownDecoderIsC4()
{
    const ToolRunner runner(m_reg);
    for (const QString ext : {"apng", "APNG", "txt", ""}) {
        try {
            runner.getDecoder(ext);
            QFAIL("no exception");
        } catch (const GenericException& e) {
            QCOMPARE(e.id(), QString("C4"));
            // The message carries the extension in lower case: "APNG" gives "Decoder for apng was
            // not found".
            QCOMPARE(e.msg(), QString("Decoder for %1 was not found").arg(ext.toLower()));
        }
    }
}

// The answer is jpg only when the reconstruction line appears on standard output. The same line on
// standard error, a plain description or a failing tool that prints nothing all fall back to png.
void TestToolRunner::extensionJxl_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("pre");  // the same for the compiled fake
    QTest::addColumn<QString>("ext");
    QTest::newRow("marker") << QByteArray("echo 'JPEG XL image, 8x8'; echo 'JPEG bitstream reconstruction data available'")
                            << QStringList{"out JPEG XL image, 8x8", "out JPEG bitstream reconstruction data available", "exit 0"}
                            << "jpg";
    QTest::newRow("no marker") << QByteArray("echo 'JPEG XL image, 8x8, lossy'")
                               << QStringList{"out JPEG XL image, 8x8, lossy", "exit 0"} << "png";
    QTest::newRow("marker on stderr only") << QByteArray("echo 'JPEG bitstream reconstruction data available' >&2")
                                           << QStringList{"err JPEG bitstream reconstruction data available", "exit 0"}
                                           << "png";
    QTest::newRow("silent") << QByteArray("exit 1") << QStringList{"exit 1"} << "png";
}

void TestToolRunner::extensionJxl()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, pre);
    QFETCH(QString, ext);
#ifdef Q_OS_WIN
    QVERIFY(writeCompiledFake(m_reg.JXLINFO_PATH, {}, pre));
#else
    QVERIFY(writeScript(m_reg.JXLINFO_PATH, body + "\n"));
#endif
    QCOMPARE(ToolRunner(m_reg).getExtensionJxl("/x.jxl"), ext);
}

// The empty text of the Windows row matches any message, so there just the tool's path is really
// checked. On Linux, running a folder is refused with the same words as a file without the execute
// bit.
void TestToolRunner::unstartableToolIsOSError_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("text");
#ifdef Q_OS_WIN
    QTest::newRow("missing") << "missing" << "File not found";
    QTest::newRow("not a program") << "noexec" << "";  // ERROR_BAD_EXE_FORMAT, in the system's words
    QTest::newRow("a folder") << "folder" << "File not found";
#else
    QTest::newRow("missing") << "missing" << "No such file or directory";
    QTest::newRow("not executable") << "noexec" << "Permission denied";
    QTest::newRow("a folder") << "folder" << "Permission denied";
#endif
}

void TestToolRunner::unstartableToolIsOSError()
{
    QFETCH(QString, setup);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const ToolRegistry reg = ToolRegistry::forToolsFolder(dir.path(), "Linux");
    // For "missing" neither branch applies and the folder stays empty. A file made by QFile has no
    // execute bit, which is all that "noexec" needs.
    if (setup == "noexec") {
        QFile f(reg.CJXL_PATH);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    } else if (setup == "folder") {
        QVERIFY(QDir().mkpath(reg.CJXL_PATH));
    }
    try {
        ToolRunner(reg).convert(reg.CJXL_PATH, "/a.png", "/a.jxl");
        QFAIL("no exception");
    } catch (const OSError& e) {
        QVERIFY2(e.text().contains(text), qPrintable(e.text()));
        QVERIFY2(e.text().contains(reg.CJXL_PATH), qPrintable(e.text()));
    }
}

void TestToolRunner::outputCapture()
{
#ifdef Q_OS_WIN
    QSKIP("its tools are shell scripts");
#endif
    const QString tool = m_dir.filePath("talker");
    QVERIFY(writeScript(tool, "echo out-$1; echo err-$1 >&2\n"));
    // Only standard output is returned, with its line break kept; err-x must not be mixed in.
    QCOMPARE(runProcessOutput({tool, "x"}), QByteArray("out-x\n"));
    // With the threshold lowered, the command line and both streams are logged.
    klog::setThreshold(klog::Level::Debug);
    runProcess({tool, "y"});
    QVERIFY(g_lines.size() >= 3);
    QVERIFY(g_lines[0].startsWith("[INFO] Running command: "));
    QVERIFY(g_lines.contains("[DEBUG] out-y\n"));
    QVERIFY(g_lines.contains("[DEBUG] err-y\n"));
    // The working directory is honoured.
    QTemporaryDir cwd;
    const QString pwd = m_dir.filePath("pwd");
    // $0 is the script's full path, so the answer lands beside the script and can be found
    // whatever the working directory was.
    QVERIFY(writeScript(pwd, "pwd > \"$0.where\"\n"));
    runProcess({pwd}, cwd.path());
    QFile where(pwd + ".where");
    QVERIFY(where.open(QIODevice::ReadOnly));
    // The temporary path may contain symbolic links, while pwd reports the resolved folder, hence
    // the canonical path.
    QCOMPARE(where.readAll().trimmed(), QDir(cwd.path()).canonicalPath().toUtf8());
}

void TestToolRunner::undecodableOutputLogsOneError()
{
#ifdef Q_OS_WIN
    QSKIP("its tool is a shell script");
#endif
    const QString tool = m_dir.filePath("binary");
    QVERIFY(writeScript(tool, "printf 'ok\\377\\376'; printf 'more\\377' >&2\n"));
    // Both streams end in bytes that can't occur in UTF-8, yet one process may log one error only.
    // The count holds because the command line itself is an info message, hidden at the Warning
    // threshold.
    runProcess({tool});
    QCOMPARE(g_lines.size(), 1);
    QVERIFY(g_lines[0].startsWith("[ERROR] Failed to decode process output. "));
    g_lines.clear();
    // The error is about logging text; the caller still gets the raw bytes unchanged.
    QCOMPARE(runProcessOutput({tool}), QByteArray("ok\xff\xfe"));
    QCOMPARE(g_lines.size(), 1);
    QVERIFY(utf8DecodeError("plain ascii, ünïcödé").isEmpty());
    // 0xC3 opens a two-byte sequence whose second byte is absent, so the text ends too early.
    QVERIFY(!utf8DecodeError("\xc3").isEmpty());
    QVERIFY(!utf8DecodeError("\xed\xa0\x80").isEmpty());  // a lone surrogate
}

void TestToolRunner::logLineFormat()
{
    QCOMPARE(klog::format(klog::Level::Warning, "[Items] x"), QString("[WARNING] [Items] x"));
    klog::warning("w");
    klog::info("hidden at the default threshold");
    klog::error("e");
    QCOMPARE(g_lines, (QStringList{"[WARNING] w", "[ERROR] e"}));
    klog::setThreshold(klog::Level::Info);
    ToolRunner::log("cmd", 4);
    ToolRunner::log("cmd");
    // The first two lines were compared above and are skipped. Without a number the prefix drops
    // the worker part.
    QCOMPARE(g_lines.mid(2), (QStringList{"[INFO] [Worker #4 - Convert] cmd", "[INFO] [Convert] cmd"}));
}

QTEST_GUILESS_MAIN(TestToolRunner)
#include "tst_tool_runner.moc"
