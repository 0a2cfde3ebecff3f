// SPDX-License-Identifier: GPL-2.0-or-later
// krv-levels check: what a level designer hears about before a build, and its exit codes.

#include "toolrun.h"

#include "levelfile/levelfilewriter.h"

#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace krv;
using namespace krv::test;

namespace {

/** A level holding at most one brick, in the middle of the board, and the ball at x, y. */
Level level(std::optional<CellKind> brick, int x, int y) {
    Level rec;
    // The cells lie row after row in one flat array, so this is row 4, column 3, both counted from
    // zero.
    if (brick)
        rec.cells[4 * boardColumns + 3] = *brick;
    // The casts keep only the low byte, so x and y are meant to be 0 to 255; -5 would already be
    // 251 here.
    rec.ballX = std::uint8_t(x);
    rec.ballY = std::uint8_t(y);
    return rec;
}

// Levels are numbered in the findings by their place in this list, starting at 1.
QByteArray fileOf(const QList<Level>& levels) {
    LevelSet set;
    set.name = QStringLiteral("Check");
    set.levels = levels;
    return formatLevelText(set);
}

} // namespace

class TestLevelsCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findings_data();
    void findings();
    void unreadableFileFails();
};

// The expected lines leave out the file's path, since findings() picks it anew for each row and
// puts it in front.
void TestLevelsCheck::findings_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");

    // The second level's ball at 0, 0 shows that the lower limits are themselves inside the
    // playing area.
    QTest::newRow("clean") << fileOf({level(CellKind::Lock, 5, 5), level(CellKind::Blank, 0, 0)})
                           << QStringList{};
    QTest::newRow("ball at the far corner of the playing area")
        << fileOf({level(CellKind::Spot, 83, 65)}) << QStringList{};
    // One kind a level, so a kind that stopped counting would name itself: Hole, sixth in the
    // list, would give "level 6: no brick to clear".
    QTest::newRow("every kind that counts as a brick to clear")
        << fileOf({level(CellKind::Lock, 5, 5), level(CellKind::Key, 5, 5),
                   level(CellKind::Spot, 5, 5), level(CellKind::Blank, 5, 5),
                   level(CellKind::Flip, 5, 5), level(CellKind::Hole, 5, 5),
                   level(CellKind::Slash, 5, 5)})
        << QStringList{};

    QTest::newRow("empty board") << fileOf({level(CellKind::Key, 5, 5), level(std::nullopt, 5, 5)})
                                 << QStringList{QStringLiteral("level 2: no brick to clear")};
    QTest::newRow("only bricks that are not to clear")
        << fileOf({level(CellKind::Last, 5, 5), level(CellKind::Blocker, 5, 5),
                   level(CellKind::ChSlash, 5, 5)})
        << QStringList{QStringLiteral("level 1: no brick to clear"),
                       QStringLiteral("level 2: no brick to clear"),
                       QStringLiteral("level 3: no brick to clear")};

    // Row 65 is still inside, so the column alone, one past 83, causes the finding.
    QTest::newRow("column past the right edge")
        << fileOf({level(CellKind::Key, 84, 65)})
        << QStringList{QStringLiteral("level 1: ball starts at column 84, row 65, outside the "
                                      "playing area (columns 0 to 83, rows 0 to 65)")};
    QTest::newRow("row below the bottom edge")
        << fileOf({level(CellKind::Key, 5, 5), level(CellKind::Key, 5, 5),
                   level(CellKind::Key, 83, 66)})
        << QStringList{QStringLiteral("level 3: ball starts at column 83, row 66, outside the "
                                      "playing area (columns 0 to 83, rows 0 to 65)")};
    // Level 2 is in order and adds no line. Within level 1 the brick finding comes before the
    // ball's, and the order matters because the output is compared as one text.
    QTest::newRow("both findings on one level, in level order")
        << fileOf({level(std::nullopt, 255, 255), level(CellKind::Key, 5, 5),
                   level(std::nullopt, 1, 1)})
        << QStringList{QStringLiteral("level 1: no brick to clear"),
                       QStringLiteral("level 1: ball starts at column 255, row 255, outside the "
                                      "playing area (columns 0 to 83, rows 0 to 65)"),
                       QStringLiteral("level 3: no brick to clear")};

    // A negative ball text is stored as its low byte, which lies far outside.
    QByteArray negative = fileOf({level(CellKind::Key, 5, 5)});
    // Level holds the ball as unsigned bytes, so a minus sign can only be put into the text: 256 -
    // 5 = 251. Should the writer lay this line out differently, nothing is replaced and the row
    // fails for want of its finding.
    negative.replace("\t.db\t\t5,5,1,0", "\t.db\t\t-5,5,1,0");
    QTest::newRow("negative column as typed by hand")
        << negative
        << QStringList{QStringLiteral("level 1: ball starts at column 251, row 5, outside the "
                                      "playing area (columns 0 to 83, rows 0 to 65)")};
}

void TestLevelsCheck::findings() {
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("levels.z80"));
    QVERIFY(writeBytes(path, content));

    const Run run = runKrvLevels({QStringLiteral("check"), path});
    QString expectedOut;
    for (const QString& line : expected)
        expectedOut += path + QStringLiteral(": ") + line + u'\n';
    QCOMPARE(QString::fromLocal8Bit(consoleText(run.out)), expectedOut);
    QCOMPARE(run.err, QByteArray());
    // Findings exit with 3, which keeps them apart from the 1 of a file that cannot be read.
    QCOMPARE(run.exitCode, expected.isEmpty() ? 0 : 3);
}

void TestLevelsCheck::unreadableFileFails() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.z80"));
    // Both levels lack a brick and have the ball outside, so a file that did read would list four
    // findings and exit with 3. The ".end" in the text replaced below picks the last level's ball
    // line, as both levels have the same one.
    QByteArray content = fileOf({level(std::nullopt, 99, 99), level(std::nullopt, 99, 99)});
    // The second level's ball line loses its commas: line 35 of the file.
    content.replace("\t.db\t\t99,99,0,0\r\n.end", "\t.db\t\t99 99 0 0\r\n.end");
    QVERIFY(writeBytes(path, content));

    const Run run = runKrvLevels({QStringLiteral("check"), path});
    QCOMPARE(run.exitCode, 1);
    // Nothing is listed for a file that does not read, not even the first level's findings.
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(QString::fromLocal8Bit(consoleText(run.err)),
             path + QStringLiteral(":35: The ball line of level 2 needs two commas\n"));
}

// The guiless main needs no display. The moc file is included after it because the Q_OBJECT class
// is declared in this source file, not in a header.
QTEST_GUILESS_MAIN(TestLevelsCheck)
#include "tst_levelscheck.moc"
