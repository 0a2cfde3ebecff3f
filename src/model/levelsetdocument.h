// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "documentstate.h"
#include "history.h"
#include "levelset.h"

#include <QObject>

namespace krv {

/**
 * The one open document: the level set with the level on the board, the texts of the two ball
 * fields, the file in use and the undo history.
 *
 * Each level's cells and ball are stored once, in the level set; the board shows the current
 * level. A ball field's text is taken as the level's ball as soon as it reads as an integer (its
 * low byte), and a text that does not is kept pending: leaving the level or saving refuses it
 * with "'%s' is not a valid integer value".
 *
 * Every edit is one step of the history and can be undone. An edit checks its input first and
 * throws krv::Error changing nothing, so a step is recorded only once it is certain. Modified
 * means "not at the saved state of the history". The editor never asks the user anything; the
 * questions belong to the commands. Every visible change is announced by a signal.
 */
class LevelSetDocument : public QObject {
    Q_OBJECT

public:
    /** Starts up with a new level set. */
    explicit LevelSetDocument(QObject* parent = nullptr);

    // --- state -------------------------------------------------------------------------------
    const QList<Level>& levels() const { return mState.levelSet.levels; }
    int levelCount() const { return int(mState.levelSet.levels.size()); }
    int currentLevelIndex() const { return mState.currentLevelIndex; }
    const Level& currentLevel() const { return levels().at(mState.currentLevelIndex); }
    /** The current level's cells, as the board shows them. */
    const Board& board() const { return currentLevel().cells; }
    const QString& ballXText() const { return mState.ballXText; }
    const QString& ballYText() const { return mState.ballYText; }
    bool isModified() const { return !mHistory.isAtSaved(); }
    /** The window's first status panel: "Modified" or "Up To Date". */
    QString modifiedText() const;
    /** The current level's number and the number of levels, as "3/5". */
    QString levelCounter() const;
    const QString& levelFile() const { return mLevelFile; }

    const QString& name() const { return mState.levelSet.name; }
    int newLife() const { return mState.levelSet.newLife; }
    int bonus() const { return mState.levelSet.bonus; }
    bool loopLevels() const { return mState.levelSet.loopLevels; }
    bool flipBreak() const { return mState.levelSet.flipBreak; }

    /** The level set as stored: a pending ball text that is no integer is not in it. */
    const LevelSet& levelSet() const { return mState.levelSet; }

    // --- history -----------------------------------------------------------------------------
    bool canUndo() const { return mHistory.canUndo(); }
    bool canRedo() const { return mHistory.canRedo(); }
    /** The name of the step that Undo takes back ("Paint"), or an empty text. */
    QString undoName() const;
    QString redoName() const;
    /** Takes back the last step, showing the level it changed; nothing when there is none. */
    void undo();
    void redo();
    /** Ends a typing burst, a held spin arrow or a paint stroke: the next edit is a step of its
     * own. */
    void closeStep() { mHistory.closeStep(); }
    /** A key for the steps of one paint stroke, which merge into one. */
    quint64 newStrokeKey() { return ++mLastStrokeKey; }

    // --- edits: each is one step --------------------------------------------------------------
    // A setter given the value already held changes nothing and records nothing.
    /** The text typed in a ball field; an integer text also moves the ball (its low byte). */
    void setBallXText(const QString& text);
    void setBallYText(const QString& text);
    /** Places the ball at a calculator position: both texts in one step, where they change. */
    void setBall(int x, int y);
    /**
     * Ends the typing in the ball field of `kind` (BallX or BallY), closing its step. An integer
     * text is replaced by the value stored, its low byte, in the same step, and a message says so
     * when they differ ("Ball X 300 is stored as 44"). A text that is no integer is
     * refused: the field goes back to the value it held before the typing, in the same step, and
     * Error names the field, the level and the text.
     */
    void finishBallText(EditKind kind);
    /** Throws Error, changing nothing, for a name that a level file cannot hold. */
    void setName(const QString& name);
    void setNewLife(int value);
    void setBonus(int value);
    void setLoopLevels(bool on);
    void setFlipBreak(bool on);

    /**
     * Paints `cells` (indexes row * 8 + column) of the current level with `kind`, as a step of
     * `editKind`; steps of the same non-zero `strokeKey` merge into one.
     */
    void paintCells(const QList<int>& cells, CellKind kind, EditKind editKind,
                    quint64 strokeKey = 0);
    /** Appends a new level and shows it; refused, with a message, in a full set. */
    void addLevel();
    /** Deletes the current level, when it is not the only one. */
    void deleteLevel();
    /** Puts `level` into the set at `index` and shows it; refused in a full set. */
    void insertLevel(int index, const Level& level, EditKind editKind);
    /** Moves the current level to `index`; it stays the current level. */
    void moveLevel(int index);
    /** Replaces the current level's cells and ball by `level`. */
    void replaceLevel(const Level& level, EditKind editKind);

    // --- moving between levels: no edits ------------------------------------------------------
    /** Checks that the ball texts are integers, so the level may be left; throws Error if not. */
    void requireBallNumbers() const;
    /** Brings level `index` onto the board and its ball into the ball texts; does not redraw. */
    void showLevel(int index);
    /** Asks the views to redraw the ball marker and every cell. */
    void refreshBoard();
    /** Steps to the next level; false, doing nothing, on the last one. */
    bool nextLevel();
    void previousLevel();
    /** Stores the current level and shows level `index`, redrawn: the stepping of Go to Level. */
    void goToLevel(int index);

    // --- the document as a whole --------------------------------------------------------------
    /** Starts a new level set: one empty level, default settings, no file, no history. */
    void newLevelSet();
    /**
     * Replaces the document by a level set read from a file, with its first level on the board
     * and no history. It counts as modified as reading it level by level would: when the file
     * had a name line (`nameLineFound`), settings other than a new set's, or several levels.
     */
    void adoptLevelSet(const LevelSet& levelSet, bool nameLineFound);
    /**
     * The level set that saving the document writes now (savedLevelSet): throws Error, changing
     * nothing, for a ball text that is no integer.
     */
    LevelSet levelSetToSave() const { return savedLevelSet(mState); }
    /**
     * Brings the fields to what a save writes, as edits of the history: ball texts show the
     * values stored (a typed 300 reads 44), and an empty name reads "unnamed". Each change joins
     * the typing burst of its field when one is open, and is a step of its own otherwise.
     * Throws Error, changing nothing, for a ball text that is no integer.
     */
    void showAsSaved();
    /** Modified without a step (true) or the current state as the saved one (false). */
    void setModified(bool value);

    void setLevelFile(const QString& path);

Q_SIGNALS:
    /** A cell of the board (the current level) changed. */
    void cellChanged(int index);
    void boardRefreshed();
    /** Level `index` changed in its cells or ball. */
    void levelChanged(int index);
    /** Levels were added, removed or reordered. */
    void levelsChanged();
    void ballXTextChanged(const QString& text);
    void ballYTextChanged(const QString& text);
    void nameChanged(const QString& name);
    void newLifeChanged(int value);
    void bonusChanged(int value);
    void loopLevelsChanged(bool on);
    void flipBreakChanged(bool on);
    void levelCounterChanged(const QString& text);
    void modifiedChanged(bool modified);
    /** The file the level set belongs to changed (empty: none). */
    void levelFileChanged(const QString& path);
    /** An edit's message for the user ("level added"); the window shows the last one. */
    void message(const QString& text);
    /** What Undo and Redo can do changed. */
    void historyChanged();

private:
    /** Takes `text` into the ball field of `kind` (BallX or BallY) as one step of a burst. */
    void setBallText(EditKind kind, const QString& text);
    /** Sets one of the level set's settings as a step of `kind`, when it changes. */
    template <typename T>
    void setSetting(T LevelSet::*setting, T value, EditKind kind, quint64 mergeKey = 0);
    /** Records the step from the current state to `after` and shows `after`. */
    void commit(EditKind kind, const DocumentState& after, quint64 mergeKey = 0);
    /** Makes `to` the current state, announcing what differs from the state before. */
    void apply(const DocumentState& to);
    /** Replaces the whole document, announcing everything. */
    void reset(const DocumentState& state);
    void checkLevelIndex(int index) const;
    void checkRoomForLevel() const;

    DocumentState mState;
    History mHistory;
    QString mLevelFile;
    quint64 mLastStrokeKey = 0;
};

} // namespace krv
