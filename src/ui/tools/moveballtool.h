// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardtool.h"

#include <QObject>
#include <QPoint>

namespace krv {

struct Level;

/**
 * Move-ball mode: a cross-hair over the board that the arrows move by one calculator pixel (ten
 * with Shift), and that a press or Enter turns into the ball's new place. While the mode is on it
 * holds the board and its keys: a press with any button on the board chooses the place, Esc leaves
 * the mode with the ball where it was.
 */
class MoveBallTool : public QObject, public BoardTool {
    Q_OBJECT

public:
    bool isActive() const override { return mActive; }
    bool holdsKeys() const override { return true; }

    /** Enters the mode, the cross-hair at `level`'s ball or at the nearest point of the board. */
    void start(const Level& level);
    void stop() { mActive = false; }

    /** The calculator position the cross-hair points at. */
    QPoint crossHair() const { return mCrossHair; }
    /** The board pixel the cross-hair stands on. */
    QPoint crossHairOnBoard() const;

    bool press(const BoardPress& press) override;
    bool takesKey(const QKeyEvent& event) const override;
    void key(const QKeyEvent& event) override;

    /** The calculator position of a press at board point `pos`. */
    static QPoint ballAt(QPoint pos);

Q_SIGNALS:
    /** The user chose board point `boardPos`, calculator position `calculatorPos`, for the ball. */
    void ballChosen(QPoint boardPos, QPoint calculatorPos);
    /** The user left the mode with Esc. */
    void cancelled();
    void crossHairMoved();

private:
    /** Moves the cross-hair for an arrow key; false for any other key. */
    bool stepForKey(int key, bool shift);

    bool mActive = false;
    QPoint mCrossHair;
};

} // namespace krv
