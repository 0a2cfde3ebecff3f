// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the editor program with no display at all, as from a terminal without a desktop: what the
// command line asks for is answered, and a wrong option ends the program with exit status 1,
// before the window system is needed.

#include "nodisplay.h"

#include <QProcess>
#include <QTest>

// Runs the built program as a child process for each row of a table and compares exit code,
// standard output and standard error. Qt Test calls the _data function first, then the test
// function once for each row it added. The row's arguments go to runWithoutDisplay(), which hands
// back a Run for the checks.
class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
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
    // Set on the child only, and before start(), which is when the environment is passed on.
    process.setProcessEnvironment(krv::test::environmentWithoutDisplay());
    process.start(QStringLiteral(KRV_PROGRAM), arguments);
    if (!process.waitForFinished(60000))
        process.kill();
    // An exit code means something only after a normal exit. A program that aborts, as Qt does on
    // a fatal error, counts as crashed and gives -1, which the "no-such-platform" row expects.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

void TestCommandLine::answersWithoutADisplay_data() {
    // The column names and types must match the QFETCH lines of the test function, which look them
    // up by name at run time.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString version = QStringLiteral("KRV - Karvelin Level Editor " KRV_VERSION "\n");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--no-such-option")} << 1 << QString()
        << QStringLiteral("krv: Unknown option 'no-such-option'.\n"
                          "Try 'krv --help' for more information.\n");
    QTest::newRow("unknown single-dash option")
        << QStringList{QStringLiteral("-x"), QStringLiteral("levels.z80")} << 1 << QString()
        << QStringLiteral("Unknown option 'x'.");
    // The option stands behind a file name here: parsing must not stop at the first argument that
    // is no option.
    QTest::newRow("unknown option after a file")
        << QStringList{QStringLiteral("levels.z80"), QStringLiteral("--nosuch")} << 1 << QString()
        << QStringLiteral("Unknown option 'nosuch'.");
    QTest::newRow("Qt's option without its value")
        << QStringList{QStringLiteral("-platform")} << 1 << QString()
        << QStringLiteral("Missing value after '-platform'.");
    QTest::newRow("version") << QStringList{QStringLiteral("--version")} << 0 << version
                             << QString();
    // Mixes the forms Qt's options take: a value in the next argument, a value after "=", no value
    // at all, and a double dash. The -v at the end must still be seen as the version option and
    // not be swallowed as a value.
    QTest::newRow("version after Qt's options") << QStringList{QStringLiteral("-platform"),
                                                               QStringLiteral("offscreen"),
                                                               QStringLiteral("-style=Fusion"),
                                                               QStringLiteral("-reverse"),
                                                               QStringLiteral("--qwindowtitle"),
                                                               QStringLiteral("Levels"),
                                                               QStringLiteral("-v")}
                                                << 0 << version << QString();
    QTest::newRow("help") << QStringList{QStringLiteral("-h")} << 0
                          << QStringLiteral("  file           A level file to open at start.\n")
                          << QString();
    QTest::newRow("help with Qt's options") << QStringList{QStringLiteral("--help-all")} << 0
                                            << QStringLiteral("--platform") << QString();
    // Qt's own option gets through to Qt, which then stops for want of that platform.
    QTest::newRow("Qt's option reaches Qt")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("no-such-platform")} << -1
        << QString() << QStringLiteral("\"no-such-platform\"");
}

void TestCommandLine::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const Run run = runWithoutDisplay(arguments);
    // The message carries the child's standard error, which usually tells why the exit code
    // differs.
    QVERIFY2(run.exitCode == exitCode,
             qPrintable(QStringLiteral("exit %1, stderr: %2").arg(run.exitCode).arg(run.err)));
    // An empty expectation demands that nothing was written; any other text need only occur
    // somewhere in the output, so a row can name one telling line of a long help text.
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

// Makes a QCoreApplication rather than a QApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
