// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelfile/gamedata.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"
#include "randomlevels.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>
#include <random>

using namespace krv;
using krv::test::linesOf;
using krv::test::readBytes;

class TestLevelFileWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void newLevelSetGolden();
    void settingsByte_data();
    void settingsByte();
    void rowBytes();
    void levelBlocksOfTheLargestSet();
    void levelBlockOfAnyNumber_data();
    void levelBlockOfAnyNumber();
    void nameIsEightBit();
    void refusedLevelSets_data();
    void refusedLevelSets();
    void saveReplacesTheOldFile();
};

void TestLevelFileWriter::newLevelSetGolden() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.z80"));
    // What a new editor saves.
    writeLevelSetFile(LevelSet(), path);

    const QByteArray text = readBytes(path);
    QCOMPARE(text, readBytes(QStringLiteral(KRV_TEST_DATA "/new-level-set.z80")));
    // One level gives 11 + 12 + 2 lines.
    QCOMPARE(linesOf(text).size(), 25);
    // The directory must hold nothing but the saved file, so a temporary file left behind by the
    // save fails the test.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("new.z80")});
}

void TestLevelFileWriter::settingsByte_data() {
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("newLife");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<bool>("flip");
    QTest::addColumn<QByteArray>("line");
    // The byte is a 0, two digits of bonus less 1, three of life less 1, then loop and flip. Bonus
    // 2 and life 5 give 01 and 100, hence %00110000. Numbers out of range are not refused but
    // brought to the nearest limit: bonus 9 and life 80 are written as 4 and 8, hence %01111100.
    QTest::newRow("new level set") << 1 << 1 << false << true << QByteArray("\t.db\t\t%00000001");
    QTest::newRow("everything on") << 4 << 8 << true << true << QByteArray("\t.db\t\t%01111111");
    QTest::newRow("bonus 2, life 5")
        << 2 << 5 << false << false << QByteArray("\t.db\t\t%00110000");
    QTest::newRow("bonus 3, loop") << 3 << 1 << true << false << QByteArray("\t.db\t\t%01000010");
    QTest::newRow("life 6, flip") << 1 << 6 << false << true << QByteArray("\t.db\t\t%00010101");
    QTest::newRow("clamped low") << 0 << -3 << false << false << QByteArray("\t.db\t\t%00000000");
    QTest::newRow("clamped high") << 9 << 80 << false << false << QByteArray("\t.db\t\t%01111100");
}

void TestLevelFileWriter::settingsByte() {
    QFETCH(int, bonus);
    QFETCH(int, newLife);
    QFETCH(bool, loop);
    QFETCH(bool, flip);
    QFETCH(QByteArray, line);
    LevelSet set;
    set.bonus = bonus;
    set.newLife = newLife;
    set.loopLevels = loop;
    set.flipBreak = flip;
    QCOMPARE(linesOf(formatLevelText(set)).at(2), line);
}

void TestLevelFileWriter::rowBytes() {
    LevelSet set;
    Level& level = set.levels.first();
    const CellKind row[] = {CellKind::Blank, CellKind::Spot, CellKind::None,    CellKind::Flip,
                            CellKind::Last,  CellKind::Last, CellKind::ChSlash, CellKind::Key};
    // The kinds go into the third row, cells 16 to 23. Its line is 14: the label is at 11 and the
    // first row at 12. Two cells share a byte, the left one in the high digit, so Blank (1) and
    // Spot (2) give $12.
    std::copy(std::begin(row), std::end(row), level.cells.begin() + 2 * boardColumns);
    const QList<QByteArray> lines = linesOf(formatLevelText(set));
    QCOMPARE(lines.at(11), QByteArray("level1:"));
    QCOMPARE(lines.at(14), QByteArray("\t.db\t\t$12,$0F,$66,$9C"));
    // Blank, spot, flip and key are to clear; two last bricks.
    QCOMPARE(lines.at(22), QByteArray("\t.db\t\t5,5,4,2"));
}

void TestLevelFileWriter::levelBlocksOfTheLargestSet() {
    // Every level's block is the one Copy Level gives, and its ball line carries the ball and
    // the bricks that the game data's record counts.
    std::mt19937 random(7);
    LevelSet set;
    // The fixed seed makes every run test the same levels. The last level and the second are then
    // overwritten to bring each of the two brick counts to its largest value, 80.
    set.levels = krv::test::randomLevels(random, LevelSet::maxLevels);
    Level& full = set.levels.last();
    full.cells.fill(CellKind::Lock);
    full.ballX = 255;
    full.ballY = 255;
    set.levels[1].cells.fill(CellKind::Last);
    const QByteArray text = formatLevelText(set);
    const QList<QByteArray> lines = linesOf(text);
    QCOMPARE(lines.size(), 11 + LevelSet::maxLevels * 12 + 2);
    // The colon keeps this from matching "level10:". From here on the offset moves by whole
    // blocks, so each must follow the one before with no byte between.
    qsizetype at = text.indexOf("level1:");
    for (int k = 0; k < LevelSet::maxLevels; ++k) {
        const Level& level = set.levels.at(k);
        const QByteArray block = formatLevelBlock(k + 1, level);
        QCOMPARE(text.mid(at, block.size()), block);
        at += block.size();
        // The record holds the packed cells first, then ball x, ball y, the bricks to clear and
        // the last bricks, in the order of the ball line. Comparing the two keeps the text file
        // and the game data from counting differently.
        const LevelRecord record = levelRecord(level);
        const QByteArray ballLine = "\t.db\t\t" + QByteArray::number(record[levelCellBytes]) + ',' +
                                    QByteArray::number(record[levelCellBytes + 1]) + ',' +
                                    QByteArray::number(record[levelCellBytes + 2]) + ',' +
                                    QByteArray::number(record[levelCellBytes + 3]);
        QCOMPARE(lines.at(11 + k * 12 + 11), ballLine);
    }
    QCOMPARE(lines.at(11 + 254 * 12 + 11), QByteArray("\t.db\t\t255,255,80,0"));
    QCOMPARE(lines.at(11 + 1 * 12 + 11).right(5), QByteArray(",0,80"));
    QCOMPARE(text.mid(at), QByteArray(".end\t; tell TASM that the file is finished\r\nEND\r\n"));
}

// A single block can carry any int as its number; the limit of 255 applies to a whole set. The
// smallest int is tried because its digits cannot be had by negating it, which would overflow.
void TestLevelFileWriter::levelBlockOfAnyNumber_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QByteArray>("label");
    QTest::newRow("1") << 1 << QByteArray("level1:");
    QTest::newRow("255") << 255 << QByteArray("level255:");
    QTest::newRow("largest int") << std::numeric_limits<int>::max()
                                 << QByteArray("level2147483647:");
    QTest::newRow("smallest int") << std::numeric_limits<int>::min()
                                  << QByteArray("level-2147483648:");
}

void TestLevelFileWriter::levelBlockOfAnyNumber() {
    QFETCH(int, number);
    QFETCH(QByteArray, label);
    Level level;
    level.cells.fill(CellKind::Slash);
    level.ballX = 200;
    level.ballY = 100;
    const QList<QByteArray> lines = linesOf(formatLevelBlock(number, level));
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.first(), label);
    for (int row = 1; row <= boardRows; ++row)
        QCOMPARE(lines.at(row), QByteArray("\t.db\t\t$88,$88,$88,$88"));
    // All 80 cells are Slash, and each counts as a brick to clear.
    QCOMPARE(lines.last(), QByteArray("\t.db\t\t200,100,80,0"));
}

void TestLevelFileWriter::nameIsEightBit() {
    LevelSet set;
    set.name = QStringLiteral("Caf\u00e9, \u00bfs\u00ed?");
    // The name has 10 characters, so the lengths are 10 + 5 and 10 + 1. Each character is one
    // Latin-1 byte; in UTF-8 the three non-ASCII ones would take two bytes each, and both the
    // lengths and the name line would differ.
    const QList<QByteArray> lines = linesOf(formatLevelText(set));
    QCOMPARE(lines.at(3), QByteArray("\t.db\t\t15"));
    QCOMPARE(lines.at(5), QByteArray("\t.db\t\t\"Caf\xe9, \xbfs\xed?\""));
    QCOMPARE(lines.at(7), QByteArray("\t.db\t\t11"));
}

void TestLevelFileWriter::refusedLevelSets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("message");
    QTest::newRow("name too long")
        << QString(251, u'a') << 1
        << QStringLiteral("The level set name is 251 characters long; at most 250 fit");
    QTest::newRow("double quote") << QStringLiteral("a\"b") << 1
                                  << QStringLiteral("The level set name may not contain a double "
                                                    "quote");
    // Of the four letters the message names the first that does not fit; the second one is Latin-1
    // and would pass.
    QTest::newRow("not Latin-1") << QStringLiteral("\u0141\u00f3d\u017a") << 1
                                 << QStringLiteral("The level set name may not contain '\u0141': "
                                                   "only Latin-1 characters fit in a level file");
    QTest::newRow("256 levels") << QStringLiteral("x") << 256
                                << QStringLiteral("A level set holds 1 to 255 levels, not 256");
    QTest::newRow("no levels") << QStringLiteral("x") << 0
                               << QStringLiteral("A level set holds 1 to 255 levels, not 0");
}

void TestLevelFileWriter::refusedLevelSets() {
    QFETCH(QString, name);
    QFETCH(int, levels);
    QFETCH(QString, message);
    LevelSet set;
    set.name = name;
    set.levels = QList<Level>(levels);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("refused.z80"));
    try {
        writeLevelSetFile(set, path);
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.text(), message);
    }
    // A refused set must leave no trace, neither an empty file nor half of one, so that a failed
    // save cannot cost the user an existing file.
    QVERIFY(QDir(dir.path()).isEmpty());

    // The limits themselves are allowed: 250 characters and 255 levels. The name is all non-ASCII,
    // so a check that counted UTF-8 bytes would see 500 and refuse it.
    set.name = QString(250, u'\u00e9');
    set.levels = QList<Level>(255);
    writeLevelSetFile(set, path);
    QVERIFY(QFile::exists(path));
}

void TestLevelFileWriter::saveReplacesTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.z80"));
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The old content is much longer than the text of a new set, so a save that wrote over it
    // without shortening the file would leave a tail of "x" behind.
    old.write(QByteArray(5000, 'x'));
    old.close();

    LevelSet set;
    writeLevelSetFile(set, path);
    QCOMPARE(readBytes(path), formatLevelText(set));
}

QTEST_GUILESS_MAIN(TestLevelFileWriter)
#include "tst_levelfilewriter.moc"
