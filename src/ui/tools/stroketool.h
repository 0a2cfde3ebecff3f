// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardtool.h"
#include "errorbox.h"
#include "model/cellkind.h"
#include "model/history.h"

#include <QList>
#include <QPoint>
#include <QSet>

namespace krv {

class LevelSetDocument;

/**
 * A drag stroke on the board: it paints the cell pressed and every cell the pointer's path
 * crosses, each once, with one kind; all of it merges into one step of the history. The pointer's
 * path is followed in straight segments between the points seen, so a fast drag leaves no gap.
 * It takes every press on a cell: the left button paints the palette's chosen kind, the right
 * erases.
 */
class StrokeTool : public BoardTool {
public:
    /** Paints into `document` through `run`; both must outlive the tool. */
    StrokeTool(LevelSetDocument& document, const Runner& run);

    bool isActive() const override { return mActive; }

    bool press(const BoardPress& press) override;
    void drag(QPoint pos) override { moveTo(pos); }
    void release(QPoint pos) override { moveTo(pos); }

    /**
     * Begins a stroke at board point `pos`, over cell `cell`, painting `kind` as an edit of
     * `editKind`. A paint that fails ends the stroke there.
     */
    void begin(QPoint pos, int cell, CellKind kind, EditKind editKind);
    /** Paints the cells the path from the last point to `pos` crosses that are not painted yet. */
    void moveTo(QPoint pos);
    /** Ends the stroke: the next edit is a step of its own. */
    void end() override;

private:
    void paint(const QList<int>& cells);

    LevelSetDocument& mDocument;
    const Runner& mRun;
    bool mActive = false;
    CellKind mKind = CellKind::None;
    EditKind mEditKind = EditKind::Paint;
    quint64 mStrokeKey = 0;
    QPoint mLast;
    QSet<int> mPainted;
};

} // namespace krv
