// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "errorbox.h"
#include "model/cellkind.h"
#include "model/history.h"
#include "render/boardgeometry.h"
#include "tools/filltool.h"
#include "tools/keyboardcursortool.h"
#include "tools/moveballtool.h"
#include "tools/picktool.h"
#include "tools/stroketool.h"

#include <QWidget>

#include <array>

namespace krv {

class LevelSetDocument;
class BrickPalette;

/**
 * The board of the current level as one widget: the board itself is painted by the board renderer
 * (paintBoard), and over it the view draws the outline of a rectangle being filled, the
 * cross-hair of move-ball mode and the keyboard cursor. It only shows the editor's level: every
 * gesture is an edit of the editor, one step of its history each, and what the editor announces
 * is drawn. The gestures are carried out by its tools (KeyboardCursorTool, PickTool, FillTool,
 * StrokeTool, MoveBallTool), all of one shape (BoardTool): the view hands the pointer and the keys
 * to the tool that holds the board, or else offers them to each tool in turn.
 *
 * The mouse: the left button paints the cell pressed and every cell a drag crosses with the
 * chosen kind, the right button erases them; with Shift either button fills the rectangle from
 * the pressed to the released cell; with Ctrl it picks the kind under the pointer as the chosen
 * kind. A press inside the shown ball marker's square does nothing. A gesture paints the level it
 * began on; another level brought onto the board ends it.
 *
 * The keyboard (the view takes the focus on a click and with Tab): the arrows move the cursor
 * cell, Space paints it with the chosen kind, Delete and Backspace erase it; Shift with the
 * arrows stretches a rectangle from the cursor, which Space fills and Delete empties; "]" and "["
 * choose the next and the previous kind in palette order, wrapping round; Esc drops the
 * rectangle.
 *
 * Move-ball mode: a press with any button on the board puts the ball there; or the arrows move a
 * cross-hair over the board by one calculator pixel (ten with Shift), Enter puts the ball there
 * and Esc leaves the mode with the ball where it was.
 *
 * The pixels: at scale 1 the board is drawn exactly as the window always drew it, so that it
 * stands where the board stood with nothing moved. At other scales everything, the view's own
 * marks too, is placed on whole device pixels (DeviceGrid).
 *
 * For screen readers the view is a table of 10 rows and 8 columns whose cells are named by row,
 * column and kind ("Row 3, column 5: Lock").
 */
class BoardView : public QWidget {
    Q_OBJECT

public:
    /**
     * The transparent room around the board: the edges of the frame fall inside the widget's own
     * pixels at every scale, and on the right and below there is room for the marker of a ball
     * at the board's far edge.
     */
    static constexpr int margin = 2;

    /** Shows the current level of `document`, which must outlive the view; edits go through `run`.
     */
    BoardView(LevelSetDocument& document, Runner run, QWidget* parent = nullptr);
    ~BoardView() override;

    /** The document the view shows. */
    const LevelSetDocument& document() const { return mDocument; }

    /**
     * The palette whose chosen kind the left button and Space paint with, and which Ctrl+click and
     * the bracket keys change; without one the view paints CellKind::None and chooses no kind.
     */
    void setPalette(BrickPalette* palette) { mPalette = palette; }

    /** Places the view so that the board's top-left corner stands at `topLeft` of its parent. */
    void setBoardPosition(QPoint topLeft);
    /** The board background, 242 x 152, in the view's coordinates. */
    QRect boardRect() const;
    /** Cell `index` (row * 8 + column) in the view's coordinates. */
    QRect cellRect(int index) const;

    /** Whether the ball marker shows (the window's "Show Ball"); showing it is no edit. */
    void setBallShown(bool shown);
    bool isBallShown() const { return mBallShown; }
    /** The marker's square in the view's coordinates: its corner is the ball's place. */
    QRect ballMarkerRect() const;

    /**
     * Enters or leaves move-ball mode. Entering takes the keyboard focus, so that the arrows move
     * the cross-hair; leaving by this call announces nothing.
     */
    void setMoveBallMode(bool on);
    bool isMoveBallMode() const { return mMoveBall.isActive(); }
    /** The calculator position the cross-hair of move-ball mode points at. */
    QPoint crossHair() const { return mMoveBall.crossHair(); }

    /** The keyboard cursor's cell. */
    int cursorCell() const;
    void setCursorCell(int index);
    /** The cells of the rectangle stretched by Shift and the arrows; empty when there is none. */
    QList<int> selectedCells() const;
    /** The outline drawn round the rectangle a fill gesture would fill; null when none is shown. */
    QRect fillOutline() const;

    QSize sizeHint() const override;

Q_SIGNALS:
    /** Move-ball mode ended with the ball put where the user chose. */
    void ballPlaced();
    /** Move-ball mode was left with Esc, the ball where it was. */
    void moveBallCancelled();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /** The board pixel under a point of the view. */
    QPoint boardPos(QPointF viewPos) const;

    // What the editor announces.
    void showCell(int index);
    void showBoard();
    bool placeBallAcross(const QString& text);
    bool placeBallDown(const QString& text);
    void moveMarker(QPoint boardPos);

    // The mouse.
    void press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void drag(QPoint pos);
    void release(QPoint pos);
    bool isGestureActive() const;
    /** The tool whose gesture or mode is under way, or null. */
    BoardTool* holder() const;
    /** Repaints the outline of the rectangle, and where it stood `before` (null for nowhere). */
    void updateOutline(const QRect& before);
    void endGesture();

    // The keyboard.
    /** Whether the view acts on `event`, so that no shortcut of the window takes it. */
    bool handlesKey(const QKeyEvent* event) const;
    /** The tool that acts on `event`, or null. */
    BoardTool* keyTaker(const QKeyEvent& event) const;
    void showCursorMove(int from);
    void dropSelection();

    // Move-ball mode.
    void placeBall(QPoint boardPos, QPoint calculatorPos);
    void cancelMoveBall();
    void leaveMoveBall();

    // Screen readers.
    void announceCells(int first, int last);
    void announceCursor();

    void updateBoard(QRect boardRect);

    /** The palette's chosen kind, or CellKind::None without a palette. */
    CellKind chosenKind() const;

    LevelSetDocument& mDocument;
    BrickPalette* mPalette = nullptr;
    Runner mRun;

    QPoint mMarker{5, 5};
    bool mBallShown = true;

    /** The tool of the gesture under way, and the button that drives it. */
    BoardTool* mGesture = nullptr;
    Qt::MouseButton mButton = Qt::NoButton;
    StrokeTool mStroke{mDocument, mRun};
    FillTool mFill{mDocument, mRun};
    MoveBallTool mMoveBall;
    PickTool mPick{mDocument, mPalette};
    KeyboardCursorTool mKeyboard{mDocument, mRun, mPalette, [this] { return isGestureActive(); }};
    /** The tools in the order a press or a key is offered to them. */
    std::array<BoardTool*, 5> mTools{&mMoveBall, &mKeyboard, &mPick, &mFill, &mStroke};
};

} // namespace krv
