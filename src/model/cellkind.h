#pragma once

#include <QString>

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

/** The position of the kind's picture in the palette and picture list. */
int CellToImage(TCellKind kind);

/** The kind whose picture (and palette button) stands at position `image`, 0..13. */
TCellKind ImageToCell(int image);

/** The hexadecimal digit that stands for the kind in a level file. */
char CellToHex(TCellKind kind);

/** The kind for a level file digit; every character that is no kind's digit gives ckChSlash. */
TCellKind HexToCell(char digit);

/** True for the kinds the game counts as bricks to clear. */
bool IsBrickToClear(TCellKind kind);

/** True for the kind the game counts as the last brick. */
bool IsLastBrick(TCellKind kind);

} // namespace krv
