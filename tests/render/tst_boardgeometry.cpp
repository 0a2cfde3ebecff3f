// SPDX-License-Identifier: GPL-2.0-or-later
// The board's cell arithmetic: which cell a board pixel falls in, the cells a drag crosses and
// the cells of a rectangle.

#include "render/boardgeometry.h"

#include <QTest>

using namespace krv;

namespace {

int cell(int row, int columnDigit) {
    return row * boardColumns + columnDigit - 1;
}

QList<int> range(int first, int last) {
    QList<int> cells;
    for (int index = first; index <= last; ++index)
        cells.append(index);
    return cells;
}

} // namespace

class TestBoardGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cellAt_data();
    void cellAt();
    void cellsAlong_data();
    void cellsAlong();
    void cellRectangle();
};

void TestBoardGeometry::cellAt_data() {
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

void TestBoardGeometry::cellAt() {
    QFETCH(QPoint, pos);
    QFETCH(int, cell);
    QCOMPARE(krv::cellAt(pos), cell);
    if (cell >= 0)
        QCOMPARE(nearestCell(pos), cell);
}

void TestBoardGeometry::cellsAlong_data() {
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

void TestBoardGeometry::cellsAlong() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<int>, cells);
    QCOMPARE(krv::cellsAlong(from, to), cells);
}

void TestBoardGeometry::cellRectangle() {
    QCOMPARE(krv::cellRectangle(cell(2, 2), cell(3, 4)),
             (QList<int>{cell(2, 2), cell(2, 3), cell(2, 4), cell(3, 2), cell(3, 3), cell(3, 4)}));
    // The corners may be given in any order.
    QCOMPARE(krv::cellRectangle(cell(3, 4), cell(2, 2)),
             krv::cellRectangle(cell(2, 2), cell(3, 4)));
    QCOMPARE(krv::cellRectangle(cell(2, 8), cell(3, 7)),
             krv::cellRectangle(cell(2, 7), cell(3, 8)));
    QCOMPARE(krv::cellRectangle(cell(5, 5), cell(5, 5)), QList<int>{cell(5, 5)});
    QCOMPARE(krv::cellRectangle(0, 79).size(), boardCells);
}

QTEST_MAIN(TestBoardGeometry)
#include "tst_boardgeometry.moc"
