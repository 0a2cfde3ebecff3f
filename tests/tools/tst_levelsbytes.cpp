// SPDX-License-Identifier: GPL-2.0-or-later
// krv-levels bytes against a real Z80 assembler: GNU as assembles the file the editor wrote, and
// the data it makes from the ".org" address on must be the bytes krv-levels prints.

#include "randomlevels.h"
#include "toolrun.h"

#include "levelfile/levelfilewriter.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace krv;
using namespace krv::test;

namespace {

constexpr int orgAddress = 0x9327;

const QString assemblerName = QStringLiteral("z80-unknown-coff-as");
const QString objcopyName = QStringLiteral("z80-unknown-coff-objcopy");

/**
 * GNU as takes a backslash before the closing quote as an escape and will not have a NUL byte in
 * a string, so names for it leave out NUL and never end in a backslash. Every other byte a name
 * may hold is used by one of the two names. (A backslash before another character only draws a
 * warning about an unknown escape; the assembler keeps both bytes.)
 */
QString latin1Name(int first, int last) {
    QString name;
    for (int c = first; c <= last; ++c) {
        if (c != 0 && c != '"' && c != '\r' && c != '\n' && c != 0x1a)
            name += QChar(c);
    }
    return name;
}

/** The bytes a dump lists; fails the test on any line that is not "OFFSET: XX XX ...". */
QByteArray parseDump(const QByteArray& dump) {
    static const QRegularExpression lineFormat(
        QStringLiteral("^([0-9a-f]{4,}):((?: [0-9a-f]{2}){1,16})$"));
    QByteArray data;
    const QList<QByteArray> lines = dump.split('\n');
    if (lines.last().isEmpty() == false) {
        QTest::qFail("the dump does not end with a line feed", __FILE__, __LINE__);
        return {};
    }
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QRegularExpressionMatch match = lineFormat.match(QString::fromLatin1(lines.at(i)));
        if (!match.hasMatch()) {
            QTest::qFail(
                qPrintable(QStringLiteral("bad dump line: ") + QString::fromLatin1(lines.at(i))),
                __FILE__, __LINE__);
            return {};
        }
        if (match.captured(1).toInt(nullptr, 16) != data.size() ||
            (i + 2 < lines.size() && match.captured(2).size() != 16 * 3)) {
            QTest::qFail(qPrintable(QStringLiteral("offset or length out of step: ") +
                                    QString::fromLatin1(lines.at(i))),
                         __FILE__, __LINE__);
            return {};
        }
        for (const QString& byte : match.captured(2).split(u' ', Qt::SkipEmptyParts))
            data += char(byte.toInt(nullptr, 16));
    }
    return data;
}

} // namespace

class TestLevelsBytes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void agreesWithTheAssembler_data();
    void agreesWithTheAssembler();
    void knownBytes();

private:
    QString mAssembler;
    QString mObjcopy;
};

/**
 * Why the assembler cannot check krv-levels here; null where it can. The Windows build's tests run
 * under Wine, which starts a Linux program without a process that could be waited for, and
 * Windows itself has no build of these binutils.
 */
#ifdef Q_OS_WIN
constexpr const char* noAssembler =
    "GNU binutils for Z80 are a Linux program, which a Windows program cannot run and wait for";
#else
constexpr const char* noAssembler = nullptr;
#endif

void TestLevelsBytes::initTestCase() {
    if (noAssembler)
        return;
    mAssembler = QStandardPaths::findExecutable(assemblerName);
    mObjcopy = QStandardPaths::findExecutable(objcopyName);
    QVERIFY2(!mAssembler.isEmpty() && !mObjcopy.isEmpty(),
             "GNU binutils for Z80 are missing: scripts/install-deps installs binutils-z80");
}

void TestLevelsBytes::agreesWithTheAssembler_data() {
    if (noAssembler)
        QSKIP(noAssembler);
    QTest::addColumn<QByteArray>("levelFile");
    QTest::addColumn<QString>("krvLevelsInput");

    QTest::newRow("three levels") << readBytes(dataFile("three-levels.z80")) << QString();
    QTest::newRow("new level set") << readBytes(dataFile("new-level-set.z80")) << QString();
    // For a file edited by hand krv-levels gives what assembling the file as the editor saves it
    // gives: the file read, then written.
    QTest::newRow("edited by hand, as saved")
        << readBytes(dataFile("hand-edited-normalized.z80")) << dataFile("hand-edited.z80");

    const QString lowHalf = latin1Name(0, 0x9f);
    const QString highHalf = latin1Name(0xa0, 0xff);
    QTest::newRow("255 levels, control characters and commas in the name")
        << formatLevelText(randomLevelSet(1, 255, lowHalf)) << QString();
    QTest::newRow("one level, 8-bit characters in the name")
        << formatLevelText(randomLevelSet(2, 1, highHalf)) << QString();
    QTest::newRow("the longest name")
        << formatLevelText(
               randomLevelSet(3, 17, (lowHalf + highHalf).right(LevelSet::maxNameLength)))
        << QString();
    for (quint32 seed = 10; seed < 16; ++seed) {
        QTest::addRow("random settings %u", seed)
            << formatLevelText(randomLevelSet(seed, 3, QStringLiteral("Set %1").arg(seed)))
            << QString();
    }
}

void TestLevelsBytes::agreesWithTheAssembler() {
    QFETCH(QByteArray, levelFile);
    QFETCH(QString, krvLevelsInput);
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("levels.z80"));
    const QString object = dir.filePath(QStringLiteral("levels.o"));
    const QString binary = dir.filePath(QStringLiteral("levels.bin"));
    QVERIFY(writeBytes(source, levelFile));

    const Run assembled =
        runProgram(mAssembler, {QStringLiteral("-z80"), QStringLiteral("-o"), object, source});
    QVERIFY2(assembled.exitCode == 0, assembled.err.constData());
    const Run copied =
        runProgram(mObjcopy, {QStringLiteral("-O"), QStringLiteral("binary"), object, binary});
    QVERIFY2(copied.exitCode == 0, copied.err.constData());
    const QByteArray image = readBytes(binary);
    QVERIFY(image.size() > orgAddress);

    const Run dumped =
        runKrvLevels({QStringLiteral("bytes"), krvLevelsInput.isEmpty() ? source : krvLevelsInput});
    QCOMPARE(dumped.exitCode, 0);
    QCOMPARE(dumped.err, QByteArray());
    const QByteArray data = parseDump(dumped.out);
    QCOMPARE(data.toHex(' '), image.mid(orgAddress).toHex(' '));
}

void TestLevelsBytes::knownBytes() {
    // Level 1's first row, $12,$0F,$66,$9C, follows the header of "Brick Road".
    const Run run = runKrvLevels({QStringLiteral("bytes"), dataFile("three-levels.z80")});
    QCOMPARE(run.exitCode, 0);
    const QByteArray dump = consoleText(run.out);
    QVERIFY2(dump.startsWith("0000: 4b 61 72 76 65 6c 69 6e 20 76 31 2e 37 20 62 79\n"
                             "0010: 20 54 61 6d 20 52 56 0f 42 72 69 63 6b 20 52 6f\n"
                             "0020: 61 64 00 0b 00 00 03 12 0f 66 9c 00 00 00 00 00\n"),
             dump.constData());
    // 29 + N + 44 bytes a level: 171 for a ten-character name and three levels.
    QVERIFY2(dump.endsWith("00a0: 44 44 44 44 44 44 44 00 ff 50 00\n"), dump.constData());
}

QTEST_GUILESS_MAIN(TestLevelsBytes)
#include "tst_levelsbytes.moc"
