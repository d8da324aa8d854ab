#include "engine_support.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine_support;

// Whole runs of kestrova-cli where images could get lost: "Replace" among sources that share
// a name, two runs writing one folder, a stop while ExifTool works, inputs given twice,
// damaged sources.
class TestCliNoLoss : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void replaceLayouts_data();
    void replaceLayouts();
    void twoProcessesOneName();
    void stopDuringExifTool_data();
    void stopDuringExifTool();
    void eachFileOnce();
    void eachFileOnceInOneFolder();
    void damagedSourceWarns();
    void latin1Names();
    void hostileNames_data();
    void hostileNames();
    void relativeByteNames();
    void closedPipeStopsCleanly();
    void oneEventOneLine();
    void stateFilesCannotTakeItDown();

private:
    using Result = CliResult;
    Result cli(const QStringList& args, const QByteArray& params = {});
    QString colourOf(const QString& path) const;
    QString m_exe;
    QTemporaryDir m_tmp;
    ToolRunner m_real{ToolRegistry::forToolsFolder(toolsDir(), "Linux")};
};

void TestCliNoLoss::initTestCase()
{
    m_exe = QStringLiteral(KESTROVA_CLI_PATH);
    QVERIFY(QFileInfo(m_exe).isExecutable());
}

// Qt cannot list the names that are not UTF-8, so it cannot remove them either.
void TestCliNoLoss::cleanupTestCase()
{
    QProcess::execute("rm", {"-rf", m_tmp.path()});
}

TestCliNoLoss::Result TestCliNoLoss::cli(const QStringList& args, const QByteArray& params)
{
    return runCli(m_exe, args, params, m_tmp.path());
}

// The mean colour of an image, each channel rounded to a multiple of 32 so that lossy
// encodes of one solid colour compare equal.
QString TestCliNoLoss::colourOf(const QString& path) const
{
    const QByteArray out = m_real.runProcessOutput(
        {m_real.registry().IMAGE_MAGICK_PATH, path, "-resize", "1x1!", "-format",
         "%[fx:32*round(255*r/32)],%[fx:32*round(255*g/32)],%[fx:32*round(255*b/32)]", "info:"});
    return QString::fromUtf8(out).trimmed();
}

namespace {

QStringList filesBelow(const QString& dir)
{
    QStringList out;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(dir).relativeFilePath(it.next());
    out.sort();
    return out;
}
}  // namespace

// Every source image must exist afterwards as its source or as its own result, whatever the
// order in which the two threads take the files.
void TestCliNoLoss::replaceLayouts_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("deleteOriginal");
    for (const char* format : {"JPEG", "PNG", "WebP"})
        for (const bool del : {false, true})
            QTest::addRow("a.jpg a.png a.webp -> %s%s", format, del ? ", delete original" : "") << "stem" << format << del;
    for (const bool del : {false, true})
        QTest::addRow("two folders named pics, keep structure%s", del ? ", delete original" : "")
            << "folders" << "WebP" << del;
}

void TestCliNoLoss::replaceLayouts()
{
    QFETCH(QString, layout);
    QFETCH(QString, format);
    QFETCH(bool, deleteOriginal);
    const QString root = m_tmp.filePath(QStringLiteral("replace_%1_%2_%3").arg(layout, format).arg(deleteOriginal));
    const QString magick = m_real.registry().IMAGE_MAGICK_PATH;
    QStringList sources, inputs;
    QString params = QStringLiteral(R"({"format":"%1","if_file_exists":"Replace","delete_original":%2,)"
                                    R"("delete_original_mode":"Permanently")")
                         .arg(format, deleteOriginal ? "true" : "false");
    if (layout == "stem") {
        sources = {"a.jpg", "a.png", "a.webp"};
        inputs = {root};
    } else {
        sources = {"one/pics/x.png", "two/pics/x.png"};
        inputs = {root + "/one/pics", root + "/two/pics"};
        params += QStringLiteral(R"(,"custom_output_dir":true,"keep_dir_struct":true,"custom_output_dir_path":"%1/out")").arg(root);
    }
    params += "}";
    const QStringList colours{"red", "lime", "blue"};
    QSet<QString> wanted;
    for (int i = 0; i < sources.size(); ++i) {
        QDir().mkpath(QFileInfo(root + "/" + sources[i]).absolutePath());
        m_real.runProcess({magick, "-size", "32x32", "xc:" + colours[i], root + "/" + sources[i]});
        wanted << colourOf(root + "/" + sources[i]);
    }
    QCOMPARE(wanted.size(), sources.size());
    const QStringList before = filesBelow(root);

    const Result r = cli(QStringList{"--threads", "2"} + inputs, params.toUtf8());
    QVERIFY2(r.code == 0, qPrintable(r.err));

    const QStringList after = filesBelow(root);
    QSet<QString> found;
    for (const QString& f : after)
        found << colourOf(root + "/" + f);
    qInfo().noquote() << QTest::currentDataTag() << "| before:" << before.join(", ") << "| after:" << after.join(", ");
    for (const QString& c : std::as_const(wanted))
        QVERIFY2(found.contains(c), qPrintable(QStringLiteral("colour %1 exists nowhere; files: %2; log: %3")
                                                   .arg(c, after.join(", "), r.err)));
}

// Two runs whose sources (x/a.png, y/a.jpg) map to one result name in one custom folder; the
// first is held in its encoder while the second places its result. Neither result may replace
// the other, under any policy: the second result's name holds another source's result.
void TestCliNoLoss::twoProcessesOneName()
{
    FakeTools slow, quick;
    QVERIFY(writeScript(slow.reg.CJXL_PATH, R"(for last; do :; done
: > "$0.started"
for i in $(seq 400); do [ -f "$0.go" ] && break; sleep 0.05; done
printf 'AAAA' > "$last"
)"));
    QVERIFY(writeScript(quick.reg.CJXL_PATH, R"(for last; do :; done
printf 'BBBBBBBB' > "$last"
)"));
    const QString dir = m_tmp.filePath("two/out");
    const QString png = m_tmp.filePath("two/x/a.png"), jpg = m_tmp.filePath("two/y/a.jpg");
    QVERIFY(touch(png) && touch(jpg) && QDir().mkpath(dir));
    for (const char* policy : {"Rename", "Skip", "Replace"}) {
        QFile::remove(dir + "/a.jxl");
        QFile::remove(dir + "/a (1).jxl");
        QFile::remove(slow.reg.CJXL_PATH + ".go");
        QFile::remove(slow.reg.CJXL_PATH + ".started");
        const QString params = m_tmp.filePath(QStringLiteral("two_%1.json").arg(policy));
        QVERIFY(touch(params, QStringLiteral(R"({"format":"JPEG XL","if_file_exists":"%1"})").arg(policy).toUtf8()));

        QProcess first;
        first.start(m_exe, {"--params", params, "--tools-dir", slow.dir.path(), "-o", dir, png});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(slow.reg.CJXL_PATH + ".started"), 20000);
        const Result second = cli({"--params", params, "--tools-dir", quick.dir.path(), "-o", dir, jpg});
        QCOMPARE(second.code, 0);
        QVERIFY(touch(slow.reg.CJXL_PATH + ".go"));
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);

        QCOMPARE(readFile(dir + "/a.jxl"), QByteArray("BBBBBBBB"));
        QCOMPARE(readFile(dir + "/a (1).jxl"), QByteArray("AAAA"));
        QCOMPARE(filesIn(dir).size(), 2);
    }
}

// SIGTERM, to kestrova-cli alone or to its whole process group as a scheduler sends it, at
// several moments of a batch whose ExifTool step is slow: every result that has its final
// name carries ExifTool's work, and nothing temporary is left.
void TestCliNoLoss::stopDuringExifTool_data()
{
    QTest::addColumn<int>("afterMs");
    QTest::addColumn<bool>("wholeGroup");
    for (const int ms : {150, 350, 600, 800, 1100})
        for (const bool group : {false, true})
            QTest::addRow("%d ms, %s", ms, group ? "whole group" : "kestrova-cli") << ms << group;
}

void TestCliNoLoss::stopDuringExifTool()
{
    QFETCH(int, afterMs);
    QFETCH(bool, wholeGroup);
    FakeTools fakes;
    QVERIFY(writeScript(fakes.reg.EXIFTOOL_PATH, R"(for last; do :; done
sleep 0.3
printf ' wiped' >> "$last"
)"));
    const QString dir = m_tmp.filePath(QStringLiteral("stop_%1_%2").arg(afterMs).arg(wholeGroup));
    for (int i = 0; i < 5; ++i)
        QVERIFY(touch(dir + QStringLiteral("/p%1.png").arg(i)));
    const QString params = m_tmp.filePath("exiftool.json");
    QVERIFY(touch(params, R"({"format":"JPEG XL","misc":{"keep_metadata":"ExifTool - Wipe"}})"));

    QProcess proc;
    proc.setChildProcessModifier([] { ::setpgid(0, 0); });
    proc.start(m_exe, {"--params", params, "--tools-dir", fakes.dir.path(), "--threads", "1", dir});
    QVERIFY(proc.waitForStarted());
    QTest::qWait(afterMs);
    const pid_t pid = pid_t(proc.processId());
    ::kill(wholeGroup ? -pid : pid, SIGTERM);
    QVERIFY(proc.waitForFinished(30000));
    QVERIFY2(proc.exitCode() == 130 || proc.exitCode() == 0, proc.readAllStandardError().constData());

    int results = 0;
    for (const QString& f : filesIn(dir)) {
        if (f.endsWith(".png"))
            continue;
        QVERIFY2(QRegularExpression(R"(^p\d\.jxl$)").match(f).hasMatch(), qPrintable("left behind: " + f));
        QCOMPARE(readFile(dir + "/" + f), QByteArray("data wiped"));
        ++results;
    }
    QCOMPARE(filesIn(dir).size(), 5 + results);
    qInfo("%d of 5 results complete, the rest absent", results);
}

void TestCliNoLoss::eachFileOnce()
{
    const QString dir = m_tmp.filePath("once");
    QVERIFY(touch(dir + "/pics/a.png") && touch(dir + "/pics/b.png") && touch(dir + "/pics/sub/c.png"));
    QVERIFY(QFile::link(dir + "/pics/a.png", dir + "/link.png"));
    const QString list = dir + "/list.txt";
    QVERIFY(touch(list, (dir + "/pics/b.png\n" + dir + "/pics/b.png\n" + dir + "/pics/sub/c.png\n").toUtf8()));
    const Result r = cli({"--dry-run", dir + "/pics", dir + "/pics/a.png", dir + "/pics", dir + "/link.png",
                          "--files-from", list});
    QCOMPARE(r.code, 0);
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    for (const char* name : {"/pics/a.png\t", "/pics/b.png\t", "/pics/sub/c.png\t"})
        QCOMPARE(lines.filter(name).size(), 1);
}

// One folder given: a link to a file of it, and a sub-folder mounted again inside it (when
// this runs as root), still list each file once.
void TestCliNoLoss::eachFileOnceInOneFolder()
{
    const QString dir = m_tmp.filePath("once-one");
    QVERIFY(touch(dir + "/a.png") && touch(dir + "/x/c.png") && QDir().mkpath(dir + "/y"));
    QVERIFY(QFile::link(dir + "/a.png", dir + "/x/link.png"));
    const auto planned = [&] {
        const Result r = cli({"--dry-run", dir});
        return r.out.split('\n', Qt::SkipEmptyParts);
    };
    QStringList lines = planned();
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.filter("/a.png\t").size(), 1);
    QCOMPARE(lines.filter("/x/c.png\t").size(), 1);

    QVERIFY(QFile::remove(dir + "/x/link.png"));
    if (QProcess::execute("mount", {"--bind", dir + "/x", dir + "/y"}) != 0)
        QSKIP("cannot bind-mount here (not root)");
    lines = planned();
    QProcess::execute("umount", {dir + "/y"});
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.filter("/c.png\t").size(), 1);
}

// A JPEG cut short still decodes (the missing part grey): the result is made, and a warning
// row says the source is damaged. Only --strict turns it into a failing exit code.
void TestCliNoLoss::damagedSourceWarns()
{
    const QString dir = m_tmp.filePath("damaged");
    QDir().mkpath(dir);
    const QString whole = dir + "/whole.jpg";
    m_real.runProcess({m_real.registry().IMAGE_MAGICK_PATH, "-size", "256x256", "plasma:", "-seed", "4", whole});
    QByteArray data = readFile(whole);
    data.truncate(data.size() / 2);
    QVERIFY(touch(dir + "/cut.jpg", data));

    for (const bool strict : {false, true}) {
        for (const QString& f : filesIn(dir))
            if (f.endsWith(".jxl"))
                QFile::remove(dir + "/" + f);
        const Result r = cli((strict ? QStringList{"--strict"} : QStringList{}) + QStringList{dir});
        QCOMPARE(r.code, strict ? 1 : 0);
        QVERIFY2(r.err.contains("[W1] " + dir + "/cut.jpg: Source is damaged (premature end of data); the result may be incomplete."),
                 qPrintable(r.err));
        QVERIFY2(r.err.contains("2 converted, 0 failed, 0 canceled, 0 skipped (not an accepted image), 1 with warnings"),
                 qPrintable(r.err));
        QCOMPARE(filesIn(dir), (QStringList{"cut.jpg", "cut.jxl", "whole.jpg", "whole.jxl"}));
    }
}

// Names in ISO-8859-1 from old archives are not valid UTF-8. They are found by a folder scan
// and read from --files-from, converted, and their results keep the source's bytes.
void TestCliNoLoss::latin1Names()
{
    const QString dir = m_tmp.filePath("latin1");
    QDir().mkpath(dir);
    const QByteArray native = QFile::encodeName(dir);
    m_real.runProcess({m_real.registry().IMAGE_MAGICK_PATH, "-size", "16x16", "xc:orange", dir + "/plain.png"});
    QVERIFY(QFile::copy(dir + "/plain.png", dir + "/tmp1.png") && QFile::copy(dir + "/plain.png", dir + "/tmp2.png"));
    QCOMPARE(::rename(QFile::encodeName(dir + "/tmp1.png").constData(), (native + "/caf\xe9.png").constData()), 0);
    QCOMPARE(::rename(QFile::encodeName(dir + "/tmp2.png").constData(), (native + "/na\xefve.png").constData()), 0);
    // A folder of such a name, with such a file inside: Qt cannot even list it.
    QCOMPARE(::mkdir((native + "/Fotos \xfc").constData(), 0755), 0);
    QVERIFY(QFile::copy(dir + "/plain.png", dir + "/tmp3.png"));
    QCOMPARE(::rename(QFile::encodeName(dir + "/tmp3.png").constData(), (native + "/Fotos \xfc/b\xe4r.png").constData()), 0);
    auto exists = [&](const QByteArray& name) {
        struct stat st {};
        return ::stat((native + "/" + name).constData(), &st) == 0 && st.st_size > 0;
    };

    Result r = cli({"--threads", "2", dir});
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains("4 converted, 0 failed"), qPrintable(r.err));
    QVERIFY(exists("caf\xe9.jxl") && exists("na\xefve.jxl") && exists("plain.jxl") && exists("Fotos \xfc/b\xe4r.jxl"));

    // The same names read from a list, with the originals deleted after conversion.
    const QString list = m_tmp.filePath("latin1.txt");
    QVERIFY(touch(list, native + "/caf\xe9.png\n" + native + "/na\xefve.png\n"));
    r = cli({"--files-from", list}, R"({"format":"WebP","delete_original":true,"delete_original_mode":"Permanently"})");
    QVERIFY2(r.code == 0, qPrintable(r.err));
    QVERIFY2(r.err.contains("2 converted, 0 failed"), qPrintable(r.err));
    QVERIFY(exists("caf\xe9.webp") && exists("na\xefve.webp"));
    QVERIFY(!exists("caf\xe9.png") && !exists("na\xefve.png"));

    // To the trash: it takes the file under a readable name; the original name goes.
    QVERIFY(QFile::copy(dir + "/plain.png", dir + "/tmp4.png"));
    QCOMPARE(::rename(QFile::encodeName(dir + "/tmp4.png").constData(), (native + "/\xe9t\xe9.png").constData()), 0);
    const QString data = m_tmp.filePath("data");
    QProcess proc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data);
    proc.setProcessEnvironment(env);
    QVERIFY(touch(list, native + "/\xe9t\xe9.png\n"));
    QVERIFY(touch(m_tmp.filePath("trash.json"), R"({"format":"WebP","delete_original":true,"delete_original_mode":"To Trash"})"));
    proc.start(m_exe, {"--params", m_tmp.filePath("trash.json"), "--files-from", list});
    QVERIFY(proc.waitForFinished(60000));
    QVERIFY2(proc.exitCode() == 0, proc.readAllStandardError().constData());
    QVERIFY(exists("\xe9t\xe9.webp") && !exists("\xe9t\xe9.png"));
    const QStringList trashed = QDir(data + "/Trash/files").entryList(QDir::Files);
    QCOMPARE(trashed.size(), 1);
    QCOMPARE(readFile(data + "/Trash/files/" + trashed[0]), readFile(dir + "/plain.png"));
}

namespace {
// Names people's files have: from phones and browsers (emoji of every plane, "%20"), shells and
// scripts (brackets, "*", "?", "~", ":", "@", a leading "-" or "."), old archives (Latin-1),
// and whatever else a name may hold (tab, newline, backslash, NFC and NFD, 255 bytes).
QList<QByteArray> hostileStems()
{
    return {"photo%20one", "%d", "%03d", "%%", "a[1]", "star*", "what?", "~home", "time 12:30", "@list", "-lead",
            ".dot", "tab\there", "new\nline", "back\\slash", "caf\xc3\xa9", "cafe\xcc\x81", "caf\xe9",
            "\xf0\x9f\x93\xb7 camera", "\xf0\x9f\x92\x96", "\xe2\x98\x80 sun", "\xf0\x9f\x98\x80",
            "\xf0\xa0\x80\x80 plane2", QByteArray(250, 'n'), QByteArray(251, 'm')};
}

// Puts a copy of `image` at each name (bytes) in `folder` (bytes).
bool plant(const QString& image, const QByteArray& folder, const QList<QByteArray>& names)
{
    const QByteArray data = readFile(image);
    for (const QByteArray& n : names) {
        const QByteArray path = folder + "/" + n;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::write(fd, data.constData(), size_t(data.size())) != data.size())
            return false;
        ::close(fd);
    }
    return true;
}

// The names in a folder, as bytes, sorted.
QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> out;
    if (DIR* d = ::opendir(folder.constData())) {
        while (dirent* e = ::readdir(d))
            if (qstrcmp(e->d_name, ".") != 0 && qstrcmp(e->d_name, "..") != 0)
                out << QByteArray(e->d_name);
        ::closedir(d);
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Runs kestrova-cli in `cwd` with arguments given as bytes (names that are not UTF-8 included):
// each goes through the environment, which carries bytes as they are.
CliResult cliBytes(const QString& exe, const QByteArray& cwd, const QByteArrayList& args)
{
    QByteArray cmd = "cd \"$KCWD\" && exec \"$KEXE\"";
    ::setenv("KCWD", cwd.constData(), 1);
    ::setenv("KEXE", QFile::encodeName(exe).constData(), 1);
    for (int i = 0; i < args.size(); ++i) {
        const QByteArray var = "KARG" + QByteArray::number(i);
        ::setenv(var.constData(), args[i].constData(), 1);
        cmd += " \"$" + var + "\"";
    }
    QProcess proc;
    proc.start("/bin/sh", {"-c", QString::fromLatin1(cmd)});
    proc.waitForFinished(180000);
    for (int i = 0; i < args.size(); ++i)
        ::unsetenv(("KARG" + QByteArray::number(i)).constData());
    return {proc.exitCode(), QString::fromUtf8(proc.readAllStandardOutput()), QString::fromUtf8(proc.readAllStandardError())};
}
}  // namespace

void TestCliNoLoss::hostileNames_data()
{
    QTest::addColumn<QByteArrayList>("flags");
    QTest::addColumn<QByteArray>("ext");
    QTest::addColumn<bool>("relative");
    QTest::newRow("jxl, relative") << QByteArrayList{"-f", "jxl"} << QByteArray("jxl") << true;
    QTest::newRow("webp lossless, absolute") << QByteArrayList{"-f", "webp", "--lossless"} << QByteArray("webp") << false;
    QTest::newRow("avif downscaled") << QByteArrayList{"-f", "avif", "--resize", "50%"} << QByteArray("avif") << true;
    QTest::newRow("jpeg, ExifTool") << QByteArrayList{"-f", "jpeg", "--metadata", "exiftool-preserve"} << QByteArray("jpg") << false;
    QTest::newRow("png") << QByteArrayList{"-f", "png"} << QByteArray("png") << true;
    QTest::newRow("smallest lossless") << QByteArrayList{"-f", "smallest-lossless"} << QByteArray() << false;
    QTest::newRow("Target Score") << QByteArrayList{"-f", "webp", "--set", "quality_target=70"} << QByteArray("webp") << true;
}

// Each image lands once under its own name in the output folder (itself of a hostile name, given
// relative or absolute), its source deleted; nothing else is read or written.
void TestCliNoLoss::hostileNames()
{
    QFETCH(QByteArrayList, flags);
    QFETCH(QByteArray, ext);
    QFETCH(bool, relative);
    const QByteArray top = QFile::encodeName(m_tmp.filePath("hostile-" + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_')));
    const QByteArray in = top + "/in 100%[\xe9] \xf0\x9f\x93\xb1";
    const QByteArray out = top + "/out %d \xf0\x9f\x92\xaf \xe9";
    QCOMPARE(::mkdir(top.constData(), 0755), 0);
    QCOMPARE(::mkdir(in.constData(), 0755), 0);
    const QString image = m_tmp.filePath("hostile-source.png");
    if (!QFileInfo::exists(image))
        m_real.runProcess({m_real.registry().IMAGE_MAGICK_PATH, "-size", "24x16", "-seed", "4", "plasma:", "-depth", "8", image});
    QList<QByteArray> sources;
    for (const QByteArray& stem : hostileStems())
        sources << stem + ".png";
    QVERIFY(plant(image, in, sources));

    QByteArrayList args = flags;
    args << "--delete-original" << "permanent" << "--threads" << "2";
    args << "-o" << (relative ? out.mid(top.size() + 1) : out) << (relative ? in.mid(top.size() + 1) : in);
    const Result r = cliBytes(m_exe, top, args);
    const QString counts = QString("%1 converted, 0 failed").arg(sources.size());
    QVERIFY2(r.code == 0 && r.err.contains(counts), qPrintable(r.err));

    QCOMPARE(namesIn(in), QList<QByteArray>{});  // every source went, after its result was placed
    QList<QByteArray> results = namesIn(out);
    QCOMPARE(results.size(), sources.size());
    // A 255-byte source name ("m…m.png") takes a result name cut to fit 255 bytes.
    QList<QByteArray> stems;
    for (const QByteArray& name : results) {
        const qsizetype dot = name.lastIndexOf('.');
        QVERIFY2(ext.isEmpty() || name.mid(dot + 1) == ext, name.constData());
        QVERIFY(name.size() <= 255);
        stems << name.left(std::min<qsizetype>(dot, 250));
    }
    QList<QByteArray> expected;
    for (const QByteArray& stem : hostileStems())
        expected << stem.left(250);
    std::sort(expected.begin(), expected.end());
    std::sort(stems.begin(), stems.end());
    QCOMPARE(stems, expected);
    QCOMPARE(namesIn(top), (QList<QByteArray>{in.mid(top.size() + 1), out.mid(top.size() + 1)}));
}

// A relative name that is not UTF-8 (what a shell's glob gives) is that file, not the one whose
// name is its U+FFFD spelling.
void TestCliNoLoss::relativeByteNames()
{
    const QByteArray dir = QFile::encodeName(m_tmp.filePath("relative-bytes"));
    QCOMPARE(::mkdir(dir.constData(), 0755), 0);
    const QString image = m_tmp.filePath("relative-source.png");
    m_real.runProcess({m_real.registry().IMAGE_MAGICK_PATH, "-size", "16x16", "xc:teal", image});
    QVERIFY(plant(image, dir, {"caf\xe9.png", "caf\xef\xbf\xbd.png"}));
    const Result r = cliBytes(m_exe, dir, {"-f", "webp", "--delete-original", "permanent", "-o", "r\xe9sults", "caf\xe9.png"});
    QVERIFY2(r.code == 0 && r.err.contains("1 converted, 0 failed"), qPrintable(r.err));
    QCOMPARE(namesIn(dir), (QList<QByteArray>{"caf\xef\xbf\xbd.png", "r\xe9sults"}));
    QCOMPARE(namesIn(dir + "/r\xe9sults"), QList<QByteArray>{"caf\xe9.webp"});
}

// `kestrova-cli --json … | head -1`: the reader goes away, the batch stops as on Ctrl+C (the
// files under way are finished), nothing temporary stays, and the exit says so (141).
void TestCliNoLoss::closedPipeStopsCleanly()
{
    const QString dir = m_tmp.filePath("pipe");
    QDir().mkpath(dir);
    for (int i = 0; i < 24; ++i)
        m_real.runProcess({m_real.registry().IMAGE_MAGICK_PATH, "-size", "300x200", "-seed", QString::number(i), "plasma:",
                           dir + QString("/p%1.png").arg(i)});
    QProcess proc;
    proc.start("bash", {"-c", "\"$0\" --json -f avif --threads 2 --delete-original permanent \"$1\" | head -1 >/dev/null; "
                              "exit ${PIPESTATUS[0]}",
                        m_exe, dir});
    QVERIFY(proc.waitForFinished(120000));
    QCOMPARE(proc.exitCode(), 141);
    const QStringList files = filesIn(dir);
    QVERIFY2(files.filter(".kestrova-").isEmpty(), qPrintable(files.join(' ')));
    int sources = 0, results = 0;
    for (const QString& f : files) {
        sources += f.endsWith(".png");
        results += f.endsWith(".avif");
        QVERIFY2(QFileInfo(dir + "/" + f).size() > 0, qPrintable(f));
    }
    QCOMPARE(sources + results, 24);  // each image once: as its source, or as its whole result
    QVERIFY(sources > 0);
}

// A newline in a file name does not split its line on standard error.
void TestCliNoLoss::oneEventOneLine()
{
    const QString dir = m_tmp.filePath("lines");
    QVERIFY(touch(dir + "/bad\nname\\.png", "not an image"));
    const Result r = cli({"--threads", "1", dir});
    QCOMPARE(r.code, 1);
    const QStringList lines = r.err.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains("[F2] " + dir + "/bad\\nname\\\\.png: Conversion failed (output not found)."), qPrintable(r.err));
    QCOMPARE(lines.size(), 2);  // the row and the end line
}

// State files that once crashed or hung kestrova-cli: refused with a message, exit 2.
void TestCliNoLoss::stateFilesCannotTakeItDown()
{
    const QString dir = m_tmp.filePath("state");
    QVERIFY(touch(dir + "/in/a.png"));
    const QString nested = dir + "/OutputTab.json";
    QVERIFY(touch(nested, R"({"variables":)" + QByteArray(600000, '[') + QByteArray(600000, ']') + R"(,"widgets":{}})"));
    const QString fifo = dir + "/fifo.json";
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& file : {nested, fifo}) {
        const Result r = cli({"--params", file, "--dry-run", dir + "/in"});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(file + ": "), qPrintable(r.err));
    }
}

QTEST_GUILESS_MAIN(TestCliNoLoss)
#include "tst_cli_no_loss.moc"
