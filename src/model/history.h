// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "documentstate.h"

#include <QList>
#include <QString>

namespace krv {

/** The kinds of edit, each one step of the history; the step's name comes from its kind. */
enum class EditKind {
    Paint,
    Erase,
    Fill,
    AddLevel,
    DeleteLevel,
    InsertLevel,
    DuplicateLevel,
    MoveLevel,
    PasteLevel,
    MirrorLevel,
    ClearLevel,
    BallX,
    BallY,
    MoveBall,
    Name,
    NewLife,
    Bonus,
    LoopLevels,
    FlipBreak,
};

/** The name a step of this kind has in the Edit menu: "Paint" gives "Undo Paint". */
QString editKindName(EditKind kind);

/**
 * One undoable step: the document before and after it. A step holds whole states rather than
 * the difference, which keeps every kind of edit exact with one piece of code. The list of levels
 * is shared between states until one of them writes to it; writing any level copies the whole
 * list, so a step that changes levels costs a copy of the set's levels (about 21 KB at the most,
 * for 255 levels) beside the states' texts.
 */
struct EditStep {
    EditKind kind = EditKind::Paint;
    DocumentState before;
    DocumentState after;
    /** Steps with the same non-zero key merge while the step stays open: a stroke, a burst. */
    quint64 mergeKey = 0;
};

/**
 * The undo history: a list of steps, the position between done and undone ones, and the
 * position of the saved state. It only keeps the list; the editor applies the states.
 */
class History {
public:
    /** Steps kept before the oldest is dropped. */
    static constexpr int limit = 500;

    bool canUndo() const { return mIndex > 0; }
    bool canRedo() const { return mIndex < mSteps.size(); }
    /** The step that Undo would take back, or that Redo would do again. */
    const EditStep& undoStep() const { return mSteps.at(mIndex - 1); }
    const EditStep& redoStep() const { return mSteps.at(mIndex); }

    /**
     * Records a step done. It merges into the last step when both carry the same non-zero key,
     * the last step is still open and it is not the saved state. Drops the undone steps.
     */
    void push(EditStep step);
    /** Moves back over one step and gives it; canUndo() must hold. */
    const EditStep& undo();
    /** Moves forward over one step and gives it; canRedo() must hold. */
    const EditStep& redo();
    /** Ends the current stroke or burst: the next step does not merge into the last one. */
    void closeStep() { mOpen = false; }
    /** Whether the last step done may still take more of its stroke or burst. */
    bool isOpen() const { return mOpen && canUndo() && mIndex == mSteps.size(); }

    /** Empties the history; the state now reached counts as saved. */
    void clear();
    /** The state now reached is the saved one. */
    void setSaved();
    /** No state of the history is the saved one, as after reading a file that counts as edited. */
    void forgetSaved();
    bool isAtSaved() const { return mIndex == mSaved; }

private:
    QList<EditStep> mSteps;
    qsizetype mIndex = 0;
    qsizetype mSaved = 0; // -1: none
    bool mOpen = false;
};

} // namespace krv
