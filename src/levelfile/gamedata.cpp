// SPDX-License-Identifier: GPL-2.0-or-later
#include "gamedata.h"

#include "model/error.h"

#include <QCoreApplication>

#include <algorithm>

namespace krv {

namespace {

// The game data before the name: the signature text, the settings byte and N + 5.
constexpr std::size_t settingsAt = gameSignatureSize;
constexpr std::size_t nameLengthAt = settingsAt + 1;
constexpr std::size_t nameStart = nameLengthAt + 1;
// The bytes after the name: 0, N + 1, 0, 0 and the level count.
constexpr std::size_t afterName = 5;

[[noreturn]] void fail(const QString& message) {
    throw Error(message);
}

} // namespace

// Packs four settings into one byte: bonus - 1 from bit 5, newLife - 1 from bit 2, loopLevels in
// bit 1, flipBreak in bit 0. Values are clamped first, since one too large would spill into its
// neighbour's bits. Bonus 3, newLife 5, looping on and flipBreak off give 64 + 16 + 2 = 82.
std::uint8_t settingsByte(const LevelSet& levelSet) {
    const int bonus = std::clamp(levelSet.bonus, LevelSet::minBonus, LevelSet::maxBonus);
    const int newLife = std::clamp(levelSet.newLife, LevelSet::minNewLife, LevelSet::maxNewLife);
    return std::uint8_t((bonus - 1) << 5 | (newLife - 1) << 2 | (levelSet.loopLevels ? 2 : 0) |
                        (levelSet.flipBreak ? 1 : 0));
}

void applySettingsByte(LevelSet& levelSet, int settings) {
    levelSet.bonus = (settings >> 5 & 3) + 1;
    levelSet.newLife = (settings >> 2 & 7) + 1;
    levelSet.loopLevels = (settings & 2) != 0;
    levelSet.flipBreak = (settings & 1) != 0;
}

LevelRecord levelRecord(const Level& level) {
    LevelRecord record{};
    for (int i = 0; i < levelCellBytes; ++i) {
        // Two cells share a byte, the even-numbered one in the high half: nibbles 3 and 10 make
        // 0x3A. levelFromRecord unpacks in the same order.
        record[size_t(i)] = std::uint8_t(cellToNibble(level.cells[size_t(2 * i)]) << 4 |
                                         cellToNibble(level.cells[size_t(2 * i + 1)]));
    }
    record[levelCellBytes] = level.ballX;
    record[levelCellBytes + 1] = level.ballY;
    // Both counts are worked out from the cells at this point, so they cannot disagree with the
    // cells written before them.
    record[levelCellBytes + 2] = std::uint8_t(countBreakables(level.cells));
    record[levelCellBytes + 3] = std::uint8_t(countLasts(level.cells));
    return record;
}

// The caller must pass a full record, because indexing a string_view checks nothing; parseGameData
// makes sure of it by comparing the total size first.
Level levelFromRecord(std::string_view record) {
    // The cast to unsigned matters where char is signed: 0xF0 would otherwise be -16, and shifting
    // it right by 4 would give -1 instead of 15.
    const auto at = [record](size_t i) { return int(std::uint8_t(record[i])); };
    Level level;
    for (size_t i = 0; i < size_t(levelCellBytes); ++i) {
        level.cells[2 * i] = nibbleToCell(at(i) >> 4);
        level.cells[2 * i + 1] = nibbleToCell(at(i) & 0xF);
    }
    level.ballX = std::uint8_t(at(levelCellBytes));
    level.ballY = std::uint8_t(at(levelCellBytes + 1));
    return level;
}

QByteArray gameDataBytes(const LevelSet& levelSet) {
    // The set is checked before any byte is built, so a refused one yields no partial data.
    if (const QString problem = levelSetProblem(levelSet); !problem.isEmpty())
        throw Error(problem);
    const qsizetype levelCount = levelSet.levels.size();

    const QByteArray name = savedLevelSetName(levelSet.name).toLatin1();
    const int n = int(name.size());

    QByteArray data;
    data.reserve(qsizetype(nameStart + afterName) + n + levelRecordSize * levelCount);
    data += gameSignature;
    data += char(settingsByte(levelSet));
    // Counts the name's bytes in Latin-1, one for each character. A name of 6 bytes is written as
    // 11, the name, 0, 7, 0, 0 and the level count.
    data += char(nameBlockLengthByte(n));
    data += name;
    data += char(0);
    data += char(nameEndLengthByte(n));
    data += char(0);
    data += char(0);
    data += char(levelCount);
    for (const Level& level : levelSet.levels) {
        const LevelRecord record = levelRecord(level);
        data.append(reinterpret_cast<const char*>(record.data()), levelRecordSize);
    }
    return data;
}

// Each size check comes before the reads that depend on it, and fail() throws, so later steps can
// rely on the earlier ones. Keep that order when adding a field.
LevelSet parseGameData(std::string_view data, const QString& programName) {
    // For data shorter than the signature, substr gives what there is, which then does not match;
    // no size check is needed before it.
    if (data.substr(0, gameSignatureSize) != gameSignature) {
        fail(QCoreApplication::translate(
                 "krv::GameData", "The program %1 does not hold Karvelin levels: it does not begin "
                                  "with \"%2\"")
                 .arg(programName, QString::fromLatin1(gameSignature)));
    }
    if (data.size() < nameStart) {
        fail(QCoreApplication::translate("krv::GameData",
                                         "The levels of program %1 end within their settings")
                 .arg(programName));
    }
    const auto at = [&data](size_t i) { return int(std::uint8_t(data[i])); };
    const int nameBlock = at(nameLengthAt);
    // A smaller byte would make the subtraction below negative, and as a size_t the name's length
    // would become huge.
    if (nameBlock < nameBlockLengthByte(0)) {
        fail(QCoreApplication::translate(
                 "krv::GameData", "The name block of program %1 is damaged: its length byte is %2, "
                                  "below 5")
                 .arg(programName, QString::number(nameBlock)));
    }
    const size_t n = size_t(nameBlock - nameBlockLengthByte(0));
    // Covers the name and the five bytes after it at once, so the reads up to end + 4 stay inside
    // the data and levelBytes cannot wrap below zero.
    if (data.size() < nameStart + n + afterName) {
        fail(QCoreApplication::translate("krv::GameData",
                                         "The levels of program %1 end within the level set's name")
                 .arg(programName));
    }
    const size_t end = nameStart + n;
    if (at(end) != 0 || at(end + 1) != nameEndLengthByte(int(n)) || at(end + 2) != 0 ||
        at(end + 3) != 0) {
        fail(QCoreApplication::translate(
                 "krv::GameData",
                 "The name block of program %1 is damaged: the name of %n bytes must be "
                 "followed by 0, %2, 0, 0",
                 nullptr, int(n))
                 .arg(programName, QString::number(nameEndLengthByte(int(n)))));
    }
    const int count = at(end + 4);
    if (count < 1)
        fail(QCoreApplication::translate("krv::GameData", "The program %1 holds no levels")
                 .arg(programName));
    const size_t levelsStart = end + afterName;
    const size_t levelBytes = data.size() - levelsStart;
    // The size must match exactly: surplus bytes after the last level are refused just as missing
    // ones are.
    if (levelBytes != size_t(count) * size_t(levelRecordSize)) {
        fail(QCoreApplication::translate(
                 "krv::GameData",
                 "The program %1 announces %n levels of %2 bytes, but holds %3 bytes of levels",
                 nullptr, count)
                 .arg(programName, QString::number(levelRecordSize), QString::number(levelBytes)));
    }

    LevelSet set;
    // The length is given explicitly because the view need not end in a NUL; Latin-1 turns each
    // byte into one character, as gameDataBytes wrote it.
    set.name = QString::fromLatin1(data.data() + nameStart, qsizetype(n));
    if (const QString nameProblem = levelSetNameProblem(set.name); !nameProblem.isEmpty())
        fail(nameProblem);
    applySettingsByte(set, at(settingsAt));
    set.levels.resize(count);
    for (int k = 0; k < count; ++k) {
        // B and L follow each level's ball; they are counted afresh when the set is saved.
        set.levels[k] = levelFromRecord(
            data.substr(levelsStart + size_t(k) * size_t(levelRecordSize), levelRecordSize));
    }
    return set;
}

} // namespace krv
