// Runs the krv-levels program as a user would and checks its output, files and exit codes.

#include "toolrun.h"

#include <QTemporaryDir>
#include <QTest>

using namespace krv::test;

class TestKrvLevels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normalizeGivesTheSavedText_data();
    void normalizeGivesTheSavedText();
    void normalizeWritesTheOutputFile();
    void showPrintsSettingsAndBoards();
    void failuresNameFileAndLine_data();
    void failuresNameFileAndLine();
    void usage_data();
    void usage();
};

void TestKrvLevels::normalizeGivesTheSavedText_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("written by the editor")
        << dataFile("three-levels.z80") << dataFile("three-levels.z80");
    QTest::newRow("new level set")
        << dataFile("new-level-set.z80") << dataFile("new-level-set.z80");
    QTest::newRow("edited by hand")
        << dataFile("hand-edited.z80") << dataFile("hand-edited-normalized.z80");
}

void TestKrvLevels::normalizeGivesTheSavedText() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const Run run = runTool({QStringLiteral("normalize"), input});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, readBytes(expected));
}

void TestKrvLevels::normalizeWritesTheOutputFile() {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.z80"));
    QFile stale(output);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("an older, longer file that must be replaced completely\r\n");
    stale.close();

    const Run run = runTool(
        {QStringLiteral("normalize"), dataFile("hand-edited.z80"), QStringLiteral("-o"), output});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(readBytes(output), readBytes(dataFile("hand-edited-normalized.z80")));
}

void TestKrvLevels::showPrintsSettingsAndBoards() {
    const Run run = runTool({QStringLiteral("show"), dataFile("three-levels.z80")});
    QCOMPARE(run.exitCode, 0);
    const QString text = QString::fromLatin1(run.out);
    QVERIFY2(text.contains(QStringLiteral("\"Brick Road\"")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Points to new life: 6")));
    QVERIFY(text.contains(QStringLiteral("Bonus points:       3")));
    QVERIFY(text.contains(QStringLiteral("Loop levels:        on")));
    QVERIFY(text.contains(QStringLiteral("Arrow change is breakable: off")));
    // Level 1's top row: blank, spot, none, flip, last, last, change-slash, key.
    QVERIFY(text.contains(QStringLiteral("Level 1: ball at 10, 20; 12 to clear, 2 last\n"
                                         "  OS.F!!\\K\n")));
    QVERIFY(text.contains(QStringLiteral("Level 3: ball at 0, 255; 80 to clear, 0 last\n"
                                         "  HHHHHHHH\n")));
}

void TestKrvLevels::failuresNameFileAndLine_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expectedSuffix");
    QTest::newRow("count is no integer")
        << QByteArray("%0000001\r\n\"x\"\r\n0\r\n1\r\n0,0\r\n2 ; levels\r\n")
        << QStringLiteral(":6: '2 ; levels' is not a valid integer value\n");
    QTest::newRow("file ends early")
        << QByteArray("%0000001\r\n\"x\"\r\n0\r\n1\r\n0,0\r\n1\r\nlevel1:\r\n")
        << QStringLiteral(":7: The file ends before row 0 of level 1\n");
}

void TestKrvLevels::failuresNameFileAndLine() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedSuffix);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.z80"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    for (const QString& command : {QStringLiteral("show"), QStringLiteral("normalize"),
                                   QStringLiteral("check"), QStringLiteral("bytes")}) {
        const Run run = runTool({command, path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(run.err), path + expectedSuffix);
    }

    const QString missing = dir.filePath(QStringLiteral("missing.z80"));
    const Run run = runTool({QStringLiteral("show"), missing});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err), missing + QStringLiteral(": File not found\n"));
}

void TestKrvLevels::usage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0;
    QTest::newRow("no command") << QStringList{} << 2;
    QTest::newRow("unknown command") << QStringList{QStringLiteral("frobnicate")} << 2;
    QTest::newRow("show without file") << QStringList{QStringLiteral("show")} << 2;
    QTest::newRow("check without file") << QStringList{QStringLiteral("check")} << 2;
    QTest::newRow("bytes with two files")
        << QStringList{QStringLiteral("bytes"), dataFile("three-levels.z80"),
                       dataFile("new-level-set.z80")}
        << 2;
    QTest::newRow("-o without name")
        << QStringList{QStringLiteral("normalize"), dataFile("three-levels.z80"),
                       QStringLiteral("-o")}
        << 2;
}

void TestKrvLevels::usage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Run run = runTool(arguments);
    QCOMPARE(run.exitCode, exitCode);
    // Help goes to standard output, a usage error's text to standard error.
    const QByteArray& usageText = exitCode == 0 ? run.out : run.err;
    QVERIFY2(usageText.contains("Usage: krv-levels"), usageText.constData());
}

QTEST_GUILESS_MAIN(TestKrvLevels)
#include "tst_krvlevels.moc"
