// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

namespace krv {

class EditorContext;
class LevelSetDocument;
class Prompts;

/**
 * The commands of the Level menu and the level buttons: stepping through the levels and
 * changing them as a whole, with the questions they ask through Prompts. Each change is one
 * step of the editor's history. Failures throw Error and change nothing.
 */
class LevelCommands {
public:
    explicit LevelCommands(EditorContext& context);

    /** Steps to the next level; on the last one, offers to add a level. */
    void nextLevel();
    void previousLevel();
    /** Asks for a level number and shows that level. */
    void goToLevel();
    /** An empty level after the current one, shown. */
    void insertLevel();
    /** A copy of the current level after it, shown. */
    void duplicateLevel();
    /** Swaps the current level with the one before (or after) it; it stays current. */
    void moveLevelEarlier();
    void moveLevelLater();
    /** The current level in the level file's own text: its label, ten rows and ball line. */
    QByteArray copyLevel() const;
    /** Puts the level that `text` holds after the current one and shows it. */
    void pasteLevel(const QByteArray& text);
    /** Reverses the columns; a ball on the board moves to the mirrored column. */
    void mirrorLevel();
    /** Empties every cell of the current level; the ball stays. */
    void clearLevel();

private:
    LevelSetDocument& mDocument;
    Prompts& mPrompts;
};

} // namespace krv
