#include "core/engine/errors.h"
#include "engine_support.h"
#include "ui/exception_view.h"
#include "ui/input_tab.h"
#include "ui/main_window.h"
#include "ui/output_tab.h"
#include "ui/ui_support_tabs.h"
#include "ui_support.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace engine_support;
using namespace ui_support;

// The hostile corpus dropped on the window and converted: every source survives untouched,
// every failing file is one row of the exception view, nothing but results is left behind.
class TestReliabilityWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void hostileCorpus_data();
    void hostileCorpus();

private:
    QTemporaryDir m_tmp;
    QString m_corpus;
    int m_cases = 0;
};

namespace {
// Path relative to root -> content hash, or the link target for symbolic links.
QMap<QString, QByteArray> snapshot(const QString& root)
{
    QMap<QString, QByteArray> out;
    QDirIterator it(root, QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QFileInfo info(p);
        const QString rel = QDir(root).relativeFilePath(p);
        if (info.isSymLink()) {
            out[rel] = "link:" + info.symLinkTarget().toUtf8();
            continue;
        }
        if (info.size() > (qint64(64) << 20)) {
            // The sparse bomb: gigabytes of zeros. Its size, time and inode tell a change.
            out[rel] = QByteArray::number(info.size()) + ":" + QByteArray::number(info.lastModified().toMSecsSinceEpoch())
                       + ":" + QByteArray::number(quint64(info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch()));
            continue;
        }
        QFile f(p);
        QCryptographicHash h(QCryptographicHash::Sha256);
        if (f.open(QIODevice::ReadOnly))
            h.addData(&f);
        out[rel] = h.result();
    }
    return out;
}
}  // namespace

void TestReliabilityWindow::initTestCase()
{
    m_corpus = m_tmp.filePath("corpus");
    QProcess make;
    make.start("bash", {sourceDir() + "/tests/reliability/make_corpus.sh", toolsDir(), m_corpus});
    QVERIFY(make.waitForFinished(120000));
    QCOMPARE(make.exitCode(), 0);
    QFile cases(m_corpus + "/cases.tsv");
    QVERIFY(cases.open(QIODevice::ReadOnly));
    m_cases = int(cases.readAll().count('\n'));
    QVERIFY(m_cases >= 40);
    QVERIFY(cases.remove());
}

void TestReliabilityWindow::hostileCorpus_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("jxl") << "JPEG XL";
    QTest::newRow("webp") << "WebP";
    QTest::newRow("smallest lossless") << "Smallest Lossless";
}

void TestReliabilityWindow::hostileCorpus()
{
    QFETCH(QString, format);
    const QString dir = m_tmp.filePath(format);
    QProcess cp;
    cp.start("cp", {"-a", m_corpus, dir});
    QVERIFY(cp.waitForFinished(30000) && cp.exitCode() == 0);
    const auto before = snapshot(dir);

    MainWindow w;
    w.show();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(dir)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    w.dropEvent(&drop);
    QVERIFY(ui_support::waitForList(w.inputTab()));
    // Every case is listed, dangling and looping links included; folder links are not followed.
    QCOMPARE(w.inputTab()->file_view->count(), m_cases);
    setWidgets(w.outputTab()->wm, {{"format_cmb", format.toStdString()}, {"threads_sl", 2}});
    QSignalSpy finished(&w.driver(), &BatchDriver::batchFinished);
    QSignalSpy ended(&w, &MainWindow::batchEnded);
    w.convert();
    QVERIFY(ended.wait(300000));
    QCOMPARE(finished.size(), 1);
    const int completed = finished[0][0].toInt();
    QCOMPARE(completed, m_cases);
    QCOMPARE(finished[0][1].toInt(), 0);

    // One row per failing file, each with an id and a message; warning rows (a damaged
    // source) belong to files that converted all the same.
    QList<report::Row> rows;
    for (const report::Row& r : w.exceptionView()->rows())
        if (!isWarningId(r.id))
            rows << r;
    QSet<QString> failing;
    for (const report::Row& r : rows) {
        QVERIFY2(!r.id.isEmpty() && !r.message.isEmpty(), qPrintable(r.source));
        QVERIFY2(!failing.contains(r.source), qPrintable("two rows for " + r.source));
        failing.insert(r.source);
    }
    QVERIFY(!rows.isEmpty());

    // Sources untouched; the new files are exactly the results, none empty, none temporary.
    const auto after = snapshot(dir);
    QStringList fresh;
    for (auto it = before.begin(); it != before.end(); ++it)
        QVERIFY2(after.value(it.key()) == it.value(), qPrintable("source lost or changed: " + it.key()));
    static const QRegularExpression temp("_[0-9a-f]{3}( \\(\\d+\\))?\\.[a-z]+$");
    for (auto it = after.begin(); it != after.end(); ++it) {
        if (before.contains(it.key()))
            continue;
        fresh << it.key();
        QVERIFY2(!temp.match(it.key()).hasMatch(), qPrintable("temporary file left: " + it.key()));
        QVERIFY2(QFileInfo(dir + "/" + it.key()).size() > 0, qPrintable("empty result: " + it.key()));
    }
    QCOMPARE(fresh.size(), completed - int(rows.size()));
}

QTEST_MAIN(TestReliabilityWindow)
#include "tst_reliability_window.moc"
