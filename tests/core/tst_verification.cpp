/*
 * These tests convert small generated pictures with the real tools and look at what verification
 * does before a source is deleted. comparePictures is first tested alone on tiny handwritten PAM
 * files. The other tests make a source with ImageMagick, run it through runWorker and judge the
 * report together with the files left in the folder. To cause a corruption, a shell script takes
 * the place of one tool, calls the real one and spoils its work. Each case has a folder of its own
 * under one temporary directory, so the file lists show just what that case left behind.
 */
#include "core/engine/verification.h"
#include "engine_support.h"

#include <QCryptographicHash>
#include <QTest>

using namespace engine_support;

// A result is checked before its source is deleted: the corruptions a tool can cause are caught
// with the real tools, the source stays and the faulty result never gets a name.
class TestVerification : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void picturesCompare_data();
    void picturesCompare();
    void corruptionCaught_data();
    void corruptionCaught();
    void checkedAsTheTargetAllows_data();
    void checkedAsTheTargetAllows();
    void fingerprints();
    void earlierResultCheckedBeforeDeleting();

private:
    QString source(const QString& dir, const QString& kind);
    QTemporaryDir m_tmp;
    // Must stay declared before m_run, which is built from it: members are initialised in the
    // order they are declared.
    ToolRegistry m_reg = ToolRegistry::forToolsFolder(toolsDir(), "Linux");
    ToolRunner m_run{m_reg};
};

void TestVerification::initTestCase()
{
    // ImageMagick makes every source picture, so without it no conversion test could start. A
    // failure here makes Qt Test skip all the tests.
    QVERIFY(QFileInfo(m_reg.IMAGE_MAGICK_PATH).isExecutable());
}

namespace {
// A PAM file of `w` x 1 pixels with the given samples (bytes, or 16-bit values when maxval > 255).
QString pam(const QString& path, int channels, int maxval, const QList<int>& samples)
{
    // Indexed by the channel count, 1 to 4; the empty first entry only fills index 0.
    const char* types[] = {"", "GRAYSCALE", "GRAYSCALE_ALPHA", "RGB", "RGB_ALPHA"};
    // The width follows from the samples: six samples of three channels make WIDTH 2. The number
    // of samples must be a multiple of the channels, or the last ones lie outside the picture.
    QByteArray data = QStringLiteral("P7\nWIDTH %1\nHEIGHT 1\nDEPTH %2\nMAXVAL %3\nTUPLTYPE %4\nENDHDR\n")
                          .arg(samples.size() / channels).arg(channels).arg(maxval).arg(types[channels]).toLatin1();
    for (int s : samples) {
        // PAM stores 16-bit samples with the high byte first: 1000 becomes 0x03 0xE8.
        if (maxval > 255)
            data.append(char(s >> 8));
        data.append(char(s & 0xff));
    }
    touch(path, data);
    return path;
}
}  // namespace

// The first picture is the source and the second the result. Rows with an empty verdict differ in
// how the pixels are stored but not in what they hold; the others differ in at least one value
// that a lossless conversion must keep.
void TestVerification::picturesCompare_data()
{
    QTest::addColumn<int>("channelsA");
    QTest::addColumn<int>("maxA");
    QTest::addColumn<QList<int>>("a");
    QTest::addColumn<int>("channelsB");
    QTest::addColumn<int>("maxB");
    QTest::addColumn<QList<int>>("b");
    QTest::addColumn<QString>("verdict");  // empty: the same
    QTest::newRow("same bytes") << 3 << 255 << QList<int>{1, 2, 3, 4, 5, 6} << 3 << 255 << QList<int>{1, 2, 3, 4, 5, 6} << "";
    // The changed sample is the sixth, the blue of the second pixel, so the position reads 1, 0:
    // column first, then row.
    QTest::newRow("one value off by one")
        << 3 << 255 << QList<int>{1, 2, 3, 4, 5, 6} << 3 << 255 << QList<int>{1, 2, 3, 4, 5, 7}
        << "1 of 2 pixels differ, the first at 1, 0";
    // A grey value equals a colour whose three channels all have it: 7 matches 7, 7, 7. The next
    // row breaks this with a single 8.
    QTest::newRow("grey as colour") << 1 << 255 << QList<int>{7, 200} << 3 << 255 << QList<int>{7, 7, 7, 200, 200, 200} << "";
    QTest::newRow("grey that is not") << 1 << 255 << QList<int>{7} << 3 << 255 << QList<int>{7, 7, 8}
                                      << "1 of 1 pixels differ, the first at 0, 0";
    // An 8-bit value v corresponds to v * 257 in 16 bits, so 255 meets 65535 exactly and 128 meets
    // 32896.
    QTest::newRow("8 bits as 16") << 3 << 255 << QList<int>{0, 128, 255} << 3 << 65535 << QList<int>{0, 128 * 257, 65535} << "";
    // 4 is the closest 8-bit value to 1000, but it stands for 4 * 257 = 1028. The loss must show
    // even though no 8-bit file could come closer.
    QTest::newRow("16 bits narrowed to 8")
        << 3 << 65535 << QList<int>{0, 1000, 65535} << 3 << 255 << QList<int>{0, 4, 255} << "1 of 1 pixels differ, the first at 0, 0";
    // A picture without alpha counts as fully opaque, so dropping an alpha of 255 loses nothing.
    // The next row shows that 254 is already a difference.
    QTest::newRow("opaque alpha dropped") << 4 << 255 << QList<int>{9, 8, 7, 255} << 3 << 255 << QList<int>{9, 8, 7} << "";
    QTest::newRow("alpha that is not opaque")
        << 4 << 255 << QList<int>{9, 8, 7, 254} << 3 << 255 << QList<int>{9, 8, 7} << "1 of 1 pixels differ, the first at 0, 0";
    // Lossless keeps the colour under fully transparent pixels (masks, textures carry data there).
    QTest::newRow("invisible colour lost") << 4 << 255 << QList<int>{9, 8, 7, 0} << 4 << 255 << QList<int>{0, 0, 0, 0}
                                           << "1 of 1 pixels differ, the first at 0, 0";
    QTest::newRow("invisible colour kept") << 4 << 255 << QList<int>{9, 8, 7, 0} << 4 << 255 << QList<int>{9, 8, 7, 0} << "";
    // Sizes are compared before pixels, and the message names the result's size first.
    QTest::newRow("other size") << 3 << 255 << QList<int>{1, 2, 3, 4, 5, 6} << 3 << 255 << QList<int>{1, 2, 3}
                                << "1 x 1 pixels instead of 2 x 1";
}

void TestVerification::picturesCompare()
{
    QFETCH(int, channelsA);
    QFETCH(int, maxA);
    QFETCH(QList<int>, a);
    QFETCH(int, channelsB);
    QFETCH(int, maxB);
    QFETCH(QList<int>, b);
    QFETCH(QString, verdict);
    const QString pa = pam(m_tmp.filePath("a.pam"), channelsA, maxA, a);
    const QString pb = pam(m_tmp.filePath("b.pam"), channelsB, maxB, b);
    QCOMPARE(verification::comparePictures(pa, pb), verdict);
    // A picture cut short is never taken for the whole one.
    QFile cut(pb);
    // One missing byte at the end is enough. The check matters in the rows with an empty verdict,
    // where the pictures were equal a moment ago and only the cut can produce a message.
    QVERIFY(cut.resize(cut.size() - 1));
    QVERIFY(!verification::comparePictures(pa, pb).isEmpty());
}

// Small sources the tests make: a flat grey PNG, a plasma PNG, a JPEG and a 16-bit PNG.
QString TestVerification::source(const QString& dir, const QString& kind)
{
    // The fixed seeds make plasma pictures the same on every run. The flat grey one has 256 equal
    // pixels, so a single altered point can be counted and located exactly. prophoto.png needs the
    // colour profile installed at the path given here, and deep.png is a gradient with 16-bit
    // values that 8 bits can't hold.
    QDir().mkpath(dir);
    const QString magick = m_reg.IMAGE_MAGICK_PATH;
    if (kind == "flat.png")
        m_run.runProcess({magick, "-size", "16x16", "xc:rgb(128,128,128)", dir + "/flat.png"});
    else if (kind == "plasma.png")
        m_run.runProcess({magick, "-size", "64x48", "-seed", "3", "plasma:", "-depth", "8", dir + "/plasma.png"});
    else if (kind == "photo.jpg")
        m_run.runProcess({magick, "-size", "64x48", "-seed", "3", "plasma:", "-quality", "90", dir + "/photo.jpg"});
    else if (kind == "prophoto.png")  // wide-gamut colours: without the profile they show dull
        m_run.runProcess({magick, "-size", "24x16", "xc:rgb(40,90,150)", "-profile",
                          "/usr/share/color/icc/colord/ProPhotoRGB.icc", "-depth", "8", dir + "/prophoto.png"});
    else if (kind == "hidden.png")  // the left half fully transparent, with colour under it
        m_run.runProcess({magick, "-size", "16x16", "-seed", "5", "plasma:", "-alpha", "set", "-channel", "A", "-fx",
                          "i<8?0:1", "+channel", "-depth", "8", "PNG32:" + dir + "/hidden.png"});
    else if (kind == "deep.png")
        m_run.runProcess({magick, "-size", "40x30", "gradient:red-blue", "-depth", "16", dir + "/deep.png"});
    // An unknown kind writes nothing but still returns a path, so a mistyped name in a row shows
    // up only when the file is read or converted.
    return dir + "/" + kind;
}

// `body` stands in for one tool: REAL is the real tools' folder; the tool's own arguments
// follow the source ($1), the output last.
void TestVerification::corruptionCaught_data()
{
    // In the scripts, the empty loop over the arguments leaves the last one in $last, which is the
    // output path. After a shift, "$@" no longer holds the source but still ends with the output,
    // so it can be handed on to the real tool.
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("row");  // the start of the failure row
    // The script paints one point as 129 instead of 128 and encodes that copy losslessly. The tool
    // succeeds and the file is valid, so only comparing pixels can tell. It keeps the encoder's
    // exit code in rc because the rm after it would replace the code.
    QTest::newRow("lossless, one pixel off by one")
        << "cjxl"
        << R"sh(src=$1; shift; for last; do :; done
"$REAL/magick" "$src" -fill "rgb(129,128,128)" -draw "point 3,2" "$last.off.png"
"$REAL/cjxl" "$last.off.png" "$@"; rc=$?; rm -f "$last.off.png"; exit $rc)sh"
        << "flat.png" << R"({"format":"JPEG XL","lossless":true})"
        << "V1|Verification failed: the result's pixels differ from the source's (1 of 256 pixels differ, the first at 3, 2)";
    // At quality 90 the pixels are expected to differ, so they can't be compared. What remains is
    // to decode the result, and the first 300 bytes alone don't decode.
    QTest::newRow("JPEG XL cut short")
        << "cjxl"
        << R"sh(for last; do :; done
"$REAL/cjxl" "$@" || exit; head -c 300 "$last" > "$last.cut"; mv "$last.cut" "$last")sh"
        << "plasma.png" << R"({"format":"JPEG XL","quality":90})" << "V3|Verification failed: the result could not be decoded";
    QTest::newRow("JPEG cut short")
        << "cjpegli"
        << R"sh(for last; do :; done
"$REAL/cjpegli" "$@" || exit; head -c 900 "$last" > "$last.cut"; mv "$last.cut" "$last")sh"
        << "plasma.png" << R"({"format":"JPEG","quality":90})" << "V3|Verification failed: the result could not be decoded";
    // The JPEG is encoded as plain pixels at distance 0. The picture would look right, but the
    // JPEG file itself can't be rebuilt from it, and that is what this format promises.
    QTest::newRow("JPEG XL without its JPEG")
        << "cjxl"
        << R"sh(src=$1; shift; for last; do :; done
"$REAL/cjxl" "$src" -d 0 --lossless_jpeg=0 "$last")sh"
        << "photo.jpg" << R"({"format":"Lossless JPEG Recompression"})"
        << "V2|Verification failed: the JPEG rebuilt from the result is not the source (the result holds no JPEG reconstruction data)";
    // This result does hold a JPEG, but one saved again at quality 70. The expected text stops
    // before the byte position, which depends on the encoder.
    QTest::newRow("JPEG XL of another JPEG")
        << "cjxl"
        << R"sh(src=$1; shift; for last; do :; done
"$REAL/magick" "$src" -quality 70 "$last.other.jpg"
"$REAL/cjxl" "$last.other.jpg" "$@"; rc=$?; rm -f "$last.other.jpg"; exit $rc)sh"
        << "photo.jpg" << R"({"format":"Lossless JPEG Recompression"})"
        << "V2|Verification failed: the JPEG rebuilt from the result is not the source (they part at byte";
    // WebP's lossless mode drops the colour of fully transparent pixels unless told not to.
    QTest::newRow("hidden colour dropped")
        << "magick"
        << R"sh(src=$1; for last; do :; done
case "$last" in *.webp) exec "$REAL/magick" "$src" -define webp:lossless=true "$last";; esac
exec "$REAL/magick" "$@")sh"
        << "hidden.png" << R"({"format":"WebP","lossless":true})"
        << "V1|Verification failed: the result's pixels differ from the source's (";
    // The same pixels without the source's colour profile show other colours.
    QTest::newRow("profile dropped")
        << "magick"
        << R"sh(for last; do :; done
case "$last" in *.webp) "$REAL/magick" "$@" || exit; exec "$REAL/magick" "$last" -strip -define webp:lossless=true -define webp:exact=true "$last";; esac
exec "$REAL/magick" "$@")sh"
        << "prophoto.png" << R"({"format":"WebP","lossless":true})"
        << "V11|Verification failed: the result lost the source's colour profile.";
    // No tool is replaced here: WebP stores 8 bits per channel, so the real tools lose the finer
    // steps by themselves. The check has to catch what a format can't hold as well as what a tool
    // breaks.
    QTest::newRow("16 bits narrowed by the format")
        << "" << "" << "deep.png" << R"({"format":"WebP","lossless":true})"
        << "V1|Verification failed: the result's pixels differ from the source's (";
}

void TestVerification::corruptionCaught()
{
    QFETCH(QString, tool);
    QFETCH(QString, body);
    QFETCH(QString, source);
    QFETCH(QString, params);
    QFETCH(QString, row);
    // A copy, so that the fake put in below is gone again in the next row.
    ToolRegistry reg = m_reg;
    if (!tool.isEmpty()) {
        // Spaces are replaced throughout the relative path, since the row's name becomes a folder
        // name. The file keeps the tool's own name inside that folder.
        const QString fake = m_tmp.filePath(QString("fake-%1/%2").arg(QTest::currentDataTag(), tool).replace(' ', '_'));
        QDir().mkpath(QFileInfo(fake).absolutePath());
        // REAL is set on the first line of the script, before the body uses it to reach the real
        // tools.
        QVERIFY(writeScript(fake, ("REAL='" + toolsDir() + "'\n" + body + "\n").toUtf8()));
        (tool == "cjxl" ? reg.CJXL_PATH : tool == "magick" ? reg.IMAGE_MAGICK_PATH : reg.CJPEGLI_PATH) = fake;
    }
    // The same corruption runs twice, in a folder ending in 1 with the check and in 0 without it.
    // The second run shows that the corruption goes unnoticed by everything else.
    for (const bool verify : {true, false}) {
        const QString dir = m_tmp.filePath(QString("caught-%1-%2").arg(QTest::currentDataTag()).arg(verify).replace(' ', '_'));
        const QString src = this->source(dir, source);
        // Kept to compare the bytes later: the source has to be unchanged, not merely present. An
        // empty read means that the source could not be made, and ends the row early.
        const QByteArray before = readFile(src);
        QVERIFY(!before.isEmpty());
        ConversionParams p = formatParams(params);
        p.delete_original = true;
        p.delete_original_mode = DeleteMode::Permanently;
        p.verify = verify;
        const Report r = runWorker(reg, src, p);
        if (!verify) {
            // Without the check the faulty result takes the source's place: the check is what
            // kept it.
            QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
            QVERIFY(!QFileInfo::exists(src));
            continue;
        }
        QCOMPARE(r.outcome.status, OutcomeStatus::Failed);
        // A row has the form code|message|file name. The start names the check that failed, the
        // end says what became of both files; the part between may vary and isn't compared.
        QVERIFY2(r.rows.value(0).startsWith(row), qPrintable(r.rows.join('\n')));
        QVERIFY2(r.rows.value(0).endsWith(". The result was discarded and the source kept.|" + source), qPrintable(r.rows.join('\n')));
        QCOMPARE(readFile(src), before);
        QCOMPARE(filesIn(dir), QStringList{source});  // no result, nothing temporary left
        QVERIFY(r.outcome.result.isEmpty());
    }
}

// The last column tells how strictly a result can be checked. Lossless targets are compared pixel
// by pixel, a recompressed JPEG by rebuilding its bytes, a Target Score conversion by its score,
// and the others only by decoding them.
void TestVerification::checkedAsTheTargetAllows_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("params");
    QTest::addColumn<QString>("verified");
    QTest::newRow("lossless JPEG XL") << "plasma.png" << R"({"format":"JPEG XL","lossless":true})" << "pixels";
    // The counterpart of the corrupted rows above: with the real tools, colour under transparent
    // pixels survives and passes the strict comparison. The two rows after it ask the same of
    // other formats.
    QTest::newRow("hidden colour, lossless JPEG XL") << "hidden.png" << R"({"format":"JPEG XL","lossless":true})" << "pixels";
    QTest::newRow("hidden colour, lossless WebP") << "hidden.png" << R"({"format":"WebP","lossless":true})" << "pixels";
    QTest::newRow("hidden colour, Smallest Lossless") << "hidden.png" << R"({"format":"Smallest Lossless"})" << "pixels";
    QTest::newRow("profile, lossless WebP") << "prophoto.png" << R"({"format":"WebP","lossless":true})" << "pixels";
    QTest::newRow("profile, PNG") << "prophoto.png" << R"({"format":"PNG"})" << "pixels";
    QTest::newRow("JPEG to lossless WebP") << "photo.jpg" << R"({"format":"WebP","lossless":true})" << "pixels";
    // The same source fails as lossless WebP; JPEG XL can hold its 16 bits, so here it has to
    // pass.
    QTest::newRow("16-bit PNG to lossless JPEG XL") << "deep.png" << R"({"format":"JPEG XL","lossless":true})" << "pixels";
    QTest::newRow("Smallest Lossless") << "plasma.png" << R"({"format":"Smallest Lossless"})" << "pixels";
    QTest::newRow("JPEG recompressed") << "photo.jpg" << R"({"format":"Lossless JPEG Recompression"})" << "jpeg";
    QTest::newRow("lossy AVIF") << "plasma.png" << R"({"format":"AVIF","quality":60})" << "decodes";
    // Lossless is set, but at 50 percent the 64 x 48 source becomes 32 x 24, and there are no
    // matching pixels left to compare.
    QTest::newRow("downscaled") << "plasma.png"
                                << R"({"format":"JPEG XL","lossless":true,"downscaling":{"enabled":true,"mode":"Percent","percent":50}})"
                                << "decodes";
    QTest::newRow("Target Score") << "plasma.png" << R"({"format":"WebP","quality_target":70})" << "score";
}

void TestVerification::checkedAsTheTargetAllows()
{
    QFETCH(QString, source);
    QFETCH(QString, params);
    QFETCH(QString, verified);
    // Both runs must succeed and differ only in whether the source is to go. Each makes its own
    // source in its own folder, so the first deletion can't affect the second run.
    for (const bool deleting : {true, false}) {
        const QString dir = m_tmp.filePath(QString("kind-%1-%2").arg(QTest::currentDataTag()).arg(deleting).replace(' ', '_'));
        const QString src = this->source(dir, source);
        ConversionParams p = formatParams(params);
        p.delete_original = deleting;
        p.delete_original_mode = DeleteMode::Permanently;
        const Report r = runWorker(m_reg, src, p);
        QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
        // Only a source about to go is checked.
        QCOMPARE(r.outcome.verified, deleting ? verified : QString());
        QCOMPARE(QFileInfo::exists(src), !deleting);
        // Counts the files: the result alone when deleting, source and result otherwise. A
        // leftover temporary file would raise the number.
        QCOMPARE(filesIn(dir).size(), deleting ? 1 : 2);
    }
}

void TestVerification::fingerprints()
{
    const QString dir = m_tmp.filePath("fingerprints");
    const QString src = source(dir, "photo.jpg");
    const QByteArray original = readFile(src);
    auto ctx = std::make_shared<BatchContext>(ToolRunner(m_reg));
    // This switch on the batch context turns the hashing on. The second conversion below passes no
    // context and must leave both fields empty.
    ctx->fingerprints = true;
    const Report r = runWorker(m_reg, src, paramsFrom(R"({"format":"Lossless JPEG Recompression"})"), {}, 1, {}, ctx);
    QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
    // Computed here from the files' bytes, independently of the worker: SHA-256 in lower-case hex,
    // the form the outcome is expected to hold.
    auto hex = [](const QByteArray& b) { return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex()); };
    QCOMPARE(r.outcome.sourceSha256, hex(original));
    // The result is read from the path the outcome itself names, so this also shows that the hash
    // belongs to the file finally placed there.
    QCOMPARE(r.outcome.resultSha256, hex(readFile(r.outcome.result)));
    // Without records to keep them, nothing is read twice.
    const Report plain = runWorker(m_reg, source(dir + "/plain", "photo.jpg"), paramsFrom(R"({"format":"Lossless JPEG Recompression"})"));
    QVERIFY(plain.outcome.sourceSha256.isEmpty() && plain.outcome.resultSha256.isEmpty());
}

// A resume finds this very conversion placed by a run that died before recording it: the
// result is checked before the source goes, and one damaged since (same size, one byte
// changed) is removed with the source kept, so the next run converts it again.
void TestVerification::earlierResultCheckedBeforeDeleting()
{
    // The first pass leaves the earlier result as it was and expects the source to go; the second
    // damages it and expects the opposite.
    for (const bool damaged : {false, true}) {
        const QString dir = m_tmp.filePath(QString("earlier-%1").arg(damaged));
        const QString src = source(dir, "plasma.png");
        const QByteArray original = readFile(src);
        const ConversionParams convert = formatParams(R"({"format":"JPEG XL","lossless":true})");
        // A first run without deletion leaves source and result side by side, the state in which a
        // stopped batch leaves them.
        QVERIFY(runWorker(m_reg, src, convert).ok());
        const QString result = dir + "/plasma.jxl";
        QVERIFY(QFileInfo(result).isFile());
        if (damaged) {
            QFile f(result);
            // The byte changed lies 20 before the end, so the file keeps its size and its
            // beginning. A look at size or header would not notice.
            QVERIFY(f.open(QIODevice::ReadWrite) && f.seek(f.size() - 20));
            // peek() reads without moving the position, so the write below replaces this very
            // byte. Flipping one bit with 0x10 makes sure that the new value differs from the old.
            const char byte = f.peek(1).at(0);
            QVERIFY(f.write(QByteArray(1, char(byte ^ 0x10))) == 1);
        }
        auto ctx = std::make_shared<BatchContext>(ToolRunner(m_reg));
        // Tells the worker that a result already in place counts as this conversion's own, which
        // leads it to check that file.
        ctx->doneByMark = true;
        // Copied from the first run's settings so that only the deletion is new; the result in
        // place has to belong to the same conversion.
        ConversionParams deleting = convert;
        deleting.delete_original = true;
        deleting.delete_original_mode = DeleteMode::Permanently;
        const Report r = runWorker(m_reg, src, deleting, {}, 1, {}, ctx);
        if (!damaged) {
            QVERIFY2(r.ok(), qPrintable(r.rows.join('\n')));
            // The earlier result gets the same strict check as a new one, and only then is the
            // source deleted.
            QCOMPARE(r.outcome.verified, QString("pixels"));
            QCOMPARE(filesIn(dir), QStringList{"plasma.jxl"});
            continue;
        }
        QCOMPARE(r.outcome.status, OutcomeStatus::Failed);
        // Only the V is expected: the flipped bit may stop the file from decoding or change its
        // pixels, and either check may be the one to notice. The ending says "removed", not
        // "discarded", because this result already had its final name.
        QVERIFY2(r.rows.value(0).startsWith("V") && r.rows.value(0).endsWith(". The result was removed and the source kept.|plasma.png"),
                 qPrintable(r.rows.join('\n')));
        QCOMPARE(readFile(src), original);
        // Only the source is left, so nothing stands in the way of converting it afresh.
        QCOMPARE(filesIn(dir), QStringList{"plasma.png"});
    }
}

QTEST_GUILESS_MAIN(TestVerification)
#include "tst_verification.moc"
