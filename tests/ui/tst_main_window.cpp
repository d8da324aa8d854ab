#include "ui/main_window.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void shell();
    void altShortcutsSwitchTabs();
};

void TestMainWindow::shell()
{
    MainWindow w;
    QCOMPARE(w.windowTitle(), QString("Kestrova"));
    QVERIFY(w.acceptDrops());
    QCOMPARE(w.size(), QSize(700, 352));
    QTabWidget* tabs = w.tabWidget();
    QCOMPARE(w.centralWidget(), tabs);
    QStringList titles;
    for (int i = 0; i < tabs->count(); ++i)
        titles << tabs->tabText(i);
    QCOMPARE(titles, (QStringList{"Input", "Output", "Modify", "Settings", "About"}));
    QCOMPARE(tabs->widget(0)->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    for (int i = 1; i < 5; ++i)
        QCOMPARE(tabs->widget(i)->maximumSize(), QSize(825, 320));
    QCOMPARE(tabs->font().pointSizeF(), 10.5);
    w.setUIEnabled(false);
    QVERIFY(!tabs->isEnabled());
}

void TestMainWindow::altShortcutsSwitchTabs()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QTabWidget* tabs = w.tabWidget();
    for (int key : {5, 2, 4, 1, 3}) {
        QTest::keyClick(&w, Qt::Key(Qt::Key_0 + key), Qt::AltModifier);
        QCOMPARE(tabs->currentIndex(), key - 1);
    }
    // Alt+6 names no tab.
    QTest::keyClick(&w, Qt::Key_6, Qt::AltModifier);
    QCOMPARE(tabs->currentIndex(), 2);
}

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
