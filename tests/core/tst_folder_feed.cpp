/*
 * Checks that a folder read piece by piece yields the same files as a folder listed in one go.
 * Both tests build a small tree in a temporary folder and take the expected answer from the plain
 * functions (scanDir, then uniqueItems and withoutOwnResults) instead of a fixed list. One
 * compares scanInPathOrder with the sorted listing; the other runs a FolderFeed and compares its
 * paths, their order and its counts. The feed reports through signals, so the receivers are
 * connected before start() and nothing is compared until finished has arrived.
 */
#include "core/batch/folder_feed.h"
#include "core/files/result_mark.h"
#include "core/files/scan_dir.h"
#include "core/files/unique_items.h"
#include "model/allowed_input.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {
// Creates the missing parent folders first, because opening a file for writing does not create
// them. The result is false if the file can't be opened or its one byte isn't accepted.
bool make(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

QStringList pathsOf(const QList<Item>& items)
{
    QStringList out;
    for (const Item& i : items)
        out << i.path;
    return out;
}
}  // namespace

class TestFolderFeed : public QObject {
    Q_OBJECT
private slots:
    void pathOrder();
    void sameItemsAsWholeList_data();
    void sameItemsAsWholeList();
};

// Names whose order differs between "the folder's files, then its sub-folders" and the order
// of their full paths: '-' and '.' sort before '/', '0' after it.
void TestFolderFeed::pathOrder()
{
    QTemporaryDir tmp;
    const QString root = tmp.path();
    // Sorted by full path, b-c.png and b.png come before b/x.png and b/y/z.png, and b0.png after
    // them. The contents of folder b thus fall in the middle of the root's own files, which a walk
    // that finishes one folder's files first would get wrong.
    for (const char* f : {"b-c.png", "b/x.png", "b/y/z.png", "b0.png", "b.png", "B.png", "a/b/c.jpg", "a.b/c.jpg",
                          ".h/i.png", "c", "e\u00e9/\u00e9.png"})
        QVERIFY(make(root + "/" + QString::fromUtf8(f)));
    QVERIFY(QFile::link(root + "/b", root + "/link-to-folder"));
    QStringList expected = scanDir(root);
    std::sort(expected.begin(), expected.end());
    // Runs of one path, runs of a few, and a limit larger than the whole tree, where everything
    // may come in a single run.
    for (const qsizetype chunk : {qsizetype(1), qsizetype(3), qsizetype(1000)}) {
        QStringList got;
        qsizetype longest = 0;
        QVERIFY(scanInPathOrder(root, [&](QStringList&& paths) {
            longest = std::max(longest, paths.size());
            got += paths;
            return true;
        }, chunk));
        QVERIFY2(longest <= chunk, "a run longer than asked");
        QCOMPARE(got, expected);
    }
}

void TestFolderFeed::sameItemsAsWholeList_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("links");    // "link=target", relative
    QTest::addColumn<QStringList>("marks");    // "result=source", relative (or absolute source)
    QTest::addColumn<bool>("halfShard");
    const QStringList tree{"a.png", "b-c.png", "b/x.png", "b0.png", "d/e/f.jpg", ".hidden.png", "notes.txt", "z/t.png"};
    QTest::newRow("plain") << tree << QStringList{} << QStringList{} << false;
    QTest::newRow("shard") << tree << QStringList{} << QStringList{} << true;
    QTest::newRow("names of every kind") << tree + QStringList{QString::fromUtf8("\u00fcn\u00ef \U0001F4F7.png"), "%20 [x].png",
                                                           QString::fromUtf8("\u00e9/\u00f6.jpg"), "-lead.png"}
                                         << QStringList{} << QStringList{} << false;
    // The link sorts first: it is the path kept, and the file it names is left out.
    QTest::newRow("link before its file") << tree << QStringList{"a0.png=z/t.png"} << QStringList{} << false;
    // The reverse of the row above: a.png sorts before z/u.png, so here the real file comes first
    // and the link is the repeat.
    QTest::newRow("link after its file") << tree << QStringList{"z/u.png=a.png"} << QStringList{} << false;
    QTest::newRow("result in the target format") << tree + QStringList{"a.jxl"} << QStringList{}
                                                 << QStringList{"a.jxl=a.png"} << false;
    // a.jpg sorts before its source a.png, while z/v.webp sorts after its source d/e/f.jpg. The
    // feed therefore meets one result before it has seen the source and one after.
    QTest::newRow("result of a listed source") << tree + QStringList{"a.jpg", "z/v.webp"} << QStringList{}
                                               << QStringList{"a.jpg=a.png", "z/v.webp=d/e/f.jpg"} << false;
    QTest::newRow("result of a source not listed") << tree + QStringList{"a.jpg"} << QStringList{}
                                                   << QStringList{"a.jpg=/nowhere/a.png"} << false;
}

// The feed gives what listing the whole folder gives: each file once, results of earlier runs
// left out, a shard's share; items that wait for the end come last, otherwise in order.
void TestFolderFeed::sameItemsAsWholeList()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, links);
    QFETCH(QStringList, marks);
    QFETCH(bool, halfShard);
    QTemporaryDir tmp;
    const QString root = tmp.path();
    for (const QString& f : files)
        QVERIFY(make(root + "/" + f));
    for (const QString& l : links)
        QVERIFY(QFile::link(root + "/" + l.section('=', 1), root + "/" + l.section('=', 0, 0)));
    for (const QString& m : marks) {
        const QString source = m.section('=', 1);
        const QString abs = QDir::isAbsolutePath(source) ? source : root + "/" + source;
        if (!result_mark::set(root + "/" + m.section('=', 0, 0), {result_mark::sourceKey(abs), "1:1:1"}))
            QSKIP("this file system keeps no extended attributes");
    }
    const QStringList exts{"jxl"};
    // The share need not be exactly half: the same function filters the expected list and the
    // feed, so the two agree however the hashes fall.
    const std::function<bool(const QString&)> keep = [](const QString& p) { return qHash(p) % 2 == 0; };

    // The whole list, as a run that lists first does it.
    QStringList scanned = scanDir(root);
    std::sort(scanned.begin(), scanned.end());
    QList<Item> whole;
    int rejected = 0;
    for (const QString& p : scanned)
        if (isAcceptedInput(p))
            whole.append({p, root});
        else
            ++rejected;
    // Rejected files and own results are counted before the shard filter. The feed's counts must
    // therefore cover the whole folder, even when it hands out only a share of it.
    int own = 0;
    whole = withoutOwnResults(uniqueItems(whole), exts, &own);
    QStringList expected;
    for (const Item& i : std::as_const(whole))
        if (!halfShard || keep(i.path))
            expected << i.path;

    // An empty std::function means no shard, so every path passes.
    FolderFeed feed({root, exts, halfShard ? keep : std::function<bool(const QString&)>(), 2});
    QList<Item> got;
    connect(&feed, &FolderFeed::items, this, [&](const QList<Item>& items) { got += items; });
    QSignalSpy finished(&feed, &FolderFeed::finished);
    feed.start();
    // wait() counts only signals that arrive after it is called, so finished has to come through
    // the event loop once start() has returned.
    QVERIFY(finished.wait(10000));
    for (const Item& i : std::as_const(got))
        QCOMPARE(i.anchor, root);
    const QStringList gotPaths = pathsOf(got);
    // Lists are compared, not sets, so a path delivered twice fails. Only the feed's side is
    // sorted here; expected must still be in order after uniqueItems and withoutOwnResults.
    QStringList sortedGot = gotPaths;
    std::sort(sortedGot.begin(), sortedGot.end());
    QCOMPARE(sortedGot, expected);
    // In order, but for the waiting ones at the end: at most one step back.
    int back = 0;
    // The order a, c, d, b has one step back and passes; a, c, b, d, a has two and fails. The
    // items held to the end must therefore be in order among themselves too. Starting at 1 leaves
    // an empty or one-item list with no steps.
    for (qsizetype i = 1; i < gotPaths.size(); ++i)
        back += gotPaths[i] < gotPaths[i - 1];
    QVERIFY2(back <= 1, qPrintable(gotPaths.join(' ')));
    QCOMPARE(feed.counts().rejected, rejected);
    QCOMPARE(feed.counts().ownResults, own);
}

QTEST_GUILESS_MAIN(TestFolderFeed)
#include "tst_folder_feed.moc"
