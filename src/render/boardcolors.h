// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QColor>

namespace krv {

// The board stands for the calculator's screen: its background, frame, outlines and marker keep
// their colours in every palette, as the cell pictures do.

/** The light grey of the board background and of the editor's windows (192, 192, 192). */
inline QColor formColor() {
    return QColor(192, 192, 192);
}

/** The black of the board's frame and of the outline round a rectangle being filled. */
inline QColor inkColor() {
    return QColor(0, 0, 0);
}

/** The green of the ball marker's ring. */
inline QColor markerColor() {
    return QColor(0, 128, 0);
}

} // namespace krv
