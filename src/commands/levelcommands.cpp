// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelcommands.h"

#include "editorcontext.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/typedlevel.h"
#include "model/ballscale.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "prompts.h"

#include <QCoreApplication>

namespace krv {

LevelCommands::LevelCommands(EditorContext& context)
    : mDocument(context.document())
    , mPrompts(context.prompts()) {}

void LevelCommands::nextLevel() {
    if (mDocument.nextLevel())
        return;
    // In a full set there is nothing to offer: addLevel says at once why it adds nothing.
    if (mDocument.levelCount() >= LevelSet::maxLevels ||
        mPrompts.confirm(QCoreApplication::translate(
            "krv::LevelCommands", "You are at the last level, would you like to \r\nadd another?")))
        mDocument.addLevel();
}

void LevelCommands::previousLevel() {
    mDocument.previousLevel();
}

// With the second of three levels current, the prompt gets 2 and 3; an answer of 3 goes to index
// 2. An answer of 0 means no level was chosen.
void LevelCommands::goToLevel() {
    const int number =
        mPrompts.chooseLevel(mDocument.currentLevelIndex() + 1, mDocument.levelCount());
    if (number == 0)
        return;
    mDocument.goToLevel(number - 1);
}

void LevelCommands::insertLevel() {
    mDocument.insertLevel(mDocument.currentLevelIndex() + 1, Level(), EditKind::InsertLevel);
}

void LevelCommands::duplicateLevel() {
    mDocument.insertLevel(mDocument.currentLevelIndex() + 1, mDocument.currentLevel(),
                          EditKind::DuplicateLevel);
}

void LevelCommands::moveLevelEarlier() {
    if (mDocument.currentLevelIndex() > 0)
        mDocument.moveLevel(mDocument.currentLevelIndex() - 1);
}

void LevelCommands::moveLevelLater() {
    // Does nothing on the last level: with 5 levels and index 4, 4 + 1 is not below 5.
    if (mDocument.currentLevelIndex() + 1 < mDocument.levelCount())
        mDocument.moveLevel(mDocument.currentLevelIndex() + 1);
}

QByteArray LevelCommands::copyLevel() const {
    // A ball text that is no integer is not in the level: refuse it as leaving the level would.
    mDocument.requireBallNumbers();
    return formatLevelBlock(mDocument.currentLevelIndex() + 1, mDocument.currentLevel());
}

void LevelCommands::pasteLevel(const QByteArray& text) {
    Level level;
    try {
        level = parseTypedLevel(text);
    } catch (const Error& error) {
        throw Error(
            QCoreApplication::translate("krv::LevelCommands", "The clipboard holds no level: %1")
                .arg(error.text()));
    }
    mDocument.insertLevel(mDocument.currentLevelIndex() + 1, level, EditKind::PasteLevel);
}

void LevelCommands::mirrorLevel() {
    mDocument.requireBallNumbers();
    Level level = mDocument.currentLevel();
    // The cells lie row after row in one array, so each row is reversed within its own
    // boardColumns cells. Mirroring twice gives the first level back, as a ball in column 0 goes
    // to maxBallColumn and returns.
    for (int row = 0; row < boardRows; ++row) {
        auto first = level.cells.begin() + row * boardColumns;
        std::reverse(first, first + boardColumns);
    }
    // A ball off the board has no mirrored place on it and stays where it is.
    if (level.ballX <= maxBallColumn)
        level.ballX = std::uint8_t(maxBallColumn - level.ballX);
    mDocument.replaceLevel(level, EditKind::MirrorLevel);
}

void LevelCommands::clearLevel() {
    mDocument.requireBallNumbers();
    Level level = mDocument.currentLevel();
    // Only the cells come from a default Level; assigning the whole of it would reset the ball as
    // well.
    level.cells = Level().cells;
    mDocument.replaceLevel(level, EditKind::ClearLevel);
}

} // namespace krv
