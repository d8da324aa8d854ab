/*
 * Checks the steps that could lose a user's file, partly by calling the engine's helpers directly
 * and partly through whole runs of the worker. The damage tests cut or alter real images byte by
 * byte and compare what readSourceFacts finds. The move, placeholder and list tests set up taken
 * names, links and duplicates by hand, while the delete and rename tests use fake encoders whose
 * output is known. The last test feeds generated oversized or implausible files to the real tools
 * under a memory ceiling, and expects one report row and no result.
 */
#include "core/files/placement.h"
#include "core/inspect/image_structure.h"
#include "core/files/unique_items.h"
#include "engine_support.h"

#include <QProcess>
#include <QTest>

#include <unistd.h>

using namespace engine_support;

// What keeps sources and results from being lost: damage found in a source's structure, the
// no-replace move, each file once, and a source deleted only while it is what was converted.
class TestSourceSafety : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void damage_data();
    void damage();
    void moveNoReplaceNeverReplaces();
    void eachFileOnce();
    void deleteOnlyWhatWasConverted_data();
    void deleteOnlyWhatWasConverted();
    void renameStepsOverFoldersAndLinks();
    void placeholdersAreExclusive();
    void bombsEndBeforeDecoding_data();
    void bombsEndBeforeDecoding();

private:
    // Makes an image once and reuses it by name. The arguments count only on the first call, so
    // one name must always go with the same arguments.
    QString image(const QString& name, const QStringList& magickArgs);
    QTemporaryDir m_tmp;
    // The real tools, used for making images and for the bomb rows. The tests that need a
    // predictable encoder make their own FakeTools.
    ToolRunner m_real{ToolRegistry::forToolsFolder(toolsDir(), "Linux")};
};

void TestSourceSafety::initTestCase()
{
    QVERIFY(QFileInfo(m_real.registry().IMAGE_MAGICK_PATH).isExecutable());
}

QString TestSourceSafety::image(const QString& name, const QStringList& magickArgs)
{
    const QString path = m_tmp.filePath(name);
    if (!QFileInfo::exists(path))
        m_real.runProcess(QStringList{m_real.registry().IMAGE_MAGICK_PATH} + magickArgs + QStringList{path});
    return path;
}

namespace {
// Replaces the whole content. The QFile closes when it goes out of scope, so the bytes are written
// out by the time the caller goes on.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(data);
}
}  // namespace

// Five bases with four states each give 20 rows, and five single cases follow. The expected text
// is compared in full, so a changed message in the reader must be changed here too.
void TestSourceSafety::damage_data()
{
    QTest::addColumn<QString>("base");       // a whole image made by ImageMagick
    QTest::addColumn<QString>("damage");     // what is done to it
    QTest::addColumn<QString>("expected");   // the reason found, or empty for a whole file
    QTest::addColumn<bool>("noImage");       // not a byte of image data: refused, not converted

    for (const char* base : {"photo.jpg", "progressive.jpg", "photo.png", "anim.gif", "photo.webp"}) {
        QTest::addRow("%s whole", base) << base << "none" << "" << false;
        QTest::addRow("%s cut at 40%%", base) << base << "cut" << "premature end of data" << false;
        // Cut where the image data begins (a download stopped after the headers).
        QTest::addRow("%s cut before its data", base) << base << "headers" << "premature end of data" << true;
        // Together with the row above this fixes the boundary: with no byte of image data the file
        // counts as having no image, with one byte it is merely damaged.
        QTest::addRow("%s one byte into its data", base) << base << "first-byte" << "premature end of data" << false;
    }
    QTest::newRow("jpg with bytes after the end") << "photo.jpg" << "trailer" << "" << false;
    QTest::newRow("png without IEND") << "photo.png" << "no-iend" << "premature end of data" << false;
    QTest::newRow("png with a bad checksum") << "photo.png" << "flip" << "bad checksum in PNG chunk IDAT" << false;
    // PNG bytes under a .jpg name: the damage is found only if the format is told from the content
    // and not from the extension.
    QTest::newRow("png named .jpg, cut") << "photo.png" << "cut-renamed" << "premature end of data" << false;
    // An empty file gives no damage text at all; only the noImageData flag marks it.
    QTest::newRow("empty webp") << "photo.webp" << "empty" << "" << true;
}

void TestSourceSafety::damage()
{
    QFETCH(QString, base);
    QFETCH(QString, damage);
    QFETCH(QString, expected);
    QFETCH(bool, noImage);
    // Noise compresses badly, which keeps the files large enough for the cuts and for the flipped
    // byte to land inside the image data.
    const QStringList photo{"-size", "320x200", "plasma:", "-seed", "5", "+noise", "Gaussian"};
    QString whole;
    if (base == "progressive.jpg")
        whole = image(base, photo + QStringList{"-interlace", "Plane"});
    else if (base == "anim.gif")
        whole = image(base, {"-size", "64x64", "-delay", "10", "xc:red", "xc:blue", "plasma:", "-seed", "2"});
    else
        whole = image(base, photo);
    QByteArray data = readFile(whole);
    QVERIFY(data.size() > 1000);

    // The edits below work on the bytes in memory and leave the shared image alone. Chopping 12
    // bytes removes exactly the IEND chunk: length, type and checksum of four bytes each, with no
    // data. The flip changes a byte 96 bytes into the first IDAT's data, so the chunk structure
    // stays whole and only the checksum is wrong.
    QString name = QStringLiteral("case_%1").arg(base);
    if (damage == "cut" || damage == "cut-renamed")
        data.truncate(data.size() * 4 / 10);
    else if (damage == "trailer")
        data += QByteArray(300, 'z');
    else if (damage == "no-iend")
        data.chop(12);
    else if (damage == "flip")
        data[data.indexOf("IDAT") + 100] ^= 0x55;
    else if (damage == "empty")
        data.clear();
    else if (damage == "headers" || damage == "first-byte") {
        // Where each format's first image data byte is.
        qsizetype at = -1;
        if (base.endsWith(".jpg")) {
            const qsizetype sos = data.indexOf("\xFF\xDA");
            // The two bytes after the marker are the header's length, high byte first, and they
            // count themselves. For three components that is 00 0C = 12, so the data starts at sos
            // + 2 + 12.
            at = sos + 2 + (uchar(data[sos + 2]) << 8 | uchar(data[sos + 3]));
        } else if (base.endsWith(".png")) {
            // A chunk's data follows its four-letter type directly; the length stands before the
            // type.
            at = data.indexOf("IDAT") + 4;
        } else if (base.endsWith(".gif")) {
            const auto u = [&](qsizetype i) { return uchar(data[i]); };
            // Six signature bytes and seven of screen descriptor make 13. If the top bit of byte
            // 10 is set, a global colour table follows: with 1 in the low three bits it has 4
            // entries of 3 bytes, so i becomes 25.
            qsizetype i = 13 + ((u(10) & 0x80) ? 3 * (qsizetype(1) << ((u(10) & 7) + 1)) : 0);
            while (u(i) == 0x21) {  // extensions: label, then sub-blocks
                i += 2;
                // Each sub-block is a size byte and that many bytes, and a zero size ends the
                // list. For a graphic control extension, 21 F9 04, four bytes and 00, i moves by
                // 2, then 5, then 1, which is 8 in all.
                while (u(i) != 0)
                    i += 1 + u(i);
                ++i;
            }
            // After the extensions an image descriptor must follow. It is 10 bytes long with its
            // flags in the last one, and the offsets below depend on standing at its start.
            QCOMPARE(u(i), uchar(0x2C));
            const uchar flags = u(i + 9);
            // past the LZW code size and the first sub-block's size
            at = i + 10 + ((flags & 0x80) ? 3 * (qsizetype(1) << ((flags & 7) + 1)) : 0) + 2;
        } else {
            // A RIFF chunk starts with a four-byte name and a four-byte size, so its content
            // begins 8 bytes after the name does.
            at = data.indexOf("VP8") + 8;
        }
        // The offset must lie inside the file, or truncating there would take nothing away.
        QVERIFY(at > 0 && at < data.size());
        data.truncate(at + (damage == "first-byte" ? 1 : 0));
    }
    if (damage == "cut-renamed")
        name = "case_png_named.jpg";
    // The kind of damage goes in front, as in cut_case_photo.jpg, so no row overwrites the file of
    // another.
    name = damage + "_" + name;
    const QString path = m_tmp.filePath(name);
    writeAll(path, data);

    const SourceFacts facts = readSourceFacts(path);
    // Damage is optional; value_or turns "none found" into the empty string that the table uses
    // for it.
    QCOMPARE(facts.damage.value_or(QString()), expected);
    QCOMPARE(facts.noImageData, noImage);
}

void TestSourceSafety::moveNoReplaceNeverReplaces()
{
    const QString dir = m_tmp.filePath("move");
    QDir().mkpath(dir + "/elsewhere");
    const QString a = dir + "/a.tmp", b = dir + "/b.tmp", taken = dir + "/taken.jxl";
    writeAll(a, "AAAA");
    writeAll(taken, "theirs");

    // The refusal must leave both sides alone: the file at the target keeps its content and the
    // temporary one is still there to be moved elsewhere.
    QCOMPARE(moveNoReplace(a, taken), std::make_error_code(std::errc::file_exists));
    QCOMPARE(readFile(taken), QByteArray("theirs"));
    QCOMPARE(readFile(a), QByteArray("AAAA"));

    // A dangling link at the name is taken too, and nothing is written where it points.
    QVERIFY(QFile::link(dir + "/elsewhere/planted.jxl", dir + "/link.jxl"));
    QCOMPARE(moveNoReplace(a, dir + "/link.jxl"), std::make_error_code(std::errc::file_exists));
    QVERIFY(!QFileInfo::exists(dir + "/elsewhere/planted.jxl"));

    // The same source, refused twice above, now moves to a free name, which also shows that the
    // refusals did not use it up.
    QCOMPARE(moveNoReplace(a, dir + "/free.jxl"), std::error_code());
    QCOMPARE(readFile(dir + "/free.jxl"), QByteArray("AAAA"));
    QVERIFY(!QFileInfo::exists(a));

    // The counterpart that may overwrite. It needs a second file because a.tmp is gone after the
    // move above.
    writeAll(b, "BB");
    QCOMPARE(moveReplace(b, taken), std::error_code());
    QCOMPARE(readFile(taken), QByteArray("BB"));
}

void TestSourceSafety::eachFileOnce()
{
    const QString dir = m_tmp.filePath("once");
    QVERIFY(touch(dir + "/pics/a.png") && touch(dir + "/pics/b.png"));
    QVERIFY(QFile::link(dir + "/pics/a.png", dir + "/link.png"));
    const QString pics = dir + "/pics";
    const QList<Item> given{{pics + "/a.png", pics},        {pics + "/b.png", pics},
                            {pics + "/a.png", dir},         // the same file from another drop
                            {pics + "/./b.png", pics},      // the same path spelled otherwise
                            {dir + "/link.png", dir},       // a link to a file already listed
                            {dir + "/gone.png", dir},       // cannot be resolved: kept as given
                            {dir + "/gone.png", dir}};
    QSet<QString> canonical;
    // Seven entries go in and three come out, in their first order. The first mention wins and
    // keeps its own folder: a.png stays with pics although it came again with dir.
    const QList<Item> kept = uniqueItems(given, &canonical);
    QCOMPARE(kept, (QList<Item>{{pics + "/a.png", pics}, {pics + "/b.png", pics}, {dir + "/gone.png", dir}}));
    QVERIFY(canonical.contains(QFileInfo(pics + "/a.png").canonicalFilePath()));
}

// The fake encoder saves over its source the way an editor or a sync client does, while the
// conversion runs.
void TestSourceSafety::deleteOnlyWhatWasConverted_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("sourceKept");
    QTest::newRow("untouched") << "none" << false;
    QTest::newRow("replaced by a new file") << "replace" << true;
    QTest::newRow("rewritten in place") << "append" << true;
}

// The result must be there in every case; only the fate of the source depends on the edit. A
// source that changed must be kept with its new content, since the result was made from the old
// one.
void TestSourceSafety::deleteOnlyWhatWasConverted()
{
    QFETCH(QString, edit);
    QFETCH(bool, sourceKept);
    FakeTools fakes;
    // The loop leaves the last argument in $last, which is the output path, while $1 is the
    // source. "replace" puts a different file under the old name; "append" keeps the same file and
    // makes it longer, so the two are changes of different kinds.
    QVERIFY(writeScript(fakes.reg.CJXL_PATH, R"(for last; do :; done
printf 'data' > "$last"
case ")" + edit.toUtf8() + R"(" in
replace) printf 'new content' > "$1.new"; mv "$1.new" "$1";;
append) printf 'more' >> "$1";;
esac
)"));
    const QString dir = m_tmp.filePath("edit_" + edit);
    const QString src = dir + "/a.png";
    QVERIFY(touch(src, "original"));
    const Report r = runWorker(fakes.reg, src,
                               paramsFrom(R"({"format":"JPEG XL","delete_original":true,"delete_original_mode":"Permanently","verify":false})"));
    QCOMPARE(readFile(dir + "/a.jxl"), QByteArray("data"));
    QCOMPARE(QFileInfo::exists(src), sourceKept);
    if (sourceKept) {
        QCOMPARE(r.rows, QStringList{"P3|The file changed during conversion; it was kept.|a.png"});
        // Existence alone would not be enough: the edited content has to survive, not a restored
        // copy of the old one.
        QVERIFY(readFile(src) != "original");
    } else {
        QVERIFY(r.ok());
    }
}

// Something at the free-looking name that is not a file (a folder, a dangling link) makes the
// no-replace move refuse it; Rename steps on to the next name, Skip skips.
void TestSourceSafety::renameStepsOverFoldersAndLinks()
{
    FakeTools fakes;
    const QString dir = m_tmp.filePath("steps");
    QVERIFY(touch(dir + "/a.png"));
    // a.jxl is a folder and "a (1).jxl" a dangling link, so "a (2).jxl" is the first name that is
    // really free.
    QVERIFY(QDir().mkpath(dir + "/a.jxl"));
    QVERIFY(QFile::link(dir + "/elsewhere/planted.jxl", dir + "/a (1).jxl"));
    Report r = runWorker(fakes.reg, dir + "/a.png", paramsFrom(R"({"format":"JPEG XL","if_file_exists":"Rename"})"));
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    QCOMPARE(readFile(dir + "/a (2).jxl"), QByteArray("data"));
    QVERIFY(!QFileInfo::exists(dir + "/elsewhere/planted.jxl"));

    // Clears the first result and puts a dangling link in place of the folder, so that Skip meets
    // a taken name at its very first choice.
    QVERIFY(QFile::remove(dir + "/a (2).jxl"));
    QVERIFY(QDir(dir).rmdir("a.jxl"));
    QVERIFY(QFile::link(dir + "/elsewhere/planted.jxl", dir + "/a.jxl"));
    r = runWorker(fakes.reg, dir + "/a.png", paramsFrom(R"({"format":"JPEG XL","if_file_exists":"Skip"})"));
    QVERIFY(r.ok());
    QVERIFY(!QFileInfo::exists(dir + "/elsewhere/planted.jxl"));
    // Neither link appears in this list, so they are checked separately below: both must still be
    // links, not files written over them.
    QCOMPARE(filesIn(dir), QStringList{"a.png"});
    QVERIFY(QFileInfo(dir + "/a.jxl").isSymLink() && QFileInfo(dir + "/a (1).jxl").isSymLink());
}

// Qt Test finds the slots through the class's meta-object, so the two tests defined below this
// line run like the others.
QTEST_GUILESS_MAIN(TestSourceSafety)

void TestSourceSafety::placeholdersAreExclusive()
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath("a_123.jxl");
    // A std::error_code is false when there was no error, so this demands success.
    QVERIFY(!createPlaceholder(fresh));
    QVERIFY(isUntouchedPlaceholder(fresh));
    QCOMPARE(QFileInfo(fresh).size(), 0);
    // Taken names: a file (the placeholder itself), a dangling link to elsewhere, a folder.
    QCOMPARE(createPlaceholder(fresh), std::make_error_code(std::errc::file_exists));
    const QString elsewhere = dir.filePath("elsewhere.jxl");
    QVERIFY(QFile::link(elsewhere, dir.filePath("b_123.jxl")));
    QCOMPARE(createPlaceholder(dir.filePath("b_123.jxl")), std::make_error_code(std::errc::file_exists));
    // Creating the placeholder must not follow the dangling link; otherwise an empty file would
    // now exist at its target.
    QVERIFY(!QFileInfo::exists(elsewhere));
    QVERIFY(QDir(dir.path()).mkdir("c_123.jxl"));
    QCOMPARE(createPlaceholder(dir.filePath("c_123.jxl")), std::make_error_code(std::errc::file_exists));
    // A tool that opens it for writing, even writing nothing, leaves no placeholder.
    QFile tool(fresh);
    // The file is empty before and after this, so isUntouchedPlaceholder cannot go by size alone.
    QVERIFY(tool.open(QIODevice::WriteOnly | QIODevice::Truncate));
    tool.close();
    QVERIFY(!isUntouchedPlaceholder(fresh));
}

// The expected text lacks the file name, which the test adds. The figures in the messages are
// worked out from the headers and sizes that make_bombs.py writes, so script and table must change
// together.
void TestSourceSafety::bombsEndBeforeDecoding_data()
{
    QTest::addColumn<QString>("bomb");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("row");  // the row's id and message
    const QString tooLarge = "Image too large: %1 (the limit is 1000000000 pixels).";
    // 32000 x 32000 is 1024000000 pixels, just over the limit. The 30000 x 30000 images further
    // down have 900000000 and pass it, so they must be caught by another rule.
    QTest::newRow("jxl declaring 32000 x 32000 -> png")
        << "bomb_32000.jxl" << R"({"format":"PNG"})" << "S6|" + tooLarge.arg("32000 x 32000 pixels");
    QTest::newRow("jxl declaring 32000 x 32000 -> jxl")
        << "bomb_32000.jxl" << R"({"format":"JPEG XL"})" << "S6|" + tooLarge.arg("32000 x 32000 pixels");
    QTest::newRow("jxl container declaring 32000 x 32000")
        << "bomb_32000_box.jxl" << R"({"format":"PNG"})" << "S6|" + tooLarge.arg("32000 x 32000 pixels");
    QTest::newRow("gif of 5000 frames of 1000 x 1000")
        << "bomb_5000_frames.gif" << R"({"format":"WebP"})"
        << "S9|Image too large: 5000 frames of up to 1000 x 1000 pixels, 5000000000 pixels in all (the limit is 1000000000 pixels).";
    // All frames together stay under the pixel limit, but 500000000 pixels in 1000 bytes are
    // 500000 per byte, far above 4096.
    QTest::newRow("gif of 500 frames of 1000 x 1000, each cut to one pixel's data")
        << "bomb_500_frames.gif" << R"({"format":"WebP"})"
        << "S15|Implausible animation: 500 frames declare 500000000 pixels in 1000 bytes of image data (at most 4096 "
           "pixels per byte).";
    QTest::newRow("tiff of 5000 pages, counted with -ping")
        << "bomb_5000_pages.tiff" << R"({"format":"JPEG XL"})" << "CF3|Multipage images are not supported.";
    // The limit grows with the picture: 268435456 bytes plus 16 per pixel. 64 pixels add 1024,
    // giving 268436480; the 12000000 pixels of the next row add 192000000, giving 460435456.
    QTest::newRow("sparse 3 GB jpeg of 8 x 8 pixels")
        << "bomb_sparse.jpg" << R"({"format":"JPEG XL"})"
        << "S10|File too large: 3221225472 bytes for 64 pixels (the limit is 268436480 bytes).";
    QTest::newRow("sparse 20 GB png of 4000 x 3000 pixels")
        << "bomb_sparse.png" << R"({"format":"WebP"})"
        << "S10|File too large: 21474836480 bytes for 12000000 pixels (the limit is 460435456 bytes).";
    // Within the pixel limit, but a few bytes hold no gigapixel: refused before any decoder.
    QTest::newRow("tiff declaring 30000 x 30000 16-bit RGB")
        << "bomb_30000.tiff" << R"({"format":"JPEG XL"})"
        << "S13|Implausible image: 30000 x 30000 pixels in 138 bytes (at most 1000000 pixels per byte).";
    QTest::newRow("tiff declaring 30000 x 30000 8-bit grey")
        << "bomb_30000_grey.tiff" << R"({"format":"AVIF"})"
        << "S13|Implausible image: 30000 x 30000 pixels in 138 bytes (at most 1000000 pixels per byte).";
    QTest::newRow("jpeg 2000 declaring 30000 x 30000")
        << "bomb_30000.jp2" << R"({"format":"JPEG XL"})"
        << "S13|Implausible image: 30000 x 30000 pixels in 187 bytes (at most 1000000 pixels per byte).";
    // A decoder would make 20,000 passes over four million pixels.
    QTest::newRow("progressive jpeg of 20001 scans")
        << "bomb_scans.jpg" << R"({"format":"JPEG XL"})" << "S12|Too many scans: 20001 (the limit is 500).";
    QTest::newRow("sparse 2 GB jpeg of a start marker")
        << "bomb_sparse_marker.jpg" << R"({"format":"WebP"})"
        << "S10|File too large: 2147483648 bytes for an image without a readable header (the limit is 268435456 bytes).";
    // ExifTool runs out of its memory limit: the result without the metadata asked for is
    // not kept.
    QTest::newRow("png with a 1 GB zTXt, metadata preserved")
        << "bomb_ztxt.png" << R"({"format":"JPEG XL","misc":{"keep_metadata":"ExifTool - Preserve"}})"
        << "P4|ExifTool did not finish; the result was discarded.";
}

void TestSourceSafety::bombsEndBeforeDecoding()
{
    QFETCH(QString, bomb);
    QFETCH(QString, params);
    QFETCH(QString, row);
    const QString bombs = m_tmp.filePath("bombs");
    // The first row makes the whole set and the others reuse it. The folder's existence is all
    // that is checked, so a script that failed halfway fails only the first row here.
    if (!QFileInfo::exists(bombs)) {
        QProcess make;
        make.start("python3", {sourceDir() + "/tests/reliability/make_bombs.py", bombs});
        QVERIFY(make.waitForFinished(120000));
        QCOMPARE(make.exitCode(), 0);
    }
    QTemporaryDir work;
    const QString src = work.filePath(bomb);
    // A sparse copy: the 3 GB bomb takes no room.
    QCOMPARE(QProcess::execute("cp", {"--sparse=always", bombs + "/" + bomb, src}), 0);
    // The same tools as elsewhere, but with a memory ceiling, which the worker gets through the
    // batch context. The zTXt row relies on it: ExifTool has to run out of memory there.
    const ToolRunner limited(m_real.registry(), ToolLimits{{}, toolMemoryCeiling(1), {}});
    auto ctx = std::make_shared<BatchContext>(limited);
    const Report r = runWorker(m_real.registry(), src, paramsFrom(qPrintable(params)), {}, 1, {}, ctx);
    QCOMPARE(r.rows, QStringList{row + "|" + bomb});
    // The work folder is new for each row, so anything besides the source would be a result or a
    // leftover of this run.
    QCOMPARE(filesIn(work.path()), QStringList{bomb});
}

#include "tst_source_safety.moc"
