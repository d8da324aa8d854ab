#include "ui/command_line.h"
#include "core/inspect/header_size.h"
#include "model/log.h"
#include "core/files/native_names.h"
#include "core/batch/batch_context.h"
#include "core/files/scan_dir.h"
#include "model/allowed_input.h"
#include "test_support.h"
#include "model/outcome.h"
#include "engine_support.h"
#include "ui/dimension_reader.h"
#include "ui/file_list_model.h"
#include "ui/input_tab.h"
#include "ui/list_scanner.h"
#include "ui_support.h"

#include <QDir>
#include <QMimeData>
#include <QImage>
#include <QSignalSpy>
#include <QApplication>
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

using namespace test_support;

namespace {
bool touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}
QStringList g_lines;
void capture(const QString& line) { g_lines << line; }
}  // namespace

// The file list: anchors, duplicates, sorting, keys, selection and deletion.
namespace {
AppSettings unsorted()
{
    AppSettings s;
    s.sorting_disabled = true;
    return s;
}
}  // namespace

class TestInputTab : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void anchors_data();
    void anchors();
    void acceptedNames();
    void duplicatesKeepNewest();
    void sortingPreference();
    void batchesMergeIntoPlace();
    void replacedRowsLeaveNoTrace();
    void cancelAdding();
    void naturalNameOrderAndColumns();
    void dimensionsFromHeaders();
    void scatteredReplacementsKeepSelection();
    void dialogs();
    void scanOrderAndLinks();
    void namesNotUtf8();
    void commandLineNames();
    void keys();
    void pagesAndTypeToFind();
    void shiftRangeForgottenWhenRowLeaves();
    void deleteTargets_data();
    void deleteTargets();
    void shortcuts();

private:
    QStringList paths(const InputTab& tab) const;
    QTemporaryDir m_dir;
    QString m_root;
};

void TestInputTab::initTestCase()
{
    m_root = m_dir.path();
    for (const QString f : {"A/a1.png", "A/sub/a2.jpg", "B/b1.webp", "B/notes.txt", "c.avif", "d.tar"})
        QVERIFY(touch(m_root + "/" + f));
}

QStringList TestInputTab::paths(const InputTab& tab) const
{
    QStringList out;
    for (const Item& i : tab.getItems())
        out << QDir(m_root).relativeFilePath(i.path) + "@" + QDir(m_root).relativeFilePath(i.anchor);
    return out;
}

void TestInputTab::anchors_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QStringList>("rows");  // file@anchor, relative to the test folder, in list order
    QTest::newRow("one folder anchors at itself") << QStringList{"A"} << QStringList{"A/a1.png@A", "A/sub/a2.jpg@A"};
    QTest::newRow("two folders anchor at their parent")
        << QStringList{"A", "B"} << QStringList{"A/a1.png@.", "A/sub/a2.jpg@.", "B/b1.webp@."};
    QTest::newRow("file and folder") << QStringList{"c.avif", "B"} << QStringList{"c.avif@.", "B/b1.webp@."};
    QTest::newRow("remote and missing are skipped")
        << QStringList{"https://example.org/x.png", "gone", "A/a1.png"} << QStringList{"A/a1.png@A"};
}

void TestInputTab::anchors()
{
    QFETCH(QStringList, urls);
    QFETCH(QStringList, rows);
    InputTab tab(unsorted());
    QList<QUrl> list;
    for (const QString& u : urls)
        list << (u.startsWith("https") ? QUrl(u) : QUrl::fromLocalFile(m_root + "/" + u));
    QMimeData data;
    data.setUrls(list);
    QDropEvent event(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    tab.file_view->dropEvent(&event);
    QVERIFY(event.isAccepted());
    QVERIFY(ui_support::waitForList(tab.file_view));
    QCOMPARE(paths(tab), rows);
}

void TestInputTab::acceptedNames()
{
    QCOMPARE(FileView::rowFor("/x/photo.JPG", "/x")->name, QString("photo"));
    QCOMPARE(FileView::rowFor("/x/photo.JPG", "/x")->ext, QString("JPG"));
    QVERIFY(!FileView::rowFor("/x/archive.tar", "/x"));
    QVERIFY(!FileView::rowFor("/x/.png", "/x"));
    QVERIFY(!FileView::rowFor("/x/photo.", "/x"));
    QCOMPARE(listToFilter("Images", ALLOWED_INPUT),
             QString("Images (*.jxl *.jpg *.jpeg *.jfif *.jif *.jpe *.png *.apng *.gif *.heif *.heifs *.heic *.heics "
                     "*.avci *.avcs *.hif *.webp *.jp2 *.bmp *.ico *.tiff *.tif *.avif)"));
    QCOMPARE(listToFilter("Images", {}), QString("All Files (*)"));
}

void TestInputTab::duplicatesKeepNewest()
{
    InputTab tab(unsorted());
    tab.addItems({{m_root + "/A/a1.png", m_root + "/A"}, {m_root + "/c.avif", m_root}});
    tab.addItems({{m_root + "/A/a1.png", m_root}});  // again, with another anchor
    QCOMPARE(paths(tab), (QStringList{"c.avif@.", "A/a1.png@."}));
    // A folder added twice: every row is a duplicate and the list keeps its size.
    tab.askForFolder = [&] { return m_root; };
    tab.addFolder();
    QVERIFY(ui_support::waitForList(&tab));
    const int n = tab.file_view->count();
    QCOMPARE(n, 4);
    tab.addFolder();
    QVERIFY(ui_support::waitForList(&tab));
    QCOMPARE(tab.file_view->count(), n);
}

void TestInputTab::sortingPreference()
{
    InputTab tab(AppSettings{});
    QVERIFY(tab.file_view->isSortingEnabled());
    tab.addItems({{m_root + "/A/a1.png", m_root}, {m_root + "/c.avif", m_root}, {m_root + "/B/b1.webp", m_root}});
    QStringList exts;
    for (int i = 0; i < 3; ++i)
        exts << tab.file_view->text(i, 1);
    QCOMPARE(exts, (QStringList{"webp", "png", "avif"}));  // "Ext." descending
    tab.disableSorting(true);
    QVERIFY(!tab.file_view->isSortingEnabled());
    tab.addItems({{m_root + "/A/sub/a2.jpg", m_root}});
    QCOMPARE(tab.file_view->text(3, 1), QString("jpg"));  // arrives at the end
    tab.disableSorting(false);
    QCOMPARE(tab.file_view->text(2, 1), QString("jpg"));  // sorted at once
}

// Rows arriving in batches while sorted end in the order one sort of everything gives
// (ties in path order), whatever the column; a path added again leaves once, taking its
// newer anchor.
void TestInputTab::batchesMergeIntoPlace()
{
    const QStringList exts{"png", "jpg", "JPG", "webp", "jxl", "jpeg"};
    QList<QList<FolderFiles>> batches;
    QList<std::pair<QString, QString>> arrival;  // path, anchor
    for (int b = 0; b < 4; ++b) {
        QList<FolderFiles> batch;
        for (int f = 0; f < 3; ++f) {
            FolderFiles ff{QString("/p/d%1").arg((b * 3 + f) % 5), QString("/a%1").arg(b), {}, false, {}};
            for (int i = 0; i < 40; ++i) {
                // Names sharing their first four letters, so the full names decide.
                const int k = (b * 131 + f * 37 + i * 53) % 97;
                ff.names << QString("IMG_%1.%2").arg(k % 23, 3, 10, QChar('0')).arg(exts[k % exts.size()]);
            }
            batch << ff;
        }
        batches << batch;
    }
    for (int column = 0; column < 3; ++column) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            FileListModel model;
            model.sort(column, order);
            model.setKeepSorted(true);
            QList<std::pair<QString, QString>> arrived;
            for (QList<FolderFiles> batch : batches) {
                for (const FolderFiles& ff : batch)
                    for (const QString& n : ff.names)
                        arrived.append({ff.dir + "/" + n, ff.anchor});
                model.add(std::move(batch));
            }
            // The expected list: the newest of each path, in arrival order, then one stable sort.
            QList<std::pair<QString, QString>> newest;
            QSet<QString> seen;
            for (auto it = arrived.crbegin(); it != arrived.crend(); ++it)
                if (!seen.contains(it->first)) {
                    seen.insert(it->first);
                    newest.prepend(*it);
                }
            auto textOf = [column](const QString& path) {
                const QString name = path.mid(path.lastIndexOf('/') + 1);
                const int dot = name.lastIndexOf('.');
                return column == 0 ? name.left(dot) : column == 1 ? name.mid(dot + 1) : path;
            };
            // Ties: the path, ascending in either direction (the names are zero-padded, so
            // natural order is letters without regard to case, then plain order).
            const auto pathLess = [](const QString& a, const QString& b) {
                const int folded = a.toCaseFolded().compare(b.toCaseFolded());
                return folded != 0 ? folded < 0 : a < b;
            };
            std::stable_sort(newest.begin(), newest.end(), [&](const auto& a, const auto& b) {
                const QString ta = textOf(a.first), tb = textOf(b.first);
                if (ta != tb || column == 2)
                    return order == Qt::AscendingOrder ? ta < tb : tb < ta;
                return pathLess(a.first, b.first);
            });
            QStringList got, want;
            for (int r = 0; r < model.count(); ++r)
                got << model.path(r) + "@" + model.anchor(r);
            for (const auto& [path, anchor] : newest)
                want << path + "@" + anchor;
            QCOMPARE(got, want);
        }
    }
}

// A folder added again and again: the rows it replaces are gone for good (the list's storage
// closes the gaps they leave), and every row still names its own file, anchor and size.
void TestInputTab::replacedRowsLeaveNoTrace()
{
    FileListModel model;
    model.sort(FileListModel::NameColumn, Qt::AscendingOrder);
    model.setKeepSorted(true);
    const auto folder = [](const QString& dir, const QString& anchor, int parity) {
        FolderFiles ff{dir, anchor, {}, true, {}};
        for (int i = parity; i < 6000; i += 2) {
            ff.names << QString("IMG_%1.jpg").arg(i);
            ff.sizes << i;
        }
        return ff;
    };
    model.add({folder("/p/a", "/p", 0), folder("/p/b", "/p", 1)});
    for (int round = 1; round <= 3; ++round)
        model.add({folder("/p/a", QString("/r%1").arg(round), 0)});
    QCOMPARE(model.count(), 6000);
    qint64 bytes = 0;
    for (int r = 0; r < model.count(); ++r) {
        const bool even = r % 2 == 0;
        QCOMPARE(model.path(r), QString("/p/%1/IMG_%2.jpg").arg(even ? "a" : "b").arg(r));
        QCOMPARE(model.anchor(r), even ? QString("/r3") : QString("/p"));
        bytes += r;
    }
    QCOMPARE(model.totalBytes(), bytes);
    model.removeRowList({0, 1, 5999});
    QCOMPARE(model.count(), 5997);
    QCOMPARE(model.path(0), QString("/p/a/IMG_2.jpg"));
    QCOMPARE(model.path(5996), QString("/p/a/IMG_5998.jpg"));
}

// A folder added again whose rows lie scattered through the sorted list: the list keeps its
// size and order, and a selected row of another folder stays selected.
void TestInputTab::scatteredReplacementsKeepSelection()
{
    InputTab tab(AppSettings{});
    FileView* v = tab.file_view;
    v->sortByColumn(0, Qt::AscendingOrder);
    QList<Item> a, b;
    for (int i = 0; i < 200; ++i)
        (i % 2 ? b : a).append({QString("/p/%1/f%2.png").arg(i % 2 ? "b" : "a").arg(i, 3, 10, QChar('0')),
                                 "/p"});
    tab.addItems(a + b);
    QCOMPARE(v->count(), 200);
    v->setCurrentRow(101);
    const QString chosen = v->text(101, 2);
    QVERIFY(chosen.contains("/b/"));
    tab.addItems(a);  // a hundred rows, every other one
    QCOMPARE(v->count(), 200);
    QCOMPARE(v->selectedRows(), QList<int>{101});
    QCOMPARE(v->text(101, 2), chosen);
    for (int r = 0; r < 200; ++r)
        QCOMPARE(v->text(r, 0), QString("f%1").arg(r, 3, 10, QChar('0')));
}

// "File Name" sorts as people read names: without regard to case, numbers by their value. The
// line under the list counts the files and their bytes; Size and Dimensions come from the
// files themselves.
void TestInputTab::naturalNameOrderAndColumns()
{
    QTemporaryDir dir;
    QList<Item> items;
    for (const QString n : {"img10.png", "IMG2.png", "img1.png", "Img1.jpg", "a-b.png", "a.png", "img02.png"}) {
        QVERIFY(touch(dir.filePath(n)));
        items.append({dir.filePath(n), dir.path()});
    }
    InputTab tab(AppSettings{});
    FileView* v = tab.file_view;
    v->sortByColumn(FileListModel::NameColumn, Qt::AscendingOrder);
    tab.addItems(items.mid(0, 3));
    tab.addItems(items.mid(3));  // merged into place
    QStringList names;
    for (int r = 0; r < v->count(); ++r)
        names << v->text(r, 0) + "." + v->text(r, 1);
    QCOMPARE(names, (QStringList{"a.png", "a-b.png", "Img1.jpg", "img1.png", "IMG2.png", "img02.png", "img10.png"}));
    QTRY_COMPARE(tab.listStatus(), QString("7 files, 0 B"));  // empty files
    // A click on the header sorts the whole list at once (by a key per row): the very order
    // the merges keep, in both directions, for names of every awkward kind.
    {
        QTemporaryDir many;
        QList<Item> awkward;
        int k = 0;
        for (const QString stem : {"img", "IMG", "Img_", "a", "A-", "Ärger", "ß", "", "z9"})
            for (const QString number : {"", "0", "00", "1", "01", "001", "2", "9", "10", "010", "100"})
                for (const QString tail : {"", "a", "B", "_2", ".1"}) {
                    const QString name = stem + number + tail + (k++ % 3 ? ".png" : ".jpg");
                    if (name.startsWith('.') || !touch(many.filePath(name)))
                        continue;
                    awkward.append({many.filePath(name), many.path()});
                }
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            InputTab merged(AppSettings{});
            merged.file_view->sortByColumn(FileListModel::NameColumn, order);
            for (qsizetype i = 0; i < awkward.size(); i += 37)
                merged.addItems(awkward.mid(i, 37));
            QStringList mergedOrder, sortedOrder;
            for (int r = 0; r < merged.file_view->count(); ++r)
                mergedOrder << merged.file_view->text(r, 0) + "." + merged.file_view->text(r, 1);
            merged.file_view->sortByColumn(FileListModel::ExtColumn, order);
            merged.file_view->sortByColumn(FileListModel::NameColumn, order);
            for (int r = 0; r < merged.file_view->count(); ++r)
                sortedOrder << merged.file_view->text(r, 0) + "." + merged.file_view->text(r, 1);
            QCOMPARE(sortedOrder.size(), awkward.size());
            QCOMPARE(sortedOrder, mergedOrder);
        }
    }
    // A real PNG's size and dimensions.
    const QString png = dir.filePath("real.png");
    QImage(37, 21, QImage::Format_RGB32).save(png);
    tab.addItems({{png, dir.path()}});
    const int row = [&] {
        for (int r = 0; r < v->count(); ++r)
            if (v->text(r, 0) == "real")
                return r;
        return -1;
    }();
    QVERIFY(row >= 0);
    QCOMPARE(v->text(row, FileListModel::SizeColumn), formatBytes(QFileInfo(png).size()));
    QTRY_COMPARE(v->text(row, FileListModel::DimensionsColumn), QString("37 × 21"));
    QTRY_VERIFY(tab.listStatus().startsWith("8 files, "));
}

// The Dimensions column reads each format's own header: made here by the real tools, at an
// odd size so no default can pass for it.
void TestInputTab::dimensionsFromHeaders()
{
    QTemporaryDir dir;
    ToolRunner run(ToolRegistry::forToolsFolder(engine_support::toolsDir(), "Linux"));
    const ToolRegistry& t = run.registry();
    const QString png = dir.filePath("a.png");
    run.runProcess({t.IMAGE_MAGICK_PATH, "-size", "37x21", "plasma:", png});
    for (const QString ext : {"jpg", "gif", "webp"})
        run.runProcess({t.IMAGE_MAGICK_PATH, png, dir.filePath("a." + ext)});
    run.runProcess({t.IMAGE_MAGICK_PATH, png, "-define", "webp:lossless=true", dir.filePath("lossless.webp")});
    run.runProcess({t.CJXL_PATH, png, dir.filePath("a.jxl"), "-d", "1"});
    run.runProcess({t.CJXL_PATH, png, dir.filePath("boxed.jxl"), "-d", "1", "--container=1"});
    run.runProcess({t.AVIFENC_PATH, png, dir.filePath("a.avif")});
    for (const QString name : {"a.png", "a.jpg", "a.gif", "a.webp", "lossless.webp", "a.jxl", "boxed.jxl", "a.avif"})
        QCOMPARE(headerSize(dir.filePath(name)), QSize(37, 21));
    QVERIFY(touch(dir.filePath("empty.avif")));
    QCOMPARE(headerSize(dir.filePath("empty.avif")), QSize());
}

// Cancel stops the scan: nothing more arrives, the tab says it is done, and adding works again.
void TestInputTab::cancelAdding()
{
    QTemporaryDir dir;
    for (int i = 0; i < 300; ++i)
        QVERIFY(touch(QString("%1/s%2/%3.png").arg(dir.path()).arg(i % 7).arg(i)));
    InputTab tab(AppSettings{});
    QSignalSpy finished(tab.file_view->scanner(), &ListScanner::finished);
    tab.askForFolder = [&] { return dir.path(); };
    tab.addFolder();
    QVERIFY(tab.adding());
    tab.file_view->cancelAdding();  // before the event loop took anything
    QVERIFY(!tab.adding());
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QTest::qWait(300);
    QCOMPARE(tab.file_view->count(), 0);
    QCOMPARE(finished.size(), 1);
    tab.addFolder();
    QVERIFY(ui_support::waitForList(&tab));
    QCOMPARE(tab.file_view->count(), 300);
    QCOMPARE(finished.size(), 2);
    QCOMPARE(finished.at(1).at(0).toBool(), false);
}

void TestInputTab::dialogs()
{
    InputTab tab(AppSettings{});
    tab.askForFiles = [&] { return QStringList{m_root + "/c.avif", m_root + "/d.tar"}; };
    tab.addFiles();
    QCOMPARE(paths(tab), QStringList{"c.avif@."});
    auto seen = ui_support::autoDismissBoxes();
    tab.askForFolder = [&] { return m_root + "/missing"; };
    tab.addFolder();
    QTRY_COMPARE(seen->size(), 1);
    QCOMPARE(seen->at(0).title, QString("Error"));
    QCOMPARE(seen->at(0).text, QString("The directory was not found."));
    tab.askForFolder = [] { return QString(); };  // canceled
    tab.addFolder();
    QVERIFY(!tab.adding());
    QCOMPARE(tab.file_view->count(), 1);
}

void TestInputTab::scanOrderAndLinks()
{
    QTemporaryDir dir;
    const QString r = dir.path();
    QVERIFY(touch(r + "/top.png"));
    QVERIFY(touch(r + "/.hidden.png"));
    QVERIFY(touch(r + "/sub/deep/x.png"));
    QVERIFY(touch(r + "/sub/y.png"));
    QVERIFY(QFile::link(r, r + "/sub/loop"));          // a link cycle
    QVERIFY(QFile::link(r + "/nowhere.png", r + "/dangling.png"));
    // Work in progress of a batch (this program's or another's) is never a source.
    BatchContext batch;
    const QString temp = reserveTemporaryFile(batch, r + "/sub", "y", "png");
    QVERIFY(QFileInfo(temp).isFile());
    const QStringList files = scanDir(r);
    QStringList rel;
    for (const QString& f : files)
        rel << QDir(r).relativeFilePath(f);
    // Own entries before sub-folders' entries; the link cycle ends; hidden and dangling included.
    QCOMPARE(rel.size(), 5);
    QVERIFY(rel.indexOf("top.png") < rel.indexOf("sub/y.png"));
    QVERIFY(rel.indexOf("sub/y.png") < rel.indexOf("sub/deep/x.png"));
    QVERIFY(rel.contains(".hidden.png"));
    QVERIFY(rel.contains("dangling.png"));
    // A large folder comes in parts as it is read, every file once; the sink can stop it.
    for (int i = 0; i < 5; ++i)
        QVERIFY(touch(QString("%1/many/f%2.png").arg(r).arg(i)));
    QList<qsizetype> parts;
    QSet<QString> seen;
    QList<qsizetype> sizeCounts;
    QVERIFY(scanDirEach(r + "/many", [&](const QString&, QStringList&& names, QList<qint64>&& sizes) -> bool {
        parts << names.size();
        sizeCounts << sizes.size();
        for (const QString& n : names)
            seen.insert(n);
        return true;
    }, true, 2));
    QCOMPARE(parts, (QList<qsizetype>{2, 2, 1}));
    QCOMPARE(sizeCounts, parts);
    QCOMPARE(seen.size(), 5);
    parts.clear();
    QVERIFY(!scanDirEach(r + "/many", [&](const QString&, QStringList&& names, QList<qint64>&&) {
        parts << names.size();
        return false;
    }, false, 2));
    QCOMPARE(parts, QList<qsizetype>{2});
    try {
        scanDir(r + "/none");
        QFAIL("no exception");
    } catch (const DirectoryNotFound& e) {
        QCOMPARE(e.path(), r + "/none");
    }
    // A dropped folder that vanished: one error line, the other URLs still added.
    InputTab tab(AppSettings{});
    klog::setSink(&capture);
    tab.file_view->dropUrls({QUrl::fromLocalFile(r + "/top.png"), QUrl::fromLocalFile(r + "/none")});
    QVERIFY(ui_support::waitForList(tab.file_view));
    klog::setSink(nullptr);
    QCOMPARE(tab.file_view->count(), 1);
    QVERIFY(g_lines.join('\n').contains(r + "/none"));
}

// "Open With": relative names and file URLs by their bytes, options left out until "--".
void TestInputTab::commandLineNames()
{
    const QByteArray cwd = QFile::encodeName(QDir::currentPath());
    const QStringList paths = commandLinePaths({"caf\xe9.png", "file:///tmp/na%EFve.jpg", "--flag", "\xf0\x9f\x93\xb7 a.png",
                                                "--", "-lead.png", "/abs/x%20y.png"});
    QList<QByteArray> bytes;
    for (const QString& p : paths)
        bytes << nativePath(p);
    QCOMPARE(bytes, (QList<QByteArray>{cwd + "/caf\xe9.png", "/tmp/na\xefve.jpg", cwd + "/\xf0\x9f\x93\xb7 a.png",
                                       cwd + "/-lead.png", "/abs/x%20y.png"}));
}

// Latin-1 names, in a dropped folder and dropped as files: listed (readable), and the items
// carry the exact bytes.
void TestInputTab::namesNotUtf8()
{
    QTemporaryDir dir;
    const QByteArray r = QFile::encodeName(dir.path());
    QVERIFY(::mkdir((r + "/in").constData(), 0755) == 0 && ::mkdir((r + "/f\xfcr").constData(), 0755) == 0);
    for (const QByteArray name : {"/in/caf\xe9.png", "/f\xfcr/x.png", "/na\xefve.jpg"}) {
        std::FILE* f = std::fopen((r + name).constData(), "w");
        QVERIFY(f);
        std::fclose(f);
    }
    InputTab tab(AppSettings{});
    tab.file_view->dropUrls({QUrl::fromLocalFile(dir.path() + "/in"), QUrl::fromEncoded("file://" + r.toPercentEncoding("/") + "/f%FCr"),
                             QUrl::fromEncoded("file://" + r.toPercentEncoding("/") + "/na%EFve.jpg")});
    QVERIFY(ui_support::waitForList(tab.file_view));
    QSet<QByteArray> bytes;
    for (const Item& i : tab.getItems())
        bytes << nativePath(i.path);
    QCOMPARE(bytes, (QSet<QByteArray>{r + "/in/caf\xe9.png", r + "/f\xfcr/x.png", r + "/na\xefve.jpg"}));
    QStringList names;
    for (int i = 0; i < tab.file_view->count(); ++i)
        names << tab.file_view->text(i, 0);
    QCOMPARE(names.count(QString::fromUtf8("caf\uFFFD")), 1);
    std::filesystem::remove_all(std::filesystem::path(r.toStdString()));  // names Qt cannot remove
}

void TestInputTab::keys()
{
    InputTab tab(unsorted());
    QList<Item> items;
    for (int i = 0; i < 6; ++i) {
        const QString f = QString("%1/k/%2.png").arg(m_root).arg(i);
        QVERIFY(touch(f));
        items.append({f, m_root});
    }
    tab.addItems(items);
    FileView* v = tab.file_view;
    auto selected = [&] { return v->selectedRows(); };
    v->setCurrentRow(2);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{2, 3, 4, 5}));
    QTest::keyClick(v, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{2, 3, 4}));
    QTest::keyClick(v, Qt::Key_Home);  // Home leaves the range start alone
    QCOMPARE(v->currentRow(), 0);
    QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{1, 2}));
    QTest::keyClick(v, Qt::Key_Down);  // forgets the range start
    QCOMPARE(selected(), (QList<int>{2}));
    QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier | Qt::ControlModifier);  // not "with Shift"
    QCOMPARE(selected(), (QList<int>{3}));
    QTest::keyClick(v, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{3, 4, 5}));
    QTest::keyClick(v, Qt::Key_Up);
    QTest::keyClick(v, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{0, 1, 2, 3, 4}));
    QTest::keyClick(v, Qt::Key_A);  // any other key: no effect
    QCOMPARE(selected(), (QList<int>{0, 1, 2, 3, 4}));
    QTest::keyClick(v, Qt::Key_End);
    QTest::keyClick(v, Qt::Key_Down);  // at the end: nothing happens
    QCOMPARE(v->currentRow(), 5);
}

// Page keys move by what the list shows; typed letters find a name from the current row on.
void TestInputTab::pagesAndTypeToFind()
{
    InputTab tab(unsorted());
    tab.resize(600, 300);
    tab.show();
    QList<Item> items;
    QStringList names{"apple", "b1", "b2"};
    for (int i = 1; i <= 30; ++i)
        names << QString("IMG_%1").arg(i);
    for (const QString& n : names) {
        const QString f = QString("%1/find/%2.png").arg(m_root, n);
        QVERIFY(touch(f));
        items.append({f, m_root});
    }
    tab.addItems(items);
    FileView* v = tab.file_view;
    v->setFocus();
    v->setCurrentRow(0);
    QTest::keyClick(v, Qt::Key_PageDown);
    const int page = v->currentRow();
    QVERIFY2(page > 1, qPrintable(QString::number(page)));
    QTest::keyClick(v, Qt::Key_PageDown);
    QCOMPARE(v->currentRow(), std::min(2 * page, int(names.size()) - 1));
    QTest::keyClick(v, Qt::Key_PageUp);
    QTest::keyClick(v, Qt::Key_PageUp);
    QCOMPARE(v->currentRow(), 0);
    const auto pause = [] { QTest::qWait(QApplication::keyboardInputInterval() + 100); };
    QTest::keyClicks(v, "b");
    QCOMPARE(v->text(v->currentRow(), 0), QString("b1"));
    pause();
    QTest::keyClicks(v, "b");  // again: the next such name
    QCOMPARE(v->text(v->currentRow(), 0), QString("b2"));
    pause();
    QTest::keyClicks(v, "img_1");  // letters typed together add up, case aside
    QCOMPARE(v->text(v->currentRow(), 0), QString("IMG_1"));
    QTest::keyClicks(v, "2");
    QCOMPARE(v->text(v->currentRow(), 0), QString("IMG_12"));
    pause();
    QTest::keyClicks(v, "zebra");  // nothing starts so: the row stays
    QCOMPARE(v->text(v->currentRow(), 0), QString("IMG_12"));
}

void TestInputTab::shiftRangeForgottenWhenRowLeaves()
{
    InputTab tab(unsorted());
    tab.addItems({{m_root + "/A/a1.png", m_root}, {m_root + "/c.avif", m_root}});
    FileView* v = tab.file_view;
    v->setCurrentRow(0);
    QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(v->shiftStart(), 0);
    tab.clearInput();
    QCOMPARE(v->shiftStart(), -1);
    tab.addItems({{m_root + "/A/a1.png", m_root}, {m_root + "/c.avif", m_root}});
    v->setCurrentRow(0);
    QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(v->shiftStart(), 0);
    tab.addItems({{m_root + "/A/a1.png", m_root}});  // the anchor row is replaced by a newer one
    QCOMPARE(v->shiftStart(), -1);
    QTest::keyClick(v, Qt::Key_Up, Qt::ShiftModifier);  // starts afresh, no crash
}

void TestInputTab::deleteTargets_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("current");  // row current afterwards, -1 for none
    QTest::addColumn<int>("left");
    QTest::newRow("only the last row") << QList<int>{4} << 3 << 4;
    QTest::newRow("a middle row") << QList<int>{2} << 2 << 4;
    QTest::newRow("block ending at the last row") << QList<int>{3, 4} << -1 << 3;
    QTest::newRow("rows 2 and 4 of five") << QList<int>{1, 3} << 1 << 3;
    QTest::newRow("nothing selected") << QList<int>{} << 0 << 5;
}

void TestInputTab::deleteTargets()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(int, left);
    InputTab tab(unsorted());
    QList<Item> items;
    for (int i = 0; i < 5; ++i) {
        const QString f = QString("%1/del/%2.png").arg(m_root).arg(i);
        QVERIFY(touch(f));
        items.append({f, m_root});
    }
    tab.addItems(items);
    FileView* v = tab.file_view;
    v->selectionModel()->setCurrentIndex(v->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    v->clearSelection();
    v->selectRows(selected);
    QCOMPARE(v->selectedRows(), selected);
    const QString expectedCurrent = current >= 0 && selected.isEmpty() ? v->text(0, 0) : QString();
    // The row that becomes current, named before the delete (rows 2 and 4 of five → former row 3).
    QString target;
    if (selected == QList<int>{1, 3})
        target = v->text(2, 0);
    QTest::keyClick(v, Qt::Key_Delete);
    QCOMPARE(v->count(), left);
    QCOMPARE(v->currentRow(), current);
    if (!target.isEmpty())
        QCOMPARE(v->text(current, 0), target);
    if (!expectedCurrent.isEmpty())
        QCOMPARE(v->text(current, 0), expectedCurrent);
}

void TestInputTab::shortcuts()
{
    InputTab tab(AppSettings{});
    tab.show();
    QVERIFY(QTest::qWaitForWindowActive(&tab));
    tab.file_view->setFocus();
    QTest::keyClick(&tab, Qt::Key_A, Qt::ControlModifier);  // empty list: nothing
    QCOMPARE(tab.file_view->selectedRows().size(), 0);
    tab.addItems({{m_root + "/A/a1.png", m_root}, {m_root + "/c.avif", m_root}});
    QTest::keyClick(tab.file_view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(tab.file_view->selectedRows().size(), 2);
    QTest::keyClick(tab.file_view, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tab.file_view->count(), 0);
}

QTEST_MAIN(TestInputTab)
#include "tst_input_tab.moc"
