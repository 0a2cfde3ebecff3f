// SPDX-License-Identifier: GPL-2.0-or-later
// File, Export for Calculator, and Load of a calculator file, with scripted questions and real
// files.

#include "commandsetup.h"
#include "levelfile/calculatorfile.h"
#include "levelfile/levelfilereader.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "temphome.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using namespace krv::test;

namespace {

/** A set of two levels with a name and settings, not yet saved. */
void paintSomething(LevelSetDocument& document) {
    document.setName(QStringLiteral("Castle"));
    document.setBonus(3);
    // Painted before addLevel, so the cell belongs to level 1. The Key and the ball set afterwards
    // go to level 2, which addLevel makes the current one.
    document.paintCells({79}, CellKind::Last, EditKind::Paint);
    document.addLevel();
    document.paintCells({0}, CellKind::Key, EditKind::Paint);
    document.setBall(40, 12);
}

} // namespace

// The folder mDir lasts as long as the test object, while the document and commands are made anew
// for each run of a slot. A slot therefore has to expect files that earlier ones wrote.
class TestExport : public QObject {
    Q_OBJECT

public:
    // Loading a file puts it into the recent files of the user's settings.
    static void initMain() { useTemporaryHome(); }

private Q_SLOTS:
    void init();
    void cleanup();
    void exportAndLoadBack();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
    void badProgramNameWritesNothing();
    void badBallTextIsRefused();
    void suggestsTheLevelFilesName();
    void statusSaysTheProgramName_data();
    void statusSaysTheProgramName();

private:
    // Declared before mSetup and so destroyed after it: the folder outlives what works in it.
    QTemporaryDir mDir;
    CommandSetup mSetup;
};

void TestExport::init() {
    mSetup.make(mDir.filePath(QStringLiteral("app/")));
}

void TestExport::cleanup() {
    // Comes before the reset, while the scripted answers are still there. One left over means that
    // a question the slot expected was not asked.
    VERIFY_ANSWERS_USED(mSetup);
    mSetup.reset();
}

// An unsaved set exports; the document does not change; New and Load bring the set back, and the
// calculator file does not become the file that Save writes to.
void TestExport::exportAndLoadBack() {
    paintSomething(*mSetup.document);
    const LevelSet painted = mSetup.document->levelSet();
    const QString file = mDir.filePath(QStringLiteral("castle.83p"));

    mSetup.prompts.fileAnswers = {file};
    mSetup.commands->exportCalculatorFile();
    // Nothing follows "save: " because there is neither a level file nor an earlier export to
    // suggest a name from.
    QCOMPARE(mSetup.prompts.asked, QStringList(QStringLiteral("save: ")));
    QCOMPARE(mSetup.prompts.requests.last().title, QStringLiteral("Export Calculator File"));
    QCOMPARE(mSetup.prompts.requests.last().defaultSuffix, QStringLiteral("83p"));
    QCOMPARE(mSetup.status.text, QStringLiteral("exported castle.83p"));
    // An export is no save: the changes still count as unsaved, which is why New asks about them
    // below.
    QVERIFY(mSetup.document->isModified());
    QCOMPARE(mSetup.document->levelFile(), QString());
    // The program name is made from the file name, castle.83p, and not from the set's name;
    // statusSaysTheProgramName shows the rule.
    QCOMPARE(readBytes(file), formatCalculatorBytes(painted, QStringLiteral("CASTLE")));

    mSetup.prompts.saveAnswers = {Prompts::Answer::No};
    mSetup.commands->newFile();
    mSetup.prompts.asked.clear();
    mSetup.prompts.fileAnswers = {file};
    mSetup.commands->load();
    QCOMPARE(mSetup.document->levelSet(), painted);
    QCOMPARE(mSetup.status.text, QStringLiteral("Level castle.83p loaded"));
    QVERIFY(!mSetup.document->isModified());
    QCOMPARE(mSetup.document->levelFile(), QString());

    // The first Save asks where, as after opening a file from the command line.
    const QString saved = mDir.filePath(QStringLiteral("castle.z80"));
    mSetup.prompts.fileAnswers = {saved};
    mSetup.commands->save();
    QCOMPARE(mSetup.prompts.asked.last(), QStringLiteral("save: qkrvXXXX.z80"));
    QCOMPARE(readLevelSetFile(saved).levels, painted);
}

void TestExport::exportAsksBeforeReplacing_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes") << true;
    QTest::newRow("No") << false;
}

void TestExport::exportAsksBeforeReplacing() {
    QFETCH(bool, answer);
    const QString file = mDir.filePath(QStringLiteral("old.83p"));
    QVERIFY(writeBytes(file, "old bytes"));

    mSetup.prompts.fileAnswers = {file};
    mSetup.prompts.confirmAnswers = {answer};
    mSetup.commands->exportCalculatorFile();
    QCOMPARE(mSetup.prompts.asked.last(), QStringLiteral("confirm: File exists, overwrite?"));
    // Compares two truths: the old bytes are still there exactly when the answer was No.
    QCOMPARE(readBytes(file) == "old bytes", !answer);
    QCOMPARE(mSetup.status.text, answer ? QStringLiteral("exported old.83p")
                                        : QStringLiteral("new level file created"));
    QVERIFY(!mSetup.document->isModified());
}

void TestExport::badProgramNameWritesNothing() {
    // Digits at the start and the hyphen are dropped when a program name is made, as the rows for
    // "2fast.83p" and "my-set.83p" show. From "2-3" nothing is left, so there is no name to export
    // under and the command throws.
    const QString file = mDir.filePath(QStringLiteral("2-3.83p"));
    mSetup.prompts.fileAnswers = {file};
    QVERIFY_THROWS_EXCEPTION(Error, mSetup.commands->exportCalculatorFile());
    QVERIFY(!QFile::exists(file));
    QCOMPARE(mSetup.status.text, QStringLiteral("new level file created"));
}

// A ball text that is no integer is refused before anything is asked or written.
void TestExport::badBallTextIsRefused() {
    mSetup.document->setBallXText(QStringLiteral("abc"));
    try {
        mSetup.commands->exportCalculatorFile();
        QFAIL("no error");
    } catch (const Error& error) {
        QCOMPARE(error.text(), QStringLiteral("'abc' is not a valid integer value"));
    }
    QVERIFY(mSetup.prompts.asked.isEmpty());
}

// Beside the level file and named after it; without one, where the last export went.
void TestExport::suggestsTheLevelFilesName() {
    const QString first = mDir.filePath(QStringLiteral("first.83p"));
    mSetup.prompts.fileAnswers = {first};
    mSetup.commands->exportCalculatorFile();
    // An empty file name is a dialog that was cancelled. The name it suggested is still logged,
    // here the first export.
    mSetup.prompts.fileAnswers = {QString()};
    mSetup.commands->exportCalculatorFile();

    const QString levelFile = mDir.filePath(QStringLiteral("levels/brick road.z80"));
    // Saving does not make folders, so this one has to be there before saveAs.
    QVERIFY(QDir(mDir.path()).mkdir(QStringLiteral("levels")));
    // Two answers, used in order: the first is for saveAs, and the empty one cancels the export
    // dialog.
    mSetup.prompts.fileAnswers = {levelFile, QString()};
    mSetup.commands->saveAs();
    mSetup.commands->exportCalculatorFile();

    // The last entry shows that a level file comes before the last export: its folder and name are
    // kept and .z80 becomes .83p.
    QCOMPARE(mSetup.prompts.asked,
             (QStringList{QStringLiteral("save: "), QStringLiteral("save: ") + first,
                          QStringLiteral("save: qkrvXXXX.z80"),
                          QStringLiteral("save: ") +
                              mDir.filePath(QStringLiteral("levels/brick road.83p"))}));
}

void TestExport::statusSaysTheProgramName_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("program");
    QTest::newRow("fits") << "castle.83p"
                          << "exported castle.83p"
                          << "CASTLE";
    // BRICKROAD has nine letters and a program name holds eight, so the last one goes.
    QTest::newRow("cut to 8") << "brickroad.83p"
                              << "exported brickroad.83p: program name BRICKROA"
                              << "BRICKROA";
    QTest::newRow("changed by the rule") << "my-set.83p"
                                         << "exported my-set.83p: program name MYSET"
                                         << "MYSET";
    QTest::newRow("leading digits") << "2fast.83p"
                                    << "exported 2fast.83p: program name FAST"
                                    << "FAST";
}

void TestExport::statusSaysTheProgramName() {
    QFETCH(QString, fileName);
    QFETCH(QString, status);
    QFETCH(QString, program);
    // A folder of its own, since castle.83p may already be in mDir from exportAndLoadBack, and an
    // existing file would bring up the overwrite question, which has no answer here.
    const QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(fileName);
    mSetup.prompts.fileAnswers = {file};
    mSetup.commands->exportCalculatorFile();
    // In these rows the message adds the program name when it differs from the file's base name in
    // capitals.
    QCOMPARE(mSetup.status.text, status);
    // Comparing the bytes checks the name stored in the file as well as the one in the message.
    QCOMPARE(readBytes(file), formatCalculatorBytes(mSetup.document->levelSet(), program));
}

QTEST_GUILESS_MAIN(TestExport)
#include "tst_export.moc"
