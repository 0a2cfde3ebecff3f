#pragma once

#include "levelset.h"

#include <QObject>

namespace krv {

class Prompts;

/**
 * The one open document: the level set, the working copy of the level on the board, the palette
 * tool, the unsaved-changes flag and the two status texts, with every operation that edits them.
 *
 * The current level lives in board() and the two ball texts while it is shown; its entry in
 * levels() catches up only through StoreLevel(). Every visible change is announced by a signal,
 * so views only reflect this state. Operations that fail throw krv::Error and leave the state as
 * far as they got.
 */
class Editor : public QObject {
    Q_OBJECT

public:
    inline static const QString DefaultName = QStringLiteral("unnamed");

    /** Starts up: AppDir becomes `appDir`, the tool ckNone, and a new level set is made. */
    explicit Editor(const QString& appDir, QObject* parent = nullptr);

    // --- state -------------------------------------------------------------------------------
    const QList<TLevelRec>& levels() const { return mLevels; }
    int curLevel() const { return mCurLevel; }
    const TBoard& board() const { return mBoard; }
    const QString& ballXText() const { return mBallX; }
    const QString& ballYText() const { return mBallY; }
    TCellKind curTool() const { return mCurTool; }
    bool isModified() const { return mModified; }
    /** Status panel 0: "Modified" or "Up To Date". */
    QString modifiedText() const;
    /** Status panel 1: the last message. */
    const QString& statusMessage() const { return mStatusMessage; }
    /** The current level's number and the number of levels, as "3/5". */
    const QString& levelCounter() const { return mLevelCounter; }
    const QString& levelFile() const { return mLevelFile; }
    /** The folder of the program file, ending in a separator. */
    const QString& appDir() const { return mAppDir; }

    const QString& name() const { return mName; }
    int newLife() const { return mNewLife; }
    int bonus() const { return mBonus; }
    bool loopLevels() const { return mLoopLevels; }
    bool flipBreak() const { return mFlipBreak; }

    /** The level set as stored: settings, name and levels() (the board's edits only once stored).
     */
    LevelSet levelSet() const;

    /** Where the editor asks its questions (NextLevel on the last level). Not owned. */
    void setPrompts(Prompts* prompts) { mPrompts = prompts; }
    Prompts* prompts() const { return mPrompts; }

    // --- edits through the controls ----------------------------------------------------------
    // Each setter that changes a text or value sets Modified, whoever calls it: the user, ShowLevel
    // or the reader. Setting the value already held changes nothing.
    void setBallXText(const QString& text);
    void setBallYText(const QString& text);
    /** Throws Error, changing nothing, for a name that a level file cannot hold. */
    void setName(const QString& name);
    void setNewLife(int value);
    void setBonus(int value);
    void setLoopLevels(bool on);
    void setFlipBreak(bool on);

    void setLevelFile(const QString& path);
    void setStatusMessage(const QString& message);

    // --- operations --------------------------------------------------------------------------
    void SetModified(bool value);
    void SelectTool(TCellKind kind);
    /** Sets Modified, then paints the cell at `row`, `column` with the current tool. */
    void PaintCell(int row, int column);
    /** Commits the board and the ball texts to the current level; throws on a bad ball text. */
    void StoreLevel();
    /** Brings level `index` onto the board and into the ball texts; does not redraw. */
    void ShowLevel(int index);
    /** Asks the views to redraw the ball marker and every cell. */
    void RefreshBoard();
    /** Appends a new level and shows it, after storing the current one. */
    void AddLevel();
    /** Deletes the current level, when it is not the only one. */
    void DeleteLevel();
    /** Steps to the next level; on the last one, offers to add a level. */
    void NextLevel();
    void PreviousLevel();
    void ClearLevels();
    /** Starts a new level set: one empty level, default settings, no file, nothing modified. */
    void NewLevelSet();

    /**
     * Replaces the level set by one read from a file, ending as reading it into the editor
     * level by level would: the first level on the board, the settings and name of the file, and
     * Modified and the status message as the reading leaves them. `nameLineFound` tells whether
     * the file had a name line, which always counts as an edit.
     */
    void adoptLevelSet(const LevelSet& levelSet, bool nameLineFound);

    /** Marks a long operation (a save) for the views: an hourglass while it lasts. */
    class BusyScope {
    public:
        explicit BusyScope(Editor& editor);
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        Editor& mEditor;
    };

    /** Marks the reading of a file: the views show the progress window while it lasts. */
    class ReadingScope {
    public:
        explicit ReadingScope(Editor& editor);
        ~ReadingScope();
        ReadingScope(const ReadingScope&) = delete;
        ReadingScope& operator=(const ReadingScope&) = delete;
        /** Reports that level `level` (from 1) of `count` is being read. */
        void progress(int level, int count);

    private:
        Editor& mEditor;
    };

Q_SIGNALS:
    void cellChanged(int index);
    void boardRefreshed();
    void ballXTextChanged(const QString& text);
    void ballYTextChanged(const QString& text);
    void nameChanged(const QString& name);
    void newLifeChanged(int value);
    void bonusChanged(int value);
    void loopLevelsChanged(bool on);
    void flipBreakChanged(bool on);
    void levelCounterChanged(const QString& text);
    void modifiedChanged(bool modified);
    void statusMessageChanged(const QString& message);
    void toolChanged(TCellKind kind);
    void levelFileChanged(const QString& path);
    void busyChanged(bool busy);
    void readingChanged(bool reading);
    void readingProgress(int level, int count);

private:
    void updateLevelCounter();

    QList<TLevelRec> mLevels;
    int mCurLevel = 0;
    TBoard mBoard{};
    QString mBallX;
    QString mBallY;
    TCellKind mCurTool = ckNone;
    bool mModified = false;
    QString mStatusMessage;
    QString mLevelCounter;
    QString mLevelFile;
    QString mAppDir;

    QString mName;
    int mNewLife = 1;
    int mBonus = 1;
    bool mLoopLevels = false;
    bool mFlipBreak = true;

    Prompts* mPrompts = nullptr;
};

} // namespace krv
