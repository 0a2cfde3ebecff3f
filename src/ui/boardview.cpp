// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardview.h"

#include "boardaccessible.h"
#include "model/ballscale.h"
#include "model/levelsetdocument.h"
#include "model/strtoint.h"
#include "render/boardcolors.h"
#include "render/boardrenderer.h"
#include "render/devicegrid.h"
#include "toolpalette.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace krv {

namespace {

QRect boardArea() {
    return QRect(0, 0, boardWidth, boardHeight);
}

} // namespace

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
    if (placeBallAcross(mDocument.ballXText()))
        placeBallDown(mDocument.ballYText());
}

BoardView::~BoardView() = default;

QSize BoardView::sizeHint() const {
    return QSize(2 * margin + boardWidth + ballMarkerSize,
                 2 * margin + boardHeight + ballMarkerSize);
}

void BoardView::setBoardPosition(QPoint topLeft) {
    move(topLeft - QPoint(margin, margin));
}

QRect BoardView::boardRect() const {
    return boardArea().translated(margin, margin);
}

QRect BoardView::cellRect(int index) const {
    return boardCellRect(index).translated(margin, margin);
}

QRect BoardView::ballMarkerRect() const {
    return QRect(mMarker + QPoint(margin, margin), QSize(ballMarkerSize, ballMarkerSize));
}

QPoint BoardView::boardPos(QPointF viewPos) const {
    return QPoint(qFloor(viewPos.x()), qFloor(viewPos.y())) - QPoint(margin, margin);
}

void BoardView::updateBoard(QRect rect) {
    // A pixel more all round: at fractional scales an edge rounds to the device pixel beside it.
    update(rect.translated(margin, margin).adjusted(-1, -1, 1, 1));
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
    if (mBallShown)
        updateBoard(QRect(mMarker, QSize(ballMarkerSize, ballMarkerSize)));
    mMarker = boardPos;
    if (mBallShown)
        updateBoard(QRect(mMarker, QSize(ballMarkerSize, ballMarkerSize)));
}

void BoardView::setBallShown(bool shown) {
    if (shown == mBallShown)
        return;
    mBallShown = shown;
    updateBoard(QRect(mMarker, QSize(ballMarkerSize, ballMarkerSize)));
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
        const QRect cell = cellRect(mCursor);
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
    if (isGestureActive() && event->button() == mButton)
        release(boardPos(event->position()));
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click came as a press of its own already.
    event->accept();
}

bool BoardView::isGestureActive() const {
    return mStroke.isActive() || mFill.isActive();
}

void BoardView::press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (mMoveBall.isActive()) {
        // Any button puts the ball's corner where the board was pressed.
        if (boardArea().contains(pos))
            placeBall(pos, MoveBallTool::ballAt(pos));
        return;
    }
    if (isGestureActive() || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    // The marker takes the presses inside its square, so that the cells beneath are not painted
    // by accident.
    if (mBallShown && QRect(mMarker, QSize(ballMarkerSize, ballMarkerSize)).contains(pos))
        return;
    const int cell = cellAt(pos);
    if (cell < 0)
        return;
    dropSelection();
    setCursorCell(cell);
    if (modifiers & Qt::ControlModifier) {
        if (mPalette)
            mPalette->setTool(mDocument.board()[cell]);
        return;
    }
    mButton = button;
    const CellKind kind = button == Qt::LeftButton ? tool() : CellKind::None;
    if (modifiers & Qt::ShiftModifier) {
        mFill.begin(cell, kind);
        updateOutline(QRect());
        return;
    }
    mStroke.begin(pos, cell, kind, button == Qt::LeftButton ? EditKind::Paint : EditKind::Erase);
}

void BoardView::drag(QPoint pos) {
    if (mFill.isActive()) {
        const QRect before = fillOutline();
        mFill.moveTo(pos);
        updateOutline(before);
        return;
    }
    mStroke.moveTo(pos);
}

void BoardView::release(QPoint pos) {
    if (mStroke.isActive())
        mStroke.moveTo(pos);
    else
        mFill.fillTo(pos);
    endGesture();
}

void BoardView::updateOutline(const QRect& before) {
    if (!before.isNull())
        update(before.adjusted(-1, -1, 1, 1));
    update(fillOutline().adjusted(-1, -1, 1, 1));
}

QRect BoardView::fillOutline() const {
    int corner = -1;
    int opposite = -1;
    if (mFill.isActive()) {
        corner = mFill.anchor();
        opposite = mFill.opposite();
    } else if (mSelectionAnchor >= 0) {
        corner = mSelectionAnchor;
        opposite = mCursor;
    }
    if (corner < 0 || opposite < 0)
        return QRect();
    return cellRect(corner).united(cellRect(opposite));
}

void BoardView::endGesture() {
    const QRect outline = fillOutline();
    mButton = Qt::NoButton;
    mStroke.end();
    mFill.end();
    if (!outline.isNull())
        update(outline.adjusted(-1, -1, 1, 1));
}

// --- the keyboard ------------------------------------------------------------------------------

bool BoardView::handlesKey(const QKeyEvent* event) const {
    const QString text = event->text();
    if (!mMoveBall.isActive() && (text == QLatin1String("]") || text == QLatin1String("[")))
        return true;
    // With Ctrl or Alt a key belongs to the menus (Alt+Up moves the level, for one).
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return mMoveBall.isActive();
    case Qt::Key_Escape:
        return mMoveBall.isActive() || mSelectionAnchor >= 0;
    case Qt::Key_Space:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return !mMoveBall.isActive();
    default:
        return false;
    }
}

bool BoardView::event(QEvent* event) {
    // The keys the board uses are its own while it has the focus, before any shortcut.
    if (event->type() == QEvent::ShortcutOverride && handlesKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void BoardView::keyPressEvent(QKeyEvent* event) {
    if (!handlesKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const int key = event->key();
    if (mMoveBall.isActive()) {
        if (mMoveBall.stepForKey(key, shift))
            update();
        else if (key == Qt::Key_Escape)
            cancelMoveBall();
        else
            placeBall(mMoveBall.crossHairOnBoard(), mMoveBall.crossHair());
        return;
    }
    if (event->text() == QLatin1String("]")) {
        stepTool(1);
        return;
    }
    if (event->text() == QLatin1String("[")) {
        stepTool(-1);
        return;
    }
    switch (key) {
    case Qt::Key_Left:
        moveCursor(0, -1, shift);
        break;
    case Qt::Key_Right:
        moveCursor(0, 1, shift);
        break;
    case Qt::Key_Up:
        moveCursor(-1, 0, shift);
        break;
    case Qt::Key_Down:
        moveCursor(1, 0, shift);
        break;
    case Qt::Key_Escape:
        dropSelection();
        break;
    case Qt::Key_Space:
        // A held key paints once: its repeats would only add steps that change nothing.
        if (!event->isAutoRepeat())
            paintAtCursor(tool(), EditKind::Paint);
        break;
    default: // Delete and Backspace
        if (!event->isAutoRepeat())
            paintAtCursor(CellKind::None, EditKind::Erase);
        break;
    }
}

void BoardView::moveCursor(int rows, int columns, bool stretch) {
    if (stretch && mSelectionAnchor < 0) {
        mSelectionAnchor = mCursor;
    } else if (!stretch) {
        dropSelection();
    }
    const int row = std::clamp(mCursor / boardColumns + rows, 0, boardRows - 1);
    const int column = std::clamp(mCursor % boardColumns + columns, 0, boardColumns - 1);
    setCursorCell(row * boardColumns + column);
}

void BoardView::setCursorCell(int index) {
    if (index < 0 || index >= boardCells || index == mCursor)
        return;
    const QRect selectionBefore = fillOutline();
    updateBoard(boardCellRect(mCursor));
    mCursor = index;
    updateBoard(boardCellRect(mCursor));
    if (mSelectionAnchor >= 0) {
        update(selectionBefore.adjusted(-1, -1, 1, 1));
        update(fillOutline().adjusted(-1, -1, 1, 1));
    }
    announceCursor();
}

QList<int> BoardView::selectedCells() const {
    if (mSelectionAnchor < 0)
        return {};
    return cellRectangle(mSelectionAnchor, mCursor);
}

void BoardView::dropSelection() {
    if (mSelectionAnchor < 0)
        return;
    update(fillOutline().adjusted(-1, -1, 1, 1));
    mSelectionAnchor = -1;
}

void BoardView::paintAtCursor(CellKind kind, EditKind editKind) {
    if (isGestureActive())
        return;
    const QList<int> selection = selectedCells();
    if (selection.isEmpty()) {
        mRun([&] { mDocument.paintCells({mCursor}, kind, editKind); });
    } else {
        mRun([&] { mDocument.paintCells(selection, kind, EditKind::Fill); });
        dropSelection();
    }
    mDocument.closeStep();
}

void BoardView::stepTool(int step) {
    if (!mPalette)
        return;
    const int image = (cellToImage(tool()) + step + cellKindCount) % cellKindCount;
    mPalette->setTool(imageToCell(image));
}

CellKind BoardView::tool() const {
    return mPalette ? mPalette->tool() : CellKind::None;
}

// --- move-ball mode ----------------------------------------------------------------------------

void BoardView::setMoveBallMode(bool on) {
    if (on == mMoveBall.isActive())
        return;
    if (!on) {
        leaveMoveBall();
        return;
    }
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
    updateBoard(boardCellRect(mCursor));
    announceCursor();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    event->accept();
    updateBoard(boardCellRect(mCursor));
}

// Only while a screen reader listens: the events would make the table's interfaces for nothing.
void BoardView::announceCells(int first, int last) {
    if (!QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent change(this, QAccessibleTableModelChangeEvent::DataChanged);
    change.setFirstRow(first / boardColumns);
    change.setLastRow(last / boardColumns);
    change.setFirstColumn(first == last ? first % boardColumns : 0);
    change.setLastColumn(first == last ? last % boardColumns : boardColumns - 1);
    QAccessible::updateAccessibility(&change);
    if (first == last) {
        // The kind is part of the cell's name.
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        renamed.setChild(first);
        QAccessible::updateAccessibility(&renamed);
    }
}

void BoardView::announceCursor() {
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(mCursor);
    QAccessible::updateAccessibility(&focus);
}

} // namespace krv
