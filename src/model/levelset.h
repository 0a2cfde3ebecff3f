// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "level.h"

#include <QList>
#include <QString>

namespace krv {

/** A whole level set as stored in a level file: the name, the four game settings and the levels. */
struct LevelSet {
    static constexpr int maxLevels = 255;     // the level count is one byte in the game data
    static constexpr int maxNameLength = 250; // so are N + 5 and N + 1

    static constexpr int minNewLife = 1;
    static constexpr int maxNewLife = 8;
    static constexpr int minBonus = 1;
    static constexpr int maxBonus = 4;

    /** The name of a new set, and what a save writes for an empty name. */
    inline static const QString defaultName = QStringLiteral("unnamed");

    QString name = defaultName;
    int newLife = 1; // points to a new life, in hundreds
    int bonus = 1;   // bonus points, in thirties
    bool loopLevels = false;
    bool flipBreak = true; // the arrow-change brick can be broken
    // One empty level; made by count, as GCC 12 warns falsely of its initializer list at -O3.
    QList<Level> levels = QList<Level>(1);

    friend bool operator==(const LevelSet&, const LevelSet&) = default;
};

/** Why a level set name of `length` characters does not fit, or an empty text when it does. */
QString levelSetNameLengthProblem(qsizetype length);

/**
 * Why a level set cannot hold `count` levels, or an empty text when it can: it holds 1 to 255,
 * since the count is one byte in the game data.
 */
QString levelCountProblem(qsizetype count);

/**
 * Why `name` cannot be a level set name, or an empty text when it can: a level file holds at
 * most 250 characters, each one byte (Latin-1), and no double quote, which would end the name,
 * nor a line break or Ctrl+Z, which would end its line or the file.
 */
QString levelSetNameProblem(const QString& name);

/** The name a save writes for a level set named `name`: defaultName for an empty name. */
QString savedLevelSetName(const QString& name);

/**
 * The level set as every save writes it, to a level file or a calculator file: `levelSet` with
 * an empty name replaced by defaultName. Each level's ball is the one stored in it.
 */
LevelSet savedLevelSet(const LevelSet& levelSet);

/**
 * Why `levelSet` cannot be written to a file, or an empty text when it can: its name, or a count
 * of levels outside 1 to 255, since the count is one byte in the game data.
 */
QString levelSetProblem(const LevelSet& levelSet);

} // namespace krv
