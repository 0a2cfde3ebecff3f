// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelset.h"

#include <QList>

#include <random>

namespace krv::test {

/** `count` levels with every cell and both ball values drawn from `random`. */
inline QList<Level> randomLevels(std::mt19937& random, int count) {
    QList<Level> levels;
    levels.reserve(count);
    for (int k = 0; k < count; ++k) {
        Level level;
        for (CellKind& cell : level.cells)
            cell = CellKind(random() % cellKindCount);
        level.ballX = std::uint8_t(random());
        level.ballY = std::uint8_t(random());
        levels.append(level);
    }
    return levels;
}

/**
 * Every Latin-1 character a level set name may hold: all 256 but the double quote, which would
 * end the name in a level file, and CR, LF and Ctrl+Z, which would end its line or the file.
 */
inline QString nameAlphabet() {
    QString alphabet;
    for (int c = 0; c < 256; ++c) {
        if (c != '"' && c != '\r' && c != '\n' && c != 0x1a)
            alphabet += QChar(c);
    }
    return alphabet;
}

/** A name of `length` characters drawn from the whole name alphabet. */
inline QString randomName(std::mt19937& random, int length) {
    static const QString alphabet = nameAlphabet();
    QString name;
    for (int i = 0; i < length; ++i)
        name += alphabet.at(qsizetype(random() % quint32(alphabet.size())));
    return name;
}

/** The four settings of `set`, drawn from `random`. */
inline void randomSettings(std::mt19937& random, LevelSet& set) {
    set.newLife = int(random() % 8) + 1;
    set.bonus = int(random() % 4) + 1;
    set.loopLevels = random() % 2;
    set.flipBreak = random() % 2;
}

/** A set named `name` of `levelCount` random levels, its settings drawn from `seed` too. */
inline LevelSet randomLevelSet(quint32 seed, int levelCount, const QString& name) {
    std::mt19937 random(seed);
    LevelSet set;
    set.name = name;
    randomSettings(random, set);
    set.levels = randomLevels(random, levelCount);
    return set;
}

/** As above, with a random name of `nameLength` characters. */
inline LevelSet randomLevelSet(quint32 seed, int levelCount, int nameLength) {
    std::mt19937 random(seed);
    LevelSet set;
    randomSettings(random, set);
    set.name = randomName(random, nameLength);
    set.levels = randomLevels(random, levelCount);
    return set;
}

} // namespace krv::test
