#include "levelfilewriter.h"

#include "fileerror.h"
#include "model/editor.h"
#include "model/error.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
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

// The level lines, thousands in a large set, are composed in place and appended whole: a piece of
// text made for each line, or for each character of it, took most of the time of writing a file.
//
// "\t.db\t\t$12,$0F,$66,$9C": each pair of neighbouring cells makes one byte, left cell high.
void appendRowLine(QByteArray& out, const TBoard& cells, int row) {
    static constexpr int digitOffsets[BoardColumns] = {7, 8, 11, 12, 15, 16, 19, 20};
    char line[] = "\t.db\t\t$00,$00,$00,$00\r\n";
    for (int column = 0; column < BoardColumns; ++column)
        line[digitOffsets[column]] = CellToHex(cells[row * BoardColumns + column]);
    out.append(line, sizeof line - 1);
}

// "\t.db\t\tBallX,BallY,B,L"
void appendBallLine(QByteArray& out, const TLevelRec& level) {
    char line[32] = "\t.db\t\t";
    char* end = line + std::strlen(line);
    const int values[] = {level.BallX, level.BallY, CountBreakables(level.Cells),
                          CountLasts(level.Cells)};
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            *end++ = ',';
        end = std::to_chars(end, line + sizeof line, values[i]).ptr;
    }
    *end++ = '\r';
    *end++ = '\n';
    out.append(line, end - line);
}

} // namespace

QByteArray LevelFileText(const LevelSet& levelSet) {
    const QString problem = LevelSetNameProblem(levelSet.Name);
    if (!problem.isEmpty())
        throw Error(problem);
    const qsizetype levelCount = levelSet.Levels.size();
    if (levelCount < 1 || levelCount > LevelSet::MaxLevels) {
        throw Error(QStringLiteral("A level set holds 1 to %1 levels, not %2")
                        .arg(LevelSet::MaxLevels)
                        .arg(levelCount));
    }

    const QByteArray name = levelSet.Name.toLatin1();
    const int bonus = std::clamp(levelSet.Bonus, LevelSet::MinBonus, LevelSet::MaxBonus);
    const int newLife = std::clamp(levelSet.NewLife, LevelSet::MinNewLife, LevelSet::MaxNewLife);

    QByteArray out;
    out.reserve(300 + name.size() + levelCount * 300);
    appendLine(out, "\t.org\t\t9327h\t; Needed only to make the linker happy.");
    appendLine(out, "\t.db\t\t\"Karvelin v1.7 by Tam R\"");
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
        const TLevelRec& level = levelSet.Levels.at(i);
        appendLine(out, "level" + number(int(i) + 1) + ':');
        for (int row = 0; row < BoardRows; ++row)
            appendRowLine(out, level.Cells, row);
        appendBallLine(out, level);
    }
    appendLine(out, ".end\t; tell TASM that the file is finished");
    appendLine(out, "END");
    return out;
}

void SaveLevelSet(const LevelSet& levelSet, const QString& path) {
    const QByteArray text = LevelFileText(levelSet);

    // QSaveFile would happily replace a read-only file or report a folder in words of its own;
    // both are "access denied" to the user.
    const QFileInfo target(path);
    if (target.exists() && (target.isDir() || !target.isWritable()))
        throw Error(FileErrorMessage(path, EACCES));

    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        throw Error(FileErrorMessage(path, errno));
    errno = 0;
    if (file.write(text) != text.size()) {
        const int code = errno;
        file.cancelWriting();
        throw Error(FileErrorMessage(path, code));
    }
    errno = 0;
    if (!file.commit())
        throw Error(FileErrorMessage(path, errno));
}

LevelSet LevelSetToSave(Editor& editor) {
    if (editor.name().isEmpty())
        editor.setName(Editor::DefaultName);
    editor.StoreLevel();
    return editor.levelSet();
}

void WriteLevelFile(Editor& editor, const QString& path) {
    const Editor::BusyScope busy(editor);
    const int current = editor.curLevel();
    SaveLevelSet(LevelSetToSave(editor), path);
    // Showing the level again puts the stored ball values into the fields: a typed 300 now
    // reads 44, as the file has it.
    editor.ShowLevel(current);
    editor.RefreshBoard();
    editor.SetModified(false);
}

} // namespace krv
