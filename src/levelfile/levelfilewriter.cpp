// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelfilewriter.h"

#include "fileerror.h"
#include "gamedata.h"
#include "model/error.h"
#include "safesave.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace krv {

namespace {

void appendBinary(QByteArray& out, int value, int digits) {
    for (int bit = digits - 1; bit >= 0; --bit)
        out += (value >> bit) & 1 ? '1' : '0';
}

void appendLine(QByteArray& out, const QByteArray& line) {
    out += line;
    out += "\r\n";
}

QByteArray number(int value) {
    return QByteArray::number(value);
}

// A level's twelve lines are composed in one buffer and appended whole: a piece of text made for
// each line, or for each character of it, took most of the time of writing a large set.
class LevelBlock {
public:
    LevelBlock(int number, const TLevelRec& level) {
        put("level");
        put(number);
        put(":\r\n");
        for (int row = 0; row < BoardRows; ++row)
            putRow(level.Cells, row);
        put("\t.db\t\t");
        put(level.BallX);
        put(",");
        put(level.BallY);
        put(",");
        put(CountBreakables(level.Cells));
        put(",");
        put(CountLasts(level.Cells));
        put("\r\n");
    }

    void appendTo(QByteArray& out) const { out.append(mText, mEnd - mText); }

private:
    void put(const char* text) {
        const size_t length = std::strlen(text);
        std::memcpy(mEnd, text, length);
        mEnd += length;
    }

    void put(int value) { mEnd = std::to_chars(mEnd, mText + sizeof mText, value).ptr; }

    // "\t.db\t\t$12,$0F,$66,$9C": each pair of neighbouring cells makes one byte, left cell high.
    void putRow(const TBoard& cells, int row) {
        char* line = mEnd;
        put("\t.db\t\t$00,$00,$00,$00\r\n");
        for (int column = 0; column < BoardColumns; ++column)
            line[RowDigitPositions[column]] = CellToHex(cells[row * BoardColumns + column]);
    }

    // The label, ten rows of 23 characters and the ball line fit with room to spare.
    char mText[400];
    char* mEnd = mText;
};

} // namespace

QByteArray LevelBlockText(int number, const TLevelRec& level) {
    QByteArray out;
    LevelBlock(number, level).appendTo(out);
    return out;
}

QByteArray LevelFileText(const LevelSet& levelSet) {
    if (const QString problem = LevelSetProblem(levelSet); !problem.isEmpty())
        throw Error(problem);
    const qsizetype levelCount = levelSet.Levels.size();

    const QByteArray name = levelSet.Name.toLatin1();
    const int bonus = std::clamp(levelSet.Bonus, LevelSet::MinBonus, LevelSet::MaxBonus);
    const int newLife = std::clamp(levelSet.NewLife, LevelSet::MinNewLife, LevelSet::MaxNewLife);

    QByteArray out;
    out.reserve(300 + name.size() + levelCount * 300);
    appendLine(out, "\t.org\t\t9327h\t; Needed only to make the linker happy.");
    appendLine(out, QByteArray("\t.db\t\t\"") + GameSignature + '"');
    QByteArray settings = "\t.db\t\t%0";
    appendBinary(settings, bonus - 1, 2);
    appendBinary(settings, newLife - 1, 3);
    appendBinary(settings, levelSet.LoopLevels ? 1 : 0, 1);
    appendBinary(settings, levelSet.FlipBreak ? 1 : 0, 1);
    appendLine(out, settings);
    appendLine(out, "\t.db\t\t" + number(int(name.size()) + 5));
    appendLine(out, QByteArray());
    appendLine(out, "\t.db\t\t\"" + name + '"');
    appendLine(out, "\t.db\t\t0");
    appendLine(out, "\t.db\t\t" + number(int(name.size()) + 1));
    appendLine(out, "\t.db\t\t0,0");
    appendLine(out, "\t.db\t\t" + number(int(levelCount)));
    appendLine(out, "\t;");

    for (qsizetype i = 0; i < levelCount; ++i) {
        LevelBlock(int(i) + 1, levelSet.Levels.at(i)).appendTo(out);
    }
    appendLine(out, ".end\t; tell TASM that the file is finished");
    appendLine(out, "END");
    return out;
}

void SaveLevelSet(const LevelSet& levelSet, const QString& path) {
    SaveFileSafely(LevelFileText(levelSet), path);
}

} // namespace krv
