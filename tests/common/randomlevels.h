// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelrec.h"

#include <QList>

#include <random>

namespace krv::test {

/** `count` levels with every cell and both ball values drawn from `random`. */
inline QList<TLevelRec> RandomLevels(std::mt19937& random, int count) {
    QList<TLevelRec> levels;
    levels.reserve(count);
    for (int k = 0; k < count; ++k) {
        TLevelRec level;
        for (TCellKind& cell : level.Cells)
            cell = TCellKind(random() % CellKindCount);
        level.BallX = std::uint8_t(random());
        level.BallY = std::uint8_t(random());
        levels.append(level);
    }
    return levels;
}

} // namespace krv::test
