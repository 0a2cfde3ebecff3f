// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "levelset.h"

#include <QString>

namespace krv {

/**
 * Everything an edit can change and undo can bring back: the level set, the level on the board
 * and the texts of the two ball fields (which may hold a typed text not yet taken as a number).
 */
struct DocumentState {
    LevelSet levelSet;
    int currentLevelIndex = 0;
    QString ballXText = QStringLiteral("5");
    QString ballYText = QStringLiteral("5");

    friend bool operator==(const DocumentState&, const DocumentState&) = default;
};

/**
 * The level set that saving `state` writes: savedLevelSet of its set, once both ball texts read
 * as integers. A ball text that does not refuses the save: throws Error "'%s' is not a valid
 * integer value". An integer text needs nothing more, since its low byte is already the ball.
 */
LevelSet savedLevelSet(const DocumentState& state);

} // namespace krv
