// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardgeometry.h"

#include <algorithm>
#include <cstdlib>

namespace krv {

namespace {

int cellIndex(int row, int column) {
    return row * boardColumns + column;
}

} // namespace

QRect boardCellRect(int index) {
    return QRect(cellPitchX * (index % boardColumns), cellPitchY * (index / boardColumns),
                 cellWidth, cellHeight);
}

int cellAt(QPoint boardPos) {
    if (boardPos.x() < 0 || boardPos.y() < 0 || boardPos.x() >= cellsWidth ||
        boardPos.y() >= cellsHeight)
        return -1;
    return nearestCell(boardPos);
}

int nearestCell(QPoint boardPos) {
    const int column = std::clamp(boardPos.x(), 0, cellsWidth - 1) / cellPitchX;
    const int row = std::clamp(boardPos.y(), 0, cellsHeight - 1) / cellPitchY;
    return cellIndex(std::min(row, boardRows - 1), std::min(column, boardColumns - 1));
}

QList<int> cellsAlong(QPoint from, QPoint to) {
    // Every pixel of the segment, as Bresenham's line visits them, mapped to its cell. A cell is
    // far wider than a pixel, so no cell the segment crosses is skipped.
    QList<int> cells;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        // A straight line leaves a rectangle for good, so a cell met once is never met again
        // further on.
        const int cell = cellAt(p);
        if (cell >= 0 && (cells.isEmpty() || cells.constLast() != cell))
            cells.append(cell);
        if (p == to)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
    return cells;
}

QList<int> cellRectangle(int corner, int opposite) {
    const int top = std::min(corner, opposite) / boardColumns;
    const int bottom = std::max(corner, opposite) / boardColumns;
    const int left = std::min(corner % boardColumns, opposite % boardColumns);
    const int right = std::max(corner % boardColumns, opposite % boardColumns);
    QList<int> cells;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            cells.append(cellIndex(row, column));
    }
    return cells;
}

} // namespace krv
