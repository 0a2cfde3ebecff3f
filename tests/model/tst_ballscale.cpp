// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/ballscale.h"

#include <QTest>

using namespace krv;

// Checks the conversion between ball coordinates and board pixels: one column is 2.9 pixels, one
// row 2.33. Towards the board, a coordinate is scaled, rounded with ties to the even number and
// returned as an optional, which is empty outside the board because 0 is a valid pixel. Towards
// the ball, a pixel is divided by the same scale and rounded. The last test chains both
// directions. The metatype declaration lets the optional be a column of the data tables.
Q_DECLARE_METATYPE(std::optional<int>)

class TestBallScale : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void roundHalfEven_data();
    void roundHalfEven();
    void columnToBoard_data();
    void columnToBoard();
    void rowToBoard_data();
    void rowToBoard();
    void boardToBall_data();
    void boardToBall();
    void boardAndBallAgree();
};

void TestBallScale::roundHalfEven_data() {
    QTest::addColumn<qint64>("numerator");
    QTest::addColumn<qint64>("denominator");
    QTest::addColumn<qint64>("expected");
    // Exact halves are the cases that tell this rule from ordinary rounding: 14.5 goes down and
    // 15.5 goes up, each to its even neighbour.
    QTest::newRow("14.5 to the even 14") << qint64(145) << qint64(10) << qint64(14);
    QTest::newRow("15.5 to the even 16") << qint64(155) << qint64(10) << qint64(16);
    QTest::newRow("0.5 to 0") << qint64(5) << qint64(10) << qint64(0);
    QTest::newRow("1.5 to 2") << qint64(15) << qint64(10) << qint64(2);
    QTest::newRow("below a half, down") << qint64(1165) << qint64(100) << qint64(12);
    QTest::newRow("above a half, up") << qint64(4660) << qint64(100) << qint64(47);
    // Integer division in C++ truncates towards zero, so -25 / 10 is -2 with remainder -5 and is
    // already even, while -35 / 10 is -3 and has to move away from zero to -4. Rounding halves up
    // would give -3 for the second, rounding them away from zero -3 for the first.
    QTest::newRow("-2.5 to the even -2") << qint64(-25) << qint64(10) << qint64(-2);
    QTest::newRow("-3.5 to the even -4") << qint64(-35) << qint64(10) << qint64(-4);
    QTest::newRow("whole") << qint64(290) << qint64(10) << qint64(29);
}

void TestBallScale::roundHalfEven() {
    QFETCH(qint64, numerator);
    QFETCH(qint64, denominator);
    QFETCH(qint64, expected);
    // The qualifier is needed: inside the class, the slot of the same name hides the function.
    QCOMPARE(krv::roundHalfEven(numerator, denominator), expected);
}

void TestBallScale::columnToBoard_data() {
    QTest::addColumn<qint64>("column");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("0") << qint64(0) << std::optional<int>(0);
    QTest::newRow("5 gives 14.5, the even 14") << qint64(5) << std::optional<int>(14);
    QTest::newRow("10 gives 29") << qint64(10) << std::optional<int>(29);
    QTest::newRow("15 gives 43.5, the even 44") << qint64(15) << std::optional<int>(44);
    QTest::newRow("25 gives 72.5, the even 72") << qint64(25) << std::optional<int>(72);
    QTest::newRow("34 gives 98.6") << qint64(34) << std::optional<int>(99);
    // 83 * 2.9 is 240.7, which rounds to 241 and fits; 84 * 2.9 is 243.6, past the limit of 242.
    QTest::newRow("83, the last inside") << qint64(83) << std::optional<int>(241);
    QTest::newRow("84 lies beyond 242") << qint64(84) << std::optional<int>();
    QTest::newRow("-1 lies before 0") << qint64(-1) << std::optional<int>();
    // Multiplied by 29 this no longer fits in 32 bits, so the scaling has to be done in 64 bits to
    // be refused rather than wrap round to a valid pixel.
    QTest::newRow("a 32-bit extreme") << qint64(2147483647) << std::optional<int>();
}

void TestBallScale::columnToBoard() {
    QFETCH(qint64, column);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(ballColumnToBoard(column), expected);
}

void TestBallScale::rowToBoard_data() {
    QTest::addColumn<qint64>("row");
    QTest::addColumn<std::optional<int>>("expected");
    QTest::newRow("0") << qint64(0) << std::optional<int>(0);
    QTest::newRow("5 gives 11.65") << qint64(5) << std::optional<int>(12);
    QTest::newRow("20 gives 46.6") << qint64(20) << std::optional<int>(47);
    QTest::newRow("21 gives 48.93") << qint64(21) << std::optional<int>(49);
    QTest::newRow("50 gives 116.5, the even 116") << qint64(50) << std::optional<int>(116);
    // 65 * 2.33 is 151.45, rounded to 151; 66 * 2.33 is 153.78, past the limit of 152.
    QTest::newRow("65, the last inside") << qint64(65) << std::optional<int>(151);
    QTest::newRow("66 lies beyond 152") << qint64(66) << std::optional<int>();
    QTest::newRow("-5 lies above 0") << qint64(-5) << std::optional<int>();
}

void TestBallScale::rowToBoard() {
    QFETCH(qint64, row);
    QFETCH(std::optional<int>, expected);
    QCOMPARE(ballRowToBoard(row), expected);
}

void TestBallScale::boardToBall_data() {
    QTest::addColumn<int>("pixel");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("0") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 0 << 0;
    // The quotient is rounded, not cut off: 2 / 2.9 is 0.69 and 2 / 2.33 is 0.86, and both give 1.
    QTest::newRow("2") << 2 << 1 << 1;
    QTest::newRow("50") << 50 << 17 << 21;
    QTest::newRow("100") << 100 << 34 << 43;
    QTest::newRow("151") << 151 << 52 << 65;
    // The row conversion has no upper limit at the board's edge: 241 / 2.33 gives row 103,
    // although ballRowToBoard refuses 66 already.
    QTest::newRow("241") << 241 << 83 << 103;
}

void TestBallScale::boardToBall() {
    QFETCH(int, pixel);
    QFETCH(int, column);
    QFETCH(int, row);
    QCOMPARE(boardToBallColumn(pixel), column);
    QCOMPARE(boardToBallRow(pixel), row);
}

// A ball placed by its coordinates and then picked up by a press on its marker keeps them.
void TestBallScale::boardAndBallAgree() {
    // Rounding moves a pixel by at most a half, which is less than a quarter of a ball step in
    // either direction, so dividing finds the same coordinate again: column 5 goes to 14, and 14 /
    // 2.9 is 4.83, back to 5. The loops stop at the last coordinates inside, since dereferencing
    // an empty optional is undefined.
    for (int column = 0; column <= 83; ++column)
        QCOMPARE(boardToBallColumn(*ballColumnToBoard(column)), column);
    for (int row = 0; row <= 65; ++row)
        QCOMPARE(boardToBallRow(*ballRowToBoard(row)), row);
}

QTEST_APPLESS_MAIN(TestBallScale)
#include "tst_ballscale.moc"
