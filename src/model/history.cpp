// SPDX-License-Identifier: GPL-2.0-or-later
#include "history.h"

#include <QCoreApplication>

namespace krv {

// Names the kinds of edit for display and keeps the undo list as a position, mIndex, between done
// and undone steps. push() adds or merges at that position, while undo() and redo() only move it
// and hand out the step whose state the caller applies. mSaved marks the saved position on the
// same scale, so every change to the list has to keep it in line.
QString editKindName(EditKind kind) {
    switch (kind) {
    case EditKind::Paint:
        return QCoreApplication::translate("krv::History", "Paint");
    case EditKind::Erase:
        return QCoreApplication::translate("krv::History", "Erase");
    case EditKind::Fill:
        return QCoreApplication::translate("krv::History", "Fill Rectangle");
    case EditKind::AddLevel:
        return QCoreApplication::translate("krv::History", "Add Level");
    case EditKind::DeleteLevel:
        return QCoreApplication::translate("krv::History", "Delete Level");
    case EditKind::InsertLevel:
        return QCoreApplication::translate("krv::History", "Insert Level");
    case EditKind::DuplicateLevel:
        return QCoreApplication::translate("krv::History", "Duplicate Level");
    case EditKind::MoveLevel:
        return QCoreApplication::translate("krv::History", "Move Level");
    case EditKind::PasteLevel:
        return QCoreApplication::translate("krv::History", "Paste Level");
    case EditKind::MirrorLevel:
        return QCoreApplication::translate("krv::History", "Mirror Level");
    case EditKind::ClearLevel:
        return QCoreApplication::translate("krv::History", "Clear Level");
    case EditKind::BallX:
        return QCoreApplication::translate("krv::History", "Ball X");
    case EditKind::BallY:
        return QCoreApplication::translate("krv::History", "Ball Y");
    case EditKind::MoveBall:
        return QCoreApplication::translate("krv::History", "Move Ball");
    case EditKind::Name:
        return QCoreApplication::translate("krv::History", "Level Set Name");
    case EditKind::NewLife:
        return QCoreApplication::translate("krv::History", "Points to New Life");
    case EditKind::Bonus:
        return QCoreApplication::translate("krv::History", "Bonus Points");
    case EditKind::LoopLevels:
        return QCoreApplication::translate("krv::History", "Loop Levels");
    case EditKind::FlipBreak:
        return QCoreApplication::translate("krv::History", "Arrow Change is Breakable");
    }
    return QString();
}

void History::push(EditStep step) {
    mSteps.resize(mIndex);
    if (mSaved > mIndex)
        mSaved = -1; // the saved state was undone and is now out of reach
    // A merge at the saved position would change the state that mSaved stands for, so a new step
    // starts there even within one stroke.
    const bool merge = mOpen && mIndex > 0 && mIndex != mSaved && step.mergeKey != 0 &&
                       mSteps.last().mergeKey == step.mergeKey;
    if (merge) {
        // Only the end state is replaced; the step keeps its first `before`, so one undo takes
        // back the whole stroke.
        mSteps.last().after = std::move(step.after);
    } else {
        mSteps.append(std::move(step));
        ++mIndex;
        // The 501st step pushes out the oldest and every position shifts down by one: mSaved 3
        // becomes 2, but 0 becomes -1, since the state before the dropped step is gone.
        if (mSteps.size() > limit) {
            mSteps.removeFirst();
            --mIndex;
            mSaved = mSaved > 0 ? mSaved - 1 : -1;
        }
    }
    mOpen = true;
}

// The reference points into mSteps, so it must be used before the next push() or clear().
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

// mIndex is never negative, so isAtSaved() stays false until setSaved() or clear().
void History::forgetSaved() {
    mSaved = -1;
}

} // namespace krv
