/*
 * Runs the real image tools and judges them by the files and text they produce. A test usually
 * paints a 48x32 gradient with make, converts it through m_run, then looks at the signature bytes
 * with head, at a tag with tagOf, or at sizes and printed output. The last two tests turn to
 * tool_check, giving it a folder of links whose entries they replace by copies, scripts or system
 * tools. Generated images share one folder, so a test that reuses a name overwrites the earlier
 * file.
 */
#include "core/tools/tool_check.h"
#include "core/tools/tool_runner.h"
#include "model/utils.h"

#include "engine_support.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <sys/resource.h>

using namespace test_support;

// Proves that every provisioned tool does what the engine will ask of it, with the exact
// argument forms the engine uses, on tiny images made here.
class TestToolsSelfCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cjxlOptions();
    void losslessJpegRoundTrip();
    void avifenc();
    void magickFormats_data();
    void magickFormats();
    void magickPageCount();
    void cjpegli();
    void oxipng();
    void ssimulacra2();
    void exiftool_data();
    void exiftool();
    void startupCheckOfSystemTools();
    void checkReadsBoundedOutput();

private:
    QString make(const QString& name, const QStringList& extra = {});
    QString tagOf(const QString& file, const QString& tag);
    QByteArray head(const QString& file, int n = 16);
    QTemporaryDir m_dir;
    // A copy of the registry inside m_run, taken in initTestCase so that the tests can name tool
    // paths briefly.
    ToolRegistry m_reg;
    ToolRunner m_run{ToolRegistry::forToolsFolder(toolsDir(), "Linux")};
};

void TestToolsSelfCheck::initTestCase()
{
    m_reg = m_run.registry();
    // If one tool is missing, this setup fails and Qt Test runs none of the tests, instead of
    // reporting a row of unclear conversion errors.
    for (const QString& t : {m_reg.CJXL_PATH, m_reg.DJXL_PATH, m_reg.JXLINFO_PATH, m_reg.CJPEGLI_PATH,
                             m_reg.IMAGE_MAGICK_PATH, m_reg.AVIFENC_PATH, m_reg.AVIFDEC_PATH, m_reg.OXIPNG_PATH,
                             m_reg.EXIFTOOL_PATH, m_reg.SSIMULACRA2_PATH})
        QVERIFY2(QFileInfo(t).isExecutable(), qPrintable(t + " is missing: run scripts/provision-tools.sh"));
}

// The extra arguments go between the generated gradient and the output path, where ImageMagick
// applies them to the result. They are not split, so an option and its value must be two elements,
// unlike in the lists given to convert. The extension of the name selects the format.
QString TestToolsSelfCheck::make(const QString& name, const QStringList& extra)
{
    const QString path = m_dir.filePath(name);
    m_run.runProcess(QStringList{m_reg.IMAGE_MAGICK_PATH, "-size", "48x32", "gradient:#f80-#08f"} + extra
                     + QStringList{path});
    return path;
}

QByteArray TestToolsSelfCheck::head(const QString& file, int n)
{
    QFile f(file);
    // A file that cannot be opened gives an empty array, so the caller's comparison fails. A short
    // file gives fewer than n bytes.
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

// Prints the bare value (-s3) of one tag; an absent tag gives an empty string. The program is
// started by a relative name, so the working directory must be its own folder and the file path
// must be absolute.
QString TestToolsSelfCheck::tagOf(const QString& file, const QString& tag)
{
    QProcess p;
    p.setWorkingDirectory(m_reg.EXIFTOOL_FOLDER_PATH);
    p.start("./" + m_reg.EXIFTOOL_BIN_NAME, {"-s3", "-" + tag, file});
    p.waitForFinished(-1);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

void TestToolsSelfCheck::cjxlOptions()
{
    const QString png = make("c.png");
    const QString jxl = m_dir.filePath("c.jxl");
    m_run.convert(m_reg.CJXL_PATH, png, jxl, {"-q 80", "-e 7", "--num_threads=1", "--modular=1", "-x strip=exif",
                                              "-x strip=xmp", "-x strip=jumbf"});
    QVERIFY(QFileInfo(jxl).size() > 0);
    // This file was encoded from PNG pixels, so it holds no JPEG data to rebuild and the answer is
    // png.
    QCOMPARE(m_run.getExtensionJxl(jxl), QString("png"));
}

void TestToolsSelfCheck::losslessJpegRoundTrip()
{
    const QString jpg = make("r.jpg", {"-quality", "85"});
    const QString jxl = m_dir.filePath("r.jxl");
    // Keeps the JPEG's own coded data rather than its pixels, which is what lets djxl rebuild the
    // file.
    m_run.convert(m_reg.CJXL_PATH, jpg, jxl, {"--lossless_jpeg=1", "-e 7", "--num_threads=1"});
    const QByteArray info = m_run.runProcessOutput({m_reg.JXLINFO_PATH, jxl});
    QVERIFY2(info.contains("JPEG bitstream reconstruction data available"), info.constData());
    QCOMPARE(m_run.getExtensionJxl(jxl), QString("jpg"));
    const QString back = m_dir.filePath("r.back.jpg");
    m_run.convert(m_reg.DJXL_PATH, jxl, back, m_run.getDecoderArgs(m_reg.DJXL_PATH, 1));
    QFile a(jpg), b(back);
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Equal hashes mean that the rebuilt JPEG matches byte for byte, not merely in its pixels.
    QCOMPARE(QCryptographicHash::hash(b.readAll(), QCryptographicHash::Sha256),
             QCryptographicHash::hash(a.readAll(), QCryptographicHash::Sha256));
    // And a JPEG XL decoded to PNG is a PNG.
    const QString png = m_dir.filePath("r.png");
    m_run.convert(m_reg.DJXL_PATH, jxl, png, m_run.getDecoderArgs(m_reg.DJXL_PATH, 1));
    QCOMPARE(head(png, 4), QByteArray("\x89PNG"));
}

void TestToolsSelfCheck::avifenc()
{
    const QString png = make("a.png");
    for (const QString y : {"444", "422", "420", "400"}) {
        const QString avif = m_dir.filePath("a" + y + ".avif");
        m_run.convert(m_reg.AVIFENC_PATH, png, avif, {"-q 60", "-s 8", "-j 1", "-y " + y, "--ignore-exif",
                                                      "--ignore-xmp"});
        // The first four bytes are the box size, which varies, so the comparison starts at offset
        // 4 and covers the box type and the brand.
        QCOMPARE(head(avif, 12).mid(4, 8), QByteArray("ftypavif"));
    }
    const QString decoded = m_dir.filePath("a.dec.png");
    m_run.convert(m_reg.AVIFDEC_PATH, m_dir.filePath("a420.avif"), decoded, {"-j 1"});
    QCOMPARE(head(decoded, 4), QByteArray("\x89PNG"));
}

void TestToolsSelfCheck::magickFormats_data()
{
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QByteArray>("magic");
    QTest::addColumn<int>("at");
    // The last column is the offset of the signature: a WebP file has "RIFF" and a four-byte size
    // in front of it, eight bytes in all.
    QTest::newRow("webp") << "webp" << QByteArray("WEBP") << 8;
    QTest::newRow("heic") << "heic" << QByteArray("ftyp") << 4;
    QTest::newRow("jp2") << "jp2" << QByteArray("jP  ") << 4;
    QTest::newRow("tiff") << "tiff" << QByteArray("II*") << 0;
    // The length is given because the signature contains zero bytes, at which a plain string would
    // end.
    QTest::newRow("ico") << "ico" << QByteArray("\0\0\1\0", 4) << 0;
    QTest::newRow("bmp") << "bmp" << QByteArray("BM") << 0;
    QTest::newRow("gif") << "gif" << QByteArray("GIF8") << 0;
    QTest::newRow("jpg") << "jpg" << QByteArray("\xff\xd8\xff") << 0;
}

void TestToolsSelfCheck::magickFormats()
{
    QFETCH(QString, ext);
    QFETCH(QByteArray, magic);
    QFETCH(int, at);
    // Written in the format its extension names (not PNG data under another name)...
    const QString file = make("m." + ext);
    // For webp this reads 8 + 4 = 12 bytes and drops the first 8, leaving "WEBP".
    QCOMPARE(head(file, at + magic.size()).mid(at), magic);
    // ...and read back.
    const QString png = m_dir.filePath("m." + ext + ".png");
    m_run.convert(m_reg.IMAGE_MAGICK_PATH, file, png, {"-quality 90"});
    QCOMPARE(head(png, 4), QByteArray("\x89PNG"));
    if (ext == "webp") {
        const QString lossless = m_dir.filePath("m.lossless.webp");
        m_run.convert(m_reg.IMAGE_MAGICK_PATH, png, lossless,
                      {"-define webp:lossless=true", "-define webp:thread-level=1", "-define webp:method=6"});
        // Offset 12 holds the name of the first chunk, which is VP8L when the image is coded
        // losslessly.
        QCOMPARE(head(lossless, 16).mid(12, 4), QByteArray("VP8L"));
    }
}

void TestToolsSelfCheck::magickPageCount()
{
    const QString a = make("p1.png"), b = make("p2.png");
    const QString tiff = m_dir.filePath("two.tiff");
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, a, b, tiff});
    // The format is printed once per page, so a file of two pages prints its count twice.
    QCOMPARE(m_run.runProcessOutput({m_reg.IMAGE_MAGICK_PATH, "identify", "-format", "%n\n", tiff}),
             QByteArray("2\n2\n"));
    const QString scaled = m_dir.filePath("scaled.png");
    // Half of 48x32 gives the 24x16 expected below.
    m_run.convert(m_reg.IMAGE_MAGICK_PATH, a, scaled, {"-filter Lanczos", "-resize 50%"});
    QCOMPARE(m_run.runProcessOutput({m_reg.IMAGE_MAGICK_PATH, "identify", "-format", "%wx%h", scaled}),
             QByteArray("24x16"));
}

void TestToolsSelfCheck::cjpegli()
{
    const QString png = make("j.png");
    for (const QString cs : {"444", "422", "420"}) {
        const QString jpg = m_dir.filePath("j" + cs + ".jpg");
        m_run.convert(m_reg.CJPEGLI_PATH, png, jpg, {"-q 85", "-p 0", "--chroma_subsampling=" + cs});
        QCOMPARE(head(jpg, 3), QByteArray("\xff\xd8\xff"));
    }
}

void TestToolsSelfCheck::oxipng()
{
    // Written with no compression, so that oxipng surely has something to gain.
    const QString png = make("o.png", {"-define", "png:compression-level=0"});
    // Taken before the call, because optimize rewrites the file in place.
    const qint64 before = QFileInfo(png).size();
    m_run.optimize(m_reg.OXIPNG_PATH, png, {"-o 2", "-t 1", "--strip safe"});
    QCOMPARE(head(png, 4), QByteArray("\x89PNG"));
    QVERIFY(QFileInfo(png).size() < before);
    QCOMPARE(m_run.runProcessOutput({m_reg.IMAGE_MAGICK_PATH, "identify", "-format", "%wx%h", png}),
             QByteArray("48x32"));
}

void TestToolsSelfCheck::exiftool_data()
{
    QTest::addColumn<QString>("ext");
    for (const char* e : {"jpg", "png", "webp", "avif", "jxl"})
        QTest::newRow(e) << e;
}

void TestToolsSelfCheck::exiftool()
{
    QFETCH(QString, ext);
    // Painted anew for each row, so no tag is left over from the row before.
    const QString src = make("tagged-src.jpg");
    const QString cwd = m_reg.EXIFTOOL_FOLDER_PATH;
    const QString exe = "./" + m_reg.EXIFTOOL_BIN_NAME;
    m_run.runProcess({exe, "-Artist=Ann Example", "-overwrite_original", src}, cwd);
    QCOMPARE(tagOf(src, "Artist"), QString("Ann Example"));

    const QString dst = m_dir.filePath("tagged." + ext);
    if (ext == "jxl") {
        // cjxl carries the source's Exif over (in a container, with a Brotli-compressed box).
        m_run.convert(m_reg.CJXL_PATH, src, dst, {"-q 90", "--lossless_jpeg=0"});
        QCOMPARE(tagOf(dst, "Artist"), QString("Ann Example"));
    } else {
        // This picture comes without the tag, so the Artist found later can only have been copied
        // from src.
        const QString png = make("tagged-" + ext + ".png");
        if (ext == "avif")
            m_run.convert(m_reg.AVIFENC_PATH, png, dst, {"-q 60"});
        else
            m_run.convert(m_reg.IMAGE_MAGICK_PATH, png, dst);
    }
    QVERIFY(QFileInfo(dst).size() > 0);

    m_run.runProcess({exe, "-all=", "-overwrite_original", dst}, cwd);
    // Shows that the removal worked, without which the copy checked next would prove nothing for
    // jxl, already tagged at this point.
    QCOMPARE(tagOf(dst, "Artist"), QString());
    m_run.runProcess({exe, "-tagsfromfile", src, "-overwrite_original", dst}, cwd);
    QCOMPARE(tagOf(dst, "Artist"), QString("Ann Example"));
    // Clears everything, then takes the file's own tags back except for the groups named with a
    // double dash. Only two things are checked afterwards: no backup copy is left and the image
    // still decodes.
    m_run.runProcess({exe, "-all=", "-tagsFromFile", "@", "--icc_profile:all", "--ColorSpace:all",
                      "-overwrite_original", dst}, cwd);
    QVERIFY(!QFileInfo::exists(dst + "_original"));
    // The image itself survives the edits.
    const QString check = m_dir.filePath("tagged-" + ext + ".check.png");
    m_run.convert(m_run.getDecoder(ext), dst, check);
    QCOMPARE(head(check, 4), QByteArray("\x89PNG"));
}

// The scorer of Target Score: 100 for the same picture, less for a coarse encode of it, one
// number on standard output.
void TestToolsSelfCheck::ssimulacra2()
{
    const QString png = m_dir.filePath("s.png");
    // The fixed seed gives the same picture on each run. Its fine detail suffers visibly at
    // quality 20, which the coarse score depends on.
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, "-seed", "5", "-size", "64x48", "plasma:", png});
    const QString jpg = m_dir.filePath("s.jpg");
    const QString back = m_dir.filePath("s-back.png");
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, png, "-quality", "20", jpg});
    // The JPEG is turned back into PNG so that both scorer inputs have the same format.
    m_run.runProcess({m_reg.IMAGE_MAGICK_PATH, jpg, back});
    const QString same = QString::fromLatin1(m_run.runProcessOutput({m_reg.SSIMULACRA2_PATH, png, png})).trimmed();
    const QString coarse = QString::fromLatin1(m_run.runProcessOutput({m_reg.SSIMULACRA2_PATH, png, back})).trimmed();
    QCOMPARE(same.toDouble(), 100.0);
    bool ok = false;
    QVERIFY2(coarse.toDouble(&ok) < 90.0 && ok, qPrintable(coarse));
}

// The macro needs only the class declaration, so the last two tests can be defined after it.
QTEST_GUILESS_MAIN(TestToolsSelfCheck)
// The check the program runs at start with KESTROVA_TOOLS=system: a folder of links into
// the provisioned tools stands in for /usr/bin; Debian 12's own avifenc is refused.
void TestToolsSelfCheck::startupCheckOfSystemTools()
{
    QTemporaryDir usrBin;
    const QDir bin(usrBin.path());
    QVERIFY(engine_support::linkTools(m_reg, usrBin.path()));
    // oxipng as a copy of its own, so that its modification time can change.
    QVERIFY(QFile::remove(bin.filePath("oxipng")));
    // Through a link, the time change further down would reach the provisioned oxipng itself.
    QVERIFY(QFile::copy(m_reg.OXIPNG_PATH, bin.filePath("oxipng")));
    const ToolRegistry system = ToolRegistry::forSystem(usrBin.path());
    QCOMPARE(system.AVIFENC_PATH, bin.filePath("avifenc"));
    QCOMPARE(system.EXIFTOOL_FOLDER_PATH, usrBin.path());
    // The cache folder does not exist yet; the first checkAll has to create it, or the file could
    // not be opened below.
    const QString cache = m_dir.filePath("cache/tool-checks.json");
    QList<tool_check::Result> results = tool_check::checkAll(system, cache);
    // The results come in a fixed order that the indexes below rely on: 0 cjxl, 1 djxl, 4
    // ImageMagick, 5 avifenc, 8 ssimulacra2.
    QCOMPARE(results.size(), 10);
    QCOMPARE(tool_check::problems(results), QStringList());
    QCOMPARE(results[5].tool, QString("avifenc"));
    QVERIFY(!results[5].version.isEmpty());

    // An unchanged tool is not checked again: a problem planted in the cache is believed...
    QFile f(cache);
    QVERIFY(f.open(QIODevice::ReadOnly));
    ordered_json j = ordered_json::parse(f.readAll().toStdString());
    f.close();
    j["oxipng"]["problems"] = {"planted"};
    j["cjxl"]["problems"] = {"planted too"};
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::fromStdString(j.dump()));
    f.close();
    // The problems follow the order of the checks, cjxl before oxipng, not the order in which they
    // were planted.
    QCOMPARE(tool_check::problems(tool_check::checkAll(system, cache)), (QStringList{"planted too", "planted"}));
    // ...until its file changes.
    QFile copy(bin.filePath("oxipng"));
    QVERIFY(copy.open(QIODevice::ReadWrite));
    // An explicit time a minute back makes the stamp differ even if the clock has hardly moved
    // since the copy was made.
    QVERIFY(copy.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    copy.close();
    // Only the changed tool is checked again; the planted entry for cjxl is still believed.
    QCOMPARE(tool_check::problems(tool_check::checkAll(system, cache)), QStringList{"planted too"});

    // A cache file of the wrong shape is checked over, not believed and not fatal.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Three kinds of damage: a number in place of an object, an object whose fields have the wrong
    // types, and an array. The other tools have no entry at all. The planted problems are gone
    // with the old content.
    f.write(R"({"cjxl": 5, "djxl": {"stamp": 1, "version": 2, "problems": [3]}, "oxipng": []})");
    f.close();
    QCOMPARE(tool_check::problems(tool_check::checkAll(system, cache)), QStringList());

    // A tool missing and one too old: each named with what it lacks.
    QVERIFY(QFile::remove(bin.filePath("ssimulacra2")));
    QVERIFY(QFile::remove(bin.filePath("avifenc")));
    // Stands in for an old avifenc: it answers --version with 0.11.1, and anything else with a
    // help text that lists just -j, -s and --ignore-exif.
    QVERIFY(writeScript(bin.filePath("avifenc"),
                        "case \"$1\" in --version) echo 'Version: 0.11.1 (aom [enc/dec]:v3.6.0)';;\n"
                        "*) printf '    -j,--jobs J : Jobs\\n    -s,--speed S : Speed\\n    --ignore-exif : no-op\\n';; esac\n"));
    results = tool_check::checkAll(ToolRegistry::forSystem(usrBin.path()), {});
    // The three options in the help text are not reported, while each one absent from it gets a
    // line of its own with the version.
    QCOMPARE(results[5].problems, (QStringList{"avifenc 0.11.1 has no -q", "avifenc 0.11.1 has no -y",
                                               "avifenc 0.11.1 has no --ignore-xmp"}));
    // The scorer serves Target Score alone: without it the tools still pass, with a note.
    QCOMPARE(results[8].problems, QStringList());
    QCOMPARE(results[8].note, QString("ssimulacra2 not found: Target Score is not available"));

    // Debian 12's own tools, when the machine has them: avifenc 0.11 takes the quality as
    // quantizers, djxl 0.7 refuses "--help -v -v" but has --num_threads, and ImageMagick 6
    // answers as convert and identify.
    if (QProcess::execute("sh", {"-c", "/usr/bin/avifenc --version | grep -q 'Version: 0\\.11'"}) == 0) {
        QVERIFY(QFile::remove(bin.filePath("avifenc")));
        QVERIFY(QFile::link("/usr/bin/avifenc", bin.filePath("avifenc")));
        results = tool_check::checkAll(ToolRegistry::forSystem(usrBin.path()), {});
        QCOMPARE(results[5].problems, QStringList());
        // Although it is of the same 0.11 series as the script above, it passes, and the result
        // records the different way of giving the quality.
        QCOMPARE(results[5].forms, QStringList{"quantizers"});
    }
    // The exit code is that of grep, so a machine without this tool or with another version skips
    // the block.
    if (QProcess::execute("sh", {"-c", "/usr/bin/djxl --version | grep -q 'v0\\.7'"}) == 0) {
        QVERIFY(QFile::remove(bin.filePath("djxl")));
        QVERIFY(QFile::link("/usr/bin/djxl", bin.filePath("djxl")));
        results = tool_check::checkAll(ToolRegistry::forSystem(usrBin.path()), {});
        QCOMPARE(results[1].problems, QStringList());
    }
    if (QProcess::execute("sh", {"-c", "/usr/bin/convert -version | grep -q 'ImageMagick 6'"}) == 0) {
        // magick has to go first, since the registry is expected to settle on convert when only
        // that is there.
        QVERIFY(QFile::remove(bin.filePath("magick")));
        QVERIFY(QFile::link("/usr/bin/convert", bin.filePath("convert")));
        QVERIFY(QFile::link("/usr/bin/identify", bin.filePath("identify")));
        // Built after the links have changed, because the paths it holds depend on which programs
        // the folder contains.
        ToolRegistry six = ToolRegistry::forSystem(usrBin.path());
        QCOMPARE(six.IMAGE_MAGICK_PATH, bin.filePath("convert"));
        // Here identify is a program of its own, not a subcommand of magick.
        QCOMPARE(six.identifyCommand(), QStringList{bin.filePath("identify")});
        results = tool_check::checkAll(six, {});
        QCOMPARE(results[4].problems, QStringList());
        QVERIFY2(results[4].version.startsWith("6."), qPrintable(results[4].version));
    }
}

// A tool whose help never ends is read past, not held: the check's memory stays flat.
void TestToolsSelfCheck::checkReadsBoundedOutput()
{
    QTemporaryDir usrBin;
    QVERIFY(engine_support::linkTools(m_reg, usrBin.path()));
    const QString cjxl = QDir(usrBin.path()).filePath("cjxl");
    QVERIFY(QFile::remove(cjxl));
    // The script ignores its arguments, so a query for the version or the help alike gets 400 MB
    // of zero bytes.
    QVERIFY(writeScript(cjxl, "head -c 400000000 /dev/zero\n"));
    const QList<tool_check::Result> results = tool_check::checkAll(ToolRegistry::forSystem(usrBin.path()), {});
    QVERIFY(!results[0].problems.isEmpty());
    rusage usage{};
    QVERIFY(getrusage(RUSAGE_SELF, &usage) == 0);
    // On Linux ru_maxrss is in kilobytes, so the limit is 200 MB, half of what one answer sends.
    // It is the peak of this process over its whole life, without its children, so memory used by
    // the earlier tests counts too.
    QVERIFY2(usage.ru_maxrss < 200 * 1024, qPrintable(QString::number(usage.ru_maxrss)));
}

#include "tst_tools_selfcheck.moc"
