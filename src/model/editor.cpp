// SPDX-License-Identifier: GPL-2.0-or-later
#include "editor.h"

#include "error.h"
#include "messagetext.h"
#include "strtoint.h"

namespace krv {

namespace {

// The steps of one typing burst or one held spin arrow merge under their kind's key; stroke keys
// count up from 1 and never reach these.
quint64 burstKey(EditKind kind) {
    // The top bit puts these keys at 2^63 and above, out of a counter's reach, and the kind in the
    // low bits keeps typing in one ball field apart from typing in the other.
    return (quint64(1) << 63) | quint64(kind);
}

QString fullSetMessage() {
    return QStringLiteral("Can't add; a level set holds at most %1 levels!")
        .arg(LevelSet::MaxLevels);
}

QString ballText(std::uint8_t value) {
    return QString::number(value);
}

/** The ball texts of `state` become those of its current level's stored ball. */
void showStoredBall(DocumentState& state) {
    // CurLevel must already be a valid index into the changed set, so callers that add or remove
    // levels set it before they call this.
    const TLevelRec& level = state.Set.Levels.at(state.CurLevel);
    state.BallXText = ballText(level.BallX);
    state.BallYText = ballText(level.BallY);
}

} // namespace

Editor::Editor(QObject* parent)
    : QObject(parent) {
    // Goes through the same reset as a later new set. The signals sent on the way reach no one,
    // since nothing can be connected to the object yet.
    NewLevelSet();
}

QString Editor::modifiedText() const {
    return isModified() ? QStringLiteral("Modified") : QStringLiteral("Up To Date");
}

QString Editor::levelCounter() const {
    return QStringLiteral("%1/%2").arg(curLevel() + 1).arg(levelCount());
}

QString Editor::undoName() const {
    return canUndo() ? EditKindName(mHistory.undoStep().Kind) : QString();
}

QString Editor::redoName() const {
    return canRedo() ? EditKindName(mHistory.redoStep().Kind) : QString();
}

void Editor::undo() {
    if (!canUndo())
        return;
    // Puts back the whole state from before the step. This calls apply and not commit, so undoing
    // is not itself recorded as an edit. The two signals come last, when both the history and the
    // state have moved.
    apply(mHistory.undo().Before);
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
}

void Editor::redo() {
    if (!canRedo())
        return;
    apply(mHistory.redo().After);
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
}

void Editor::setBallXText(const QString& text) {
    setBallText(EditKind::BallX, text);
}

void Editor::setBallYText(const QString& text) {
    setBallText(EditKind::BallY, text);
}

// Shared by both ball fields. The typed text is committed even when it is no integer, and the
// level then keeps its last ball value: after "12" and then "12x" the text is "12x" and the stored
// ball 12. finishBallText settles the difference when typing ends.
void Editor::setBallText(EditKind kind, const QString& text) {
    const bool across = kind == EditKind::BallX;
    if (text == (across ? mState.BallXText : mState.BallYText))
        return;
    // Edits are made on a copy, because commit needs the untouched mState as the step's "before".
    DocumentState after = mState;
    (across ? after.BallXText : after.BallYText) = text;
    qint32 value = 0;
    // Only the low byte of what was typed is kept: 300 is stored as 44, -5 as 251.
    if (TryStrToInt(text, &value)) {
        TLevelRec& level = after.Set.Levels[after.CurLevel];
        (across ? level.BallX : level.BallY) = std::uint8_t(value & 0xFF);
    }
    commit(kind, after, burstKey(kind));
}

void Editor::setBall(int x, int y) {
    DocumentState after = mState;
    after.BallXText = QString::number(x);
    after.BallYText = QString::number(y);
    // Compares texts, not numbers: with "05" in the field, a move to 5 still goes through and
    // tidies the text.
    if (after.BallXText == mState.BallXText && after.BallYText == mState.BallYText)
        return;
    TLevelRec& level = after.Set.Levels[after.CurLevel];
    level.BallX = std::uint8_t(x & 0xFF);
    level.BallY = std::uint8_t(y & 0xFF);
    commit(EditKind::MoveBall, after);
}

// Ends a typing burst: the field's text becomes that of the stored ball, the step is closed, and
// only then is a bad text reported by Error or a shortened value by message. The state is
// therefore already consistent when the exception leaves.
void Editor::finishBallText(EditKind kind) {
    const bool across = kind == EditKind::BallX;
    const QString text = across ? mState.BallXText : mState.BallYText;
    qint32 value = 0;
    const bool integer = TryStrToInt(text, &value);
    DocumentState after = mState;
    TLevelRec& level = after.Set.Levels[after.CurLevel];
    // A reference into the copy: assigning to it below changes the level in `after`, and the new
    // text is then made from that value.
    std::uint8_t& stored = across ? level.BallX : level.BallY;
    // With a ball of 5, typing "12" and then "12x" has stored 12 on the way; this takes the 5 back
    // from the state before the burst. Without an open burst of this field on this level, the
    // stored value stands.
    if (!integer && mHistory.isOpen() && mHistory.undoStep().MergeKey == burstKey(kind) &&
        mHistory.undoStep().Before.CurLevel == after.CurLevel) {
        // The burst began on this level (changing levels closes a step): its start is the value
        // to go back to, not whatever integer was passed on the way to the bad text.
        const TLevelRec& before = mHistory.undoStep().Before.Set.Levels.at(after.CurLevel);
        stored = across ? before.BallX : before.BallY;
    }
    (across ? after.BallXText : after.BallYText) = ballText(stored);
    // Uses the burst's own key, so that the correction belongs to the typing it corrects. A text
    // that already matches the stored ball adds no step.
    if (after != mState)
        commit(kind, after, burstKey(kind));
    // Must come before the throw below, or the next typing in this field could run on into the
    // finished burst.
    mHistory.closeStep();

    const QString field = across ? QStringLiteral("Ball X") : QStringLiteral("Ball Y");
    if (!integer) {
        throw Error(QStringLiteral("%1 of level %2: '%3' is not a valid integer value")
                        .arg(field)
                        .arg(after.CurLevel + 1)
                        .arg(QuoteForMessage(text)));
    }
    // True when the low byte differs from the typed number: 300 is reported as stored as 44, while
    // "05" is stored as 5 and passes silently.
    if (value != qint32(stored)) {
        Q_EMIT message(QStringLiteral("%1 %2 is stored as %3")
                           .arg(field, QuoteForMessage(text.trimmed()))
                           .arg(stored));
    }
}

void Editor::setName(const QString& name) {
    if (name == mState.Set.Name)
        return;
    // Checked before anything is copied or committed, so a refused name leaves the state and the
    // history as they were.
    const QString problem = LevelSetNameProblem(name);
    if (!problem.isEmpty())
        throw Error(problem);
    DocumentState after = mState;
    after.Set.Name = name;
    commit(EditKind::Name, after, burstKey(EditKind::Name));
}

void Editor::setNewLife(int value) {
    setSetting(&LevelSet::NewLife, value, EditKind::NewLife, burstKey(EditKind::NewLife));
}

void Editor::setBonus(int value) {
    setSetting(&LevelSet::Bonus, value, EditKind::Bonus, burstKey(EditKind::Bonus));
}

void Editor::setLoopLevels(bool on) {
    setSetting(&LevelSet::LoopLevels, on, EditKind::LoopLevels);
}

void Editor::setFlipBreak(bool on) {
    setSetting(&LevelSet::FlipBreak, on, EditKind::FlipBreak);
}

// One body for the number and the switch settings, chosen by a pointer to the member. T is deduced
// from both `setting` and `value`, so the two must have the same type. An unchanged value makes no
// step.
template <typename T>
void Editor::setSetting(T LevelSet::*setting, T value, EditKind kind, quint64 mergeKey) {
    if (mState.Set.*setting == value)
        return;
    DocumentState after = mState;
    after.Set.*setting = value;
    commit(kind, after, mergeKey);
}

// Callers pass the same strokeKey for the parts of one stroke. A cell listed twice does no harm.
// There is no test for a change here: an empty list, or cells that already hold `kind`, still
// commit a step.
void Editor::paintCells(const QList<int>& cells, TCellKind kind, EditKind editKind,
                        quint64 strokeKey) {
    // The whole list is checked before the first cell is painted, so one bad number refuses the
    // call with the board unchanged.
    for (const int cell : cells) {
        if (cell < 0 || cell >= BoardCells)
            throw Error(QStringLiteral("There is no cell %1 on the board").arg(cell));
    }
    DocumentState after = mState;
    TBoard& board = after.Set.Levels[after.CurLevel].Cells;
    for (const int cell : cells)
        board[cell] = kind;
    commit(editKind, after, strokeKey);
}

void Editor::AddLevel() {
    // A full set is answered with a message and a normal return here, whereas insertLevel throws
    // the same text as an Error.
    if (levelCount() >= LevelSet::MaxLevels) {
        Q_EMIT message(fullSetMessage());
        return;
    }
    // A bad ball text stops the command before the set has changed.
    StoreLevel();
    DocumentState after = mState;
    after.Set.Levels.append(TLevelRec());
    // The new level goes to the end and becomes the current one: in a set of three it gets index 3
    // and the counter shows 4/4.
    after.CurLevel = int(after.Set.Levels.size()) - 1;
    showStoredBall(after);
    commit(EditKind::AddLevel, after);
    Q_EMIT message(QStringLiteral("level added"));
}

void Editor::DeleteLevel() {
    DocumentState after = mState;
    if (levelCount() <= 1) {
        // Refused, but still an edit: the step changes nothing.
        commit(EditKind::DeleteLevel, after);
        Q_EMIT message(QStringLiteral("Can't delete; not enough levels!"));
        return;
    }
    if (mState.CurLevel != 0) {
        // Throws on a bad ball text. Only the local copy exists by then, so the set and the
        // history stay as they were.
        StoreLevel();
        after.Set.Levels.removeAt(mState.CurLevel);
        // The level before the deleted one becomes current: deleting index 2 of five shows index
        // 1.
        after.CurLevel = mState.CurLevel - 1;
    } else {
        // The first level goes, and the one after it takes its place; the first level's ball
        // texts go with it, so they need not be integers.
        after.Set.Levels.removeAt(0);
        after.CurLevel = 0;
    }
    // Comes after the removal and the new CurLevel, since it reads the level that is now current.
    showStoredBall(after);
    commit(EditKind::DeleteLevel, after);
}

void Editor::insertLevel(int index, const TLevelRec& level, EditKind editKind) {
    // An index equal to the level count is allowed and appends. The index, the room and the ball
    // texts are all checked before the copy is made, so each refusal leaves the editor unchanged.
    if (index < 0 || index > levelCount())
        throw Error(QStringLiteral("There is no place %1 for a level").arg(index + 1));
    checkRoomForLevel();
    StoreLevel();
    DocumentState after = mState;
    after.Set.Levels.insert(index, level);
    after.CurLevel = index;
    showStoredBall(after);
    commit(editKind, after);
}

void Editor::moveLevel(int index) {
    checkLevelIndex(index);
    if (index == mState.CurLevel)
        return;
    StoreLevel();
    DocumentState after = mState;
    // CurLevel follows the moved level: moving index 0 to 2 turns A, B, C into B, C, A with A
    // still current. The ball texts need no refresh, as they belong to that same level.
    after.Set.Levels.move(mState.CurLevel, index);
    after.CurLevel = index;
    commit(EditKind::MoveLevel, after);
}

// StoreLevel is not called: the ball texts are replaced along with the level, so a bad text in a
// field does not stop this.
void Editor::replaceLevel(const TLevelRec& level, EditKind editKind) {
    DocumentState after = mState;
    after.Set.Levels[after.CurLevel] = level;
    showStoredBall(after);
    commit(editKind, after);
}

void Editor::StoreLevel() const {
    // The values are already in the level; what remains is to refuse a text that is none.
    StrToInt(mState.BallXText);
    StrToInt(mState.BallYText);
}

// Writes to mState directly instead of through commit, so going to another level is no undo step.
// It announces the texts and the counter but not the board; goToLevel adds that.
void Editor::ShowLevel(int index) {
    checkLevelIndex(index);
    mHistory.closeStep(); // a burst on one level does not run on into another
    const TLevelRec& level = levels().at(index);
    mState.CurLevel = index;
    const QString x = ballText(level.BallX);
    const QString y = ballText(level.BallY);
    if (x != mState.BallXText) {
        mState.BallXText = x;
        Q_EMIT ballXTextChanged(x);
    }
    if (y != mState.BallYText) {
        mState.BallYText = y;
        Q_EMIT ballYTextChanged(y);
    }
    Q_EMIT levelCounterChanged(levelCounter());
}

void Editor::RefreshBoard() {
    Q_EMIT boardRefreshed();
}

// Returns false only at the last level. A bad ball text makes it throw out of goToLevel instead.
bool Editor::NextLevel() {
    if (mState.CurLevel + 1 >= levelCount())
        return false;
    goToLevel(mState.CurLevel + 1);
    return true;
}

void Editor::PreviousLevel() {
    if (mState.CurLevel == 0)
        return;
    goToLevel(mState.CurLevel - 1);
}

void Editor::goToLevel(int index) {
    checkLevelIndex(index);
    // Must precede ShowLevel, which overwrites both ball texts; a bad one would otherwise vanish
    // without being reported.
    StoreLevel();
    ShowLevel(index);
    RefreshBoard();
}

void Editor::NewLevelSet() {
    reset(DocumentState());
    mLevelFile.clear();
    Q_EMIT message(QStringLiteral("new level file created"));
}

void Editor::adoptLevelSet(const LevelSet& levelSet, bool nameLineFound) {
    // The lower bound also protects showStoredBall below, which reads a level from the set.
    if (levelSet.Levels.isEmpty() || levelSet.Levels.size() > LevelSet::MaxLevels)
        throw Error(QStringLiteral("A level set holds 1 to %1 levels, not %2")
                        .arg(LevelSet::MaxLevels)
                        .arg(levelSet.Levels.size()));
    DocumentState state;
    state.Set = levelSet;
    showStoredBall(state);
    // A setting counts as read when it differs from that of a default set. A file that spells out
    // the default values therefore looks the same as one without settings.
    const LevelSet fresh;
    const bool settingsRead = levelSet.NewLife != fresh.NewLife || levelSet.Bonus != fresh.Bonus ||
                              levelSet.LoopLevels != fresh.LoopLevels ||
                              levelSet.FlipBreak != fresh.FlipBreak;
    const bool severalLevels = levelSet.Levels.size() > 1;
    // The modified mark has to follow the reset, which clears the history that holds it. One level
    // with default settings and no name line stays unmodified.
    reset(state);
    if (nameLineFound || settingsRead || severalLevels)
        setModified(true);
    // Reading level by level added every level after the first.
    Q_EMIT message(severalLevels ? QStringLiteral("level added")
                                 : QStringLiteral("new level file created"));
}

// Brings the fields in line with what is saved: a ball text "300" over a stored 44 becomes "44",
// and the name becomes that of the saved set. The changes are committed like other edits, and the
// saved mark is not touched here.
void Editor::showAsSaved() {
    const LevelSet saved = levelSetToSave();
    const TLevelRec& level = currentLevel();
    for (const EditKind kind : {EditKind::BallX, EditKind::BallY}) {
        const bool across = kind == EditKind::BallX;
        const QString stored = ballText(across ? level.BallX : level.BallY);
        if (stored == (across ? mState.BallXText : mState.BallYText))
            continue;
        DocumentState after = mState;
        (across ? after.BallXText : after.BallYText) = stored;
        commit(kind, after, burstKey(kind));
    }
    setName(saved.Name);
}

// There is no flag to set: whether the document is modified is answered from the history, which is
// told to forget or to take its saved point.
void Editor::setModified(bool value) {
    if (value)
        mHistory.forgetSaved();
    else
        mHistory.setSaved();
    Q_EMIT modifiedChanged(isModified());
}

// The way in for edits that can be undone. The step is pushed first because it needs mState as it
// was, and apply then replaces it. Each step holds the full state before and after, which is why
// undo and redo need no reverse operations.
void Editor::commit(EditKind kind, const DocumentState& after, quint64 mergeKey) {
    mHistory.push(EditStep{kind, mState, after, mergeKey});
    apply(after);
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
}

// Swaps the state in and signals the differences. The exchange comes first, so a slot that asks
// the editor back during any of these signals already gets the new values.
void Editor::apply(const DocumentState& to) {
    const DocumentState from = std::exchange(mState, to);
    const LevelSet& a = from.Set;
    const LevelSet& b = to.Set;
    if (a.Name != b.Name)
        Q_EMIT nameChanged(b.Name);
    if (a.NewLife != b.NewLife)
        Q_EMIT newLifeChanged(b.NewLife);
    if (a.Bonus != b.Bonus)
        Q_EMIT bonusChanged(b.Bonus);
    if (a.LoopLevels != b.LoopLevels)
        Q_EMIT loopLevelsChanged(b.LoopLevels);
    if (a.FlipBreak != b.FlipBreak)
        Q_EMIT flipBreakChanged(b.FlipBreak);

    const bool sameLevels = a.Levels.size() == b.Levels.size();
    // With equal counts the levels are compared by position, so a move is announced as a change of
    // each place whose content differs. With unequal counts positions no longer match, and one
    // levelsChanged covers all.
    if (sameLevels) {
        for (qsizetype i = 0; i < b.Levels.size(); ++i) {
            if (a.Levels.at(i) != b.Levels.at(i))
                Q_EMIT levelChanged(int(i));
        }
    } else {
        Q_EMIT levelsChanged();
    }

    if (from.BallXText != to.BallXText)
        Q_EMIT ballXTextChanged(to.BallXText);
    if (from.BallYText != to.BallYText)
        Q_EMIT ballYTextChanged(to.BallYText);

    // Single cells are compared only when both states show the same place in sets of equal size;
    // otherwise the index might not exist in the old set, and the whole board is refreshed.
    if (sameLevels && from.CurLevel == to.CurLevel) {
        const TBoard& before = a.Levels.at(to.CurLevel).Cells;
        const TBoard& now = b.Levels.at(to.CurLevel).Cells;
        for (int cell = 0; cell < BoardCells; ++cell) {
            if (before[cell] != now[cell])
                Q_EMIT cellChanged(cell);
        }
    } else {
        Q_EMIT levelCounterChanged(levelCounter());
        Q_EMIT boardRefreshed();
    }
}

void Editor::reset(const DocumentState& state) {
    // The old steps hold states of the previous document, and undoing one would bring that
    // document back.
    mHistory.clear();
    apply(state);
    // A new document is new throughout, whatever it has in common with the old one.
    Q_EMIT levelsChanged();
    // apply stays silent about parts that are equal in both documents, so these are sent
    // regardless; a listener may get the same signal twice.
    Q_EMIT levelCounterChanged(levelCounter());
    Q_EMIT boardRefreshed();
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
}

// Messages count from 1: index 3 in a set of three reads "There is no level 4; the set holds 3".
void Editor::checkLevelIndex(int index) const {
    if (index < 0 || index >= levelCount())
        throw Error(QStringLiteral("There is no level %1; the set holds %2")
                        .arg(index + 1)
                        .arg(levelCount()));
}

void Editor::checkRoomForLevel() const {
    if (levelCount() >= LevelSet::MaxLevels)
        throw Error(fullSetMessage());
}

} // namespace krv
