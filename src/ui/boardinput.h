// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardgeometry.h"
#include "model/cellkind.h"
#include "model/history.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>

#include <functional>

class QMouseEvent;
class QWidget;

namespace krv {

class Editor;
class Shape;

/**
 * The mouse on the board. Left button: a press paints the cell under the pointer with the current
 * tool and a drag paints every cell the pointer crosses, the whole stroke one step. Right button:
 * the same with the empty kind. Shift with either button fills the rectangle from the pressed to
 * the released cell, outlined while dragging. Ctrl with either button picks the kind under the
 * pointer as the tool.
 *
 * It watches the cells only: a press on the ball marker, or on the move-ball overlay, never reaches
 * it. A stroke that has started on a cell paints the cells under the marker when it passes over
 * them, as the pointer then draws a line rather than aiming at one cell. A gesture paints the
 * level it began on; another level brought onto the board ends it.
 */
class BoardInput : public QObject {
    Q_OBJECT

public:
    /** Runs one user action, showing what it throws in the error box; true when it succeeded. */
    using Runner = std::function<bool(const std::function<void()>&)>;

    /**
     * Takes the mouse of the cells it watches for `editor`; `board` is the board background, whose
     * corner the cell positions count from. The fill outline is made a child of its parent.
     */
    BoardInput(Editor& editor, QWidget* board, Runner run, QObject* parent = nullptr);

    /** Takes the mouse events of `cell`. */
    void watch(QWidget* cell);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Gesture { None, Stroke, Fill };

    QPoint boardPos(const QMouseEvent* event) const;
    void press(QPoint pos, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void drag(QPoint pos);
    void release(QPoint pos);
    void paint(const QList<int>& cells);
    void showOutline(int corner, int opposite);
    void end();

    Editor& mEditor;
    QPointer<QWidget> mBoard;
    Runner mRun;
    Shape* mOutline = nullptr;

    Gesture mGesture = Gesture::None;
    Qt::MouseButton mButton = Qt::NoButton;
    TCellKind mKind = ckNone;
    EditKind mEditKind = EditKind::Paint;
    quint64 mStrokeKey = 0;
    QPoint mLast;
    int mAnchor = -1;
    QSet<int> mPainted;
};

} // namespace krv
