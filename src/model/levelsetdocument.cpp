// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelsetdocument.h"

#include "error.h"
#include "messagetext.h"
#include "strtoint.h"

#include <QCoreApplication>

namespace krv {

namespace {

// The steps of one typing burst or one held spin arrow merge under their kind's key; stroke keys
// count up from 1 and never reach these.
quint64 burstKey(EditKind kind) {
    // With the top bit set the key is also never 0, the default mergeKey of commit, which marks a
    // step without a burst.
    return (quint64(1) << 63) | quint64(kind);
}

QString fullSetMessage() {
    return QCoreApplication::translate("krv::LevelSetDocument",
                                       "Can't add; a level set holds at most %1 levels!")
        .arg(LevelSet::maxLevels);
}

QString ballText(std::uint8_t value) {
    return QString::number(value);
}

/** The ball texts of `state` become those of its current level's stored ball. */
void showStoredBall(DocumentState& state) {
    // currentLevelIndex must already name a level of the changed list, so callers set it before
    // calling this.
    const Level& level = state.levelSet.levels.at(state.currentLevelIndex);
    state.ballXText = ballText(level.ballX);
    state.ballYText = ballText(level.ballY);
}

} // namespace

LevelSetDocument::LevelSetDocument(QObject* parent)
    : QObject(parent) {
    // Going through newLevelSet gives a new object the same state as the New command; its signals
    // reach nobody here, as nothing can be connected yet.
    newLevelSet();
}

QString LevelSetDocument::modifiedText() const {
    return isModified() ? tr("Modified") : tr("Up To Date");
}

QString LevelSetDocument::levelCounter() const {
    // The index counts from 0 and the text from 1: index 2 in a set of five levels reads "3/5".
    return QStringLiteral("%1/%2").arg(QString::number(currentLevelIndex() + 1),
                                       QString::number(levelCount()));
}

QString LevelSetDocument::undoName() const {
    return canUndo() ? editKindName(mHistory.undoStep().kind) : QString();
}

QString LevelSetDocument::redoName() const {
    return canRedo() ? editKindName(mHistory.redoStep().kind) : QString();
}

void LevelSetDocument::undo() {
    if (!canUndo())
        return;
    // The history moves before apply announces anything, so a slot that asks isModified() or
    // undoName() during the change gets the answer for the new position.
    const EditStep& step = mHistory.undo();
    const QString name = editKindName(step.kind);
    apply(step.before);
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
    Q_EMIT message(tr("undone: %1").arg(name));
}

void LevelSetDocument::redo() {
    if (!canRedo())
        return;
    const EditStep& step = mHistory.redo();
    const QString name = editKindName(step.kind);
    apply(step.after);
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
    Q_EMIT message(tr("redone: %1").arg(name));
}

void LevelSetDocument::setBallXText(const QString& text) {
    setBallText(EditKind::BallX, text);
}

void LevelSetDocument::setBallYText(const QString& text) {
    setBallText(EditKind::BallY, text);
}

void LevelSetDocument::setBallText(EditKind kind, const QString& text) {
    const bool across = kind == EditKind::BallX;
    // Texts are compared, not numbers, so a different spelling of the same number still counts as
    // an edit.
    if (text == (across ? mState.ballXText : mState.ballYText))
        return;
    DocumentState after = mState;
    (across ? after.ballXText : after.ballYText) = text;
    qint32 value = 0;
    // A text that is no integer changes only the text. Typing "1", "12", "12x" leaves 12 in the
    // level while the field shows "12x".
    if (tryStrToInt(text, &value)) {
        Level& level = after.levelSet.levels[after.currentLevelIndex];
        (across ? level.ballX : level.ballY) = ballByte(value);
    }
    commit(kind, after, burstKey(kind));
}

void LevelSetDocument::setBall(int x, int y) {
    // The texts take the full numbers while the level takes their low bytes: x = 300 shows "300"
    // and stores 44. Without a merge key, each placement is a step of its own.
    DocumentState after = mState;
    after.ballXText = QString::number(x);
    after.ballYText = QString::number(y);
    if (after.ballXText == mState.ballXText && after.ballYText == mState.ballYText)
        return;
    Level& level = after.levelSet.levels[after.currentLevelIndex];
    level.ballX = ballByte(x);
    level.ballY = ballByte(y);
    commit(EditKind::MoveBall, after);
}

// Settles the field in a fixed order: choose the value to keep, commit it into the still open
// burst, close the step, and only then report. When this throws, the document has therefore
// already been put right, unlike the edits that throw before they change anything.
void LevelSetDocument::finishBallText(EditKind kind) {
    const bool across = kind == EditKind::BallX;
    // A copy, because the commit below replaces the text in mState and the error still has to
    // quote what was typed.
    const QString text = across ? mState.ballXText : mState.ballYText;
    qint32 value = 0;
    const bool integer = tryStrToInt(text, &value);
    DocumentState after = mState;
    Level& level = after.levelSet.levels[after.currentLevelIndex];
    std::uint8_t& stored = across ? level.ballX : level.ballY;
    // Example: the ball is at 12 and the user types "3", then "3x". The level holds 3 by then, but
    // the open step's before state holds 12, and that is restored. Without such an open burst, the
    // level's present value stays.
    if (!integer && mHistory.isOpen() && mHistory.undoStep().mergeKey == burstKey(kind) &&
        mHistory.undoStep().before.currentLevelIndex == after.currentLevelIndex) {
        // The burst began on this level (changing levels closes a step): its start is the value
        // to go back to, not whatever integer was passed on the way to the bad text.
        const Level& before =
            mHistory.undoStep().before.levelSet.levels.at(after.currentLevelIndex);
        stored = across ? before.ballX : before.ballY;
    }
    (across ? after.ballXText : after.ballYText) = ballText(stored);
    // The burst's own key makes the correction merge with the typing, so one Undo takes back both.
    if (after != mState)
        commit(kind, after, burstKey(kind));
    // Closing comes after the commit, or the correction would be a separate step, and before the
    // throw, or the burst would stay open after a refusal.
    mHistory.closeStep();

    const QString field = across ? tr("Ball X") : tr("Ball Y");
    if (!integer) {
        throw Error(
            tr("%1 of level %2: '%3' is not a valid integer value")
                .arg(field, QString::number(after.currentLevelIndex + 1), quoteForMessage(text)));
    }
    // Only an integer gets here. It differs from the stored byte when it lies outside 0 to 255:
    // -1, for example, is stored as 255.
    if (value != qint32(stored)) {
        Q_EMIT message(tr("%1 %2 is stored as %3")
                           .arg(field, quoteForMessage(text.trimmed()), QString::number(stored)));
    }
}

void LevelSetDocument::setName(const QString& name) {
    // Comes before the check, so a name the document already holds is never refused here.
    if (name == mState.levelSet.name)
        return;
    const QString problem = levelSetNameProblem(name);
    if (!problem.isEmpty())
        throw Error(problem);
    DocumentState after = mState;
    after.levelSet.name = name;
    commit(EditKind::Name, after, burstKey(EditKind::Name));
}

void LevelSetDocument::setNewLife(int value) {
    setSetting(&LevelSet::newLife, value, EditKind::NewLife, burstKey(EditKind::NewLife));
}

void LevelSetDocument::setBonus(int value) {
    setSetting(&LevelSet::bonus, value, EditKind::Bonus, burstKey(EditKind::Bonus));
}

void LevelSetDocument::setLoopLevels(bool on) {
    // No merge key, unlike the number settings: each switch of a flag is a step of its own.
    setSetting(&LevelSet::loopLevels, on, EditKind::LoopLevels);
}

void LevelSetDocument::setFlipBreak(bool on) {
    setSetting(&LevelSet::flipBreak, on, EditKind::FlipBreak);
}

// T is deduced from both the member and the value, so the field in LevelSet must have exactly the
// type of the value passed.
template <typename T>
void LevelSetDocument::setSetting(T LevelSet::*setting, T value, EditKind kind, quint64 mergeKey) {
    if (mState.levelSet.*setting == value)
        return;
    DocumentState after = mState;
    after.levelSet.*setting = value;
    commit(kind, after, mergeKey);
}

void LevelSetDocument::paintCells(const QList<int>& cells, CellKind kind, EditKind editKind,
                                  quint64 strokeKey) {
    // All indexes are checked before any cell is painted, so a bad one in the middle of the list
    // leaves the board as it was. A repeated index does no harm, since each write sets the same
    // kind.
    for (const int cell : cells) {
        if (cell < 0 || cell >= boardCells)
            throw Error(tr("There is no cell %1 on the board").arg(cell));
    }
    DocumentState after = mState;
    Board& board = after.levelSet.levels[after.currentLevelIndex].cells;
    for (const int cell : cells)
        board[cell] = kind;
    // An empty list ends up here too. The saved point is given up only when the document is
    // unmodified; otherwise it is kept, so that Undo can still lead back to it.
    if (after == mState) {
        // Painting cells with what they hold is no step to undo; it is still an edit.
        if (!isModified())
            setModified(true);
        return;
    }
    commit(editKind, after, strokeKey);
}

void LevelSetDocument::addLevel() {
    // A full set is answered with a message here, while insertLevel throws for it.
    if (levelCount() >= LevelSet::maxLevels) {
        Q_EMIT message(fullSetMessage());
        return;
    }
    // A bad ball text stops the command before the set has changed.
    requireBallNumbers();
    DocumentState after = mState;
    after.levelSet.levels.append(Level());
    after.currentLevelIndex = int(after.levelSet.levels.size()) - 1;
    showStoredBall(after);
    commit(EditKind::AddLevel, after);
    Q_EMIT message(tr("level added"));
}

void LevelSetDocument::deleteLevel() {
    DocumentState after = mState;
    if (levelCount() <= 1) {
        // Refused, but still an edit: the step changes nothing.
        commit(EditKind::DeleteLevel, after);
        Q_EMIT message(tr("Can't delete; not enough levels!"));
        return;
    }
    // The level before the deleted one becomes current: deleting level 3 (index 2) shows level 2
    // (index 1).
    if (mState.currentLevelIndex != 0) {
        requireBallNumbers();
        after.levelSet.levels.removeAt(mState.currentLevelIndex);
        after.currentLevelIndex = mState.currentLevelIndex - 1;
    } else {
        // The first level goes, and the one after it takes its place; the first level's ball
        // texts go with it, so they need not be integers.
        after.levelSet.levels.removeAt(0);
        // The index stays 0, but the number of levels has changed, and that alone makes apply
        // refresh the board and the counter.
        after.currentLevelIndex = 0;
    }
    showStoredBall(after);
    commit(EditKind::DeleteLevel, after);
}

void LevelSetDocument::insertLevel(int index, const Level& level, EditKind editKind) {
    // An index equal to the number of levels is allowed and appends.
    if (index < 0 || index > levelCount())
        throw Error(tr("There is no place %1 for a level").arg(index + 1));
    checkRoomForLevel();
    requireBallNumbers();
    DocumentState after = mState;
    after.levelSet.levels.insert(index, level);
    after.currentLevelIndex = index;
    showStoredBall(after);
    commit(editKind, after);
    const QString number = QString::number(index + 1);
    switch (editKind) {
    case EditKind::DuplicateLevel:
        // Takes the source to be the level just before the new one, so a duplicate must be
        // inserted right behind its original: index 2 reads "level 2 duplicated as level 3".
        Q_EMIT message(tr("level %1 duplicated as level %2").arg(QString::number(index), number));
        break;
    case EditKind::PasteLevel:
        Q_EMIT message(tr("level pasted as level %1").arg(number));
        break;
    default:
        Q_EMIT message(tr("level %1 inserted").arg(number));
        break;
    }
}

void LevelSetDocument::moveLevel(int index) {
    checkLevelIndex(index);
    if (index == mState.currentLevelIndex)
        return;
    requireBallNumbers();
    DocumentState after = mState;
    // The levels between the two places shift by one: moving A to index 2 in A B C D gives B C A
    // D. The ball texts stay, because the current level is still the same one.
    after.levelSet.levels.move(mState.currentLevelIndex, index);
    const int from = mState.currentLevelIndex;
    after.currentLevelIndex = index;
    commit(EditKind::MoveLevel, after);
    Q_EMIT message(
        tr("level %1 moved to %2").arg(QString::number(from + 1), QString::number(index + 1)));
}

// Needs no requireBallNumbers, since the texts are overwritten with the new level's ball. Every
// kind other than MirrorLevel is reported as cleared.
void LevelSetDocument::replaceLevel(const Level& level, EditKind editKind) {
    DocumentState after = mState;
    after.levelSet.levels[after.currentLevelIndex] = level;
    showStoredBall(after);
    commit(editKind, after);
    const int number = after.currentLevelIndex + 1;
    Q_EMIT message(editKind == EditKind::MirrorLevel ? tr("level %1 mirrored").arg(number)
                                                     : tr("level %1 cleared").arg(number));
}

// strToInt is called only for the error it throws; its result is dropped. X comes first, so when
// both texts are bad the error is about X.
void LevelSetDocument::requireBallNumbers() const {
    // The values are already in the level; what remains is to refuse a text that is none.
    strToInt(mState.ballXText);
    strToInt(mState.ballYText);
}

// Writes to mState without a commit, so browsing adds no step. The ball texts are overwritten
// unchecked; goToLevel is the caller that checks them first.
void LevelSetDocument::showLevel(int index) {
    checkLevelIndex(index);
    mHistory.closeStep(); // a burst on one level does not run on into another
    const Level& level = levels().at(index);
    // Set before the signals, so that a slot asking for currentLevel() gets the new level.
    mState.currentLevelIndex = index;
    const QString x = ballText(level.ballX);
    const QString y = ballText(level.ballY);
    if (x != mState.ballXText) {
        mState.ballXText = x;
        Q_EMIT ballXTextChanged(x);
    }
    if (y != mState.ballYText) {
        mState.ballYText = y;
        Q_EMIT ballYTextChanged(y);
    }
    Q_EMIT levelCounterChanged(levelCounter());
}

void LevelSetDocument::refreshBoard() {
    Q_EMIT boardRefreshed();
}

bool LevelSetDocument::nextLevel() {
    if (mState.currentLevelIndex + 1 >= levelCount())
        return false;
    goToLevel(mState.currentLevelIndex + 1);
    return true;
}

void LevelSetDocument::previousLevel() {
    if (mState.currentLevelIndex == 0)
        return;
    goToLevel(mState.currentLevelIndex - 1);
}

// Both checks come before showLevel, so a failure leaves the old level on the board with its texts
// untouched.
void LevelSetDocument::goToLevel(int index) {
    checkLevelIndex(index);
    requireBallNumbers();
    showLevel(index);
    refreshBoard();
}

void LevelSetDocument::setLevelFile(const QString& path) {
    if (path == mLevelFile)
        return;
    // The path is not part of DocumentState, so Undo and Redo leave it alone.
    mLevelFile = path;
    Q_EMIT levelFileChanged(path);
}

void LevelSetDocument::newLevelSet() {
    reset(DocumentState());
    setLevelFile(QString());
    Q_EMIT message(tr("new level file created"));
}

void LevelSetDocument::adoptLevelSet(const LevelSet& levelSet, bool nameLineFound) {
    // Checked before reset, so a refused set leaves the open document and its history in place.
    if (const QString problem = levelCountProblem(levelSet.levels.size()); !problem.isEmpty())
        throw Error(problem);
    DocumentState state;
    state.levelSet = levelSet;
    showStoredBall(state);
    // A default set supplies the values to compare with. One level, default settings and no name
    // line leave the document up to date.
    const LevelSet fresh;
    const bool settingsRead = levelSet.newLife != fresh.newLife || levelSet.bonus != fresh.bonus ||
                              levelSet.loopLevels != fresh.loopLevels ||
                              levelSet.flipBreak != fresh.flipBreak;
    const bool severalLevels = levelSet.levels.size() > 1;
    // Must come before setModified, because reset clears the history that holds the saved point.
    reset(state);
    if (nameLineFound || settingsRead || severalLevels)
        setModified(true);
    // Reading level by level added every level after the first.
    Q_EMIT message(severalLevels ? tr("level added") : tr("new level file created"));
}

void LevelSetDocument::showAsSaved() {
    // This throws for a bad ball text, so it has to run before the first commit below.
    const LevelSet saved = levelSetToSave();
    const Level& level = currentLevel();
    for (const EditKind kind : {EditKind::BallX, EditKind::BallY}) {
        const bool across = kind == EditKind::BallX;
        const QString stored = ballText(across ? level.ballX : level.ballY);
        if (stored == (across ? mState.ballXText : mState.ballYText))
            continue;
        DocumentState after = mState;
        (across ? after.ballXText : after.ballYText) = stored;
        commit(kind, after, burstKey(kind));
    }
    // Records nothing when the name to be saved is the one already shown.
    setName(saved.name);
}

void LevelSetDocument::setModified(bool value) {
    if (value)
        mHistory.forgetSaved();
    else
        mHistory.setSaved();
    Q_EMIT modifiedChanged(isModified());
}

void LevelSetDocument::commit(EditKind kind, const DocumentState& after, quint64 mergeKey) {
    // Must come before apply: the step takes mState as its before state, and apply overwrites it.
    mHistory.push(EditStep{kind, mState, after, mergeKey});
    apply(after);
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
}

void LevelSetDocument::apply(const DocumentState& to) {
    // The whole state is swapped before the first signal, so a slot reading the document sees only
    // new values, never a mixture. The old state lives on in `from` for the comparisons.
    const DocumentState from = std::exchange(mState, to);
    const LevelSet& a = from.levelSet;
    const LevelSet& b = to.levelSet;
    if (a.name != b.name)
        Q_EMIT nameChanged(b.name);
    if (a.newLife != b.newLife)
        Q_EMIT newLifeChanged(b.newLife);
    if (a.bonus != b.bonus)
        Q_EMIT bonusChanged(b.bonus);
    if (a.loopLevels != b.loopLevels)
        Q_EMIT loopLevelsChanged(b.loopLevels);
    if (a.flipBreak != b.flipBreak)
        Q_EMIT flipBreakChanged(b.flipBreak);

    const bool sameLevels = a.levels.size() == b.levels.size();
    if (sameLevels) {
        // All levels are compared, not just the current one, because an undone step may belong to
        // a level that is not on the board.
        for (qsizetype i = 0; i < b.levels.size(); ++i) {
            if (a.levels.at(i) != b.levels.at(i))
                Q_EMIT levelChanged(int(i));
        }
    } else {
        Q_EMIT levelsChanged();
    }

    if (from.ballXText != to.ballXText)
        Q_EMIT ballXTextChanged(to.ballXText);
    if (from.ballYText != to.ballYText)
        Q_EMIT ballYTextChanged(to.ballYText);

    // Cells can be compared one by one only when the board shows the same level before and after.
    // If a step painted on level 3 is undone while level 5 is shown, the index changes and the
    // whole board is refreshed.
    if (sameLevels && from.currentLevelIndex == to.currentLevelIndex) {
        const Board& before = a.levels.at(to.currentLevelIndex).cells;
        const Board& now = b.levels.at(to.currentLevelIndex).cells;
        for (int cell = 0; cell < boardCells; ++cell) {
            if (before[cell] != now[cell])
                Q_EMIT cellChanged(cell);
        }
    } else {
        Q_EMIT levelCounterChanged(levelCounter());
        Q_EMIT boardRefreshed();
    }
}

void LevelSetDocument::reset(const DocumentState& state) {
    // Steps hold states of the old document; left in place, Undo would bring it back.
    mHistory.clear();
    // Announces names, settings and ball texts only where they differ. The signals below follow in
    // any case, so listeners may get some of them twice.
    apply(state);
    // A new document is new throughout, whatever it has in common with the old one.
    Q_EMIT levelsChanged();
    Q_EMIT levelCounterChanged(levelCounter());
    Q_EMIT boardRefreshed();
    Q_EMIT modifiedChanged(isModified());
    Q_EMIT historyChanged();
}

void LevelSetDocument::checkLevelIndex(int index) const {
    // The index counts from 0, the message from 1: index 5 in a set of five reads "There is no
    // level 6; the set holds 5".
    if (index < 0 || index >= levelCount())
        throw Error(tr("There is no level %1; the set holds %2")
                        .arg(QString::number(index + 1), QString::number(levelCount())));
}

void LevelSetDocument::checkRoomForLevel() const {
    if (levelCount() >= LevelSet::maxLevels)
        throw Error(fullSetMessage());
}

} // namespace krv
