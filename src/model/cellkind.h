// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace krv {

/**
 * What a board cell holds: nothing or one of thirteen bricks. The codes are the editor's own
 * numbering; the digit written to a level file is a separate mapping (cellToHex).
 */
enum class CellKind : std::uint8_t {
    None = 0,
    Lock = 1,
    Key = 2,
    Spot = 3,
    Blocker = 4,
    ChSpot = 5,
    Last = 6,
    Blank = 7,
    Cross = 8,
    Flip = 9,
    ChHole = 10,
    Hole = 11,
    Slash = 12,
    ChSlash = 13,
};

inline constexpr int cellKindCount = 14;

/** The kind's code, 0 to 13, as an index into tables of kinds. */
constexpr int cellKindIndex(CellKind kind) {
    return static_cast<int>(kind);
}

/** True for a code that names a kind; a byte from outside may hold any other value. */
constexpr bool isCellKind(CellKind kind) {
    return cellKindIndex(kind) < cellKindCount;
}

/** The name of the kind's enumerator, "None" to "ChSlash". */
QString cellKindName(CellKind kind);

/**
 * The kind's name as the user reads it, in the palette, on the board and in the guide: "None",
 * "Lock", ..., "Change Hole", "Change Slash".
 */
QString cellKindDisplayName(CellKind kind);

/** The position of the kind's picture in the palette and picture list. */
int cellToImage(CellKind kind);

/** The kind whose picture (and palette button) stands at position `image`, 0..13. */
CellKind imageToCell(int image);

namespace detail {

// The file digit of each kind, indexed by CellKind.
inline constexpr char fileDigits[cellKindCount + 1] = "0BC2A3617F5489";

// The kind of every byte read as a file digit. The two conversions run for every cell of every
// level read or written, so they are inline look-ups.
inline constexpr auto kindsByDigit = [] {
    std::array<CellKind, 256> table{};
    table.fill(CellKind::ChSlash);
    for (int k = 0; k < cellKindCount; ++k)
        table[static_cast<unsigned char>(fileDigits[k])] = CellKind(k);
    // The assembler reads hexadecimal digits in either case; of the letters only "D" and "E"
    // stand for no kind, in either case.
    for (const char lower : {'a', 'b', 'c', 'f'})
        table[static_cast<unsigned char>(lower)] = table[static_cast<unsigned char>(lower - 32)];
    return table;
}();

} // namespace detail

/** The hexadecimal digit that stands for the kind in a level file. */
constexpr char cellToHex(CellKind kind) {
    return detail::fileDigits[cellKindIndex(isCellKind(kind) ? kind : CellKind::ChSlash)];
}

/**
 * The kind for a level file digit, "a", "b", "c" and "f" read as their capitals; every character
 * that is no kind's digit ("D", "E", "d" and "e" among them) gives CellKind::ChSlash.
 */
constexpr CellKind hexToCell(char digit) {
    return detail::kindsByDigit[static_cast<unsigned char>(digit)];
}

/**
 * Whether `digit` is a kind's level file digit ("a", "b", "c" and "f" counting as their capitals):
 * hexToCell gives ChSlash for every other character too.
 */
constexpr bool isCellDigit(char digit) {
    return hexToCell(digit) != CellKind::ChSlash || digit == cellToHex(CellKind::ChSlash);
}

/**
 * The value, 0 to 15, of the kind's file digit: the half of a byte that stands for the kind in
 * the game's data, two cells to a byte.
 */
constexpr int cellToNibble(CellKind kind) {
    const char digit = cellToHex(kind);
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

/** The kind for a half byte of the game's data, 0 to 15: the kind of that value's digit. */
constexpr CellKind nibbleToCell(int value) {
    constexpr auto kinds = [] {
        std::array<CellKind, 16> table{};
        table.fill(CellKind::ChSlash);
        for (int k = 0; k < cellKindCount; ++k)
            table[std::size_t(cellToNibble(CellKind(k)))] = CellKind(k);
        return table;
    }();
    return kinds[std::size_t(value & 0xF)];
}

/** True for the kinds the game counts as bricks to clear. */
inline bool isBrickToClear(CellKind kind) {
    constexpr auto bit = [](CellKind k) { return 1u << cellKindIndex(k); };
    constexpr unsigned toClear = bit(CellKind::Lock) | bit(CellKind::Key) | bit(CellKind::Spot) |
                                 bit(CellKind::Blank) | bit(CellKind::Flip) | bit(CellKind::Hole) |
                                 bit(CellKind::Slash);
    return isCellKind(kind) && (toClear >> cellKindIndex(kind) & 1u) != 0;
}

/** True for the kind the game counts as the last brick. */
inline bool isLastBrick(CellKind kind) {
    return kind == CellKind::Last;
}

} // namespace krv
