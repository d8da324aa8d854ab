#pragma once

#include "model/options.h"

#include <QComboBox>
#include <QPoint>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>

// A slider that jumps to the clicked point, follows the pressed mouse and snaps arrow-key
// steps to its tick grid. The wheel goes to the page around it.
class Slider : public QSlider {
    Q_OBJECT
public:
    explicit Slider(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);
    int tickIntervalFor() const;
    void setValueFromClick(int x);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Spin and combo boxes that leave the wheel to the page around them.
class SpinBox : public QSpinBox {
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A combo box that lists a choice's texts, and the choice its current text names (the
// first choice while it is empty).
// Combo boxes show their items in the user's language and keep each item's English text, the
// one the state files and the records store, as its data.
void addStoredItems(QComboBox* box, const QStringList& texts);
// The current item's stored (English) text.
QString storedText(const QComboBox* box);
// The index of the item whose stored text is `text` (-1 when there is none).
int findStored(const QComboBox* box, const QString& text);
// Greys out the item whose stored text is `text`, with `why` as its tooltip.
void disableStored(QComboBox* box, const QString& text, const QString& why);

template <typename E>
void addChoices(QComboBox* box)
{
    addStoredItems(box, options::texts<E>());
}

template <typename E>
E choiceOf(const QComboBox* box)
{
    return options::parse<E>(storedText(box)).value_or(options::Names<E>::table.front().first);
}

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

protected:
    void wheelEvent(QWheelEvent* event) override;
};

// Scrolls its page when the user drags the page's background.
class ScrollArea : public QScrollArea {
    Q_OBJECT
public:
    static constexpr qint64 UPDATE_RATE_LIMIT_MS = 5;
    explicit ScrollArea(QWidget* parent = nullptr, bool enable_horizontal = false, bool enable_vertical = true);

    bool isDragging() const { return is_dragging; }
    // Clock in milliseconds; replaceable so tests can drive time.
    std::function<qint64()> nowMs;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool enable_horizontal;
    bool enable_vertical;
    bool is_dragging = false;
    QPoint last_position{0, 0};
    qint64 last_updated = 0;
};
