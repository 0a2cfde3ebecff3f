// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cellkind.h"

#include <array>

namespace krv {

inline constexpr int BoardRows = 10;
inline constexpr int BoardColumns = 8;
inline constexpr int BoardCells = BoardRows * BoardColumns;

/** A board's cells, row-major: index = row * 8 + column, row 0 at the top, column 0 at the left. */
using TBoard = std::array<TCellKind, BoardCells>;

/** One stored level: its cells and the ball's start position in calculator pixels. */
struct TLevelRec {
    TBoard Cells{}; // all ckNone
    std::uint8_t BallX = 5;
    std::uint8_t BallY = 5;

    friend bool operator==(const TLevelRec&, const TLevelRec&) = default;
};

/** The number of cells of the board that are bricks to clear. */
int CountBreakables(const TBoard& board);

/** The number of cells of the board that are last bricks. */
int CountLasts(const TBoard& board);

} // namespace krv
