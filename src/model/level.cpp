// SPDX-License-Identifier: GPL-2.0-or-later
#include "level.h"

#include <algorithm>

namespace krv {

// Both counts scan all 80 cells on each call and keep nothing between calls.
int countBreakables(const Board& board) {
    return int(std::count_if(board.begin(), board.end(), isBrickToClear));
}

int countLasts(const Board& board) {
    return int(std::count_if(board.begin(), board.end(), isLastBrick));
}

} // namespace krv
