// SPDX-License-Identifier: GPL-2.0-or-later
#include "history.h"

#include <QCoreApplication>

namespace krv {

// Keeps a linear undo list with one border, mIndex, between done and undone steps. push() cuts off
// the undone tail and then appends or merges, while undo() and redo() only move the border and
// hand back the step whose state the caller has to apply. The saved mark counts in the same
// positions, so comparing it with mIndex tells whether the saved state is the one reached.
QString editKindName(EditKind kind) {
    switch (kind) {
    case EditKind::Paint:
        return QCoreApplication::translate("History", "Paint");
    case EditKind::Erase:
        return QCoreApplication::translate("History", "Erase");
    case EditKind::Fill:
        return QCoreApplication::translate("History", "Fill Rectangle");
    case EditKind::AddLevel:
        return QCoreApplication::translate("History", "Add Level");
    case EditKind::DeleteLevel:
        return QCoreApplication::translate("History", "Delete Level");
    case EditKind::InsertLevel:
        return QCoreApplication::translate("History", "Insert Level");
    case EditKind::DuplicateLevel:
        return QCoreApplication::translate("History", "Duplicate Level");
    case EditKind::MoveLevel:
        return QCoreApplication::translate("History", "Move Level");
    case EditKind::PasteLevel:
        return QCoreApplication::translate("History", "Paste Level");
    case EditKind::MirrorLevel:
        return QCoreApplication::translate("History", "Mirror Level");
    case EditKind::ClearLevel:
        return QCoreApplication::translate("History", "Clear Level");
    case EditKind::BallX:
        return QCoreApplication::translate("History", "Ball X");
    case EditKind::BallY:
        return QCoreApplication::translate("History", "Ball Y");
    case EditKind::MoveBall:
        return QCoreApplication::translate("History", "Move Ball");
    case EditKind::Name:
        return QCoreApplication::translate("History", "Level Set Name");
    case EditKind::NewLife:
        return QCoreApplication::translate("History", "Points to New Life");
    case EditKind::Bonus:
        return QCoreApplication::translate("History", "Bonus Points");
    case EditKind::LoopLevels:
        return QCoreApplication::translate("History", "Loop Levels");
    case EditKind::FlipBreak:
        return QCoreApplication::translate("History", "Arrow Change is Breakable");
    }
    return QString();
}

void History::push(EditStep step) {
    mSteps.resize(mIndex);
    if (mSaved > mIndex)
        mSaved = -1; // the saved state was undone and is now out of reach
    // A merge replaces only the after state of the last step, so one undo goes back to the start
    // of the stroke. At the saved position a new step is begun instead, because a merge would
    // change the saved state without moving mIndex.
    const bool merge = mOpen && mIndex > 0 && mIndex != mSaved && step.mergeKey != 0 &&
                       mSteps.last().mergeKey == step.mergeKey;
    if (merge) {
        mSteps.last().after = std::move(step.after);
    } else {
        mSteps.append(std::move(step));
        ++mIndex;
        if (mSteps.size() > limit) {
            // Dropping the oldest step shifts every position down: with 501 steps, mIndex goes
            // from 501 to 500 and a saved mark of 3 becomes 2. A mark of 0 stood before the
            // dropped step and can't be reached again, so it becomes -1.
            mSteps.removeFirst();
            --mIndex;
            mSaved = mSaved > 0 ? mSaved - 1 : -1;
        }
    }
    mOpen = true;
}

const EditStep& History::undo() {
    Q_ASSERT(canUndo());
    mOpen = false;
    return mSteps.at(--mIndex);
}

const EditStep& History::redo() {
    Q_ASSERT(canRedo());
    mOpen = false;
    return mSteps.at(mIndex++);
}

void History::clear() {
    mSteps.clear();
    mIndex = 0;
    mSaved = 0;
    mOpen = false;
}

void History::setSaved() {
    mSaved = mIndex;
    mOpen = false;
}

void History::forgetSaved() {
    mSaved = -1;
}

} // namespace krv
