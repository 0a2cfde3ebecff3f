#include "editor.h"

#include "error.h"
#include "prompts.h"
#include "strtoint.h"

namespace krv {

Editor::Editor(const QString& appDir, QObject* parent)
    : QObject(parent)
    , mAppDir(appDir) {
    NewLevelSet();
}

QString Editor::modifiedText() const {
    return mModified ? QStringLiteral("Modified") : QStringLiteral("Up To Date");
}

LevelSet Editor::levelSet() const {
    LevelSet set;
    set.Name = mName;
    set.NewLife = mNewLife;
    set.Bonus = mBonus;
    set.LoopLevels = mLoopLevels;
    set.FlipBreak = mFlipBreak;
    set.Levels = mLevels;
    return set;
}

void Editor::setBallXText(const QString& text) {
    if (text == mBallX)
        return;
    mBallX = text;
    SetModified(true);
    Q_EMIT ballXTextChanged(mBallX);
}

void Editor::setBallYText(const QString& text) {
    if (text == mBallY)
        return;
    mBallY = text;
    SetModified(true);
    Q_EMIT ballYTextChanged(mBallY);
}

void Editor::setName(const QString& name) {
    if (name == mName)
        return;
    const QString problem = LevelSetNameProblem(name);
    if (!problem.isEmpty())
        throw Error(problem);
    mName = name;
    SetModified(true);
    Q_EMIT nameChanged(mName);
}

void Editor::setNewLife(int value) {
    if (value == mNewLife)
        return;
    mNewLife = value;
    SetModified(true);
    Q_EMIT newLifeChanged(mNewLife);
}

void Editor::setBonus(int value) {
    if (value == mBonus)
        return;
    mBonus = value;
    SetModified(true);
    Q_EMIT bonusChanged(mBonus);
}

void Editor::setLoopLevels(bool on) {
    if (on == mLoopLevels)
        return;
    mLoopLevels = on;
    SetModified(true);
    Q_EMIT loopLevelsChanged(mLoopLevels);
}

void Editor::setFlipBreak(bool on) {
    if (on == mFlipBreak)
        return;
    mFlipBreak = on;
    SetModified(true);
    Q_EMIT flipBreakChanged(mFlipBreak);
}

void Editor::setLevelFile(const QString& path) {
    if (path == mLevelFile)
        return;
    mLevelFile = path;
    Q_EMIT levelFileChanged(mLevelFile);
}

void Editor::setStatusMessage(const QString& message) {
    mStatusMessage = message;
    Q_EMIT statusMessageChanged(mStatusMessage);
}

void Editor::SetModified(bool value) {
    mModified = value;
    Q_EMIT modifiedChanged(mModified);
}

void Editor::SelectTool(TCellKind kind) {
    if (kind == mCurTool)
        return;
    mCurTool = kind;
    Q_EMIT toolChanged(mCurTool);
}

void Editor::PaintCell(int row, int column) {
    Q_ASSERT(row >= 0 && row < BoardRows && column >= 0 && column < BoardColumns);
    SetModified(true);
    const int index = row * BoardColumns + column;
    mBoard[index] = mCurTool;
    Q_EMIT cellChanged(index);
}

void Editor::StoreLevel() {
    TLevelRec& level = mLevels[mCurLevel];
    // Only the low byte of what was typed is kept: 300 is stored as 44, -5 as 251.
    level.BallX = std::uint8_t(StrToInt(mBallX) & 0xFF);
    level.BallY = std::uint8_t(StrToInt(mBallY) & 0xFF);
    level.Cells = mBoard;
}

void Editor::ShowLevel(int index) {
    const TLevelRec& level = mLevels.at(index);
    setBallXText(QString::number(level.BallX));
    setBallYText(QString::number(level.BallY));
    mBoard = level.Cells;
    mCurLevel = index;
    updateLevelCounter();
}

void Editor::RefreshBoard() {
    Q_EMIT boardRefreshed();
}

void Editor::AddLevel() {
    if (mLevels.size() >= LevelSet::MaxLevels) {
        setStatusMessage(QStringLiteral("Can't add; a level set holds at most %1 levels!")
                             .arg(LevelSet::MaxLevels));
        return;
    }
    // Commit the level on the board first, so that a bad ball text stops the command before
    // the set has changed.
    if (!mLevels.isEmpty())
        StoreLevel();
    SetModified(true);
    mLevels.append(TLevelRec());
    ShowLevel(int(mLevels.size()) - 1);
    RefreshBoard();
    setStatusMessage(QStringLiteral("level added"));
}

void Editor::DeleteLevel() {
    SetModified(true);
    if (mLevels.size() <= 1) {
        setStatusMessage(QStringLiteral("Can't delete; not enough levels!"));
        return;
    }
    if (mCurLevel != 0) {
        StoreLevel();
        ShowLevel(mCurLevel - 1);
        mLevels.removeAt(mCurLevel + 1);
    } else {
        // The first level goes: the one after it takes its place, unstored edits and all.
        ShowLevel(1);
        mLevels.removeAt(0);
        mCurLevel = 0;
    }
    RefreshBoard();
    updateLevelCounter();
}

void Editor::NextLevel() {
    if (mCurLevel + 1 < mLevels.size()) {
        // Stepping is no edit, although ShowLevel rewrites the ball texts.
        const bool wasModified = mModified;
        StoreLevel();
        ShowLevel(mCurLevel + 1);
        RefreshBoard();
        if (mModified != wasModified)
            SetModified(wasModified);
        return;
    }
    // A full set says so at once; asking to add a level that cannot be added would be a trap.
    if (mLevels.size() >= LevelSet::MaxLevels) {
        AddLevel();
        return;
    }
    if (mPrompts && mPrompts->confirm(QStringLiteral(
                        "You are at the last level, would you like to \r\nadd another?")))
        AddLevel();
}

void Editor::PreviousLevel() {
    if (mCurLevel == 0)
        return;
    const bool wasModified = mModified;
    StoreLevel();
    ShowLevel(mCurLevel - 1);
    RefreshBoard();
    if (mModified != wasModified)
        SetModified(wasModified);
}

void Editor::ClearLevels() {
    mLevels.clear();
}

void Editor::NewLevelSet() {
    ClearLevels();
    mCurLevel = 0;
    setNewLife(1);
    setBonus(1);
    setLoopLevels(false);
    setFlipBreak(true);
    AddLevel();
    setName(DefaultName);
    setLevelFile(QString());
    SetModified(false);
    setStatusMessage(QStringLiteral("new level file created"));
}

void Editor::adoptLevelSet(const LevelSet& levelSet, bool nameLineFound) {
    NewLevelSet();
    setNewLife(levelSet.NewLife);
    setBonus(levelSet.Bonus);
    setLoopLevels(levelSet.LoopLevels);
    setFlipBreak(levelSet.FlipBreak);
    if (nameLineFound) {
        setName(levelSet.Name);
        SetModified(true);
    }
    if (!levelSet.Levels.isEmpty())
        mLevels = levelSet.Levels;
    ShowLevel(0);
    RefreshBoard();
    if (mLevels.size() > 1) {
        // Reading level by level adds every level after the first.
        SetModified(true);
        setStatusMessage(QStringLiteral("level added"));
    }
}

void Editor::updateLevelCounter() {
    mLevelCounter = QStringLiteral("%1/%2").arg(mCurLevel + 1).arg(mLevels.size());
    Q_EMIT levelCounterChanged(mLevelCounter);
}

Editor::BusyScope::BusyScope(Editor& editor)
    : mEditor(editor) {
    Q_EMIT mEditor.busyChanged(true);
}

Editor::BusyScope::~BusyScope() {
    Q_EMIT mEditor.busyChanged(false);
}

Editor::ReadingScope::ReadingScope(Editor& editor)
    : mEditor(editor) {
    Q_EMIT mEditor.readingChanged(true);
}

Editor::ReadingScope::~ReadingScope() {
    Q_EMIT mEditor.readingChanged(false);
}

void Editor::ReadingScope::progress(int level, int count) {
    Q_EMIT mEditor.readingProgress(level, count);
}

} // namespace krv
