#include "model/log.h"
#include "core/native_names.h"
#include "core/scan_dir.h"
#include "model/allowed_input.h"
#include "test_support.h"
#include "ui/input_tab.h"
#include "ui_support.h"

#include <QDir>
#include <QMimeData>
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
    void dialogs();
    void scanOrderAndLinks();
    void namesNotUtf8();
    void keys();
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
        out << QDir(m_root).relativeFilePath(i.first) + "@" + QDir(m_root).relativeFilePath(i.second);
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
    tab._addItems({{m_root + "/A/a1.png", m_root + "/A"}, {m_root + "/c.avif", m_root}});
    tab._addItems({{m_root + "/A/a1.png", m_root}});  // again, with another anchor
    QCOMPARE(paths(tab), (QStringList{"c.avif@.", "A/a1.png@."}));
    // A folder added twice: every row is a duplicate and the list keeps its size.
    tab.askForFolder = [&] { return m_root; };
    tab.addFolder();
    const int n = tab.file_view->topLevelItemCount();
    tab.addFolder();
    QCOMPARE(tab.file_view->topLevelItemCount(), n);
}

void TestInputTab::sortingPreference()
{
    InputTab tab(AppSettings{});
    QVERIFY(tab.file_view->isSortingEnabled());
    tab._addItems({{m_root + "/A/a1.png", m_root}, {m_root + "/c.avif", m_root}, {m_root + "/B/b1.webp", m_root}});
    QStringList exts;
    for (int i = 0; i < 3; ++i)
        exts << tab.file_view->topLevelItem(i)->text(1);
    QCOMPARE(exts, (QStringList{"webp", "png", "avif"}));  // "Ext." descending
    tab.disableSorting(true);
    QVERIFY(!tab.file_view->isSortingEnabled());
    tab._addItems({{m_root + "/A/sub/a2.jpg", m_root}});
    QCOMPARE(tab.file_view->topLevelItem(3)->text(1), QString("jpg"));  // arrives at the end
    tab.disableSorting(false);
    QCOMPARE(tab.file_view->topLevelItem(2)->text(1), QString("jpg"));  // sorted at once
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
    QCOMPARE(seen->size(), 1);
    QCOMPARE(seen->at(0).title, QString("Error"));
    QCOMPARE(seen->at(0).text, QString("The directory was not found."));
    tab.askForFolder = [] { return QString(); };  // canceled
    tab.addFolder();
    QCOMPARE(tab.file_view->topLevelItemCount(), 1);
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
    klog::setSink(nullptr);
    QCOMPARE(tab.file_view->topLevelItemCount(), 1);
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
    QSet<QByteArray> bytes;
    for (const Item& i : tab.getItems())
        bytes << nativePath(i.first);
    QCOMPARE(bytes, (QSet<QByteArray>{r + "/in/caf\xe9.png", r + "/f\xfcr/x.png", r + "/na\xefve.jpg"}));
    QVERIFY(tab.file_view->findItems(QString::fromUtf8("caf\uFFFD"), Qt::MatchExactly, 0).size() == 1);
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
    tab._addItems(items);
    FileView* v = tab.file_view;
    auto selected = [&] {
        QList<int> rows;
        for (QTreeWidgetItem* it : v->selectedItems())
            rows << v->indexOfTopLevelItem(it);
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    v->setCurrentItem(v->topLevelItem(2));
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{2, 3, 4, 5}));
    QTest::keyClick(v, Qt::Key_Up, Qt::ShiftModifier);
    QCOMPARE(selected(), (QList<int>{2, 3, 4}));
    QTest::keyClick(v, Qt::Key_Home);  // Home leaves the range start alone
    QCOMPARE(v->indexOfTopLevelItem(v->currentItem()), 0);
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
    QCOMPARE(v->indexOfTopLevelItem(v->currentItem()), 5);
}

void TestInputTab::shiftRangeForgottenWhenRowLeaves()
{
    InputTab tab(unsorted());
    tab._addItems({{m_root + "/A/a1.png", m_root}, {m_root + "/c.avif", m_root}});
    FileView* v = tab.file_view;
    v->setCurrentItem(v->topLevelItem(0));
    QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(v->shiftStart());
    tab.clearInput();
    QCOMPARE(v->shiftStart(), nullptr);
    tab._addItems({{m_root + "/A/a1.png", m_root}, {m_root + "/c.avif", m_root}});
    v->setCurrentItem(v->topLevelItem(0));
    QTest::keyClick(v, Qt::Key_Down, Qt::ShiftModifier);
    QVERIFY(v->shiftStart());
    tab._addItems({{m_root + "/A/a1.png", m_root}});  // the anchor row is replaced by a newer one
    QCOMPARE(v->shiftStart(), nullptr);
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
    tab._addItems(items);
    FileView* v = tab.file_view;
    v->setCurrentItem(v->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    v->clearSelection();
    for (int r : selected)
        v->topLevelItem(r)->setSelected(true);
    const QString expectedCurrent =
        current >= 0 && selected.isEmpty() ? v->topLevelItem(0)->text(0) : QString();
    // The row that becomes current, named before the delete (rows 2 and 4 of five → former row 3).
    QString target;
    if (selected == QList<int>{1, 3})
        target = v->topLevelItem(2)->text(0);
    QTest::keyClick(v, Qt::Key_Delete);
    QCOMPARE(v->topLevelItemCount(), left);
    if (current < 0) {
        QCOMPARE(v->currentItem(), nullptr);
    } else {
        QVERIFY(v->currentItem());
        QCOMPARE(v->indexOfTopLevelItem(v->currentItem()), current);
        if (!target.isEmpty())
            QCOMPARE(v->currentItem()->text(0), target);
        if (!expectedCurrent.isEmpty())
            QCOMPARE(v->currentItem()->text(0), expectedCurrent);
    }
}

void TestInputTab::shortcuts()
{
    InputTab tab(AppSettings{});
    tab.show();
    QVERIFY(QTest::qWaitForWindowActive(&tab));
    tab.file_view->setFocus();
    QTest::keyClick(&tab, Qt::Key_A, Qt::ControlModifier);  // empty list: nothing
    QCOMPARE(tab.file_view->selectedItems().size(), 0);
    tab._addItems({{m_root + "/A/a1.png", m_root}, {m_root + "/c.avif", m_root}});
    QTest::keyClick(tab.file_view, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(tab.file_view->selectedItems().size(), 2);
    QTest::keyClick(tab.file_view, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(tab.file_view->topLevelItemCount(), 0);
}

QTEST_MAIN(TestInputTab)
#include "tst_input_tab.moc"
