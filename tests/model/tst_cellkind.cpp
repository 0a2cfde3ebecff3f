// SPDX-License-Identifier: GPL-2.0-or-later
#include "model/cellkind.h"
#include "model/levelrec.h"

#include <QTest>

using namespace krv;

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

    auto row = [](int code, const char* name, const char* displayName, int image, char digit,
                  bool toClear, bool last) {
        QTest::newRow(name) << code << QString::fromLatin1(name) << QString::fromLatin1(displayName)
                            << image << digit << toClear << last;
    };
    row(0, "ckNone", "None", 0, '0', false, false);
    row(1, "ckLock", "Lock", 5, 'B', true, false);
    row(2, "ckKey", "Key", 4, 'C', true, false);
    row(3, "ckSpot", "Spot", 9, '2', true, false);
    row(4, "ckBlocker", "Blocker", 1, 'A', false, false);
    row(5, "ckChSpot", "Change Spot", 8, '3', false, false);
    row(6, "ckLast", "Last", 10, '6', false, true);
    row(7, "ckBlank", "Blank", 11, '1', true, false);
    row(8, "ckCross", "Cross", 2, '7', false, false);
    row(9, "ckFlip", "Flip", 3, 'F', true, false);
    row(10, "ckChHole", "Change Hole", 6, '5', false, false);
    row(11, "ckHole", "Hole", 7, '4', true, false);
    row(12, "ckSlash", "Slash", 12, '8', true, false);
    row(13, "ckChSlash", "Change Slash", 13, '9', false, false);
}

void TestCellKind::kinds() {
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, displayName);
    QFETCH(int, image);
    QFETCH(char, digit);
    QFETCH(bool, toClear);
    QFETCH(bool, last);
    const auto kind = TCellKind(code);
    QCOMPARE(CellKindName(kind), name);
    QCOMPARE(cellKindDisplayName(kind), displayName);
    QCOMPARE(CellToImage(kind), image);
    QCOMPARE(CellToHex(kind), digit);
    QCOMPARE(HexToCell(digit), kind);
    QCOMPARE(IsBrickToClear(kind), toClear);
    QCOMPARE(IsLastBrick(kind), last);
}

void TestCellKind::fileDigitsRoundTrip() {
    for (int k = 0; k < CellKindCount; ++k)
        QCOMPARE(HexToCell(CellToHex(TCellKind(k))), TCellKind(k));
}

void TestCellKind::unknownDigitsAreChangeSlash_data() {
    QTest::addColumn<char>("digit");
    for (const char c : {'d', 'e', 'D', 'E', ' ', '$', 'G', 'g', '\0'})
        QTest::addRow("'%c' (%d)", c ? c : '?', int(c)) << c;
}

void TestCellKind::unknownDigitsAreChangeSlash() {
    QFETCH(char, digit);
    QCOMPARE(HexToCell(digit), ckChSlash);
}

void TestCellKind::lowerCaseDigitsAsCapitals_data() {
    QTest::addColumn<char>("digit");
    QTest::addColumn<TCellKind>("kind");
    QTest::newRow("a") << 'a' << ckBlocker;
    QTest::newRow("b") << 'b' << ckLock;
    QTest::newRow("c") << 'c' << ckKey;
    QTest::newRow("f") << 'f' << ckFlip;
}

// The assembler reads "$bb" as "$BB": a lower-case digit is the same brick.
void TestCellKind::lowerCaseDigitsAsCapitals() {
    QFETCH(char, digit);
    QFETCH(TCellKind, kind);
    QCOMPARE(HexToCell(digit), kind);
    QCOMPARE(HexToCell(char(digit - 'a' + 'A')), kind);
}

void TestCellKind::pictureOrderIsThePalette() {
    for (int image = 0; image < CellKindCount; ++image)
        QCOMPARE(CellToImage(ImageToCell(image)), image);
}

void TestCellKind::countsOverABoard_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("toClear");
    QTest::addColumn<int>("last");
    QTest::newRow("all blank") << int(ckBlank) << 80 << 0;
    QTest::newRow("all blocker") << int(ckBlocker) << 0 << 0;
    QTest::newRow("all last") << int(ckLast) << 0 << 80;
}

void TestCellKind::countsOverABoard() {
    QFETCH(int, kind);
    QFETCH(int, toClear);
    QFETCH(int, last);
    TBoard board;
    board.fill(TCellKind(kind));
    QCOMPARE(CountBreakables(board), toClear);
    QCOMPARE(CountLasts(board), last);

    board[0] = ckLast;
    board[79] = ckKey;
    QCOMPARE(CountLasts(board), kind == ckLast ? last - 1 : last + 1);
}

QTEST_GUILESS_MAIN(TestCellKind)
#include "tst_cellkind.moc"
