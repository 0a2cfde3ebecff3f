// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The game data: the bytes a level set becomes for the game, the same whether the calculator
// build tools assemble them from a level file or a calculator file carries them. From the ".org"
// address on: the signature text, the settings byte, the name block (N + 5, the N name bytes,
// 0, N + 1, 0, 0), the level count, then one record of 44 bytes a level. Everything that packs
// or unpacks these bytes is here; the level file writer and reader and the calculator file use it.

#include "model/levelset.h"

#include <QByteArray>

#include <array>
#include <cstdint>
#include <string_view>

namespace krv {

/** The text at the start of the game data, by which the game knows its level sets. */
inline constexpr char gameSignature[] = "Karvelin v1.7 by Tam R";
inline constexpr std::size_t gameSignatureSize = sizeof gameSignature - 1;

/**
 * Where a level file's row line ("\t.db\t\t$12,$0F,$66,$9C") holds the file digits of columns 0
 * to 7, as character positions from 0: each pair of neighbouring cells makes one byte, the left
 * cell the high digit.
 */
inline constexpr int rowDigitPositions[boardColumns] = {7, 8, 11, 12, 15, 16, 19, 20};

/** The bytes of a level record: 40 of cells, two a byte, then BallX, BallY, B and L. */
inline constexpr int levelCellBytes = boardCells / 2;
inline constexpr int levelRecordSize = levelCellBytes + 4;
using LevelRecord = std::array<std::uint8_t, levelRecordSize>;

/**
 * The settings byte, 0bbnnnlf: bb is Bonus - 1, nnn NewLife - 1, l LoopLevels and f FlipBreak.
 * Settings outside their ranges are clamped to them.
 */
std::uint8_t settingsByte(const LevelSet& levelSet);

/** Sets the four settings of `levelSet` from the settings byte `settings`; bit 7 is not read. */
void applySettingsByte(LevelSet& levelSet, int settings);

/** The byte before the name: its length `nameSize` + 5. */
inline constexpr int nameBlockLengthByte(int nameSize) {
    return nameSize + 5;
}

/** The byte after the name's 0: its length `nameSize` + 1. */
inline constexpr int nameEndLengthByte(int nameSize) {
    return nameSize + 1;
}

/**
 * The record of `level`: each byte of cells holds two neighbouring cells, the left one's file
 * digit (cellToHex) high; then the ball as stored, and B and L counted from the cells.
 */
LevelRecord levelRecord(const Level& level);

/** The level a record holds: its cells and its ball. B and L are not read. */
Level levelFromRecord(std::string_view record);

/**
 * The game data that assembling the level file saved for `levelSet` gives: the signature, the
 * settings byte, the name block, the level count and the level records. As a save does, an empty
 * name is written as "unnamed" (savedLevelSetName) and settings outside their ranges are clamped;
 * B and L are counted afresh. Throws Error for a name a level file cannot hold or a set of no
 * levels or more than 255, as the level file writer does.
 */
QByteArray gameDataBytes(const LevelSet& levelSet);

/**
 * The level set that the game data `data` holds. Everything is checked: the signature text, the
 * name block and a level count of 1..255 with exactly that many records. Throws Error saying
 * what is wrong otherwise, naming the data "the program `programName`", and for a name a level
 * file cannot hold. Cells come from each byte's two hex digits as a level file's row digits do,
 * the ball as stored, the settings from the settings byte.
 */
LevelSet parseGameData(std::string_view data, const QString& programName);

} // namespace krv
