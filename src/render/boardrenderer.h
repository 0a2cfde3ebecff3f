// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/level.h"

#include <QPoint>
#include <QRect>

#include <optional>

class QPainter;

namespace krv {

/**
 * Paints a board with its top-left corner at `origin` of the painter's logical pixels: the board
 * background with its frame, the 80 cells of `cells` (each shows the middle band of its brick
 * picture, a later cell above the earlier where they overlap) and, where `marker` holds its
 * corner in board pixels, the ball marker's ring.
 *
 * The scale is the painter's. At scale 1 the board is drawn exactly as the window always drew it;
 * at other scales everything is placed on whole device pixels (DeviceGrid), so the frame keeps
 * its four edges and every cell shows the same picture. Only the cells that meet `dirty`, in
 * logical pixels, are drawn; a null `dirty` draws them all. The painter is left as it was.
 */
void paintBoard(QPainter& painter, QPoint origin, const Board& cells, std::optional<QPoint> marker,
                const QRect& dirty = QRect());

/** Paints `level` as paintBoard() does, its marker where its ball starts when that is on the board.
 */
void paintLevel(QPainter& painter, QPoint origin, const Level& level);

/** The ball marker's corner, in board pixels, for a ball at column `x`, row `y` of the calculator;
 * nothing where the ball does not start on the board. */
std::optional<QPoint> ballMarkerCorner(int x, int y);

} // namespace krv
