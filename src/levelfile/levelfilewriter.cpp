// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelfilewriter.h"

#include "fileerror.h"
#include "gamedata.h"
#include "model/error.h"
#include "safesave.h"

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

} // namespace

QByteArray levelBlockText(int number, const Level& level) {
    QByteArray out = "level" + QByteArray::number(number) + ":\r\n";
    // "\t.db\t\t$12,$0F,$66,$9C": each byte of a row, two cells, as the cells' file digits.
    for (int row = 0; row < boardRows; ++row) {
        QByteArray line = "\t.db\t\t";
        for (int column = 0; column < boardColumns; column += 2) {
            const size_t cell = size_t(row * boardColumns + column);
            line += column == 0 ? "$" : ",$";
            line += cellToHex(level.cells[cell]);
            line += cellToHex(level.cells[cell + 1]);
        }
        appendLine(out, line);
    }
    // BallX, BallY, B and L.
    const LevelRecord record = levelRecord(level);
    QByteArray ball = "\t.db\t\t";
    for (int i = levelCellBytes; i < levelRecordSize; ++i) {
        if (i > levelCellBytes)
            ball += ',';
        ball += QByteArray::number(record[size_t(i)]);
    }
    appendLine(out, ball);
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
        out += levelBlockText(int(i) + 1, levelSet.levels.at(i));
    }
    appendLine(out, ".end\t; tell TASM that the file is finished");
    appendLine(out, "END");
    return out;
}

void saveLevelSet(const LevelSet& levelSet, const QString& path) {
    saveFileSafely(levelFileText(levelSet), path);
}

} // namespace krv
