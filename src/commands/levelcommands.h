#pragma once

namespace krv {

class Editor;
class Prompts;

/**
 * The commands that step through the levels and change them as a whole, with the questions they
 * ask through Prompts. Failures throw Error and change nothing.
 */
class LevelCommands {
public:
    LevelCommands(Editor& editor, Prompts& prompts);

    /** Steps to the next level; on the last one, offers to add a level. */
    void NextLevel();
    void PreviousLevel();

private:
    Editor& mEditor;
    Prompts& mPrompts;
};

} // namespace krv
