// SPDX-License-Identifier: GPL-2.0-or-later
#include "boardinput.h"

#include "model/editor.h"
#include "shape.h"

#include <QMouseEvent>
#include <QtMath>

namespace krv {

BoardInput::BoardInput(Editor& editor, QWidget* board, Runner run, QObject* parent)
    : QObject(parent)
    , mEditor(editor)
    , mBoard(board)
    , mRun(std::move(run)) {
    // The outline is the board's sibling and lets the mouse through, so presses go on reaching the
    // cells beneath it.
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

// Handled mouse events return true and never reach the cell itself. Moves test buttons(), the set
// held down, while a release must test button(), as the button just released has already left that
// set.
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

// A second button pressed during a gesture is ignored. Ctrl is tested before Shift, so with both
// held the press picks the tool and starts no gesture.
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
    // Each paintCells() call of this stroke carries the same key, which ties them into one step.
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
    // A fast pointer skips cells, so the whole segment since the last position is walked: from x =
    // 10 to x = 100 along one row it meets columns 0, 1, 2 and 3, and with column 0 painted at the
    // press the last three are fresh.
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
        // The last stretch up to the release point is painted before the stroke closes.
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
    // A refused paint ends the gesture; otherwise each further cell crossed could raise the error
    // box again.
    const bool painted = mRun([&] { mEditor.paintCells(cells, mKind, mEditKind, mStrokeKey); });
    if (!painted)
        end();
}

void BoardInput::showOutline(int corner, int opposite) {
    // The corners may come in any order: cells 0 and 9 give 62 x 31 pixels. The outline lives in
    // the board's parent, hence the shift by the board's position.
    const QRect cells = boardCellRect(corner).united(boardCellRect(opposite));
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
