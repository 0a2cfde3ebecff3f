// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the editor program as from a terminal: with no display at all, what the command line asks
// for is answered, and an option without its value ends the program with exit status 1, before
// the window system is needed; a word that is no option names the file to open.

#include "consoletext.h"
#include "nodisplay.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void qtsOptionReachesQt();
    void wordThatIsNoOptionIsAFile_data();
    void wordThatIsNoOptionIsAFile();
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
    QTest::newRow("Qt's option without its value")
        << QStringList{QStringLiteral("-platform")} << 1 << QString()
        << QStringLiteral("%1: Missing value after '-platform'.\n"
                          "Try '%1 --help' for more information.\n")
               .arg(programName());
    QTest::newRow("Qt's option without its value, after a file")
        << QStringList{QStringLiteral("-x.z80"), QStringLiteral("-style")} << 1 << QString()
        << QStringLiteral("Missing value after '-style'.");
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
    QTest::newRow("help after a file")
        << QStringList{QStringLiteral("-x.z80"), QStringLiteral("--help")} << 0 << fileHelp
        << QString();
    QTest::newRow("help with Qt's options") << QStringList{QStringLiteral("--help-all")} << 0
                                            << QStringLiteral("--platform") << QString();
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

void TestCommandLine::wordThatIsNoOptionIsAFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("modified");
    QTest::addColumn<QString>("message");
    // Read as a new, unsaved level set, or with --open opened as File, Load opens it.
    const QString unsaved = QStringLiteral("Modified");
    const QString opened = QStringLiteral("Up To Date");
    QTest::newRow("a name with one dash")
        << QStringList{QStringLiteral("-x.z80")} << "-x.z80" << unsaved << "level added";
    QTest::newRow("a name with two dashes")
        << QStringList{QStringLiteral("--open"), QStringLiteral("--x.z80")} << "--x.z80" << opened
        << "Level --x.z80 loaded";
    QTest::newRow("a name with one dash before an option")
        << QStringList{QStringLiteral("-x.z80"), QStringLiteral("--open")} << "-x.z80" << opened
        << "Level -x.z80 loaded";
    QTest::newRow("an option's name after --")
        << QStringList{QStringLiteral("--open"), QStringLiteral("--"), QStringLiteral("--version")}
        << "--version" << opened << "Level --version loaded";
    QTest::newRow("a dash word after --")
        << QStringList{QStringLiteral("--"), QStringLiteral("-x.z80")} << "-x.z80" << unsaved
        << "level added";
}

// A word that begins with a dash but is no option, or any word after "--", is the file to open,
// and the editor's window shows it; Qt's options before it are still taken as options.
void TestCommandLine::wordThatIsNoOptionIsAFile() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QFETCH(QString, modified);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY2(dir.isValid(), qPrintable(dir.errorString()));
    QVERIFY(QFile::copy(QStringLiteral(KRV_TEST_DATA "/three-levels.z80"), dir.filePath(file)));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No settings, recent files or recovery copies of the user's: the main window comes first.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(name), dir.filePath(QString::fromLatin1(name)));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(dir.path());
    // The window probe reports what the window shows when it first appears, then ends the editor.
    process.start(QStringLiteral(KRV_PROGRAM),
                  QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"),
                              QStringLiteral("-plugin"), QStringLiteral("krvwindowprobe")} +
                      arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput())
                                  .remove(QLatin1Char('\r'))
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("shown")),
             qPrintable(QString::fromLocal8Bit(process.readAllStandardError())));
    QVERIFY2(lines.contains(QStringLiteral("panel0 ") + modified), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("panel1 ") + message), qPrintable(lines.join(u'|')));
}

// Makes a QCoreApplication rather than a QApplication, so the test itself needs no display either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
