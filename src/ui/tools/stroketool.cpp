// SPDX-License-Identifier: GPL-2.0-or-later
#include "stroketool.h"

#include "model/levelsetdocument.h"
#include "render/boardgeometry.h"

namespace krv {

StrokeTool::StrokeTool(LevelSetDocument& document, const Runner& run)
    : mDocument(document)
    , mRun(run) {}

bool StrokeTool::press(const BoardPress& press) {
    // A second button pressed during a stroke is taken but does not restart it or change its kind.
    if (!mActive)
        begin(press.pos, press.cell, press.kind,
              press.button == Qt::LeftButton ? EditKind::Paint : EditKind::Erase);
    return true;
}

void StrokeTool::begin(QPoint pos, int cell, CellKind kind, EditKind editKind) {
    mActive = true;
    mKind = kind;
    mEditKind = editKind;
    // Every paint() of this stroke passes the same key, which ties its separate edits together.
    mStrokeKey = mDocument.newStrokeKey();
    mPainted.clear();
    mLast = pos;
    paint({cell});
}

void StrokeTool::moveTo(QPoint pos) {
    if (!mActive)
        return;
    QList<int> fresh;
    for (const int cell : cellsAlong(mLast, pos)) {
        if (!mPainted.contains(cell))
            fresh.append(cell);
    }
    // The last point advances even when no cell was fresh, so the next segment starts where the
    // pointer really is.
    mLast = pos;
    if (!fresh.isEmpty())
        paint(fresh);
}

void StrokeTool::end() {
    mActive = false;
    mPainted.clear();
    mDocument.closeStep();
}

void StrokeTool::paint(const QList<int>& cells) {
    for (const int cell : cells)
        mPainted.insert(cell);
    const bool painted = mRun([&] { mDocument.paintCells(cells, mKind, mEditKind, mStrokeKey); });
    // Ending here clears mActive, so further moves of the same drag paint nothing.
    if (!painted)
        end();
}

} // namespace krv
