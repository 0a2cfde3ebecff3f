// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the krv-levels program as a user would and checks its output, files and exit codes.

#include "calculatorbytes.h"
#include "toolrun.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QDir>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

using namespace krv::test;

using ByteList = QList<QByteArray>;

// Starts krv-levels as a child process and compares its exit code, its two output streams and the
// files it leaves behind with what is expected. Where a test has a table of cases, the table
// function fills rows first and the test then fetches one row per run. Commands go through
// runKrvLevels when their arguments are ordinary text, and through runKrvLevelsInFolder when the
// working folder or the exact bytes of a name matter; that helper and the folder helpers beside it
// exist once per platform with the same signatures. The tests share no state: they read common
// fixtures and write to temporary folders of their own. Expected exit codes follow one scheme: 0
// for success, 1 for a file or name that cannot be used, 2 for a wrong command line.
class TestKrvLevels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a table with its test by name: the slot called like the test plus `_data` runs
    // first, then the test runs once per row. Renaming one of the two without the other breaks the
    // pair, and the QFETCH calls then find no data. A slot with no such partner runs once.
    void normalizeGivesTheSavedText_data();
    void normalizeGivesTheSavedText();
    void normalizeWritesTheOutputFile();
    void showPrintsSettingsAndBoards();
    void failuresNameFileAndLine_data();
    void failuresNameFileAndLine();
    void unreadableFileSaysWhatItIs_data();
    void unreadableFileSaysWhatItIs();
    void usage_data();
    void usage();
    void versionAsTheEditorGivesIt_data();
    void versionAsTheEditorGivesIt();
    void exportWritesTheCalculatorFile_data();
    void exportWritesTheCalculatorFile();
    void exportFailures_data();
    void exportFailures();
    void everyCommandReadsCalculatorFiles_data();
    void everyCommandReadsCalculatorFiles();
    void damagedCalculatorFileIsReported();
    void fileNamesByteForByte_data();
    void fileNamesByteForByte();
    void optionsAndFiles_data();
    void optionsAndFiles();
    void outputOverTheInputIsRefused_data();
    void outputOverTheInputIsRefused();
    void dashIsStandardOutput_data();
    void dashIsStandardOutput();
    void onlyPicturesLoadQtGui_data();
    void onlyPicturesLoadQtGui();
};

namespace {

#ifdef Q_OS_WIN
// Windows gives a program its arguments, and names its files, in UTF-16 text: the bytes of a
// name here are its UTF-8, given to krv-levels and read from the folder as text.

/** Runs krv-levels in `folder` with `arguments`, the UTF-8 of each argument's text. */
Run runKrvLevelsInFolder(const QString& folder, const QList<QByteArray>& arguments) {
    // QProcess takes its arguments as QString, so the bytes are decoded here. Bytes that are not
    // valid UTF-8 would become replacement characters, which is why fileNamesByteForByte skips
    // such rows on Windows before it gets this far.
    QStringList texts;
    for (const QByteArray& argument : arguments)
        texts.append(QString::fromUtf8(argument));
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(KRV_LEVELS_PROGRAM), texts);
    process.waitForFinished(60000);
    // A crash has no exit code of the program's own, so -1 stands for it. No test expects -1: the
    // codes compared against are 0, 1 and 2.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

/** The names in `folder` as the file system holds them, in UTF-8, sorted. */
QList<QByteArray> namesIn(const QString& folder) {
    // Hidden and system entries are asked for as well, so that a stray file a command leaves
    // behind shows up in the list. Only the two dot entries are left out.
    QList<QByteArray> names;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot))
        names.append(name.toUtf8());
    // The order a folder is listed in is not relied on: callers compare this list with one they
    // sort the same way, by byte value.
    std::sort(names.begin(), names.end());
    return names;
}

// Works from the same list the tests compare, so it covers hidden files too. It removes files
// directly in the folder and does not descend into subfolders.
void removeFilesIn(const QString& folder) {
    for (const QByteArray& name : namesIn(folder))
        QFile::remove(folder + u'/' + QString::fromUtf8(name));
}

/** Writes a new file named `name` in `folder`; false when that fails. */
bool createFile(const QString& folder, const QByteArray& name, const QByteArray& bytes) {
    // NewOnly makes the open fail when the name is already taken, so an existing file is never
    // overwritten unnoticed. A short write counts as failure as well.
    QFile file(folder + u'/' + QString::fromUtf8(name));
    return file.open(QIODevice::WriteOnly | QIODevice::NewOnly) &&
           file.write(bytes) == bytes.size();
}
#else
/**
 * Runs krv-levels in `folder` with `arguments` as bytes. QProcess would encode text arguments,
 * and the names under test are no text: the shell's printf makes each argument's bytes.
 */
Run runKrvLevelsInFolder(const QString& folder, const QList<QByteArray>& arguments) {
    // The program's path arrives as `$0`. With exec the program replaces the shell, so the exit
    // code or crash that QProcess sees is that of krv-levels and not one passed on by the shell.
    QString script = QStringLiteral("exec \"$0\"");
    for (const QByteArray& argument : arguments) {
        // Each argument becomes its own command substitution: "-o" turns into `"$(printf
        // '\055\157')"`. The double quotes keep the result one word, even when it is empty or
        // holds spaces. The shell strips newlines from the end of a substitution, so an argument
        // must not end in one.
        script += QStringLiteral(" \"$(printf '");
        // Every byte is written as a backslash and three octal digits, so no character of a name
        // can mean anything to the shell or to printf. The cast to quint8 matters where char is
        // signed: byte 0xff must give 255 and so `\377`, not a negative number.
        for (const char c : argument)
            script += QStringLiteral("\\%1").arg(int(quint8(c)), 3, 8, QLatin1Char('0'));
        script += QStringLiteral("')\"");
    }
    QProcess process;
    process.setWorkingDirectory(folder);
    // After `-c` and the script, the shell takes the next operand as `$0`, which is where the
    // script's exec finds the program.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral("-c"), script, QStringLiteral(KRV_LEVELS_PROGRAM)});
    process.waitForFinished(60000);
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), process.readAllStandardError()};
}

/** The names in `folder` as the file system holds them, byte for byte, sorted. */
QList<QByteArray> namesIn(const QString& folder) {
    QList<QByteArray> names;
    // readdir hands over the raw bytes of a name with no decoding, and QByteArray copies them
    // before the next call may reuse the entry. A folder that cannot be opened gives an empty
    // list, which then fails the comparison with the expected names.
    if (DIR* dir = ::opendir(QFile::encodeName(folder).constData())) {
        while (const dirent* entry = ::readdir(dir)) {
            const QByteArray name(entry->d_name);
            if (name != "." && name != "..")
                names.append(name);
        }
        ::closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

/** Removes the files in `folder` by their bytes: Qt's listing skips names it cannot decode. */
void removeFilesIn(const QString& folder) {
    // The whole list is read and the folder closed before the first unlink, so nothing is removed
    // from under a running listing.
    const QByteArray path = QFile::encodeName(folder);
    for (const QByteArray& name : namesIn(folder))
        ::unlink((path + '/' + name).constData());
}

/** Writes a new file of exactly the bytes `name` in `folder`; false when that fails. */
bool createFile(const QString& folder, const QByteArray& name, const QByteArray& bytes) {
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    QFile file;
    // O_EXCL together with O_CREAT makes the call fail when the name exists. The path goes to open
    // as bytes because a QString could not carry a name that does not decode. Once file.open
    // succeeds, AutoCloseHandle makes the QFile close the descriptor when it goes out of scope.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    return fd >= 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
           file.write(bytes) == bytes.size();
}
#endif

} // namespace

// The first two rows give the same file as input and as expected text: a file already in its saved
// form must come back unchanged. The third row needs a separate file to compare with, as its input
// is not in that form.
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

// The output is compared raw, without consoleText, so a difference in line endings alone fails the
// test. Standard error must stay empty, which rules out a warning on a successful run.
void TestKrvLevels::normalizeGivesTheSavedText() {
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const Run run = runKrvLevels({QStringLiteral("normalize"), input});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QByteArray());
    QCOMPARE(run.out, readBytes(expected));
}

void TestKrvLevels::normalizeWritesTheOutputFile() {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.z80"));
    // The output file exists before the run, so the test sees whether old content is dropped. Text
    // left over from it, before or after the new text, would break the full comparison at the end.
    QFile stale(output);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write("an older, longer file that must be replaced completely\r\n");
    // Closing flushes the buffered text and gives up the handle before the child process opens the
    // same path.
    stale.close();

    // With `-o` the text must go to the file alone, hence the check that standard output is empty.
    const Run run = runKrvLevels(
        {QStringLiteral("normalize"), dataFile("hand-edited.z80"), QStringLiteral("-o"), output});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(readBytes(output), readBytes(dataFile("hand-edited-normalized.z80")));
}

// The settings are looked for one by one within the output, so lines may be added between them
// without breaking the test. The spacing inside each line still counts.
void TestKrvLevels::showPrintsSettingsAndBoards() {
    const Run run = runKrvLevels({QStringLiteral("show"), dataFile("three-levels.z80")});
    QCOMPARE(run.exitCode, 0);
    const QString text = QString::fromLatin1(consoleText(run.out));
    QVERIFY2(text.contains(QStringLiteral("\"Brick Road\"")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Points to new life: 6")));
    QVERIFY(text.contains(QStringLiteral("Bonus points:       3")));
    QVERIFY(text.contains(QStringLiteral("Loop levels:        on")));
    QVERIFY(text.contains(QStringLiteral("Arrow change is breakable: off")));
    // Level 1's top row: blank, spot, none, flip, last, last, change-slash, key.
    QVERIFY(text.contains(QStringLiteral("Level 1: ball at 10, 20; 12 to clear, 2 last\n"
                                         "  OS.F!!\\K\n")));
    // The ball's coordinates here, 0 and 255, are the two ends of what a byte can hold.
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
        << QStringLiteral(":7: The file ends before row 1 of level 1\n");
    // Counts in the English of the editor, whatever the user's language.
    QTest::newRow("a row of one character")
        << QByteArray("%0000001\r\n\"x\"\r\n0\r\n1\r\n0,0\r\n1\r\nlevel1:\r\nx\r\n")
        << QStringLiteral(":8: Row 1 of level 1 is 1 character long; a row line has 21\n");
    QTest::newRow("a row of two characters")
        << QByteArray("%0000001\r\n\"x\"\r\n0\r\n1\r\n0,0\r\n1\r\nlevel1:\r\nxx\r\n")
        << QStringLiteral(":8: Row 1 of level 1 is 2 characters long; a row line has 21\n");
}

// The same broken file goes through five commands, which must all give the same message, as the
// wording comes from reading the file and not from what is done with it afterwards.
void TestKrvLevels::failuresNameFileAndLine() {
    QFETCH(QByteArray, content);
    QFETCH(QString, expectedSuffix);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.z80"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // The content has to be on disk before the child process reads it, so the file is closed
    // first.
    file.close();

    for (const QString& command :
         {QStringLiteral("show"), QStringLiteral("normalize"), QStringLiteral("check"),
          QStringLiteral("bytes"), QStringLiteral("picture")}) {
        QStringList arguments{command, path};
        // Of these five, picture is the one run with an output file; the others write to standard
        // output.
        if (command == QStringLiteral("picture"))
            arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("out.png"));
        const Run run = runKrvLevels(arguments);
        // Standard output must be empty as well, so a command may not print the part it could read
        // before it met the bad line.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(consoleText(run.err)), path + expectedSuffix);
    }

    // With no file there is no line to name, so the message follows the path directly.
    const QString missing = dir.filePath(QStringLiteral("missing.z80"));
    const Run run = runKrvLevels({QStringLiteral("show"), missing});
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(consoleText(run.err)),
             missing + QStringLiteral(": File not found\n"));
}

// The kind is passed to makeUnreadable, which sets up the path accordingly. The `{path}`
// placeholder is needed because the temporary folder is not known until the test runs.
void TestKrvLevels::unreadableFileSaysWhatItIs_data() {
    QTest::addColumn<QString>("kind");    // what stands at the path: folder, FIFO or nothing
    QTest::addColumn<QString>("message"); // after the path and ": "; {path} stands for it
    QTest::newRow("folder") << "folder" << QStringLiteral("File access denied: {path} is a folder");
    QTest::newRow("FIFO") << "FIFO" << QStringLiteral("{path} is not a regular file");
    QTest::newRow("missing") << "missing" << QStringLiteral("File not found");
}

void TestKrvLevels::unreadableFileSaysWhatItIs() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("levels.z80"));
    // A kind that cannot be made on this system gives a reason, and the skip then ends this row
    // alone; the other rows still run.
    if (const char* why = noUnreadableHere(kind))
        QSKIP(why);
    QVERIFY(makeUnreadable(kind, path));
    // The path appears in two spellings: as given on the command line at the start of the message,
    // and with the platform's own separators inside the text. On Windows the two differ.
    const QString shown = QDir::toNativeSeparators(path);
    for (const QString& command : {QStringLiteral("show"), QStringLiteral("check"),
                                   QStringLiteral("bytes"), QStringLiteral("normalize")}) {
        const Run run = runKrvLevels({command, path});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(QString::fromLocal8Bit(consoleText(run.err)),
                 path + QStringLiteral(": ") +
                     QString(message).replace(QStringLiteral("{path}"), shown) + u'\n');
    }
}

namespace {

/** Whether `err` is a usage error as scripts see it: what is wrong, then where the help is. */
bool isShortUsageError(const QByteArray& err) {
    // Output of "krv-levels: x", a line end, the pointer to the help and a final line end splits
    // into three pieces, the last one empty. The full help or a second error line would give more
    // pieces, and a missing final line end fewer, so both are turned down.
    const QList<QByteArray> lines = consoleText(err).split('\n');
    // Two lines, each ended: the split leaves an empty third.
    return lines.size() == 3 && lines.at(0).startsWith("krv-levels: ") &&
           lines.at(1) == "Try 'krv-levels --help' for more information." && lines.at(2).isEmpty();
}

} // namespace

// Where a row names a level file, it is a fixture that exists, so an exit code of 2 can come from
// the arguments alone and not from a file that fails to open.
void TestKrvLevels::usage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << 0;
    // Running with no arguments is an error with exit code 2; it does not count as a request for
    // help, which ends with 0.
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
    QTest::newRow("export without -o")
        << QStringList{QStringLiteral("export"), dataFile("three-levels.z80")} << 2;
    QTest::newRow("export, --name without name")
        << QStringList{QStringLiteral("export"), dataFile("three-levels.z80"), QStringLiteral("-o"),
                       QStringLiteral("x.83p"), QStringLiteral("--name")}
        << 2;
    QTest::newRow("export with two files")
        << QStringList{QStringLiteral("export"), dataFile("three-levels.z80"),
                       dataFile("new-level-set.z80"), QStringLiteral("-o"), QStringLiteral("x.83p")}
        << 2;
    const QString three = dataFile("three-levels.z80");
    const QString picture = QStringLiteral("picture");
    const QString o = QStringLiteral("-o");
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("show"), three, QStringLiteral("--frobnicate")} << 2;
    // This row and the next pair options that picture knows but that exclude each other. The
    // combination is refused instead of one option quietly winning.
    QTest::newRow("--each-level with --sheet") << QStringList{picture,
                                                              three,
                                                              o,
                                                              QStringLiteral("x.png"),
                                                              QStringLiteral("--each-level"),
                                                              QStringLiteral("--sheet")}
                                               << 2;
    QTest::newRow("--each-level with --level") << QStringList{picture,
                                                              three,
                                                              o,
                                                              QStringLiteral("x.png"),
                                                              QStringLiteral("--each-level"),
                                                              QStringLiteral("--level"),
                                                              QStringLiteral("2")}
                                               << 2;
    QTest::newRow("--each-level to standard output")
        << QStringList{picture, three, o, QStringLiteral("-"), QStringLiteral("--each-level")} << 2;
    // An option that exists but belongs to another command is treated like an unknown one, so it
    // cannot be given without effect and go unnoticed.
    QTest::newRow("--no-ball for another command")
        << QStringList{QStringLiteral("check"), three, QStringLiteral("--no-ball")} << 2;
    QTest::newRow("--each-level for another command")
        << QStringList{QStringLiteral("normalize"), three, QStringLiteral("--each-level")} << 2;
    // A repeated option is an error; the second value does not replace the first.
    QTest::newRow("picture, --level twice") << QStringList{picture,
                                                           three,
                                                           o,
                                                           QStringLiteral("x.png"),
                                                           QStringLiteral("--level"),
                                                           QStringLiteral("1"),
                                                           QStringLiteral("--level"),
                                                           QStringLiteral("2")}
                                            << 2;
}

// One test covers both outcomes, chosen by the expected exit code: 0 means the help was asked for,
// anything else means a usage error.
void TestKrvLevels::usage() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    const Run run = runKrvLevels(arguments);
    QCOMPARE(run.exitCode, exitCode);
    if (exitCode == 0) {
        // The help, on standard output, names every option.
        QVERIFY2(run.out.contains("Usage: krv-levels"), run.out.constData());
        for (const char* option : {"-o -", "--name", "--level", "--sheet", "--each-level",
                                   "--no-ball", "--scale", "--version", "--help"})
            QVERIFY2(run.out.contains(option), option);
        QCOMPARE(run.err, QByteArray());
        // The checks below describe the two-line error, which the help does not match, so the help
        // case has to end here.
        return;
    }
    // A usage error is a line on standard error and a pointer to the help, not the help.
    QVERIFY2(isShortUsageError(run.err), run.err.constData());
    QCOMPARE(run.out, QByteArray());
}

// In the last row the option follows a complete, valid show command. The version must still win:
// the test compares the whole output, so a printed level would fail it.
void TestKrvLevels::versionAsTheEditorGivesIt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")};
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")};
    QTest::newRow("-v after a command")
        << QStringList{QStringLiteral("show"), dataFile("three-levels.z80"), QStringLiteral("-v")};
}

// `krv -v` and `krv --version` print the editor's version; krv-levels answers both the same way.
void TestKrvLevels::versionAsTheEditorGivesIt() {
    QFETCH(QStringList, arguments);
    const Run run = runKrvLevels(arguments);
    QCOMPARE(run.exitCode, 0);
    // KRV_VERSION is a string literal joined to its neighbours at compile time, so the test and
    // the program have to be built with the same version.
    QCOMPARE(consoleText(run.out), QByteArray("krv-levels " KRV_VERSION "\n"));
    QCOMPARE(run.err, QByteArray());
}

// The program name comes from the text before the first dot, in capitals, with other characters
// dropped, leading digits removed and at most eight characters kept. So "three-levels.83p" gives
// THREELEVELS and then THREELEV, and "2my-levels.v2" loses its ending, the 2 and the hyphen to
// become MYLEVELS.
void TestKrvLevels::exportWritesTheCalculatorFile_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("programName");
    QTest::newRow("named after the output")
        << dataFile("three-levels.z80") << QStringLiteral("three-levels.83p") << QStringList()
        << QByteArray("THREELEV");
    QTest::newRow("named by --name")
        << dataFile("three-levels.z80") << QStringLiteral("out.83p")
        << QStringList{QStringLiteral("--name"), QStringLiteral("castle")} << QByteArray("CASTLE");
    QTest::newRow("--name under the same rule")
        << dataFile("three-levels.z80") << QStringLiteral("out.83p")
        << QStringList{QStringLiteral("--name"), QStringLiteral("2my-levels.v2")}
        << QByteArray("MYLEVELS");
    // The input already carries a program name of its own, THREELEV, yet the new file is named
    // after the output.
    QTest::newRow("from a calculator file")
        << dataFile("three-levels.83p") << QStringLiteral("tower.83p") << QStringList()
        << QByteArray("TOWER");
    QTest::newRow("any extension") << dataFile("three-levels.z80") << QStringLiteral("bricks.bin")
                                   << QStringList() << QByteArray("BRICKS");
}

// The expected file is built from the fixture instead of being stored once per row: the name is
// patched in, then the checksum is redone. With the name THREELEV this leaves the fixture as it
// was.
void TestKrvLevels::exportWritesTheCalculatorFile() {
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, programName);
    QTemporaryDir dir;
    const QString path = dir.filePath(output);
    QVERIFY(writeBytes(path, "an older file that must be replaced completely"));

    const Run run = runKrvLevels(
        QStringList{QStringLiteral("export"), input, QStringLiteral("-o"), path} + options);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());

    // The fixture is the same level set as the program THREELEV.
    QByteArray expected = readBytes(dataFile("three-levels.83p"));
    // The name field is eight bytes long and filled up with zero bytes, so CASTLE is followed by
    // two of them. leftJustified does not shorten a longer name, so a row's name must not exceed
    // eight characters or the bytes after it would shift.
    expected.replace(programNameAt, 8, programName.leftJustified(8, '\0'));
    // This has to come after the name is patched in, so that the checksum is worked out over the
    // final bytes.
    fixChecksum(expected);
    // Hex text with spaces makes a mismatch readable in the test log, which raw binary would not
    // be.
    QCOMPARE(readBytes(path).toHex(' '), expected.toHex(' '));
}

// Each message is what follows the output path. "2024" and "-42-" fail for the same reason: once
// characters other than letters and digits are gone, only digits are left, and a name cannot begin
// with one.
void TestKrvLevels::exportFailures_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    const QString noName = QStringLiteral(
        ": \"%1\" gives no calculator program name: a program name is made of the letters A to Z "
        "and the digits in the file name before its first dot, and must begin with a letter\n");
    QTest::newRow("no name in the output's name")
        << dataFile("three-levels.z80") << QStringLiteral("2024.83p") << QStringList()
        << noName.arg(QStringLiteral("2024.83p"));
    QTest::newRow("no name in --name")
        << dataFile("three-levels.z80") << QStringLiteral("good.83p")
        << QStringList{QStringLiteral("--name"), QStringLiteral("-42-")}
        << noName.arg(QStringLiteral("-42-"));
    // The control bytes must appear in the message as visible text such as `\x1b`, so that they do
    // not act on the terminal showing the error. The value holds no letter, so it gives no name
    // either.
    QTest::newRow("terminal controls in --name, escaped")
        << dataFile("three-levels.z80") << QStringLiteral("good.83p")
        << QStringList{QStringLiteral("--name"), QStringLiteral("\x1b]0;\x07\x1b[2;3~")}
        << noName.arg(QStringLiteral("\\x1b]0;\\x07\\x1b[2;3~"));
    // An empty value still counts as given. Falling back on the output's name would yield GOOD and
    // the export would succeed.
    QTest::newRow("empty --name") << dataFile("three-levels.z80") << QStringLiteral("good.83p")
                                  << QStringList{QStringLiteral("--name"), QString()}
                                  << noName.arg(QString());
    QTest::newRow("folder missing")
        << dataFile("three-levels.z80") << QStringLiteral("no-such-folder/good.83p")
        << QStringList()
        << QStringLiteral(": Invalid filename: the folder {dir}/no-such-folder does not exist\n");
}

// Every row runs a second export as well, with a missing input. There the message must begin with
// the input's path, while in the row's own case it begins with the output's.
void TestKrvLevels::exportFailures() {
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(output);
    const Run run = runKrvLevels(
        QStringList{QStringLiteral("export"), input, QStringLiteral("-o"), path} + options);
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(run.out, QByteArray());
    // The separators are converted in the message part alone, since the leading path is printed as
    // it was given. Of the messages, just the one about the missing folder contains slashes, so
    // the others pass through unchanged.
    QCOMPARE(QString::fromLocal8Bit(consoleText(run.err)),
             path + QDir::toNativeSeparators(
                        QString(message).replace(QStringLiteral("{dir}"), dir.path())));
    // A refused export must not leave an empty or partial file at the output path.
    QVERIFY(!QFile::exists(path));

    const QString missing = dir.filePath(QStringLiteral("missing.z80"));
    const Run unread = runKrvLevels({QStringLiteral("export"), missing, QStringLiteral("-o"),
                                     dir.filePath(QStringLiteral("out.83p"))});
    QCOMPARE(unread.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(consoleText(unread.err)),
             missing + QStringLiteral(": File not found\n"));
}

void TestKrvLevels::everyCommandReadsCalculatorFiles_data() {
    QTest::addColumn<QString>("command");
    for (const char* command : {"show", "normalize", "check", "bytes"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

// The text file and the calculator file hold the same level set, so both runs must give the same
// result. The exit codes are compared with each other and not with 0, so the test does not depend
// on what a command reports about these levels.
void TestKrvLevels::everyCommandReadsCalculatorFiles() {
    QFETCH(QString, command);
    // Known by its first bytes: the calculator file goes by a level file's name here.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("levels.z80"));
    QVERIFY(QFile::copy(dataFile("three-levels.83p"), path));

    const Run fromText = runKrvLevels({command, dataFile("three-levels.z80")});
    const Run fromCalculator = runKrvLevels({command, path});
    QCOMPARE(fromCalculator.exitCode, fromText.exitCode);
    // Without this, two runs that both printed nothing would pass as equal.
    QVERIFY(!fromCalculator.out.isEmpty());
    // Output may name the file it was made from, so the text file's path is swapped for the
    // calculator file's before the comparison. The swap works on a copy because the run is const.
    QCOMPARE(fromCalculator.out,
             QByteArray(fromText.out)
                 .replace(dataFile("three-levels.z80").toLocal8Bit(), path.toLocal8Bit()));
    QCOMPARE(fromCalculator.err, QByteArray());
}

// One flipped bit in the program's data leaves the stored checksum out of step with the content,
// while the rest of the file still looks like a calculator file.
void TestKrvLevels::damagedCalculatorFileIsReported() {
    QByteArray file = readBytes(dataFile("three-levels.83p"));
    file[programAt + 50] = char(file.at(programAt + 50) ^ 0x01);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.83p"));
    QVERIFY(writeBytes(path, file));
    for (const QString& command :
         {QStringLiteral("show"), QStringLiteral("normalize"), QStringLiteral("check"),
          QStringLiteral("bytes"), QStringLiteral("export")}) {
        QStringList arguments{command, path};
        // export is given an output so that it gets past its command line and fails on the damaged
        // input, with code 1 and not 2.
        if (command == QStringLiteral("export"))
            arguments << QStringLiteral("-o") << dir.filePath(QStringLiteral("out.83p"));
        const Run run = runKrvLevels(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, QByteArray());
        // Only the start is compared, since the message goes on with details that depend on the
        // checksum.
        QVERIFY2(QString::fromLocal8Bit(run.err).startsWith(
                     path + QStringLiteral(": The calculator file is damaged: its checksum is ")),
                 run.err.constData());
    }
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.83p"))));
}

// The upper rows are valid UTF-8 and must be used as they are. The lower ones are not: 0xff never
// occurs in UTF-8, 0xc3 needs a continuation byte after it, 0xc0 0xaf spells a slash in too many
// bytes, and 0xed 0xa0 0x80 is the surrogate U+D800.
void TestKrvLevels::fileNamesByteForByte_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("refusedAs"); // the name in the refusal; empty when it is used
    QTest::newRow("ASCII") << QByteArray("out.z80") << QString();
    QTest::newRow("UTF-8") << QByteArray("\xc3\xa9t\xc3\xa9.z80") << QString();
    QTest::newRow("a control character") << QByteArray("bell\x07.z80") << QString();
    // This name really contains the character that decoders put in place of bad bytes, so finding
    // it in decoded text does not prove that the name was invalid.
    QTest::newRow("U+FFFD itself") << QByteArray("\xef\xbf\xbd.z80") << QString();
    // Letters outside the ANSI code page of a western Windows, whose 8-bit arguments show them
    // as "?".
    QTest::newRow("Cyrillic") << QByteArray("\xd0\xb6.z80") << QString();
    QTest::newRow("Chinese") << QByteArray("\xe5\x85\xb3\xe5\x8d\xa1.z80") << QString();
    QTest::newRow("a Latin-1 byte") << QByteArray("out\xff.z80") << QStringLiteral("out\\xff.z80");
    QTest::newRow("a lead byte alone")
        << QByteArray("caf\xc3.z80") << QStringLiteral("caf\\xc3.z80");
    QTest::newRow("an overlong slash")
        << QByteArray("a\xc0\xaf.z80") << QStringLiteral("a\\xc0\\xaf.z80");
    QTest::newRow("a surrogate") << QByteArray("x\xed\xa0\x80.z80")
                                 << QStringLiteral("x\\xed\\xa0\\x80.z80");
    // Only the bad byte makes this name invalid. The refusal shows the valid letter as it is and
    // escapes both the bad byte and the control character after it.
    QTest::newRow("valid text around a bad byte")
        << QByteArray("\xc3\xa9\xfe\x1b.z80") << QStringLiteral("\u00e9\\xfe\\x1b.z80");
}

// Every file name reaches the file system byte for byte, as input and as output, or it is
// refused, naming its bytes escaped; it is never written or read as another name.
void TestKrvLevels::fileNamesByteForByte() {
    QFETCH(QByteArray, name);
    QFETCH(QString, refusedAs);
#ifdef Q_OS_WIN
    if (!refusedAs.isEmpty())
        QSKIP("Windows names files in UTF-16 text: a name of bytes that are no UTF-8 cannot be "
              "given there");
    if (std::any_of(name.begin(), name.end(), [](char c) { return quint8(c) < 0x20; }))
        QSKIP("a Windows file name cannot hold a control character");
#endif
    const QByteArray input = readBytes(dataFile("three-levels.z80"));
    const QString refusal =
        QStringLiteral("krv-levels: ") + refusedAs +
        QStringLiteral(": the file name is not valid in the file-name encoding; it is refused "
                       "rather than used as another name\n");

    // export gets an explicit `--name` because many of these file names hold no letter from A to
    // Z. Without it the export would fail for lack of a program name, and the file name itself
    // would not be put to the test.
    const QList<QList<QByteArray>> writes = {
        {"normalize", "in.z80", "-o", name},
        {"export", "in.z80", "-o", name, "--name", "LEVELS"},
    };
    for (const QList<QByteArray>& arguments : writes) {
        QTemporaryDir dir;
        QVERIFY(writeBytes(dir.filePath(QStringLiteral("in.z80")), input));
        const Run run = runKrvLevelsInFolder(dir.path(), arguments);
        // The names are read first and the files removed next, before any check. A failing check
        // leaves the function at once, and QTemporaryDir may not be able to delete files whose
        // names Qt cannot decode.
        const ByteList names = namesIn(dir.path());
        removeFilesIn(dir.path());
        if (refusedAs.isEmpty()) {
            QVERIFY2(run.exitCode == 0, run.err.constData());
            ByteList expected{"in.z80", name};
            std::sort(expected.begin(), expected.end());
            // The complete list is compared, so a file written under a slightly different name
            // shows up as well as one that is missing.
            QCOMPARE(names, expected);
        } else {
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(QString::fromUtf8(consoleText(run.err)), refusal);
            QCOMPARE(names, ByteList{"in.z80"});
        }
    }

    // The second half uses the name as input. The file is made with createFile because writeBytes
    // takes a path as text, which cannot hold the undecodable names.
    QTemporaryDir dir;
    QVERIFY(createFile(dir.path(), name, input));
    // It is declared after `dir` and so destroyed before it: the files are gone by the time the
    // temporary folder is removed, even when a check below returns early.
    const struct Cleanup {
        QString folder;
        ~Cleanup() { removeFilesIn(folder); }
    } cleanup{dir.path()};
    // Every command takes its FILE through the same check; show stands for them.
    for (const char* verb : {"show"}) {
        const Run run = runKrvLevelsInFolder(dir.path(), {verb, name});
        if (refusedAs.isEmpty()) {
            QVERIFY2(run.exitCode == 0, run.err.constData());
        } else {
            QCOMPARE(run.exitCode, 1);
            QCOMPARE(QString::fromUtf8(consoleText(run.err)), refusal);
            QCOMPARE(run.out, QByteArray());
        }
    }
}

// The table covers one question from both sides: when a word that looks like an option is a value
// or a file name, and when it really is an option.
void TestKrvLevels::optionsAndFiles_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("written"); // the file the run must write, if any
    QTest::addColumn<QString>("output");  // what standard output must hold, if anything
    QTest::newRow("-o takes --version as its file")
        << QStringList{QStringLiteral("normalize"), QStringLiteral("in.z80"), QStringLiteral("-o"),
                       QStringLiteral("--version")}
        << 0 << QStringLiteral("--version") << QString();
    QTest::newRow("-o takes -v as its file")
        << QStringList{QStringLiteral("normalize"), QStringLiteral("in.z80"), QStringLiteral("-o"),
                       QStringLiteral("-v")}
        << 0 << QStringLiteral("-v") << QString();
    QTest::newRow("-o takes -h as its file")
        << QStringList{QStringLiteral("normalize"), QStringLiteral("in.z80"), QStringLiteral("-o"),
                       QStringLiteral("-h")}
        << 0 << QStringLiteral("-h") << QString();
    QTest::newRow("--name takes --help as its value")
        << QStringList{QStringLiteral("export"), QStringLiteral("in.z80"), QStringLiteral("-o"),
                       QStringLiteral("x.83p"),  QStringLiteral("--name"), QStringLiteral("--help")}
        << 0 << QStringLiteral("x.83p") << QString();
    QTest::newRow("a file after --")
        << QStringList{QStringLiteral("show"), QStringLiteral("--"), QStringLiteral("-x.z80")} << 0
        << QString() << QStringLiteral("Brick Road");
    // Exit code 1 shows that the command line was accepted and the name looked up as a file, which
    // does not exist in the test's folder. Had it been taken as the option, the code would be 0.
    QTest::newRow("--version after -- is a file")
        << QStringList{QStringLiteral("show"), QStringLiteral("--"), QStringLiteral("--version")}
        << 1 << QString() << QString();
    QTest::newRow("-v after -- is a file")
        << QStringList{QStringLiteral("show"), QStringLiteral("--"), QStringLiteral("-v")} << 1
        << QString() << QString();
    QTest::newRow("--version as an option")
        << QStringList{QStringLiteral("show"), QStringLiteral("in.z80"),
                       QStringLiteral("--version")}
        << 0 << QString() << QStringLiteral("krv-levels ");
    // The file of this name does exist in the folder, so code 2 shows that the word was rejected
    // as an unknown option before any file was looked for.
    QTest::newRow("a file like an option, without --")
        << QStringList{QStringLiteral("show"), QStringLiteral("-x.z80")} << 2 << QString()
        << QString();
    QTest::newRow("-o twice") << QStringList{QStringLiteral("normalize"), QStringLiteral("in.z80"),
                                             QStringLiteral("-o"),        QStringLiteral("a.z80"),
                                             QStringLiteral("-o"),        QStringLiteral("b.z80")}
                              << 2 << QString() << QString();
    QTest::newRow("-o where nothing is written")
        << QStringList{QStringLiteral("show"), QStringLiteral("in.z80"), QStringLiteral("-o"),
                       QStringLiteral("a.z80")}
        << 2 << QString() << QString();
}

// -o, --name and -- take the next argument whatever it looks like; -h, --help, -v and --version
// count only where they stand as options.
void TestKrvLevels::optionsAndFiles() {
    // The folder holds two copies of the same level file, one of them named like an option, so
    // that the rows can use either name.
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, written);
    QFETCH(QString, output);
    QTemporaryDir dir;
    const QByteArray input = readBytes(dataFile("three-levels.z80"));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("in.z80")), input));
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("-x.z80")), input));
    ByteList bytes;
    for (const QString& argument : arguments)
        bytes.append(argument.toUtf8());

    const Run run = runKrvLevelsInFolder(dir.path(), bytes);
    QVERIFY2(run.exitCode == exitCode, run.err.constData());
    // This is already in the order namesIn returns, as a hyphen sorts before a letter. An added
    // name can belong in front: "--version" sorts before "-x.z80", hence the new sort below.
    ByteList expected{"-x.z80", "in.z80"};
    if (!written.isEmpty()) {
        expected.append(written.toUtf8());
        std::sort(expected.begin(), expected.end());
    }
    // For the usage errors this also proves that nothing was written, neither a.z80 nor b.z80.
    QCOMPARE(namesIn(dir.path()), expected);
    // The files written by normalize must equal the input, because three-levels.z80 is already in
    // its saved form. The exported x.83p is in another format and is left out of the comparison.
    if (written.endsWith(QLatin1String(".z80")) || written.startsWith(u'-'))
        QCOMPARE(readBytes(dir.filePath(written)), input);
    if (!output.isEmpty())
        QVERIFY2(run.out.contains(output.toUtf8()), run.out.constData());
    if (exitCode == 2)
        QVERIFY2(isShortUsageError(run.err), run.err.constData());
}

// Each command is tried with four ways of naming its own input as the output. Comparing names as
// text would catch just the first: `./same.z80` and the two kinds of link are spelled differently
// but lead to the same file.
void TestKrvLevels::outputOverTheInputIsRefused_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("output"); // as given to -o, in the input's folder
    QTest::addColumn<QString>("link"); // "symbolic" or "hard" to make `output` a link to the input
    QTest::addColumn<QByteArray>("written");
    const struct {
        const char* command;
        const char* written;
    } commands[] = {{"picture", "picture"},
                    {"export", "calculator file"},
                    {"normalize", "normalized level set"}};
    for (const auto& [command, written] : commands) {
        const QString verb = QString::fromLatin1(command);
        QTest::addRow("%s, same name", command)
            << verb << QStringLiteral("same.z80") << QString() << QByteArray(written);
        QTest::addRow("%s, ./same name", command)
            << verb << QStringLiteral("./same.z80") << QString() << QByteArray(written);
        QTest::addRow("%s, symbolic link", command)
            << verb << QStringLiteral("link.z80") << QStringLiteral("symbolic")
            << QByteArray(written);
        QTest::addRow("%s, hard link", command)
            << verb << QStringLiteral("link.z80") << QStringLiteral("hard") << QByteArray(written);
    }
}

void TestKrvLevels::outputOverTheInputIsRefused() {
    QFETCH(QString, command);
    QFETCH(QString, output);
    QFETCH(QString, link);
    QFETCH(QByteArray, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("same.z80"));
    QVERIFY(QFile::copy(dataFile("hand-edited.z80"), input));
    const QByteArray before = readBytes(input);

    if (!link.isEmpty()) {
        // Not every system or file system allows both kinds of link. A returned problem skips the
        // row, as without the link the output would be an ordinary new file and the command would
        // rightly succeed.
        if (const QString problem = makeLink(link, input, dir.filePath(output)); !problem.isEmpty())
            QSKIP(qPrintable(problem));
    }

    // The process is started in the folder with relative names, because the message has to repeat
    // the output as the user typed it, for example with its leading `./`.
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(QStringLiteral(KRV_LEVELS_PROGRAM),
                  {command, QStringLiteral("same.z80"), QStringLiteral("-o"), output});
    QVERIFY(process.waitForFinished(60000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    const QByteArray err = consoleText(process.readAllStandardError());
    // The command line is well formed, so this is a failure with code 1 and not a usage error with
    // code 2.
    QVERIFY2(process.exitCode() == 1, err.constData());
    QCOMPARE(err, "krv-levels: " + output.toUtf8() + " is the level file being read; the " +
                      written + " is not written over it\n");
    // The message alone is not enough: a command that opened its output before making the check
    // would already have emptied the input.
    QCOMPARE(readBytes(input), before);
}

void TestKrvLevels::dashIsStandardOutput_data() {
    QTest::addColumn<QStringList>("arguments"); // OUT stands for the output
    QTest::addColumn<QString>("file");          // the file given for OUT when it is not "-"
    // Splits at spaces, so no argument in these rows can contain one. OUT is replaced later, once
    // for each of the two runs.
    const auto arguments = [](const char* text) {
        return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("normalize") << arguments("normalize in.z80 -o OUT") << QStringLiteral("out.z80");
    // The explicit name keeps the two runs alike. Otherwise the file run would be named after
    // out.83p and the other after in.z80, and the bytes would differ.
    QTest::newRow("export, named")
        << arguments("export in.z80 -o OUT --name CASTLE") << QStringLiteral("out.83p");
    // With no file to be named after, the program takes the level file's name.
    QTest::newRow("export, named after the level file")
        << arguments("export in.z80 -o OUT") << QStringLiteral("in.83p");
    QTest::newRow("picture") << arguments("picture in.z80 -o OUT") << QStringLiteral("out.png");
    QTest::newRow("picture, level 2 at 2x, no ball")
        << arguments("picture in.z80 --level 2 --scale 2 --no-ball -o OUT")
        << QStringLiteral("out.png");
    QTest::newRow("picture, sheet")
        << arguments("picture in.z80 --sheet -o OUT") << QStringLiteral("out.png");
}

// "-o -" gives on standard output the bytes the command writes to a file, and makes no file "-".
void TestKrvLevels::dashIsStandardOutput() {
    // The same command runs in two folders, once to a file and once to "-". Keeping them apart
    // lets the last check show that the second run created nothing at all.
    QFETCH(QStringList, arguments);
    QFETCH(QString, file);
    QTemporaryDir toFile;
    QTemporaryDir toStandardOutput;
    const QByteArray input = readBytes(dataFile("three-levels.z80"));
    QVERIFY(writeBytes(toFile.filePath(QStringLiteral("in.z80")), input));
    QVERIFY(writeBytes(toStandardOutput.filePath(QStringLiteral("in.z80")), input));
    ByteList withFile;
    ByteList withDash;
    for (const QString& argument : arguments) {
        withFile.append(argument == u"OUT" ? file.toUtf8() : argument.toUtf8());
        withDash.append(argument == u"OUT" ? QByteArray("-") : argument.toUtf8());
    }

    const Run written = runKrvLevelsInFolder(toFile.path(), withFile);
    QVERIFY2(written.exitCode == 0, written.err.constData());
    const Run run = runKrvLevelsInFolder(toStandardOutput.path(), withDash);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    const QByteArray expected = readBytes(toFile.filePath(file));
    // Two empty results would also be equal, so the file must hold something before the comparison
    // means anything.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(run.out, expected);
    QCOMPARE(namesIn(toStandardOutput.path()), ByteList{"in.z80"});
}

// The commands that need an output get "-", so these runs leave no files in the working folder. A
// usage error is included because it too must end without loading the graphics library.
void TestKrvLevels::onlyPicturesLoadQtGui_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("loadsGui");
    const QString three = dataFile("three-levels.z80");
    const QString dash = QStringLiteral("-");
    const QString o = QStringLiteral("-o");
    QTest::newRow("check") << QStringList{QStringLiteral("check"), three} << false;
    QTest::newRow("show") << QStringList{QStringLiteral("show"), three} << false;
    QTest::newRow("bytes") << QStringList{QStringLiteral("bytes"), three} << false;
    QTest::newRow("normalize") << QStringList{QStringLiteral("normalize"), three} << false;
    QTest::newRow("export") << QStringList{QStringLiteral("export"), three, o, dash} << false;
    QTest::newRow("a usage error") << QStringList{QStringLiteral("frobnicate")} << false;
    QTest::newRow("picture") << QStringList{QStringLiteral("picture"), three, o, dash} << true;
}

// Qt Gui and the tens of libraries it brings load for pictures alone: the other commands start as
// fast as a program on Qt Core. The dynamic loader names every library it loads.
void TestKrvLevels::onlyPicturesLoadQtGui() {
#ifdef Q_OS_WIN
    QSKIP("the libraries loaded are told by the GNU dynamic loader (LD_DEBUG)");
#else
    QFETCH(QStringList, arguments);
    QFETCH(bool, loadsGui);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With this setting the GNU loader writes a trace of the files it handles to standard error.
    // The rest of the environment is kept, so the program finds its libraries as usual.
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const Run run = runProgram(QStringLiteral(KRV_LEVELS_PROGRAM), arguments, environment);
    // The exit code differs from row to row, 2 for the usage error for instance, so the check is
    // just that the program did not crash, which would give -1.
    QVERIFY2(run.exitCode >= 0, run.err.constData());
    // The loader's trace holds the libraries Qt Core needs in any case: it is the trace looked at.
    QVERIFY2(run.err.contains("libQt6Core.so"), run.err.left(2000).constData());
    QCOMPARE(run.err.contains("libQt6Gui.so"), loadsGui);
#endif
}

// This main sets up a QCoreApplication without a GUI, so the tests run without a display. The moc
// file included after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestKrvLevels)
#include "tst_krvlevels.moc"
