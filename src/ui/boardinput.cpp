// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardinput.h"

#include "boardcell.h"
#include "model/editor.h"
#include "shape.h"

#include <QMouseEvent>
#include <QtMath>

#include <algorithm>
#include <cstdlib>

namespace krv {

namespace {

// The width and height the 80 cells cover: the last column and row reach a cell's size past
// their pitch.
constexpr int CellsWidth = BoardCell::PitchX * (BoardColumns - 1) + BoardCell::Width;
constexpr int CellsHeight = BoardCell::PitchY * (BoardRows - 1) + BoardCell::Height;

int cellIndex(int row, int column) {
    return row * BoardColumns + column;
}

QRect cellRect(int index) {
    return QRect(BoardCell::PitchX * (index % BoardColumns),
                 BoardCell::PitchY * (index / BoardColumns), BoardCell::Width, BoardCell::Height);
}

} // namespace

int CellAt(QPoint boardPos) {
    if (boardPos.x() < 0 || boardPos.y() < 0 || boardPos.x() >= CellsWidth ||
        boardPos.y() >= CellsHeight)
        return -1;
    return NearestCell(boardPos);
}

int NearestCell(QPoint boardPos) {
    const int column = std::clamp(boardPos.x(), 0, CellsWidth - 1) / BoardCell::PitchX;
    const int row = std::clamp(boardPos.y(), 0, CellsHeight - 1) / BoardCell::PitchY;
    return cellIndex(std::min(row, BoardRows - 1), std::min(column, BoardColumns - 1));
}

QList<int> CellsAlong(QPoint from, QPoint to) {
    // Every pixel of the segment, as Bresenham's line visits them, mapped to its cell. A cell is
    // far wider than a pixel, so no cell the segment crosses is skipped.
    QList<int> cells;
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint p = from;
    for (;;) {
        // A straight line leaves a rectangle for good, so a cell met once is never met again
        // further on.
        const int cell = CellAt(p);
        if (cell >= 0 && (cells.isEmpty() || cells.constLast() != cell))
            cells.append(cell);
        if (p == to)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.rx() += stepX;
        }
        if (twice <= dx) {
            error += dx;
            p.ry() += stepY;
        }
    }
    return cells;
}

QList<int> CellRectangle(int corner, int opposite) {
    const int top = std::min(corner, opposite) / BoardColumns;
    const int bottom = std::max(corner, opposite) / BoardColumns;
    const int left = std::min(corner % BoardColumns, opposite % BoardColumns);
    const int right = std::max(corner % BoardColumns, opposite % BoardColumns);
    QList<int> cells;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column)
            cells.append(cellIndex(row, column));
    }
    return cells;
}

BoardInput::BoardInput(Editor& editor, QWidget* board, Runner run, QObject* parent)
    : QObject(parent)
    , mEditor(editor)
    , mBoard(board)
    , mRun(std::move(run)) {
    mOutline = new Shape(board->parentWidget());
    mOutline->setObjectName(QStringLiteral("fillOutline"));
    mOutline->setAttribute(Qt::WA_TransparentForMouseEvents);
    mOutline->hide();
    // A gesture paints the level it began on: another level on the board ends it.
    connect(&editor, &Editor::boardRefreshed, this, [this] {
        if (mGesture != Gesture::None)
            end();
    });
}

void BoardInput::watch(QWidget* cell) {
    cell->installEventFilter(this);
}

bool BoardInput::eventFilter(QObject* watched, QEvent* event) {
    Q_UNUSED(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A gesture whose button went up unseen (the mouse taken away meanwhile) is over.
        if (mGesture != Gesture::None && !(mouse->buttons() & mButton))
            end();
        press(boardPos(mouse), mouse->button(), mouse->modifiers());
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mGesture != Gesture::None && (mouse->buttons() & mButton))
            drag(boardPos(mouse));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mGesture != Gesture::None && mouse->button() == mButton)
            release(boardPos(mouse));
        return true;
    }
    case QEvent::MouseButtonDblClick:
        // The second press of a double click came as a press of its own already.
        return true;
    default:
        return false;
    }
}

QPoint BoardInput::boardPos(const QMouseEvent* event) const {
    // After a press the cell pressed keeps the mouse, so positions are taken from the screen.
    const QPointF pos = mBoard->mapFromGlobal(event->globalPosition());
    return QPoint(qFloor(pos.x()), qFloor(pos.y()));
}

void BoardInput::press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    if (mGesture != Gesture::None || (button != Qt::LeftButton && button != Qt::RightButton))
        return;
    const int cell = NearestCell(pos);
    if (modifiers & Qt::ControlModifier) {
        const TCellKind kind = mEditor.board()[cell];
        mRun([&] { mEditor.SelectTool(kind); });
        return;
    }
    mButton = button;
    mKind = button == Qt::LeftButton ? mEditor.curTool() : ckNone;
    if (modifiers & Qt::ShiftModifier) {
        mGesture = Gesture::Fill;
        mAnchor = cell;
        showOutline(cell, cell);
        return;
    }
    mGesture = Gesture::Stroke;
    mEditKind = button == Qt::LeftButton ? EditKind::Paint : EditKind::Erase;
    mStrokeKey = mEditor.newStrokeKey();
    mPainted.clear();
    mLast = pos;
    paint({cell});
}

void BoardInput::drag(QPoint pos) {
    if (mGesture == Gesture::Fill) {
        showOutline(mAnchor, NearestCell(pos));
        return;
    }
    QList<int> fresh;
    for (const int cell : CellsAlong(mLast, pos)) {
        if (!mPainted.contains(cell))
            fresh.append(cell);
    }
    mLast = pos;
    if (!fresh.isEmpty())
        paint(fresh);
}

void BoardInput::release(QPoint pos) {
    if (mGesture == Gesture::Stroke) {
        drag(pos);
    } else if (mGesture == Gesture::Fill) {
        const QList<int> cells = CellRectangle(mAnchor, NearestCell(pos));
        const TCellKind kind = mKind;
        mRun([&] { mEditor.paintCells(cells, kind, EditKind::Fill); });
    }
    end();
}

void BoardInput::paint(const QList<int>& cells) {
    for (const int cell : cells)
        mPainted.insert(cell);
    const bool painted = mRun([&] { mEditor.paintCells(cells, mKind, mEditKind, mStrokeKey); });
    if (!painted)
        end();
}

void BoardInput::showOutline(int corner, int opposite) {
    const QRect cells = cellRect(corner).united(cellRect(opposite));
    mOutline->setGeometry(cells.translated(mBoard->pos()));
    mOutline->raise();
    mOutline->show();
}

void BoardInput::end() {
    mGesture = Gesture::None;
    mButton = Qt::NoButton;
    mOutline->hide();
    mPainted.clear();
    mEditor.closeStep();
}

} // namespace krv
