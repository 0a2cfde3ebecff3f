// SPDX-License-Identifier: GPL-2.0-or-later
// TI-83 program files: the exact bytes written, the program-name rule, the round trip of level
// sets of every size, reading by content whatever the file is called, and a clear refusal of
// every kind of damage.

#include "calculatorbytes.h"
#include "englishplurals.h"
#include "levelsetcheck.h"
#include "randomlevels.h"
#include "smalltmpfs.h"
#include "testfiles.h"

#include "levelfile/calculatorfile.h"
#include "levelfile/gamedata.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <random>

using namespace krv;
using namespace krv::test;

namespace {

/** A two-level set whose calculator file the damage cases start from. */
LevelSet sampleSet() {
    // The seed is fixed, and the standard prescribes the output of std::mt19937, so calls give
    // equal sets. The tests rely on that: they call sampleSet() again for the value to compare
    // with instead of keeping the first one.
    std::mt19937 random(7);
    LevelSet set;
    // Ten characters, which sampleNameLength below repeats. A name of another length shifts the
    // bytes after it, so the two must change together.
    set.name = QStringLiteral("Brick Road");
    set.levels = randomLevels(random, 2);
    return set;
}

/** The message of the Error that `read` throws; a null text when it throws none. */
QString errorOf(const std::function<void()>& read) {
    // Catches krv::Error alone; a failure of another type goes on to the caller. Callers test
    // isNull() for "nothing was thrown" and contains() for the text, so one string answers both
    // questions.
    try {
        read();
    } catch (const Error& error) {
        return error.message();
    }
    return {};
}

using Damage = std::function<QByteArray()>;

// The name BRICKS turns up again in the messages that damagedFilesAreRefused_data() expects, so it
// can't be changed here alone.
QByteArray sampleFile() {
    return formatCalculatorBytes(sampleSet(), QStringLiteral("BRICKS"));
}

/** The sample file with its program's bytes changed by `change`; every length and sum fits. */
QByteArray withProgram(const std::function<void(QByteArray&)>& change) {
    // Works on the bare program and wraps it afterwards, so a `change` that shortens it still ends
    // up in a file whose lengths agree. The reader then gets past its checks of the file and
    // reaches those of the level data.
    QByteArray program = gameDataBytes(sampleSet());
    change(program);
    return formatCalculatorProgram(program, QStringLiteral("BRICKS"), "damaged");
}

/** The sample file with `change` made to the file, then the checksum written anew. */
QByteArray withFile(const std::function<void(QByteArray&)>& change) {
    QByteArray file = sampleFile();
    change(file);
    // Without a new sum the reader could stop at the checksum and the check a row is meant for
    // would go untested. The length words are left as `change` made them, since several rows
    // damage just those.
    fixChecksum(file);
    return file;
}

// Where the sample set's name block and level count lie in its program.
constexpr qsizetype sampleNameLength = 10;
// Byte 23 holds the name's length plus 5, so 15 for the sample's ten characters; the name itself
// starts at byte 24.
constexpr qsizetype nameLengthByte = 23;
// For the sample this is 24 + 10 = 34. Four bytes follow the name here: 0, the name's length plus
// 1, 0, 0.
constexpr qsizetype afterNameByte = 24 + sampleNameLength;
// 34 + 4 = 38 for the sample. The first level starts one byte later, at afterNameByte + 5 = 39,
// and a level takes 44 bytes.
constexpr qsizetype countByte = afterNameByte + 4;

} // namespace

// Qt Test calls the private slots in the order they are declared, after initTestCase(). A slot
// whose name ends in _data isn't a test: it fills the table from which the test of the same name
// is run once per row, with QFETCH picking up the columns by name.
class TestCalculatorFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wrapsAProgram();
    void levelSetFileLayout();
    void programName_data();
    void programName();
    void badProgramNamesAreRefused_data();
    void badProgramNamesAreRefused();
    void roundTrip_data();
    void roundTrip();
    void cellsAndSettingsAsTheTextReaderHasThem();
    void readByContentNotByName();
    void damagedFilesAreRefused_data();
    void damagedFilesAreRefused();
    void everyPrefixIsRefused();
    void unsavableSetsAreRefused();
    void fullDiskKeepsTheOldFile();
};

// The messages that count read as the user sees them: "1 level", not "1 levels".
void TestCalculatorFile::initTestCase() {
    // A failure here keeps Qt Test from running the other tests. The row "count below the levels"
    // depends on this step, as it expects "1 level of 44 bytes".
    QVERIFY(krv::test::installEnglishPlurals());
}

void TestCalculatorFile::wrapsAProgram() {
    // The smallest case, a one-byte program, so that the whole file can be checked by hand: 55
    // bytes up to the data section, 17 bytes of headers and length words, the program byte and 2
    // bytes of checksum make 75.
    const QByteArray file =
        formatCalculatorProgram(QByteArray("\xC9"), QStringLiteral("A"), QByteArray());
    QCOMPARE(file.size(), 75);
    // The length is given because the literal holds a NUL byte; without it QByteArray would stop
    // there and compare 10 bytes instead of 11.
    QCOMPARE(file.left(11), QByteArray("**TI83**\x1a\x0a\x00", 11));
    QCOMPARE(file.mid(11, 42), QByteArray(42, '\0'));
    // The data-section length, low byte first: 17 bytes before the program plus its one byte are
    // 18, or 0x12. The checksum isn't counted.
    QCOMPARE(file.mid(53, 2), QByteArray("\x12\x00", 2));
    // In order: header length 11, variable length 3, type 06, the name "A" filled with NULs to 8
    // bytes, variable length 3 again, program length 1, the program, the checksum. The variable
    // length counts the program's own length word, hence 3 for one byte. The sum is 11 + 3 + 6 +
    // 65 + 3 + 1 + 201 = 290 = 0x0122, stored as 22 01.
    QCOMPARE(file.right(20).toHex(' '),
             QByteArray("0b 00 03 00 06 41 00 00 00 00 00 00 00 03 00 01 00 c9 22 01"));
    QVERIFY(isCalculatorFile(file));
}

void TestCalculatorFile::levelSetFileLayout() {
    LevelSet set = sampleSet();
    set.name = QStringLiteral("A name much longer than the comment has room for \u00e9");
    const QByteArray program = gameDataBytes(set);
    const QByteArray file = formatCalculatorBytes(set, QStringLiteral("CASTLE"));

    // The 74 bytes around the program are the 55 before the data section, 17 of headers within it
    // and the 2 of the checksum.
    QCOMPARE(file.size(), 74 + program.size());
    // The prefix takes 17 of the comment's 42 bytes, which leaves 25 for the name. The cut falls
    // well before the accented letter at its end.
    QCOMPARE(file.mid(11, 42), QByteArray("Karvelin levels: A name much longer than t"));
    // 17 is the header length word (2), the variable length (2), the type (1), the name (8), the
    // repeated variable length (2) and the program length (2).
    QCOMPARE(wordAt(file, dataLengthAt), int(program.size()) + 17);
    QCOMPARE(wordAt(file, dataSectionAt), 11);
    QCOMPARE(wordAt(file, variableLengthAt), int(program.size()) + 2);
    QCOMPARE(file.at(typeAt), '\x06');
    QCOMPARE(file.mid(programNameAt, 8), QByteArray("CASTLE\0\0", 8));
    QCOMPARE(wordAt(file, variableLengthAgainAt), int(program.size()) + 2);
    QCOMPARE(wordAt(file, programLengthAt), int(program.size()));
    QCOMPARE(file.mid(programAt, program.size()), program);
    // Adds up the data section alone: the signature, the comment and the data length before it
    // don't count, nor do the two checksum bytes at the end. The file keeps the low 16 bits of the
    // sum.
    int sum = 0;
    for (qsizetype i = dataSectionAt; i < file.size() - 2; ++i)
        sum += quint8(file.at(i));
    QCOMPARE(wordAt(file, file.size() - 2), sum % 65536);

    // A short name leaves the rest of the comment NUL; an empty one is saved as "unnamed".
    set.name = QString();
    QCOMPARE(formatCalculatorBytes(set, QStringLiteral("A")).mid(11, 42),
             QByteArray("Karvelin levels: unnamed").leftJustified(42, '\0'));
    // An empty name doesn't come back empty, which is why roundTrip() also replaces it in the set
    // it compares with.
    QCOMPARE(parseCalculatorBytes(formatCalculatorBytes(set, QStringLiteral("A"))).levels.name,
             QStringLiteral("unnamed"));
}

void TestCalculatorFile::programName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("programName");
    QTest::newRow("plain") << QStringLiteral("castle.83p") << QStringLiteral("CASTLE");
    // The hyphen goes first, giving MYLEVELS2 with nine characters; the cut to eight then takes
    // the digit. So the digit is lost to the length, not to being a digit.
    QTest::newRow("hyphen and digit")
        << QStringLiteral("my-levels2.83p") << QStringLiteral("MYLEVELS");
    // Digits are dropped just as long as no letter has come before them; compare the row "digits
    // kept after a letter".
    QTest::newRow("leading digit") << QStringLiteral("2fast.83p") << QStringLiteral("FAST");
    QTest::newRow("cut to eight") << QStringLiteral("abcdefghijk.83p")
                                  << QStringLiteral("ABCDEFGH");
    QTest::newRow("digits kept after a letter")
        << QStringLiteral("x12345678.83p") << QStringLiteral("X1234567");
    QTest::newRow("up to the first dot") << QStringLiteral("set.one.83p") << QStringLiteral("SET");
    // The folder has a dot too. It has to be removed before the name is cut at its first dot, or
    // the result would come from "/tmp/old" instead of "tower".
    QTest::newRow("folder left out")
        << QStringLiteral("/tmp/old.dir/tower.83p") << QStringLiteral("TOWER");
    QTest::newRow("no extension") << QStringLiteral("levels") << QStringLiteral("LEVELS");
    // An accented letter is left out and not replaced by its plain form, so the result is CHTEAU
    // and not CHATEAU.
    QTest::newRow("8-bit letters dropped")
        << QStringLiteral("ch\u00e2teau.83p") << QStringLiteral("CHTEAU");
    QTest::newRow("spaces and underscores")
        << QStringLiteral("my_big set.83p") << QStringLiteral("MYBIGSET");
}

void TestCalculatorFile::programName() {
    QFETCH(QString, fileName);
    QFETCH(QString, programName);
    QString made;
    VERIFY_NO_ERROR(made = calculatorProgramName(fileName));
    QCOMPARE(made, programName);
}

void TestCalculatorFile::badProgramNamesAreRefused_data() {
    QTest::addColumn<QString>("fileName");
    // With no letter in the name, all four digits count as leading ones and nothing is left.
    QTest::newRow("digits only") << QStringLiteral("2024.83p");
    QTest::newRow("nothing before the dot") << QStringLiteral(".83p");
    // The name starts with the dot at which it is cut, so "castle" is never looked at.
    QTest::newRow("hidden file") << QStringLiteral("/home/me/.castle.83p");
    QTest::newRow("punctuation only") << QStringLiteral("--_.83p");
    QTest::newRow("empty") << QString();
    QTest::newRow("no Latin letter") << QStringLiteral("\u00e9\u00e8.83p");
    // Digits, punctuation and control characters without a single letter, so that the name is
    // refused and the message has to quote it. The test then looks for raw control characters in
    // that message.
    QTest::newRow("terminal controls") << QStringLiteral("\x1b]0;\x07\x1b[2;3~.83p");
}

void TestCalculatorFile::badProgramNamesAreRefused() {
    QFETCH(QString, fileName);
    const QString message = errorOf([&] { calculatorProgramName(fileName); });
    QVERIFY2(!message.isNull(), "no error");
    QVERIFY2(message.contains(QStringLiteral("gives no calculator program name")) &&
                 message.contains(QStringLiteral("must begin with a letter")),
             qPrintable(message));
    // The name is quoted escaped, as every message quotes a name.
    QVERIFY2(!message.contains(u'\x1b') && !message.contains(u'\x07'), qPrintable(message));

    // A wrapped program takes only a name the rule would make.
    QVERIFY(!errorOf([&] { formatCalculatorProgram("x", fileName, {}); }).isNull());
}

void TestCalculatorFile::roundTrip_data() {
    QTest::addColumn<int>("levelCount");
    QTest::addColumn<int>("nameLength");
    QTest::addColumn<quint32>("seed");
    // 255 levels and, with the 250 characters of name below, a length byte of 250 + 5 = 255 are
    // the largest values one byte can hold, so these rows reach both limits of the format
    // together.
    for (const int count : {1, 2, 100, 255}) {
        for (quint32 seed = 1; seed <= 3; ++seed)
            QTest::addRow("%d levels, seed %u", count, seed) << count << 250 << seed;
    }
    // Three levels make 74 + 29 + 7 + 132 = 242 bytes here, with the 7 for "unnamed"; the
    // one-character name in the next row makes 236.
    QTest::newRow("empty name") << 3 << 0 << 11u;
    QTest::newRow("one-character name") << 3 << 1 << 12u;
}

void TestCalculatorFile::roundTrip() {
    QFETCH(int, levelCount);
    QFETCH(int, nameLength);
    QFETCH(quint32, seed);
    const LevelSet set = randomLevelSet(seed, levelCount, nameLength);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("round.83p"));
    VERIFY_NO_ERROR(writeCalculatorFile(set, path));
    const QByteArray file = readBytes(path);
    // No program name was passed, so it is made from the path: round.83p gives ROUND, filled with
    // NULs to eight bytes.
    QCOMPARE(file.mid(programNameAt, 8), QByteArray("ROUND\0\0\0", 8));
    // 29 is what the program holds besides name and levels: 24 bytes up to the name, the 4 after
    // it and the level count. An empty name counts 7, the length of "unnamed".
    QCOMPARE(file.size(), 74 + 29 + (nameLength == 0 ? 7 : nameLength) + 44 * levelCount);

    LevelFileContents read;
    VERIFY_NO_ERROR(read = readLevelSetFile(path));
    LevelSet expected = set;
    if (expected.name.isEmpty())
        expected.name = QStringLiteral("unnamed");
    const QString difference = levelSetDifference(expected, read.levels);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QVERIFY(read.nameLineFound);
    // The level file written from the set read is the one written from the set itself.
    QCOMPARE(formatLevelText(read.levels), formatLevelText(expected));
}

void TestCalculatorFile::cellsAndSettingsAsTheTextReaderHasThem() {
    // Each byte's two hex digits go through the row digit mapping: 12 0F 66 9C is the row
    // blank, spot, none, flip, last, last, change-slash, key; D and E, no kind's digit, read
    // as change-slash.
    const QByteArray file = withProgram([](QByteArray& program) {
        // afterNameByte + 5 is where the first level begins. Two cells share a byte, the high
        // digit first, so these five bytes set its first ten cells and leave the rest as they
        // were.
        program.replace(afterNameByte + 5, 5, QByteArray::fromHex("120f669cde"));
        // Bonus 3, points to new life 6, loop on, arrow change not breakable, bit 7 set.
        program[22] = char(0b11010110);
    });
    LevelFileContents read;
    VERIFY_NO_ERROR(read = parseCalculatorBytes(file));
    const Level& level = read.levels.levels.first();
    const CellKind expected[10] = {
        CellKind::Blank, CellKind::Spot,    CellKind::None, CellKind::Flip,    CellKind::Last,
        CellKind::Last,  CellKind::ChSlash, CellKind::Key,  CellKind::ChSlash, CellKind::ChSlash};
    for (int i = 0; i < 10; ++i)
        QCOMPARE(level.cells[i], expected[i]);
    QCOMPARE(read.levels.bonus, 3);
    QCOMPARE(read.levels.newLife, 6);
    QVERIFY(read.levels.loopLevels);
    QVERIFY(!read.levels.flipBreak);

    // The text reader reads the same settings digits the same way.
    const LevelFileContents text = parseLevelText("%01010110\r\n");
    // The text line gives the same digits with the top one 0 where the program byte has 1. Equal
    // results therefore also show that bit 7 has no influence on these two settings.
    QCOMPARE(text.levels.bonus, read.levels.bonus);
    QCOMPARE(text.levels.newLife, read.levels.newLife);

    // B and L as stored are not trusted: the ball is read, the counts made anew on saving.
    const QByteArray wrongCounts = withProgram([](QByteArray& program) {
        // A level is 40 bytes of cells followed by ball x, ball y and the two counts, at offsets
        // 40 to 43 from its start.
        program[afterNameByte + 5 + 40] = char(200);
        program[afterNameByte + 5 + 41] = char(17);
        program[afterNameByte + 5 + 42] = char(99);
        program[afterNameByte + 5 + 43] = char(99);
    });
    VERIFY_NO_ERROR(read = parseCalculatorBytes(wrongCounts));
    QCOMPARE(read.levels.levels.first().ballX, std::uint8_t(200));
    QCOMPARE(read.levels.levels.first().ballY, std::uint8_t(17));
    const QByteArray again = gameDataBytes(read.levels);
    const Level& first = read.levels.levels.first();
    // The same offsets still fit because the name that was read has kept its length. Both counts
    // must now match the cells and no longer be the 99 put in above.
    QCOMPARE(int(quint8(again.at(afterNameByte + 5 + 42))), countBreakables(first.cells));
    QCOMPARE(int(quint8(again.at(afterNameByte + 5 + 43))), countLasts(first.cells));

    // An unprotected program (type 05) reads as well.
    QByteArray unprotected = sampleFile();
    // The type byte lies within the data section and so counts in the checksum, which has to be
    // made anew after the change.
    unprotected[typeAt] = '\x05';
    fixChecksum(unprotected);
    VERIFY_NO_ERROR(read = parseCalculatorBytes(unprotected));
    QCOMPARE(read.levels, sampleSet());
}

void TestCalculatorFile::readByContentNotByName() {
    QTemporaryDir dir;
    // A calculator file named like a level file is read as a calculator file ...
    const QString calculatorFile = dir.filePath(QStringLiteral("levels.z80"));
    // The program name is passed explicitly, so here it doesn't come from the path, whose
    // extension is that of a level file.
    VERIFY_NO_ERROR(writeCalculatorFile(sampleSet(), calculatorFile, QStringLiteral("BRICKS")));
    LevelFileContents read;
    VERIFY_NO_ERROR(read = readLevelSetFile(calculatorFile));
    QCOMPARE(read.levels, sampleSet());

    // ... and a level file named like a calculator file as a level file.
    const QString levelFile = dir.filePath(QStringLiteral("levels.83p"));
    VERIFY_NO_ERROR(writeLevelSetFile(sampleSet(), levelFile));
    VERIFY_NO_ERROR(read = readLevelSetFile(levelFile));
    QCOMPARE(read.levels, sampleSet());

    // A damaged calculator file is refused through the path as well, not read as text.
    QByteArray damaged = readBytes(calculatorFile);
    // Program byte 40 is the second byte of the first level. Flipping its lowest bit changes the
    // sum by one and no length, so the checksum is what gives the damage away.
    damaged[programAt + 40] = char(damaged.at(programAt + 40) ^ 1);
    QVERIFY(writeBytes(calculatorFile, damaged));
    const QString message = errorOf([&] { readLevelSetFile(calculatorFile); });
    QVERIFY2(message.contains(QStringLiteral("checksum")), qPrintable(message));
}

void TestCalculatorFile::damagedFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");

    // Program byte 30 is the "R" of "Brick Road", which becomes "S". The name would still be a
    // good one, so nothing but the checksum can tell.
    QTest::newRow("bad checksum") << [] {
        QByteArray file = sampleFile();
        file[programAt + 30] = char(file.at(programAt + 30) + 1);
        return file;
    }() << QStringLiteral("The calculator file is damaged: its checksum is");
    QTest::newRow("checksum itself damaged") << [] {
        QByteArray file = sampleFile();
        file[file.size() - 1] = char(file.at(file.size() - 1) ^ 0x40);
        return file;
    }() << QStringLiteral("The calculator file is damaged: its checksum is");
    QTest::newRow("short file, signature only")
        << QByteArray("**TI83**") << QStringLiteral("ends within its header");
    // 54 bytes end after the first of the two bytes of the data-section length, which stands at
    // offset 53.
    QTest::newRow("short file, no data length")
        << sampleFile().left(54) << QStringLiteral("ends within its header");
    // Cutting or adding a byte also moves the place where the checksum is looked for. Expecting
    // the message about the length here fixes the order of the checks: the length comes before the
    // sum.
    QTest::newRow("cut short by one byte")
        << sampleFile().chopped(1) << QStringLiteral("its data-section length of");
    QTest::newRow("one byte too many")
        << sampleFile() + '\0' << QStringLiteral("its data-section length of");
    // The length word lies before the data section, outside the sum, so the checksum still fits
    // and needs no renewal.
    QTest::newRow("data-section length too large") << [] {
        QByteArray file = sampleFile();
        setWord(file, dataLengthAt, wordAt(file, dataLengthAt) + 1);
        return file;
    }() << QStringLiteral("its data-section length of");
    QTest::newRow("signature bytes after **TI83** damaged")
        << withFile([](QByteArray& file) { file[9] = '\x0c'; })
        << QStringLiteral("signature is damaged");
    // The first seven bytes are those of the right signature and the eighth differs, so a
    // comparison that stops early would let this through.
    QTest::newRow("not a TI-83 file") << QByteArray("**TI83F*\x1a\x0a", 10) + QByteArray(70, '\0')
                                      << QStringLiteral("does not begin with \"**TI83**\"");
    QTest::newRow("entry header length")
        << withFile([](QByteArray& file) { file[dataSectionAt] = '\x0d'; })
        << QStringLiteral("variable header is 13 bytes long");
    QTest::newRow("first variable length wrong") << withFile([](QByteArray& file) {
        setWord(file, variableLengthAt, wordAt(file, variableLengthAt) - 1);
    }) << QStringLiteral("two variable lengths differ");
    QTest::newRow("second variable length wrong") << withFile([](QByteArray& file) {
        setWord(file, variableLengthAgainAt, wordAt(file, variableLengthAgainAt) + 1);
    }) << QStringLiteral("two variable lengths differ");
    // Both words are lowered by 44, the size of one level, so they agree with each other. What no
    // longer fits is the data section, which is 44 bytes longer than the variable it should hold.
    QTest::newRow("both variable lengths short of the data section")
        << withFile([](QByteArray& file) {
               setWord(file, variableLengthAt, wordAt(file, variableLengthAt) - 44);
               setWord(file, variableLengthAgainAt, wordAt(file, variableLengthAgainAt) - 44);
           })
        << QStringLiteral("the file must hold one variable alone");
    QTest::newRow("program length word wrong") << withFile([](QByteArray& file) {
        setWord(file, programLengthAt, wordAt(file, programLengthAt) - 1);
    }) << QStringLiteral("The program \"BRICKS\" says it is");
    // The raised length word is there to provoke a message that quotes the name. Bytes 01 and FF
    // must appear in it as question marks, and the NULs at the end must not appear.
    QTest::newRow("program name of unprintable bytes") << withFile([](QByteArray& file) {
        file.replace(programNameAt, 8, QByteArray("AB\x01\xff\0\0\0\0", 8));
        setWord(file, programLengthAt, wordAt(file, programLengthAt) + 1);
    }) << QStringLiteral("The program \"AB??\" says it is");
    // Builds a data section of 4 bytes, with the length word set to match. The two zero bytes at
    // the end make room for the checksum that withFile() writes afterwards.
    QTest::newRow("data section too short for a variable") << withFile([](QByteArray& file) {
        file = file.left(dataSectionAt) + QByteArray("\x0b\x00\x00\x00", 4) + QByteArray(2, '\0');
        setWord(file, dataLengthAt, 4);
    }) << QStringLiteral("too short for a program");
    QTest::newRow("type not a program: real number")
        << withFile([](QByteArray& file) { file[typeAt] = '\x00'; })
        << QStringLiteral("holds a variable of type 00, not a program");
    QTest::newRow("type not a program: picture")
        << withFile([](QByteArray& file) { file[typeAt] = '\x07'; })
        << QStringLiteral("holds a variable of type 07, not a program");
    QTest::newRow("program that does not hold levels")
        << formatCalculatorProgram("\xc9", QStringLiteral("A"), {})
        << QStringLiteral("The program \"A\" does not hold Karvelin levels");
    QTest::newRow("empty program")
        << formatCalculatorProgram({}, QStringLiteral("EMPTY"), {})
        << QStringLiteral("The program \"EMPTY\" does not hold Karvelin levels");
    QTest::newRow("another game's version")
        << withProgram([](QByteArray& program) { program[10] = '8'; })
        << QStringLiteral("does not hold Karvelin levels");
    // Keeps bytes 0 to 22, so the settings byte is there but the name length byte after it is
    // missing.
    QTest::newRow("ends within the settings")
        << withProgram([](QByteArray& program) { program.truncate(23); })
        << QStringLiteral("end within their settings");
    QTest::newRow("name length byte below 5")
        << withProgram([](QByteArray& program) { program[nameLengthByte] = '\x04'; })
        << QStringLiteral("its length byte is 4, below 5");
    // Keeps the whole name and two of the four bytes that must follow it.
    QTest::newRow("ends within the name")
        << withProgram([](QByteArray& program) { program.truncate(afterNameByte + 2); })
        << QStringLiteral("end within the level set's name");
    // 16 stands for a name of 11 bytes where the sample has 10. The reader then looks for the
    // closing bytes one place too late, and expects 11 + 1 = 12 among them.
    QTest::newRow("name length byte too large")
        << withProgram([](QByteArray& program) { program[nameLengthByte] = '\x10'; })
        << QStringLiteral("name of 11 bytes must be followed by 0, 12, 0, 0");
    QTest::newRow("no zero after the name")
        << withProgram([](QByteArray& program) { program[afterNameByte] = '\x01'; })
        << QStringLiteral("name of 10 bytes must be followed by 0, 11, 0, 0");
    QTest::newRow("N + 1 wrong") << withProgram([](QByteArray& program) {
        program[afterNameByte + 1] = '\x0a';
    }) << QStringLiteral("is damaged: the name of 10 bytes");
    QTest::newRow("zeros after N + 1 missing")
        << withProgram([](QByteArray& program) { program[afterNameByte + 3] = '\x01'; })
        << QStringLiteral("is damaged: the name of 10 bytes");
    // The levels are cut off as well, so count and size agree and the zero itself is what must be
    // refused.
    QTest::newRow("zero levels") << withProgram([](QByteArray& program) {
        program[countByte] = '\0';
        program.truncate(countByte + 1);
    }) << QStringLiteral("The program \"BRICKS\" holds no levels");
    // Three levels would take 132 bytes, while the program holds 2 * 44 = 88.
    QTest::newRow("count above the levels")
        << withProgram([](QByteArray& program) { program[countByte] = '\x03'; })
        << QStringLiteral("announces 3 levels of 44 bytes, but holds 88 bytes of levels");
    QTest::newRow("count below the levels")
        << withProgram([](QByteArray& program) { program[countByte] = '\x01'; })
        << QStringLiteral("announces 1 level of 44 bytes, but holds 88 bytes of levels");
    QTest::newRow("a level cut short")
        << withProgram([](QByteArray& program) { program.chop(1); })
        << QStringLiteral("announces 2 levels of 44 bytes, but holds 87 bytes of levels");
    // Byte 24 is the first character of the name. The lengths and the sum all fit, so the refusal
    // comes from the rule for names that level files share.
    QTest::newRow("a name a level file cannot hold")
        << withProgram([](QByteArray& program) { program[24] = '"'; })
        << QStringLiteral("The level set name may not contain a double quote");
    QTest::newRow("a name holding a line break")
        << withProgram([](QByteArray& program) { program[25] = '\n'; })
        << QStringLiteral("The level set name may not contain a line break");
}

void TestCalculatorFile::damagedFilesAreRefused() {
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    try {
        parseCalculatorBytes(file);
        // Reached when nothing was thrown. QFAIL records the failure and leaves the test function,
        // so the part below isn't run for that row.
        QFAIL("the damaged file was read");
    } catch (const Error& error) {
        QVERIFY2(error.message().contains(expected), qPrintable(error.message()));
        QCOMPARE(error.line(), 0);
    }

    // Through a path the same message comes, and nothing else is tried on the file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.83p"));
    QVERIFY(writeBytes(path, file));
    const QString message = errorOf([&] { readLevelSetFile(path); });
    // readLevelSetFile() chooses the reader by content. Where the file isn't recognised as a
    // calculator file, as with a different signature, the message may be the text reader's, so it
    // isn't compared.
    if (isCalculatorFile(file))
        QVERIFY2(message.contains(expected), qPrintable(message));
}

void TestCalculatorFile::everyPrefixIsRefused() {
    const QByteArray file = sampleFile();
    // Runs from the empty input to the file without its last byte. For the sample of 74 + 29 + 10
    // + 88 = 201 bytes these are 201 prefixes, so a cut falls inside each field once.
    for (qsizetype size = 0; size < file.size(); ++size) {
        const QString message = errorOf([&] { parseCalculatorBytes(file.left(size)); });
        QVERIFY2(!message.isEmpty(), qPrintable(QStringLiteral("prefix of %1 bytes").arg(size)));
    }
    // The uncut file must read well, or the refusals above would prove nothing about the cuts.
    QCOMPARE(parseCalculatorBytes(file).levels, sampleSet());
}

void TestCalculatorFile::unsavableSetsAreRefused() {
    LevelSet set = sampleSet();
    set.name = QStringLiteral("say \"hi\"");
    QVERIFY(errorOf([&] {
                formatCalculatorBytes(set, QStringLiteral("A"));
            }).contains(QStringLiteral("double quote")));
    // Starts again from a good set, so that the missing levels are the one reason left to refuse
    // it.
    set = sampleSet();
    set.levels.clear();
    QVERIFY(errorOf([&] {
                formatCalculatorBytes(set, QStringLiteral("A"));
            }).contains(QStringLiteral("1 to 255 levels")));
    // One more than the single count byte can hold; stored in it, 256 would come out as 0.
    set.levels = QList<Level>(256);
    QVERIFY(errorOf([&] {
                formatCalculatorBytes(set, QStringLiteral("A"));
            }).contains(QStringLiteral("not 256")));

    // Nothing is written for a refused set, and an existing file stays as it was.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("keep.83p"));
    QVERIFY(writeBytes(path, "old"));
    // `set` still has its 256 levels here, while keep.83p gives a good program name, so the level
    // count is what is refused.
    QVERIFY(!errorOf([&] { writeCalculatorFile(set, path); }).isNull());
    QCOMPARE(readBytes(path), QByteArray("old"));
    // The program name is checked before anything is written too.
    QVERIFY(!errorOf([&] {
                 // The reverse case: the set is good, but "1" leaves no program name. The check
                 // after it shows that not even an empty file was created.
                 writeCalculatorFile(sampleSet(), dir.filePath(QStringLiteral("1.83p")));
             }).isNull());
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("1.83p"))));
}

void TestCalculatorFile::fullDiskKeepsTheOldFile() {
    // A real full file system: a small tmpfs of our own, filled up before the export.
    SmallTmpfs disk(128);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.problem));

    const QString path = disk.path(QStringLiteral("levels.83p"));
    const QByteArray old = formatCalculatorBytes(sampleSet(), QStringLiteral("LEVELS"));
    // The old file has to be written before fill() uses up the space, or there would be nothing to
    // keep.
    QVERIFY(writeBytes(path, old));
    QVERIFY(disk.fill());

    // The largest set there can be, so that the export needs far more room than the two-level file
    // it is to replace.
    const LevelSet big = randomLevelSet(3, LevelSet::maxLevels, LevelSet::maxNameLength);
    const QString message = errorOf([&] { writeCalculatorFile(big, path); });
#ifdef Q_OS_WIN
    const QString fullDisk = QStringLiteral("I/O error 112"); // ERROR_DISK_FULL
#else
    const QString fullDisk = QStringLiteral("I/O error 28"); // ENOSPC
#endif
    QCOMPARE(
        message,
        QStringLiteral("%1 (%2): the disk is full").arg(fullDisk, QDir::toNativeSeparators(path)));
    // Compared byte for byte: an export that opened the old file for writing directly would have
    // emptied or shortened it before it ran out of space.
    QCOMPARE(readBytes(path), old);
    // Hidden files are listed too, so a temporary file left behind by the failed export would show
    // up here.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({QStringLiteral("filler"), QStringLiteral("levels.83p")}));
}

int main(int argc, char** argv) {
    // Stands before the application object and the tests, because fullDiskKeepsTheOldFile() needs
    // to mount a file system of its own; where that can't be done, that test is skipped.
    reexecInUserNamespace(argv);
    QCoreApplication app(argc, argv);
    TestCalculatorFile test;
    // The result becomes the exit status, which is 0 when no test has failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_calculatorfile.moc"
