#include "levelcommands.h"

#include "model/editor.h"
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

} // namespace krv
