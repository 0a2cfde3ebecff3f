// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelset.h"

#include <QByteArray>

namespace krv {

/** The text at the start of the game data, by which the game knows its level sets. */
inline constexpr char GameSignature[] = "Karvelin v1.7 by Tam R";

/**
 * Where a level file's row line ("\t.db\t\t$12,$0F,$66,$9C") holds the file digits of columns 0
 * to 7, as character positions from 0: each pair of neighbouring cells makes one byte, the left
 * cell the high digit.
 */
inline constexpr int RowDigitPositions[BoardColumns] = {7, 8, 11, 12, 15, 16, 19, 20};

/**
 * The game data that assembling the level file saved for `levelSet` gives, from the ".org"
 * address on: the signature, the settings byte, N + 5, the name, 0, N + 1, 0, 0, the level count,
 * then for each level its 40 cell bytes (two cells a byte, the left one's file digit high) and
 * BallX, BallY, B, L. As a save does, an empty name is written as "unnamed" and settings outside
 * their ranges are clamped; B and L are counted afresh. Throws Error for a name a level file
 * cannot hold or a set of no levels or more than 255, as the level file writer does.
 */
QByteArray GameDataBytes(const LevelSet& levelSet);

} // namespace krv
