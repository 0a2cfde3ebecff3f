// SPDX-License-Identifier: GPL-2.0-or-later
#include "screenplacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace krv {

QRect fitIntoArea(const QRect& frame, const QRect& area) {
    QRect placed = frame;
    if (placed.right() > area.right())
        placed.moveRight(area.right());
    if (placed.bottom() > area.bottom())
        placed.moveBottom(area.bottom());
    // Left and top last: a frame too large for the area keeps its title bar on the screen.
    if (placed.left() < area.left())
        placed.moveLeft(area.left());
    if (placed.top() < area.top())
        placed.moveTop(area.top());
    return placed;
}

void placeOnScreen(QWidget* window, const QWidget* anchor) {
    if (!window)
        return;
    const QWidget* holder = anchor ? anchor->window() : window;
    QScreen* screen = holder->screen();
    // An anchor that is not shown yet has no place of its own: its screen is the one its centre
    // would be on.
    if (anchor && !anchor->isVisible()) {
        if (QScreen* at = QGuiApplication::screenAt(holder->frameGeometry().center()))
            screen = at;
    }
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // A window never shown has no frame yet: its frame is then its contents, and the window
    // manager adds its title bar and borders around the place found here.
    const QRect area = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    // A window that may be resized and is larger than the screen is made small enough to fit.
    const QSize border = frame.size() - window->size();
    const QSize fitting =
        window->size().boundedTo(area.size() - border).expandedTo(window->minimumSize());
    if (fitting != window->size() && window->minimumSize() != window->maximumSize()) {
        window->resize(fitting);
        frame = window->frameGeometry();
    }
    const QRect placed = fitIntoArea(frame, area);
    if (placed.topLeft() != frame.topLeft())
        window->move(window->pos() + (placed.topLeft() - frame.topLeft()));
}

void placeOverAnchor(QWidget* window, const QWidget* anchor) {
    if (!window)
        return;
    window->ensurePolished();
    if (!window->testAttribute(Qt::WA_Resized))
        window->adjustSize();
    if (anchor) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(anchor->window()->frameGeometry().center());
        window->move(window->pos() + (frame.topLeft() - window->frameGeometry().topLeft()));
    }
    placeOnScreen(window, anchor);
}

} // namespace krv
