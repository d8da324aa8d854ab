/*
 * Adapts Qt's input widgets to life inside a scrolled page and lets combo boxes show translated
 * texts. The sliders, spin boxes and combo boxes ignore wheel events, which Qt then offers to the
 * parent widget, and ScrollArea moves its scroll bars by dragging. The combo box helpers share one
 * convention: addStoredItems puts the untranslated text in the item's data, and the others look
 * there before they fall back to the shown text.
 */
#include "ui/controls.h"

#include <QStandardItemModel>

#include <QCoreApplication>

#include <QDateTime>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

Slider::Slider(Qt::Orientation orientation, QWidget* parent) : QSlider(orientation, parent) {}

int Slider::tickIntervalFor() const
{
    // An interval of 0 is Qt's default and means none was set; returning 1 keeps the callers from
    // dividing by zero.
    const int t = tickInterval();
    return t <= 0 ? 1 : t;
}

// Scales the pixel to the slider's span and rounds to a tick. With a range of 0 to 100, a width of
// 200 and ticks of 5, x = 53 gives 26.5, which is 5.3 ticks, so the value becomes 25.
void Slider::setValueFromClick(int x)
{
    const int w = width();
    if (w <= 0)
        return;
    const double rel = double(maximum() - minimum()) * double(x) / double(w);
    const int t = tickIntervalFor();
    // std::nearbyint rounds halves to the even neighbour in the default rounding mode.
    long long value;
    if (t > 1)
        value = static_cast<long long>(std::nearbyint(rel / t)) * t;
    else
        value = static_cast<long long>(std::nearbyint(rel)) + 1;
    // A drag can go past either end, giving a negative x or one beyond the width; the clamp holds
    // the value at the limit before it is narrowed to int.
    setValue(int(std::clamp<long long>(value, minimum(), maximum())));
}

void Slider::mousePressEvent(QMouseEvent* event)
{
    // The base class is not called, so QSlider's own page step and handle dragging stay out of the
    // way.
    if (event->button() == Qt::LeftButton) {
        setValueFromClick(int(event->position().x()));
        event->accept();
    }
}

void Slider::mouseMoveEvent(QMouseEvent* event)
{
    // Tests buttons(), the ones held down, because button() is NoButton in a move event.
    if (event->buttons() & Qt::LeftButton)
        setValueFromClick(int(event->position().x()));
}

void Slider::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void Slider::keyPressEvent(QKeyEvent* event)
{
    const int t = tickIntervalFor();
    const int v = value();
    // Integer division truncates toward zero, which would be a step off below zero: -3 / 5 gives
    // 0, the floor gives -1.
    auto floorDiv = [](int a, int b) { return int(std::floor(double(a) / double(b))); };
    // With ticks of 5, Left takes 12 to 10 and 10 to 5, while Right takes both 12 and 10 to 15.
    // setValue keeps the result in range.
    if (event->key() == Qt::Key_Left) {
        // The greatest multiple of t strictly below the value.
        setValue((floorDiv(v - 1, t)) * t);
        event->accept();
    } else if (event->key() == Qt::Key_Right) {
        // The least multiple of t strictly above the value.
        setValue((floorDiv(v, t) + 1) * t);
        event->accept();
    } else {
        QSlider::keyPressEvent(event);
    }
}

void SpinBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

ScrollArea::ScrollArea(QWidget* parent, bool horizontal, bool vertical)
    : QScrollArea(parent), enable_horizontal(horizontal), enable_vertical(vertical)
{
    nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    setWidgetResizable(true);
    if (!enable_horizontal)
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (!enable_vertical)
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    is_dragging = true;
    last_position = event->position().toPoint();
    setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void ScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    is_dragging = false;
    setCursor(Qt::ArrowCursor);
    event->accept();
}

void ScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    const qint64 now = nowMs();
    // Moves less than 5 ms after the last applied one are dropped before last_position changes, so
    // their distance is part of the next delta and nothing is lost.
    if (last_updated > now - UPDATE_RATE_LIMIT_MS)
        return;
    if (!is_dragging)
        return;
    const QPoint pos = event->position().toPoint();
    const QPoint delta = pos - last_position;
    // Subtracting makes the page follow the pointer: 10 pixels down lowers the bar's value by 10.
    const int h = horizontalScrollBar()->value() - delta.x();
    const int v = verticalScrollBar()->value() - delta.y();
    // An overshoot is refused, not clamped.
    if (enable_horizontal && h > 0 && h <= horizontalScrollBar()->maximum())
        horizontalScrollBar()->setValue(h);
    if (enable_vertical && v > 0 && v <= verticalScrollBar()->maximum())
        verticalScrollBar()->setValue(v);
    // Advances even when a bar refused the move, so an overshoot is not saved up and turning back
    // moves the page at once.
    last_position = pos;
    last_updated = now;
    event->accept();
}

// The choices' texts that read differently in other languages (the rest are names).
[[maybe_unused]] static const char* const kTranslatedChoices[] = {
    QT_TRANSLATE_NOOP("Choices", "Lossless JPEG Recompression"),
    QT_TRANSLATE_NOOP("Choices", "JPEG Reconstruction"),
    QT_TRANSLATE_NOOP("Choices", "Smallest Lossless"),
    QT_TRANSLATE_NOOP("Choices", "Smallest at Target Score"),
    QT_TRANSLATE_NOOP("Choices", "Rename"),
    QT_TRANSLATE_NOOP("Choices", "Replace"),
    QT_TRANSLATE_NOOP("Choices", "Skip"),
    QT_TRANSLATE_NOOP("Choices", "Encoder - Wipe"),
    QT_TRANSLATE_NOOP("Choices", "Encoder - Preserve"),
    QT_TRANSLATE_NOOP("Choices", "ExifTool - Wipe"),
    QT_TRANSLATE_NOOP("Choices", "ExifTool - Preserve"),
    QT_TRANSLATE_NOOP("Choices", "ExifTool - Unsafe Wipe"),
    QT_TRANSLATE_NOOP("Choices", "Resolution"),
    QT_TRANSLATE_NOOP("Choices", "Percent"),
    QT_TRANSLATE_NOOP("Choices", "Shortest Side"),
    QT_TRANSLATE_NOOP("Choices", "Longest Side"),
    QT_TRANSLATE_NOOP("Choices", "File Size"),
    QT_TRANSLATE_NOOP("Choices", "To Trash"),
    QT_TRANSLATE_NOOP("Choices", "Permanently"),
    QT_TRANSLATE_NOOP("Choices", "Default"),
};

void addStoredItems(QComboBox* box, const QStringList& texts)
{
    // The stored text doubles as the translation key, so it must match an entry of
    // kTranslatedChoices exactly; without a translation it is shown as it is.
    for (const QString& text : texts)
        box->addItem(QCoreApplication::translate("Choices", text.toUtf8().constData()), text);
}

QString storedText(const QComboBox* box)
{
    // Items added without data, and an empty box, give an invalid variant; then the shown text is
    // used.
    const QVariant data = box->currentData();
    return data.isValid() ? data.toString() : box->currentText();
}

void disableStored(QComboBox* box, const QString& text, const QString& why)
{
    const int i = findStored(box, text);
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    // An unknown text or a model that is not a QStandardItemModel leaves the box as it was.
    if (i < 0 || !model)
        return;
    if (QStandardItem* item = model->item(i)) {
        // Clears only this flag. The item stays in the list, so the other items' indexes do not
        // shift.
        item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        item->setToolTip(why);
    }
}

int findStored(const QComboBox* box, const QString& text)
{
    // Data goes first, so a translated label that happens to equal another item's stored text
    // cannot win.
    const int byData = box->findData(text);
    return byData >= 0 ? byData : box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
}
