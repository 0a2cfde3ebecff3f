// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardview.h"

#include "boardaccessible.h"
#include "model/ballscale.h"
#include "model/levelsetdocument.h"
#include "model/strtoint.h"
#include "toolpalette.h"
#include "uistyle.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace krv {

namespace {

// The board stands for the calculator's screen: its background, frame, outlines and marker keep
// their colours in every palette, as the cell pictures do. The cursor and the cross-hair are the
// program's own marks and take the palette's highlight.
const QColor inkColour(0, 0, 0);
const QColor markerColour(0, 128, 0);

/** How many steps of the cross-hair one arrow key makes with Shift. */
constexpr int longStep = 10;

/**
 * Places logical pixels of the view on whole device pixels, every edge rounded the same way, so
 * that neighbouring parts meet and a line has the same width wherever it lies.
 */
class DeviceGrid {
public:
    explicit DeviceGrid(const QTransform& toDevice)
        : mToDevice(toDevice) {}

    qreal scale() const { return mToDevice.m11(); }
    int x(qreal logicalX) const {
        return roundToPixel(mToDevice.m11() * logicalX + mToDevice.dx());
    }
    int y(qreal logicalY) const {
        return roundToPixel(mToDevice.m22() * logicalY + mToDevice.dy());
    }
    QPoint point(QPoint logical) const { return QPoint(x(logical.x()), y(logical.y())); }
    /** The device pixels from the rounded left and top edge to the rounded right and bottom. */
    QRect rect(const QRect& logical) const {
        return QRect(point(logical.topLeft()),
                     QPoint(x(logical.x() + logical.width()), y(logical.y() + logical.height())) -
                         QPoint(1, 1));
    }
    /** `logical` pixels, as a whole number of device pixels. */
    int length(int logical) const { return qRound(logical * scale()); }
    /** A thin line: one device pixel up to twice the scale, then more, and never fractional. */
    int lineWidth() const { return std::max(1, int(scale())); }

private:
    static int roundToPixel(qreal value) { return int(std::floor(value + 0.5)); }

    QTransform mToDevice;
};

/** An outline `width` pixels wide along the inside of `rect`. */
void drawOutline(QPainter& painter, const QRect& rect, int width, const QColor& colour) {
    painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.bottom() - width + 1, rect.width(), width), colour);
    painter.fillRect(QRect(rect.left(), rect.top(), width, rect.height()), colour);
    painter.fillRect(QRect(rect.right() - width + 1, rect.top(), width, rect.height()), colour);
}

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
    setAccessibleName(QStringLiteral("Board"));
    setAccessibleDescription(
        QStringLiteral("Arrow keys move, Space paints, Delete erases, Shift with the arrows "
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
    if (mGesture != Gesture::None)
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

const QImage& BoardView::brickStrip(int image, qreal scale) {
    const quint64 key = quint64(qRound(scale * 1000)) << 8 | quint64(image);
    auto found = mStrips.constFind(key);
    if (found != mStrips.constEnd())
        return *found;

    const QImage picture =
        brickPicture(image).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int side = qRound(picture.width() * scale);
    QImage scaled;
    if (qFuzzyCompare(scale, std::round(scale))) {
        scaled = picture.scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    } else {
        // Pixel art at a fractional scale: each pixel is first made a whole block of device
        // pixels and only then smoothed down, so that every brick pixel comes out the same size,
        // its edges softened by at most one device pixel.
        const int whole = int(std::ceil(scale));
        scaled = picture
                     .scaled(picture.width() * whole, picture.height() * whole,
                             Qt::IgnoreAspectRatio, Qt::FastTransformation)
                     .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // The cell shows the middle band of the square picture, where the brick is drawn.
    const int band = (picture.height() - cellHeight) / 2;
    const int top = qRound(band * scale);
    return *mStrips.insert(key, scaled.copy(0, top, side, qRound(cellHeight * scale)));
}

void BoardView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Everything below is drawn in device pixels, each edge rounded by the one grid.
    const QTransform toDevice = painter.deviceTransform();
    const DeviceGrid grid(toDevice);
    const qreal scale = grid.scale();
    painter.setWorldTransform(toDevice.inverted());
    const QRect dirty = event->rect().adjusted(-1, -1, 1, 1);
    const int line = grid.lineWidth();

    // The board background with its frame; the cells lie above it, each later one above the
    // earlier where they overlap.
    const QRect board = grid.rect(boardRect());
    painter.fillRect(board, formColor());
    drawOutline(painter, board, line, inkColour);
    const Board& cells = mDocument.board();
    for (int index = 0; index < boardCells; ++index) {
        const QRect cell = cellRect(index);
        if (cell.intersects(dirty))
            painter.drawImage(grid.point(cell.topLeft()),
                              brickStrip(cellToImage(cells[index]), scale));
    }

    if (mBallShown) {
        // The ring's 2-pixel pen is centred on its path, so the ring fills the square to its
        // edges.
        const QRect square = ballMarkerRect();
        const QRectF ring(grid.x(square.x()), grid.y(square.y()), grid.length(ballMarkerSize),
                          grid.length(ballMarkerSize));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(markerColour, 2 * scale));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring.adjusted(scale, scale, -scale, -scale));
        painter.setRenderHint(QPainter::Antialiasing, false);
    }

    const QRect outline = fillOutline();
    if (!outline.isNull())
        drawOutline(painter, grid.rect(outline), line, inkColour);

    const QColor highlight = palette().color(QPalette::Highlight);
    if (mMoveBall) {
        const QPoint at =
            grid.point(boardRect().topLeft() + QPoint(ballColumnToBoard(mCrossHair.x()).value_or(0),
                                                      ballRowToBoard(mCrossHair.y()).value_or(0)));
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
    if (mGesture != Gesture::None && !(event->buttons() & mButton))
        endGesture();
    press(boardPos(event->position()), event->button(), event->modifiers());
}

void BoardView::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (mGesture != Gesture::None && (event->buttons() & mButton))
        drag(boardPos(event->position()));
}

void BoardView::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (mGesture != Gesture::None && event->button() == mButton)
        release(boardPos(event->position()));
}

void BoardView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click came as a press of its own already.
    event->accept();
}

void BoardView::press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (mMoveBall) {
        // Any button puts the ball's corner where the board was pressed.
        if (boardArea().contains(pos))
            placeBall(pos, QPoint(boardToBallColumn(pos.x()), boardToBallRow(pos.y())));
        return;
    }
    if (mGesture != Gesture::None || (button != Qt::LeftButton && button != Qt::RightButton))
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
    mKind = button == Qt::LeftButton ? tool() : CellKind::None;
    if (modifiers & Qt::ShiftModifier) {
        mGesture = Gesture::Fill;
        showOutline(cell, cell);
        return;
    }
    mGesture = Gesture::Stroke;
    mEditKind = button == Qt::LeftButton ? EditKind::Paint : EditKind::Erase;
    mStrokeKey = mDocument.newStrokeKey();
    mPainted.clear();
    mLast = pos;
    paintStroke({cell});
}

void BoardView::drag(QPoint pos) {
    if (mGesture == Gesture::Fill) {
        showOutline(mFillAnchor, nearestCell(pos));
        return;
    }
    QList<int> fresh;
    for (const int cell : cellsAlong(mLast, pos)) {
        if (!mPainted.contains(cell))
            fresh.append(cell);
    }
    mLast = pos;
    if (!fresh.isEmpty())
        paintStroke(fresh);
}

void BoardView::release(QPoint pos) {
    if (mGesture == Gesture::Stroke) {
        drag(pos);
    } else if (mGesture == Gesture::Fill) {
        const QList<int> cells = cellRectangle(mFillAnchor, nearestCell(pos));
        const CellKind kind = mKind;
        mRun([&] { mDocument.paintCells(cells, kind, EditKind::Fill); });
    }
    endGesture();
}

void BoardView::paintStroke(const QList<int>& cells) {
    for (const int cell : cells)
        mPainted.insert(cell);
    const bool painted = mRun([&] { mDocument.paintCells(cells, mKind, mEditKind, mStrokeKey); });
    if (!painted)
        endGesture();
}

void BoardView::showOutline(int corner, int opposite) {
    const QRect before = fillOutline();
    mFillAnchor = corner;
    mFillOpposite = opposite;
    if (!before.isNull())
        update(before.adjusted(-1, -1, 1, 1));
    update(fillOutline().adjusted(-1, -1, 1, 1));
}

QRect BoardView::fillOutline() const {
    int corner = -1;
    int opposite = -1;
    if (mGesture == Gesture::Fill) {
        corner = mFillAnchor;
        opposite = mFillOpposite;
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
    mGesture = Gesture::None;
    mButton = Qt::NoButton;
    mFillAnchor = mFillOpposite = -1;
    mPainted.clear();
    if (!outline.isNull())
        update(outline.adjusted(-1, -1, 1, 1));
    mDocument.closeStep();
}

// --- the keyboard ------------------------------------------------------------------------------

bool BoardView::handlesKey(const QKeyEvent* event) const {
    const QString text = event->text();
    if (!mMoveBall && (text == QLatin1String("]") || text == QLatin1String("[")))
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
        return mMoveBall;
    case Qt::Key_Escape:
        return mMoveBall || mSelectionAnchor >= 0;
    case Qt::Key_Space:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return !mMoveBall;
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
    if (mMoveBall) {
        const int step = shift ? longStep : 1;
        if (key == Qt::Key_Left)
            moveCrossHair(-step, 0);
        else if (key == Qt::Key_Right)
            moveCrossHair(step, 0);
        else if (key == Qt::Key_Up)
            moveCrossHair(0, -step);
        else if (key == Qt::Key_Down)
            moveCrossHair(0, step);
        else if (key == Qt::Key_Escape)
            cancelMoveBall();
        else
            placeBall(QPoint(*ballColumnToBoard(mCrossHair.x()), *ballRowToBoard(mCrossHair.y())),
                      mCrossHair);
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
    if (mGesture != Gesture::None)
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
    if (on == mMoveBall)
        return;
    if (!on) {
        leaveMoveBall();
        return;
    }
    if (mGesture != Gesture::None)
        endGesture();
    dropSelection();
    mMoveBall = true;
    // The cross-hair starts at the ball, or at the nearest point of the board when the ball lies
    // off it.
    const Level& level = mDocument.currentLevel();
    mCrossHair =
        QPoint(std::min(int(level.ballX), maxBallColumn), std::min(int(level.ballY), maxBallRow));
    setCursor(Qt::CrossCursor);
    setFocus(Qt::OtherFocusReason);
    update();
}

void BoardView::moveCrossHair(int across, int down) {
    mCrossHair = QPoint(std::clamp(mCrossHair.x() + across, 0, maxBallColumn),
                        std::clamp(mCrossHair.y() + down, 0, maxBallRow));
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
    mMoveBall = false;
    unsetCursor();
    update();
}

// --- focus and screen readers ------------------------------------------------------------------

void BoardView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    updateBoard(boardCellRect(mCursor));
    announceCursor();
}

void BoardView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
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
