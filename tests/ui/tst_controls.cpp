/*
 * Feeds made-up mouse, key and wheel events to the customised widgets and compares the values they
 * end up with, and measures the contrast of the themes' colours. The slots ending in _data supply
 * the rows for the slider tests, one run per row. Contrast is checked twice: on the colour pairs
 * the theme lists, and on the pixels of a list that was really drawn. Every slot builds its own
 * widgets, while the theme set in dropHintContrast applies to the whole application. The drag test
 * depends on its order of press, moves and release, and on a clock it advances itself.
 */
#include "ui/controls.h"
#include "ui/theme.h"
#include "ui/file_view.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

// The customised controls: slider clicks and keys, wheel pass-through, drag to scroll.
class TestControls : public QObject {
    Q_OBJECT
private slots:
    void sliderClicks_data();
    void sliderClicks();
    void sliderKeys_data();
    void sliderKeys();
    void sliderIgnoresOtherButtons();
    void wheelGoesToThePage();
    void dragToScroll();
    void themeTextContrast();
    void dropHintContrast();
};

// Every text colour of both themes against its background reaches WCAG AA (4.5:1); the
// orange itself stays for marks and fills without text.
void TestControls::themeTextContrast()
{
    // Collects every pair that is too weak, so that one run reports them all instead of stopping
    // at the first.
    QStringList low;
    for (const bool dark : {true, false}) {
        const QColor accent(dark ? theme::DARK_ACCENT : theme::LIGHT_ACCENT);
        for (const theme::TextPair& p : theme::textPairs(dark, accent)) {
            const double ratio = theme::contrast(p.text, p.background);
            qInfo("%s theme, %s: %.2f:1", dark ? "dark" : "light", p.what, ratio);
            if (ratio < 4.5)
                low << QString("%1 (%2)").arg(p.what).arg(ratio, 0, 'f', 2);
        }
    }
    QVERIFY2(low.isEmpty(), qPrintable(low.join(", ")));
    // The focus ring: 3:1 against what it stands out from.
    for (const bool dark : {true, false}) {
        const QColor accent(dark ? theme::DARK_ACCENT : theme::LIGHT_ACCENT);
        for (const theme::TextPair& p : theme::focusPairs(dark, accent)) {
            const double ratio = theme::contrast(p.text, p.background);
            qInfo("%s theme, %s: %.2f:1", dark ? "dark" : "light", p.what, ratio);
            QVERIFY2(ratio >= 3.0, p.what);
        }
    }
    // The known extreme of the scale: white on black is 1.05 / 0.05 = 21. Comparing rounded texts
    // keeps tiny floating-point differences out.
    QCOMPARE(QString::number(theme::contrast(QColor("#ffffff"), QColor("#000000")), 'f', 1), QString("21.0"));
    // Pins the light accent below both limits, which is why it cannot serve as a text colour on
    // this background.
    QCOMPARE(QString::number(theme::contrast(QColor(theme::LIGHT_ACCENT), QColor("#f5f6f7")), 'f', 2), QString("2.74"));
}

// The empty list's hint, as it is drawn: its strongest pixel against the list's background
// reaches 4.5:1 in both looks (a styled view once drew it at half strength).
void TestControls::dropHintContrast()
{
    for (const char* look : {"light", "dark"}) {
        theme::setTheme(QString::fromLatin1(look));
        // A fresh view for each look, made after the theme is set, so nothing of the previous look
        // remains.
        FileView view;
        view.resize(420, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.viewport()->grab().toImage();
        // A pixel near the lower left corner stands for the background, so the hint must not reach
        // there.
        const QColor background = image.pixelColor(5, image.height() - 5);
        // 1.0 is the contrast of a colour with itself, the lowest there is. Smoothed edges of
        // letters are weaker than their cores, hence the search for the strongest pixel.
        double best = 1.0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, theme::contrast(image.pixelColor(x, y), background));
        qInfo("%s: drop hint %.2f:1", look, best);
        QVERIFY2(best >= 4.5, look);
    }
    qApp->setStyleSheet({});
}

void TestControls::sliderClicks_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("value");
    QTest::newRow("0-99/5 at 100") << 0 << 99 << 5 << 200 << 100 << 50;
    QTest::newRow("0-99/5 at 190") << 0 << 99 << 5 << 200 << 190 << 95;
    // 199 * 99 / 200 is about 98.5, whose nearest multiple of 5 is 100, beyond the range, so 99
    // remains.
    QTest::newRow("0-99/5 at 199 clamps") << 0 << 99 << 5 << 200 << 199 << 99;
    QTest::newRow("0-99/5 at 0") << 0 << 99 << 5 << 200 << 0 << 0;
    QTest::newRow("1-8/1 at 0") << 1 << 8 << 1 << 100 << 0 << 1;
    // 50 * 7 / 100 = 3.5 goes to the even 4 and gives 5.
    QTest::newRow("1-8/1 at 50 (3.5 to 4)") << 1 << 8 << 1 << 100 << 50 << 5;
    QTest::newRow("1-8/1 at 99") << 1 << 8 << 1 << 100 << 99 << 8;
    // 50 * 5 / 100 = 2.5 goes to the even 2 and gives 3. Rounding halves up would give 4, so this
    // row and the 3.5 one together pin the rule.
    QTest::newRow("1-6/1 at 50 (2.5 to 2)") << 1 << 6 << 1 << 100 << 50 << 3;
    QTest::newRow("interval 0 acts as 1") << 1 << 100 << 0 << 200 << 100 << 51;
    // Positions outside the widget occur while dragging and must end at the nearer limit.
    QTest::newRow("left of the slider") << 1 << 100 << 1 << 200 << -30 << 1;
    QTest::newRow("right of the slider") << 1 << 100 << 1 << 200 << 260 << 100;
}

void TestControls::sliderClicks()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, interval);
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(int, value);
    Slider s;
    s.setRange(min, max);
    s.setTickInterval(interval);
    s.resize(width, 20);
    // Neither 7 nor 2 is an expected result in the rows, so a press that does nothing cannot pass.
    s.setValue(min == 0 ? 7 : 2);
    // There is no release: the value has to jump on the press itself.
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
    QCOMPARE(s.value(), value);
}

void TestControls::sliderKeys_data()
{
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("start");
    // The key travels as a plain int and is cast back to Qt::Key where it is used.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("value");
    // A key goes to the next multiple of the interval, not by a fixed distance: 72 moves to 70,
    // and only from there to 65.
    QTest::newRow("left from 72") << 0 << 99 << 5 << 72 << int(Qt::Key_Left) << 70;
    QTest::newRow("left from 70") << 0 << 99 << 5 << 70 << int(Qt::Key_Left) << 65;
    QTest::newRow("right from 72") << 0 << 99 << 5 << 72 << int(Qt::Key_Right) << 75;
    QTest::newRow("right from 70") << 0 << 99 << 5 << 70 << int(Qt::Key_Right) << 75;
    QTest::newRow("left from 1 clamps") << 1 << 100 << 5 << 1 << int(Qt::Key_Left) << 1;
    // The next multiple would be 100, so the value stops at the maximum of 99.
    QTest::newRow("right from 97 clamps") << 0 << 99 << 5 << 97 << int(Qt::Key_Right) << 99;
    QTest::newRow("interval 1 steps by one") << 1 << 100 << 1 << 50 << int(Qt::Key_Left) << 49;
    // The multiple below -3 is -5. Integer division, which cuts toward zero, would lead to 0 and
    // move the slider the wrong way.
    QTest::newRow("negative values floor") << -20 << 20 << 5 << -3 << int(Qt::Key_Left) << -5;
}

void TestControls::sliderKeys()
{
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, interval);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, value);
    Slider s;
    s.setRange(min, max);
    s.setTickInterval(interval);
    s.setValue(start);
    QTest::keyClick(&s, Qt::Key(key));
    QCOMPARE(s.value(), value);
}

void TestControls::sliderIgnoresOtherButtons()
{
    Slider s;
    s.setRange(0, 99);
    s.resize(200, 20);
    s.setValue(10);
    QTest::mousePress(&s, Qt::RightButton, Qt::NoModifier, QPoint(150, 10));
    QCOMPARE(s.value(), 10);
    // Dragging with the left button held follows the pointer.
    QTest::mousePress(&s, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    // A move event names no button of its own. The held one is in the button state, the second of
    // the two button arguments.
    QMouseEvent move(QEvent::MouseMove, QPointF(100, 10), QPointF(100, 10), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&s, &move);
    QCOMPARE(s.value(), 51);  // rel 49.5 rounds to the even 50, plus 1
}

void TestControls::wheelGoesToThePage()
{
    ScrollArea area;
    // The page, and through its layout every control on it, belongs to the area once setWidget has
    // run, so nothing is deleted by hand.
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* slider = new Slider;
    slider->setRange(0, 99);
    slider->setValue(40);
    auto* spin = new SpinBox;
    spin->setValue(5);
    auto* combo = new ComboBox;
    combo->addItems({"a", "b", "c"});
    layout->addWidget(slider);
    layout->addWidget(spin);
    layout->addWidget(combo);
    // The rows make the page taller than the area, so there is something to scroll.
    for (int i = 0; i < 30; ++i)
        layout->addWidget(new QLabel("row"));
    area.setWidget(page);
    area.resize(200, 150);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    for (QWidget* w : {static_cast<QWidget*>(slider), static_cast<QWidget*>(spin), static_cast<QWidget*>(combo)}) {
        // The control leaves the event unaccepted, so Qt hands a real wheel to the page.
        QWheelEvent wheel(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Qt events start out accepted, so the check below passes only if the control ignored this
        // one.
        QApplication::sendEvent(w, &wheel);
        QVERIFY(!wheel.isAccepted());
    }
    // 40 and 5 lie away from the ends of their ranges, and turning down would take the combo box
    // from the first entry to the second, so a control that used the wheel would show it.
    QCOMPARE(slider->value(), 40);
    QCOMPARE(spin->value(), 5);
    QCOMPARE(combo->currentIndex(), 0);
}

void TestControls::dragToScroll()
{
    ScrollArea area;
    auto* page = new QWidget;
    // Far taller than the area, so the positions used below lie well inside the scroll range.
    page->setMinimumHeight(1000);
    area.setWidget(page);
    area.resize(200, 200);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    qint64 clock = 1000;
    // Replaces the clock the area reads, so the pauses between moves are exact and do not depend
    // on the machine's speed.
    area.nowMs = [&] { return clock; };
    QScrollBar* bar = area.verticalScrollBar();
    bar->setValue(100);
    auto move = [&](int y) {
        QMouseEvent e(QEvent::MouseMove, QPointF(50, y), QPointF(50, y), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        // The handler is called directly, so each move arrives at once and none is merged with
        // another.
        area.mouseMoveEvent(&e);
    };
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(50, 100), QPointF(50, 100), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    area.mousePressEvent(&press);
    QVERIFY(area.isDragging());
    move(80);  // drag up by 20: the page follows
    QCOMPARE(bar->value(), 120);
    clock += 3;
    // Too soon after the move to 80, the last one applied, so the page stays at 120.
    move(70);  // 3 ms later: dropped
    QCOMPARE(bar->value(), 120);
    clock += 3;
    // Now 6 ms after that move. The distance counts from 80, not from the dropped 70: 80 - 60 =
    // 20, and 120 + 20 = 140.
    move(60);  // its movement comes with the next applied move
    QCOMPARE(bar->value(), 140);
    clock += 10;
    // 300 - 60 = 240 would take the bar from 140 to -100. The whole move is refused, so the bar
    // stays at 140 and does not jump to 0.
    move(300);  // far down: would go below 0, refused rather than clamped
    QCOMPARE(bar->value(), 140);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 300), QPointF(50, 300), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    area.mouseReleaseEvent(&release);
    QVERIFY(!area.isDragging());
    QCOMPARE(area.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
