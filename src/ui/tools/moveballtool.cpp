// SPDX-License-Identifier: GPL-2.0-or-later
#include "moveballtool.h"

#include "model/ballscale.h"
#include "model/level.h"

#include <algorithm>

namespace krv {

namespace {

/** How many steps of the cross-hair one arrow key makes with Shift. */
constexpr int longStep = 10;

} // namespace

// Works in calculator pixels throughout and converts to board pixels only when crossHairOnBoard()
// is asked. start() caps the level's ball at the highest column and row, and stepForKey() then
// moves from there.
void MoveBallTool::start(const Level& level) {
    mActive = true;
    mCrossHair =
        QPoint(std::min(int(level.ballX), maxBallColumn), std::min(int(level.ballY), maxBallRow));
}

QPoint MoveBallTool::crossHairOnBoard() const {
    return QPoint(ballColumnToBoard(mCrossHair.x()).value_or(0),
                  ballRowToBoard(mCrossHair.y()).value_or(0));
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
    // A long step stops at the edge instead of passing it: from column 4, Shift+Left gives 4 - 10
    // = -6, which becomes 0.
    mCrossHair = QPoint(std::clamp(mCrossHair.x() + across, 0, maxBallColumn),
                        std::clamp(mCrossHair.y() + down, 0, maxBallRow));
    // Tells that the key was an arrow, even when the clamp left the cross-hair in place.
    return true;
}

QPoint MoveBallTool::ballAt(QPoint pos) {
    return QPoint(boardToBallColumn(pos.x()), boardToBallRow(pos.y()));
}

} // namespace krv
