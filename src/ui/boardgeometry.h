// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelrec.h"

#include <QList>
#include <QPoint>
#include <QRect>

namespace krv {

// The board's cells in board pixels, from the top-left corner of the board background. A cell is
// 32 x 16 and shows the middle band of its 32 x 32 picture; the cells stand 30 pixels apart across
// and 15 down, so neighbours overlap by 2 and 1. A point in an overlap strip belongs to the cell
// to the right or below, the one drawn on top.

inline constexpr int CellWidth = 32;
inline constexpr int CellHeight = 16;
inline constexpr int CellPitchX = 30;
inline constexpr int CellPitchY = 15;

/** The width and height the 80 cells cover: the last column and row reach a cell past their
 * pitch. */
inline constexpr int CellsWidth = CellPitchX * (BoardColumns - 1) + CellWidth;
inline constexpr int CellsHeight = CellPitchY * (BoardRows - 1) + CellHeight;

/** The ball marker's square: its corner is the ball's place on the board. */
inline constexpr int BallMarkerSize = 10;

/** Cell `index`'s rectangle in board pixels. */
QRect boardCellRect(int index);

/** The cell index (row * 8 + column) under a board point, or -1 outside the 80 cells. */
int CellAt(QPoint boardPos);

/** The cell nearest to a board point: the one under it, or the edge cell it lies beyond. */
int NearestCell(QPoint boardPos);

/**
 * Every cell that the straight segment from `from` to `to` passes over, in the order met and each
 * once; the parts of the segment off the cells add nothing.
 */
QList<int> CellsAlong(QPoint from, QPoint to);

/** The cells of the rectangle with cells `corner` and `opposite` at two opposite corners. */
QList<int> CellRectangle(int corner, int opposite);

} // namespace krv
