// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/filewatch.h"
#include "commandsetup.h"
#include "levelfile/levelfilewriter.h"
#include "model/levelsetdocument.h"
#include "testfiles.h"
#include "testlevelset.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#ifndef Q_OS_WIN
#include "smalltmpfs.h"
#endif

using namespace krv;
using krv::test::CommandSetup;
using krv::test::levelSet;
using krv::test::readBytes;
using krv::test::writeBytes;
#ifndef Q_OS_WIN
using krv::test::SmallTmpfs;
#endif

namespace {

/** A level set of `levels` levels, each told apart by a cell, under `name`. */
/**
 * Another program puts `bytes` into `path`: `cp` (cmd's `copy` on Windows) writing into the file
 * as it is, or `mv` (`move`) putting a new file in its place, as editors that save by renaming do.
 */
bool changeByAnotherProgram(const QString& path, const QByteArray& bytes, bool byRename) {
    // The new bytes go into a sibling file first, for example castle.z80.other beside castle.z80,
    // because both commands need a source. In the same folder the move is a plain rename and not a
    // copy across disks.
    const QString source = path + QStringLiteral(".other");
    if (!writeBytes(source, bytes))
        return false;
#ifdef Q_OS_WIN
    // copy and move are built into cmd and are no programs of their own, hence cmd /c. Without /y
    // the command could stop to ask about overwriting, and the native separators keep cmd from
    // reading a forward slash as the start of a switch.
    const QStringList command = {
        QStringLiteral("/c"), byRename ? QStringLiteral("move") : QStringLiteral("copy"),
        QStringLiteral("/y"), QDir::toNativeSeparators(source), QDir::toNativeSeparators(path)};
    // execute() blocks until the command ends and gives a negative value if it cannot start or
    // crashes, so comparing with 0 covers those cases too.
    const bool changed = QProcess::execute(QStringLiteral("cmd"), command) == 0;
#else
    // cp rewrites the file already at the path, while mv makes the path name a different file. A
    // watch that holds on to the file itself would lose it in the second case, so tests run both.
    const bool changed = QProcess::execute(byRename ? QStringLiteral("mv") : QStringLiteral("cp"),
                                           {source, path}) == 0;
#endif
    // mv has used up the source, but cp leaves it behind. It is removed here so that the folder
    // holds just the level file again.
    return changed && (byRename || QFile::remove(source));
}

// Compared with the whole recorded entry, prefix included. The %1 takes the file name as shown to
// the user, without its folder.
const QString saveQuestion = QStringLiteral(
    "confirm: %1 has been changed by another program since it was loaded or saved. Overwrite it?");
// Worded differently from the question at saving, so a comparison also tells which of the two
// paths asked.
const QString reloadQuestion =
    QStringLiteral("confirm: %1 has been changed by another program. Reload it?");

} // namespace

// Checks how the editor deals with a level file that another program changes, both when saving
// over it and when the watch offers a reload. A test typically loads a file through the commands,
// changes it from outside, calls a command or offerReload(), and then compares the recorded
// questions, the document and the bytes on disk. Scripted answers must be set before the call that
// asks for them, and cleanup() verifies that they were used.
class TestFileWatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void saveAsksAboutAnotherProgramsChange_data();
    void saveAsksAboutAnotherProgramsChange();
    void saveAsksNothing_data();
    void saveAsksNothing();
    void ownSavesAreNoChange();
    void changeNoticedAndReloaded_data();
    void changeNoticedAndReloaded();
    void unsavedChangesAskNothingUntilSave();
    void saveAndCompileStopsWhenTheSaveIsDeclined();
    void diskNoLongerMounted_data();
    void diskNoLongerMounted();

private:
    // Valid only between init() and cleanup(), since mDir is empty outside a test. It builds the
    // name without looking whether the file exists.
    QString path(const QString& name) const { return mDir->filePath(name); }
    /** Loads a new file `name` holding `set` through File, Load. */
    void load(const QString& name, const LevelSet& set);

    // Held by pointer because every test and data row gets a new folder, so no file or link is
    // carried over from one to the next.
    std::unique_ptr<QTemporaryDir> mDir;
    CommandSetup mSetup;
};

// Qt Test calls this before each test function and again before each data row, so the rows of one
// test share no files or document.
void TestFileWatch::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    // The path lies below the temporary folder, which must therefore exist first. What is put
    // there disappears with the folder in cleanup().
    mSetup.make(path(QStringLiteral("app/")));
    // Tests look as soon as the file system tells; the editor waits for a writer to finish.
    mSetup.context->fileWatch().setSettleTime(0);
}

void TestFileWatch::cleanup() {
    // Has to run before the reset, while the prompts still hold their answers. An answer left over
    // means that an expected question was never asked.
    VERIFY_ANSWERS_USED(mSetup);
    // The setup goes before the folder, so that the files are not deleted while the setup still
    // stands.
    mSetup.reset();
    mDir.reset();
}

void TestFileWatch::load(const QString& name, const LevelSet& set) {
    // The file is written in the format the editor itself produces, so its bytes can be compared
    // with formatLevelText() of a document.
    QVERIFY(writeBytes(path(name), formatLevelText(set)));
    // Answers the file dialog that load() opens, so it has to be set first.
    mSetup.prompts.fileAnswers = {path(name)};
    VERIFY_NO_ERROR(mSetup.commands->load());
    QCOMPARE(mSetup.document->levelFile(), path(name));
    // Drops what loading recorded. The tests compare the whole list, so a leftover entry would
    // count as an extra question.
    mSetup.prompts.asked.clear();
}

void TestFileWatch::saveAsksAboutAnotherProgramsChange_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byRename");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("shownName");
    // The first four rows cross the two ways of changing the file with the two answers. The name
    // rows that follow need one answer only, as they are about the text of the question.
    QTest::newRow("Yes writes over it") << "castle.z80" << false << true << "castle.z80";
    QTest::newRow("No keeps the other program's file")
        << "castle.z80" << false << false << "castle.z80";
    QTest::newRow("replaced by rename, Yes") << "castle.z80" << true << true << "castle.z80";
    QTest::newRow("replaced by rename, No") << "castle.z80" << true << false << "castle.z80";
    // The file on disk has the real BEL character in its name, while the question must show it as
    // the four characters \x07. That is why the name and the shown name are separate columns.
    QTest::newRow("the name is escaped")
        << QStringLiteral("bell\a.z80") << false << false << QStringLiteral("bell\\x07.z80");
    // The hex escape ends after 7f because the next letter, o, is no hex digit. This row covers a
    // control character above the printable ASCII range, where a test for codes below space would
    // miss it.
    QTest::newRow("the name is escaped, DEL")
        << QStringLiteral("rub\x7fout.z80") << false << false << QStringLiteral("rub\\x7fout.z80");
}

void TestFileWatch::saveAsksAboutAnotherProgramsChange() {
    QFETCH(QString, name);
    QFETCH(bool, byRename);
    QFETCH(bool, answer);
    QFETCH(QString, shownName);
#ifdef Q_OS_WIN
    // Skips just the row with BEL. The DEL row still runs on Windows, where the ban covers the
    // characters below space.
    if (name.contains(u'\a'))
        QSKIP("SKIP: a Windows file name cannot hold a control character below space");
#endif
    load(name, levelSet(QStringLiteral("mine"), 1));
    // Makes the document differ from the file, so that isModified() can tell a completed save from
    // a declined one.
    mSetup.document->paintCells({45}, CellKind::None, EditKind::Paint);
    // Two levels against the one loaded, so these bytes match neither the file as loaded nor the
    // edited document.
    const QByteArray theirs = formatLevelText(levelSet(QStringLiteral("theirs"), 2));
    QVERIFY(changeByAnotherProgram(path(name), theirs, byRename));

    mSetup.prompts.confirmAnswers = {answer};
    bool saved = false;
    // The result is kept in a variable outside the macro, because it is compared with the answer
    // afterwards.
    VERIFY_NO_ERROR(saved = mSetup.commands->save());
    // Comparing the whole list also proves that the question came exactly once.
    QCOMPARE(mSetup.prompts.asked, QStringList{saveQuestion.arg(shownName)});
    QCOMPARE(saved, answer);
    if (answer) {
        QCOMPARE(readBytes(path(name)), formatLevelText(mSetup.document->levelSet()));
        QVERIFY(!mSetup.document->isModified());
        QCOMPARE(mSetup.status.text, QStringLiteral("file saved"));
        // What was written is now the known version: the next save asks nothing.
        mSetup.document->paintCells({54}, CellKind::None, EditKind::Paint);
        mSetup.prompts.asked.clear();
        VERIFY_NO_ERROR(QVERIFY(mSetup.commands->save()));
        QVERIFY(mSetup.prompts.asked.isEmpty());
    } else {
        // Declining must leave the other program's bytes untouched and the user's edit still
        // unsaved.
        QCOMPARE(readBytes(path(name)), theirs);
        QVERIFY(mSetup.document->isModified());
        QCOMPARE(mSetup.document->modifiedText(), QStringLiteral("Modified"));
        // Asked again at the next save: the answer was about that save only.
        mSetup.prompts.confirmAnswers = {false};
        mSetup.prompts.asked.clear();
        VERIFY_NO_ERROR(mSetup.commands->save());
        QCOMPARE(mSetup.prompts.asked, QStringList{saveQuestion.arg(shownName)});
    }
}

void TestFileWatch::saveAsksNothing_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("unchanged") << "none";
    // The content decides, not the time stamp or the identity of the file: rewriting it changes
    // the first, replacing it changes both, and neither may lead to a question.
    QTest::newRow("the same bytes written again") << "same bytes";
    QTest::newRow("the same bytes put in its place") << "same bytes by rename";
    // With the file gone there is nothing to overwrite, so Save simply creates it again.
    QTest::newRow("deleted") << "deleted";
}

void TestFileWatch::saveAsksNothing() {
    QFETCH(QString, change);
    const QString file = path(QStringLiteral("castle.z80"));
    load(QStringLiteral("castle.z80"), levelSet(QStringLiteral("mine"), 1));
    // Read before the outside change, so that the "same bytes" rows put back exactly what was
    // loaded.
    const QByteArray loaded = readBytes(file);
    // The value "none" matches no branch and leaves the file alone.
    if (change == QLatin1String("same bytes"))
        QVERIFY(changeByAnotherProgram(file, loaded, false));
    else if (change == QLatin1String("same bytes by rename"))
        QVERIFY(changeByAnotherProgram(file, loaded, true));
    else if (change == QLatin1String("deleted"))
        QVERIFY(QFile::remove(file));
    mSetup.document->paintCells({45}, CellKind::None, EditKind::Paint);

    VERIFY_NO_ERROR(QVERIFY(mSetup.commands->save()));
    QVERIFY(mSetup.prompts.asked.isEmpty());
    // Holds for the deleted row too, where the file exists again only because Save wrote it.
    QCOMPARE(readBytes(file), formatLevelText(mSetup.document->levelSet()));
    QVERIFY(!mSetup.document->isModified());
}

void TestFileWatch::ownSavesAreNoChange() {
    const QString file = path(QStringLiteral("castle.z80"));
    LevelFileWatch& watch = mSetup.context->fileWatch();
    // Connected before the first save, so signals from the saves are recorded as well.
    QSignalSpy noticed(&watch, &LevelFileWatch::changedOnDisk);
    // Saved under a new name, then saved again and again: the watcher sees the editor's own
    // writes (by rename) and each time finds the version the editor knows.
    mSetup.document->paintCells({9}, CellKind::None, EditKind::Paint);
    mSetup.prompts.fileAnswers = {file};
    // Save As gives the document its file, so the saves in the loop need no file dialog and no
    // further answer.
    VERIFY_NO_ERROR(QVERIFY(mSetup.commands->saveAs()));
    // Paints cells 2, 10 and 18 in turn, a different cell each round.
    for (int k = 0; k < 3; ++k) {
        mSetup.document->paintCells({k * 8 + 2}, CellKind::None, EditKind::Paint);
        VERIFY_NO_ERROR(QVERIFY(mSetup.commands->save()));
    }
    // The watch must have followed the document to its new name, as no file was loaded in this
    // test.
    QCOMPARE(watch.path(), file);
    mSetup.prompts.asked.clear();
    // Asks the watch directly, without waiting for a signal from the file system. After the
    // editor's own saves the answer must be no.
    QVERIFY(!watch.changedElsewhere());
    VERIFY_NO_ERROR(watch.offerReload());
    QVERIFY(mSetup.prompts.asked.isEmpty());
    QVERIFY(changeByAnotherProgram(file, formatLevelText(levelSet(QStringLiteral("theirs"), 1)),
                                   false));
    // Checked before events are processed, so the difference must be found at once. The signal
    // comes later through the event loop, which is why the next check keeps trying.
    QVERIFY(watch.changedElsewhere());
    QTRY_VERIFY(!noticed.isEmpty());
}

void TestFileWatch::changeNoticedAndReloaded_data() {
    QTest::addColumn<bool>("byRename");
    QTest::addColumn<bool>("answer");
    QTest::newRow("written in place, Yes reloads") << false << true;
    QTest::newRow("written in place, No keeps the editor's") << false << false;
    QTest::newRow("replaced by rename, Yes reloads") << true << true;
    QTest::newRow("replaced by rename, No keeps the editor's") << true << false;
}

void TestFileWatch::changeNoticedAndReloaded() {
    QFETCH(bool, byRename);
    QFETCH(bool, answer);
    const QString file = path(QStringLiteral("castle.z80"));
    const LevelSet mine = levelSet(QStringLiteral("mine"), 1);
    load(QStringLiteral("castle.z80"), mine);
    // Painting and undoing leaves the document unmodified but with an undo history. After a reload
    // canUndo() must be false, which would prove nothing if there had been no step to drop.
    mSetup.document->paintCells({18}, CellKind::Lock, EditKind::Paint);
    mSetup.document->undo(); // back at the state loaded, with a step to undo
    QVERIFY(!mSetup.document->isModified());
    LevelFileWatch& watch = mSetup.context->fileWatch();
    // Created after load(), so that signals from loading are not taken for the outside change.
    QSignalSpy noticed(&watch, &LevelFileWatch::changedOnDisk);

    const LevelSet theirs = levelSet(QStringLiteral("theirs"), 3);
    QVERIFY(changeByAnotherProgram(file, formatLevelText(theirs), byRename));
    QTRY_VERIFY(!noticed.isEmpty());
    mSetup.prompts.confirmAnswers = {answer};
    // The signal only tells of the change, and the question comes from this call. The single
    // recorded entry below shows that the signal did not ask as well.
    VERIFY_NO_ERROR(watch.offerReload());
    QCOMPARE(mSetup.prompts.asked, QStringList{reloadQuestion.arg(QStringLiteral("castle.z80"))});
    mSetup.prompts.asked.clear();
    if (answer) {
        // The reload replaces the whole document and counts as a fresh load: unmodified, nothing
        // to undo and the same file name.
        QCOMPARE(mSetup.document->levelSet(), theirs);
        QVERIFY(!mSetup.document->isModified());
        QVERIFY(!mSetup.document->canUndo());
        QCOMPARE(mSetup.document->levelFile(), file);
        QCOMPARE(mSetup.status.text, QStringLiteral("Level castle.z80 loaded"));
    } else {
        QCOMPARE(mSetup.document->levelSet(), mine);
        // The document was unmodified before the question and its levels have not changed since,
        // yet after No it counts as modified, because the file now holds something else.
        QVERIFY(mSetup.document->isModified());
        QCOMPARE(readBytes(file), formatLevelText(theirs));
    }

    // The watch stays on the file, replaced or not: the next change is noticed as well.
    noticed.clear();
    // Two levels, against three in the second version and one in the first, so the change is real
    // whichever version the editor holds.
    const LevelSet third = levelSet(QStringLiteral("third"), 2);
    QVERIFY(changeByAnotherProgram(file, formatLevelText(third), byRename));
    QTRY_VERIFY(!noticed.isEmpty());
    // The earlier answer decides what happens now. After Yes the document is unmodified and a
    // reload is offered again; after No it is modified, so the question waits for Save.
    if (answer) {
        mSetup.prompts.confirmAnswers = {true};
        VERIFY_NO_ERROR(watch.offerReload());
        QCOMPARE(mSetup.document->levelSet(), third);
    } else {
        // With the editor's version unsaved, nothing is asked until Save asks.
        VERIFY_NO_ERROR(watch.offerReload());
        QVERIFY(mSetup.prompts.asked.isEmpty());
        mSetup.prompts.confirmAnswers = {false};
        VERIFY_NO_ERROR(QVERIFY(!mSetup.commands->save()));
        QCOMPARE(mSetup.prompts.asked, QStringList{saveQuestion.arg(QStringLiteral("castle.z80"))});
        QCOMPARE(readBytes(file), formatLevelText(third));
    }
}

void TestFileWatch::unsavedChangesAskNothingUntilSave() {
    const QString file = path(QStringLiteral("castle.z80"));
    load(QStringLiteral("castle.z80"), levelSet(QStringLiteral("mine"), 1));
    mSetup.document->paintCells({27}, CellKind::None, EditKind::Paint);
    LevelFileWatch& watch = mSetup.context->fileWatch();
    QSignalSpy noticed(&watch, &LevelFileWatch::changedOnDisk);
    QVERIFY(changeByAnotherProgram(file, formatLevelText(levelSet(QStringLiteral("theirs"), 1)),
                                   false));
    // The signal arrives even with unsaved work. What is held back is the question, since a reload
    // would throw the edits away.
    QTRY_VERIFY(!noticed.isEmpty());
    VERIFY_NO_ERROR(watch.offerReload());
    QVERIFY(mSetup.prompts.asked.isEmpty());
    QVERIFY(mSetup.document->isModified());

    // Exit's save asks too; No at that question keeps the program running with the work.
    mSetup.prompts.saveAnswers = {Prompts::Answer::Yes};
    // A second, separate question follows the one about saving, and each kind takes its answer
    // from its own list.
    mSetup.prompts.confirmAnswers = {false};
    VERIFY_NO_ERROR(QVERIFY(!mSetup.commands->confirmExit()));
    // Only the last entry is compared, because the question whether to save at exit comes before
    // it.
    QCOMPARE(mSetup.prompts.asked.last(), saveQuestion.arg(QStringLiteral("castle.z80")));
}

void TestFileWatch::saveAndCompileStopsWhenTheSaveIsDeclined() {
    const QString file = path(QStringLiteral("castle.z80"));
    load(QStringLiteral("castle.z80"), levelSet(QStringLiteral("mine"), 1));
    mSetup.document->paintCells({27}, CellKind::None, EditKind::Paint);
    const QByteArray theirs = formatLevelText(levelSet(QStringLiteral("theirs"), 1));
    QVERIFY(changeByAnotherProgram(file, theirs, false));
    mSetup.prompts.confirmAnswers = {false};
    VERIFY_NO_ERROR(mSetup.build->saveAndCompile());
    QCOMPARE(mSetup.prompts.asked, QStringList{saveQuestion.arg(QStringLiteral("castle.z80"))});
    // Nothing may be started once the save is declined, since the file on disk is the other
    // program's and not the work on screen.
    QVERIFY(mSetup.launcher.calls.isEmpty());
    QCOMPARE(readBytes(file), theirs);
}

// The tests need an event loop for the watcher's signals but no window, so the application object
// without a GUI is enough.
QTEST_GUILESS_MAIN(TestFileWatch)
void TestFileWatch::diskNoLongerMounted_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes saves into the bare folder") << true;
    QTest::newRow("No saves nothing") << false;
}

// The level file lay on a disk that is no longer mounted: its folder is now the bare mount point,
// on another device. The save asks before writing there, as for a changed file.
void TestFileWatch::diskNoLongerMounted() {
    QFETCH(bool, answer);
#ifdef Q_OS_WIN
    Q_UNUSED(answer)
    QSKIP("SKIP: Windows mounts no disk on a folder that stays behind when it goes: a drive "
          "taken away takes its letter, and its files are simply gone");
#else
    // Held by pointer so that it can be destroyed in the middle of the test.
    auto disk = std::make_unique<SmallTmpfs>();
    // Mounting may not be possible where the tests run. The test is then skipped with the reason
    // instead of failing.
    if (!disk->isMounted())
        QSKIP(qPrintable(disk->problem));
    // Copied out now, because the path is needed after the disk object is gone.
    const QString mountPoint = disk->path();
    const QString file = disk->path(QStringLiteral("castle.z80"));
    QVERIFY(writeBytes(file, formatLevelText(levelSet(QStringLiteral("mine"), 1))));
    // The load() helper is not used here, as it puts its file into the test's own folder and this
    // one must lie on the small disk.
    mSetup.prompts.fileAnswers = {file};
    VERIFY_NO_ERROR(mSetup.commands->load());
    mSetup.prompts.asked.clear();
    mSetup.document->paintCells({45}, CellKind::None, EditKind::Paint);
    // Unmounted; the folder that was the mount point is left, empty, and kept to the end.
    QVERIFY(disk->unmount());
    disk.reset();
    // Makes the folder again if it went with the disk object. mkpath() also succeeds when the
    // folder is still there.
    QVERIFY(QDir().mkpath(mountPoint));

    mSetup.prompts.confirmAnswers = {answer};
    bool saved = false;
    VERIFY_NO_ERROR(saved = mSetup.commands->save());
    // Just this question is expected, naming the folder, and not the one about a change by another
    // program.
    QCOMPARE(mSetup.prompts.asked,
             QStringList{QStringLiteral("confirm: castle.z80 is no longer where it was loaded or "
                                        "saved: its folder %1 is now on another disk, which "
                                        "happens when the disk is not mounted. Save it there "
                                        "anyway?")
                             .arg(mountPoint)});
    QCOMPARE(saved, answer);
    // The bare folder starts out empty, so the file can exist there only if the save wrote it.
    QCOMPARE(QFileInfo::exists(file), answer);
    QCOMPARE(mSetup.document->isModified(), !answer);
    // Removed by hand, since the disk object is already gone and cleanup() deletes only the test's
    // own folder.
    QDir(mountPoint).removeRecursively();
#endif
}

#include "tst_filewatch.moc"
