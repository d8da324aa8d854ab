#include "ui/accessibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QRegularExpression>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QTextDocument>

namespace accessibility {

namespace {
// The focusable widgets under a layout, in the order the layout shows them: a grid by row,
// then column; boxes in their order; into group boxes and scroll areas.
void collectInLayoutOrder(QLayout* layout, QList<QWidget*>& out);

void collectWidget(QWidget* w, QList<QWidget*>& out)
{
    if (w->focusPolicy() & Qt::TabFocus)
        out << w;
    if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget() && area->widget()->layout())
        collectInLayoutOrder(area->widget()->layout(), out);
    else if (w->layout() && !qobject_cast<QAbstractItemView*>(w) && !qobject_cast<QAbstractSpinBox*>(w)
             && !qobject_cast<QComboBox*>(w))
        collectInLayoutOrder(w->layout(), out);
}

void collectInLayoutOrder(QLayout* layout, QList<QWidget*>& out)
{
    QList<std::pair<std::pair<int, int>, QLayoutItem*>> items;
    auto* grid = qobject_cast<QGridLayout*>(layout);
    for (int i = 0; i < layout->count(); ++i) {
        int row = i, column = 0, rowSpan = 1, columnSpan = 1;
        if (grid)
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        items.append({{row, column}, layout->itemAt(i)});
    }
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [position, item] : items) {
        if (QWidget* w = item->widget())
            collectWidget(w, out);
        else if (QLayout* l = item->layout())
            collectInLayoutOrder(l, out);
    }
}
}  // namespace

void followLayout(QWidget* root)
{
    if (!root->layout())
        return;
    QList<QWidget*> order;
    collectInLayoutOrder(root->layout(), order);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Screen readers name a control by its accessible name and read the label it is the buddy
// of. Buttons and check boxes carry their text; a spin box, combo box, slider or text field
// becomes the buddy of the label before it in its layout row and takes its text as name (Qt
// on Linux reports a combo box's name as its current text, so the label is what names it).
// A spin box right after a slider shares the slider's name. Failing those, a short name from
// the control's registered id, or the first words of its tooltip.
void nameControls(QWidget* root)
{
    const auto plain = [](QString text) {
        QTextDocument doc;
        doc.setHtml(text);
        text = doc.toPlainText().simplified();
        text.remove(QLatin1Char('&'));
        while (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text;
    };
    const auto labelled = [&](QLayout* layout) {
        QLabel* label = nullptr;
        QWidget* previous = nullptr;
        for (int i = 0; i < layout->count(); ++i) {
            QWidget* w = layout->itemAt(i)->widget();
            if (!w)
                continue;
            if (auto* l = qobject_cast<QLabel*>(w)) {
                label = l->text().trimmed().isEmpty() ? nullptr : l;
                continue;
            }
            const bool control = !qobject_cast<QAbstractButton*>(w) && (w->focusPolicy() & Qt::TabFocus);
            if (control && label) {
                if (!label->buddy())
                    label->setBuddy(w);
                if (w->accessibleName().isEmpty())
                    w->setAccessibleName(plain(label->text()));
            } else if (control && previous && qobject_cast<QAbstractSpinBox*>(w) && w->accessibleName().isEmpty()
                       && qobject_cast<QAbstractSlider*>(previous)) {
                w->setAccessibleName(previous->accessibleName());
            }
            label = nullptr;
            previous = w;
        }
    };
    for (QLayout* layout : root->findChildren<QLayout*>())
        labelled(layout);
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->accessibleName().isEmpty() || w->focusPolicy() == Qt::NoFocus)
            continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->text().isEmpty() && b->text().contains(QRegularExpression(QStringLiteral("\\w"))))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) {
            w->setAccessibleName(plain(l->text()));
            continue;
        }
        // A registered id such as "max_width_sb": "Max width".
        QString fromId;
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) {
            fromId = w->objectName().section(QLatin1Char('_'), 0, -2).replace(QLatin1Char('_'), QLatin1Char(' '));
            if (!fromId.isEmpty())
                fromId[0] = fromId[0].toUpper();
        }
        const QString fromTip = w->toolTip().section(QLatin1Char('.'), 0, 0).section(QLatin1Char(':'), 0, 0).simplified();
        if (!fromTip.isEmpty() && (fromTip.size() <= 40 || fromId.isEmpty()))
            w->setAccessibleName(fromTip);
        else if (!fromId.isEmpty())
            w->setAccessibleName(fromId);
    }
}

}  // namespace accessibility
