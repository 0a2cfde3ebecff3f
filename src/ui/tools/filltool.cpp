// SPDX-License-Identifier: GPL-2.0-or-later
#include "filltool.h"

#include "model/history.h"
#include "model/levelsetdocument.h"
#include "render/boardgeometry.h"

namespace krv {

FillTool::FillTool(LevelSetDocument& document, const Runner& run)
    : mDocument(document)
    , mRun(run) {}

bool FillTool::press(const BoardPress& press) {
    // While a rectangle is being stretched, a press with any button is taken and ignored, so the
    // anchor and the kind chosen at the start stay as they were.
    if (isActive())
        return true;
    if (!(press.modifiers & Qt::ShiftModifier))
        return false;
    begin(press.cell, press.kind);
    return true;
}

void FillTool::begin(int cell, CellKind kind) {
    mKind = kind;
    mAnchor = mOpposite = cell;
}

void FillTool::moveTo(QPoint pos) {
    if (isActive())
        mOpposite = nearestCell(pos);
}

void FillTool::fillTo(QPoint pos) {
    if (!isActive())
        return;
    // The far corner comes from `pos`, not from mOpposite, so a release fills up to its own point
    // even when no drag was reported there first.
    const QList<int> cells = cellRectangle(mAnchor, nearestCell(pos));
    mRun([&] { mDocument.paintCells(cells, mKind, EditKind::Fill); });
}

std::optional<CellCorners> FillTool::rectangle() const {
    if (!isActive())
        return std::nullopt;
    return CellCorners{mAnchor, mOpposite};
}

void FillTool::end() {
    mAnchor = mOpposite = -1;
    mDocument.closeStep();
}

} // namespace krv
