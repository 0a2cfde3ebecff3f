// SPDX-License-Identifier: GPL-2.0-or-later
// The board view on its own: the mouse and the keyboard as the window system delivers them, each
// gesture one step of the history; the table a screen reader sees; and the pixels, against the
// board as the window has always drawn it and at fractional scales.

#include "boardview.h"
#include "brickpalette.h"
#include "errorbox.h"
#include "goldenimage.h"
#include "model/ballscale.h"
#include "model/levelsetdocument.h"
#include "qtprompts.h"
#include "render/boardcolors.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace krv;
using krv::test::pixelsApart;

namespace {

int cell(int row, int column) {
    return row * boardColumns + column;
}

QList<int> cellsHolding(const LevelSetDocument& document, CellKind kind) {
    QList<int> cells;
    for (int index = 0; index < boardCells; ++index) {
        if (document.board()[index] == kind)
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
void checkOneStep(LevelSetDocument& document, const QString& name, const Board& before) {
    const Board after = document.board();
    QCOMPARE(document.undoName(), name);
    document.undo();
    QCOMPARE(document.board(), before);
    document.redo();
    QCOMPARE(document.board(), after);
    QVERIFY(!document.canRedo());
}

/**
 * A board view where the window has its board: in a client area of the window's size and colour,
 * the board's corner at (15, 60), with a button before it in the Tab chain. Shown and active.
 */
struct BoardWindow {
    LevelSetDocument document;
    QWidget client;
    QtPrompts prompts{&client};
    BrickPalette palette;
    QPushButton* before = nullptr;
    BoardView* view = nullptr;

    BoardWindow() {
        client.setFixedSize(546, 277);
        QPalette grey = client.palette();
        grey.setColor(QPalette::Window, formColor());
        grey.setColor(QPalette::Button, formColor());
        client.setPalette(grey);
        client.setAutoFillBackground(true);
        before = new QPushButton(QStringLiteral("before"), &client);
        before->setGeometry(300, 10, 80, 21);
        view = new BoardView(
            document,
            [this](const std::function<void()>& action) { return runUserAction(prompts, action); },
            &client);
        view->setBoardPosition(QPoint(15, 60));
        view->setPalette(&palette);
        client.show();
        client.activateWindow();
        if (!QTest::qWaitForWindowActive(&client))
            qWarning("the board's window did not become active");
    }

    /** A point of the view, in the window's coordinates. */
    QPoint at(QPoint viewPos) const { return view->mapTo(&client, viewPos); }
    /** A point of the board, `boardPos` board pixels from its corner, in the window. */
    QPoint onBoard(QPoint boardPos) const { return at(view->boardRect().topLeft() + boardPos); }
    QPoint centreOf(int index) const { return at(view->cellRect(index).center()); }

    void press(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(client.windowHandle(), button, modifiers, pos);
    }
    void move(QPoint pos) { QTest::mouseMove(client.windowHandle(), pos); }
    void release(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseRelease(client.windowHandle(), button, modifiers, pos);
    }
    void click(QPoint pos, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(client.windowHandle(), button, modifiers, pos);
    }
    /** A press at `from`, one motion event at `to` and the release there. */
    void drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton,
              Qt::KeyboardModifiers modifiers = {}) {
        press(from, button, modifiers);
        move(to);
        release(to, button, modifiers);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(client.windowHandle(), key, modifiers);
    }
    void key(char character) { QTest::keyClick(client.windowHandle(), character); }

    /** The board as drawn on a device of `scale` device pixels to a pixel. */
    QImage render(qreal scale) {
        QImage image(client.size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        client.render(&image);
        return image;
    }
};

/** The events a screen reader would have been told of. */
struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* about;
    int firstRow;
    int firstColumn;
    int lastRow;
    int lastColumn;
};
QList<Heard> heard;

void listen(QAccessibleEvent* event) {
    Heard h{event->type(), event->accessibleInterface(), -1, -1, -1, -1};
    if (event->type() == QAccessible::TableModelChanged) {
        const auto* change = static_cast<QAccessibleTableModelChangeEvent*>(event);
        h.firstRow = change->firstRow();
        h.firstColumn = change->firstColumn();
        h.lastRow = change->lastRow();
        h.lastColumn = change->lastColumn();
    }
    heard.append(h);
}

/** Records every paint event of a widget, in its coordinates. */
class PaintWatcher : public QObject {
public:
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

class TestBoardView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void geometry();
    void dragPaintsEveryCell_data();
    void dragPaintsEveryCell();
    void clickTakesFocusAndCursor();
    void rightDragErases();
    void shiftDragFills_data();
    void shiftDragFills();
    void ctrlClickPicks();
    void ballMarkerTakesPresses();
    void gestureEndsWithItsLevel();
    void strokeHoldsThePointer();
    void fillOutlineBeforeKeyboardRectangle();
    void moveBallByMouse();
    void moveBallByKeyboard();

    void tabReachesTheBoard();
    void keyboardPaintsAndErases_data();
    void keyboardPaintsAndErases();
    void cursorStaysOnTheBoard();
    void keyboardFills_data();
    void keyboardFills();
    void kindStepping_data();
    void kindStepping();
    void menuKeysPassThrough();
    void escapeIsTheWindowsWithoutARectangle();

    void accessibleTable();
    void accessibleNotifications();

    void looksAsItAlwaysDid_data();
    void looksAsItAlwaysDid();
    void wholeFrameAtEveryScale_data();
    void wholeFrameAtEveryScale();
    void evenCellsAtEveryScale_data();
    void evenCellsAtEveryScale();
    void editRepaintsItsCellOnly();
    void focusRepaintsTheCursorOnly_data();
    void focusRepaintsTheCursorOnly();
};

void TestBoardView::init() {
    heard.clear();
}

void TestBoardView::cleanup() {
    QAccessible::installUpdateHandler(nullptr);
    if (QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(false);
}

// The board's corner stands where it was placed; the cells are those the window has always had.
void TestBoardView::geometry() {
    BoardWindow w;
    QCOMPARE(w.view->mapTo(&w.client, w.view->boardRect().topLeft()), QPoint(15, 60));
    QCOMPARE(w.view->boardRect().size(), QSize(boardWidth, boardHeight));
    QCOMPARE(w.view->mapTo(&w.client, w.view->cellRect(cell(3, 3)).topLeft()),
             QPoint(15 + 30 * 3, 60 + 15 * 3));
    QCOMPARE(w.view->cellRect(79).size(), QSize(32, 16));
    // A ball at the far corner still has its whole marker inside the view.
    w.document.setBall(maxBallColumn, maxBallRow);
    QVERIFY(w.view->rect().contains(w.view->ballMarkerRect()));
    QCOMPARE(w.view->focusPolicy(), Qt::StrongFocus);
}

void TestBoardView::dragPaintsEveryCell_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("painted");
    QTest::newRow("four columns") << cell(3, 0) << cell(3, 3) << range(cell(3, 0), cell(3, 3));
    QTest::newRow("right to left") << cell(6, 7) << cell(6, 4) << range(cell(6, 4), cell(6, 7));
    QTest::newRow("seven rows down")
        << cell(2, 5) << cell(8, 5) << QList<int>{cell(2, 5), cell(3, 5), cell(4, 5), cell(5, 5),
                                                  cell(6, 5), cell(7, 5), cell(8, 5)};
}

// A fast drag comes as a press, one motion event far away and the release: every cell between is
// painted all the same, in one step.
void TestBoardView::dragPaintsEveryCell() {
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, painted);
    BoardWindow w;
    w.palette.setChosenKind(CellKind::Lock);
    const Board before = w.document.board();

    w.drag(w.centreOf(from), w.centreOf(to));
    QCOMPARE(cellsHolding(w.document, CellKind::Lock), painted);
    QVERIFY(w.document.isModified());
    checkOneStep(w.document, QStringLiteral("Paint"), before);
}

// A click paints, takes the keyboard focus and puts the cursor on the cell; each click is a step.
void TestBoardView::clickTakesFocusAndCursor() {
    BoardWindow w;
    w.before->setFocus();
    w.palette.setChosenKind(CellKind::Key);
    w.click(w.centreOf(cell(4, 4)));
    QVERIFY(w.view->hasFocus());
    QCOMPARE(w.view->cursorCell(), cell(4, 4));
    w.click(w.centreOf(cell(4, 5)));
    QCOMPARE(w.view->cursorCell(), cell(4, 5));
    QCOMPARE(cellsHolding(w.document, CellKind::Key), (QList<int>{cell(4, 4), cell(4, 5)}));
    w.document.undo();
    QCOMPARE(cellsHolding(w.document, CellKind::Key), QList<int>{cell(4, 4)});
    // In the strips where two cells overlap, the one to the right or below takes the press.
    w.click(w.onBoard(QPoint(30 * 2 + 1, 15 * 6 + 5)));
    w.click(w.onBoard(QPoint(5, 15 * 8)));
    QCOMPARE(cellsHolding(w.document, CellKind::Key),
             (QList<int>{cell(4, 4), cell(6, 2), cell(8, 0)}));
    // Below the last row, on the board's last line, and in the margin, nothing is painted.
    w.document.setModified(false);
    w.click(w.onBoard(QPoint(100, 151)));
    w.click(w.onBoard(QPoint(-1, 20)));
    QCOMPARE(cellsHolding(w.document, CellKind::Key).size(), 3);
    QVERIFY(!w.document.isModified());
}

void TestBoardView::rightDragErases() {
    BoardWindow w;
    w.document.paintCells(range(0, boardCells - 1), CellKind::Blocker, EditKind::Fill);
    w.document.closeStep();
    w.palette.setChosenKind(CellKind::Key);
    const Board before = w.document.board();

    w.drag(w.centreOf(cell(5, 7)), w.centreOf(cell(5, 1)), Qt::RightButton);
    QCOMPARE(cellsHolding(w.document, CellKind::None), range(cell(5, 1), cell(5, 7)));
    QCOMPARE(w.palette.chosenKind(), CellKind::Key);
    checkOneStep(w.document, QStringLiteral("Erase"), before);
}

void TestBoardView::shiftDragFills_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<int>("kind");
    QTest::newRow("left") << Qt::LeftButton << int(CellKind::Spot);
    QTest::newRow("right") << Qt::RightButton << int(CellKind::None);
}

// Shift with either button fills the rectangle from the pressed cell to the released one,
// outlined while the button is held; the cells the pointer crossed on its way do not count.
void TestBoardView::shiftDragFills() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(int, kind);
    BoardWindow w;
    w.document.paintCells(range(0, boardCells - 1), CellKind::Blocker, EditKind::Fill);
    w.document.closeStep();
    w.palette.setChosenKind(CellKind::Spot);
    const Board before = w.document.board();

    w.press(w.centreOf(cell(4, 4)), button, Qt::ShiftModifier);
    w.move(w.centreOf(cell(9, 7)));
    w.move(w.centreOf(cell(2, 1)));
    QCOMPARE(w.view->fillOutline(),
             w.view->cellRect(cell(2, 1)).united(w.view->cellRect(cell(4, 4))));
    QCOMPARE(w.document.board(), before);
    w.release(w.centreOf(cell(2, 1)), button, Qt::ShiftModifier);
    QVERIFY(w.view->fillOutline().isNull());

    QCOMPARE(cellsHolding(w.document, CellKind(kind)), cellRectangle(cell(2, 1), cell(4, 4)));
    QCOMPARE(cellsHolding(w.document, CellKind::Blocker).size(), boardCells - 12);
    checkOneStep(w.document, QStringLiteral("Fill Rectangle"), before);
}

void TestBoardView::ctrlClickPicks() {
    BoardWindow w;
    w.document.paintCells({cell(7, 2)}, CellKind::ChSlash, EditKind::Paint);
    w.document.setModified(false);
    const QString undoName = w.document.undoName();

    w.click(w.centreOf(cell(7, 2)), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(w.palette.chosenKind(), CellKind::ChSlash);
    // Picking is no edit.
    QCOMPARE(w.document.board()[cell(7, 2)], CellKind::ChSlash);
    QCOMPARE(w.document.undoName(), undoName);
    QVERIFY(!w.document.isModified());

    // An empty cell picks the empty kind, with the right button too; a drag picks no more.
    w.drag(w.centreOf(cell(0, 0)), w.centreOf(cell(7, 2)), Qt::RightButton, Qt::ControlModifier);
    QCOMPARE(w.palette.chosenKind(), CellKind::None);
    QCOMPARE(w.document.board()[cell(7, 2)], CellKind::ChSlash);
    QVERIFY(!w.document.isModified());
}

// The marker takes the presses inside its square: no gesture starts there. A stroke started on
// a cell paints the cells under the marker as it passes. A hidden marker takes nothing.
void TestBoardView::ballMarkerTakesPresses() {
    BoardWindow w;
    w.palette.setChosenKind(CellKind::Lock);
    const QRect ball = w.view->ballMarkerRect();
    QVERIFY(ball.intersects(w.view->cellRect(0)));
    const QPoint inside = w.at(ball.center());

    w.drag(inside, w.centreOf(cell(0, 3)));
    w.drag(inside, w.centreOf(cell(0, 3)), Qt::LeftButton, Qt::ShiftModifier);
    w.click(inside, Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(cellsHolding(w.document, CellKind::None).size(), boardCells);
    QCOMPARE(w.palette.chosenKind(), CellKind::Lock);
    QVERIFY(!w.document.isModified());

    w.drag(w.centreOf(cell(0, 2)), w.at(ball.topLeft() + QPoint(1, 1)));
    QCOMPARE(cellsHolding(w.document, CellKind::Lock), range(0, 2));

    w.document.undo();
    w.view->setBallShown(false);
    w.click(inside);
    QCOMPARE(cellsHolding(w.document, CellKind::Lock),
             QList<int>{cellAt(ball.center() - w.view->boardRect().topLeft())});
}

// Another level brought onto the board halfway through a gesture ends it: the rest of the drag
// paints nothing there.
void TestBoardView::gestureEndsWithItsLevel() {
    BoardWindow w;
    w.palette.setChosenKind(CellKind::Lock);
    w.press(w.centreOf(cell(2, 0)));
    w.document.addLevel();
    w.move(w.centreOf(cell(2, 7)));
    w.release(w.centreOf(cell(2, 7)));
    QVERIFY(cellsHolding(w.document, CellKind::Lock).isEmpty());
    w.document.previousLevel();
    QCOMPARE(cellsHolding(w.document, CellKind::Lock), QList<int>{cell(2, 0)});

    w.press(w.centreOf(cell(3, 0)), Qt::LeftButton, Qt::ShiftModifier);
    w.document.nextLevel();
    QVERIFY(w.view->fillOutline().isNull());
    w.release(w.centreOf(cell(4, 3)), Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(cellsHolding(w.document, CellKind::Lock).isEmpty());
}

// While a stroke is under way Space and Delete edit nothing, and the arrows still move the
// cursor. The stroke stays one step.
void TestBoardView::strokeHoldsThePointer() {
    BoardWindow w;
    w.palette.setChosenKind(CellKind::Lock);
    w.press(w.centreOf(cell(1, 0)));
    w.key(Qt::Key_Down);
    QCOMPARE(w.view->cursorCell(), cell(2, 0));
    w.key(Qt::Key_Space);
    w.key(Qt::Key_Delete);
    w.move(w.centreOf(cell(1, 3)));
    w.release(w.centreOf(cell(1, 3)));
    QCOMPARE(cellsHolding(w.document, CellKind::Lock), range(cell(1, 0), cell(1, 3)));
    checkOneStep(w.document, QStringLiteral("Paint"), Board{});
    w.document.undo();
    QVERIFY(!w.document.canUndo());
}

// A rectangle stretched with Shift and the arrows during a fill gesture waits behind it: the
// outline is the fill's until the button goes up.
void TestBoardView::fillOutlineBeforeKeyboardRectangle() {
    BoardWindow w;
    w.palette.setChosenKind(CellKind::Spot);
    w.press(w.centreOf(cell(4, 4)), Qt::LeftButton, Qt::ShiftModifier);
    w.key(Qt::Key_Right, Qt::ShiftModifier);
    w.move(w.centreOf(cell(6, 6)));
    QCOMPARE(w.view->fillOutline(),
             w.view->cellRect(cell(4, 4)).united(w.view->cellRect(cell(6, 6))));
    w.release(w.centreOf(cell(6, 6)), Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(cellsHolding(w.document, CellKind::Spot), cellRectangle(cell(4, 4), cell(6, 6)));
    QCOMPARE(w.view->selectedCells(), (QList<int>{cell(4, 4), cell(4, 5)}));
    QCOMPARE(w.view->fillOutline(),
             w.view->cellRect(cell(4, 4)).united(w.view->cellRect(cell(4, 5))));
}

void TestBoardView::moveBallByMouse() {
    BoardWindow w;
    QSignalSpy placed(w.view, &BoardView::ballPlaced);
    QSignalSpy cancelled(w.view, &BoardView::moveBallCancelled);
    w.before->setFocus();
    w.view->setMoveBallMode(true);
    QVERIFY(w.view->isMoveBallMode());
    QVERIFY(w.view->hasFocus());
    QCOMPARE(w.view->cursor().shape(), Qt::CrossCursor);

    // Outside the board nothing happens; a press on the marker places the ball like any other.
    w.click(w.onBoard(QPoint(-2, 40)));
    QVERIFY(w.view->isMoveBallMode());
    QVERIFY(!w.document.canUndo());

    w.click(w.onBoard(QPoint(100, 50)), Qt::RightButton);
    QCOMPARE(w.document.ballXText(), QStringLiteral("34"));
    QCOMPARE(w.document.ballYText(), QStringLiteral("21"));
    QCOMPARE(w.document.undoName(), QStringLiteral("Move Ball"));
    QCOMPARE(w.view->ballMarkerRect().topLeft() - w.view->boardRect().topLeft(), QPoint(99, 49));
    QCOMPARE(placed.size(), 1);
    QCOMPARE(cancelled.size(), 0);
    QVERIFY(!w.view->isMoveBallMode());
    QCOMPARE(w.view->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(w.document.board(), Board{});

    // The same calculator position again changes no text: the marker keeps the pressed point.
    w.view->setMoveBallMode(true);
    w.click(w.onBoard(QPoint(99, 49)));
    QCOMPARE(w.document.ballXText(), QStringLiteral("34"));
    QCOMPARE(w.view->ballMarkerRect().topLeft() - w.view->boardRect().topLeft(), QPoint(99, 49));
    QCOMPARE(placed.size(), 2);

    // Left by the window: no signal, and the board paints again.
    w.view->setMoveBallMode(true);
    w.view->setMoveBallMode(false);
    QCOMPARE(placed.size() + cancelled.size(), 2);
    w.palette.setChosenKind(CellKind::Lock);
    w.click(w.centreOf(cell(5, 5)));
    QCOMPARE(w.document.undoName(), QStringLiteral("Paint"));
}

void TestBoardView::moveBallByKeyboard() {
    BoardWindow w;
    QSignalSpy placed(w.view, &BoardView::ballPlaced);
    QSignalSpy cancelled(w.view, &BoardView::moveBallCancelled);
    // A window shortcut on Esc, as the window has for the mode, does not take the key from the
    // board.
    QShortcut escape(QKeySequence(Qt::Key_Escape), &w.client);
    QSignalSpy escaped(&escape, &QShortcut::activated);
    const QRect marker = w.view->ballMarkerRect();

    w.view->setMoveBallMode(true);
    QCOMPARE(w.view->crossHair(), QPoint(5, 5));
    w.key(Qt::Key_Left);
    w.key(Qt::Key_Up);
    w.key(Qt::Key_Escape);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(escaped.size(), 0);
    QVERIFY(!w.view->isMoveBallMode());
    QCOMPARE(w.view->ballMarkerRect(), marker);
    QVERIFY(!w.document.canUndo());

    w.view->setMoveBallMode(true);
    QCOMPARE(w.view->crossHair(), QPoint(5, 5));
    for (int i = 0; i < 3; ++i)
        w.key(Qt::Key_Right);
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Down);
    w.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w.view->crossHair(), QPoint(18, 7));
    // Space and Delete paint nothing meanwhile.
    w.key(Qt::Key_Space);
    w.key(Qt::Key_Delete);
    QVERIFY(!w.document.canUndo());
    w.key(Qt::Key_Return);
    QCOMPARE(placed.size(), 1);
    QVERIFY(!w.view->isMoveBallMode());
    QCOMPARE(w.document.ballXText(), QStringLiteral("18"));
    QCOMPARE(w.document.ballYText(), QStringLiteral("7"));
    QCOMPARE(w.document.undoName(), QStringLiteral("Move Ball"));
    QCOMPARE(w.view->ballMarkerRect().topLeft() - w.view->boardRect().topLeft(),
             QPoint(*ballColumnToBoard(18), *ballRowToBoard(7)));

    // The cross-hair stops at the board's edges.
    w.view->setMoveBallMode(true);
    for (int i = 0; i < 3; ++i) {
        w.key(Qt::Key_Left, Qt::ShiftModifier);
        w.key(Qt::Key_Down, Qt::ShiftModifier);
    }
    for (int i = 0; i < 6; ++i)
        w.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(w.view->crossHair(), QPoint(0, maxBallRow));
    w.key(Qt::Key_Enter);
    QCOMPARE(w.document.ballYText(), QString::number(maxBallRow));
    QCOMPARE(placed.size(), 2);
    QCOMPARE(escaped.size(), 0);
}

void TestBoardView::tabReachesTheBoard() {
    BoardWindow w;
    w.before->setFocus();
    w.key(Qt::Key_Tab);
    QVERIFY(w.view->hasFocus());
    QCOMPARE(w.view->cursorCell(), 0);
}

void TestBoardView::keyboardPaintsAndErases_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("step");
    QTest::newRow("Space") << Qt::Key_Space << int(CellKind::Hole) << QStringLiteral("Paint");
    QTest::newRow("Delete") << Qt::Key_Delete << int(CellKind::None) << QStringLiteral("Erase");
    QTest::newRow("Backspace") << Qt::Key_Backspace << int(CellKind::None)
                               << QStringLiteral("Erase");
}

// The key acts on the cursor's cell, one step each time, also where the ball marker lies.
void TestBoardView::keyboardPaintsAndErases() {
    QFETCH(Qt::Key, key);
    QFETCH(int, kind);
    QFETCH(QString, step);
    BoardWindow w;
    w.document.paintCells({cell(1, 2), cell(0, 0)}, CellKind::Blank, EditKind::Fill);
    w.document.closeStep();
    w.palette.setChosenKind(CellKind::Hole);
    w.view->setFocus();
    const Board before = w.document.board();

    w.key(Qt::Key_Right);
    w.key(Qt::Key_Right);
    w.key(Qt::Key_Down);
    QCOMPARE(w.view->cursorCell(), cell(1, 2));
    QCOMPARE(w.document.board(), before);
    w.key(key);
    QCOMPARE(w.document.board()[cell(1, 2)], CellKind(kind));
    checkOneStep(w.document, step, before);

    const Board second = w.document.board();
    w.key(Qt::Key_Up);
    w.key(Qt::Key_Left);
    w.key(Qt::Key_Left);
    QVERIFY(w.view->ballMarkerRect().intersects(w.view->cellRect(w.view->cursorCell())));
    w.key(key);
    QCOMPARE(w.document.board()[cell(0, 0)], CellKind(kind));
    checkOneStep(w.document, step, second);
}

void TestBoardView::cursorStaysOnTheBoard() {
    BoardWindow w;
    w.view->setFocus();
    w.key(Qt::Key_Up);
    w.key(Qt::Key_Left);
    QCOMPARE(w.view->cursorCell(), 0);
    for (int i = 0; i < 12; ++i) {
        w.key(Qt::Key_Right);
        w.key(Qt::Key_Down);
    }
    QCOMPARE(w.view->cursorCell(), boardCells - 1);
}

void TestBoardView::keyboardFills_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("kind");
    QTest::newRow("Space") << Qt::Key_Space << int(CellKind::Slash);
    QTest::newRow("Delete") << Qt::Key_Delete << int(CellKind::None);
}

// Shift with the arrows stretches a rectangle from the cursor; the key then fills it in one step.
void TestBoardView::keyboardFills() {
    QFETCH(Qt::Key, key);
    QFETCH(int, kind);
    BoardWindow w;
    w.document.paintCells(range(0, boardCells - 1), CellKind::Blocker, EditKind::Fill);
    w.document.closeStep();
    w.palette.setChosenKind(CellKind::Slash);
    w.click(w.centreOf(cell(2, 6)), Qt::LeftButton, Qt::ControlModifier);
    w.palette.setChosenKind(CellKind::Slash);
    const Board before = w.document.board();

    // A plain arrow or Esc drops a rectangle.
    w.key(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(w.view->selectedCells(), (QList<int>{cell(2, 6), cell(3, 6)}));
    w.key(Qt::Key_Up);
    QVERIFY(w.view->selectedCells().isEmpty());
    QCOMPARE(w.view->cursorCell(), cell(2, 6));
    w.key(Qt::Key_Down, Qt::ShiftModifier);
    w.key(Qt::Key_Escape);
    QVERIFY(w.view->selectedCells().isEmpty());
    QVERIFY(w.view->fillOutline().isNull());
    w.key(Qt::Key_Up);

    w.key(Qt::Key_Left, Qt::ShiftModifier);
    w.key(Qt::Key_Left, Qt::ShiftModifier);
    w.key(Qt::Key_Down, Qt::ShiftModifier);
    w.key(Qt::Key_Down, Qt::ShiftModifier);
    const QList<int> rectangle = cellRectangle(cell(2, 6), cell(4, 4));
    QCOMPARE(w.view->selectedCells(), rectangle);
    QCOMPARE(w.view->fillOutline(),
             w.view->cellRect(cell(2, 6)).united(w.view->cellRect(cell(4, 4))));
    QCOMPARE(w.document.board(), before);
    w.key(key);
    QCOMPARE(cellsHolding(w.document, CellKind(kind)), rectangle);
    QCOMPARE(cellsHolding(w.document, CellKind::Blocker).size(), boardCells - 9);
    QVERIFY(w.view->selectedCells().isEmpty());
    checkOneStep(w.document, QStringLiteral("Fill Rectangle"), before);
}

void TestBoardView::kindStepping_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("to");
    // Palette order is picture order: None, Blocker, Cross, ..., Slash, Change Slash.
    QTest::newRow("next") << int(CellKind::None) << ']' << int(CellKind::Blocker);
    QTest::newRow("next of Lock") << int(CellKind::Lock) << ']' << int(CellKind::ChHole);
    QTest::newRow("previous") << int(CellKind::Blocker) << '[' << int(CellKind::None);
    QTest::newRow("previous wraps") << int(CellKind::None) << '[' << int(CellKind::ChSlash);
    QTest::newRow("next wraps") << int(CellKind::ChSlash) << ']' << int(CellKind::None);
}

void TestBoardView::kindStepping() {
    QFETCH(int, from);
    QFETCH(char, key);
    QFETCH(int, to);
    BoardWindow w;
    w.palette.setChosenKind(CellKind(from));
    w.view->setFocus();
    w.key(key);
    QCOMPARE(w.palette.chosenKind(), CellKind(to));
    // Choosing a kind is no edit.
    QVERIFY(!w.document.canUndo());
}

// The keys the menus use, with Ctrl or Alt, reach the window's shortcuts past the board.
void TestBoardView::menuKeysPassThrough() {
    BoardWindow w;
    QAction moveLater(&w.client);
    moveLater.setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    w.client.addAction(&moveLater);
    QSignalSpy triggered(&moveLater, &QAction::triggered);
    w.view->setFocus();
    w.key(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(triggered.size(), 1);
    QCOMPARE(w.view->cursorCell(), 0);
}

// Esc is the board's only while it drops a rectangle or leaves move-ball mode; otherwise the
// window's shortcut takes it. In move-ball mode the bracket keys choose no kind.
void TestBoardView::escapeIsTheWindowsWithoutARectangle() {
    BoardWindow w;
    QShortcut escape(QKeySequence(Qt::Key_Escape), &w.client);
    QSignalSpy escaped(&escape, &QShortcut::activated);
    QSignalSpy cancelled(w.view, &BoardView::moveBallCancelled);
    w.view->setFocus();
    w.key(Qt::Key_Escape);
    QCOMPARE(escaped.size(), 1);
    w.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(w.view->selectedCells().size(), 2);
    w.key(Qt::Key_Escape);
    QCOMPARE(escaped.size(), 1);
    QVERIFY(w.view->selectedCells().isEmpty());

    w.palette.setChosenKind(CellKind::Lock);
    w.view->setMoveBallMode(true);
    w.key(']');
    QCOMPARE(w.palette.chosenKind(), CellKind::Lock);
    w.key('[');
    QCOMPARE(w.palette.chosenKind(), CellKind::Lock);
    QVERIFY(w.view->isMoveBallMode());
    w.key(Qt::Key_Escape);
    QCOMPARE(cancelled.size(), 1);
    QCOMPARE(escaped.size(), 1);
}

void TestBoardView::accessibleTable() {
    BoardWindow w;
    w.document.paintCells({cell(2, 4)}, CellKind::Lock, EditKind::Paint);
    w.document.paintCells({cell(9, 7)}, CellKind::ChHole, EditKind::Paint);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.view);
    QVERIFY(board);
    QCOMPARE(board->role(), QAccessible::Table);
    QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
    QAccessibleTableInterface* table = board->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), boardRows);
    QCOMPARE(table->columnCount(), boardColumns);
    QCOMPARE(board->childCount(), boardCells);

    QAccessibleInterface* lock = table->cellAt(2, 4);
    QVERIFY(lock);
    QCOMPARE(lock->role(), QAccessible::Cell);
    QCOMPARE(lock->text(QAccessible::Name), QStringLiteral("Row 3, column 5: Lock"));
    QCOMPARE(table->cellAt(9, 7)->text(QAccessible::Name),
             QStringLiteral("Row 10, column 8: Change Hole"));
    QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Row 1, column 1: None"));
    QVERIFY(!table->cellAt(10, 0));
    QVERIFY(!table->cellAt(0, 8));
    QAccessibleTableCellInterface* lockCell = lock->tableCellInterface();
    QVERIFY(lockCell);
    QCOMPARE(lockCell->rowIndex(), 2);
    QCOMPARE(lockCell->columnIndex(), 4);
    QCOMPARE(lockCell->table(), board);
    QCOMPARE(lock->parent(), board);
    QCOMPARE(board->child(cell(2, 4)), lock);
    QCOMPARE(board->indexOfChild(lock), cell(2, 4));

    // The cell lies where it is drawn, for a screen reader that points.
    const QRect onScreen(w.view->mapToGlobal(w.view->cellRect(cell(2, 4)).topLeft()),
                         QSize(32, 16));
    QCOMPARE(lock->rect(), onScreen);
    QCOMPARE(board->childAt(onScreen.center().x(), onScreen.center().y()), lock);

    // A painted cell reads its new kind; the cursor's cell is the focused one.
    w.document.paintCells({cell(2, 4)}, CellKind::Spot, EditKind::Paint);
    QCOMPARE(lock->text(QAccessible::Name), QStringLiteral("Row 3, column 5: Spot"));
    QVERIFY(!lock->state().focused);
    w.click(w.centreOf(cell(2, 4)), Qt::LeftButton, Qt::ControlModifier);
    QVERIFY(lock->state().focused);
    QCOMPARE(board->focusChild(), lock);
    w.key(Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(table->selectedCellCount(), 2);
    QVERIFY(lock->state().selected);
    QVERIFY(table->cellAt(2, 5)->tableCellInterface()->isSelected());
    QVERIFY(!table->cellAt(2, 6)->tableCellInterface()->isSelected());
}

// A painted cell is announced as a change of the table and of the cell's name; a cursor that
// moves moves the focus to its cell.
void TestBoardView::accessibleNotifications() {
    BoardWindow w;
    // Qt tells of accessibility events only while a screen reader listens; here the test is the
    // screen reader.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        QSKIP("SKIP: this platform has no accessibility to turn on");
    platform->setActive(true);
    QAccessible::installUpdateHandler(listen);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.view);
    QAccessibleTableInterface* table = board->tableInterface();

    heard.clear();
    w.document.paintCells({cell(6, 3)}, CellKind::Key, EditKind::Paint);
    QVERIFY(!heard.isEmpty());
    auto find = [](QAccessible::Event type) {
        for (const Heard& h : std::as_const(heard)) {
            if (h.type == type)
                return h;
        }
        return Heard{QAccessible::InvalidEvent, nullptr, -1, -1, -1, -1};
    };
    const Heard change = find(QAccessible::TableModelChanged);
    QCOMPARE(change.about, board);
    QCOMPARE(change.firstRow, 6);
    QCOMPARE(change.lastRow, 6);
    QCOMPARE(change.firstColumn, 3);
    QCOMPARE(change.lastColumn, 3);
    QCOMPARE(find(QAccessible::NameChanged).about, table->cellAt(6, 3));

    // Another level on the board: the whole table changed.
    heard.clear();
    w.document.addLevel();
    const Heard all = find(QAccessible::TableModelChanged);
    QCOMPARE(all.about, board);
    QCOMPARE(all.firstRow, 0);
    QCOMPARE(all.lastRow, boardRows - 1);
    QCOMPARE(all.firstColumn, 0);
    QCOMPARE(all.lastColumn, boardColumns - 1);

    w.view->setFocus();
    heard.clear();
    w.key(Qt::Key_Down);
    QCOMPARE(find(QAccessible::Focus).about, table->cellAt(1, 0));
    QVERIFY(table->cellAt(1, 0)->state().focused);
}

void TestBoardView::looksAsItAlwaysDid_data() {
    QTest::addColumn<QString>("golden");
    QTest::addColumn<bool>("filling");
    QTest::newRow("cells and ball") << QStringLiteral("board-cells.png") << false;
    QTest::newRow("fill outline") << QStringLiteral("board-fill-outline.png") << true;
}

// The board at scale 1 against the board the window drew before the view: the pictures were
// taken from the window with every kind on its board, bricks side by side and one above the
// other, the ball marker over bricks and, in the second, the outline of a Shift drag.
void TestBoardView::looksAsItAlwaysDid() {
    QFETCH(QString, golden);
    QFETCH(bool, filling);
    BoardWindow w;
    for (int image = 0; image < cellKindCount; ++image)
        w.document.paintCells({image}, imageToCell(image), EditKind::Paint);
    for (int row = 2; row < boardRows; ++row)
        w.document.paintCells({cell(row, 7)}, imageToCell(row % 2 ? 5 : 11), EditKind::Paint);
    for (int column = 0; column < 7; ++column)
        w.document.paintCells({cell(9, column)}, imageToCell(column + 1), EditKind::Paint);
    w.document.paintCells({cell(3, 3), cell(3, 4), cell(4, 3), cell(4, 4)}, CellKind::Spot,
                          EditKind::Fill);
    w.document.setBall(40, 30);
    if (filling) {
        w.press(w.centreOf(cell(6, 1)), Qt::LeftButton, Qt::ShiftModifier);
        w.move(w.centreOf(cell(8, 3)));
        // The keyboard cursor is not part of the old picture.
        w.view->clearFocus();
    }
    const QImage expected(QStringLiteral(KRV_TEST_DATA "/") + golden);
    QVERIFY(!expected.isNull());
    const QImage actual = w.client.grab(QRect(15, 60, boardWidth, boardHeight)).toImage();
    QCOMPARE(actual.size(), expected.size());
    const int apart = pixelsApart(actual, expected, 16);
    if (apart > 0)
        actual.save(QDir::temp().filePath(QStringLiteral("actual-") + golden));
    QVERIFY2(apart <= 4, qPrintable(QStringLiteral("%1 pixels differ").arg(apart)));
    if (filling)
        w.release(w.centreOf(cell(8, 3)), Qt::LeftButton, Qt::ShiftModifier);
}

void TestBoardView::wholeFrameAtEveryScale_data() {
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

// The frame's four edges are whole lines of black device pixels, as wide on one side as on the
// other, wherever the scale puts the board's corner.
void TestBoardView::wholeFrameAtEveryScale() {
    QFETCH(qreal, scale);
    BoardWindow w;
    w.view->setBallShown(false);
    const QImage image = w.render(scale);
    const QRectF board = QRectF(w.view->mapTo(&w.client, w.view->boardRect().topLeft()),
                                QSizeF(boardWidth, boardHeight));
    const QRectF device(board.topLeft() * scale, board.size() * scale);
    auto black = [&](int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); };
    auto columnBlack = [&](int x) {
        for (int y = int(device.top()) + 3; y < int(device.bottom()) - 3; ++y) {
            if (!black(x, y))
                return false;
        }
        return true;
    };
    auto rowBlack = [&](int y) {
        for (int x = int(device.left()) + 3; x < int(device.right()) - 3; ++x) {
            if (!black(x, y))
                return false;
        }
        return true;
    };
    // Counting the black lines from just outside each edge inwards, up to the grey inside.
    auto lines = [&](int from, int step, auto isBlack) {
        int count = 0;
        for (int at = from; std::abs(at - from) < 6; at += step) {
            if (isBlack(at))
                ++count;
        }
        return count;
    };
    const int left = lines(int(device.left()) - 2, 1, columnBlack);
    const int right = lines(int(std::ceil(device.right())) + 1, -1, columnBlack);
    const int top = lines(int(device.top()) - 2, 1, rowBlack);
    const int bottom = lines(int(std::ceil(device.bottom())) + 1, -1, rowBlack);
    QVERIFY2(left >= 1 && left == right && left == top && left == bottom,
             qPrintable(QStringLiteral("left %1, right %2, top %3, bottom %4")
                            .arg(left)
                            .arg(right)
                            .arg(top)
                            .arg(bottom)));
}

void TestBoardView::evenCellsAtEveryScale_data() {
    wholeFrameAtEveryScale_data();
}

// Every cell of the same kind comes out as the same device pixels, wherever it lies.
void TestBoardView::evenCellsAtEveryScale() {
    QFETCH(qreal, scale);
    BoardWindow w;
    w.view->setBallShown(false);
    w.document.paintCells(range(0, boardCells - 1), CellKind::Lock, EditKind::Fill);
    const QImage image = w.render(scale);
    auto deviceRect = [&](int index) {
        // The brick within its edges, which the neighbours' borders overlap.
        const QPoint cellInWindow = w.view->mapTo(&w.client, w.view->cellRect(index).topLeft());
        const int x = int(std::floor(cellInWindow.x() * scale + 0.5));
        const int y = int(std::floor(cellInWindow.y() * scale + 0.5));
        const int edge = 2 * int(std::ceil(scale));
        return QRect(x + edge, y + edge, qRound(cellWidth * scale) - 2 * edge,
                     qRound(cellHeight * scale) - 2 * edge);
    };
    const QImage first = image.copy(deviceRect(0));
    for (int index = 1; index < boardCells; ++index)
        QVERIFY2(image.copy(deviceRect(index)) == first, qPrintable(QString::number(index)));
}

// A painted cell repaints its own rectangle, not the board.
void TestBoardView::editRepaintsItsCellOnly() {
    BoardWindow w;
    PaintWatcher watcher;
    w.view->installEventFilter(&watcher);
    QCoreApplication::processEvents();
    watcher.painted = QRegion();

    w.document.paintCells({cell(4, 4)}, CellKind::Lock, EditKind::Paint);
    QTRY_VERIFY(!watcher.painted.isEmpty());
    const QRect changed = w.view->cellRect(cell(4, 4));
    QVERIFY2(changed.adjusted(-1, -1, 1, 1).contains(watcher.painted.boundingRect()),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                            .arg(watcher.painted.boundingRect().x())
                            .arg(watcher.painted.boundingRect().y())
                            .arg(watcher.painted.boundingRect().width())
                            .arg(watcher.painted.boundingRect().height())));
}

void TestBoardView::focusRepaintsTheCursorOnly_data() {
    QTest::addColumn<bool>("takesFocus");
    QTest::newRow("focus taken") << true;
    QTest::newRow("focus lost") << false;
}

// Only the cursor's outline comes and goes with the focus: the rest of the board stays as drawn.
void TestBoardView::focusRepaintsTheCursorOnly() {
    QFETCH(bool, takesFocus);
    BoardWindow w;
    w.view->setFocus();
    w.key(Qt::Key_Right);
    w.key(Qt::Key_Right);
    w.key(Qt::Key_Down);
    QCOMPARE(w.view->cursorCell(), cell(1, 2));
    if (takesFocus)
        w.before->setFocus();
    PaintWatcher watcher;
    w.view->installEventFilter(&watcher);
    QCoreApplication::processEvents();
    watcher.painted = QRegion();

    if (takesFocus)
        w.view->setFocus();
    else
        w.before->setFocus();
    QCOMPARE(w.view->hasFocus(), takesFocus);
    QTRY_VERIFY(!watcher.painted.isEmpty());
    const QRect painted = watcher.painted.boundingRect();
    QVERIFY2(w.view->cellRect(cell(1, 2)).adjusted(-1, -1, 1, 1).contains(painted),
             qPrintable(QStringLiteral("painted %1,%2 %3x%4")
                            .arg(painted.x())
                            .arg(painted.y())
                            .arg(painted.width())
                            .arg(painted.height())));
}

QTEST_MAIN(TestBoardView)
#include "tst_boardview.moc"
