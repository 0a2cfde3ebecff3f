// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QtGlobal>

#include <optional>

namespace krv {

// The board background stands for the calculator's playing area: one calculator pixel is 2.9
// board pixels across and 2.33 down. Roundings go to the nearest integer, halves to the even one.

/** The board's size in board pixels: the whole playing area. */
inline constexpr int boardWidth = 242;
inline constexpr int boardHeight = 152;

/** The last ball column and row that lie on the board: 83 and 65. */
inline constexpr int maxBallColumn = boardWidth * 10 / 29;
inline constexpr int maxBallRow = boardHeight * 100 / 233;

/** Whether a ball starting at column `x`, row `y` starts on the board, where it can be shown. */
constexpr bool ballInPlayingArea(int x, int y) {
    return x >= 0 && x <= maxBallColumn && y >= 0 && y <= maxBallRow;
}

/** `numerator` / `denominator` (> 0) rounded to the nearest integer, halves to the even one. */
qint64 roundHalfEven(qint64 numerator, qint64 denominator);

/**
 * How far from the board's left edge the ball marker stands for ball column `x`: x * 2.9 rounded,
 * or nothing when x * 2.9 lies outside 0..242 and the marker stays where it is.
 */
std::optional<int> ballColumnToBoard(qint64 x);

/** As ballColumnToBoard, down: y * 2.33 rounded, or nothing outside 0..152. */
std::optional<int> ballRowToBoard(qint64 y);

/** The ball column for a press `x` board pixels right of the board's left edge: x / 2.9 rounded. */
int boardToBallColumn(int x);

/** The ball row for a press `y` board pixels below the board's top edge: y / 2.33 rounded. */
int boardToBallRow(int y);

} // namespace krv
