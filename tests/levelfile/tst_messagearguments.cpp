// SPDX-License-Identifier: GPL-2.0-or-later
// Messages that quote a text of the input keep it as it is, though it holds "%1" or "%2": what the
// message fills in after the quoted text lands where the message says, never inside the quote.

#include "calculatorbytes.h"
#include "englishplurals.h"

#include "levelfile/calculatorfile.h"
#include "levelfile/gamedata.h"
#include "levelfile/typedlevel.h"
#include "model/error.h"
#include "randomlevels.h"

#include <QTest>

#include <random>

using namespace krv;
using namespace krv::test;

class TestMessageArguments : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void quotedTextStaysWhole_data();
    void quotedTextStaysWhole();
};

namespace {

enum class Reader { Calculator, Typed };

/** A two-level set's game data, as Export Calculator File writes it. */
QByteArray twoLevelProgram() {
    std::mt19937 random(11);
    LevelSet set;
    set.name = QStringLiteral("Brick Road");
    set.levels = randomLevels(random, 2);
    return gameDataBytes(set);
}

/**
 * A calculator file holding `program` under the name `name`, which Export would refuse; `change`
 * is made to the file before its checksum is written anew.
 */
QByteArray calculatorFile(const QByteArray& program, const QByteArray& name,
                          const std::function<void(QByteArray&)>& change = {}) {
    QByteArray file = formatCalculatorProgram(program, QStringLiteral("BRICKS"), "quoted");
    file.replace(programNameAt, 8, name.leftJustified(8, '\0'));
    if (change)
        change(file);
    fixChecksum(file);
    return file;
}

} // namespace

void TestMessageArguments::initTestCase() {
    QVERIFY(installEnglishPlurals());
}

void TestMessageArguments::quotedTextStaysWhole_data() {
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    const QByteArray program = twoLevelProgram();
    const int programLength = int(program.size());
    QTest::newRow("program named %1, its length wrong")
        << Reader::Calculator
        << calculatorFile(program, "%1",
                          [](QByteArray& file) {
                              setWord(file, programLengthAt, wordAt(file, programLengthAt) + 1);
                          })
        << QStringLiteral("The program \"%1\" says it is ") + QString::number(programLength + 1) +
               QStringLiteral(" bytes long, but its variable holds ") +
               QString::number(programLength);
    QTest::newRow("program named %1%2, a level missing")
        << Reader::Calculator << calculatorFile(program.chopped(44), "%1%2")
        << QStringLiteral("The program \"%1%2\" announces 2 levels of 44 bytes, but holds 44 "
                          "bytes of levels");
    QByteArray oneLevelAnnounced = program;
    // The count byte follows the name block: the name, its zero, its length and two zeros.
    oneLevelAnnounced[24 + 10 + 4] = '\x01';
    QTest::newRow("program named %2, one level announced")
        << Reader::Calculator << calculatorFile(oneLevelAnnounced, "%2")
        << QStringLiteral("The program \"%2\" announces 1 level of 44 bytes, but holds 88 bytes "
                          "of levels");
    QTest::newRow("program named %3 with no levels")
        << Reader::Calculator << calculatorFile(program.left(24 + 10 + 4) + '\0', "%3")
        << QStringLiteral("The program \"%3\" holds no levels");

    QTest::newRow("pasted text %1x") << Reader::Typed << QByteArray("%1x\n")
                                     << QStringLiteral("Line 1: \"%1x\" is no line of \".db\" and "
                                                       "the values of row 1");
    QTest::newRow("pasted value %1x")
        << Reader::Typed << QByteArray(".db %1x,$00,$00,$00\n")
        << QStringLiteral("Line 1: row 1 holds \"%1x\", which is no byte value from $00 to $FF");
    QTest::newRow("pasted value %2 in the second row")
        << Reader::Typed << QByteArray("level1:\n.db $00,$00,$00,$00\n.db $00,%2,$00,$00\n")
        << QStringLiteral("Line 3: row 2 holds \"%2\", which is no byte value from $00 to $FF");
    QTest::newRow("pasted row of one value")
        << Reader::Typed << QByteArray(".db $00,$00,$00,$00\n.db %1\n")
        << QStringLiteral("Line 2: row 2 of the level holds 1 value; a row has 4");
}

void TestMessageArguments::quotedTextStaysWhole() {
    QFETCH(Reader, reader);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);
    try {
        if (reader == Reader::Calculator)
            parseCalculatorBytes(input);
        else
            parseTypedLevel(input);
    } catch (const Error& error) {
        QCOMPARE(error.text(), message);
        return;
    }
    QFAIL("the input was read without an error");
}

QTEST_GUILESS_MAIN(TestMessageArguments)
#include "tst_messagearguments.moc"
