// SPDX-License-Identifier: GPL-2.0-or-later
#include "gamedata.h"

#include "model/error.h"

#include <algorithm>

namespace krv {

namespace {

// The game data before the name: the signature text, the settings byte and N + 5.
constexpr std::size_t settingsAt = GameSignatureSize;
constexpr std::size_t nameLengthAt = settingsAt + 1;
constexpr std::size_t nameStart = nameLengthAt + 1;
// The bytes after the name: 0, N + 1, 0, 0 and the level count.
constexpr std::size_t afterName = 5;

int digitValue(char digit) {
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

TCellKind cellFromDigit(int value) {
    return HexToCell("0123456789ABCDEF"[value]);
}

[[noreturn]] void fail(const QString& message) {
    throw Error(message);
}

} // namespace

std::uint8_t settingsByte(const LevelSet& levelSet) {
    const int bonus = std::clamp(levelSet.Bonus, LevelSet::MinBonus, LevelSet::MaxBonus);
    const int newLife = std::clamp(levelSet.NewLife, LevelSet::MinNewLife, LevelSet::MaxNewLife);
    return std::uint8_t((bonus - 1) << 5 | (newLife - 1) << 2 | (levelSet.LoopLevels ? 2 : 0) |
                        (levelSet.FlipBreak ? 1 : 0));
}

void applySettingsByte(LevelSet& levelSet, int settings) {
    levelSet.Bonus = (settings >> 5 & 3) + 1;
    levelSet.NewLife = (settings >> 2 & 7) + 1;
    levelSet.LoopLevels = (settings & 2) != 0;
    levelSet.FlipBreak = (settings & 1) != 0;
}

LevelRecord levelRecord(const TLevelRec& level) {
    LevelRecord record{};
    for (int i = 0; i < LevelCellBytes; ++i) {
        record[size_t(i)] = std::uint8_t(digitValue(CellToHex(level.Cells[size_t(2 * i)])) << 4 |
                                         digitValue(CellToHex(level.Cells[size_t(2 * i + 1)])));
    }
    record[LevelCellBytes] = level.BallX;
    record[LevelCellBytes + 1] = level.BallY;
    record[LevelCellBytes + 2] = std::uint8_t(CountBreakables(level.Cells));
    record[LevelCellBytes + 3] = std::uint8_t(CountLasts(level.Cells));
    return record;
}

TLevelRec levelFromRecord(std::string_view record) {
    const auto at = [record](size_t i) { return int(std::uint8_t(record[i])); };
    TLevelRec level;
    for (size_t i = 0; i < size_t(LevelCellBytes); ++i) {
        level.Cells[2 * i] = cellFromDigit(at(i) >> 4);
        level.Cells[2 * i + 1] = cellFromDigit(at(i) & 0xF);
    }
    level.BallX = std::uint8_t(at(LevelCellBytes));
    level.BallY = std::uint8_t(at(LevelCellBytes + 1));
    return level;
}

QByteArray GameDataBytes(const LevelSet& levelSet) {
    if (const QString problem = LevelSetProblem(levelSet); !problem.isEmpty())
        throw Error(problem);
    const qsizetype levelCount = levelSet.Levels.size();

    const QByteArray name = savedLevelSetName(levelSet.Name).toLatin1();
    const int n = int(name.size());

    QByteArray data;
    data.reserve(qsizetype(nameStart + afterName) + n + LevelRecordSize * levelCount);
    data += GameSignature;
    data += char(settingsByte(levelSet));
    data += char(nameBlockLengthByte(n));
    data += name;
    data += char(0);
    data += char(nameEndLengthByte(n));
    data += char(0);
    data += char(0);
    data += char(levelCount);
    for (const TLevelRec& level : levelSet.Levels) {
        const LevelRecord record = levelRecord(level);
        data.append(reinterpret_cast<const char*>(record.data()), LevelRecordSize);
    }
    return data;
}

LevelSet parseGameData(std::string_view data, const QString& programName) {
    if (data.substr(0, GameSignatureSize) != GameSignature) {
        fail(QStringLiteral("The program %1 does not hold Karvelin levels: it does not begin "
                            "with \"%2\"")
                 .arg(programName, QString::fromLatin1(GameSignature)));
    }
    if (data.size() < nameStart) {
        fail(QStringLiteral("The levels of program %1 end within their settings").arg(programName));
    }
    const auto at = [&data](size_t i) { return int(std::uint8_t(data[i])); };
    const int nameBlock = at(nameLengthAt);
    if (nameBlock < nameBlockLengthByte(0)) {
        fail(QStringLiteral("The name block of program %1 is damaged: its length byte is %2, "
                            "below 5")
                 .arg(programName)
                 .arg(nameBlock));
    }
    const size_t n = size_t(nameBlock - nameBlockLengthByte(0));
    if (data.size() < nameStart + n + afterName) {
        fail(QStringLiteral("The levels of program %1 end within the level set's name")
                 .arg(programName));
    }
    const size_t end = nameStart + n;
    if (at(end) != 0 || at(end + 1) != nameEndLengthByte(int(n)) || at(end + 2) != 0 ||
        at(end + 3) != 0) {
        fail(QStringLiteral("The name block of program %1 is damaged: the name of %2 bytes must "
                            "be followed by 0, %3, 0, 0")
                 .arg(programName)
                 .arg(n)
                 .arg(nameEndLengthByte(int(n))));
    }
    const int count = at(end + 4);
    if (count < 1)
        fail(QStringLiteral("The program %1 holds no levels").arg(programName));
    const size_t levelsStart = end + afterName;
    const size_t levelBytes = data.size() - levelsStart;
    if (levelBytes != size_t(count) * size_t(LevelRecordSize)) {
        fail(QStringLiteral("The program %1 announces %2 levels of %3 bytes, but holds %4 bytes "
                            "of levels")
                 .arg(programName)
                 .arg(count)
                 .arg(LevelRecordSize)
                 .arg(levelBytes));
    }

    LevelSet set;
    set.Name = QString::fromLatin1(data.data() + nameStart, qsizetype(n));
    if (const QString nameProblem = LevelSetNameProblem(set.Name); !nameProblem.isEmpty())
        fail(nameProblem);
    applySettingsByte(set, at(settingsAt));
    set.Levels.resize(count);
    for (int k = 0; k < count; ++k) {
        // B and L follow each level's ball; they are counted afresh when the set is saved.
        set.Levels[k] = levelFromRecord(
            data.substr(levelsStart + size_t(k) * size_t(LevelRecordSize), LevelRecordSize));
    }
    return set;
}

} // namespace krv
