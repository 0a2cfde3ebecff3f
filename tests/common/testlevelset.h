// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelset.h"

#include <QString>

#include <cstdint>

namespace krv::test {

/**
 * A set named `name` of `levels` levels that differ from each other and from the defaults: level
 * k has a lock at cell k and the ball at column 20 + k, and the set a setting of its own, so that
 * two sets of different sizes or names never read alike.
 */
inline LevelSet levelSet(const QString& name, int levels) {
    LevelSet set;
    set.name = name;
    set.newLife = 4;
    set.levels.clear();
    for (int k = 0; k < levels; ++k) {
        Level level;
        level.cells[k] = CellKind::Lock;
        level.ballX = std::uint8_t(20 + k);
        set.levels << level;
    }
    return set;
}

} // namespace krv::test
