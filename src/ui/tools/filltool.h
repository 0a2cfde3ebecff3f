// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardtool.h"
#include "errorbox.h"
#include "model/cellkind.h"

#include <QPoint>
#include <QRect>

namespace krv {

class LevelSetDocument;

/**
 * A fill gesture on the board: from the cell pressed, a rectangle of cells follows the pointer,
 * and on release every cell of it takes one kind, as one step of the history. It takes the presses
 * with Shift.
 */
class FillTool : public BoardTool {
public:
    /** Fills in `document` through `run`; both must outlive the tool. */
    FillTool(LevelSetDocument& document, const Runner& run);

    bool isActive() const override { return mAnchor >= 0; }

    bool press(const BoardPress& press) override;
    void drag(QPoint pos) override { moveTo(pos); }
    void release(QPoint pos) override { fillTo(pos); }
    std::optional<CellCorners> rectangle() const override;

    /** Begins a rectangle at cell `cell` that will be filled with `kind`. */
    void begin(int cell, CellKind kind);
    /** Stretches the rectangle to the cell nearest to board point `pos`. */
    void moveTo(QPoint pos);
    /** Fills the rectangle stretched to the cell nearest to `pos`; end() ends the gesture. */
    void fillTo(QPoint pos);
    /** Ends the gesture; the next edit is a step of its own. */
    void end() override;

private:
    LevelSetDocument& mDocument;
    const Runner& mRun;
    CellKind mKind = CellKind::None;
    int mAnchor = -1;
    int mOpposite = -1;
};

} // namespace krv
