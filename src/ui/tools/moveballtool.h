// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPoint>

namespace krv {

struct Level;

/**
 * Move-ball mode: a cross-hair over the board that the arrows move by one calculator pixel (ten
 * with Shift), and that a press or Enter turns into the ball's new place.
 */
class MoveBallTool {
public:
    bool isActive() const { return mActive; }

    /** Enters the mode, the cross-hair at `level`'s ball or at the nearest point of the board. */
    void start(const Level& level);
    void stop() { mActive = false; }

    /** The calculator position the cross-hair points at. */
    QPoint crossHair() const { return mCrossHair; }
    /** The board pixel the cross-hair stands on. */
    QPoint crossHairOnBoard() const;

    /** Moves the cross-hair for an arrow key; false for any other key. */
    bool stepForKey(int key, bool shift);

    /** The calculator position of a press at board point `pos`. */
    static QPoint ballAt(QPoint pos);

private:
    bool mActive = false;
    QPoint mCrossHair;
};

} // namespace krv
