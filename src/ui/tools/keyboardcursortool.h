// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardtool.h"
#include "errorbox.h"
#include "model/history.h"

#include <QList>
#include <QObject>

#include <functional>

namespace krv {

class LevelSetDocument;
class BrickPalette;

/**
 * The keyboard's cursor cell: the arrows move it, Space paints it with the palette's chosen kind,
 * Delete and Backspace erase it; Shift with the arrows stretches a rectangle from it, which Space
 * fills and Delete empties, and Esc drops; "]" and "[" choose the next and the previous kind in
 * palette order, wrapping round. Every press on a cell moves the cursor there and drops the
 * rectangle before the tool that takes the press acts. The cursor never holds the board.
 */
class KeyboardCursorTool : public QObject, public BoardTool {
    Q_OBJECT

public:
    /**
     * Paints into `document` through `run` with the chosen kind of `palette`, which may be null
     * (then it paints CellKind::None and chooses no kind); all three must outlive the tool. While
     * `gestureUnderWay` answers true, Space and Delete edit nothing.
     */
    KeyboardCursorTool(LevelSetDocument& document, const Runner& run, BrickPalette* const& palette,
                       std::function<bool()> gestureUnderWay);

    bool isActive() const override { return false; }
    bool press(const BoardPress& press) override;
    bool takesKey(const QKeyEvent& event) const override;
    void key(const QKeyEvent& event) override;
    std::optional<CellCorners> rectangle() const override;

    /** The cursor's cell. */
    int cell() const { return mCell; }
    /** Moves the cursor to cell `index`; an index off the board or the cell it is on does nothing.
     */
    void setCell(int index);
    /** The cells of the rectangle stretched by Shift and the arrows; empty when there is none. */
    QList<int> selectedCells() const;
    void dropSelection();

Q_SIGNALS:
    /** The cursor moved from cell `from` to cell(). */
    void cursorMoved(int from);

private:
    void moveBy(int rows, int columns, bool stretch);
    void paintAtCursor(CellKind kind, EditKind editKind);
    void stepKind(int step);
    /** The palette's chosen kind, or CellKind::None without a palette. */
    CellKind chosenKind() const;

    LevelSetDocument& mDocument;
    const Runner& mRun;
    BrickPalette* const& mPalette;
    std::function<bool()> mGestureUnderWay;
    int mCell = 0;
    int mSelectionAnchor = -1;
};

} // namespace krv
