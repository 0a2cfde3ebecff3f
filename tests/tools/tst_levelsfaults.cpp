// SPDX-License-Identifier: GPL-2.0-or-later
// krv-levels against what users and their files do: files that hold no level data, hostile text
// in a file, a huge number, output that cannot be written, digits that are no brick's.

#include "toolrun.h"

#include "levelfile/levelfilewriter.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using namespace krv::test;

namespace {

const QStringList verbs = {QStringLiteral("show"), QStringLiteral("check"), QStringLiteral("bytes"),
                           QStringLiteral("normalize")};

QByteArray threeLevels() {
    return readBytes(dataFile("three-levels.z80"));
}

} // namespace

class TestLevelsFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noLevelData_data();
    void noLevelData();
    void lostOutputFails_data();
    void lostOutputFails();
    void controlCharactersEscaped();
    void hugeNumberQuotedShort();
    void checkNamesDigitsOfNoKind();
    void bytesAsTheEditorSaves();

private:
    QTemporaryDir mDir;
};

void TestLevelsFaults::noLevelData_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("an assembly routine")
        << QByteArray("\t.org\t9327h\r\nstart:\r\n\tld a,\"x\"\r\n\tret\r\n.end\r\n");
    QByteArray random;
    for (int i = 0; i < 3000; ++i)
        random += char((i * 7919 + 13) % 251 == '%' ? 0 : (i * 7919 + 13) % 251);
    QTest::newRow("random bytes") << random;
}

// A file without a settings line is no level file; taking it for an empty set would let the
// editor's next save replace it.
void TestLevelsFaults::noLevelData() {
    QFETCH(QByteArray, content);
    const QString path = mDir.filePath(QStringLiteral("routine.z80"));
    QVERIFY(writeBytes(path, content));
    for (const QString& verb : verbs) {
        const Run run = runKrvLevels({verb, path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(consoleText(run.err)),
                 path + QStringLiteral(": routine.z80 holds no level data\n"));
    }
    QCOMPARE(readBytes(path), content);
}

void TestLevelsFaults::lostOutputFails_data() {
    QTest::addColumn<QStringList>("arguments");
    for (const QString& verb : verbs)
        QTest::newRow(qPrintable(verb)) << QStringList{verb, dataFile("three-levels.z80")};
    QTest::newRow("help") << QStringList{QStringLiteral("--help")};
}

// Output that goes nowhere is a failure: /dev/full takes no byte.
void TestLevelsFaults::lostOutputFails() {
    QFETCH(QStringList, arguments);
    QProcess process;
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(KRV_LEVELS_PROGRAM), arguments);
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    const QString err = QString::fromLocal8Bit(process.readAllStandardError());
    QVERIFY2(err.contains(QStringLiteral("cannot write to standard output")), qPrintable(err));
}

// A name holding terminal control sequences is shown escaped; normalize keeps the file's bytes.
void TestLevelsFaults::controlCharactersEscaped() {
    const QString path = mDir.filePath(QStringLiteral("escapes.z80"));
    QByteArray content = threeLevels();
    content.replace("\"Brick Road\"", "\"\x1b]0;owned\x07\x1b[2J\"");
    QVERIFY(writeBytes(path, content));

    const Run show = runKrvLevels({QStringLiteral("show"), path});
    QCOMPARE(show.exitCode, 0);
    QVERIFY(!show.out.contains('\x1b'));
    QVERIFY(!show.out.contains('\x07'));
    QVERIFY(consoleText(show.out).contains("Name:              \"\\x1b]0;owned\\x07\\x1b[2J\"\n"));

    const Run normalize = runKrvLevels({QStringLiteral("normalize"), path});
    QCOMPARE(normalize.exitCode, 0);
    QVERIFY(normalize.out.contains("\"\x1b]0;owned\x07\x1b[2J\""));

    // A bad number holding them reaches the error message escaped as well.
    content.replace("\t.db\t\t83,65,", "\t.db\t\t\x1b[2J,65,");
    QVERIFY(writeBytes(path, content));
    const Run bad = runKrvLevels({QStringLiteral("show"), path});
    QCOMPARE(bad.exitCode, 1);
    QVERIFY(!bad.err.contains('\x1b'));
    QVERIFY2(bad.err.contains("'\\x1b[2J' is not a valid integer value"), bad.err.constData());
}

// Quoting a 10 MB ball text whole took minutes to lay out in a box; about 40 characters show.
void TestLevelsFaults::hugeNumberQuotedShort() {
    const QString path = mDir.filePath(QStringLiteral("huge.z80"));
    QByteArray content = threeLevels();
    QVERIFY(content.contains("\t.db\t\t83,65,"));
    content.replace("\t.db\t\t83,65,", "\t.db\t\t" + QByteArray(10 * 1024 * 1024, '7') + "x,65,");
    QVERIFY(writeBytes(path, content));

    const Run run = runKrvLevels({QStringLiteral("show"), path});
    QCOMPARE(run.exitCode, 1);
    const QString err = QString::fromUtf8(consoleText(run.err));
    QVERIFY2(err.size() < 200, qPrintable(err.left(300)));
    QVERIFY2(err.endsWith(QStringLiteral(": '") + QString(40, u'7') +
                          QStringLiteral("\u2026' is not a valid integer value\n")),
             qPrintable(err));
}

void TestLevelsFaults::checkNamesDigitsOfNoKind() {
    const QString path = mDir.filePath(QStringLiteral("digits.z80"));
    QByteArray content = threeLevels();
    // Row 1 of level 1 is "$12,$0F,$66,$9C"; row 2 becomes one with digits of no kind.
    const qsizetype row1 = content.indexOf("\t.db\t\t$00,$00,$00,$00", content.indexOf("level1:"));
    content.replace(row1, 21, "\t.db\t\t$0d,$00,$bE,$00");
    QVERIFY(writeBytes(path, content));

    const Run run = runKrvLevels({QStringLiteral("check"), path});
    QCOMPARE(run.exitCode, 3);
    const QString out = QString::fromLocal8Bit(consoleText(run.out));
    for (const auto& [column, digit] : {std::pair{2, 'd'}, std::pair{6, 'E'}}) {
        const QString warning =
            QStringLiteral("%1: level 1: row 2, column %2: digit '%3' is no brick kind's; the "
                           "editor reads it as ChSlash and saving writes '9'\n")
                .arg(path, QString::number(column), QString(QLatin1Char(digit)));
        QVERIFY2(out.contains(warning), qPrintable(out));
    }
    // "b" is a lock, as the assembler reads it.
    QCOMPARE(out.count(QStringLiteral("is no brick kind's")), 2);
}

// A name line that reads as empty is saved as "unnamed"; bytes prints what that file assembles to.
void TestLevelsFaults::bytesAsTheEditorSaves() {
    LevelSet set;
    set.name = QStringLiteral("unnamed");
    set.levels = QList<Level>(2);
    set.levels[1].cells[3] = CellKind::Key;
    const QString saved = mDir.filePath(QStringLiteral("saved.z80"));
    writeLevelSetFile(set, saved);
    QByteArray emptyName = readBytes(saved);
    emptyName.replace("\"unnamed\"", "\"\"");
    const QString empty = mDir.filePath(QStringLiteral("empty-name.z80"));
    QVERIFY(writeBytes(empty, emptyName));

    const Run fromSaved = runKrvLevels({QStringLiteral("bytes"), saved});
    const Run fromEmpty = runKrvLevels({QStringLiteral("bytes"), empty});
    QCOMPARE(fromSaved.exitCode, 0);
    QCOMPARE(fromEmpty.exitCode, 0);
    QCOMPARE(fromEmpty.out, fromSaved.out);
}

QTEST_GUILESS_MAIN(TestLevelsFaults)
#include "tst_levelsfaults.moc"
