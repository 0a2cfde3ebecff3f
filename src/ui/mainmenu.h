// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "errorbox.h"

#include <QObject>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace krv {

class BuildCommands;
class FileCommands;
class LevelCommands;
class LevelSetDocument;
class ShortcutGuard;

/** What the menus ask of the window itself. */
struct WindowActions {
    std::function<void()> exit;
    std::function<void()> showLevelOverview;
    std::function<void()> showGuide;
    std::function<void()> showAbout;
    /** Loads a recent file, asking about unsaved changes first. */
    std::function<void(const QString&)> openFile;
    /** Puts the keyboard focus into the text field of this object name, its text selected. */
    std::function<void(const QString&)> focusField;
    /** Export Pictures and Copy Level Picture, which show the ball as the board does. */
    std::function<void()> exportPictures;
    std::function<void()> copyLevelPicture;
};

/**
 * The main window's menus, File, Edit, Level and Help, built from one table of items: each with
 * its object name, caption, keys and command. Every key is guarded, so that a text field with the
 * focus does not keep it from its item. Undo and Redo name the step they act on.
 *
 * The items that store, save or step through `runStoring`, which takes what is typed in a field
 * first; New, Load, Import, the recent files and the build tools folder through `run`, as they
 * have no use for it.
 */
class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(QMenuBar* bar, LevelSetDocument& document, FileCommands& files, BuildCommands& build,
             LevelCommands& levels, Runner run, Runner runStoring, WindowActions window);

    /** Lets the menu keys through the text and spin fields among `client`'s children. */
    void guardFields(QWidget* client);
    /** Brings Undo and Redo up to the editor's history. */
    void showHistory();

private:
    struct Item;
    QList<std::pair<const char*, QList<Item>>> items();
    void fillRecentMenu();
    /** Opens the build tools folder in the file manager, making it first if need be. */
    void openBuildToolsFolder();

    LevelSetDocument& mDocument;
    FileCommands& mFiles;
    BuildCommands& mBuild;
    LevelCommands& mLevels;
    Runner mRun;
    Runner mRunStoring;
    WindowActions mWindow;
    ShortcutGuard* mGuard;
    QMenu* mRecent = nullptr;
    QAction* mUndo = nullptr;
    QAction* mRedo = nullptr;
};

} // namespace krv
