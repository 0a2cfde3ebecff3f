// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/cellkind.h"
#include "model/level.h"

#include <QTest>

using namespace krv;

// Pins down the tables behind the brick kinds: the numeric code, both names, the picture index,
// the digit used in level files, and whether a brick must be cleared or is a last brick. One table
// row per kind drives the lookups in both directions, and loops over all the kinds check that the
// mappings invert each other. Further tests cover digits outside the table, lower-case digits and
// the counts over a whole board.
class TestCellKind : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void kinds_data();
    void kinds();
    void fileDigitsRoundTrip();
    void unknownDigitsAreChangeSlash_data();
    void unknownDigitsAreChangeSlash();
    void lowerCaseDigitsAsCapitals_data();
    void lowerCaseDigitsAsCapitals();
    void pictureOrderIsThePalette();
    void countsOverABoard_data();
    void countsOverABoard();
};

void TestCellKind::kinds_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<int>("image");
    QTest::addColumn<char>("digit");
    QTest::addColumn<bool>("toClear");
    QTest::addColumn<bool>("last");

    // The name serves twice, as the label of the test row and as the expected result of
    // cellKindName.
    auto row = [](int code, const char* name, const char* displayName, int image, char digit,
                  bool toClear, bool last) {
        QTest::newRow(name) << code << QString::fromLatin1(name) << QString::fromLatin1(displayName)
                            << image << digit << toClear << last;
    };
    // The code is the enum's numeric value, so reordering CellKind breaks these rows. The pictures
    // have an order of their own: Lock is code 1 but picture 5. The digits are 0 to 9, A, B, C and
    // F, which leaves D and E without a kind.
    row(0, "None", "None", 0, '0', false, false);
    row(1, "Lock", "Lock", 5, 'B', true, false);
    row(2, "Key", "Key", 4, 'C', true, false);
    row(3, "Spot", "Spot", 9, '2', true, false);
    row(4, "Blocker", "Blocker", 1, 'A', false, false);
    row(5, "ChSpot", "Change Spot", 8, '3', false, false);
    row(6, "Last", "Last", 10, '6', false, true);
    row(7, "Blank", "Blank", 11, '1', true, false);
    row(8, "Cross", "Cross", 2, '7', false, false);
    row(9, "Flip", "Flip", 3, 'F', true, false);
    row(10, "ChHole", "Change Hole", 6, '5', false, false);
    row(11, "Hole", "Hole", 7, '4', true, false);
    row(12, "Slash", "Slash", 12, '8', true, false);
    row(13, "ChSlash", "Change Slash", 13, '9', false, false);
}

void TestCellKind::kinds() {
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QFETCH(int, image);
    QFETCH(char, digit);
    QFETCH(bool, toClear);
    QFETCH(bool, last);
    const auto kind = CellKind(code);
    QCOMPARE(cellKindName(kind), name);
    QCOMPARE(cellKindDisplayName(kind), displayName);
    QCOMPARE(cellToImage(kind), image);
    QCOMPARE(cellToHex(kind), digit);
    // The reverse lookup is checked with the expected digit, so a mistake shared by both functions
    // cannot cancel out as it could in fileDigitsRoundTrip.
    QCOMPARE(hexToCell(digit), kind);
    QCOMPARE(isBrickToClear(kind), toClear);
    QCOMPARE(isLastBrick(kind), last);
}

void TestCellKind::fileDigitsRoundTrip() {
    for (int k = 0; k < cellKindCount; ++k)
        QCOMPARE(hexToCell(cellToHex(CellKind(k))), CellKind(k));
}

void TestCellKind::unknownDigitsAreChangeSlash_data() {
    QTest::addColumn<char>("digit");
    // hexToCell has no failure result: whatever it does not know becomes ChSlash. Such a digit is
    // therefore not kept, since 'd' is read as ChSlash and ChSlash is written as '9'.
    for (const char c : {'d', 'e', 'D', 'E', ' ', '$', 'G', 'g', '\0'})
        QTest::addRow("'%c' (%d)", c ? c : '?', int(c)) << c;
}

void TestCellKind::unknownDigitsAreChangeSlash() {
    QFETCH(char, digit);
    QCOMPARE(hexToCell(digit), CellKind::ChSlash);
}

void TestCellKind::lowerCaseDigitsAsCapitals_data() {
    QTest::addColumn<char>("digit");
    QTest::addColumn<CellKind>("kind");
    QTest::newRow("a") << 'a' << CellKind::Blocker;
    QTest::newRow("b") << 'b' << CellKind::Lock;
    QTest::newRow("c") << 'c' << CellKind::Key;
    QTest::newRow("f") << 'f' << CellKind::Flip;
}

// The assembler reads "$bb" as "$BB": a lower-case digit is the same brick.
void TestCellKind::lowerCaseDigitsAsCapitals() {
    QFETCH(char, digit);
    QFETCH(CellKind, kind);
    QCOMPARE(hexToCell(digit), kind);
    // Shifts the letter to its capital: 'b' is 98, and 98 - 97 + 65 is 66, 'B'. The arithmetic is
    // done in int, hence the cast back to char.
    QCOMPARE(hexToCell(char(digit - 'a' + 'A')), kind);
}

void TestCellKind::pictureOrderIsThePalette() {
    // Getting each picture index back means that no two pictures share a kind, so imageToCell is a
    // full inverse: picture 5 gives Lock, and Lock gives 5.
    for (int image = 0; image < cellKindCount; ++image)
        QCOMPARE(cellToImage(imageToCell(image)), image);
}

void TestCellKind::countsOverABoard_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("toClear");
    QTest::addColumn<int>("last");
    // A board has 80 cells. Last bricks do not count as bricks to clear, and blockers count as
    // neither.
    QTest::newRow("all blank") << int(CellKind::Blank) << 80 << 0;
    QTest::newRow("all blocker") << int(CellKind::Blocker) << 0 << 0;
    QTest::newRow("all last") << int(CellKind::Last) << 0 << 80;
}

void TestCellKind::countsOverABoard() {
    QFETCH(int, kind);
    QFETCH(int, toClear);
    QFETCH(int, last);
    Board board;
    board.fill(CellKind(kind));
    QCOMPARE(countBreakables(board), toClear);
    QCOMPARE(countLasts(board), last);

    // Changes the first and the last cell, the two that a wrong loop bound would miss. On a board
    // full of last bricks, cell 0 stays as it was and the key takes one away, 80 to 79; on the
    // others, cell 0 adds the first one, 0 to 1.
    board[0] = CellKind::Last;
    board[79] = CellKind::Key;
    QCOMPARE(countLasts(board), CellKind(kind) == CellKind::Last ? last - 1 : last + 1);
}

QTEST_GUILESS_MAIN(TestCellKind)
#include "tst_cellkind.moc"
