// SPDX-License-Identifier: GPL-2.0-or-later
#include "gamedata.h"

#include "model/error.h"

#include <algorithm>

namespace krv {

namespace {

// The name a save gives a level set whose name is empty.

int digitValue(char digit) {
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

// The byte a row line's "$hl" makes: the left cell's file digit high, the right cell's low.
char cellPairByte(TCellKind left, TCellKind right) {
    return char(digitValue(CellToHex(left)) << 4 | digitValue(CellToHex(right)));
}

} // namespace

QByteArray GameDataBytes(const LevelSet& levelSet) {
    if (const QString problem = LevelSetProblem(levelSet); !problem.isEmpty())
        throw Error(problem);
    const qsizetype levelCount = levelSet.Levels.size();

    const QByteArray name =
        (levelSet.Name.isEmpty() ? LevelSet::DefaultName : levelSet.Name).toLatin1();
    const int n = int(name.size());
    const int bonus = std::clamp(levelSet.Bonus, LevelSet::MinBonus, LevelSet::MaxBonus);
    const int newLife = std::clamp(levelSet.NewLife, LevelSet::MinNewLife, LevelSet::MaxNewLife);

    QByteArray data;
    data.reserve(29 + n + 44 * levelCount);
    data += GameSignature;
    data += char((bonus - 1) << 5 | (newLife - 1) << 2 | (levelSet.LoopLevels ? 2 : 0) |
                 (levelSet.FlipBreak ? 1 : 0));
    data += char(n + 5);
    data += name;
    data += char(0);
    data += char(n + 1);
    data += char(0);
    data += char(0);
    data += char(levelCount);
    for (const TLevelRec& level : levelSet.Levels) {
        for (int i = 0; i < BoardCells; i += 2)
            data += cellPairByte(level.Cells[i], level.Cells[i + 1]);
        data += char(level.BallX);
        data += char(level.BallY);
        data += char(CountBreakables(level.Cells));
        data += char(CountLasts(level.Cells));
    }
    return data;
}

} // namespace krv
