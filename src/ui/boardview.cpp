// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardview.h"

#include "boardaccessible.h"
#include "brickpalette.h"
#include "model/ballscale.h"
#include "model/levelsetdocument.h"
#include "model/strtoint.h"
#include "render/boardcolors.h"
#include "render/boardrenderer.h"
#include "render/devicegrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <optional>
#include <utility>

namespace krv {

// Turns mouse, key and focus events into calls on a set of tools, and draws the document's board
// with the marks over it. A press is offered to the tools in the order of mTools until one takes
// it; if that tool is then active, it is kept in mGesture and gets the moves and the release.
// Changes come back as signals of the document and the tools, whose slots repaint and tell screen
// readers. Code that may change a tool's rectangle reads fillOutline first and hands the result to
// updateOutline afterwards, so that the old place is repainted too.
BoardView::BoardView(LevelSetDocument& document, Runner run, QWidget* parent)
    : QWidget(parent)
    , mDocument(document)
    , mRun(std::move(run)) {
    installBoardAccessibility();
    setObjectName(QStringLiteral("board"));
    setAccessibleName(tr("Board"));
    setAccessibleDescription(
        tr("Arrow keys move, Space paints, Delete erases, Shift with the arrows "
           "selects a rectangle, ] and [ change the brick"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());

    connect(&document, &LevelSetDocument::cellChanged, this, &BoardView::showCell);
    connect(&document, &LevelSetDocument::boardRefreshed, this, &BoardView::showBoard);
    connect(&document, &LevelSetDocument::ballXTextChanged, this, &BoardView::placeBallAcross);
    connect(&document, &LevelSetDocument::ballYTextChanged, this, &BoardView::placeBallDown);
    connect(&mKeyboard, &KeyboardCursorTool::cursorMoved, this, &BoardView::showCursorMove);
    connect(&mMoveBall, &MoveBallTool::ballChosen, this, &BoardView::placeBall);
    connect(&mMoveBall, &MoveBallTool::cancelled, this, &BoardView::cancelMoveBall);
    // The cross-hair's lines span the whole board, so the view is repainted in full; qOverload
    // picks the update that takes no arguments.
    connect(&mMoveBall, &MoveBallTool::crossHairMoved, this, qOverload<>(&QWidget::update));
    // The signals report later changes only, so the marker's first place is read from the document
    // here.
    if (placeBallAcross(mDocument.ballXText()))
        placeBallDown(mDocument.ballYText());
}

BoardView::~BoardView() = default;

QSize BoardView::sizeHint() const {
    return QSize(2 * margin + boardWidth + ballMarkerSize,
                 2 * margin + boardHeight + ballMarkerSize);
}

void BoardView::setBoardPosition(QPoint topLeft) {
    // The board starts one margin inside the view: for a topLeft of (10, 20) the view itself goes
    // to (8, 18).
    move(topLeft - QPoint(margin, margin));
}

QRect BoardView::boardRect() const {
    return boardArea().translated(margin, margin);
}

QRect BoardView::cellRect(int index) const {
    return boardCellRect(index).translated(margin, margin);
}

QRect BoardView::ballMarkerRect() const {
    return ballMarkerSquare(mMarker).translated(margin, margin);
}

QPoint BoardView::boardPos(QPointF viewPos) const {
    // Rounds down rather than towards zero, because a drag can leave the view and bring negative
    // positions: -0.5 becomes -1 and then -3 on the board, where cutting off the fraction would
    // give 0 and then -2.
    return QPoint(qFloor(viewPos.x()), qFloor(viewPos.y())) - QPoint(margin, margin);
}

void BoardView::updateBoard(QRect rect) {
    // Callers pass board pixels and the margin is added here. A rectangle already in the view's
    // coordinates, such as one from cellRect, goes straight to update instead, as in
    // updateOutline.
    update(roundingReach(rect.translated(margin, margin)));
}

// --- what the editor announces ----------------------------------------------------------------

void BoardView::showCell(int index) {
    updateBoard(boardCellRect(index));
    announceCells(index, index);
}

void BoardView::showBoard() {
    // A gesture paints the level it began on: another level on the board ends it.
    if (isGestureActive())
        endGesture();
    // A bad column text skips the placement down as well.
    if (placeBallAcross(mDocument.ballXText()))
        placeBallDown(mDocument.ballYText());
    update();
    announceCells(0, boardCells - 1);
}

bool BoardView::placeBallAcross(const QString& text) {
    qint32 x = 0;
    if (!tryStrToInt(text, &x))
        return false;
    if (const std::optional<int> offset = ballColumnToBoard(x))
        moveMarker(QPoint(*offset, mMarker.y()));
    // Only text that is no number gives false. A number without a place on the board leaves the
    // marker where it is but still lets the caller place the row.
    return true;
}

bool BoardView::placeBallDown(const QString& text) {
    qint32 y = 0;
    if (!tryStrToInt(text, &y))
        return false;
    if (const std::optional<int> offset = ballRowToBoard(y))
        moveMarker(QPoint(mMarker.x(), *offset));
    return true;
}

void BoardView::moveMarker(QPoint boardPos) {
    if (boardPos == mMarker)
        return;
    // Both squares are repainted, the one left and the one reached. A hidden marker needs neither,
    // but mMarker still follows the ball, so that setBallShown can bring it up in the right place.
    if (mBallShown)
        updateBoard(ballMarkerSquare(mMarker));
    mMarker = boardPos;
    if (mBallShown)
        updateBoard(ballMarkerSquare(mMarker));
}

void BoardView::setBallShown(bool shown) {
    if (shown == mBallShown)
        return;
    mBallShown = shown;
    updateBoard(ballMarkerSquare(mMarker));
}

// --- painting ----------------------------------------------------------------------------------

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paintBoard(painter, boardRect().topLeft(), mDocument.board(),
               mBallShown ? std::optional<QPoint>(mMarker) : std::nullopt, event->rect());

    // The marks over the board, in device pixels on the renderer's grid.
    const DeviceGrid grid = drawInDevicePixels(painter);
    const int line = grid.lineWidth();
    const QRect board = grid.rect(boardRect());
    const QRect outline = fillOutline();
    if (!outline.isNull())
        drawOutline(painter, grid.rect(outline), line, inkColor());

    // The cursor and the cross-hair are the program's own marks and take the palette's highlight;
    // the board itself keeps its colours in every palette.
    const QColor highlight = palette().color(QPalette::Highlight);
    if (mMoveBall.isActive()) {
        const QPoint at = grid.point(boardRect().topLeft() + mMoveBall.crossHairOnBoard());
        painter.fillRect(QRect(board.left(), at.y(), board.width(), line), highlight);
        painter.fillRect(QRect(at.x(), board.top(), line, board.height()), highlight);
    } else if (hasFocus()) {
        const QRect cell = cellRect(cursorCell());
        // Only the corner is placed by position; the size comes from the cell size alone, so the
        // cursor is equally large on every cell. Rounding both edges could make it differ by a
        // pixel from one cell to the next.
        drawOutline(painter,
                    QRect(grid.point(cell.topLeft()),
                          QSize(grid.length(cellWidth), grid.length(cellHeight))),
                    2 * line, highlight);
    }
}

// --- the mouse ---------------------------------------------------------------------------------

void BoardView::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // A gesture whose button went up unseen (the mouse taken away meanwhile) is over.
    if (isGestureActive() && !(event->buttons() & mButton))
        endGesture();
    press(boardPos(event->position()), event->button(), event->modifiers());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (isGestureActive() && (event->buttons() & mButton))
        drag(boardPos(event->position()));
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The release of another button does not end the gesture; only the button that began it does.
    if (isGestureActive() && event->button() == mButton)
        release(boardPos(event->position()));
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click came as a press of its own already.
    event->accept();
}

bool BoardView::isGestureActive() const {
    // The pointer stays set until endGesture, even if the tool stops being active before that, so
    // both are asked.
    return mGesture && mGesture->isActive();
}

BoardTool* BoardView::holder() const {
    // Unlike mGesture, this also finds the mode begun by setMoveBallMode, which no press started.
    const auto active = std::find_if(mTools.begin(), mTools.end(),
                                     [](const BoardTool* each) { return each->isActive(); });
    return active == mTools.end() ? nullptr : *active;
}

void BoardView::press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const BoardPress press{pos, cellAt(pos), button, modifiers,
                           button == Qt::LeftButton ? chosenKind() : CellKind::None};
    // An active tool gets the press before the checks of button, marker and cell below. In
    // move-ball mode any button therefore works, also on top of the marker, and the tool may be
    // handed a negative cell.
    if (BoardTool* active = holder()) {
        active->press(press);
        return;
    }
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // The marker takes the presses inside its square, so that the cells beneath are not painted
    // by accident.
    if (mBallShown && ballMarkerSquare(mMarker).contains(pos))
        return;
    if (press.cell < 0)
        return;
    const QRect before = fillOutline();
    for (BoardTool* each : mTools) {
        if (!each->press(press))
            continue;
        // A tool can use up a press without staying active. Then no gesture is recorded, and the
        // moves and the release that follow are ignored.
        if (each->isActive()) {
            mGesture = each;
            mButton = button;
        }
        break;
    }
    updateOutline(before);
}

void BoardView::drag(QPoint pos) {
    const QRect before = fillOutline();
    mGesture->drag(pos);
    updateOutline(before);
}

void BoardView::release(QPoint pos) {
    mGesture->release(pos);
    endGesture();
}

void BoardView::updateOutline(const QRect& before) {
    const QRect after = fillOutline();
    if (!before.isNull())
        update(roundingReach(before));
    // An unchanged rectangle is covered by the update above already.
    if (!after.isNull() && after != before)
        update(roundingReach(after));
}

QRect BoardView::fillOutline() const {
    // The rectangle of a gesture under way stands before the keyboard's.
    std::optional<CellCorners> corners =
        isGestureActive() ? mGesture->rectangle() : std::optional<CellCorners>();
    for (auto each = mTools.begin(); !corners && each != mTools.end(); ++each)
        corners = (*each)->rectangle();
    if (!corners)
        return QRect();
    // The two cells may be any opposite corners, in either order. With 8 columns, cells 18 (row 2,
    // column 2) and 9 (row 1, column 1) unite to the square of cells 9, 10, 17 and 18.
    return cellRect(corners->corner).united(cellRect(corners->opposite));
}

void BoardView::endGesture() {
    const QRect before = fillOutline();
    mButton = Qt::NoButton;
    // The pointer is cleared before end runs, so whatever end sets off already finds no gesture
    // active. mGesture must be set on entry, as it is used without a check.
    std::exchange(mGesture, nullptr)->end();
    updateOutline(before);
}

// --- the keyboard ------------------------------------------------------------------------------

BoardTool* BoardView::keyTaker(const QKeyEvent& event) const {
    // An active tool that holds the keys keeps them from the others: a key it has no use for goes
    // to no tool at all. An active tool that does not hold them leaves the search below as usual.
    if (BoardTool* active = holder(); active && active->holdsKeys())
        return active->takesKey(event) ? active : nullptr;
    const auto taker = std::find_if(mTools.begin(), mTools.end(),
                                    [&](const BoardTool* each) { return each->takesKey(event); });
    return taker == mTools.end() ? nullptr : *taker;
}

bool BoardView::handlesKey(const QKeyEvent* event) const {
    return keyTaker(*event) != nullptr;
}

bool BoardView::event(QEvent* event) {
    // The keys the board uses are its own while it has the focus, before any shortcut.
    if (event->type() == QEvent::ShortcutOverride && handlesKey(static_cast<QKeyEvent*>(event))) {
        // Accepting the override makes Qt deliver the key as an ordinary press, which then reaches
        // keyPressEvent.
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    BoardTool* taker = keyTaker(*event);
    if (!taker) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const QRect before = fillOutline();
    taker->key(*event);
    updateOutline(before);
}

int BoardView::cursorCell() const {
    return mKeyboard.cell();
}

void BoardView::setCursorCell(int index) {
    const QRect before = fillOutline();
    mKeyboard.setCell(index);
    updateOutline(before);
}

void BoardView::showCursorMove(int from) {
    // The signal brings only the cell that was left; the new one is read from the tool, which must
    // have moved before it emits.
    updateBoard(boardCellRect(from));
    updateBoard(boardCellRect(cursorCell()));
    announceCursor();
}

QList<int> BoardView::selectedCells() const {
    return mKeyboard.selectedCells();
}

void BoardView::dropSelection() {
    const QRect before = fillOutline();
    mKeyboard.dropSelection();
    updateOutline(before);
}

CellKind BoardView::chosenKind() const {
    return mPalette ? mPalette->chosenKind() : CellKind::None;
}

// --- move-ball mode ----------------------------------------------------------------------------

void BoardView::setMoveBallMode(bool on) {
    if (on == mMoveBall.isActive())
        return;
    if (!on) {
        leaveMoveBall();
        return;
    }
    // Moves and releases go to mGesture and not to the holder, so a gesture left running would go
    // on working beside the mode.
    if (isGestureActive())
        endGesture();
    dropSelection();
    mMoveBall.start(mDocument.currentLevel());
    setCursor(Qt::CrossCursor);
    setFocus(Qt::OtherFocusReason);
    update();
}

void BoardView::placeBall(QPoint boardPos, QPoint calculatorPos) {
    mRun([&] {
        // The marker's corner goes to the chosen point; a ball text that changes then places it
        // on the calculator's grid.
        moveMarker(boardPos);
        // This has to follow moveMarker: the other way round, the chosen point would replace the
        // place worked out from the new ball text.
        mDocument.setBall(calculatorPos.x(), calculatorPos.y());
    });
    leaveMoveBall();
    Q_EMIT ballPlaced();
}

void BoardView::cancelMoveBall() {
    leaveMoveBall();
    Q_EMIT moveBallCancelled();
}

void BoardView::leaveMoveBall() {
    mMoveBall.stop();
    unsetCursor();
    update();
}

// --- focus and screen readers ------------------------------------------------------------------

// QWidget's own handlers would repaint the whole view; only the cursor's outline shows the focus.
void BoardView::focusInEvent(QFocusEvent* event) {
    event->accept();
    updateBoard(boardCellRect(cursorCell()));
    announceCursor();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    event->accept();
    updateBoard(boardCellRect(cursorCell()));
}

// Only while a screen reader listens: the events would make the table's interfaces for nothing.
void BoardView::announceCells(int first, int last) {
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent change(this, QAccessibleTableModelChangeEvent::DataChanged);
    // A range of more than one cell is reported as whole rows. Cells 0 to 79 give rows 0 to 9 and
    // columns 0 to 7, while cell 21 alone gives row 2 and column 5.
    change.setFirstRow(first / boardColumns);
    change.setLastRow(last / boardColumns);
    change.setFirstColumn(first == last ? first % boardColumns : 0);
    change.setLastColumn(first == last ? last % boardColumns : boardColumns - 1);
    QAccessible::updateAccessibility(&change);
    if (first == last) {
        // The kind is part of the cell's name.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        // The child number is the cell index, the same numbering announceCursor uses.
        renamed.setChild(first);
        QAccessible::updateAccessibility(&renamed);
    }
}

void BoardView::announceCursor() {
    // Without the focus the cursor can still be moved through setCursorCell; a focus event then
    // would draw the screen reader away from the widget that really has it.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(cursorCell());
    QAccessible::updateAccessibility(&focus);
}

} // namespace krv
