// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelset.h"

#include <QList>

#include <random>

namespace krv::test {

/** `count` levels with every cell and both ball values drawn from `random`. */
inline QList<TLevelRec> RandomLevels(std::mt19937& random, int count) {
    QList<TLevelRec> levels;
    levels.reserve(count);
    for (int k = 0; k < count; ++k) {
        TLevelRec level;
        for (TCellKind& cell : level.Cells)
            cell = TCellKind(random() % CellKindCount);
        level.BallX = std::uint8_t(random());
        level.BallY = std::uint8_t(random());
        levels.append(level);
    }
    return levels;
}

/**
 * Every Latin-1 character a level set name may hold: all 256 but the double quote, which would
 * end the name in a level file, and CR, LF and Ctrl+Z, which would end its line or the file.
 */
inline QString NameAlphabet() {
    QString alphabet;
    for (int c = 0; c < 256; ++c) {
        if (c != '"' && c != '\r' && c != '\n' && c != 0x1a)
            alphabet += QChar(c);
    }
    return alphabet;
}

/** A name of `length` characters drawn from the whole name alphabet. */
inline QString RandomName(std::mt19937& random, int length) {
    static const QString alphabet = NameAlphabet();
    QString name;
    for (int i = 0; i < length; ++i)
        name += alphabet.at(qsizetype(random() % quint32(alphabet.size())));
    return name;
}

/** The four settings of `set`, drawn from `random`. */
inline void RandomSettings(std::mt19937& random, LevelSet& set) {
    set.NewLife = int(random() % 8) + 1;
    set.Bonus = int(random() % 4) + 1;
    set.LoopLevels = random() % 2;
    set.FlipBreak = random() % 2;
}

/** A set named `name` of `levelCount` random levels, its settings drawn from `seed` too. */
inline LevelSet RandomLevelSet(quint32 seed, int levelCount, const QString& name) {
    std::mt19937 random(seed);
    LevelSet set;
    set.Name = name;
    RandomSettings(random, set);
    set.Levels = RandomLevels(random, levelCount);
    return set;
}

/** As above, with a random name of `nameLength` characters. */
inline LevelSet RandomLevelSet(quint32 seed, int levelCount, int nameLength) {
    std::mt19937 random(seed);
    LevelSet set;
    RandomSettings(random, set);
    set.Name = RandomName(random, nameLength);
    set.Levels = RandomLevels(random, levelCount);
    return set;
}

} // namespace krv::test
