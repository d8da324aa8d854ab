/*
 * Measures the free strips right and left of one window on its screen and moves another window
 * beside or below it, held inside the available area.
 */
#include "ui/placement.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace placement {

void beside(QWidget* second, const QWidget* first, bool fitRoom)
{
    const QScreen* screen = first ? first->screen() : nullptr;
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    const QRect a = first->frameGeometry();
    const int gap = 8;
    const int right = room.right() - a.right() - gap;
    const int left = a.left() - room.left() - gap;
    if (fitRoom)
        second->resize(std::clamp(std::max(right, left), 360, second->width()),
                       std::min(second->height(), room.height() - 40));
    const int w = second->frameGeometry().width();
    const int h = second->frameGeometry().height();
    QPoint at(a.right() + gap, a.top());
    if (w > right)
        at = fitRoom && w <= left ? QPoint(a.left() - gap - w, a.top()) : QPoint(a.left(), a.bottom() + gap);
    // std::clamp needs its bounds in order: for a window wider than the screen the inner max()
    // yields room.left(), so its left edge stays visible.
    at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - w)));
    at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - h)));
    second->move(at);
}

}  // namespace placement
