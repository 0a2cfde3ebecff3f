// SPDX-License-Identifier: GPL-2.0-or-later
// `krv-levels picture` run as a user would, with no display: its pictures against the render
// library's, and its refusals.

#include "levelfile/levelfilereader.h"
#include "nodisplay.h"
#include "render/levelpictures.h"
#include "testfiles.h"
#include "toolrun.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using namespace krv::test;

class TestLevelsPicture : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void picturesAsTheLibraryMakes_data();
    void picturesAsTheLibraryMakes();
    void refusals_data();
    void refusals();
    void replacesAnOlderFile();
};

namespace {

/** Runs krv-levels with no display at all, as on a build machine or over ssh. */
Run runWithoutDisplay(const QStringList& arguments) {
    return runProgram(QStringLiteral(KRV_LEVELS_TOOL), arguments, environmentWithoutDisplay());
}

LevelSet threeLevels() {
    return savedLevelSet(readLevelSetFile(dataFile("three-levels.z80")).levels);
}

} // namespace

void TestLevelsPicture::picturesAsTheLibraryMakes_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("level"); // from 1; 0 for the sheet
    QTest::addColumn<int>("scale");
    const auto options = [](const char* text) {
        return QString::fromLatin1(text).split(u' ', Qt::SkipEmptyParts);
    };
    QTest::newRow("level 1 at 1x unless told") << options("") << 1 << 1;
    QTest::newRow("level 3 at 2x") << options("--level 3 --scale 2") << 3 << 2;
    QTest::newRow("level 2 at 4x, options first") << options("--scale 4 --level 2") << 2 << 4;
    QTest::newRow("sheet at 1x") << options("--sheet") << 0 << 1;
    QTest::newRow("sheet at 2x") << options("--sheet --scale 2") << 0 << 2;
}

void TestLevelsPicture::picturesAsTheLibraryMakes() {
    QFETCH(QStringList, options);
    QFETCH(int, level);
    QFETCH(int, scale);
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.png"));
    const Run run =
        runWithoutDisplay(QStringList{QStringLiteral("picture"), dataFile("three-levels.z80"),
                                      QStringLiteral("-o"), output} +
                          options);
    QVERIFY2(run.exitCode == 0, run.err.constData());
    QCOMPARE(run.out, QByteArray());
    // Nothing but the tool's own messages on standard error, which scripts read.
    QCOMPARE(run.err, QByteArray());

    const LevelSet set = threeLevels();
    const QImage expected = level == 0 ? levelSheet(set.levels, set.name, scale, true)
                                       : levelPicture(set.levels.at(level - 1), scale, true);
    const QImage written(output, "png");
    QVERIFY(!written.isNull());
    QCOMPARE(written.convertToFormat(expected.format()), expected);
}

void TestLevelsPicture::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QString three = dataFile("three-levels.z80");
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
    QTest::newRow("scale 2.0")
        << QStringList{picture, three, o, out, QStringLiteral("--scale"), QStringLiteral("2.0")}
        << 1 << QStringLiteral("krv-levels: the scale must be 1, 2 or 4, not '2.0'\n");
    QTest::newRow("missing file") << QStringList{picture, QStringLiteral("missing.z80"), o, out}
                                  << 1 << QStringLiteral("missing.z80: ");
    QTest::newRow("damaged file") << QStringList{picture, QStringLiteral("DAMAGED"), o, out} << 1
                                  << QStringLiteral("DAMAGED:");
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
    QTest::newRow("--sheet for another command")
        << QStringList{QStringLiteral("show"), three, QStringLiteral("--sheet")} << 2
        << QStringLiteral("krv-levels: show takes no --sheet\n");
}

// Each refusal says why on standard error, in the tool's usual form, and writes nothing.
void TestLevelsPicture::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // The names are relative to a folder of their own, where a damaged file lies.
    QVERIFY(writeBytes(dir.filePath(QStringLiteral("DAMAGED")), "\t.db\t\"no level file\"\r\n"));
    for (QString& argument : arguments) {
        if (argument == u"OUT" || argument == u"DAMAGED" || argument.startsWith(u"no-such") ||
            argument == u"missing.z80")
            argument = dir.filePath(argument);
    }
    message.replace(QStringLiteral("DAMAGED"), dir.filePath(QStringLiteral("DAMAGED")));
    message.replace(QStringLiteral("missing.z80"), dir.filePath(QStringLiteral("missing.z80")));
    message.replace(QStringLiteral("no-such-folder"),
                    dir.filePath(QStringLiteral("no-such-folder")));

    const Run run = runWithoutDisplay(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, QByteArray());
    const QString error = QString::fromLocal8Bit(consoleText(run.err));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("OUT"))));
}

// The picture is written by the safe save: an older file is replaced whole.
void TestLevelsPicture::replacesAnOlderFile() {
    QTemporaryDir dir;
    const QString output = dir.filePath(QStringLiteral("out.png"));
    QVERIFY(writeBytes(output, QByteArray(100000, 'x')));
    const Run run = runWithoutDisplay(
        {QStringLiteral("picture"), dataFile("three-levels.z80"), QStringLiteral("-o"), output});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readBytes(output),
             pictureFileBytes(levelPicture(threeLevels().levels.at(0), 1, true)));
}

QTEST_MAIN(TestLevelsPicture)
#include "tst_levelspicture.moc"
