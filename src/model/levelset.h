// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "levelrec.h"

#include <QList>
#include <QString>

namespace krv {

/** A whole level set as stored in a level file: the name, the four game settings and the levels. */
struct LevelSet {
    static constexpr int MaxLevels = 255;     // the level count is one byte in the game data
    static constexpr int MaxNameLength = 250; // so are N + 5 and N + 1

    static constexpr int MinNewLife = 1;
    static constexpr int MaxNewLife = 8;
    static constexpr int MinBonus = 1;
    static constexpr int MaxBonus = 4;

    /** The name of a new set, and what a save writes for an empty name. */
    inline static const QString DefaultName = QStringLiteral("unnamed");

    QString Name = DefaultName;
    int NewLife = 1; // points to a new life, in hundreds
    int Bonus = 1;   // bonus points, in thirties
    bool LoopLevels = false;
    bool FlipBreak = true; // the arrow-change brick can be broken
    QList<TLevelRec> Levels = {TLevelRec()};

    friend bool operator==(const LevelSet&, const LevelSet&) = default;
};

/**
 * Why `name` cannot be a level set name, or an empty text when it can: a level file holds at
 * most 250 characters, each one byte (Latin-1), and no double quote, which would end the name,
 * nor a line break or Ctrl+Z, which would end its line or the file.
 */
QString LevelSetNameProblem(const QString& name);

/** The name a save writes for a level set named `name`: DefaultName for an empty name. */
QString savedLevelSetName(const QString& name);

/**
 * The level set as every save writes it, to a level file or a calculator file: `levelSet` with
 * an empty name replaced by DefaultName. Each level's ball is the one stored in it.
 */
LevelSet savedLevelSet(const LevelSet& levelSet);

/**
 * Why `levelSet` cannot be written to a file, or an empty text when it can: its name, or a count
 * of levels outside 1 to 255, since the count is one byte in the game data.
 */
QString LevelSetProblem(const LevelSet& levelSet);

} // namespace krv
