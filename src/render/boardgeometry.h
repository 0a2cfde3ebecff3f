// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/ballscale.h"
#include "model/level.h"

#include <QList>
#include <QPoint>
#include <QRect>

namespace krv {

// The board's cells in board pixels, from the top-left corner of the board background. A cell is
// 32 x 16 and shows the middle band of its 32 x 32 picture; the cells stand 30 pixels apart across
// and 15 down, so neighbours overlap by 2 and 1. A point in an overlap strip belongs to the cell
// to the right or below, the one drawn on top.

inline constexpr int cellWidth = 32;
inline constexpr int cellHeight = 16;
inline constexpr int cellPitchX = 30;
inline constexpr int cellPitchY = 15;

/** The width and height the 80 cells cover: the last column and row reach a cell past their
 * pitch. */
inline constexpr int cellsWidth = cellPitchX * (boardColumns - 1) + cellWidth;
inline constexpr int cellsHeight = cellPitchY * (boardRows - 1) + cellHeight;

/** The ball marker's square: its corner is the ball's place on the board. */
inline constexpr int ballMarkerSize = 10;

/** The board background, boardWidth x boardHeight, in board pixels. */
inline QRect boardArea() {
    return QRect(0, 0, boardWidth, boardHeight);
}

/** The ball marker's square in board pixels, its corner at `corner`. */
inline QRect ballMarkerSquare(QPoint corner) {
    return QRect(corner, QSize(ballMarkerSize, ballMarkerSize));
}

/** Cell `index`'s rectangle in board pixels. */
QRect boardCellRect(int index);

/** The cell index (row * 8 + column) under a board point, or -1 outside the 80 cells. */
int cellAt(QPoint boardPos);

/** The cell nearest to a board point: the one under it, or the edge cell it lies beyond. */
int nearestCell(QPoint boardPos);

/**
 * Every cell that the straight segment from `from` to `to` passes over, in the order met and each
 * once; the parts of the segment off the cells add nothing.
 */
QList<int> cellsAlong(QPoint from, QPoint to);

/** The cells of the rectangle with cells `corner` and `opposite` at two opposite corners. */
QList<int> cellRectangle(int corner, int opposite);

} // namespace krv
