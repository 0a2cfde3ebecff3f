// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSize>

class QWidget;

namespace krv {

/** The smallest pixel size a caption is set in to fit the place the layout gives it. */
inline constexpr int smallestCaptionPixels = 8;

/**
 * How wide the caption of `control` (a label, check box or push button) is in the control's
 * font, and the room the control's style gives it within the control: the label's contents, the
 * text beside a check box's box, a push button's face inside its frame with a pixel clear on
 * either side. Other controls have no caption: 0 and an empty size.
 */
int captionWidth(const QWidget* control);
QSize captionRoom(const QWidget* control);

/**
 * Gives `control` the font of its window back and, where its caption is then wider than `room`
 * (the width of its captionRoom when negative) or its lines taller than its captionRoom, sets it
 * a pixel smaller at a time until the caption fits or
 * its size reaches smallestCaptionPixels. The layout's places are fixed and its fonts are the
 * system's, which may be wider than the ones it was drawn for; a caption that fits is left in the
 * window's font.
 */
void fitCaption(QWidget* control, int room = -1);

/**
 * The room beside `control` in its parent's coordinates, with a pixel clear of whatever bounds
 * it: from its left edge to the inside of the bevel it stands in (a bare QFrame among its
 * siblings, or else its parent's contents), or to the nearest control shown to its right in its
 * row, whichever comes first.
 */
int roomBeside(const QWidget* control);

/**
 * Fits a label sized to its caption, or a check box, into the room beside it (roomBeside): a
 * check box whose caption needs more room than its width gives takes more, up to that room (a
 * check box shows no edge of its own), and a caption that still runs past it is set smaller
 * (fitCaption).
 */
void fitIntoPlace(QWidget* control);

} // namespace krv
