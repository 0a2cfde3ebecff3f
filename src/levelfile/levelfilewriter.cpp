// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelfilewriter.h"

#include "fileerror.h"
#include "gamedata.h"
#include "model/error.h"
#include "safesave.h"

#include <charconv>
#include <iterator>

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

// std::to_chars writes into the stack, so a number costs no buffer of its own.
void appendNumber(QByteArray& out, int value) {
    char digits[12];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    out.append(digits, qsizetype(end - digits));
}

// The lines go straight onto the end of `out`, so that a set of many levels is written into the
// one buffer reserved for it.
void appendLevelBlock(QByteArray& out, int number, const Level& level) {
    out += "level";
    appendNumber(out, number);
    out += ":\r\n";
    // "\t.db\t\t$12,$0F,$66,$9C": each byte of a row, two cells, as the cells' file digits, at
    // the places the reader takes them from.
    for (int row = 0; row < boardRows; ++row) {
        char line[] = "\t.db\t\t$00,$00,$00,$00\r\n";
        for (int column = 0; column < boardColumns; ++column)
            line[rowDigitPositions[column]] =
                cellToHex(level.cells[size_t(row * boardColumns + column)]);
        out.append(line, qsizetype(sizeof line - 1));
    }
    // BallX, BallY, B and L.
    const LevelRecord record = levelRecord(level);
    out += "\t.db\t\t";
    for (int i = levelCellBytes; i < levelRecordSize; ++i) {
        if (i > levelCellBytes)
            out += ',';
        appendNumber(out, record[size_t(i)]);
    }
    out += "\r\n";
}

} // namespace

QByteArray levelBlockText(int number, const Level& level) {
    QByteArray out;
    appendLevelBlock(out, number, level);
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
        appendLevelBlock(out, int(i) + 1, levelSet.levels.at(i));
    }
    appendLine(out, ".end\t; tell TASM that the file is finished");
    appendLine(out, "END");
    return out;
}

void saveLevelSet(const LevelSet& levelSet, const QString& path) {
    saveFileSafely(levelFileText(levelSet), path);
}

} // namespace krv
