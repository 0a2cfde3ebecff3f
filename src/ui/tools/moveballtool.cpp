// SPDX-License-Identifier: GPL-2.0-or-later
#include "moveballtool.h"

#include "model/ballscale.h"
#include "model/level.h"
#include "render/boardgeometry.h"

#include <QKeyEvent>

#include <algorithm>

namespace krv {

namespace {

/** How many steps of the cross-hair one arrow key makes with Shift. */
constexpr int longStep = 10;

} // namespace

void MoveBallTool::start(const Level& level) {
    mActive = true;
    // A stored position beyond maxBallColumn or maxBallRow is pulled back to that limit, so the
    // cross-hair starts within the range the arrow keys keep to.
    mCrossHair =
        QPoint(std::min(int(level.ballX), maxBallColumn), std::min(int(level.ballY), maxBallRow));
}

QPoint MoveBallTool::crossHairOnBoard() const {
    // Each axis is converted on its own, and one that has no board pixel falls back to 0.
    return QPoint(ballColumnToBoard(mCrossHair.x()).value_or(0),
                  ballRowToBoard(mCrossHair.y()).value_or(0));
}

// While the mode is on, a press off the board area is also taken but chooses nothing. Choosing a
// place does not clear mActive: the mode lasts until stop().
bool MoveBallTool::press(const BoardPress& press) {
    if (!mActive)
        return false;
    if (boardArea().contains(press.pos))
        Q_EMIT ballChosen(press.pos, ballAt(press.pos));
    return true;
}

bool MoveBallTool::takesKey(const QKeyEvent& event) const {
    if (!mActive)
        return false;
    // With Ctrl or Alt a key belongs to the menus.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void MoveBallTool::key(const QKeyEvent& event) {
    // stepForKey() both moves the cross-hair and tells whether the key was an arrow, so it has to
    // be asked first. Of the keys takesKey() accepts, only Return and Enter reach the last branch.
    if (stepForKey(event.key(), event.modifiers() & Qt::ShiftModifier))
        Q_EMIT crossHairMoved();
    else if (event.key() == Qt::Key_Escape)
        Q_EMIT cancelled();
    else
        Q_EMIT ballChosen(crossHairOnBoard(), mCrossHair);
}

bool MoveBallTool::stepForKey(int key, bool shift) {
    const int step = shift ? longStep : 1;
    int across = 0;
    int down = 0;
    if (key == Qt::Key_Left)
        across = -step;
    else if (key == Qt::Key_Right)
        across = step;
    else if (key == Qt::Key_Up)
        down = -step;
    else if (key == Qt::Key_Down)
        down = step;
    else
        return false;
    // A long step that would overshoot lands on the edge: from x = 3, Shift with Left gives 3 - 10
    // = -7, clamped to 0.
    mCrossHair = QPoint(std::clamp(mCrossHair.x() + across, 0, maxBallColumn),
                        std::clamp(mCrossHair.y() + down, 0, maxBallRow));
    return true;
}

QPoint MoveBallTool::ballAt(QPoint pos) {
    return QPoint(boardToBallColumn(pos.x()), boardToBallRow(pos.y()));
}

} // namespace krv
