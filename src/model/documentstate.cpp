// SPDX-License-Identifier: GPL-2.0-or-later
#include "documentstate.h"

#include "strtoint.h"

namespace krv {

// Converts both ball texts only for the throw, before any set is built.
LevelSet savedLevelSet(const DocumentState& state) {
    strToInt(state.ballXText);
    strToInt(state.ballYText);
    return savedLevelSet(state.levelSet);
}

} // namespace krv
