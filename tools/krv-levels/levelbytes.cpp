/*
 * Encodes a level set as the game's data block and formats bytes as a hex dump. AssembledBytes
 * appends a header, then one 44-byte record per level, with two cells packed into each cell byte.
 * The order of the appends is the layout, so moving one shifts what follows it.
 */
#include "levelbytes.h"

#include <algorithm>

namespace krv::tool {

namespace {

constexpr char signature[] = "Karvelin v1.7 by Tam R";
constexpr int bytesPerDumpLine = 16;

int digitValue(char digit) {
    // Expects 0-9 or capital A-F; a lower-case 'a' would give 42, which does not fit in four bits.
    return digit <= '9' ? digit - '0' : digit - 'A' + 10;
}

// The byte a row line's "$hl" makes: the left cell's file digit high, the right cell's low.
char cellPairByte(TCellKind left, TCellKind right) {
    return char(digitValue(CellToHex(left)) << 4 | digitValue(CellToHex(right)));
}

} // namespace

QByteArray AssembledBytes(const LevelSet& levelSet) {
    const QByteArray name = levelSet.Name.toLatin1();
    const int n = int(name.size());
    const int bonus = std::clamp(levelSet.Bonus, LevelSet::MinBonus, LevelSet::MaxBonus);
    const int newLife = std::clamp(levelSet.NewLife, LevelSet::MinNewLife, LevelSet::MaxNewLife);

    QByteArray data;
    // 22 signature bytes, the settings byte, N + 5 and the five bytes after the name make 29; a
    // level takes 40 cell bytes and 4 more.
    data.reserve(29 + n + 44 * levelSet.Levels.size());
    data += signature;
    // Bonus 3, new life 2, looping on and flip break off give 64 + 4 + 2 = 0x46.
    data += char((bonus - 1) << 5 | (newLife - 1) << 2 | (levelSet.LoopLevels ? 2 : 0) |
                 (levelSet.FlipBreak ? 1 : 0));
    data += char(n + 5);
    data += name;
    data += char(0);
    data += char(n + 1);
    data += char(0);
    data += char(0);
    data += char(levelSet.Levels.size());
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

QByteArray HexDump(const QByteArray& data) {
    QByteArray dump;
    for (qsizetype offset = 0; offset < data.size(); offset += bytesPerDumpLine) {
        dump += QByteArray::number(offset, 16).rightJustified(4, '0');
        dump += ':';
        const qsizetype end = std::min(offset + bytesPerDumpLine, data.size());
        for (qsizetype i = offset; i < end; ++i) {
            dump += ' ';
            dump += QByteArray::number(quint8(data.at(i)), 16).rightJustified(2, '0');
        }
        dump += '\n';
    }
    return dump;
}

} // namespace krv::tool
