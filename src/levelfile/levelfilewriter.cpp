// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelfilewriter.h"

#include "fileerror.h"
#include "gamedata.h"
#include "model/error.h"
#include "safesave.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace krv {

namespace {

// The most characters an int takes in decimal: a sign and ten digits.
constexpr int maxIntDigits = 11;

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

// The level blocks are written through a pointer into a buffer sized for them beforehand: a
// QByteArray append checks for room and for aliasing at every piece, which costs more than the
// pieces themselves at this size.
char* put(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* putNumber(char* out, int value) {
    return std::to_chars(out, out + maxIntDigits, value).ptr;
}

// "level<number>:", ten row lines, and the ball line with X, Y, B and L, each ended by CR LF.
constexpr qsizetype rowLineSize = sizeof "\t.db\t\t$00,$00,$00,$00\r\n" - 1;
constexpr qsizetype maxLevelBlockSize = (sizeof "level:\r\n" - 1) + maxIntDigits +
                                        boardRows * rowLineSize + (sizeof "\t.db\t\t,,,\r\n" - 1) +
                                        4 * maxIntDigits;

// Writes the block of level `number` at `out`, at most maxLevelBlockSize bytes; returns its end.
char* putLevelBlock(char* out, int number, const Level& level) {
    out = put(out, "level");
    out = putNumber(out, number);
    out = put(out, ":\r\n");
    // "\t.db\t\t$12,$0F,$66,$9C": each byte of a row, two cells, as the cells' file digits, at
    // the places the reader takes them from. The bricks the game counts (B and L) are counted on
    // the way, from the cells in hand.
    int breakables = 0;
    int lasts = 0;
    for (int row = 0; row < boardRows; ++row) {
        char line[] = "\t.db\t\t$00,$00,$00,$00\r\n";
        for (int column = 0; column < boardColumns; ++column) {
            const CellKind cell = level.cells[size_t(row * boardColumns + column)];
            line[rowDigitPositions[column]] = cellToHex(cell);
            breakables += isBrickToClear(cell) ? 1 : 0;
            lasts += isLastBrick(cell) ? 1 : 0;
        }
        out = put(out, std::string_view(line, size_t(rowLineSize)));
    }
    out = put(out, "\t.db\t\t");
    out = putNumber(out, level.ballX);
    *out++ = ',';
    out = putNumber(out, level.ballY);
    *out++ = ',';
    out = putNumber(out, breakables);
    *out++ = ',';
    out = putNumber(out, lasts);
    return put(out, "\r\n");
}

} // namespace

QByteArray formatLevelBlock(int number, const Level& level) {
    QByteArray out(maxLevelBlockSize, Qt::Uninitialized);
    out.truncate(putLevelBlock(out.data(), number, level) - out.constData());
    return out;
}

QByteArray formatLevelText(const LevelSet& levelSet) {
    if (const QString problem = levelSetProblem(levelSet); !problem.isEmpty())
        throw Error(problem);
    const qsizetype levelCount = levelSet.levels.size();

    const QByteArray name = levelSet.name.toLatin1();
    const int nameSize = int(name.size());

    QByteArray out;
    out.reserve(300 + name.size() + levelCount * maxLevelBlockSize);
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

    const qsizetype blocksStart = out.size();
    out.resize(blocksStart + levelCount * maxLevelBlockSize);
    char* end = out.data() + blocksStart;
    for (qsizetype i = 0; i < levelCount; ++i)
        end = putLevelBlock(end, int(i) + 1, levelSet.levels.at(i));
    out.truncate(end - out.constData());
    appendLine(out, ".end\t; tell TASM that the file is finished");
    appendLine(out, "END");
    return out;
}

void writeLevelSetFile(const LevelSet& levelSet, const QString& path) {
    saveFileSafely(formatLevelText(levelSet), path);
}

} // namespace krv
