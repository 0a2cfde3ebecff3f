// SPDX-License-Identifier: GPL-2.0-or-later
// The mouse on the board: the cell arithmetic on its own, then each gesture through the real
// window, as the window system delivers it, with its undo and redo.

#include "boardcell.h"
#include "boardinput.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QToolButton>

using namespace krv;
using krv::test::cellName;
using krv::test::EditorWindows;

namespace {

int cell(int row, int columnDigit) {
    return row * BoardColumns + columnDigit - 1;
}

/** The mouse of the window, at positions of the client area. */
struct Mouse {
    EditorWindows& w;

    QPoint at(QPoint client) const { return w.client()->mapTo(&w.window, client); }
    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(w.window.windowHandle(), button, modifiers, at(pos));
    }
    void move(QPoint pos) { QTest::mouseMove(w.window.windowHandle(), at(pos)); }
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseRelease(w.window.windowHandle(), button, modifiers, at(pos));
    }
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(w.window.windowHandle(), button, modifiers, at(pos));
    }
    /** A press at `from`, one motion event at `to` and the release there. */
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = {}) {
        press(from, button, modifiers);
        move(to);
        release(to, button, modifiers);
    }
    QPoint centreOf(int index) const { return w.find(cellName(index))->geometry().center(); }
    void clickControl(const QString& name) { click(w.find(name)->geometry().center()); }
};

QList<int> cellsHolding(const Editor& editor, TCellKind kind) {
    QList<int> cells;
    for (int index = 0; index < BoardCells; ++index) {
        if (editor.board()[index] == kind)
            cells.append(index);
    }
    return cells;
}

QList<int> range(int first, int last) {
    QList<int> cells;
    for (int index = first; index <= last; ++index)
        cells.append(index);
    return cells;
}

/** Undo takes the whole gesture back in one step, and Redo does it again. */
void checkOneStep(Editor& editor, const QString& name, const TBoard& before) {
    const TBoard after = editor.board();
    QCOMPARE(editor.undoName(), name);
    editor.undo();
    QCOMPARE(editor.board(), before);
    editor.redo();
    QCOMPARE(editor.board(), after);
    QVERIFY(!editor.canRedo());
}

} // namespace

class TestBoardInput : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellAt_data();
    void cellAt();
    void cellsAlong_data();
    void cellsAlong();
    void cellRectangle();

    void fastDragPaintsEveryCell_data();
    void fastDragPaintsEveryCell();
    void strokeOfManyMotions();
    void clickIsAnEdit();
    void gestureEndsWithItsLevel();
    void rightDragErases();
    void shiftDragFills_data();
    void shiftDragFills();
    void ctrlClickPicks();
    void ballMarker();
    void moveBallMode();
};

void TestBoardInput::cellAt_data() {
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("cell");
    QTest::newRow("top-left corner") << QPoint(0, 0) << 0;
    QTest::newRow("last pixel of column 1 alone") << QPoint(29, 0) << 0;
    // The 2-pixel strip where columns 1 and 2 overlap, and the 1-pixel strip of rows 0 and 1:
    // the cell drawn on top, right or below, takes it.
    QTest::newRow("across overlap, first pixel") << QPoint(30, 5) << 1;
    QTest::newRow("across overlap, second pixel") << QPoint(31, 5) << 1;
    QTest::newRow("down overlap") << QPoint(5, 15) << 8;
    QTest::newRow("last column's own width") << QPoint(241, 0) << 7;
    QTest::newRow("bottom row's last line") << QPoint(0, 150) << 72;
    QTest::newRow("bottom-right") << QPoint(241, 150) << 79;
    QTest::newRow("right of the cells") << QPoint(242, 0) << -1;
    QTest::newRow("below the cells") << QPoint(0, 151) << -1;
    QTest::newRow("left of the board") << QPoint(-1, 10) << -1;
    QTest::newRow("above the board") << QPoint(10, -1) << -1;
}

void TestBoardInput::cellAt() {
    QFETCH(QPoint, pos);
    QFETCH(int, cell);
    QCOMPARE(CellAt(pos), cell);
    if (cell >= 0)
        QCOMPARE(NearestCell(pos), cell);
}

void TestBoardInput::cellsAlong_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<int>>("cells");
    QTest::newRow("one point") << QPoint(40, 20) << QPoint(40, 20) << QList<int>{9};
    QTest::newRow("across four columns")
        << QPoint(16, 52) << QPoint(106, 52) << QList<int>{24, 25, 26, 27};
    QTest::newRow("backwards") << QPoint(106, 52) << QPoint(16, 52) << QList<int>{27, 26, 25, 24};
    QTest::newRow("down a column")
        << QPoint(200, 1) << QPoint(200, 149) << QList<int>{6, 14, 22, 30, 38, 46, 54, 62, 70, 78};
    // A shallow diagonal passes through the cells between its ends, not only those diagonal to
    // each other.
    QTest::newRow("shallow diagonal")
        << QPoint(5, 5) << QPoint(95, 25) << QList<int>{0, 1, 9, 10, 11};
    QTest::newRow("off the board and back") << QPoint(-50, 7) << QPoint(300, 7) << range(0, 7);
    QTest::newRow("wholly off the board") << QPoint(-50, -7) << QPoint(300, -7) << QList<int>{};
}

void TestBoardInput::cellsAlong() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<int>, cells);
    QCOMPARE(CellsAlong(from, to), cells);
}

void TestBoardInput::cellRectangle() {
    QCOMPARE(CellRectangle(cell(2, 2), cell(3, 4)),
             (QList<int>{cell(2, 2), cell(2, 3), cell(2, 4), cell(3, 2), cell(3, 3), cell(3, 4)}));
    // The corners may be given in any order.
    QCOMPARE(CellRectangle(cell(3, 4), cell(2, 2)), CellRectangle(cell(2, 2), cell(3, 4)));
    QCOMPARE(CellRectangle(cell(2, 8), cell(3, 7)), CellRectangle(cell(2, 7), cell(3, 8)));
    QCOMPARE(CellRectangle(cell(5, 5), cell(5, 5)), QList<int>{cell(5, 5)});
    QCOMPARE(CellRectangle(0, 79).size(), BoardCells);
}

void TestBoardInput::fastDragPaintsEveryCell_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("painted");
    QTest::newRow("four columns") << cell(3, 1) << cell(3, 4)
                                  << QList<int>{cell(3, 1), cell(3, 2), cell(3, 3), cell(3, 4)};
    QTest::newRow("right to left")
        << cell(6, 8) << cell(6, 5) << QList<int>{cell(6, 5), cell(6, 6), cell(6, 7), cell(6, 8)};
    QTest::newRow("seven rows down")
        << cell(2, 6) << cell(8, 6) << QList<int>{cell(2, 6), cell(3, 6), cell(4, 6), cell(5, 6),
                                                  cell(6, 6), cell(7, 6), cell(8, 6)};
}

// A fast drag comes as a press, one motion event far away and the release: every cell between is
// painted all the same, in one step.
void TestBoardInput::fastDragPaintsEveryCell() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, painted);
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    mouse.clickControl(QStringLiteral("btnLock"));
    const TBoard before = editor.board();

    mouse.drag(mouse.centreOf(from), mouse.centreOf(to));
    QCOMPARE(cellsHolding(editor, ckLock), painted);
    for (int index : painted)
        QCOMPARE(qobject_cast<BoardCell*>(w.find(cellName(index)))->image(), CellToImage(ckLock));
    QCOMPARE(w.panel(0), QStringLiteral("Modified"));
    checkOneStep(editor, QStringLiteral("Paint"), before);
    QCOMPARE(w.watcher.unexpected, 0);
}

// Motion events leaving and coming back to cells already painted add nothing twice; the stroke
// stays one step, and the next press starts a new one.
void TestBoardInput::strokeOfManyMotions() {
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    mouse.clickControl(QStringLiteral("btnKey"));
    const QPoint start = mouse.centreOf(cell(0, 1));
    mouse.press(start);
    for (QPoint pos : {mouse.centreOf(cell(1, 1)), start, mouse.centreOf(cell(0, 3)),
                       QPoint(400, start.y()), mouse.centreOf(cell(0, 2))})
        mouse.move(pos);
    mouse.release(mouse.centreOf(cell(0, 2)));
    // Off the board the pointer paints nothing; on its way back in it paints what it crosses.
    const QList<int> stroke = cellsHolding(editor, ckKey);
    QCOMPARE(stroke, range(0, 8));
    QCOMPARE(editor.undoName(), QStringLiteral("Paint"));

    mouse.click(mouse.centreOf(cell(9, 8)));
    QCOMPARE(editor.board()[79], ckKey);
    editor.undo();
    QCOMPARE(cellsHolding(editor, ckKey), stroke);
    editor.undo();
    QVERIFY(cellsHolding(editor, ckKey).isEmpty());
    QVERIFY(!editor.canUndo());
}

// A click paints one cell and is an edit even where the cell already holds the kind.
void TestBoardInput::clickIsAnEdit() {
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    mouse.click(mouse.centreOf(cell(4, 4)));
    QCOMPARE(cellsHolding(editor, ckNone).size(), BoardCells);
    QCOMPARE(w.panel(0), QStringLiteral("Modified"));
    QCOMPARE(editor.undoName(), QStringLiteral("Paint"));
    mouse.clickControl(QStringLiteral("btnLock"));
    mouse.click(mouse.centreOf(cell(4, 4)));
    mouse.click(mouse.centreOf(cell(4, 5)));
    QCOMPARE(cellsHolding(editor, ckLock), (QList<int>{cell(4, 4), cell(4, 5)}));
    // Each click a step of its own.
    editor.undo();
    QCOMPARE(cellsHolding(editor, ckLock), QList<int>{cell(4, 4)});
}

// Another level brought onto the board halfway through a gesture ends it: the rest of the drag
// paints nothing there.
void TestBoardInput::gestureEndsWithItsLevel() {
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    mouse.clickControl(QStringLiteral("btnLock"));
    mouse.press(mouse.centreOf(cell(2, 1)));
    editor.AddLevel();
    mouse.move(mouse.centreOf(cell(2, 8)));
    mouse.release(mouse.centreOf(cell(2, 8)));
    QVERIFY(cellsHolding(editor, ckLock).isEmpty());
    editor.PreviousLevel();
    QCOMPARE(cellsHolding(editor, ckLock), QList<int>{cell(2, 1)});

    mouse.press(mouse.centreOf(cell(3, 1)), Qt::LeftButton, Qt::ShiftModifier);
    editor.NextLevel();
    mouse.release(mouse.centreOf(cell(4, 4)), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(cellsHolding(editor, ckLock).isEmpty());
    QVERIFY(!w.find(QStringLiteral("fillOutline"))->isVisible());
}

void TestBoardInput::rightDragErases() {
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    editor.paintCells(range(0, BoardCells - 1), ckBlocker, EditKind::Fill);
    editor.closeStep();
    mouse.clickControl(QStringLiteral("btnKey"));
    const TBoard before = editor.board();

    mouse.drag(mouse.centreOf(cell(5, 8)), mouse.centreOf(cell(5, 2)), Qt::RightButton);
    QCOMPARE(cellsHolding(editor, ckNone), range(cell(5, 2), cell(5, 8)));
    QCOMPARE(qobject_cast<BoardCell*>(w.find(QStringLiteral("dia55")))->image(),
             CellToImage(ckNone));
    // The tool stays as it was.
    QCOMPARE(editor.curTool(), ckKey);
    QCOMPARE(cellsHolding(editor, ckKey), QList<int>{});
    checkOneStep(editor, QStringLiteral("Erase"), before);
}

void TestBoardInput::shiftDragFills_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("kind");
    QTest::newRow("left") << Qt::LeftButton << int(ckSpot);
    QTest::newRow("right") << Qt::RightButton << int(ckNone);
}

// Shift with either button fills the rectangle from the pressed cell to the released one,
// outlined while the button is held; the cells the pointer crossed on its way do not count.
void TestBoardInput::shiftDragFills() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, kind);
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    editor.paintCells(range(0, BoardCells - 1), ckBlocker, EditKind::Fill);
    editor.closeStep();
    mouse.clickControl(QStringLiteral("btnSpot"));
    const TBoard before = editor.board();
    auto* outline = w.find(QStringLiteral("fillOutline"));

    mouse.press(mouse.centreOf(cell(4, 5)), button, Qt::ShiftModifier);
    mouse.move(mouse.centreOf(cell(9, 8)));
    mouse.move(mouse.centreOf(cell(2, 2)));
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->geometry(), w.find(QStringLiteral("dia22"))
                                      ->geometry()
                                      .united(w.find(QStringLiteral("dia45"))->geometry()));
    QCOMPARE(editor.board(), before);
    mouse.release(mouse.centreOf(cell(2, 2)), button, Qt::ShiftModifier);
    QVERIFY(!outline->isVisible());

    QCOMPARE(cellsHolding(editor, TCellKind(kind)), CellRectangle(cell(2, 2), cell(4, 5)));
    QCOMPARE(cellsHolding(editor, ckBlocker).size(), BoardCells - 12);
    checkOneStep(editor, QStringLiteral("Fill Rectangle"), before);
}

void TestBoardInput::ctrlClickPicks() {
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    editor.paintCells({cell(7, 3)}, ckChSlash, EditKind::Paint);
    editor.setModified(false);
    const bool couldUndo = editor.canUndo();
    const QString undoName = editor.undoName();

    mouse.click(mouse.centreOf(cell(7, 3)), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(editor.curTool(), ckChSlash);
    QVERIFY(w.find<QToolButton>(QStringLiteral("btnChSlash"))->isChecked());
    QVERIFY(!w.find<QToolButton>(QStringLiteral("btnNone"))->isChecked());
    // Picking is no edit.
    QCOMPARE(editor.board()[cell(7, 3)], ckChSlash);
    QCOMPARE(editor.canUndo(), couldUndo);
    QCOMPARE(editor.undoName(), undoName);
    QCOMPARE(w.panel(0), QStringLiteral("Up To Date"));

    // An empty cell picks the empty kind, with the right button too; a drag picks no more.
    mouse.drag(mouse.centreOf(cell(0, 1)), mouse.centreOf(cell(7, 3)), Qt::RightButton,
               Qt::ControlModifier);
    QCOMPARE(editor.curTool(), ckNone);
    QVERIFY(w.find<QToolButton>(QStringLiteral("btnNone"))->isChecked());
    QCOMPARE(editor.board()[cell(7, 3)], ckChSlash);
    QCOMPARE(w.panel(0), QStringLiteral("Up To Date"));
}

// The marker takes the presses inside its square: no gesture starts there. A stroke started on
// a cell paints the cells under the marker as it passes.
void TestBoardInput::ballMarker() {
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    mouse.clickControl(QStringLiteral("btnLock"));
    const QRect ball = w.find(QStringLiteral("ball"))->geometry();
    QVERIFY(ball.intersects(w.find(QStringLiteral("dia01"))->geometry()));

    mouse.drag(ball.center(), mouse.centreOf(cell(0, 4)));
    mouse.drag(ball.center(), mouse.centreOf(cell(0, 4)), Qt::LeftButton, Qt::ShiftModifier);
    mouse.click(ball.center(), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(cellsHolding(editor, ckNone).size(), BoardCells);
    QCOMPARE(editor.curTool(), ckLock);
    QCOMPARE(w.panel(0), QStringLiteral("Up To Date"));

    mouse.drag(mouse.centreOf(cell(0, 3)), ball.topLeft() + QPoint(1, 1));
    QCOMPARE(cellsHolding(editor, ckLock), (QList<int>{cell(0, 1), cell(0, 2), cell(0, 3)}));
    QCOMPARE(editor.undoName(), QStringLiteral("Paint"));
}

void TestBoardInput::moveBallMode() {
    EditorWindows w;
    Mouse mouse{w};
    Editor& editor = w.window.editor();
    auto* scrn = w.find(QStringLiteral("scrn"));
    auto* ball = w.find(QStringLiteral("ball"));
    const QPoint ballAt = ball->pos();
    const QString message = w.panel(1);

    mouse.clickControl(QStringLiteral("Button1"));
    QVERIFY(scrn->isVisible());
    QVERIFY(w.panel(1) != message);
    QCOMPARE(scrn->cursor().shape(), Qt::CrossCursor);
    QCOMPARE(w.window.childAt(w.client()->mapTo(&w.window, mouse.centreOf(cell(5, 5)))), scrn);
    // Esc ends the mode with the focus in a text field too.
    auto* field = w.find<QLineEdit>(QStringLiteral("edtLevelName"));
    mouse.click(field->geometry().center());
    QVERIFY(field->hasFocus());
    QTest::keyClick(field, Qt::Key_Escape);
    QVERIFY(!scrn->isVisible());
    QVERIFY(!scrn->isEnabled());
    QCOMPARE(ball->pos(), ballAt);
    QCOMPARE(editor.ballXText(), QStringLiteral("5"));
    QVERIFY(!editor.canUndo());
    QCOMPARE(w.panel(1), message);
    // The board is the board again.
    mouse.click(mouse.centreOf(cell(5, 5)));
    QCOMPARE(editor.undoName(), QStringLiteral("Paint"));

    // Choosing a tool ends the mode too; Esc afterwards does nothing more.
    mouse.clickControl(QStringLiteral("Button1"));
    QVERIFY(scrn->isVisible());
    mouse.clickControl(QStringLiteral("btnHole"));
    QVERIFY(!scrn->isVisible());
    QCOMPARE(w.panel(1), message);
    QCOMPARE(editor.curTool(), ckHole);
    QTest::keyClick(&w.window, Qt::Key_Escape);
    QCOMPARE(ball->pos(), ballAt);

    // A press on the overlay places the ball, one step.
    mouse.clickControl(QStringLiteral("Button1"));
    mouse.click(scrn->pos() + QPoint(100, 50));
    QCOMPARE(editor.ballXText(), QStringLiteral("34"));
    QCOMPARE(editor.undoName(), QStringLiteral("Move Ball"));
    QVERIFY(!scrn->isVisible());
    QCOMPARE(w.watcher.unexpected, 0);
}

QTEST_MAIN(TestBoardInput)
#include "tst_boardinput.moc"
