// SPDX-License-Identifier: GPL-2.0-or-later
// `krv-levels picture` run as a user would, with no display: its pictures against the render
// library's, and its refusals.

#include "commands/picturefilenames.h"
#include "levelfile/levelfilereader.h"
#include "nodisplay.h"
#include "render/levelpictures.h"
#include "testfiles.h"
#include "toolrun.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using namespace krv::test;

// Starts the krv-levels program as a separate process, then checks its exit code, its two output
// streams and the files it leaves against values worked out in this process. Each test slot is
// paired with a _data slot of rows except replacesAnOlderFile(), and each test makes a temporary
// folder of its own, so no row sees the files of another. The expected pictures come from
// threeLevels(), which reads the same level file that is passed to the program, and from the
// rendering functions called directly. A difference therefore points at the command's own work:
// its reading of options, its choice of level, scale and layout, or its writing of the file.
class TestLevelsPicture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesAsTheLibraryMakes_data();
    void picturesAsTheLibraryMakes();
    void refusals_data();
    void refusals();
    void replacesAnOlderFile();
    void eachLevelAsTheEditorNamesThem_data();
    void eachLevelAsTheEditorNamesThem();
    void formatFromTheSuffix_data();
    void formatFromTheSuffix();
};

namespace {

/** Runs krv-levels with no display at all, as on a build machine or over ssh. */
Run runWithoutDisplay(const QStringList& arguments) {
    // KRV_LEVELS_PROGRAM has to be defined by the build as a string literal, since QStringLiteral
    // takes nothing else. The tests start krv-levels through this function alone, so the
    // environment without a display holds for all of them.
    return runProgram(QStringLiteral(KRV_LEVELS_PROGRAM), arguments, environmentWithoutDisplay());
}

// The expected pictures are drawn from the set as savedLevelSet() returns it, not from the levels
// as the reader delivers them. Tests use the result for both the levels and the set's name, which
// the sheet takes as well.
LevelSet threeLevels() {
    return savedLevelSet(readLevelSetFile(dataFile("three-levels.z80")).levels);
}

} // namespace

// Each row pairs the options as typed with the values they should come to. The options column goes
// to the program; the others go to the rendering functions. An option left out must therefore
// still have its default in the other columns: "--sheet" alone stands beside scale 1, the ball
// shown and 0 columns.
void TestLevelsPicture::picturesAsTheLibraryMakes_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("level"); // from 1; 0 for the sheet
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("showBall");
    QTest::addColumn<int>("columns"); // of the sheet; 0 for krv-levels' choice
    // Splits at spaces, so "--level 3 --scale 2" becomes four arguments. Skipping empty parts
    // matters for the first row: "" gives an empty list, where a plain split would give one empty
    // string and pass it to the program as an argument. An option value that itself contains a
    // space cannot be written this way.
    const auto options = [](const char* text) {
        return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("level 1 at 1x unless told") << options("") << 1 << 1 << true << 0;
    QTest::newRow("level 3 at 2x") << options("--level 3 --scale 2") << 3 << 2 << true << 0;
    QTest::newRow("level 2 at 4x, options first")
        << options("--scale 4 --level 2") << 2 << 4 << true << 0;
    QTest::newRow("sheet at 1x") << options("--sheet") << 0 << 1 << true << 0;
    QTest::newRow("sheet at 2x") << options("--sheet --scale 2") << 0 << 2 << true << 0;
    QTest::newRow("level 1 without the ball") << options("--no-ball") << 1 << 1 << false << 0;
    QTest::newRow("level 1 at 4x without the ball")
        << options("--level 1 --no-ball --scale 4") << 1 << 4 << false << 0;
    QTest::newRow("sheet without the ball") << options("--no-ball --sheet") << 0 << 1 << false << 0;
    // The column counts of this row and the next must give a sheet of another size than the
    // default layout, because the test compares the two sizes. A row that asked for the layout
    // chosen by default would fail there even with a correct picture.
    QTest::newRow("sheet in 3 columns") << options("--sheet --columns 3") << 0 << 1 << true << 3;
    QTest::newRow("sheet in 1 column at 2x")
        << options("--columns 1 --scale 2 --sheet") << 0 << 2 << true << 1;
}

void TestLevelsPicture::picturesAsTheLibraryMakes() {
    QFETCH(QStringList, options);
    QFETCH(int, level);
    QFETCH(int, scale);
    QFETCH(bool, showBall);
    QFETCH(int, columns);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.png"));
    // The row's options follow the fixed arguments, so they come after -o and its file name in
    // every row; only their order among themselves varies.
    const Run run =
        runWithoutDisplay(QStringList{QStringLiteral("picture"), dataFile("three-levels.z80"),
                                      QStringLiteral("-o"), output} +
                          options);
    // The exit code comes first and shows the program's error text when it fails; the comparisons
    // after it would report only that some output was unexpected.
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    // Nothing but krv-levels' own messages on standard error, which scripts read.
    QCOMPARE(run.err, QByteArray());

    const LevelSet set = threeLevels();
    // Levels count from 1 on the command line but from 0 in the list, so level 3 is at(2). Level 0
    // has no place in the list and selects the sheet instead. The {} leaves the argument between
    // the ball and the columns at its empty value, as the shorter call below does by omitting it.
    const QImage expected = level == 0
                                ? levelSheet(set.levels, set.name, scale, showBall, {}, columns)
                                : levelPicture(set.levels.at(level - 1), scale, showBall);
    // The columns asked for are another layout than the one chosen.
    if (columns != 0)
        QVERIFY(expected.size() != levelSheet(set.levels, set.name, scale, showBall).size());
    // Without the ball the picture is another: the option is no mere name.
    if (level != 0 && !showBall)
        QVERIFY(expected != levelPicture(set.levels.at(level - 1), scale, true));
    const QImage written(output, "png");
    QVERIFY(!written.isNull());
    // QImage's comparison also takes the pixel format into account, and a PNG may be read back in
    // another format than the one drawn in. Without the conversion, equal pictures could compare
    // as different.
    QCOMPARE(written.convertToFormat(expected.format()), expected);
}

// Exit code 1 stands in the rows where a value or a file is refused, 2 in those where the command
// line is put together wrongly: an option missing, without its number, or out of place. The
// message is compared as the beginning of the error text. Rows that end in a line break thus fix
// the whole first line, while those that stop at a colon leave the reason open.
void TestLevelsPicture::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString three = dataFile("three-levels.z80");
    // OUT, like DAMAGED, missing.z80 and no-such-folder below, is a placeholder. The temporary
    // folder does not exist yet when the rows are built, so refusals() puts the real path in its
    // place.
    const QString out = QStringLiteral("OUT");
    const QString picture = QStringLiteral("picture");
    const QString o = QStringLiteral("-o");
    QTest::newRow("no such level")
        << QStringList{picture, three, o, out, QStringLiteral("--level"), QStringLiteral("4")} << 1
        << three + QStringLiteral(": there is no level 4; the set has 3 levels\n");
    QTest::newRow("level 0")
        << QStringList{picture, three, o, out, QStringLiteral("--level"), QStringLiteral("0")} << 1
        << QStringLiteral("krv-levels: no level '0': levels are numbered from 1\n");
    QTest::newRow("level no number")
        << QStringList{picture, three, o, out, QStringLiteral("--level"), QStringLiteral("two")}
        << 1 << QStringLiteral("krv-levels: the level must be a whole number, not 'two'\n");
    QTest::newRow("level in hexadecimal")
        << QStringList{picture, three, o, out, QStringLiteral("--level"), QStringLiteral("$10")}
        << 1 << QStringLiteral("krv-levels: the level must be a whole number, not '$10'\n");
    // 2147483648 is one more than the largest 32-bit int. The message has to repeat the number as
    // typed; a conversion that wrapped around would name a negative level or fall into another
    // refusal.
    QTest::newRow("level past the int range")
        << QStringList{picture,
                       three,
                       o,
                       out,
                       QStringLiteral("--level"),
                       QStringLiteral("2147483648")}
        << 1 << three + QStringLiteral(": there is no level 2147483648; the set has 3 levels\n");
    QTest::newRow("level of fourteen digits")
        << QStringList{picture,
                       three,
                       o,
                       out,
                       QStringLiteral("--level"),
                       QStringLiteral("99999999999999")}
        << 1
        << three + QStringLiteral(": there is no level 99999999999999; the set has 3 levels\n");
    // Expects the refusal that level 0 gets, not the one for text that is no number: a value too
    // small for an int still counts as a number below 1.
    QTest::newRow("level below the int range")
        << QStringList{picture,
                       three,
                       o,
                       out,
                       QStringLiteral("--level"),
                       QStringLiteral("-99999999999999")}
        << 1
        << QStringLiteral("krv-levels: no level '-99999999999999': levels are numbered from 1\n");
    QTest::newRow("scale 3")
        << QStringList{picture, three, o, out, QStringLiteral("--scale"), QStringLiteral("3")} << 1
        << QStringLiteral("krv-levels: the scale must be 1, 2 or 4, not '3'\n");
    // 2.0 equals an accepted scale in value, yet it is refused, so the spelling counts and not
    // just the number.
    QTest::newRow("scale 2.0")
        << QStringList{picture, three, o, out, QStringLiteral("--scale"), QStringLiteral("2.0")}
        << 1 << QStringLiteral("krv-levels: the scale must be 1, 2 or 4, not '2.0'\n");
    QTest::newRow("missing file") << QStringList{picture, QStringLiteral("missing.z80"), o, out}
                                  << 1 << QStringLiteral("missing.z80: ");
    QTest::newRow("damaged file") << QStringList{picture, QStringLiteral("DAMAGED"), o, out} << 1
                                  << QStringLiteral("DAMAGED:");
    // The folder is never created, so the output file cannot be opened there. The level file
    // itself is a good one, which leaves the output as the only cause.
    QTest::newRow("unwritable output")
        << QStringList{picture, three, o, QStringLiteral("no-such-folder/out.png")} << 1
        << QStringLiteral("no-such-folder/out.png: ");
    QTest::newRow("no -o") << QStringList{picture, three} << 2
                           << QStringLiteral("krv-levels: picture needs -o OUT.png\n");
    QTest::newRow("--level with --sheet")
        << QStringList{picture,
                       three,
                       o,
                       out,
                       QStringLiteral("--sheet"),
                       QStringLiteral("--level"),
                       QStringLiteral("2")}
        << 2 << QStringLiteral("krv-levels: picture takes --level or --sheet, not both\n");
    QTest::newRow("--scale without a number")
        << QStringList{picture, three, o, out, QStringLiteral("--scale")} << 2
        << QStringLiteral("krv-levels: --scale needs a number\n");
    // --sheet is given here so that the number is the only thing wrong. Without it the command
    // line would also match the next row's refusal, which has another exit code.
    QTest::newRow("--columns 0")
        << QStringList{picture,
                       three,
                       o,
                       out,
                       QStringLiteral("--sheet"),
                       QStringLiteral("--columns"),
                       QStringLiteral("0")}
        << 1 << QStringLiteral("krv-levels: the columns must be a whole number from 1, not '0'\n");
    QTest::newRow("--columns without --sheet")
        << QStringList{picture, three, o, out, QStringLiteral("--columns"), QStringLiteral("2")}
        << 2 << QStringLiteral("krv-levels: --columns lays out a --sheet: give --sheet too\n");
    QTest::newRow("--sheet for another command")
        << QStringList{QStringLiteral("show"), three, QStringLiteral("--sheet")} << 2
        << QStringLiteral("krv-levels: show takes no --sheet\n");
}

// Each refusal says why on standard error, in krv-levels' usual form, and writes nothing.
void TestLevelsPicture::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The names are relative to a folder of their own, where a damaged file lies.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("DAMAGED")), "\t.db\t\"no level file\"\r\n"));
    // QFETCH makes copies, so the arguments and the message can be changed here without touching
    // the row. OUT, DAMAGED and missing.z80 must match the whole argument; no-such is matched as a
    // beginning because a file name follows the folder. The path of the good level file matches
    // none of these and stays as it is.
    for (QString& argument : arguments) {
        if (argument == u"OUT" || argument == u"DAMAGED" || argument.startsWith(u"no-such") ||
            argument == u"missing.z80")
            argument = dir.filePath(argument);
    }
    // The message names the same files, so it needs the same paths. Here the placeholders are
    // replaced inside the text: "no-such-folder/out.png: " becomes the temporary folder's path
    // followed by that same text. Messages without a placeholder pass through unchanged.
    message.replace(QStringLiteral("DAMAGED"), dir.filePath(QStringLiteral("DAMAGED")));
    message.replace(QStringLiteral("missing.z80"), dir.filePath(QStringLiteral("missing.z80")));
    message.replace(QStringLiteral("no-such-folder"),
                    dir.filePath(QStringLiteral("no-such-folder")));

    const Run run = runWithoutDisplay(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    const QString error = QString::fromLocal8Bit(consoleText(run.err));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    // Looks for OUT in every row. In those that name no OUT the check holds trivially, so for the
    // unwritable output it is the message and the exit code that count.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("OUT"))));
}

// The picture is written by the safe save: an older file is replaced whole.
void TestLevelsPicture::replacesAnOlderFile() {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.png"));
    // The old content is meant to be longer than the picture. If the program wrote over its
    // beginning without shortening the file, a tail of x characters would remain and the
    // comparison of bytes below would fail, though an image reader might not notice.
    QVERIFY(writeBytes(output, QByteArray(100000, 'x')));
    const Run run = runWithoutDisplay(
        {QStringLiteral("picture"), dataFile("three-levels.z80"), QStringLiteral("-o"), output});
    QCOMPARE(run.exitCode, 0);
    // Compares the files byte for byte, not their pixels. With no options given, the expected
    // picture is the first level at scale 1 with the ball.
    QCOMPARE(readBytes(output),
             pictureFileBytes(levelPicture(threeLevels().levels.at(0), 1, true)));
}

// The names column does three jobs in the test: it is the expected folder listing, it leads to
// each level's file, and its first entry gives the suffix for naming and reading. The order must
// therefore be that of the levels.
void TestLevelsPicture::eachLevelAsTheEditorNamesThem_data() {
    QTest::addColumn<QString>("output"); // as given to -o, in a folder of its own
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("names"); // the files written, in level order
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("showBall");
    const QStringList pngNames{QStringLiteral("out-01.png"), QStringLiteral("out-02.png"),
                               QStringLiteral("out-03.png")};
    QTest::newRow("png") << QStringLiteral("out.png") << QStringList{} << pngNames << 1 << true;
    QTest::newRow("png at 2x, no ball")
        << QStringLiteral("out.png") << QStringList{QStringLiteral("--no-ball")} << pngNames << 2
        << false;
    // The capital suffix is expected to come out in small letters: out.PNG leads to out-01.png and
    // so on.
    QTest::newRow("capital suffix")
        << QStringLiteral("out.PNG") << QStringList{} << pngNames << 1 << true;
    QTest::newRow("no suffix") << QStringLiteral("out") << QStringList{} << pngNames << 4 << true;
    QTest::newRow("bmp") << QStringLiteral("out.bmp") << QStringList{}
                         << QStringList{QStringLiteral("out-01.bmp"), QStringLiteral("out-02.bmp"),
                                        QStringLiteral("out-03.bmp")}
                         << 1 << true;
}

// --each-level writes a file for each level under the names the editor's Export Pictures gives
// them, each with the pixels of the editor's picture of that level.
void TestLevelsPicture::eachLevelAsTheEditorNamesThem() {
    QFETCH(QString, output);
    QFETCH(QStringList, options);
    QFETCH(QStringList, names);
    QFETCH(int, scale);
    QFETCH(bool, showBall);
    // A scale of 1 is not passed on, so those rows test the default as well. Scales 2 and 4 are
    // added as two arguments.
    if (scale != 1)
        options << QStringLiteral("--scale") << QString::number(scale);
    QTemporaryDir dir;
    const QString suffix = QFileInfo(names.first()).suffix();
    // Checks the naming function by itself before the program runs. If it disagrees with the row,
    // the test stops here and the fault is not taken for one of the command. The suffix comes from
    // the expected names, so it is png even where -o has none.
    QCOMPARE(levelPictureFileNames(dir.filePath(output), 3, suffix),
             QStringList({dir.filePath(names.at(0)), dir.filePath(names.at(1)),
                          dir.filePath(names.at(2))}));

    const Run run = runWithoutDisplay(
        QStringList{QStringLiteral("picture"), dataFile("three-levels.z80"), QStringLiteral("-o"),
                    dir.filePath(output), QStringLiteral("--each-level")} +
        options);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    QCOMPARE(run.err, QByteArray());
    QStringList sorted = names;
    // The folder is listed in name order, so the expected names are sorted in the same way; the
    // original list keeps the level order for the loop below. Comparing the whole listing also
    // catches a file too many, such as an out.png without a number.
    sorted.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files, QDir::Name), sorted);

    const LevelSet set = threeLevels();
    // The index serves both lists: names.at(0) belongs to levels.at(0), the level the user calls
    // 1.
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QImage expected = levelPicture(set.levels.at(i), scale, showBall);
        const QImage written(dir.filePath(names.at(i)), suffix.toLatin1());
        QVERIFY2(!written.isNull(), qPrintable(names.at(i)));
        QCOMPARE(written.convertToFormat(expected.format()), expected);
    }
}

// An empty magic marks a row in which the program must refuse. Such rows leave the format empty
// too, which keeps the test from skipping them for want of a writer.
void TestLevelsPicture::formatFromTheSuffix_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("magic");  // the file's first bytes; empty: nothing is written
    QTest::addColumn<QByteArray>("format"); // the image format Qt needs for it
    QTest::newRow("png") << QStringLiteral("x.png") << QByteArray("\x89PNG\r\n\x1a\n")
                         << QByteArray("png");
    QTest::newRow("no suffix is png")
        << QStringLiteral("x") << QByteArray("\x89PNG\r\n\x1a\n") << QByteArray("png");
    QTest::newRow("jpg") << QStringLiteral("x.jpg") << QByteArray("\xff\xd8\xff")
                         << QByteArray("jpg");
    // The suffix is in capitals but the format in small letters, as Qt lists its formats and the
    // test looks it up in that list.
    QTest::newRow("JPEG") << QStringLiteral("x.JPEG") << QByteArray("\xff\xd8\xff")
                          << QByteArray("jpeg");
    QTest::newRow("bmp") << QStringLiteral("x.bmp") << QByteArray("BM") << QByteArray("bmp");
    // RIFF opens other kinds of files as well, so these four bytes alone do not prove a WebP
    // picture; reading the image back at the end of the test adds to them.
    QTest::newRow("webp") << QStringLiteral("x.webp") << QByteArray("RIFF") << QByteArray("webp");
    QTest::newRow("unknown suffix") << QStringLiteral("x.xyz") << QByteArray() << QByteArray();
    // Only the part after the last dot counts, so x.png.txt is a txt file and is refused.
    QTest::newRow("png under another suffix")
        << QStringLiteral("x.png.txt") << QByteArray() << QByteArray();
}

// The suffix of -o tells the format, which Qt writes or krv-levels refuses: never a PNG under
// another name.
void TestLevelsPicture::formatFromTheSuffix() {
    QFETCH(QString, output);
    QFETCH(QByteArray, magic);
    QFETCH(QByteArray, format);
    // The list comes from the Qt this test runs with, which stands in for the one krv-levels uses.
    // Formats such as webp come from plugins that may not be installed.
    if (!format.isEmpty() && !QImageWriter::supportedImageFormats().contains(format))
        QSKIP(qPrintable(
            QStringLiteral("Qt has no writer for %1 here").arg(QString::fromLatin1(format))));
    QTemporaryDir dir;
    const QString path = dir.filePath(output);
    const Run run = runWithoutDisplay({QStringLiteral("picture"), dataFile("three-levels.z80"),
                                       QStringLiteral("-o"), path, QStringLiteral("--scale"),
                                       QStringLiteral("2")});
    QCOMPARE(run.out, QByteArray());
    if (magic.isEmpty()) {
        QCOMPARE(run.exitCode, 1);
        const QString error = QString::fromLocal8Bit(consoleText(run.err));
        // The text up to the list of formats is fixed, for instance "x.xyz: no picture format is
        // written as .xyz; the formats are " with the full path in front. Of the list itself only
        // .png is required.
        const QString said = path + QStringLiteral(": no picture format is written as .") +
                             QFileInfo(output).suffix() + QStringLiteral("; the formats are ");
        QVERIFY2(error.startsWith(said) && error.contains(QLatin1String(".png")),
                 qPrintable(error));
        // Hidden files are listed too, so a temporary file left behind under a name with a leading
        // dot would also fail the test.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
        return;
    }
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.err, QByteArray());
    const QByteArray bytes = readBytes(path);
    QVERIFY2(bytes.startsWith(magic), bytes.left(16).toHex().constData());
    const QImage written(path, format);
    // Compares the size alone, since JPEG loses detail and its pixels would not match. The scale
    // of 2 given above shows in this size, so an ignored option would be noticed.
    QCOMPARE(written.size(), levelPicture(threeLevels().levels.at(0), 2, true).size());
}

// Creates the application object and runs the slots. The class is declared in a .cpp file with
// Q_OBJECT, so the .moc file has to be included after it.
QTEST_MAIN(TestLevelsPicture)
#include "tst_levelspicture.moc"
