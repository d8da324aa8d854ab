/*
 * Checks how output names and folders are chosen: free names with counters or random suffixes,
 * names cut to the file system's limit, extensions per format, the output folder, and the order of
 * files that share a stem. Most tests are tables, where a _data function supplies rows to the
 * function of the same name. Those that depend on existing files create them in a temporary
 * folder, while the others only compare strings. Limits and separators differ between Windows and
 * other systems, so some rows are compiled for one of them only. Error texts and the log line for
 * a failed relative path are checked as well.
 */
#include "core/engine/errors.h"
#include "model/log.h"
#include "core/files/pathing.h"
#include "core/files/siblings.h"

#include "test_support.h"

#include <QTest>

namespace {
// Filled by capture() while it is the log's sink. It is not cleared between tests, and
// outsideAnchorLogs expects exactly one line in it.
QStringList g_lines;
void capture(const QString& line) { g_lines << line; }
}  // namespace

class TestPathing : public QObject {
    Q_OBJECT
private slots:
    void windowsDeviceNames_data();
    void windowsDeviceNames();
    void uniqueNames_data();
    void uniqueNames();
    void reservedNamesAreTaken();
    void randomSuffix();
    void longNamesFitTemporaryNames_data();
    void longNamesFitTemporaryNames();
    void longNamesFitResultNames_data();
    void longNamesFitResultNames();
    void extensions();
    void outputDir_data();
    void outputDir();
    void outsideAnchorLogs();
    void errorMessagesKeepNames();
    void siblingSlotsAcrossFolders();
};

void TestPathing::uniqueNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("result");
    QTest::newRow("free") << "photo" << "jxl" << QStringList{} << "photo.jxl";
    QTest::newRow("one taken") << "photo" << "jxl" << QStringList{"photo.jxl"} << "photo (1).jxl";
    QTest::newRow("two taken") << "photo" << "jxl" << QStringList{"photo.jxl", "photo (1).jxl"} << "photo (2).jxl";
    // A counter at the end of the stem is raised, not followed by a second one, and its spacing is
    // kept: "photo (3)" becomes "photo (4)", "photo(3)" becomes "photo(4)". Brackets without
    // digits are part of the name, so "a(b)" gets a new " (1)".
    QTest::newRow("counter kept") << "photo (3)" << "jxl" << QStringList{"photo (3).jxl"} << "photo (4).jxl";
    QTest::newRow("counter no space") << "photo(3)" << "jxl" << QStringList{"photo(3).jxl"} << "photo(4).jxl";
    QTest::newRow("only counter") << "(5)" << "png" << QStringList{"(5).png"} << "(6).png";
    QTest::newRow("zero counter") << "x(0)" << "png" << QStringList{"x(0).png"} << "x(1).png";
    QTest::newRow("no digits") << "a(b)" << "jxl" << QStringList{"a(b).jxl"} << "a(b) (1).jxl";
    // The trailing slash makes the test create a folder. A folder called photo.jxl does not make
    // the name taken.
    QTest::newRow("folder does not count") << "photo" << "jxl" << QStringList{"photo.jxl/"} << "photo.jxl";
}

void TestPathing::uniqueNames()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QFETCH(QStringList, existing);
    QFETCH(QString, result);
    QTemporaryDir dir;
    for (const QString& e : existing) {
        if (e.endsWith('/')) {
            QVERIFY(QDir(dir.path()).mkdir(e.chopped(1)));
        } else {
            QFile f(dir.filePath(e));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    }
    QCOMPARE(getUniqueFilePath(dir.path(), name, ext), dir.filePath(result));
}

void TestPathing::reservedNamesAreTaken()
{
    QTemporaryDir dir;
    // Neither path exists on disk, so only the reserved set can push the answer on to (2).
    QSet<QString> reserved{dir.filePath("photo.jxl"), dir.filePath("photo (1).jxl")};
    QCOMPARE(getUniqueFilePath(dir.path(), "photo", "jxl", false, &reserved), dir.filePath("photo (2).jxl"));
    // Two workers of a batch drawing names for one stem never get the same one.
    QSet<QString> batch;
    // With 4096 possible suffixes, 500 draws give about 30 pairs that coincide (500 * 499 / 2 /
    // 4096), so the handling of repeats is really exercised. The caller has to insert each name:
    // if the function did it, the check before the insert would fail.
    for (int i = 0; i < 500; ++i) {
        const QString p = getUniqueFilePath(dir.path(), "photo", "jxl", true, &batch);
        QVERIFY(!batch.contains(p));
        batch.insert(p);
    }
}

void TestPathing::randomSuffix()
{
    QTemporaryDir dir;
    const QString p = getUniqueFilePath(dir.path(), "photo", "jxl", true);
    QVERIFY(QRegularExpression("/photo_[0-9a-f]{3}\\.jxl$").match(p).hasMatch());
    QTemporaryDir dir2;
    QFile g(dir2.filePath("photo_a1f.jxl"));
    QVERIFY(g.open(QIODevice::WriteOnly));
    g.close();
    // A taken random name gets a counter before the random part: photo (1)_a1f.jxl.
    // The suffix is random (one in 4096): draw until it comes up. 40 × 4096 draws miss it
    // with a chance of e^-40; 4 × 4096 missed it about once in 55 runs.
    QSet<QString> names;
    for (int i = 0; i < 4096 * 40 && names.isEmpty(); ++i) {
        const QString q = getUniqueFilePath(dir2.path(), "photo", "jxl", true);
        // A plain photo_a1f.jxl ends this way too, so handing out the taken name also stops the
        // loop and then fails the comparison below.
        if (q.endsWith("_a1f.jxl"))
            names.insert(q);
    }
    QCOMPARE(names, QSet<QString>{dir2.filePath("photo (1)_a1f.jxl")});
}

// How long a name is where it is stored: bytes on Linux, UTF-16 units on NTFS.
static qsizetype storedLength(const QString& name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return name.toUtf8().size();
#endif
}

void TestPathing::longNamesFitTemporaryNames_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<QString>("ext");
    // 251 bytes and ".png" make exactly 255, a valid source name with no room left. The random
    // part adds four bytes, so the stem has to shrink to 247.
    QTest::newRow("251 ASCII bytes") << QString(251, 'L') << "png";
    QTest::newRow("250 bytes of two-byte letters") << QString(125, QChar(0xE9)) << "webp";
    // The stem is 60 + 48 * 4 = 252 bytes. A suffix such as "_a1f.jxl" leaves 247, and that falls
    // inside a letter: 46 cameras end at 244 bytes, 47 at 248.
    QTest::newRow("four-byte letters") << QString::fromUtf8(QByteArray(60, 'x') + QByteArray("\xF0\x9F\x93\xB7").repeated(48))
                                       << "jxl";
}

void TestPathing::longNamesFitTemporaryNames()
{
    QFETCH(QString, stem);
    QFETCH(QString, ext);
    QTemporaryDir dir;
    // The temporary name of a source whose name is near the limit must still be creatable.
    QSet<QString> reserved;
    for (int i = 0; i < 3; ++i) {
        const QString p = getUniqueFilePath(dir.path(), stem, ext, true, &reserved);
        const QString name = QFileInfo(p).fileName();
        QVERIFY2(storedLength(name) <= 255, qPrintable(QString::number(storedLength(name))));
        // The cut must come out of the stem: the random part and the extension stay whole.
        QVERIFY(QRegularExpression("_[0-9a-f]{3}\\." + ext + "$").match(name).hasMatch());
        // Takes off the random part and a counter, if there is one; what remains must be the
        // beginning of the stem. A replacement character left where a letter was cut in two would
        // fail here.
        QVERIFY(stem.startsWith(name.left(name.indexOf(QRegularExpression("( \\(\\d+\\))?_[0-9a-f]{3}\\.")))));
        QFile f(p);
        // (Under Wine the folder is on a Linux file system, which counts bytes, not NTFS units.)
        if (name.toUtf8().size() <= 255)
            QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(f.errorString()));
        reserved.insert(p);
    }
    // A name that fits is left alone.
    QCOMPARE(QFileInfo(getUniqueFilePath(dir.path(), "photo", ext, false)).fileName(), "photo." + ext);
}

void TestPathing::longNamesFitResultNames_data()
{
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("name");
    QTest::newRow("fits as it is") << "photo" << 2 << "photo (2).webp";
    // Slot 0 adds no counter, so ".webp" leaves 250 of the 255 bytes. In the next row " (3)" takes
    // four more, which leaves 246.
    QTest::newRow("251 bytes, a longer extension") << QString(251, 'n') << 0 << QString(250, 'n') + ".webp";
    QTest::newRow("251 bytes, the third name") << QString(251, 'n') << 3 << QString(246, 'n') + " (3).webp";
    const QString camera = QString::fromUtf8("\xF0\x9F\x93\xB7");
#ifdef Q_OS_WIN
    // NTFS counts UTF-16 units: two-byte letters are one, a camera is two.
    QTest::newRow("two-byte letters fit") << QString(126, QChar(0xE9)) << 0 << QString(126, QChar(0xE9)) + ".webp";
    QTest::newRow("two-byte letters, cut") << QString(251, QChar(0xE9)) << 0 << QString(250, QChar(0xE9)) + ".webp";
    // The stem is 1 + 126 * 2 = 253 units and 250 are free. 124 cameras make 249; one more would
    // need 251, so one unit stays unused and no pair is split.
    QTest::newRow("surrogate pairs, never half of one") << QString(1, 'x') + camera.repeated(126) << 0
                                                        << QString(1, 'x') + camera.repeated(124) + ".webp";
#else
    // 126 letters are 252 bytes, two more than ".webp" leaves, so one whole letter goes. In the
    // next row 2 + 62 * 4 is exactly 250, so the 63rd camera is dropped.
    QTest::newRow("two-byte letters, cut between them") << QString(126, QChar(0xE9)) << 0 << QString(125, QChar(0xE9)) + ".webp";
    QTest::newRow("four-byte letters, never half of one") << QString(2, 'x') + camera.repeated(63) << 0
                                                          << QString(2, 'x') + camera.repeated(62) + ".webp";
#endif
}

// A source whose name is near the limit still gets a result, its name shortened to fit.
void TestPathing::longNamesFitResultNames()
{
    QFETCH(QString, stem);
    QFETCH(int, k);
    QFETCH(QString, name);
    // The extension is passed with its dot here, unlike the one for getUniqueFilePath.
    const QString got = fittingName(stem, ".webp", k);
    QCOMPARE(got, name);
    QVERIFY(storedLength(got) <= 255);
}

void TestPathing::extensions()
{
    QCOMPARE(*getExtension(Format::JpegXl), QString("jxl"));
    QCOMPARE(*getExtension(Format::Png), QString("png"));
    QCOMPARE(*getExtension(Format::Avif), QString("avif"));
    QCOMPARE(*getExtension(Format::WebP), QString("webp"));
    QCOMPARE(*getExtension(Format::Jpeg), QString("jpg"));
    // This format has no extension of its own and gives an empty optional, so a caller must check
    // before using the value. JpegReconstruction below throws instead.
    QVERIFY(!getExtension(Format::SmallestLossless).has_value());
    try {
        getExtension(Format::JpegReconstruction);
        // Reached only if nothing was thrown; without it a missing exception would pass unnoticed.
        QFAIL("no exception");
    } catch (const GenericException& e) {
        QCOMPARE(e.id(), QString("PG0"));
        QCOMPARE(e.msg(), QString("No extension declared for JPEG Reconstruction"));
    }
}

void TestPathing::outputDir_data()
{
    QTest::addColumn<bool>("custom");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("anchor");
    QTest::addColumn<QString>("result");
    // The source folder is /pics/trip/day1 in all rows. Without a custom folder, the path and the
    // keep flag have no effect.
    QTest::newRow("source folder") << false << "/out" << true << "/pics/trip" << "/pics/trip/day1";
    QTest::newRow("custom") << true << "/out" << false << "/pics/trip" << "/out";
    // The part of the source folder below the anchor, here day1, is added to the output folder. In
    // the next row the anchor is the source folder itself, so nothing is added and the trailing
    // slash goes.
    QTest::newRow("custom, structure") << true << "/out" << true << "/pics/trip" << "/out/day1";
    QTest::newRow("same folder") << true << "/out/" << true << "/pics/trip/day1" << "/out";
    // A relative output folder is taken from the source's folder, not from the current one. An
    // empty path therefore ends in the source's folder itself.
    QTest::newRow("relative") << true << "converted" << false << "/pics/trip" << "/pics/trip/day1/converted";
    QTest::newRow("empty") << true << "" << false << "/pics/trip" << "/pics/trip/day1";
#ifdef Q_OS_WIN
    // Two separators first name a share; drive letters and either separator are kept in
    // Qt's form, one separator throughout.
    QTest::newRow("messy") << true << "//out/./a//" << false << "/pics" << "//out/a";
    QTest::newRow("share") << true << "\\\\nas\\photos\\out" << false << "/pics" << "//nas/photos/out";
    QTest::newRow("share, structure") << true << "\\\\nas\\photos\\out\\" << true << "/pics/trip" << "//nas/photos/out/day1";
    // The anchor is one level higher here, so two levels, trip/day1, are added after the cleaned
    // path.
    QTest::newRow("drive, mixed") << true << "C:\\out/a\\.\\b" << true << "/pics" << "C:/out/a/b/trip/day1";
    QTest::newRow("long path") << true << "\\\\?\\C:\\out" << false << "/pics" << "//?/C:/out";
#else
    QTest::newRow("messy") << true << "//out/./a//" << false << "/pics" << "/out/a";
#endif
    // ".." is left in place. Striking it out together with the name before it can lead to another
    // folder when that name is a link.
    QTest::newRow("parent kept") << true << "../up" << false << "/pics" << "/pics/trip/day1/../up";
}

void TestPathing::outputDir()
{
    QFETCH(bool, custom);
    QFETCH(QString, path);
    QFETCH(bool, keep);
    QFETCH(QString, anchor);
    QFETCH(QString, result);
    QCOMPARE(getOutputDir("/pics/trip/day1", anchor, custom, path, keep), result);
}

void TestPathing::outsideAnchorLogs()
{
    klog::setSink(&capture);
    // The source does not lie below this anchor, so there is no structure to rebuild: the result
    // goes straight into /out, and the failure is reported in the log, not by an exception.
    QCOMPARE(getOutputDir("/pics/trip/day1", "/elsewhere", true, "/out", true), QString("/out"));
    klog::setSink(nullptr);
    QCOMPARE(g_lines.size(), 1);
    QVERIFY(g_lines[0].startsWith("[ERROR] [Pathing] Failed to calculate relative path. "));
}

// A file name may hold "%1" or "%2": it goes into a message as it is, never filled in again.
void TestPathing::errorMessagesKeepNames()
{
    // Filling in one argument after another would break this: once "a%2b.jxl" stood in the text,
    // the next step would take its "%2" for a placeholder. All arguments have to go in at once.
    const auto [id, msg] = errorRow(errid::W2, QStringLiteral("a%2b.jxl"), QStringLiteral("another image"),
                                    QStringLiteral("a%1b (1).jxl"));
    QCOMPARE(id, QString("W2"));
    QCOMPARE(msg, QString("a%2b.jxl is another image of this batch and was not replaced; the result was saved as a%1b (1).jxl."));
    // The second argument is added after the fixed text of F1. An id alone, as for F2 below, gives
    // just the fixed text.
    const FileException e(errid::F1, QStringLiteral("No free name for %2.jxl."));
    QCOMPARE(e.id(), QString("F1"));
    QCOMPARE(e.msg(), QString("Conversion could not finish. No free name for %2.jxl."));
    QCOMPARE(FileException(errid::F2).msg(), QString("Conversion failed (output not found)."));
}

void TestPathing::windowsDeviceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("device");
    QTest::newRow("con") << "con" << true;
    // The part before the first dot decides, in upper or lower case: NUL.tar is a device,
    // photo.con is not. Trailing spaces are ignored, and a superscript digit counts as a digit.
    // COM0 and COM10 are ordinary names.
    QTest::newRow("NUL with an extension") << "NUL.tar" << true;
    QTest::newRow("com7, trailing space") << "com7 " << true;
    QTest::newRow("lpt superscript") << QString("LPT") + QChar(0x00B9) << true;
    QTest::newRow("conout$") << "CONOUT$" << true;
    QTest::newRow("com0") << "COM0" << false;
    QTest::newRow("console") << "console" << false;
    QTest::newRow("a dot before") << "photo.con" << false;
    QTest::newRow("com10") << "COM10" << false;
}

// The names Windows takes for devices, which a result must never be given.
void TestPathing::windowsDeviceNames()
{
    QFETCH(QString, name);
    QFETCH(bool, device);
    QCOMPARE(isWindowsDeviceName(name), device);
}

// The last test is defined below this line; its declaration in the class is all that main and the
// moc code need.
QTEST_GUILESS_MAIN(TestPathing)
#include "tst_pathing.moc"

// Same-stem siblings asked folder by folder, interleaved, and by relative path: each answer is
// the one a fresh index gives, and the siblings of a stem take slots 0, 1, 2 in byte order.
void TestPathing::siblingSlotsAcrossFolders()
{
    QTemporaryDir tmp;
    const QDir top(tmp.path());
    for (const QString& d : QStringList{"a", "b", "c"})
        top.mkpath(d);
    // "a/trip" has no extension and takes no slot, or trip.gif would not get 0. "b/Trip.tif"
    // differs in case, so it is a stem of its own and also gets 0.
    const QStringList files{"a/trip.jpg", "a/trip.png", "a/trip.gif", "a/other.jpg", "a/trip", "b/trip.png",
                            "b/trip.jpg", "b/Trip.tif", "c/x.jpg"};
    for (const QString& f : files) {
        QFile file(top.filePath(f));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The folders alternate, and a/trip.png is asked twice, so the shared index must return to
    // folders it has already seen. In a the order is gif, jpg, png, which gives png slot 2 both
    // times.
    const QStringList asked{"a/trip.png", "b/trip.jpg", "a/trip.jpg", "c/x.jpg", "a/trip.gif", "b/trip.png",
                            "a/other.jpg", "b/Trip.tif", "a/trip.png"};
    SiblingIndex shared;
    QStringList got;
    for (const QString& f : asked) {
        SiblingIndex fresh;
        const int s = shared.slot(top.filePath(f), "jxl");
        QCOMPARE(s, fresh.slot(top.filePath(f), "jxl"));
        got << QString::number(s);
    }
    QCOMPARE(got.join(' '), QString("2 0 1 0 0 1 0 0 2"));
    // A relative path names the same file.
    const QString cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(tmp.path()));
    QCOMPARE(shared.slot("a/trip.jpg", "jxl"), 1);
    QVERIFY(QDir::setCurrent(cwd));
}
