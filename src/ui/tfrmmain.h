// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "commands/filecommands.h"
#include "commands/levelcommands.h"
#include "model/editor.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <functional>

class QAction;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMimeData;
class QShortcut;
class QSpinBox;
class QToolButton;

namespace krv {

class BallMarker;
class BoardCell;
class BuildLauncher;
class GuideWindow;
class LevelOverview;
class Prompts;
class Shape;
class SpinButton;
class StatusBar;
class TAboutBox;

/**
 * The editor's one window: the palette, the board with its ball marker, the level, ball and
 * settings controls around it, the menu and the status line. It owns the editor and the file
 * commands; its controls only show the editor's state and hand every user edit to the editor or a
 * command, one failure at a time shown in the error box.
 */
class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    /**
     * Builds the window and starts the editor with a new level set in the program's folder.
     * Questions go to `prompts` and builds to `launcher`; both must outlive the window.
     */
    TfrmMain(Prompts& prompts, BuildLauncher& launcher, QWidget* parent = nullptr);
    ~TfrmMain() override;

    Editor& editor() { return mEditor; }
    FileCommands& commands() { return mCommands; }

    /** The About box that Help, About shows; not owned. */
    void setAboutBox(TAboutBox* aboutBox) { mAboutBox = aboutBox; }

    /**
     * Reads the file named first in `arguments` (the program's own name excluded), if any; a
     * failure is shown in the error box and the editor keeps what was read.
     */
    void openCommandLineFile(const QStringList& arguments);

    /** Shows the level overview, made on first use, and brings it to the front. */
    void showLevelOverview();

    /**
     * Shows the user guide in its own window, made on first use, and brings it to the front; says
     * so in the error box when the guide is not installed.
     */
    void showGuide();

Q_SIGNALS:
    /** The window is closing: the work was saved, or the user chose not to save it. */
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void createMenu();
    void createRecentMenu(QMenu* file);
    /** Lists the recent files in File, Open Recent, numbered, then "Clear Recent Files". */
    void fillRecentMenu();
    /** Adds the desktop's usual keys for Load, Save As and Exit beside the menu's own. */
    void addStandardShortcuts();
    void createPalette(QWidget* client);
    void createBoard(QWidget* client);
    void createControls(QWidget* client);
    void guardShortcuts();
    void connectEditor();
    void showEditorState();

    // What the editor announces.
    void showCell(int index);
    void showBoard();
    void showBallX(const QString& text);
    void showBallY(const QString& text);
    bool placeBallAcross(const QString& text);
    bool placeBallDown(const QString& text);
    void showTool(TCellKind kind);
    void showHistory();
    void showBusy(bool busy);

    // What the user does.
    void New1Click();
    void Load1Click();
    void Save1Click();
    void SaveAs1Click();
    void SaveCompile1Click();
    void Export1Click();
    void BuildToolsFolder1Click();
    void Exit1Click();
    void Undo1Click();
    void Redo1Click();
    void GoToLevel1Click();
    void InsertLevel1Click();
    void DuplicateLevel1Click();
    void MoveLevelEarlier1Click();
    void MoveLevelLater1Click();
    void CopyLevel1Click();
    void PasteLevel1Click();
    void MirrorLevel1Click();
    void ClearLevel1Click();
    void About1Click();
    void btnToolClick(int image);
    void btnAddLevelClick();
    void btnDelLevelClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void edtBallXChange(const QString& text);
    void edtBallYChange(const QString& text);
    /** A ball field's editing ended: it shows the value stored, or its text is refused. */
    void ballFieldLeft(EditKind kind);
    void edtLevelNameChange(const QString& text);
    void spnNewLifeChange(int value);
    void spnBonusChange(int value);
    void chkLoopLevelsClick(bool on);
    void chkFlipBreakClick(bool on);
    void chkShowballClick(bool on);
    void Button1Click();
    void scrnMouseDown(QPoint pos);
    /** Leaves move-ball mode without moving the ball, the status message back as it was. */
    void cancelMoveBall();
    void endMoveBall();

    /** The one regular file that `data` carries from a drag; empty for anything else. */
    static QString droppedFile(const QMimeData* data);
    /** Loads `path`, asking about unsaved changes first: a recent file or a dropped one. */
    void openFile(const QString& path);

    /** Runs one user action, showing what it throws in the error box; true when it succeeded. */
    bool run(const std::function<void()>& action);

    Editor mEditor;
    FileCommands mCommands;
    LevelCommands mLevelCommands;
    QPointer<TAboutBox> mAboutBox;
    LevelOverview* mOverview = nullptr;
    GuideWindow* mGuide = nullptr;
    int mBusyDepth = 0;
    bool mPlaced = false;

    QAction* mNew1 = nullptr;
    QAction* mLoad1 = nullptr;
    QAction* mSave1 = nullptr;
    QAction* mSaveAs1 = nullptr;
    QAction* mSaveCompile1 = nullptr;
    QAction* mExport1 = nullptr;
    QAction* mBuildToolsFolder1 = nullptr;
    QAction* mExit1 = nullptr;
    QMenu* mRecent1 = nullptr;
    QAction* mUndo1 = nullptr;
    QAction* mRedo1 = nullptr;
    QList<QAction*> mLevelItems;
    QAction* mAbout1 = nullptr;

    QButtonGroup* mPalette = nullptr;
    Shape* mShape1 = nullptr;
    std::array<BoardCell*, BoardCells> mCells{};
    BallMarker* mBall = nullptr;
    Shape* mScrn = nullptr;
    QShortcut* mEndMoveBall = nullptr;
    QString mMessageBeforeMoveBall;

    QLineEdit* mEdtLevelName = nullptr;
    QLineEdit* mEdtBallX = nullptr;
    QLineEdit* mEdtBallY = nullptr;
    QSpinBox* mSpnNewLife = nullptr;
    QSpinBox* mSpnBonus = nullptr;
    QCheckBox* mChkLoopLevels = nullptr;
    QCheckBox* mChkFlipBreak = nullptr;
    QCheckBox* mChkShowball = nullptr;
    SpinButton* mSpinButton1 = nullptr;
    QLabel* mLblCurLevel = nullptr;
    StatusBar* mStat = nullptr;
};

} // namespace krv
