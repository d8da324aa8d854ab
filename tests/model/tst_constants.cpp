/*
 * Pins down the model's fixed data: the folders and tool paths for each system, the accepted file
 * extensions, the texts of the choices and the facts about each output format. The system's name
 * is passed in as a value, so one machine checks the answers for Windows, Linux and unknown
 * systems alike. Expected values are mostly written out as literals, so that a changed default,
 * text or order fails here instead of passing unnoticed. The tests share no members and need no
 * order among themselves; what they touch outside is one environment variable, put back at once,
 * and a temporary folder.
 */
#include "model/utils.h"
#include "model/allowed_input.h"
#include "model/constants.h"
#include "model/formats.h"
#include "model/records.h"
#include "model/tool_registry.h"

#include "test_support.h"

#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QTest>

// Qt Test runs the private slots as tests in the order declared. A slot whose name ends in _data
// is not a test itself: it fills the rows for the slot named without that ending, so the two names
// must change together.
class TestConstants : public QObject {
    Q_OBJECT
private slots:
    void constantsPerSystem_data();
    void constantsPerSystem();
    void registryPerSystem_data();
    void registryPerSystem();
    void registryEntriesAreDistinct();
    void programFolderIsFound();
    void allowedInputTables();
    void extensionRule_data();
    void extensionRule();
    void helpers();
    void choicesKeepTheirTexts();
    void formatFacts();
    void desktopFilesOfferEveryInput();
};

// An absolute value of the variable moves the configuration folder; an empty or relative one
// leaves it at the default below the home folder. A system that is neither Windows nor Linux gets
// an empty path.
void TestConstants::constantsPerSystem_data()
{
    QTest::addColumn<QString>("os");
    // An empty value means that the variable is removed for the row, not set to an empty string.
    QTest::addColumn<QByteArray>("xdgConfigHome");  // on Windows: LOCALAPPDATA
    QTest::addColumn<QString>("config");
    // The test passes the home folder with forward slashes, yet the Windows path is expected with
    // backslashes throughout.
    QTest::newRow("Windows") << "Windows" << QByteArray() << R"(C:\Users\ann\AppData\Local\kestrova)";
    QTest::newRow("Windows, a redirected LOCALAPPDATA") << "Windows" << QByteArray(R"(D:\Profiles\ann\Local)")
                                                         << R"(D:\Profiles\ann\Local\kestrova)";
    QTest::newRow("Windows, LOCALAPPDATA on a share") << "Windows" << QByteArray(R"(\\nas\profiles\ann)")
                                                       << R"(\\nas\profiles\ann\kestrova)";
    // "Local" names no drive or share, so it would depend on the current folder; the result falls
    // back to the same path as in the first row.
    QTest::newRow("Windows, relative LOCALAPPDATA") << "Windows" << QByteArray("Local")
                                                     << R"(C:\Users\ann\AppData\Local\kestrova)";
    QTest::newRow("Linux") << "Linux" << QByteArray() << "/home/ann/.config/kestrova";
    // The trailing slash must not be doubled: "/srv/cfg/" gives "/srv/cfg/kestrova".
    QTest::newRow("Linux, XDG_CONFIG_HOME") << "Linux" << QByteArray("/srv/cfg/") << "/srv/cfg/kestrova";
    QTest::newRow("Linux, relative XDG_CONFIG_HOME") << "Linux" << QByteArray("cfg") << "/home/ann/.config/kestrova";
    QTest::newRow("other") << "Darwin" << QByteArray() << "";
}

void TestConstants::constantsPerSystem()
{
    QFETCH(QString, os);
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, config);
    // A made-up home keeps the result independent of the account that runs the test.
    const QString home = os == "Windows" ? "C:/Users/ann" : "/home/ann";
    const char* variable = os == "Windows" ? "LOCALAPPDATA" : "XDG_CONFIG_HOME";
    // The variable belongs to the whole process, so its value is kept for the restore below.
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, which is why the restore asks isNull() and not isEmpty().
    const QByteArray saved = qgetenv(variable);
    if (xdgConfigHome.isEmpty())
        qunsetenv(variable);
    else
        qputenv(variable, xdgConfigHome);
    // The environment needs to be changed just for this call. It is restored before the first
    // QCOMPARE, because a failing QCOMPARE returns from the function and would leave the changed
    // value to the rows after it.
    const Constants c = Constants::make("/opt/kestrova", os, home);
    saved.isNull() ? qunsetenv(variable) : qputenv(variable, saved);
    QCOMPARE(c.CONFIG_LOCATION, config);
    QCOMPARE(c.PROGRAM_FOLDER, QString("/opt/kestrova"));
    QCOMPARE(c.LICENSE_PATH, QString("/opt/kestrova/LICENSE.txt"));
    QCOMPARE(c.LICENSE_3RD_PARTY_PATH, QString("/opt/kestrova/LICENSE_3RD_PARTY.txt"));
    // (Windows's Qt draws no SVG: the logo there is its PNG rendering.)
    QCOMPARE(c.ICON_SVG, QString(os == "Windows" ? "/opt/kestrova/icons/logo.png" : "/opt/kestrova/icons/logo.svg"));
    QCOMPARE(c.FONTS_DIR, QString("/opt/kestrova/fonts"));
    QCOMPARE(c.FINISHED_SOUND_PATH, QString("/opt/kestrova/sounds/finished.wav"));
    QVERIFY(c.VERSION_FILE_URL.startsWith("https://"));
    // The host between the scheme and this ending is left open.
    QVERIFY(c.VERSION_FILE_URL.endsWith("/downloads/kestrova/version.json"));
    QCOMPARE(QString(VERSION), QString(KESTROVA_VERSION));
    // Exactly three groups of digits: "1.10.0" matches, "1.10" and "1.10.0-beta" do not.
    QVERIFY(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(VERSION).hasMatch());
}

// On Linux exiftool has a folder of its own below the tools, on Windows it lies beside them. An
// unknown system gets bare program names and an empty exiftool folder.
void TestConstants::registryPerSystem_data()
{
    QTest::addColumn<QString>("os");
    QTest::addColumn<QStringList>("expected");  // cjxl, magick, oxipng, exiftool, exiftool folder, bin name
    QTest::newRow("Windows") << "Windows"
                             << QStringList{"/p/bin/win/cjxl.exe", "/p/bin/win/magick.exe", "/p/bin/win/oxipng.exe",
                                            "/p/bin/win/exiftool.exe", "/p/bin/win", "exiftool.exe"};
    QTest::newRow("Linux") << "Linux"
                           << QStringList{"/p/bin/linux/cjxl", "/p/bin/linux/magick", "/p/bin/linux/oxipng",
                                          "/p/bin/linux/exiftool/exiftool", "/p/bin/linux/exiftool", "exiftool"};
    QTest::newRow("other") << "FreeBSD" << QStringList{"cjxl", "magick", "oxipng", "exiftool", "", "exiftool"};
}

void TestConstants::registryPerSystem()
{
    QFETCH(QString, os);
    QFETCH(QStringList, expected);
    const ToolRegistry r = ToolRegistry::forProgramFolder("/p", os);
    QCOMPARE((QStringList{r.CJXL_PATH, r.IMAGE_MAGICK_PATH, r.OXIPNG_PATH, r.EXIFTOOL_PATH,
                          r.EXIFTOOL_FOLDER_PATH, r.EXIFTOOL_BIN_NAME}),
             expected);
    // The FreeBSD row is the one with an empty exiftool folder, and there the registry must say
    // that exiftool cannot be run.
    QCOMPARE(r.canRunExiftool(), os != "FreeBSD");
}

// Guards against two tools given the same path, as a copied line would do: the duplicate is
// dropped and the list comes out shorter than its nine entries.
void TestConstants::registryEntriesAreDistinct()
{
    for (const QString os : {"Windows", "Linux", "FreeBSD"}) {
        const ToolRegistry r = ToolRegistry::forToolsFolder("/tools", os);
        const QStringList entries{r.CJXL_PATH,    r.DJXL_PATH,    r.JXLINFO_PATH, r.CJPEGLI_PATH, r.IMAGE_MAGICK_PATH,
                                  r.AVIFENC_PATH, r.AVIFDEC_PATH, r.OXIPNG_PATH,  r.EXIFTOOL_PATH};
        QCOMPARE(removeDuplicates(entries).size(), entries.size());
    }
    // forToolsFolder takes the folder as it is, while forProgramFolder adds bin/linux or bin/win
    // to it first. The exiftool subfolder of Linux is kept in both.
    const ToolRegistry custom = ToolRegistry::forToolsFolder("/somewhere/else", "Linux");
    QCOMPARE(custom.DJXL_PATH, QString("/somewhere/else/djxl"));
    QCOMPARE(custom.EXIFTOOL_FOLDER_PATH, QString("/somewhere/else/exiftool"));
}

// Each layout gets its own subtree of one temporary folder, with an empty icons/logo.svg as the
// mark that the search looks for.
void TestConstants::programFolderIsFound()
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    auto touch = [](const QString& p) {
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        return f.open(QIODevice::WriteOnly);
    };
    // Development tree: the binary two levels below the tree's top.
    QVERIFY(touch(root + "/tree/icons/logo.svg"));
    QVERIFY(QDir().mkpath(root + "/tree/build/src"));
    QCOMPARE(findProgramFolder(root + "/tree/build/src"), root + "/tree");
    // Installed prefix: bin/ beside share/kestrova.
    QVERIFY(touch(root + "/prefix/share/kestrova/icons/logo.svg"));
    QVERIFY(QDir().mkpath(root + "/prefix/bin"));
    QCOMPARE(findProgramFolder(root + "/prefix/bin"), root + "/prefix/share/kestrova");
    // Nothing found: the executable's own folder.
    QVERIFY(QDir().mkpath(root + "/lonely/bin"));
    // The marks made above lie in sibling folders, "tree" and "prefix", and must not be picked up
    // from here.
    QCOMPARE(findProgramFolder(root + "/lonely/bin"), root + "/lonely/bin");
    // This build finds its source tree.
    QCOMPARE(QDir(findProgramFolder(QCoreApplication::applicationDirPath())).canonicalPath(),
             QDir(test_support::sourceDir()).canonicalPath());
}

void TestConstants::allowedInputTables()
{
    // The lists are compared with their order, so moving an entry fails as well as adding or
    // removing one.
    QCOMPARE(ALLOWED_INPUT,
             (QStringList{"jxl", "jpg", "jpeg", "jfif", "jif", "jpe", "png", "apng", "gif", "heif", "heifs", "heic",
                          "heics", "avci", "avcs", "hif", "webp", "jp2", "bmp", "ico", "tiff", "tif", "avif"}));
    QCOMPARE(ALLOWED_INPUT_CJPEGLI, (QStringList{"jpg", "jpeg", "jfif", "jif", "jpe", "png", "jxl"}));
    // The resampling filters are pinned by their number and by the first and last name, not by
    // each name between.
    QCOMPARE(ALLOWED_RESAMPLING.size(), 19);
    QCOMPARE(ALLOWED_RESAMPLING.first(), QString("Lanczos"));
    QCOMPARE(ALLOWED_RESAMPLING.last(), QString("Bohman"));
}

// The extension is what follows the last dot of the file's own name, in lower case. A dot that
// starts the name does not count, so ".png" has none while ".hidden.webp" has "webp"; dots in
// folder names are ignored.
void TestConstants::extensionRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ext");
    QTest::newRow("plain") << "/a/photo.PNG" << "png";
    QTest::newRow("two dots") << "/a/a.b.jpg" << "jpg";
    QTest::newRow("no dot") << "/a/README" << "";
    QTest::newRow("trailing dot") << "/a/photo." << "";
    QTest::newRow("only leading dot") << "/a/.png" << "";
    QTest::newRow("hidden with ext") << "/a/.hidden.webp" << "webp";
    QTest::newRow("dot in folder") << "/a.d/file" << "";
    QTest::newRow("not an image") << "/a/notes.txt" << "txt";
    // The file is called "jpg", which is an accepted word but has no dot before it; the ".png"
    // belongs to the folder.
    QTest::newRow("dot in folder, accepted name after") << "/a.png/jpg" << "";
}

void TestConstants::extensionRule()
{
    QFETCH(QString, name);
    QFETCH(QString, ext);
    QCOMPARE(extensionOf(name), ext);
    // Accepted exactly when the extension is one of the list's, in any case.
    QCOMPARE(isAcceptedInput(name), ALLOWED_INPUT.contains(ext));
    // The bare name must get the same verdict as the full path. A name without an extension is
    // refused because the list holds no empty string.
    QCOMPARE(isAcceptedInput(QFileInfo(name).fileName()), ALLOWED_INPUT.contains(ext));
}

void TestConstants::helpers()
{
    QCOMPARE(clip(5, 0, 3), 3);
    QCOMPARE(clip(-1, 0, 3), 0);
    QCOMPARE(clip(2.5, 0.0, 3.0), 2.5);
    // The first occurrence of each entry stays in its place; later ones are dropped without
    // sorting.
    QCOMPARE(removeDuplicates(QStringList{"b", "a", "b", "c", "a"}), (QStringList{"b", "a", "c"}));
    // Objects become lists of [key, value] pairs, nested ones too. The ordered type matters: a
    // plain nlohmann json sorts its keys and would put "attributes" before "keep_metadata".
    ordered_json rec = {{"format", "JPEG XL"}, {"misc", {{"keep_metadata", "Encoder - Wipe"}, {"attributes", false}}}};
    QCOMPARE(QString::fromStdString(dictToList(rec).dump()),
             QString(R"([["format","JPEG XL"],["misc",[["keep_metadata","Encoder - Wipe"],["attributes",false]]]])"));
}

namespace {
// Every value's text parses back to that value, and nothing else parses.
template <typename E>
void checkRoundTrip()
{
    // A failed check here returns from this helper alone; the calling test goes on with its next
    // line, though it is still counted as failed.
    for (const QString& t : options::texts<E>()) {
        const auto v = options::parse<E>(t);
        // Must come before the next line, which reads the optional's value.
        QVERIFY2(v.has_value(), qPrintable(t));
        QCOMPARE(options::text(*v), t);
        // Parsing is case-sensitive: "jpegli" is refused for "JPEGLI". A text already in lower
        // case, such as "libjpeg", is unchanged by toLower() and rightly parses, hence the second
        // condition.
        QVERIFY(!options::parse<E>(t.toLower()).has_value() || t == t.toLower());
        QVERIFY(!options::parse<E>(t + ' ').has_value());
    }
}
}  // namespace

// The texts are what the state files, the params files and the report hold: they may never
// change, nor their order (the combo boxes list them in this order, the first is the default).
// One row per format, each found by its own value; what the records accept and what a
// format remembers follow from it.
void TestConstants::formatFacts()
{
    // Filled across the whole loop, so that a value used by two formats is caught at the second
    // one.
    QSet<QString> extensions, words, variables;
    for (const auto& [format, text] : options::Names<Format>::table) {
        const formats::Facts& f = formats::of(format);
        QCOMPARE(int(f.format), int(format));
        QVERIFY(!words.contains(f.cliWord));
        words << f.cliWord;
        // Null for the formats without an extension of their own, the last four of the list below,
        // so several may lack one.
        if (f.extension) {
            QVERIFY(!extensions.contains(f.extension));
            extensions << f.extension;
        }
        // Tries the upper edge of validation: the highest quality and effort must pass, and one
        // quality step more must fail. For JPEG XL that is quality 99 with effort 10 accepted,
        // then quality 100 refused.
        ConversionParams p;
        p.format = format;
        p.quality = f.qualityRange.max;
        p.effort = formats::effortRange(format, true).max;
        AppSettings s;
        // Goes with the true given to effortRange above, which raises the top effort of JPEG XL
        // from 9 to 10; the parameters and the settings have to agree on it.
        s.enable_jxl_effort_10 = true;
        QVERIFY2(records::validate(p, s).isEmpty(), text);
        ++p.quality;
        QVERIFY2(!records::validate(p, s).isEmpty(), text);
        for (const formats::Remembered& r : f.remembered)
            if (r.variable) {
                QVERIFY(!variables.contains(r.variable));
                variables << r.variable;
            }
    }
    // The defaults and ranges the window and the command line have always had.
    const QStringList expected{"JPEG XL jxl q80 0-99 e7 1-9 Effort", "AVIF avif q70 0-99 e6 0-10 Speed",
                               "WebP webp q90 1-99 e6 0-6 Method",   "JPEG jpg q90 1-100 - 0-10 -",
                               "PNG png - 1-100 - 0-10 -",           "Lossless JPEG Recompression - - 1-100 e9 1-9 Effort",
                               "JPEG Reconstruction - - 1-100 - 0-10 -", "Smallest Lossless - - 1-100 - 0-10 -",
                               "Smallest at Target Score - - 1-100 - 0-10 -"};
    // One line per format: its text, extension, default quality, quality range, default effort,
    // effort range and effort label, with "-" for what it lacks. "WebP webp q90 1-99 e6 0-6
    // Method" thus has quality 90 out of 1 to 99 and effort 6 out of 0 to 6.
    QStringList got;
    for (const auto& [format, text] : options::Names<Format>::table) {
        const formats::Facts& f = formats::of(format);
        const auto opt = [](const char* prefix, std::optional<int> v) {
            return v ? QString::fromLatin1(prefix) + QString::number(*v) : QStringLiteral("-");
        };
        // The first call fills %1 to %3 together; each later one fills the lowest number left, so
        // the calls must stay in the order of the fields.
        got << QStringLiteral("%1 %2 %3 %4-%5 %6 %7-%8 %9")
                   .arg(QString::fromLatin1(text), f.extension ? QString::fromLatin1(f.extension) : QStringLiteral("-"),
                        opt("q", f.quality))
                   .arg(f.qualityRange.min)
                   .arg(f.qualityRange.max)
                   .arg(opt("e", f.effort))
                   .arg(f.effortRange.min)
                   .arg(f.effortRange.max)
                   .arg(f.effortLabel ? QString::fromLatin1(f.effortLabel) : QStringLiteral("-"));
    }
    QCOMPARE(got, expected);
    // The switch for effort 10 concerns JPEG XL; WebP keeps its maximum of 6 with it on.
    QCOMPARE(formats::effortRange(Format::JpegXl, false).max, 9);
    QCOMPARE(formats::effortRange(Format::JpegXl, true).max, 10);
    QCOMPARE(formats::effortRange(Format::WebP, true).max, 6);
    QVERIFY(formats::targetScoreApplies(Format::Avif, true));  // AVIF has no lossless switch
    // Lossless output rules out a target score for JPEG XL, while PNG has none even when the
    // argument is false.
    QVERIFY(!formats::targetScoreApplies(Format::JpegXl, true));
    QVERIFY(!formats::targetScoreApplies(Format::Png, false));
    QCOMPARE(records::formatDefaults(Format::WebP), (std::pair<std::optional<int>, std::optional<int>>{90, 6}));
}

void TestConstants::choicesKeepTheirTexts()
{
    QCOMPARE(options::texts<Format>(),
             (QStringList{"JPEG XL", "AVIF", "WebP", "JPEG", "PNG", "Lossless JPEG Recompression",
                          "JPEG Reconstruction", "Smallest Lossless", "Smallest at Target Score"}));
    QCOMPARE(options::texts<Collision>(), (QStringList{"Rename", "Replace", "Skip"}));
    QCOMPARE(options::texts<MetadataMode>(), (QStringList{"Encoder - Wipe", "Encoder - Preserve", "ExifTool - Wipe",
                                                          "ExifTool - Preserve", "ExifTool - Unsafe Wipe"}));
    QCOMPARE(options::texts<DownscalingMode>(),
             (QStringList{"Resolution", "Percent", "Shortest Side", "Longest Side", "File Size"}));
    QCOMPARE(options::texts<DeleteMode>(), (QStringList{"To Trash", "Permanently"}));
    QCOMPARE(options::texts<JpegEncoder>(), (QStringList{"JPEGLI", "libjpeg"}));
    checkRoundTrip<Format>();
    checkRoundTrip<Collision>();
    checkRoundTrip<MetadataMode>();
    checkRoundTrip<DownscalingMode>();
    checkRoundTrip<DeleteMode>();
    checkRoundTrip<JpegEncoder>();

    // The records write the texts and refuse any other, naming the allowed ones.
    ConversionParams p;
    // None of these three is the first text of its list, so a writer that fell back to the first
    // choice would be noticed.
    p.format = Format::SmallestLossless;
    p.if_file_exists = Collision::Skip;
    p.misc.keep_metadata = MetadataMode::ExifToolUnsafeWipe;
    const ordered_json j = records::toJson(p);
    QCOMPARE(j["format"].get<std::string>(), std::string("Smallest Lossless"));
    QCOMPARE(j["if_file_exists"].get<std::string>(), std::string("Skip"));
    QCOMPARE(j["misc"]["keep_metadata"].get<std::string>(), std::string("ExifTool - Unsafe Wipe"));
    ConversionParams back;
    QVERIFY(records::applyJson(j, back).isEmpty());
    // Comparing the dumps covers the whole record, with the order of its keys, and not just the
    // three values set above.
    QCOMPARE(records::toJson(back).dump(), j.dump());
    // "rename" differs from an allowed text in its case alone and is still refused. The message
    // starts with the key, so the user can tell which entry is meant.
    QCOMPARE(records::applyJson(ordered_json::parse(R"({"if_file_exists":"rename"})"), back),
             QString(R"(if_file_exists: "rename" is not one of "Rename", "Replace", "Skip")"));
}

// The desktop entry and the file managers' actions offer Kestrova for every accepted image:
// each accepted extension's MIME type is listed in all three files.
void TestConstants::desktopFilesOfferEveryInput()
{
    // Reads the MIME database of the system the test runs on, so names and aliases can differ
    // between machines.
    const QMimeDatabase db;
    const QString data = QStringLiteral(KESTROVA_SOURCE_DIR) + "/data/";
    const struct {
        const char* file;
        const char* key;
    } files[] = {{"org.example.kestrova.desktop", "MimeType="},
                 {"file-managers/kestrova-convert.desktop", "MimeType="},
                 {"file-managers/kestrova-convert.nemo_action", "Mimetypes="}};
    for (const auto& f : files) {
        QFile in(data + f.file);
        QVERIFY2(in.open(QIODevice::ReadOnly), f.file);
        const QString text = QString::fromUtf8(in.readAll());
        // %F stands for a list of files in a desktop entry, so one start takes a whole selection.
        // The newline in the pattern makes sure that nothing follows it on the line.
        QVERIFY2(text.contains("Exec=kestrova %F\n"), f.file);
        const qsizetype at = text.indexOf(QLatin1String(f.key));
        QVERIFY2(at >= 0, f.file);
        // Takes the rest of the key's line and splits it at the semicolons; the empty part after a
        // closing semicolon is dropped. "MimeType=image/png;image/jpeg;" gives two names.
        const QStringList listed = text.mid(at + qstrlen(f.key)).section('\n', 0, 0).split(';', Qt::SkipEmptyParts);
        for (const QString& ext : ALLOWED_INPUT) {
            // Matching by extension looks at the name alone, so no file "x.png" has to exist.
            const QMimeType type = db.mimeTypeForFile("x." + ext, QMimeDatabase::MatchExtension);
            if (type.isDefault())
                continue;  // no MIME type known for it on this system
            // Either the type's main name or one of its aliases will do, since databases differ in
            // which of them they treat as the main one.
            QStringList names = type.aliases();
            names << type.name();
            bool found = false;
            for (const QString& n : names)
                found = found || listed.contains(n);
            QVERIFY2(found, qPrintable(QStringLiteral("%1: %2 (.%3)").arg(f.file, type.name(), ext)));
        }
    }
}

// Starts the tests with a QCoreApplication, so no display is needed, while applicationDirPath()
// still works for programFolderIsFound. The moc output is included after it because the Q_OBJECT
// class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestConstants)
#include "tst_constants.moc"
