// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelset.h"

#include <QString>

namespace krv::test {

/** Where `actual` first differs from `expected`, in words; an empty text when they are equal. */
inline QString levelSetDifference(const LevelSet& expected, const LevelSet& actual) {
    // Generic, so one lambda serves counts, switches and ball positions alike. The cells are
    // converted to int before they come here, because a scoped enum does not convert by itself.
    auto differs = [](const char* what, const auto& want, const auto& got) {
        return QStringLiteral("%1: expected %2, got %3")
            .arg(QString::fromLatin1(what))
            .arg(want)
            .arg(got);
    };
    // Both lengths are given, so that names which look alike in a report, such as one with a
    // trailing space, can still be told apart.
    if (actual.name != expected.name) {
        return QStringLiteral("name: expected \"%1\" (%2 characters), got \"%3\" (%4 characters)")
            .arg(expected.name)
            .arg(expected.name.size())
            .arg(actual.name)
            .arg(actual.name.size());
    }
    if (actual.newLife != expected.newLife)
        return differs("points to new life", expected.newLife, actual.newLife);
    if (actual.bonus != expected.bonus)
        return differs("bonus", expected.bonus, actual.bonus);
    if (actual.loopLevels != expected.loopLevels)
        return differs("loop levels", expected.loopLevels, actual.loopLevels);
    if (actual.flipBreak != expected.flipBreak)
        return differs("arrow change breakable", expected.flipBreak, actual.flipBreak);
    // Must come before the loop, which runs over the expected levels and reads `actual` at the
    // same index: with fewer levels there, `at(k)` would go past the end.
    if (actual.levels.size() != expected.levels.size())
        return differs("level count", expected.levels.size(), actual.levels.size());
    for (qsizetype k = 0; k < expected.levels.size(); ++k) {
        const Level& want = expected.levels.at(k);
        const Level& got = actual.levels.at(k);
        const QString level = QStringLiteral("level %1 ").arg(k + 1);
        // The cell index reported counts from 0, whereas the level number in front of it counts
        // from 1.
        for (size_t i = 0; i < size_t(boardCells); ++i) {
            if (want.cells[i] != got.cells[i]) {
                return level + differs("cell", int(want.cells[i]), int(got.cells[i])) +
                       QStringLiteral(" at index %1").arg(i);
            }
        }
        if (want.ballX != got.ballX)
            return level + differs("ball x", want.ballX, got.ballX);
        if (want.ballY != got.ballY)
            return level + differs("ball y", want.ballY, got.ballY);
    }
    return {};
}

/**
 * Why `levelSet` is not one the editor can hold and save again, or an empty text when it is: 1 to
 * 255 levels, a name a level file can carry, settings within their ranges, cells that are kinds.
 */
inline QString holdableSetProblem(const LevelSet& levelSet) {
    // The checks run in a fixed order and the first problem found is the one reported, so a set
    // with no levels is never examined further.
    if (levelSet.levels.isEmpty() || levelSet.levels.size() > LevelSet::maxLevels)
        return QStringLiteral("%1 levels").arg(levelSet.levels.size());
    // The rule for names is left to the model's own function, whose message is passed on as it
    // stands.
    QString nameProblem = levelSetNameProblem(levelSet.name);
    if (!nameProblem.isEmpty())
        return nameProblem;
    if (levelSet.newLife < LevelSet::minNewLife || levelSet.newLife > LevelSet::maxNewLife)
        return QStringLiteral("points to new life %1").arg(levelSet.newLife);
    if (levelSet.bonus < LevelSet::minBonus || levelSet.bonus > LevelSet::maxBonus)
        return QStringLiteral("bonus %1").arg(levelSet.bonus);
    for (const Level& level : levelSet.levels) {
        for (const CellKind cell : level.cells) {
            // An enum variable can hold a number that matches none of its enumerators, so each
            // cell's value is tested. Ball positions are no part of this check.
            if (!isCellKind(cell))
                return QStringLiteral("cell kind %1").arg(int(cell));
        }
    }
    return {};
}

} // namespace krv::test
