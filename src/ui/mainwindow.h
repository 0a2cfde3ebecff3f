// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardview.h"
#include "commands/buildcommands.h"
#include "commands/editorcontext.h"
#include "commands/filecommands.h"
#include "commands/levelcommands.h"
#include "commands/picturecommands.h"
#include "model/levelsetdocument.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QMenu;

namespace krv {

class BallPanel;
class BuildLauncher;
class GuideWindow;
class LevelBar;
class LevelOverview;
class MainMenu;
class Prompts;
class SettingsPanel;
class StatusBar;
class AboutDialog;
class BrickPalette;

/**
 * The editor's one window: the palette, the board, the level, ball and settings controls around
 * it, the menu and the status line. It owns the editor and the file commands, lays the parts out
 * and wires them together; the parts only show the editor's state and hand every user edit to the
 * editor or a command, one failure at a time shown in the error box.
 */
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    /**
     * Builds the window and starts the editor with a new level set in the program's folder.
     * Questions go to `prompts` and builds to `launcher`; both must outlive the window.
     */
    MainWindow(Prompts& prompts, BuildLauncher& launcher, QWidget* parent = nullptr);
    ~MainWindow() override;

    LevelSetDocument& document() { return mDocument; }
    EditorContext& context() { return mContext; }
    FileCommands& commands() { return mCommands; }
    BuildCommands& build() { return mBuild; }
    PictureCommands& pictures() { return mPictures; }

    /** The About box that Help, About shows, made on first use; null until then. */
    AboutDialog* aboutBox() const { return mAboutBox.get(); }

    /**
     * Reads the file named first in `arguments` (the program's own name excluded), if any; a
     * failure is shown in the error box and the editor keeps what was read.
     */
    void openCommandLineFile(const QStringList& arguments);

    /**
     * Loads the first of `paths` as File, Load would, after the question about unsaved changes;
     * with more than one, says that only one level set can be open at a time.
     */
    void openFiles(const QStringList& paths);

    /** Shows the level overview, made on first use, and brings it to the front. */
    void showLevelOverview();

    /**
     * Shows the user guide, which the program carries within it, in its own window, made on
     * first use, and brings it to the front.
     */
    void showGuide();

    /**
     * Shows in the status line, for as long as it holds, that the work cannot be copied for
     * recovery, with `problem` as the detail; an empty problem takes the warning away.
     */
    void showRecoveryProblem(const QString& problem);

Q_SIGNALS:
    /** The window is closing: the work was saved, or the user chose not to save it. */
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createParts(QWidget* client);
    void layOut(QWidget* client);
    void chainTabs();
    void connectDocument();
    void showEditorState();
    void showBusy(bool busy);

    // What the user does beyond the parts.
    void pickKind(CellKind kind);
    void showAbout();

    /** Puts the keyboard focus into the text field named `name`, its text selected. */
    void focusField(const QString& name);
    /** Loads `path`, asking about unsaved changes first: a recent file or a dropped one. */
    void openFile(const QString& path);

    /** What runs the parts' user actions. */
    Runner runner();
    /**
     * What runs a command that stores, saves or steps (Save, Add Level, a level step): first the
     * text typed in the field with the focus is taken as leaving the field would, so the command
     * works on what the user sees. The commands that replace or close the level set run without
     * it (runner()).
     */
    Runner commandRunner();
    void takeTypedText();
    /** Runs one user action, reporting what it throws through the prompts' error box; true when
     * it succeeded. */
    bool run(const std::function<void()>& action);

    Prompts& mPrompts;
    LevelSetDocument mDocument;
    EditorContext mContext;
    FileCommands mCommands;
    BuildCommands mBuild;
    LevelCommands mLevelCommands;
    PictureCommands mPictures;
    std::unique_ptr<AboutDialog> mAboutBox;
    LevelOverview* mOverview = nullptr;
    GuideWindow* mGuide = nullptr;
    int mBusyDepth = 0;
    bool mPlaced = false;

    BrickPalette* mPalette = nullptr;
    BoardView* mBoard = nullptr;
    LevelBar* mLevelBar = nullptr;
    SettingsPanel* mSettings = nullptr;
    BallPanel* mBallPanel = nullptr;
    StatusBar* mStatus = nullptr;
    MainMenu* mMenu = nullptr;
};

} // namespace krv
