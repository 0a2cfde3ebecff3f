// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/usersettings.h"
#include "commandsetup.h"
#include "levelfile/calculatorfile.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "temphome.h"
#include "testfiles.h"
#include "underwine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using krv::test::CommandSetup;
using Answer = krv::Prompts::Answer;
using krv::test::readBytes;
using krv::test::underWine;
using krv::test::writeBytes;

namespace {

// The scripted prompts log a question as its kind, a colon and its text, in the order asked.
// Comparing the log therefore checks which questions came up, in what order and with what wording.
const QString modifiedQuestion =
    QStringLiteral("askSave: File has been modified, do you want to save?");
const QString overwriteQuestion = QStringLiteral("confirm: File exists, overwrite?");
// The name offered while the document has no level file. The X's are part of the name as it is
// offered, not a pattern that gets filled in.
const QString firstSaveDialog = QStringLiteral("save: qkrvXXXX.z80");
const QString levelFileFilter = QStringLiteral("Asm Files (.z80, .asm)");
const QStringList levelFilePatterns = {QStringLiteral("*.asm"), QStringLiteral("*.z80")};

/** A level set unlike a new one: its own name and settings, three levels told apart by a cell. */
LevelSet castle() {
    LevelSet set;
    set.name = QStringLiteral("castle");
    set.newLife = 3;
    set.bonus = 2;
    set.loopLevels = true;
    set.levels = {Level(), Level(), Level()};
    // Level k has its Lock on cell k and its ball at X 10 + k, so the three levels have 10, 11 and
    // 12. Levels that are swapped, lost or read twice then make the sets unequal.
    for (int k = 0; k < 3; ++k) {
        set.levels[k].cells[k] = CellKind::Lock;
        set.levels[k].ballX = std::uint8_t(10 + k);
    }
    return set;
}

/**
 * What the user has in the editor, to tell that a command left it alone. The board counts as its
 * level's cells, stored or not: a save that fails may have stored them.
 */
struct Snapshot {
    LevelSet levelSet;
    Board board;
    QString ballX, ballY, levelFile, status, counter;
    bool modified;

    /** `statusLine` is the status line's message. */
    Snapshot(const LevelSetDocument& document, const QString& statusLine)
        : levelSet(document.levelSet())
        , board(document.board())
        , ballX(document.ballXText())
        , ballY(document.ballYText())
        , levelFile(document.levelFile())
        , status(statusLine)
        , counter(document.levelCounter())
        , modified(document.isModified()) {
        // Works on the copy, not on the document. With the board put in, a snapshot taken before a
        // painted cell was stored equals one taken after it.
        levelSet.levels[document.currentLevelIndex()].cells = board;
        // The ball follows the same idea: a failed save may have stored the ball texts as numbers,
        // so the numbers are set to 0 and the texts in ballX and ballY are compared instead.
        levelSet.levels[document.currentLevelIndex()].ballX = 0;
        levelSet.levels[document.currentLevelIndex()].ballY = 0;
    }

    // Compares the members one by one, so a member added later takes part without a change here.
    // It does have to be filled by the constructor.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

} // namespace

// Slots run a command with answers scripted in mSetup.prompts, then check the questions asked, the
// document, the status line or the files on disk. Answers go into the lists before the command
// runs, because it asks for them while it works.
class TestFileCommands : public QObject {
    Q_OBJECT

public:
    // The recent files live in the user's settings: a home of the test's own keeps them.
    static void initMain() { krv::test::useTemporaryHome(); }

private Q_SLOTS:
    // Qt Test calls init and cleanup by name around each slot and, for a slot with rows, around
    // each row. A row therefore starts with an empty folder and a new document.
    void init();
    void cleanup();

    void newAsksOnlyAboutChanges();
    void newWithChanges_data();
    void newWithChanges();
    void loadStopsWithoutASave_data();
    void loadStopsWithoutASave();
    void firstSaveAsksThenSaveWritesWithoutAsking();
    void saveAsWritesNothing_data();
    void saveAsWritesNothing();
    void saveAsOverwritesWhenAllowed();
    void failedSaveAsKeepsTheChanges();
    void load_data();
    void load();
    void cancelledLoadChangesNothing();
    void failedLoadKeepsTheEditor_data();
    void failedLoadKeepsTheEditor();
    void failedSaveStopsLoad_data();
    void failedSaveStopsLoad();
    void dialogsRememberTheirOwnFile();
    void exit_data();
    void exit();
    void failedSaveStopsExit();
    void openCommandLineFile_data();
    void openCommandLineFile();
    void missingCommandLineFileKeepsTheEditor();
    void recentFilesFollowLoadAndSave();
    void recentFilesKeepTheNewestEight();
    void openAsksAboutChanges_data();
    void openAsksAboutChanges();
    void openingAMissingFileDropsIt();
    void clearRecentFiles();
    void importCalculatorFile();

private:
    // mDir exists between init and cleanup. The _data functions run before init, so they use bare
    // file names, which the slots pass through here.
    QString path(const QString& name) const { return mDir->filePath(name); }

    // A pointer, so that each run gets a new folder; deleting a QTemporaryDir removes its folder.
    // Several slots count the files in it, which leftovers would upset.
    std::unique_ptr<QTemporaryDir> mDir;
    CommandSetup mSetup;
};

void TestFileCommands::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mSetup.make(path(QStringLiteral("app/")));
    // The list of recent files is in the user's settings and not in the folder, so it would
    // otherwise carry over from the slot before.
    UserSettings::clearRecentFiles();
}

void TestFileCommands::cleanup() {
    // Checked while the answers are still there: one left over is a question that the slot
    // expected and the command did not ask.
    VERIFY_ANSWERS_USED(mSetup);
    QVERIFY(mSetup.launcher.calls.isEmpty());
    // The document and commands go before the folder, since a watch on a level file can hold the
    // folder open, and Windows may not remove a folder in use.
    mSetup.reset();
    mDir.reset();
}

void TestFileCommands::newAsksOnlyAboutChanges() {
    // Saving first gives the document a level file. Without it the check that New clears the file
    // name would pass by itself.
    mSetup.prompts.fileAnswers = {path(QStringLiteral("old.z80"))};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    mSetup.prompts.asked.clear();
    VERIFY_NO_ERROR(mSetup.commands->newFile());
    QVERIFY(mSetup.prompts.asked.isEmpty());
    QCOMPARE(mSetup.document->levelSet(), LevelSet());
    QVERIFY(mSetup.document->levelFile().isEmpty());
    QVERIFY(!mSetup.document->isModified());
    QCOMPARE(mSetup.status.text, QStringLiteral("new level file created"));
}

void TestFileCommands::newWithChanges_data() {
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("saveAnswer"); // the save dialog's answer, when it is shown
    QTest::addColumn<bool>("expectNew");

    QTest::newRow("yes, saved to the level file") << true << Answer::Yes << QString() << true;
    QTest::newRow("yes, saved under a new name")
        << false << Answer::Yes << QStringLiteral("new.z80") << true;
    // Yes is not enough: with the save dialog cancelled nothing was saved, so the work has to
    // stay.
    QTest::newRow("yes, save dialog cancelled") << false << Answer::Yes << QString() << false;
    QTest::newRow("no") << true << Answer::No << QString() << true;
    QTest::newRow("cancel") << true << Answer::Cancel << QString() << false;
}

// One slip of Ctrl+N must not throw away the work: New asks as Exit does.
void TestFileCommands::newWithChanges() {
    QFETCH(bool, savedBefore);
    QFETCH(Answer, answer);
    QFETCH(QString, saveAnswer);
    QFETCH(bool, expectNew);

    if (savedBefore) {
        mSetup.prompts.fileAnswers = {path(QStringLiteral("old.z80"))};
        VERIFY_NO_ERROR(mSetup.commands->saveAs());
    }
    mSetup.document->paintCells({9}, CellKind::Lock, EditKind::Paint);
    // The new level becomes the current one, so the painted level is no longer the one in the
    // editor.
    mSetup.document->addLevel();
    const Snapshot before(*mSetup.document, mSetup.status.text);
    const LevelSet unsaved = mSetup.document->levelSet();
    mSetup.prompts.asked.clear();
    mSetup.prompts.saveAnswers = {answer};
    QStringList asked{modifiedQuestion};
    // A save dialog comes up for a document without a level file. An answer scripted in the other
    // rows would be left over and fail cleanup.
    if (answer == Answer::Yes && !savedBefore) {
        // An empty name has to stay empty to mean a cancelled dialog; path() would turn it into
        // the folder's own path.
        mSetup.prompts.fileAnswers = {saveAnswer.isEmpty() ? QString() : path(saveAnswer)};
        asked << firstSaveDialog;
    }

    VERIFY_NO_ERROR(mSetup.commands->newFile());

    QCOMPARE(mSetup.prompts.asked, asked);
    // The two ways to have been saved: into the level file, or into the name given to the dialog.
    // The bytes must be those of the set as it was before New replaced it.
    if (answer == Answer::Yes && (savedBefore || !saveAnswer.isEmpty())) {
        const QString saved = savedBefore ? path(QStringLiteral("old.z80")) : path(saveAnswer);
        QCOMPARE(readBytes(saved), formatLevelText(unsaved));
    }
    if (expectNew) {
        QCOMPARE(mSetup.document->levelSet(), LevelSet());
        QCOMPARE(mSetup.document->board(), Board{});
        QVERIFY(mSetup.document->levelFile().isEmpty());
        QVERIFY(!mSetup.document->isModified());
    } else {
        // The status line is part of the snapshot, so New must not announce anything when it was
        // stopped.
        QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
    }
}

void TestFileCommands::loadStopsWithoutASave_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("cancel") << Answer::Cancel << QStringList{modifiedQuestion};
    QTest::newRow("yes, save dialog cancelled")
        << Answer::Yes << QStringList{modifiedQuestion, firstSaveDialog};
}

// Cancel, or Yes and then no file to save to, keeps the work: no open dialog, nothing read.
void TestFileCommands::loadStopsWithoutASave() {
    QFETCH(Answer, answer);
    QFETCH(QStringList, asked);
    mSetup.document->paintCells({18}, CellKind::Lock, EditKind::Paint);
    const Snapshot before(*mSetup.document, mSetup.status.text);
    mSetup.prompts.saveAnswers = {answer};
    // Yes leads to the save dialog, as there is no level file yet. The empty answer cancels it.
    if (answer == Answer::Yes)
        mSetup.prompts.fileAnswers = {QString()};

    VERIFY_NO_ERROR(mSetup.commands->load());

    QCOMPARE(mSetup.prompts.asked, asked);
    QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
    // A save that was given up must leave no file behind, not even an empty one.
    QVERIFY(QDir(mDir->path()).isEmpty());
}

void TestFileCommands::firstSaveAsksThenSaveWritesWithoutAsking() {
    const QString file = path(QStringLiteral("castle.z80"));
    // Cell 19 is row 2, column 3 counted from 0, since 2 * 8 + 3 = 19. The check further down
    // spells it with boardColumns.
    mSetup.document->paintCells({19}, CellKind::Lock, EditKind::Paint);
    mSetup.prompts.fileAnswers = {file};

    VERIFY_NO_ERROR(mSetup.commands->save());

    QCOMPARE(mSetup.prompts.asked, QStringList{firstSaveDialog});
    const FileRequest& request = mSetup.prompts.requests.first();
    QCOMPARE(request.title, QStringLiteral("Save Level To..."));
    QCOMPARE(request.filter, levelFileFilter);
    QCOMPARE(request.patterns, levelFilePatterns);
    QCOMPARE(request.defaultSuffix, QStringLiteral("z80"));
    // A save dialog has to accept a name that does not exist yet; the open dialog in load() asks
    // for the opposite.
    QVERIFY(!request.mustExist);
    QCOMPARE(mSetup.document->levelFile(), file);
    QVERIFY(!mSetup.document->isModified());
    QCOMPARE(readBytes(file), formatLevelText(mSetup.document->levelSet()));
    QCOMPARE(mSetup.document->levels().first().cells[2 * boardColumns + 3], CellKind::Lock);
    // Saving under a new name says so, with the name.
    QCOMPARE(mSetup.status.text, QStringLiteral("saved as castle.z80"));

    // Cell 37 is row 4, column 5: 4 * 8 + 5 = 37. The edit makes the document modified, so the
    // second save has something to write.
    mSetup.document->paintCells({37}, CellKind::Lock, EditKind::Paint);
    VERIFY_NO_ERROR(mSetup.commands->save());

    // The log was not cleared, so a single entry means that the second save showed no dialog.
    QCOMPARE(mSetup.prompts.asked, QStringList{firstSaveDialog});
    QCOMPARE(mSetup.status.text, QStringLiteral("file saved"));
    QVERIFY(!mSetup.document->isModified());
    QCOMPARE(mSetup.document->levels().first().cells[4 * boardColumns + 5], CellKind::Lock);
    QCOMPARE(readBytes(file), formatLevelText(mSetup.document->levelSet()));
}

void TestFileCommands::saveAsWritesNothing_data() {
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("asked");

    const QString existing = QStringLiteral("existing.z80");
    QTest::newRow("dialog cancelled") << false << QString() << QStringList{firstSaveDialog};
    // The %1 stands for the earlier file's path. It is filled in by the slot, as the folder is not
    // there yet when the rows are made.
    QTest::newRow("dialog cancelled after a save")
        << true << QString() << QStringList{QStringLiteral("save: %1")};
    QTest::newRow("overwrite declined")
        << false << existing << QStringList{firstSaveDialog, overwriteQuestion};
    QTest::newRow("overwrite declined after a save")
        << true << existing << QStringList{QStringLiteral("save: %1"), overwriteQuestion};
}

void TestFileCommands::saveAsWritesNothing() {
    QFETCH(bool, savedBefore);
    QFETCH(QString, chosen);
    QFETCH(QStringList, asked);

    const QString existing = path(QStringLiteral("existing.z80"));
    const QByteArray existingText = "not to be touched\r\n";
    QVERIFY(writeBytes(existing, existingText));
    const QString earlier = path(QStringLiteral("earlier.z80"));
    if (savedBefore) {
        mSetup.prompts.fileAnswers = {earlier};
        VERIFY_NO_ERROR(mSetup.commands->saveAs());
        mSetup.prompts.asked.clear();
    }
    // Without an earlier save there is no such file, and the last comparison says little then. The
    // count of files at the end tells that none was made.
    const QByteArray earlierText = readBytes(earlier);
    mSetup.document->paintCells({0}, CellKind::Lock, EditKind::Paint);
    const Snapshot before(*mSetup.document, mSetup.status.text);

    mSetup.prompts.fileAnswers = {chosen.isEmpty() ? QString() : path(chosen)};
    // The overwrite question comes after a file was chosen; a cancelled dialog ends the command
    // first.
    if (!chosen.isEmpty())
        mSetup.prompts.confirmAnswers = {false};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());

    for (QString& question : asked) {
        if (question.contains(QStringLiteral("%1")))
            question = question.arg(earlier);
    }
    QCOMPARE(mSetup.prompts.asked, asked);
    QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
    QCOMPARE(readBytes(existing), existingText);
    QCOMPARE(readBytes(earlier), earlierText);
    // existing.z80 is there in both cases and earlier.z80 when it was saved, so 2 or 1. A
    // temporary file left by the command would raise the count.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files).size(), savedBefore ? 2 : 1);
}

void TestFileCommands::saveAsOverwritesWhenAllowed() {
    const QString existing = path(QStringLiteral("existing.z80"));
    QVERIFY(writeBytes(existing, "an older level file\r\n"));
    mSetup.document->setName(QStringLiteral("replacement"));
    mSetup.prompts.fileAnswers = {existing};
    mSetup.prompts.confirmAnswers = {true};

    VERIFY_NO_ERROR(mSetup.commands->saveAs());

    QCOMPARE(mSetup.prompts.asked, (QStringList{firstSaveDialog, overwriteQuestion}));
    QCOMPARE(mSetup.document->levelFile(), existing);
    QVERIFY(!mSetup.document->isModified());
    QCOMPARE(readBytes(existing), formatLevelText(mSetup.document->levelSet()));
}

void TestFileCommands::failedSaveAsKeepsTheChanges() {
    // The dialog may return a name in a folder that is not there; the save reports it and does not
    // make the folder.
    const QString unreachable = path(QStringLiteral("missing/castle.z80"));
    mSetup.document->paintCells({0}, CellKind::Lock, EditKind::Paint);
    mSetup.prompts.fileAnswers = {unreachable};

    try {
        mSetup.commands->saveAs();
        QFAIL("saving into a missing folder succeeded");
    } catch (const Error& error) {
        // Both paths go into one arg() call. Two calls in a row could take a %1 or %2 inside the
        // first path for a mark to fill.
        QCOMPARE(error.message(),
                 QStringLiteral("Invalid filename (%1): the folder %2 does not exist")
                     .arg(QDir::toNativeSeparators(unreachable),
                          QDir::toNativeSeparators(path(QStringLiteral("missing")))));
    }
    QVERIFY(mSetup.document->isModified());
    QCOMPARE(mSetup.document->modifiedText(), QStringLiteral("Modified"));
    // The name is taken only once the file is written: a later Save asks again, rather than
    // writing over a file of that name that the editor never saw.
    QCOMPARE(mSetup.document->levelFile(), QString());
    QVERIFY(!QFileInfo::exists(unreachable));
}

void TestFileCommands::load_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("savedBefore");
    // saveQuestionAnswers go to the question about changes and saveAnswers to the save dialog. An
    // empty list means that the question is not expected, since an answer too many would fail
    // cleanup.
    QTest::addColumn<QList<Answer>>("saveQuestionAnswers");
    QTest::addColumn<QStringList>("saveAnswers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("expectSaved");

    QTest::newRow("nothing to save") << false << true << QList<Answer>{} << QStringList{}
                                     << QStringList{QStringLiteral("open: ")} << false;
    QTest::newRow("changes not saved")
        << true << true << QList<Answer>{Answer::No} << QStringList{}
        << QStringList{modifiedQuestion, QStringLiteral("open: ")} << false;
    QTest::newRow("changes saved to the level file")
        << true << true << QList<Answer>{Answer::Yes} << QStringList{}
        << QStringList{modifiedQuestion, QStringLiteral("open: ")} << true;
    QTest::newRow("changes saved under a new name")
        << true << false << QList<Answer>{Answer::Yes} << QStringList{QStringLiteral("new.z80")}
        << QStringList{modifiedQuestion, firstSaveDialog, QStringLiteral("open: ")} << true;
}

void TestFileCommands::load() {
    QFETCH(bool, modified);
    QFETCH(bool, savedBefore);
    QFETCH(QList<Answer>, saveQuestionAnswers);
    QFETCH(QStringList, saveAnswers);
    QFETCH(QStringList, asked);
    QFETCH(bool, expectSaved);

    const QString castleFile = path(QStringLiteral("castle.z80"));
    // Written straight to disk and not with a command, so that the dialogs and the document know
    // nothing of it yet.
    writeLevelSetFile(castle(), castleFile);
    if (savedBefore) {
        mSetup.prompts.fileAnswers = {path(QStringLiteral("old.z80"))};
        VERIFY_NO_ERROR(mSetup.commands->saveAs());
        mSetup.prompts.asked.clear();
        mSetup.prompts.requests.clear();
    }
    if (modified) {
        mSetup.document->paintCells({79}, CellKind::Blocker, EditKind::Paint);
    }
    // The painted cell may still be in the board alone, so the board is put into the copy to get
    // what a save has to write.
    const LevelSet unsaved = [this] {
        LevelSet set = mSetup.document->levelSet();
        set.levels[mSetup.document->currentLevelIndex()].cells = mSetup.document->board();
        return set;
    }();
    // The file that a save would write: the level file, or the name for the dialog, or nothing
    // when neither is given. value(0) gives an empty string for an empty list.
    const QString saveTarget =
        savedBefore ? mSetup.document->levelFile()
                    : (saveAnswers.value(0).isEmpty() ? QString() : path(saveAnswers.value(0)));
    // Read before the command, to tell that No leaves the old file's bytes alone.
    const QByteArray savedText = readBytes(saveTarget);

    mSetup.prompts.saveAnswers = saveQuestionAnswers;
    for (const QString& answer : saveAnswers)
        mSetup.prompts.fileAnswers << (answer.isEmpty() ? QString() : path(answer));
    // Comes last because answers are used in order and the open dialog follows the save dialog.
    mSetup.prompts.fileAnswers << castleFile;
    VERIFY_NO_ERROR(mSetup.commands->load());

    QCOMPARE(mSetup.prompts.asked, asked);
    // The last request is the open dialog's, also in the row where a save dialog came first.
    const FileRequest& request = mSetup.prompts.requests.last();
    QCOMPARE(request.title, QStringLiteral("Open Level File"));
    QCOMPARE(request.filter, levelFileFilter);
    QCOMPARE(request.patterns, levelFilePatterns);
    QCOMPARE(request.defaultSuffix, QStringLiteral("z80"));
    QVERIFY(request.mustExist);

    // After Yes the file holds the changes; after No, or with no changes, it must hold its old
    // bytes.
    if (expectSaved)
        QCOMPARE(readBytes(saveTarget), formatLevelText(unsaved));
    else if (!saveTarget.isEmpty())
        QCOMPARE(readBytes(saveTarget), savedText);
    // castle.z80 counts as 1, then 1 for old.z80 and 1 for new.z80. The first row gives 1 + 1 + 0
    // = 2.
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files).size(),
             1 + (savedBefore ? 1 : 0) + (saveAnswers.value(0).isEmpty() ? 0 : 1));

    QCOMPARE(mSetup.document->levelSet(), castle());
    QCOMPARE(mSetup.document->board(), castle().levels.first().cells);
    QCOMPARE(mSetup.document->levelCounter(), QStringLiteral("1/3"));
    QCOMPARE(mSetup.document->levelFile(), castleFile);
    QVERIFY(!mSetup.document->isModified());
    QCOMPARE(mSetup.document->modifiedText(), QStringLiteral("Up To Date"));
    QCOMPARE(mSetup.status.text, QStringLiteral("Level castle.z80 loaded"));
}

void TestFileCommands::cancelledLoadChangesNothing() {
    mSetup.prompts.fileAnswers = {path(QStringLiteral("old.z80"))};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    mSetup.document->addLevel();
    mSetup.document->paintCells({27}, CellKind::Lock, EditKind::Paint);
    // A ball text that is not saved, to see that the field itself is left alone.
    mSetup.document->setBallXText(QStringLiteral("40"));
    const Snapshot before(*mSetup.document, mSetup.status.text);
    const QByteArray savedText = readBytes(mSetup.document->levelFile());
    mSetup.prompts.asked.clear();
    // No says not to save, but it does not throw the changes away yet: they go when a file has
    // been loaded, and here the open dialog is cancelled.
    mSetup.prompts.saveAnswers = {Answer::No};
    mSetup.prompts.fileAnswers = {QString()};

    VERIFY_NO_ERROR(mSetup.commands->load());

    QCOMPARE(mSetup.prompts.asked, (QStringList{modifiedQuestion, QStringLiteral("open: ")}));
    QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
    QCOMPARE(readBytes(mSetup.document->levelFile()), savedText);
}

void TestFileCommands::failedLoadKeepsTheEditor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text"); // written to `name` unless empty
    // Left empty where the wording is not checked; the test then asks for some message.
    QTest::addColumn<QString>("message");
    // 0 is the line of an error that concerns the file as a whole.
    QTest::addColumn<int>("line");

    QTest::newRow("missing file") << QStringLiteral("none.z80") << QByteArray()
                                  << QStringLiteral("File not found ({path})") << 0;
    QTest::newRow("missing folder")
        << QStringLiteral("none/castle.z80") << QByteArray()
        << QStringLiteral("Invalid filename ({path}): the folder {dir}/none does not exist") << 0;
    QTest::newRow("a folder") << QStringLiteral("folder") << QByteArray()
                              << QStringLiteral("File access denied: {path} is a folder") << 0;

    // The file stops in the middle of its second level: the first was read, and still nothing
    // of it may reach the editor.
    QByteArray cut = formatLevelText(castle());
    const QList<QByteArray> lines = cut.split('\n');
    // split() counts the empty piece after a last newline too. A level takes 12 lines, its label,
    // ten rows and the ball, so 14 pieces remove level 3 and reach into level 2. The kept lines
    // are numbered from 1, so the last one, where reading stops, has the number kept.
    const int kept = int(lines.size()) - 14;
    cut = lines.mid(0, kept).join('\n') + '\n';
    QTest::newRow("file ends too early") << QStringLiteral("cut.z80") << cut << QString() << kept;
}

void TestFileCommands::failedLoadKeepsTheEditor() {
    QFETCH(QString, name);
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QFETCH(int, line);

    if (!text.isEmpty())
        QVERIFY(writeBytes(path(name), text));
    if (name == QLatin1String("folder"))
        QVERIFY(QDir(mDir->path()).mkdir(name));
    mSetup.prompts.fileAnswers = {path(QStringLiteral("mine.z80"))};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    mSetup.document->addLevel();
    mSetup.document->paintCells({42}, CellKind::Flip, EditKind::Paint);
    // A text of the test's own, so that a message from the load would show as a difference.
    mSetup.status.text = QStringLiteral("before the load");
    const Snapshot before(*mSetup.document, mSetup.status.text);
    // The rest relies on there being changes: without them the load would not ask, and the answer
    // No would be left over.
    QVERIFY(before.modified);
    mSetup.prompts.asked.clear();
    mSetup.prompts.saveAnswers = {Answer::No};
    mSetup.prompts.fileAnswers = {path(name)};

    try {
        mSetup.commands->load();
        QFAIL("the load succeeded");
    } catch (const Error& error) {
        if (!message.isEmpty())
            QCOMPARE(error.message(),
                     QDir::toNativeSeparators(QString(message)
                                                  .replace(QStringLiteral("{path}"), path(name))
                                                  .replace(QStringLiteral("{dir}"), mDir->path())));
        else
            QVERIFY(!error.message().isEmpty());
        QCOMPARE(error.line(), line);
    }
    QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
    QCOMPARE(mSetup.document->modifiedText(), QStringLiteral("Modified"));
}

void TestFileCommands::failedSaveStopsLoad_data() {
    QTest::addColumn<bool>("folderRemoved"); // else a folder takes the file's place
    QTest::newRow("its folder removed") << true;
    QTest::newRow("a folder in its place") << false;
}

void TestFileCommands::failedSaveStopsLoad() {
    QFETCH(bool, folderRemoved);
    if (folderRemoved && underWine())
        QSKIP("Wine removes a folder that a handle holds open (the file watch's) only once the "
              "handle is closed, and lets files be made in it until then, where Windows refuses "
              "them");
    QVERIFY(QDir(mDir->path()).mkdir(QStringLiteral("gone")));
    const QString castle = path(QStringLiteral("gone/castle.z80"));
    // A first save that works makes this the level file, so the later Yes writes to it without a
    // dialog.
    mSetup.prompts.fileAnswers = {castle};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    if (folderRemoved) {
        QVERIFY(QDir(path(QStringLiteral("gone"))).removeRecursively());
    } else {
        // The file has to go first, as a folder cannot be made while a file has its name.
        QVERIFY(QFile::remove(castle));
        QVERIFY(QDir().mkdir(castle));
    }
    mSetup.document->paintCells({0}, CellKind::Lock, EditKind::Paint);
    const Snapshot before(*mSetup.document, mSetup.status.text);
    mSetup.prompts.asked.clear();
    mSetup.prompts.saveAnswers = {Answer::Yes};

    // The error leaves load() before its dialog, so no answer for an open dialog is scripted.
    QVERIFY_THROWS_EXCEPTION(Error, mSetup.commands->load());

    QCOMPARE(mSetup.prompts.asked, QStringList{modifiedQuestion});
    QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
}

void TestFileCommands::dialogsRememberTheirOwnFile() {
    const QString saved = path(QStringLiteral("saved.z80"));
    const QString loaded = path(QStringLiteral("castle.z80"));
    writeLevelSetFile(castle(), loaded);

    // A cancelled dialog offers its earlier file again.
    mSetup.prompts.fileAnswers = {QString(), saved, QString(), loaded, QString(), QString()};
    // The six answers in order: saveAs cancelled, saveAs to saved.z80, load cancelled, load of
    // castle.z80, then saveAs and load cancelled. The log shows the name that each dialog offered,
    // whatever the answer was.
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    VERIFY_NO_ERROR(mSetup.commands->load());
    VERIFY_NO_ERROR(mSetup.commands->load());
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    VERIFY_NO_ERROR(mSetup.commands->load());

    // After the load the level file is castle.z80, yet the save dialog offers saved.z80: the two
    // dialogs keep their names apart. The document has no unsaved changes at any point, so the
    // question about them does not come up.
    QCOMPARE(mSetup.prompts.asked, (QStringList{
                                       firstSaveDialog,
                                       firstSaveDialog,
                                       QStringLiteral("open: "),
                                       QStringLiteral("open: "),
                                       QStringLiteral("save: ") + saved,
                                       QStringLiteral("open: ") + loaded,
                                   }));
    QCOMPARE(mSetup.commands->saveRequest().initialName, saved);
    QCOMPARE(mSetup.commands->loadRequest().initialName, loaded);
}

void TestFileCommands::exit_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QList<Answer>>("saveQuestionAnswers");
    QTest::addColumn<QStringList>("saveAnswers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("expectSaved");
    // The result expected from confirmExit: true lets the program end.
    QTest::addColumn<bool>("mayEnd");

    QTest::newRow("nothing to save")
        << false << true << QList<Answer>{} << QStringList{} << QStringList{} << false << true;
    QTest::newRow("changes not saved") << true << true << QList<Answer>{Answer::No} << QStringList{}
                                       << QStringList{modifiedQuestion} << false << true;
    QTest::newRow("changes not saved, no file")
        << true << false << QList<Answer>{Answer::No} << QStringList{}
        << QStringList{modifiedQuestion} << false << true;
    QTest::newRow("changes saved to the level file")
        << true << true << QList<Answer>{Answer::Yes} << QStringList{}
        << QStringList{modifiedQuestion} << true << true;
    QTest::newRow("changes saved under a new name")
        << true << false << QList<Answer>{Answer::Yes} << QStringList{QStringLiteral("new.z80")}
        << QStringList{modifiedQuestion, firstSaveDialog} << true << true;
    // The list holds one empty name, unlike the empty lists above it: the dialog does come up and
    // is cancelled.
    QTest::newRow("save dialog cancelled")
        << true << false << QList<Answer>{Answer::Yes} << QStringList{QString()}
        << QStringList{modifiedQuestion, firstSaveDialog} << false << false;
    QTest::newRow("cancelled") << true << true << QList<Answer>{Answer::Cancel} << QStringList{}
                               << QStringList{modifiedQuestion} << false << false;
    QTest::newRow("cancelled, no file")
        << true << false << QList<Answer>{Answer::Cancel} << QStringList{}
        << QStringList{modifiedQuestion} << false << false;
}

void TestFileCommands::exit() {
    QFETCH(bool, modified);
    QFETCH(bool, savedBefore);
    QFETCH(QList<Answer>, saveQuestionAnswers);
    QFETCH(QStringList, saveAnswers);
    QFETCH(QStringList, asked);
    QFETCH(bool, expectSaved);
    QFETCH(bool, mayEnd);

    if (savedBefore) {
        mSetup.prompts.fileAnswers = {path(QStringLiteral("old.z80"))};
        VERIFY_NO_ERROR(mSetup.commands->saveAs());
        mSetup.prompts.asked.clear();
    }
    if (modified) {
        mSetup.document->paintCells({79}, CellKind::Blocker, EditKind::Paint);
    }
    // Empty when no file may be there afterwards, for the cancelled dialog as well as for the
    // other rows without a file.
    const QString target =
        savedBefore ? mSetup.document->levelFile()
                    : (saveAnswers.value(0).isEmpty() ? QString() : path(saveAnswers.value(0)));
    const QByteArray oldText = readBytes(target);
    mSetup.prompts.saveAnswers = saveQuestionAnswers;
    for (const QString& answer : saveAnswers)
        mSetup.prompts.fileAnswers << (answer.isEmpty() ? QString() : path(answer));

    // Starts as the opposite of the result expected, so the comparison fails if the call does not
    // set it.
    bool ended = !mayEnd;
    VERIFY_NO_ERROR(ended = mSetup.commands->confirmExit());
    QCOMPARE(ended, mayEnd);

    QCOMPARE(mSetup.prompts.asked, asked);
    // Leaving without saving does not clear the modified state; a save does.
    QCOMPARE(mSetup.document->isModified(), modified && !expectSaved);
    if (expectSaved) {
        QCOMPARE(readBytes(target), formatLevelText(mSetup.document->levelSet()));
        // back() is cell 79, the one painted above, in the last row and column.
        QCOMPARE(mSetup.document->levels().first().cells.back(), CellKind::Blocker);
    } else if (!target.isEmpty()) {
        QCOMPARE(readBytes(target), oldText);
    }
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files).size(), target.isEmpty() ? 0 : 1);
}

void TestFileCommands::failedSaveStopsExit() {
    // A folder where the level file should be refuses the write.
    const QString blocked = path(QStringLiteral("blocked.z80"));
    mSetup.prompts.fileAnswers = {blocked};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    // The file makes way for a folder of the same name, the case that failedSaveStopsLoad does not
    // skip under Wine.
    QVERIFY(QFile::remove(blocked));
    QVERIFY(QDir(mDir->path()).mkdir(QStringLiteral("blocked.z80")));
    mSetup.document->paintCells({0}, CellKind::Lock, EditKind::Paint);
    const Snapshot before(*mSetup.document, mSetup.status.text);
    mSetup.prompts.asked.clear();
    mSetup.prompts.saveAnswers = {Answer::Yes};

    try {
        mSetup.commands->confirmExit();
        QFAIL("Exit allowed the program to end after a failed save");
    } catch (const Error& error) {
        QCOMPARE(error.message(), QStringLiteral("File access denied: %1 is a folder")
                                      .arg(QDir::toNativeSeparators(blocked)));
    }
    QCOMPARE(mSetup.prompts.asked, QStringList{modifiedQuestion});
    QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
}

void TestFileCommands::openCommandLineFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("read");

    const QString file = QStringLiteral("castle.z80");
    QTest::newRow("no arguments") << QStringList{} << false;
    // The first argument alone decides: the name after the empty one is not tried.
    QTest::newRow("empty first argument") << QStringList{QString(), file} << false;
    QTest::newRow("a level file") << QStringList{file} << true;
    QTest::newRow("further arguments ignored")
        << QStringList{file, QStringLiteral("missing.z80"), QStringLiteral("-x")} << true;
}

void TestFileCommands::openCommandLineFile() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, read);

    writeLevelSetFile(castle(), path(QStringLiteral("castle.z80")));
    // QFETCH makes a copy, so the names can be changed in place. An empty one stays empty, since
    // path() would turn it into the folder.
    for (QString& argument : arguments) {
        if (!argument.isEmpty())
            argument = path(argument);
    }
    const Snapshot fresh(*mSetup.document, mSetup.status.text);

    VERIFY_NO_ERROR(mSetup.commands->openCommandLineFile(arguments));

    QVERIFY(mSetup.prompts.asked.isEmpty());
    if (!read) {
        QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == fresh);
        return;
    }
    QCOMPARE(mSetup.document->levelSet(), castle());
    QCOMPARE(mSetup.document->board(), castle().levels.first().cells);
    QCOMPARE(mSetup.document->levelCounter(), QStringLiteral("1/3"));
    // Unlike load(), this does not make the file the level file, so the first Save asks where to
    // write.
    QVERIFY(mSetup.document->levelFile().isEmpty());
    // As the reading leaves them: reading the name and adding levels are edits.
    QVERIFY(mSetup.document->isModified());
    // The last message is the one from adding the third level; the "loaded" message belongs to
    // load() and open().
    QCOMPARE(mSetup.status.text, QStringLiteral("level added"));

    mSetup.prompts.fileAnswers = {QString()};
    VERIFY_NO_ERROR(mSetup.commands->save());
    QCOMPARE(mSetup.prompts.asked, QStringList{firstSaveDialog});
}

void TestFileCommands::missingCommandLineFileKeepsTheEditor() {
    const Snapshot fresh(*mSetup.document, mSetup.status.text);
    try {
        mSetup.commands->openCommandLineFile({path(QStringLiteral("missing.z80"))});
        QFAIL("reading a missing file succeeded");
    } catch (const Error& error) {
        QCOMPARE(error.message(),
                 QStringLiteral("File not found (%1)")
                     .arg(QDir::toNativeSeparators(path(QStringLiteral("missing.z80")))));
    }
    QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == fresh);
}

void TestFileCommands::recentFilesFollowLoadAndSave() {
    const QString a = path(QStringLiteral("a.z80"));
    const QString b = path(QStringLiteral("b.z80"));
    QVERIFY(writeBytes(b, formatLevelText(castle())));
    QVERIFY(QDir::isAbsolutePath(a));

    mSetup.prompts.fileAnswers = {a};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    QCOMPARE(mSetup.commands->recentFiles(), QStringList{a});
    mSetup.prompts.fileAnswers = {b};
    VERIFY_NO_ERROR(mSetup.commands->load());
    QCOMPARE(mSetup.commands->recentFiles(), (QStringList{b, a}));
    // Saving again brings its file to the top, once.
    mSetup.document->setName(QStringLiteral("changed"));
    VERIFY_NO_ERROR(mSetup.commands->save());
    QCOMPARE(mSetup.commands->recentFiles(), (QStringList{b, a}));
    mSetup.prompts.fileAnswers = {a};
    // a.z80 is there from the first save, so the overwrite question comes up.
    mSetup.prompts.confirmAnswers = {true};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    QCOMPARE(mSetup.commands->recentFiles(), (QStringList{a, b}));
    // A failed load leaves the list as it was.
    const QString broken = path(QStringLiteral("broken.z80"));
    QVERIFY(writeBytes(broken, "no level here\r\n"));
    mSetup.prompts.fileAnswers = {broken};
    QVERIFY_THROWS_EXCEPTION(Error, mSetup.commands->load());
    QCOMPARE(mSetup.commands->recentFiles(), (QStringList{a, b}));
}

void TestFileCommands::recentFilesKeepTheNewestEight() {
    QStringList saved;
    // Ten saves for eight places: set9 to set2 stay, set1 and set0 drop out.
    for (int i = 0; i < 10; ++i) {
        const QString file = path(QStringLiteral("set%1.z80").arg(i));
        mSetup.prompts.fileAnswers = {file};
        VERIFY_NO_ERROR(mSetup.commands->saveAs());
        saved.prepend(file);
    }
    QCOMPARE(mSetup.commands->recentFiles(), saved.mid(0, 8));
}

void TestFileCommands::openAsksAboutChanges_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("loaded");
    QTest::newRow("no: loaded") << Answer::No << true;
    QTest::newRow("cancel: kept") << Answer::Cancel << false;
}

// A recent or dropped file replaces the work only as Load would.
void TestFileCommands::openAsksAboutChanges() {
    QFETCH(Answer, answer);
    QFETCH(bool, loaded);
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(writeBytes(file, formatLevelText(castle())));
    // The change makes the question come up; a document without changes would load at once.
    mSetup.document->paintCells({36}, CellKind::Lock, EditKind::Paint);
    const Snapshot before(*mSetup.document, mSetup.status.text);
    mSetup.prompts.saveAnswers = {answer};

    // open() takes the path itself, so no file dialog is logged.
    VERIFY_NO_ERROR(mSetup.commands->open(file));

    QCOMPARE(mSetup.prompts.asked, QStringList{modifiedQuestion});
    if (loaded) {
        QCOMPARE(mSetup.document->levelSet(), castle());
        QCOMPARE(mSetup.document->levelFile(), file);
        QVERIFY(!mSetup.document->isModified());
        QCOMPARE(mSetup.status.text, QStringLiteral("Level castle.z80 loaded"));
        QCOMPARE(mSetup.commands->recentFiles(), QStringList{file});
    } else {
        QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
        // A file that was not loaded does not enter the list.
        QVERIFY(mSetup.commands->recentFiles().isEmpty());
    }
}

void TestFileCommands::openingAMissingFileDropsIt() {
    const QString kept = path(QStringLiteral("kept.z80"));
    const QString gone = path(QStringLiteral("gone.z80"));
    // gone.z80 is saved last, so it is the document's level file and heads the recent files when
    // it is removed.
    for (const QString& file : {kept, gone}) {
        mSetup.prompts.fileAnswers = {file};
        VERIFY_NO_ERROR(mSetup.commands->saveAs());
    }
    QVERIFY(QFile::remove(gone));
    // With unsaved changes a load would ask about them first. Here the warning must be the one
    // thing shown.
    mSetup.document->setName(QStringLiteral("unsaved"));
    mSetup.prompts.asked.clear();
    const Snapshot before(*mSetup.document, mSetup.status.text);

    // Said at once: there is nothing to save the changes for.
    VERIFY_NO_ERROR(mSetup.commands->open(gone));
    // The second sentence of the warning depends on the list: it is added when the file was in it,
    // and left out the second time.
    const QString notFound =
        QStringLiteral("warn: %1 was not found.").arg(QDir::toNativeSeparators(gone));
    QCOMPARE(mSetup.prompts.asked,
             QStringList{notFound + QStringLiteral(" It has been removed from the recent files.")});
    // The document keeps its level file, even though that is the file that went missing.
    QVERIFY(Snapshot(*mSetup.document, mSetup.status.text) == before);
    QCOMPARE(mSetup.commands->recentFiles(), QStringList{kept});

    // Once it is out of the list, there is nothing more to take out.
    mSetup.prompts.asked.clear();
    VERIFY_NO_ERROR(mSetup.commands->open(gone));
    QCOMPARE(mSetup.prompts.asked, QStringList{notFound});
    QCOMPARE(mSetup.commands->recentFiles(), QStringList{kept});
}

void TestFileCommands::clearRecentFiles() {
    mSetup.prompts.fileAnswers = {path(QStringLiteral("a.z80"))};
    VERIFY_NO_ERROR(mSetup.commands->saveAs());
    QCOMPARE(mSetup.commands->recentFiles().size(), 1);
    VERIFY_NO_ERROR(mSetup.commands->clearRecentFiles());
    QVERIFY(mSetup.commands->recentFiles().isEmpty());
    QCOMPARE(mSetup.status.text, QStringLiteral("recent files cleared"));
    // The list is kept in the settings, not in the commands.
    mSetup.make(path(QStringLiteral("app/")));
    // These are new commands made by the call above. An empty list here means that the clearing
    // reached the settings.
    QVERIFY(mSetup.commands->recentFiles().isEmpty());
}

// Makes a main() with a QCoreApplication, so no display is needed, and calls initMain before that
// is created. The slot defined below runs with the others, as the class declares it.
QTEST_GUILESS_MAIN(TestFileCommands)
// Import is Load with the calculator files shown first: the set is read, and, as for a calculator
// file loaded, the first Save asks where to write the level source.
void TestFileCommands::importCalculatorFile() {
    const QString file = path(QStringLiteral("castle.83p"));
    VERIFY_NO_ERROR(writeCalculatorFile(castle(), file, QStringLiteral("CASTLE")));
    mSetup.prompts.fileAnswers = {file};
    VERIFY_NO_ERROR(mSetup.commands->importCalculatorFile());

    QCOMPARE(mSetup.prompts.requests.size(), 1);
    const FileRequest& request = mSetup.prompts.requests.first();
    QCOMPARE(request.title, QStringLiteral("Import Calculator File"));
    // Entry 0 is the dialog's own filter and moreFilters follow it, so 1 is the first of those,
    // the TI-83 programs.
    QCOMPARE(request.selectedFilter, 1);
    QCOMPARE(request.moreFilters.value(0).text, QStringLiteral("TI-83 Programs (*.83p)"));
    QCOMPARE(request.moreFilters.value(1).text, QStringLiteral("All Files"));
    QCOMPARE(request.moreFilters.value(1).patterns, QStringList{QStringLiteral("*")});
    QCOMPARE(mSetup.document->levelSet(), castle());
    // Stays empty, so that a later Save does not write level source over the calculator file.
    QCOMPARE(mSetup.document->levelFile(), QString());
    QCOMPARE(mSetup.status.text, QStringLiteral("Level castle.83p loaded"));
    // Load's own dialog keeps its first entry, chosen at first, and offers the same others.
    QCOMPARE(mSetup.commands->loadRequest().selectedFilter, 0);
    QCOMPARE(mSetup.commands->loadRequest().filter, QStringLiteral("Asm Files (.z80, .asm)"));
    QCOMPARE(mSetup.commands->loadRequest().moreFilters.size(), 2);
}

#include "tst_filecommands.moc"
