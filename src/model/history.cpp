// SPDX-License-Identifier: GPL-2.0-or-later
#include "history.h"

namespace krv {

QString editKindName(EditKind kind) {
    switch (kind) {
    case EditKind::Paint:
        return QStringLiteral("Paint");
    case EditKind::Erase:
        return QStringLiteral("Erase");
    case EditKind::Fill:
        return QStringLiteral("Fill Rectangle");
    case EditKind::AddLevel:
        return QStringLiteral("Add Level");
    case EditKind::DeleteLevel:
        return QStringLiteral("Delete Level");
    case EditKind::InsertLevel:
        return QStringLiteral("Insert Level");
    case EditKind::DuplicateLevel:
        return QStringLiteral("Duplicate Level");
    case EditKind::MoveLevel:
        return QStringLiteral("Move Level");
    case EditKind::PasteLevel:
        return QStringLiteral("Paste Level");
    case EditKind::MirrorLevel:
        return QStringLiteral("Mirror Level");
    case EditKind::ClearLevel:
        return QStringLiteral("Clear Level");
    case EditKind::BallX:
        return QStringLiteral("Ball X");
    case EditKind::BallY:
        return QStringLiteral("Ball Y");
    case EditKind::MoveBall:
        return QStringLiteral("Move Ball");
    case EditKind::Name:
        return QStringLiteral("Level Set Name");
    case EditKind::NewLife:
        return QStringLiteral("Points to New Life");
    case EditKind::Bonus:
        return QStringLiteral("Bonus Points");
    case EditKind::LoopLevels:
        return QStringLiteral("Loop Levels");
    case EditKind::FlipBreak:
        return QStringLiteral("Arrow Change is Breakable");
    }
    return QString();
}

void History::push(EditStep step) {
    mSteps.resize(mIndex);
    if (mSaved > mIndex)
        mSaved = -1; // the saved state was undone and is now out of reach
    const bool merge = mOpen && mIndex > 0 && mIndex != mSaved && step.mergeKey != 0 &&
                       mSteps.last().mergeKey == step.mergeKey;
    if (merge) {
        mSteps.last().after = std::move(step.after);
    } else {
        mSteps.append(std::move(step));
        ++mIndex;
        if (mSteps.size() > limit) {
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
