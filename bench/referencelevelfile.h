// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// The yardsticks for reading and writing level files: the same format read and written the
// plain way, with std::string_view, std::from_chars and a char buffer and nothing of Qt, to show
// what the format itself costs. They live only in the benchmark.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace krv::bench {

/** A level as plain bytes: 80 cells, each a kind's code 0..13, row-major, and the ball. */
struct PlainLevel {
    std::array<std::uint8_t, 80> cells{};
    std::uint8_t ballX = 0;
    std::uint8_t ballY = 0;
};

/** A row digit that is no kind's, read as kind 13, as the editor notes it. */
struct PlainUnknownDigit {
    int level;
    int row;
    int column;
    char digit;
};

/** A level set as plain bytes: the settings byte, the Latin-1 name and the levels. */
struct PlainLevelSet {
    int settings = 0;
    std::string name;
    std::vector<PlainLevel> levels;
    std::vector<PlainUnknownDigit> unknownDigits;
};

/**
 * Reads level file text as the editor does (the markers "%", the name's quotes, the count,
 * each "levelN:" in any letter case, ten row lines and a ball line), noting the row digits that
 * are no kind's; numbers in decimal or "$" hexadecimal. Returns false for text the editor would
 * refuse.
 */
bool readPlainLevelFile(std::string_view text, PlainLevelSet* set);

/** The level file text of `set`, the same bytes as the editor's writer gives. */
std::string plainLevelFileText(const PlainLevelSet& set);

} // namespace krv::bench
