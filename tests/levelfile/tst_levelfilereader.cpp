// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelfile/gamedata.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;

namespace {

// KRV_TEST_DATA must expand to a string literal, since it is joined with "/" at compile time.
QString dataFile(const char* name) {
    return QStringLiteral(KRV_TEST_DATA "/") + QString::fromLatin1(name);
}

// Every line gets its own CRLF, the last one too, so the text ends with a complete line. The tests
// for bare LF and bare CR start from this text and replace the pairs.
QByteArray crlf(const QList<QByteArray>& lines) {
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + "\r\n";
    return text;
}

// Eight zero digits, one per cell, two to a byte; digit 0 reads as CellKind::None. The line is 21
// characters long, the length the reader demands of a row line: six up to the second tab, then
// fifteen for the four bytes and their commas.
const QByteArray emptyRow = "\t.db\t\t$00,$00,$00,$00";

// Gives the label, boardRows row lines and the ball line, 12 lines in all. Only the first row can
// differ from emptyRow, so a test that needs another row changed edits the list by index.
QList<QByteArray> levelBlock(int n, const QByteArray& firstRow, const QByteArray& ballLine) {
    QList<QByteArray> block = {"level" + QByteArray::number(n) + ':', firstRow};
    for (int row = 1; row < boardRows; ++row)
        block << emptyRow;
    block << ballLine;
    return block;
}

/** The header of a level file down to the count line, as the editor writes it. */
QList<QByteArray> header(const QByteArray& name, const QByteArray& count) {
    // The result has eleven lines, and tests address them by index: 2 holds the settings, 5 the
    // name, 9 the level count, and a block appended after them has its label at 11. Adding or
    // removing a line here shifts those indexes and the line numbers expected by
    // malformedFilesFail_data(). The two lengths follow from the name: "Name" has 4 characters, so
    // index 3 holds 9 and index 7 holds 5.
    return {"\t.org\t\t9327h",
            "\t.db\t\t\"Karvelin v1.7 by Tam R\"",
            "\t.db\t\t%00000001",
            "\t.db\t\t" + QByteArray::number(name.size() + 5),
            "",
            "\t.db\t\t\"" + name + '"',
            "\t.db\t\t0",
            "\t.db\t\t" + QByteArray::number(name.size() + 1),
            "\t.db\t\t0,0",
            "\t.db\t\t" + count,
            "\t;"};
}

// This set has to stay equal to the contents of three-levels.z80, because readsTheFixture()
// compares the two; it also serves as a row of the round trip.
LevelSet threeLevels() {
    LevelSet set;
    set.name = QStringLiteral("Brick Road");
    set.newLife = 6;
    set.bonus = 3;
    set.loopLevels = true;
    set.flipBreak = false;
    set.levels = QList<Level>(3);
    const CellKind row0[] = {CellKind::Blank, CellKind::Spot, CellKind::None,    CellKind::Flip,
                             CellKind::Last,  CellKind::Last, CellKind::ChSlash, CellKind::Key};
    std::copy(std::begin(row0), std::end(row0), set.levels[0].cells.begin());
    // Cell 72 is the first of the tenth and last row (9 * 8), so a reader that stops a row early
    // shows up.
    std::fill(set.levels[0].cells.begin() + 72, set.levels[0].cells.end(), CellKind::Blank);
    set.levels[0].ballX = 10;
    set.levels[0].ballY = 20;
    const CellKind row1[] = {CellKind::Blocker, CellKind::Lock,  CellKind::Key,     CellKind::Spot,
                             CellKind::ChSpot,  CellKind::Hole,  CellKind::ChHole,  CellKind::Last,
                             CellKind::Cross,   CellKind::Slash, CellKind::ChSlash, CellKind::Flip};
    // Twelve kinds fill the first row and half of the second, so the order of cells across a row
    // end is tested as well.
    std::copy(std::begin(row1), std::end(row1), set.levels[1].cells.begin());
    set.levels[1].ballX = 83;
    set.levels[1].ballY = 65;
    set.levels[2].cells.fill(CellKind::Hole);
    set.levels[2].ballX = 0;
    // 0 and 255 are the ends of the byte that holds a coordinate; the reader takes them as they
    // are, with no limit drawn from the board.
    set.levels[2].ballY = 255;
    return set;
}

} // namespace

// Pins down how level file text turns into a LevelSet: by round trips through the writer, by a
// stored file, and by hand-made texts that are unusual, incomplete or wrong. Qt Test calls each
// slot once per row of the slot with the same name plus _data, and QFETCH looks the values up by
// column name and type, so both must match addColumn. The hand-made texts come from header() and
// levelBlock(), edited by line index and joined by crlf().
class TestLevelFileReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsWhatTheEditorWrote_data();
    void readsWhatTheEditorWrote();
    void readsTheFixture();
    void tolerantLayouts_data();
    void tolerantLayouts();
    void rowDigits();
    void unknownDigitsInManyRows();
    void settingsDigits_data();
    void settingsDigits();
    void withoutMarkersGivesTheNewLevelSet_data();
    void withoutMarkersGivesTheNewLevelSet();
    void malformedFilesFail_data();
    void malformedFilesFail();
};

void TestLevelFileReader::readsWhatTheEditorWrote_data() {
    QTest::addColumn<LevelSet>("set");
    QTest::newRow("new level set") << LevelSet();
    QTest::newRow("three levels") << threeLevels();
    // Every pair of the eight life and four bonus values is tried. The two flags follow the parity
    // of the numbers, so all four combinations of them occur too, and a bit that slips into a
    // neighbouring field changes some row.
    for (int newLife = 1; newLife <= 8; ++newLife) {
        for (int bonus = 1; bonus <= 4; ++bonus) {
            LevelSet set;
            set.newLife = newLife;
            set.bonus = bonus;
            set.loopLevels = newLife % 2;
            set.flipBreak = bonus % 2;
            QTest::addRow("life %d, bonus %d", newLife, bonus) << set;
        }
    }
    LevelSet commas;
    // The name itself ends in ",0", which is also how a name line with its closing zero on the
    // same line ends. The reader must go by the quotes and not cut the name at a comma.
    commas.name = QStringLiteral("Bricks, balls, and more,0");
    QTest::newRow("name with commas") << commas;
    LevelSet longest;
    longest.name.clear();
    for (int i = 0; i < LevelSet::maxNameLength; ++i)
        longest.name += QChar(i % 2 ? 0xff - (i % 90) : 0x20 + (i % 90));
    longest.name.replace(u'"', u'\'');
    longest.levels = QList<Level>(255);
    // Each level differs from its neighbours in ball position and in the cell that is set, so
    // levels read in the wrong order or read twice make the comparison fail.
    for (int i = 0; i < 255; ++i) {
        longest.levels[i].ballX = std::uint8_t(i);
        longest.levels[i].ballY = std::uint8_t(255 - i);
        longest.levels[i].cells[i % boardCells] = CellKind(i % cellKindCount);
    }
    QTest::newRow("255 levels, 250 characters") << longest;
}

// Comparing whole sets shows only that reader and writer agree with each other. A mistake made
// alike in both would pass here; the fixture and the tests with literal lines tie the format to
// fixed bytes.
void TestLevelFileReader::readsWhatTheEditorWrote() {
    QFETCH(LevelSet, set);
    const LevelFileContents read = parseLevelText(formatLevelText(set));
    QCOMPARE(read.levels, set);
    QVERIFY(read.nameLineFound);
}

void TestLevelFileReader::readsTheFixture() {
    QList<int> progress;
    const LevelFileContents read = readLevelSetFile(
        dataFile("three-levels.z80"), [&](int level, int count) { progress << level << count; });
    QCOMPARE(read.levels, threeLevels());
    // The callback gets the level's number, counted from 1, and the total: (1, 3), (2, 3), (3, 3).
    // It must come once per level and in order.
    QCOMPARE(progress, (QList<int>{1, 3, 2, 3, 3, 3}));
}

void TestLevelFileReader::tolerantLayouts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("lockLevel"); // the level whose first cell is a lock

    // The first digit, B, is a lock and all other cells are empty. So finding a lock in cell 0
    // proves that the reader took its rows from the right block.
    const QByteArray lockRow = "\t.db\t\t$B0,$00,$00,$00";
    QList<QByteArray> lines = header("Name", "1") + levelBlock(1, lockRow, "\t.db\t\t5,5,1,0");
    QTest::newRow("as written") << crlf(lines) << QStringLiteral("Name") << 1;

    QList<QByteArray> capitals = lines;
    capitals[11] = "LEVEL1:";
    QTest::newRow("label in capitals") << crlf(capitals) << QStringLiteral("Name") << 1;

    // Only ASCII letters match in either case: a Latin-1 capital is no "E".
    QList<QByteArray> accented = lines;
    // The decoy stands right before the real label. If it matched, the line "level1:" would be
    // read as the first row.
    accented.insert(11, "LEV\xc9L1: ; no label");
    QTest::newRow("accented look-alike") << crlf(accented) << QStringLiteral("Name") << 1;

    QList<QByteArray> prefixed = lines;
    prefixed[11] = "xLevel1:  ; the first";
    QTest::newRow("label after other text") << crlf(prefixed) << QStringLiteral("Name") << 1;

    // Searching for "level1:" must not stop at "level10:".
    QList<QByteArray> ten = header("Name", "1") + levelBlock(10, emptyRow, "\t.db\t\t5,5,0,0") +
                            levelBlock(1, lockRow, "\t.db\t\t5,5,1,0");
    QTest::newRow("level10 before level1") << crlf(ten) << QStringLiteral("Name") << 1;

    QList<QByteArray> zeroOnNameLine = lines;
    // The closing zero moves onto the name line and its own line goes, which brings the count one
    // line nearer to the name. A reader that skips a fixed number of lines after the name would
    // miss it.
    zeroOnNameLine[5] = "\t.db\t\t\"Name\",0";
    zeroOnNameLine.removeAt(6);
    QTest::newRow("name line ending in ,0") << crlf(zeroOnNameLine) << QStringLiteral("Name") << 1;

    QList<QByteArray> unclosed = lines;
    unclosed[5] = "\t.db\t\t\"Name";
    // A missing closing quote is no error: the name reads as empty and the levels are still read.
    QTest::newRow("name without closing quote") << crlf(unclosed) << QString() << 1;

    QList<QByteArray> comments = lines;
    // The insertions go from the bottom up, so that each index still means the line it has in
    // header(). Starting with index 2 would shift the later ones.
    comments.insert(11, "; levels follow");
    comments.insert(9, "; the level count");
    comments.insert(5, "; the name");
    comments.insert(2, "; settings");
    QTest::newRow("comments where the reader searches")
        << crlf(comments) << QStringLiteral("Name") << 1;

    QTest::newRow("LF line ends") << crlf(lines).replace("\r\n", "\n") << QStringLiteral("Name")
                                  << 1;
    QTest::newRow("CR line ends") << crlf(lines).replace("\r\n", "\r") << QStringLiteral("Name")
                                  << 1;
    QTest::newRow("Ctrl+Z ends the file")
        << crlf(lines) + "\x1a" + crlf(levelBlock(2, lockRow, "junk")) << QStringLiteral("Name")
        << 1;
}

void TestLevelFileReader::tolerantLayouts() {
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(int, lockLevel);
    const LevelFileContents read = parseLevelText(text);
    QCOMPARE(read.levels.name, name);
    QCOMPARE(read.levels.levels.size(), 1);
    QCOMPARE(read.levels.levels.at(lockLevel - 1).cells[0], CellKind::Lock);
    // The lock is the only brick in the block, so a count of 1 also rules out stray bricks read
    // from a neighbouring line.
    QCOMPARE(countBreakables(read.levels.levels.at(0).cells), 1);
}

// Letters count in either case: a, b, c and f give the same kinds as A, B, C and F. D and E belong
// to no kind; they become ChSlash and are listed in unknownDigits with the case they have in the
// file.
void TestLevelFileReader::rowDigits() {
    const QList<QByteArray> lines =
        header("x", "1") + levelBlock(1, "\t.db\t\t$ab,$cd,$ef,$DE", "\t.db\t\t5,5,0,0");
    const LevelFileContents read = parseLevelText(crlf(lines));
    const Level level = read.levels.levels.first();
    const CellKind row0[] = {CellKind::Blocker, CellKind::Lock,    CellKind::Key,
                             CellKind::ChSlash, CellKind::ChSlash, CellKind::Flip,
                             CellKind::ChSlash, CellKind::ChSlash};
    for (int column = 0; column < boardColumns; ++column)
        QCOMPARE(level.cells[column], row0[column]);
    // The first cell of the second row comes from emptyRow, which shows that the odd digits of the
    // first row do not spill over.
    QCOMPARE(level.cells[boardColumns], CellKind::None);
    // The digits that are no kind's are told, for a check to name them.
    QString unknown;
    for (const LevelFileContents::UnknownDigit& cell : read.unknownDigits)
        unknown += QStringLiteral("%1:%2:%3:%4 ")
                       .arg(cell.level)
                       .arg(cell.row)
                       .arg(cell.column)
                       .arg(QLatin1Char(cell.digit));
    // The level counts from 1, row and column from 0: "1:0:3:d" is the fourth cell of the first
    // row of level 1.
    QCOMPARE(unknown, QStringLiteral("1:0:3:d 1:0:4:e 1:0:6:D 1:0:7:E "));
}

void TestLevelFileReader::unknownDigitsInManyRows() {
    // Row r of level 1 has a digit of no kind in column r % 8 among Change Slash's own "9"s,
    // which are no unknown digits; the last row of level 2 has one in every column.
    const char unknownInRow[] = "DeGz x-E\xe9!";
    // One character per row, so the string must hold at least boardRows of them. Space, "-", "!"
    // and a byte above 0x7f are included because any character in a digit's place counts, not just
    // letters.
    QList<QByteArray> lines = header("x", "2");
    lines << "level1:";
    for (int row = 0; row < boardRows; ++row) {
        QByteArray line = "\t.db\t\t$99,$99,$99,$99";
        // rowDigitPositions turns a column into the place of its digit in the line, past the "$"
        // signs and commas. Rows 8 and 9 wrap round to columns 0 and 1.
        line[rowDigitPositions[row % boardColumns]] = unknownInRow[row];
        lines << line;
    }
    lines << "\t.db\t\t5,5,0,0"
          << "level2:";
    for (int row = 0; row < boardRows - 1; ++row)
        lines << "\t.db\t\t$9B,$00,$00,$00";
    // All eight digits are unknown. The colon directly follows "9" in ASCII, so a range check that
    // is one too wide would take it for a digit.
    lines << "\t.db\t\t$dE,$g ,$hZ,$::"
          << "\t.db\t\t5,5,0,0";
    const LevelFileContents read = parseLevelText(crlf(lines));
    QCOMPARE(read.levels.levels.size(), 2);
    const Level& first = read.levels.levels.at(0);
    const Level& second = read.levels.levels.at(1);
    for (int i = 0; i < boardCells; ++i) {
        QCOMPARE(first.cells[size_t(i)], CellKind::ChSlash);
        const int column = i % boardColumns;
        // Cells from 72 on are the last row, where each unknown digit became ChSlash. The rows
        // above read "9B000000": ChSlash, Lock, then None.
        const CellKind expected = i >= boardCells - boardColumns || column == 0 ? CellKind::ChSlash
                                  : column == 1                                 ? CellKind::Lock
                                                                                : CellKind::None;
        QCOMPARE(second.cells[size_t(i)], expected);
    }
    QString unknown;
    for (const LevelFileContents::UnknownDigit& cell : read.unknownDigits)
        unknown += QStringLiteral("%1:%2:%3:%4 ")
                       .arg(cell.level)
                       .arg(cell.row)
                       .arg(cell.column)
                       .arg(QLatin1Char(cell.digit));
    // The entries must come in file order: by level, then row, then column.
    QCOMPARE(unknown, QStringLiteral("1:0:0:D 1:1:1:e 1:2:2:G 1:3:3:z 1:4:4:  1:5:5:x 1:6:6:- "
                                     "1:7:7:E 1:8:0:\u00e9 1:9:1:! 2:9:0:d 2:9:1:E 2:9:2:g "
                                     "2:9:3:  2:9:4:h 2:9:5:Z 2:9:6:: 2:9:7:: "));
}

void TestLevelFileReader::settingsDigits_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("bonus");
    QTest::addColumn<int>("newLife");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<bool>("flip");
    // After the "%" and one ignored digit come two digits for the bonus less 1, three for the life
    // less 1, then loop and flip. In "%01010000" the bonus digits 10 are 2, giving 3, and the life
    // digits 100 are 4, giving 5. Any character but "1" counts as 0, and so does a digit the line
    // no longer has: "x%011" gives bonus 4 and life 1.
    QTest::newRow("all ones") << QByteArray("%01111111") << 4 << 8 << true << true;
    QTest::newRow("leading digit ignored") << QByteArray("%10000000") << 1 << 1 << false << false;
    QTest::newRow("bonus 3, life 5") << QByteArray("%01010000") << 3 << 5 << false << false;
    QTest::newRow("only ones count") << QByteArray("%0x2y1z1") << 1 << 3 << true << false;
    QTest::newRow("line ends early") << QByteArray("x%011") << 4 << 1 << false << false;
}

void TestLevelFileReader::settingsDigits() {
    QFETCH(QByteArray, line);
    QFETCH(int, bonus);
    QFETCH(int, newLife);
    QFETCH(bool, loop);
    QFETCH(bool, flip);
    // The text ends after the settings line. That is no error, and the settings read so far are
    // kept.
    const LevelSet set = parseLevelText(line + "\r\n").levels;
    QCOMPARE(set.bonus, bonus);
    QCOMPARE(set.newLife, newLife);
    QCOMPARE(set.loopLevels, loop);
    QCOMPARE(set.flipBreak, flip);
}

// Here something is absent rather than malformed, so the reader must not throw. The name is
// searched for only after the settings line, which is why a quoted line before it does not count.
// The settings and the name "unnamed" in these rows equal those of a new set, so the whole set can
// be compared.
void TestLevelFileReader::withoutMarkersGivesTheNewLevelSet_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("nameLineFound");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no settings line") << QByteArray("\"name\"\r\n1\r\nlevel1:\r\n") << false;
    QTest::newRow("no name after the settings")
        << QByteArray("\"name\"\r\n%00000001\r\n1\r\n") << false;
    QTest::newRow("no levels announced") << crlf(header("unnamed", "0")) << true;
}

void TestLevelFileReader::withoutMarkersGivesTheNewLevelSet() {
    QFETCH(QByteArray, text);
    QFETCH(bool, nameLineFound);
    const LevelFileContents read = parseLevelText(text);
    QCOMPARE(read.levels, LevelSet());
    QCOMPARE(read.nameLineFound, nameLineFound);
}

void TestLevelFileReader::malformedFilesFail_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("message");

    const QList<QByteArray> good = header("x", "1") + levelBlock(1, emptyRow, "\t.db\t\t5,5,0,0");

    QTest::newRow("name too long")
        << crlf(header(QByteArray(251, 'n'), "1")) << 6
        << QStringLiteral("The level set name is 251 characters long; at most 250 fit");
    // All text after the ".db" column is taken as the number, so a trailing comment makes it
    // invalid.
    QTest::newRow("count with a comment")
        << crlf(header("x", "2 ; levels")) << 10
        << QStringLiteral("'2 ; levels' is not a valid integer value");
    QTest::newRow("count too large")
        << crlf(header("x", "256")) << 10
        << QStringLiteral("The file announces 256 levels; a level set holds at most 255");
    // A number that does not fit an int fails as no integer, not as too many levels.
    QTest::newRow("count beyond 32 bits")
        << crlf(header("x", "99999999999")) << 10
        << QStringLiteral("'99999999999' is not a valid integer value");
    QTest::newRow("ends before the count")
        << crlf(header("x", "1").mid(0, 9)) << 9
        << QStringLiteral("The file ends before the level count");
    QTest::newRow("ends while skipping") << crlf(header("x", "1").mid(0, 7)) << 7
                                         << QStringLiteral("The file ends before the level count");
    QTest::newRow("ends before a label")
        << crlf(header("x", "2") + good.mid(11)) << 23
        << QStringLiteral("The file ends before the label \"level2:\"");
    // Sixteen lines are the header, the label and four rows, so row 5 is the first one missing.
    QTest::newRow("ends inside a block")
        << crlf(good.mid(0, 16)) << 16 << QStringLiteral("The file ends before row 5 of level 1");
    QTest::newRow("ends before the ball line")
        << crlf(good.mid(0, 22)) << 22
        << QStringLiteral("The file ends before the ball line of level 1");

    QList<QByteArray> shortRow = good;
    shortRow[14] = "\t.db\t\t$00,$00,$00,$0";
    QTest::newRow("short row line")
        << crlf(shortRow) << 15
        << QStringLiteral("Row 3 of level 1 is 20 characters long; a row line has 21");

    QList<QByteArray> oneComma = good;
    oneComma[22] = "\t.db\t\t5,5";
    QTest::newRow("ball line with one comma")
        << crlf(oneComma) << 23 << QStringLiteral("The ball line of level 1 needs two commas");

    QList<QByteArray> badX = good;
    badX[22] = "\t.db\t\tx5,5,0,0";
    QTest::newRow("ball x no integer")
        << crlf(badX) << 23 << QStringLiteral("'x5' is not a valid integer value");

    QList<QByteArray> badY = good;
    // Spaces around a number are not trimmed; the message quotes them.
    badY[22] = "\t.db\t\t5, 5 ,0,0";
    QTest::newRow("ball y no integer")
        << crlf(badY) << 23 << QStringLiteral("' 5 ' is not a valid integer value");

    // Nine characters, as many as a plain decimal may have, none of them a digit.
    QList<QByteArray> letters = good;
    letters[22] = "\t.db\t\t5,zzzzzzzzz,0,0";
    QTest::newRow("ball y of nine letters")
        << crlf(letters) << 23 << QStringLiteral("'zzzzzzzzz' is not a valid integer value");

    QList<QByteArray> early = good;
    // The x coordinate starts where the text after "\t.db\t\t" would. Here the first comma comes
    // before that column, so the number between them is empty.
    early[22] = "5,5,0,0";
    QTest::newRow("comma before the ball column")
        << crlf(early) << 23 << QStringLiteral("'' is not a valid integer value");
}

void TestLevelFileReader::malformedFilesFail() {
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, message);
    try {
        parseLevelText(text);
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.message(), message);
        QCOMPARE(error.line(), line);
    }
}

QTEST_GUILESS_MAIN(TestLevelFileReader)
#include "tst_levelfilereader.moc"
