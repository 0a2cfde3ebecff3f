// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelcommands.h"

#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/typedlevel.h"
#include "model/ballscale.h"
#include "model/editor.h"
#include "model/error.h"
#include "model/prompts.h"

namespace krv {

LevelCommands::LevelCommands(Editor& editor, Prompts& prompts)
    : mEditor(editor)
    , mPrompts(prompts) {}

void LevelCommands::NextLevel() {
    if (mEditor.NextLevel())
        return;
    // In a full set there is nothing to offer: AddLevel says at once why it adds nothing.
    if (mEditor.levelCount() >= LevelSet::MaxLevels ||
        mPrompts.confirm(
            QStringLiteral("You are at the last level, would you like to \r\nadd another?")))
        mEditor.AddLevel();
}

void LevelCommands::PreviousLevel() {
    mEditor.PreviousLevel();
}

void LevelCommands::goToLevel() {
    const int number = mPrompts.chooseLevel(mEditor.curLevel() + 1, mEditor.levelCount());
    if (number == 0)
        return;
    mEditor.goToLevel(number - 1);
}

void LevelCommands::insertLevel() {
    mEditor.insertLevel(mEditor.curLevel() + 1, TLevelRec(), EditKind::InsertLevel);
}

void LevelCommands::duplicateLevel() {
    mEditor.insertLevel(mEditor.curLevel() + 1, mEditor.currentLevel(), EditKind::DuplicateLevel);
}

void LevelCommands::moveLevelEarlier() {
    if (mEditor.curLevel() > 0)
        mEditor.moveLevel(mEditor.curLevel() - 1);
}

void LevelCommands::moveLevelLater() {
    if (mEditor.curLevel() + 1 < mEditor.levelCount())
        mEditor.moveLevel(mEditor.curLevel() + 1);
}

QByteArray LevelCommands::copyLevel() const {
    // A ball text that is no integer is not in the level: refuse it as leaving the level would.
    mEditor.StoreLevel();
    return LevelBlockText(mEditor.curLevel() + 1, mEditor.currentLevel());
}

void LevelCommands::pasteLevel(const QByteArray& text) {
    TLevelRec level;
    try {
        level = ParseTypedLevel(text);
    } catch (const Error& error) {
        throw Error(QStringLiteral("The clipboard holds no level: %1").arg(error.text()));
    }
    mEditor.insertLevel(mEditor.curLevel() + 1, level, EditKind::PasteLevel);
}

void LevelCommands::mirrorLevel() {
    mEditor.StoreLevel();
    TLevelRec level = mEditor.currentLevel();
    for (int row = 0; row < BoardRows; ++row) {
        auto first = level.Cells.begin() + row * BoardColumns;
        std::reverse(first, first + BoardColumns);
    }
    // A ball off the board has no mirrored place on it and stays where it is.
    if (level.BallX <= MaxBallColumn)
        level.BallX = std::uint8_t(MaxBallColumn - level.BallX);
    mEditor.replaceLevel(level, EditKind::MirrorLevel);
}

void LevelCommands::clearLevel() {
    mEditor.StoreLevel();
    TLevelRec level = mEditor.currentLevel();
    level.Cells = TLevelRec().Cells;
    mEditor.replaceLevel(level, EditKind::ClearLevel);
}

} // namespace krv
