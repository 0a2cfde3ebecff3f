// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QRect>

class QWidget;

namespace krv {

/**
 * `frame` moved the least distance that puts it inside `area`; a frame larger than `area` keeps
 * its size and has its top left corner on the area's, so that its title bar stays reachable.
 */
QRect fitIntoArea(const QRect& frame, const QRect& area);

/**
 * Moves the top-level `window` so that its whole frame lies on the available geometry (the
 * screen without its panels) of the screen that holds `anchor`, or of the window's own screen
 * without an anchor. A window that is already there stays where it is; one that would stand
 * partly off the screen moves in just far enough, and a resizable window larger than the screen
 * is made to fit. Sizes and positions are in device-independent
 * pixels, so this holds at every scale.
 */
void placeOnScreen(QWidget* window, const QWidget* anchor);

/**
 * Centres the top-level `window`'s frame on the available geometry of the screen that holds
 * `anchor` (or of its own screen without an anchor), then places it on that screen as
 * placeOnScreen() does.
 */
void centreOnScreen(QWidget* window, const QWidget* anchor);

/**
 * Centres the top-level `window`, at the size it will show with, over `anchor`'s window, then
 * places it on that screen as placeOnScreen() does. For a dialog about to run: its own centring
 * does not keep a large dialog off the screen's edges, and is skipped once it has been placed.
 */
void placeOverAnchor(QWidget* window, const QWidget* anchor);

} // namespace krv
