// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cellkind.h"

#include <array>

namespace krv {

inline constexpr int boardRows = 10;
inline constexpr int boardColumns = 8;
inline constexpr int boardCells = boardRows * boardColumns;

/** A board's cells, row-major: index = row * 8 + column, row 0 at the top, column 0 at the left. */
using Board = std::array<CellKind, boardCells>;

/** One stored level: its cells and the ball's start position in calculator pixels. */
struct Level {
    Board cells{}; // all CellKind::None
    std::uint8_t ballX = 5;
    std::uint8_t ballY = 5;

    friend bool operator==(const Level&, const Level&) = default;
};

/** The number of cells of the board that are bricks to clear. */
int countBreakables(const Board& board);

/** The number of cells of the board that are last bricks. */
int countLasts(const Board& board);

} // namespace krv
