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

namespace {

/** The screen that holds `anchor`'s window, or `window`'s own without an anchor. */
QScreen* screenFor(const QWidget* window, const QWidget* anchor) {
    const QWidget* holder = anchor ? anchor->window() : window;
    QScreen* screen = holder->screen();
    // An anchor that is not shown yet has no place of its own: its screen is the one its centre
    // would be on.
    if (anchor && !anchor->isVisible()) {
        if (QScreen* at = QGuiApplication::screenAt(holder->frameGeometry().center()))
            screen = at;
    }
    return screen ? screen : QGuiApplication::primaryScreen();
}

/** Moves the top-level `window` so that the centre of its frame stands at `centre`. */
void centreFrameAt(QWidget* window, QPoint centre) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(centre);
    window->move(window->pos() + (frame.topLeft() - window->frameGeometry().topLeft()));
}

} // namespace

void placeOnScreen(QWidget* window, const QWidget* anchor) {
    if (!window)
        return;
    QScreen* screen = screenFor(window, anchor);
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
    if (anchor)
        centreFrameAt(window, anchor->window()->frameGeometry().center());
    placeOnScreen(window, anchor);
}

void centreOnScreen(QWidget* window, const QWidget* anchor) {
    if (!window)
        return;
    if (const QScreen* screen = screenFor(window, anchor))
        centreFrameAt(window, screen->availableGeometry().center());
    placeOnScreen(window, anchor);
}

} // namespace krv
