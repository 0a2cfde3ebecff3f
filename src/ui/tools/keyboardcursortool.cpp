// SPDX-License-Identifier: GPL-2.0-or-later
#include "keyboardcursortool.h"

#include "brickpalette.h"
#include "model/levelsetdocument.h"
#include "render/boardgeometry.h"

#include <QKeyEvent>

#include <algorithm>

namespace krv {

// `palette` is a reference to the caller's pointer, not a copy of it, so a palette set or cleared
// after construction is seen at the next use.
KeyboardCursorTool::KeyboardCursorTool(LevelSetDocument& document, const Runner& run,
                                       BrickPalette* const& palette,
                                       std::function<bool()> gestureUnderWay)
    : mDocument(document)
    , mRun(run)
    , mPalette(palette)
    , mGestureUnderWay(std::move(gestureUnderWay)) {}

// Returns false although it has acted, so the press goes on to the tool that edits. A press off
// the cells (-1) drops the rectangle but leaves the cursor, because setCell() ignores that index.
bool KeyboardCursorTool::press(const BoardPress& press) {
    dropSelection();
    setCell(press.cell);
    return false;
}

bool KeyboardCursorTool::takesKey(const QKeyEvent& event) const {
    const QString text = event.text();
    // The brackets are matched by the text typed and before the modifiers are looked at: some
    // keyboard layouts need AltGr for them, which can arrive as Ctrl with Alt.
    if (text == QLatin1String("]") || text == QLatin1String("["))
        return true;
    // With Ctrl or Alt a key belongs to the menus (Alt+Up moves the level, for one).
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return true;
    case Qt::Key_Escape:
        // Esc is claimed only while there is a rectangle to drop; otherwise it stays free for
        // other uses.
        return mSelectionAnchor >= 0;
    default:
        return false;
    }
}

void KeyboardCursorTool::key(const QKeyEvent& event) {
    if (event.text() == QLatin1String("]")) {
        stepKind(1);
        return;
    }
    if (event.text() == QLatin1String("[")) {
        stepKind(-1);
        return;
    }
    const bool shift = event.modifiers() & Qt::ShiftModifier;
    switch (event.key()) {
    case Qt::Key_Left:
        moveBy(0, -1, shift);
        break;
    case Qt::Key_Right:
        moveBy(0, 1, shift);
        break;
    case Qt::Key_Up:
        moveBy(-1, 0, shift);
        break;
    case Qt::Key_Down:
        moveBy(1, 0, shift);
        break;
    case Qt::Key_Escape:
        dropSelection();
        break;
    case Qt::Key_Space:
        // A held key paints once: its repeats would only add steps that change nothing.
        if (!event.isAutoRepeat())
            paintAtCursor(chosenKind(), EditKind::Paint);
        break;
    // This branch relies on takesKey() having let through only the keys listed there; any other
    // key arriving here would erase.
    default: // Delete and Backspace
        if (!event.isAutoRepeat())
            paintAtCursor(CellKind::None, EditKind::Erase);
        break;
    }
}

std::optional<CellCorners> KeyboardCursorTool::rectangle() const {
    if (mSelectionAnchor < 0)
        return std::nullopt;
    return CellCorners{mSelectionAnchor, mCell};
}

void KeyboardCursorTool::moveBy(int rows, int columns, bool stretch) {
    // The first shifted arrow fixes the anchor at the cell the cursor is about to leave; later
    // ones keep it and move only the opposite corner.
    if (stretch && mSelectionAnchor < 0) {
        mSelectionAnchor = mCell;
    } else if (!stretch) {
        dropSelection();
    }
    // Row and column are clamped separately, so the cursor stops at an edge instead of wrapping
    // into the next row. Left in column 0 gives clamp(-1) = 0, the same cell, and setCell() then
    // emits nothing.
    const int row = std::clamp(mCell / boardColumns + rows, 0, boardRows - 1);
    const int column = std::clamp(mCell % boardColumns + columns, 0, boardColumns - 1);
    setCell(row * boardColumns + column);
}

void KeyboardCursorTool::setCell(int index) {
    if (index < 0 || index >= boardCells || index == mCell)
        return;
    const int from = mCell;
    // The new cell is stored before the signal, so a slot reads the new place from cell() and the
    // old one from `from`.
    mCell = index;
    Q_EMIT cursorMoved(from);
}

QList<int> KeyboardCursorTool::selectedCells() const {
    if (mSelectionAnchor < 0)
        return {};
    return cellRectangle(mSelectionAnchor, mCell);
}

void KeyboardCursorTool::dropSelection() {
    mSelectionAnchor = -1;
}

void KeyboardCursorTool::paintAtCursor(CellKind kind, EditKind editKind) {
    if (mGestureUnderWay())
        return;
    const QList<int> selection = selectedCells();
    if (selection.isEmpty()) {
        mRun([&] { mDocument.paintCells({mCell}, kind, editKind); });
    } else {
        // A rectangle is recorded as a Fill whichever key was pressed; `editKind` counts only for
        // the single cell.
        mRun([&] { mDocument.paintCells(selection, kind, EditKind::Fill); });
        dropSelection();
    }
    mDocument.closeStep();
}

void KeyboardCursorTool::stepKind(int step) {
    if (!mPalette)
        return;
    // Adding cellKindCount keeps the left side of % from going negative, since C++ would keep the
    // sign. From image 0 a step of -1 gives cellKindCount - 1, the last kind; from the last kind a
    // step of 1 gives 0.
    const int image = (cellToImage(chosenKind()) + step + cellKindCount) % cellKindCount;
    mPalette->setChosenKind(imageToCell(image));
}

CellKind KeyboardCursorTool::chosenKind() const {
    return mPalette ? mPalette->chosenKind() : CellKind::None;
}

} // namespace krv
