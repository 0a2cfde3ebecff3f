// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the editor program with no display at all, as from a terminal without a desktop: what the
// command line asks for is answered, and a wrong option ends the program with exit status 1,
// before the window system is needed.

#include "consoletext.h"
#include "nodisplay.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void qtsOptionReachesQt();
};

namespace {

struct Run {
    /** -1 when the program crashed or did not finish. */
    int exitCode = -1;
    QString out;
    QString err;
};

Run runWithoutDisplay(const QStringList& arguments) {
    QProcess process;
    process.setProcessEnvironment(krv::test::environmentWithoutDisplay());
    process.start(QStringLiteral(KRV_PROGRAM), arguments);
    if (!process.waitForFinished(60000))
        process.kill();
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(krv::test::consoleText(process.readAllStandardOutput())),
            QString::fromLocal8Bit(krv::test::consoleText(process.readAllStandardError()))};
}

/** The program's name as its messages give it: the name it was started by, "krv.exe" on Windows. */
QString programName() {
    return QFileInfo(QStringLiteral(KRV_PROGRAM)).fileName();
}

} // namespace

void TestCommandLine::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("KRV - Karvelin Level Editor " KRV_VERSION "\n");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--no-such-option")} << 1 << QString()
        << QStringLiteral("%1: Unknown option 'no-such-option'.\n"
                          "Try '%1 --help' for more information.\n")
               .arg(programName());
    QTest::newRow("unknown single-dash option")
        << QStringList{QStringLiteral("-x"), QStringLiteral("levels.z80")} << 1 << QString()
        << QStringLiteral("Unknown option 'x'.");
    QTest::newRow("unknown option after a file")
        << QStringList{QStringLiteral("levels.z80"), QStringLiteral("--nosuch")} << 1 << QString()
        << QStringLiteral("Unknown option 'nosuch'.");
    QTest::newRow("Qt's option without its value")
        << QStringList{QStringLiteral("-platform")} << 1 << QString()
        << QStringLiteral("Missing value after '-platform'.");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << version
                             << QString();
    QTest::newRow("version after Qt's options") << QStringList{QStringLiteral("-platform"),
                                                               QStringLiteral("offscreen"),
                                                               QStringLiteral("-style=Fusion"),
                                                               QStringLiteral("-reverse"),
                                                               QStringLiteral("--qwindowtitle"),
                                                               QStringLiteral("Levels"),
                                                               QStringLiteral("-v")}
                                                << 0 << version << QString();
#ifdef Q_OS_WIN
    // Qt for Windows offers "-?" for help too, as Windows programs do: its column of names is
    // one wider.
    const QString fileHelp = QStringLiteral("  file            A level file to open at start.\n");
#else
    const QString fileHelp = QStringLiteral("  file           A level file to open at start.\n");
#endif
    QTest::newRow("help") << QStringList{QStringLiteral("-h")} << 0 << fileHelp << QString();
    QTest::newRow("help with Qt's options") << QStringList{QStringLiteral("--help-all")} << 0
                                            << QStringLiteral("--platform") << QString();
}

void TestCommandLine::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = runWithoutDisplay(arguments);
    QVERIFY2(run.exitCode == exitCode,
             qPrintable(QStringLiteral("exit %1, stderr: %2").arg(run.exitCode).arg(run.err)));
    if (out.isEmpty())
        QCOMPARE(run.out, QString());
    else
        QVERIFY2(run.out.contains(out), qPrintable(run.out));
    // Qt's options are listed by --help-all alone.
    QCOMPARE(run.out.contains(QStringLiteral("--platform")),
             arguments.contains(QStringLiteral("--help-all")));
    if (err.isEmpty())
        QCOMPARE(run.err, QString());
    else
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
}

// Qt's own option gets through to Qt, which then stops for want of that platform.
void TestCommandLine::qtsOptionReachesQt() {
#ifdef Q_OS_WIN
    // That Qt takes its options there shows in tst_startup, whose editor runs on the platform
    // named by -platform.
    QSKIP("Qt for Windows shows a platform it cannot load in a message box, which waits for the "
          "user to close it, before it ends the program");
#endif
    const Run run =
        runWithoutDisplay({QStringLiteral("-platform"), QStringLiteral("no-such-platform")});
    QVERIFY2(run.exitCode == -1,
             qPrintable(QStringLiteral("exit %1, stderr: %2").arg(run.exitCode).arg(run.err)));
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.contains(QStringLiteral("\"no-such-platform\"")), qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
