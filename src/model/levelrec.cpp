// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelrec.h"

#include <algorithm>

namespace krv {

// Passes every cell of the board to a predicate and counts the hits, so position plays no part.
int CountBreakables(const TBoard& board) {
    return int(std::count_if(board.begin(), board.end(), IsBrickToClear));
}

int CountLasts(const TBoard& board) {
    return int(std::count_if(board.begin(), board.end(), IsLastBrick));
}

} // namespace krv
