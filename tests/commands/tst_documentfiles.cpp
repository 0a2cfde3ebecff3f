// SPDX-License-Identifier: GPL-2.0-or-later
// Reading a file into the editor and saving the editor to a file: all or nothing, with the
// progress shown, the current level kept and what the file holds shown afterwards.

#include "commands/activity.h"
#include "commands/documentfiles.h"
#include "lastmessage.h"
#include "levelfile/levelfilereader.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using krv::test::linesOf;
using krv::test::readBytes;

namespace {

// KRV_TEST_DATA has to be a string literal from the build, since it is joined with "/" at compile
// time.
QString dataFile(const char* name) {
    return QStringLiteral(KRV_TEST_DATA "/") + QString::fromLatin1(name);
}

} // namespace

// Every slot makes its own document, and those that write make their own temporary folder, so the
// order they run in does not matter. A slot with a _data partner runs once for each row of it.
class TestDocumentFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyNameIsWrittenAsUnnamed();
    void writingKeepsTheCurrentLevel();
    void ballValuesAreStoredBytes();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void loadIntoTheEditor_data();
    void loadIntoTheEditor();
    void failedLoadKeepsTheLevelSet_data();
    void failedLoadKeepsTheLevelSet();
};

void TestDocumentFiles::emptyNameIsWrittenAsUnnamed() {
    QTemporaryDir dir;
    LevelSetDocument document;
    document.setName(QString());
    // The undo below has to land on the empty name, so the naming that the save does must be a
    // step apart from the setName above.
    document.closeStep();
    // Made after setName, so that the one change it counts is the save turning the empty name into
    // "unnamed".
    QSignalSpy names(&document, &LevelSetDocument::nameChanged);
    saveDocument(document, dir.filePath(QStringLiteral("a.z80")));

    const QList<QByteArray> lines = linesOf(readBytes(dir.filePath(QStringLiteral("a.z80"))));
    QCOMPARE(lines.at(3), QByteArray("\t.db\t\t12"));
    QCOMPARE(lines.at(5), QByteArray("\t.db\t\t\"unnamed\""));
    QCOMPARE(lines.at(7), QByteArray("\t.db\t\t8"));
    QCOMPARE(document.name(), QStringLiteral("unnamed"));
    QCOMPARE(names.size(), 1);
    QVERIFY(!document.isModified());

    // The field reads "unnamed" through a step of the history, and the saved state is after it.
    QCOMPARE(document.undoName(), editKindName(EditKind::Name));
    // Undo steps back over the state that was saved, so the document counts as modified again;
    // redo returns to that state, and it is up to date without another save.
    document.undo();
    QCOMPARE(document.name(), QString());
    QVERIFY(document.isModified());
    document.redo();
    QCOMPARE(document.name(), QStringLiteral("unnamed"));
    QVERIFY(!document.isModified());
}

void TestDocumentFiles::writingKeepsTheCurrentLevel() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("five.z80"));
    LevelSetDocument document;
    // A new document has one level and addLevel goes to the level it adds, so the loop ends on 5/5
    // and two steps back give 3/5.
    for (int i = 1; i < 5; ++i)
        document.addLevel();
    document.previousLevel();
    document.previousLevel();
    QCOMPARE(document.levelCounter(), QStringLiteral("3/5"));
    // Edits on level 3 that have not been stored yet.
    document.paintCells({0}, CellKind::Hole, EditKind::Paint);
    document.setBallXText(QStringLiteral("40"));
    Activity activity;
    QSignalSpy busy(&activity, &Activity::busyChanged);

    saveDocument(document, path, &activity);
    const QList<QByteArray> lines = linesOf(readBytes(path));
    // indexOf gives -1 when the label is absent. The check comes before at() is used with offsets
    // from it, which would otherwise read the wrong lines.
    const int level3 = int(lines.indexOf(QByteArray("level3:")));
    QVERIFY(level3 > 0);
    // The line after the label is the board's first row, eight cells in four bytes, so a byte
    // holds two cells. The Hole painted on cell 0 shows in the upper half of the first byte, as
    // $40.
    QCOMPARE(lines.at(level3 + 1), QByteArray("\t.db\t\t$40,$00,$00,$00"));
    QCOMPARE(lines.at(level3 + 11), QByteArray("\t.db\t\t40,5,1,0"));
    QCOMPARE(lines.at(9), QByteArray("\t.db\t\t5"));

    QCOMPARE(document.currentLevelIndex(), 2);
    QCOMPARE(document.levelCounter(), QStringLiteral("3/5"));
    QCOMPARE(document.board()[0], CellKind::Hole);
    QCOMPARE(document.modifiedText(), QStringLiteral("Up To Date"));
    QCOMPARE(busy.size(), 2);
    QCOMPARE(busy.at(0).first().toBool(), true);
    QCOMPARE(busy.at(1).first().toBool(), false);
}

void TestDocumentFiles::ballValuesAreStoredBytes() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ball.z80"));
    LevelSetDocument document;
    // A stored value is one byte: 300 becomes 300 - 256 = 44. A leading $ means hexadecimal, so
    // $10 becomes 16.
    document.setBallXText(QStringLiteral("300"));
    document.setBallYText(QStringLiteral("$10"));
    saveDocument(document, path);
    QCOMPARE(linesOf(readBytes(path)).at(22), QByteArray("\t.db\t\t44,16,0,0"));
    QCOMPARE(document.ballXText(), QStringLiteral("44"));
    QCOMPARE(document.ballYText(), QStringLiteral("16"));
    QVERIFY(!document.isModified());
}

// The {path} and {dir} marks are filled in by the test, since its temporary folder does not exist
// yet when the rows are made.
void TestDocumentFiles::failedSaveKeepsTheOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("ballX");
    QTest::addColumn<QString>("message");
    QTest::newRow("bad ball text") << QStringLiteral("old.z80") << QStringLiteral("abc")
                                   << QStringLiteral("'abc' is not a valid integer value");
    QTest::newRow("target is a folder") << QStringLiteral("folder") << QStringLiteral("5")
                                        << QStringLiteral("File access denied: {path} is a folder");
    QTest::newRow("folder missing")
        << QStringLiteral("missing/new.z80") << QStringLiteral("5")
        << QStringLiteral("Invalid filename ({path}): the folder {dir}/missing does not exist");
}

void TestDocumentFiles::failedSaveKeepsTheOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, ballX);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QByteArray oldText = "\t.db\t\t\"the file that was there\"\r\n";
    QFile old(dir.filePath(QStringLiteral("old.z80")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(oldText);
    old.close();

    LevelSetDocument document;
    document.paintCells({0}, CellKind::None, EditKind::Paint);
    document.setBallXText(ballX);
    // Both values would change in a save that got through: 300 would read 44 and the empty name
    // "unnamed". They show whether a failed save touched the fields.
    document.setBallYText(QStringLiteral("300"));
    document.setName(QString());
    Activity activity;
    QSignalSpy busy(&activity, &Activity::busyChanged);
    try {
        saveDocument(document, dir.filePath(target), &activity);
        QFAIL("no error");
    } catch (const Error& error) {
        // The marks are replaced first and the separators turned native afterwards, so that the
        // folder's own path is converted too.
        QCOMPARE(error.text(), QDir::toNativeSeparators(
                                   message.replace(QStringLiteral("{path}"), dir.filePath(target))
                                       .replace(QStringLiteral("{dir}"), dir.path())));
    }
    // A failed save leaves the document as it was: no field reads as saved.
    QVERIFY(document.isModified());
    QCOMPARE(document.ballXText(), ballX);
    QCOMPARE(document.ballYText(), QStringLiteral("300"));
    QCOMPARE(document.name(), QString());
    // Busy has to go off again when the save throws as well; a last value of true would leave the
    // progress showing.
    QCOMPARE(busy.size(), 2);
    QCOMPARE(busy.last().first().toBool(), false);
    QCOMPARE(readBytes(old.fileName()), oldText);
    // The listing has to match exactly, so a temporary file or a new folder left behind by the
    // save fails the test. entryList sorts by name, which fixes the order.
    const QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left, (QStringList{QStringLiteral("folder"), QStringLiteral("old.z80")}));
}

void TestDocumentFiles::loadIntoTheEditor_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("ball");
    QTest::newRow("one level") << dataFile("new-level-set.z80") << QStringLiteral("1/1")
                               << QStringLiteral("new level file created")
                               << QStringList{QStringLiteral("5"), QStringLiteral("5")};
    QTest::newRow("three levels") << dataFile("three-levels.z80") << QStringLiteral("1/3")
                                  << QStringLiteral("level added")
                                  << QStringList{QStringLiteral("10"), QStringLiteral("20")};
}

void TestDocumentFiles::loadIntoTheEditor() {
    QFETCH(QString, file);
    QFETCH(QString, counter);
    QFETCH(QString, status);
    QFETCH(QStringList, ball);
    LevelSetDocument document;
    test::LastMessage messages;
    messages.listen(document);
    // Leaves the editor on the second of two levels. The row with one level then shows that the
    // load replaces the old levels and does not add to them.
    document.addLevel();
    document.paintCells({9}, CellKind::Key, EditKind::Paint);
    document.setLevelFile(QStringLiteral("/somewhere/else.z80"));
    Activity activity;
    QSignalSpy reading(&activity, &Activity::readingChanged);
    QSignalSpy refreshed(&document, &LevelSetDocument::boardRefreshed);

    loadDocument(document, file, &activity);
    const LevelSet expected = readLevelSetFile(file).levels;
    QCOMPARE(document.levelSet(), expected);
    QCOMPARE(document.currentLevelIndex(), 0);
    QCOMPARE(document.board(), expected.levels.first().cells);
    QCOMPARE(document.levelCounter(), counter);
    QCOMPARE((QStringList{document.ballXText(), document.ballYText()}), ball);
    QCOMPARE(messages.text, status);
    // A name line always counts as an edit; the Load command clears it afterwards.
    QVERIFY(document.isModified());
    QVERIFY(!refreshed.isEmpty());
    QCOMPARE(reading.size(), 2);
    QCOMPARE(reading.last().first().toBool(), false);
}

void TestDocumentFiles::failedLoadKeepsTheLevelSet_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing file") << QStringLiteral("missing.z80")
                                  << QStringLiteral("File not found ({path})");
    QTest::newRow("missing folder")
        << QStringLiteral("nowhere/missing.z80")
        << QStringLiteral("Invalid filename ({path}): the folder {dir}/nowhere does not exist");
    QTest::newRow("a folder") << QStringLiteral("folder")
                              << QStringLiteral("File access denied: {path} is a folder");
    // Level 2's ball line is 34 counted from 0: the first label at 11, 12 lines for level 1, then
    // 11 more to the ball. The message counts from 1, hence 35.
    QTest::newRow("bad ball in level 2")
        << QStringLiteral("bad.z80")
        << QStringLiteral("Line 35: 'abc' is not a valid integer value");
}

void TestDocumentFiles::failedLoadKeepsTheLevelSet() {
    QFETCH(QString, path);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QFile bad(dir.filePath(QStringLiteral("bad.z80")));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    QByteArray text = readBytes(dataFile("three-levels.z80"));
    // replace() does nothing when the text is not found, so the data file has to keep 83,65 as the
    // ball of level 2; otherwise the load succeeds and the test ends at QFAIL.
    text.replace("\t.db\t\t83,65,", "\t.db\t\tabc,65,");
    bad.write(text);
    bad.close();

    LevelSetDocument document;
    document.addLevel();
    document.paintCells({9}, CellKind::Key, EditKind::Paint);
    document.setName(QStringLiteral("Mine"));
    document.setLevelFile(QStringLiteral("/somewhere/mine.z80"));
    // Copied before the load. The board is kept apart from the levels because painted cells may
    // not have been stored in them yet.
    const LevelSet before = document.levelSet();
    const Board board = document.board();
    Activity activity;
    QSignalSpy reading(&activity, &Activity::readingChanged);

    try {
        loadDocument(document, dir.filePath(path), &activity);
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.text(), QDir::toNativeSeparators(
                                   message.replace(QStringLiteral("{path}"), dir.filePath(path))
                                       .replace(QStringLiteral("{dir}"), dir.path())));
    }
    QCOMPARE(document.levelSet(), before);
    QCOMPARE(document.board(), board);
    QCOMPARE(document.levelCounter(), QStringLiteral("2/2"));
    QCOMPARE(document.levelFile(), QStringLiteral("/somewhere/mine.z80"));
    QVERIFY(document.isModified());
    QCOMPARE(reading.size(), 2);
    QCOMPARE(reading.last().first().toBool(), false);
}

QTEST_GUILESS_MAIN(TestDocumentFiles)
#include "tst_documentfiles.moc"
