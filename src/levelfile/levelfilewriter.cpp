// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelfilewriter.h"

#include "fileerror.h"
#include "gamedata.h"
#include "model/error.h"
#include "safesave.h"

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
    LevelBlock(int number, const Level& level) {
        put("level");
        put(number);
        put(":\r\n");
        for (int row = 0; row < boardRows; ++row)
            putRow(level, row);
        const LevelRecord record = levelRecord(level);
        // BallX, BallY, B and L.
        put("\t.db\t\t");
        for (int i = levelCellBytes; i < levelRecordSize; ++i) {
            if (i > levelCellBytes)
                put(",");
            put(record[size_t(i)]);
        }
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

    // "\t.db\t\t$12,$0F,$66,$9C": the file digit of each cell of the row.
    void putRow(const Level& level, int row) {
        char* line = mEnd;
        put("\t.db\t\t$00,$00,$00,$00\r\n");
        for (int column = 0; column < boardColumns; ++column)
            line[rowDigitPositions[column]] =
                cellToHex(level.cells[size_t(row * boardColumns + column)]);
    }

    // The label, ten rows of 23 characters and the ball line fit with room to spare.
    char mText[400];
    char* mEnd = mText;
};

} // namespace

QByteArray levelBlockText(int number, const Level& level) {
    QByteArray out;
    LevelBlock(number, level).appendTo(out);
    return out;
}

QByteArray levelFileText(const LevelSet& levelSet) {
    if (const QString problem = levelSetProblem(levelSet); !problem.isEmpty())
        throw Error(problem);
    const qsizetype levelCount = levelSet.levels.size();

    const QByteArray name = levelSet.name.toLatin1();
    const int nameSize = int(name.size());

    QByteArray out;
    out.reserve(300 + name.size() + levelCount * 300);
    appendLine(out, "\t.org\t\t9327h\t; Needed only to make the linker happy.");
    appendLine(out, QByteArray("\t.db\t\t\"") + gameSignature + '"');
    QByteArray settings = "\t.db\t\t%";
    appendBinary(settings, settingsByte(levelSet), 8);
    appendLine(out, settings);
    appendLine(out, "\t.db\t\t" + number(nameBlockLengthByte(nameSize)));
    appendLine(out, QByteArray());
    appendLine(out, "\t.db\t\t\"" + name + '"');
    appendLine(out, "\t.db\t\t0");
    appendLine(out, "\t.db\t\t" + number(nameEndLengthByte(nameSize)));
    appendLine(out, "\t.db\t\t0,0");
    appendLine(out, "\t.db\t\t" + number(int(levelCount)));
    appendLine(out, "\t;");

    for (qsizetype i = 0; i < levelCount; ++i) {
        LevelBlock(int(i) + 1, levelSet.levels.at(i)).appendTo(out);
    }
    appendLine(out, ".end\t; tell TASM that the file is finished");
    appendLine(out, "END");
    return out;
}

void saveLevelSet(const LevelSet& levelSet, const QString& path) {
    saveFileSafely(levelFileText(levelSet), path);
}

} // namespace krv
