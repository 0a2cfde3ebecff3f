// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelwarnings.h"

#include "ballscale.h"

#include <QCoreApplication>

namespace krv {

QStringList levelWarnings(const Level& level) {
    QStringList warnings;
    if (countBreakables(level.cells) == 0)
        warnings << QCoreApplication::translate("krv::LevelWarnings", "no brick to clear");
    // A ball placed off the board starts where the editor cannot show it either.
    if (!ballInPlayingArea(level.ballX, level.ballY)) {
        warnings << QCoreApplication::translate(
                        "krv::LevelWarnings",
                        "ball starts at column %1, row %2, outside the playing area "
                        "(columns 0 to %3, rows 0 to %4)")
                        .arg(QString::number(level.ballX), QString::number(level.ballY),
                             QString::number(maxBallColumn), QString::number(maxBallRow));
    }
    return warnings;
}

} // namespace krv
