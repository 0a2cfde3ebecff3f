// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace krv {

/**
 * What a board cell holds: nothing or one of thirteen bricks. The codes are the editor's own
 * numbering; the digit written to a level file is a separate mapping (CellToHex).
 */
enum TCellKind : std::uint8_t {
    ckNone = 0,
    ckLock = 1,
    ckKey = 2,
    ckSpot = 3,
    ckBlocker = 4,
    ckChSpot = 5,
    ckLast = 6,
    ckBlank = 7,
    ckCross = 8,
    ckFlip = 9,
    ckChHole = 10,
    ckHole = 11,
    ckSlash = 12,
    ckChSlash = 13,
};

inline constexpr int CellKindCount = 14;

/** The kind's name as written in code, "ckNone" to "ckChSlash". */
QString CellKindName(TCellKind kind);

/**
 * The kind's name as the user reads it, in the palette, on the board and in the guide: "None",
 * "Lock", ..., "Change Hole", "Change Slash".
 */
QString cellKindDisplayName(TCellKind kind);

/** The position of the kind's picture in the palette and picture list. */
int CellToImage(TCellKind kind);

/** The kind whose picture (and palette button) stands at position `image`, 0..13. */
TCellKind ImageToCell(int image);

namespace detail {

// The file digit of each kind, indexed by TCellKind.
inline constexpr char fileDigits[CellKindCount + 1] = "0BC2A3617F5489";

// The kind of every byte read as a file digit. The two conversions run for every cell of every
// level read or written, so they are inline look-ups.
inline constexpr auto kindsByDigit = [] {
    std::array<TCellKind, 256> table{};
    table.fill(ckChSlash);
    for (int k = 0; k < CellKindCount; ++k)
        table[static_cast<unsigned char>(fileDigits[k])] = TCellKind(k);
    // The assembler reads hexadecimal digits in either case; of the letters only "D" and "E"
    // stand for no kind, in either case.
    for (const char lower : {'a', 'b', 'c', 'f'})
        table[static_cast<unsigned char>(lower)] = table[static_cast<unsigned char>(lower - 32)];
    return table;
}();

} // namespace detail

/** The hexadecimal digit that stands for the kind in a level file. */
constexpr char CellToHex(TCellKind kind) {
    return detail::fileDigits[kind < CellKindCount ? kind : ckChSlash];
}

/**
 * The kind for a level file digit, "a", "b", "c" and "f" read as their capitals; every character
 * that is no kind's digit ("D", "E", "d" and "e" among them) gives ckChSlash.
 */
constexpr TCellKind HexToCell(char digit) {
    return detail::kindsByDigit[static_cast<unsigned char>(digit)];
}

/** True for the kinds the game counts as bricks to clear. */
inline bool IsBrickToClear(TCellKind kind) {
    constexpr unsigned toClear = 1u << ckLock | 1u << ckKey | 1u << ckSpot | 1u << ckBlank |
                                 1u << ckFlip | 1u << ckHole | 1u << ckSlash;
    return kind < CellKindCount && (toClear >> kind & 1u) != 0;
}

/** True for the kind the game counts as the last brick. */
inline bool IsLastBrick(TCellKind kind) {
    return kind == ckLast;
}

} // namespace krv
