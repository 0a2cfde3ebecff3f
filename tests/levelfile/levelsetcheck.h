// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelset.h"

#include <QString>

namespace krv::test {

/** Where `actual` first differs from `expected`, in words; an empty text when they are equal. */
inline QString LevelSetDifference(const LevelSet& expected, const LevelSet& actual) {
    auto differs = [](const char* what, const auto& want, const auto& got) {
        return QStringLiteral("%1: expected %2, got %3")
            .arg(QString::fromLatin1(what))
            .arg(want)
            .arg(got);
    };
    if (actual.Name != expected.Name) {
        return QStringLiteral("name: expected \"%1\" (%2 characters), got \"%3\" (%4 characters)")
            .arg(expected.Name)
            .arg(expected.Name.size())
            .arg(actual.Name)
            .arg(actual.Name.size());
    }
    if (actual.NewLife != expected.NewLife)
        return differs("points to new life", expected.NewLife, actual.NewLife);
    if (actual.Bonus != expected.Bonus)
        return differs("bonus", expected.Bonus, actual.Bonus);
    if (actual.LoopLevels != expected.LoopLevels)
        return differs("loop levels", expected.LoopLevels, actual.LoopLevels);
    if (actual.FlipBreak != expected.FlipBreak)
        return differs("arrow change breakable", expected.FlipBreak, actual.FlipBreak);
    if (actual.Levels.size() != expected.Levels.size())
        return differs("level count", expected.Levels.size(), actual.Levels.size());
    for (qsizetype k = 0; k < expected.Levels.size(); ++k) {
        const TLevelRec& want = expected.Levels.at(k);
        const TLevelRec& got = actual.Levels.at(k);
        const QString level = QStringLiteral("level %1 ").arg(k + 1);
        for (int i = 0; i < BoardCells; ++i) {
            if (want.Cells[i] != got.Cells[i]) {
                return level + differs("cell", int(want.Cells[i]), int(got.Cells[i])) +
                       QStringLiteral(" at index %1").arg(i);
            }
        }
        if (want.BallX != got.BallX)
            return level + differs("ball x", want.BallX, got.BallX);
        if (want.BallY != got.BallY)
            return level + differs("ball y", want.BallY, got.BallY);
    }
    return {};
}

/**
 * Why `levelSet` is not one the editor can hold and save again, or an empty text when it is: 1 to
 * 255 levels, a name a level file can carry, settings within their ranges, cells that are kinds.
 */
inline QString HoldableSetProblem(const LevelSet& levelSet) {
    if (levelSet.Levels.isEmpty() || levelSet.Levels.size() > LevelSet::MaxLevels)
        return QStringLiteral("%1 levels").arg(levelSet.Levels.size());
    const QString nameProblem = LevelSetNameProblem(levelSet.Name);
    if (!nameProblem.isEmpty())
        return nameProblem;
    if (levelSet.NewLife < LevelSet::MinNewLife || levelSet.NewLife > LevelSet::MaxNewLife)
        return QStringLiteral("points to new life %1").arg(levelSet.NewLife);
    if (levelSet.Bonus < LevelSet::MinBonus || levelSet.Bonus > LevelSet::MaxBonus)
        return QStringLiteral("bonus %1").arg(levelSet.Bonus);
    for (const TLevelRec& level : levelSet.Levels) {
        for (const TCellKind cell : level.Cells) {
            if (cell >= CellKindCount)
                return QStringLiteral("cell kind %1").arg(int(cell));
        }
    }
    return {};
}

} // namespace krv::test
