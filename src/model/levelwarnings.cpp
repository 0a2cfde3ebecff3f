// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelwarnings.h"

#include "ballscale.h"

namespace krv {

QStringList LevelWarnings(const TLevelRec& level) {
    QStringList warnings;
    if (CountBreakables(level.Cells) == 0)
        warnings << QStringLiteral("no brick to clear");
    // A ball placed off the board starts where the editor cannot show it either.
    if (!BallInPlayingArea(level.BallX, level.BallY)) {
        warnings << QStringLiteral("ball starts at column %1, row %2, outside the playing area "
                                   "(columns 0 to %3, rows 0 to %4)")
                        .arg(level.BallX)
                        .arg(level.BallY)
                        .arg(MaxBallColumn)
                        .arg(MaxBallRow);
    }
    return warnings;
}

} // namespace krv
