// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "cellkind.h"

#include <QtGlobal>

#include <array>
#include <cstdint>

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

/**
 * What a ball coordinate stores of an integer given for it, typed or read from a file: its low
 * byte, so that 300 is kept as 44 and -5 as 251.
 */
constexpr std::uint8_t ballByte(qint64 value) {
    return std::uint8_t(value & 0xFF);
}

/** The number of cells of the board that are bricks to clear. */
int countBreakables(const Board& board);

/** The number of cells of the board that are last bricks. */
int countLasts(const Board& board);

} // namespace krv
