#include "commands/filecommands.h"
#include "fakelauncher.h"
#include "fakeprompts.h"
#include "levelfile/levelfilewriter.h"
#include "model/editor.h"
#include "model/error.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using krv::test::FakeLauncher;
using krv::test::FakePrompts;
using krv::test::readBytes;
using krv::test::writeBytes;

namespace {

const QString modifiedQuestion =
    QStringLiteral("confirm: File has been modified, do you want to save?");
const QString overwriteQuestion = QStringLiteral("confirm: File exists, overwrite?");
const QString firstSaveDialog = QStringLiteral("save: qkrvXXXX.z80");
const QString levelFileFilter = QStringLiteral("Asm Files (.z80, .asm) (*.asm *.z80)");

/** A level set unlike a new one: its own name and settings, three levels told apart by a cell. */
LevelSet castle() {
    LevelSet set;
    set.Name = QStringLiteral("castle");
    set.NewLife = 3;
    set.Bonus = 2;
    set.LoopLevels = true;
    set.Levels = {TLevelRec(), TLevelRec(), TLevelRec()};
    for (int k = 0; k < 3; ++k) {
        set.Levels[k].Cells[k] = ckLock;
        set.Levels[k].BallX = std::uint8_t(10 + k);
    }
    return set;
}

/**
 * What the user has in the editor, to tell that a command left it alone. The board counts as its
 * level's cells, stored or not: a save that fails may have stored them.
 */
struct Snapshot {
    LevelSet levelSet;
    TBoard board;
    QString ballX, ballY, levelFile, status, counter;
    bool modified;

    explicit Snapshot(const Editor& editor)
        : levelSet(editor.levelSet())
        , board(editor.board())
        , ballX(editor.ballXText())
        , ballY(editor.ballYText())
        , levelFile(editor.levelFile())
        , status(editor.statusMessage())
        , counter(editor.levelCounter())
        , modified(editor.isModified()) {
        levelSet.Levels[editor.curLevel()].Cells = board;
        levelSet.Levels[editor.curLevel()].BallX = 0;
        levelSet.Levels[editor.curLevel()].BallY = 0;
    }

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

} // namespace

class TestFileCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void newAsksNothing();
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
    void failedSaveStopsLoad();
    void dialogsRememberTheirOwnFile();
    void exit_data();
    void exit();
    void failedSaveStopsExit();
    void openCommandLineFile_data();
    void openCommandLineFile();
    void missingCommandLineFileKeepsTheEditor();

private:
    QString path(const QString& name) const { return mDir->filePath(name); }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<Editor> mEditor;
    FakePrompts mPrompts;
    FakeLauncher mLauncher;
    std::unique_ptr<FileCommands> mCommands;
};

void TestFileCommands::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mEditor = std::make_unique<Editor>(path(QStringLiteral("app/")));
    mPrompts = FakePrompts();
    mLauncher = FakeLauncher();
    mCommands = std::make_unique<FileCommands>(*mEditor, mPrompts, mLauncher);
}

void TestFileCommands::cleanup() {
    QVERIFY2(mPrompts.confirmAnswers.isEmpty(), "a scripted answer was not asked for");
    QVERIFY2(mPrompts.fileAnswers.isEmpty(), "a scripted file was not asked for");
    QVERIFY(mLauncher.calls.isEmpty());
    mCommands.reset();
    mEditor.reset();
    mDir.reset();
}

void TestFileCommands::newAsksNothing() {
    mPrompts.fileAnswers = {path(QStringLiteral("old.z80"))};
    VERIFY_NO_ERROR(mCommands->SaveAs());
    mEditor->SelectTool(ckLock);
    mEditor->PaintCell(1, 1);
    mEditor->AddLevel();
    mPrompts.asked.clear();

    VERIFY_NO_ERROR(mCommands->New());

    QVERIFY(mPrompts.asked.isEmpty());
    QCOMPARE(mEditor->levelSet(), LevelSet());
    QCOMPARE(mEditor->board(), TBoard{});
    QVERIFY(mEditor->levelFile().isEmpty());
    QVERIFY(!mEditor->isModified());
    QCOMPARE(mEditor->statusMessage(), QStringLiteral("new level file created"));
}

void TestFileCommands::firstSaveAsksThenSaveWritesWithoutAsking() {
    const QString file = path(QStringLiteral("castle.z80"));
    mEditor->SelectTool(ckLock);
    mEditor->PaintCell(2, 3);
    mPrompts.fileAnswers = {file};

    VERIFY_NO_ERROR(mCommands->Save());

    QCOMPARE(mPrompts.asked, QStringList{firstSaveDialog});
    const FileRequest& request = mPrompts.requests.first();
    QCOMPARE(request.Title, QStringLiteral("Save Level To..."));
    QCOMPARE(request.Filter, levelFileFilter);
    QCOMPARE(request.DefaultSuffix, QStringLiteral("z80"));
    QVERIFY(!request.MustExist);
    QCOMPARE(mEditor->levelFile(), file);
    QVERIFY(!mEditor->isModified());
    QCOMPARE(readBytes(file), LevelFileText(mEditor->levelSet()));
    QCOMPARE(mEditor->levels().first().Cells[2 * BoardColumns + 3], ckLock);
    // Saving under a new name announces nothing beyond "Up To Date".
    QCOMPARE(mEditor->statusMessage(), QStringLiteral("new level file created"));

    mEditor->PaintCell(4, 5);
    VERIFY_NO_ERROR(mCommands->Save());

    QCOMPARE(mPrompts.asked, QStringList{firstSaveDialog});
    QCOMPARE(mEditor->statusMessage(), QStringLiteral("file saved"));
    QVERIFY(!mEditor->isModified());
    QCOMPARE(mEditor->levels().first().Cells[4 * BoardColumns + 5], ckLock);
    QCOMPARE(readBytes(file), LevelFileText(mEditor->levelSet()));
}

void TestFileCommands::saveAsWritesNothing_data() {
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("asked");

    const QString existing = QStringLiteral("existing.z80");
    QTest::newRow("dialog cancelled") << false << QString() << QStringList{firstSaveDialog};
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
        mPrompts.fileAnswers = {earlier};
        VERIFY_NO_ERROR(mCommands->SaveAs());
        mPrompts.asked.clear();
    }
    const QByteArray earlierText = readBytes(earlier);
    mEditor->SelectTool(ckLock);
    mEditor->PaintCell(0, 0);
    const Snapshot before(*mEditor);

    mPrompts.fileAnswers = {chosen.isEmpty() ? QString() : path(chosen)};
    if (!chosen.isEmpty())
        mPrompts.confirmAnswers = {false};
    VERIFY_NO_ERROR(mCommands->SaveAs());

    for (QString& question : asked) {
        if (question.contains(QStringLiteral("%1")))
            question = question.arg(earlier);
    }
    QCOMPARE(mPrompts.asked, asked);
    QVERIFY(Snapshot(*mEditor) == before);
    QCOMPARE(readBytes(existing), existingText);
    QCOMPARE(readBytes(earlier), earlierText);
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files).size(), savedBefore ? 2 : 1);
}

void TestFileCommands::saveAsOverwritesWhenAllowed() {
    const QString existing = path(QStringLiteral("existing.z80"));
    QVERIFY(writeBytes(existing, "an older level file\r\n"));
    mEditor->setName(QStringLiteral("replacement"));
    mPrompts.fileAnswers = {existing};
    mPrompts.confirmAnswers = {true};

    VERIFY_NO_ERROR(mCommands->SaveAs());

    QCOMPARE(mPrompts.asked, (QStringList{firstSaveDialog, overwriteQuestion}));
    QCOMPARE(mEditor->levelFile(), existing);
    QVERIFY(!mEditor->isModified());
    QCOMPARE(readBytes(existing), LevelFileText(mEditor->levelSet()));
}

void TestFileCommands::failedSaveAsKeepsTheChanges() {
    const QString unreachable = path(QStringLiteral("missing/castle.z80"));
    mEditor->SelectTool(ckLock);
    mEditor->PaintCell(0, 0);
    mPrompts.fileAnswers = {unreachable};

    try {
        mCommands->SaveAs();
        QFAIL("saving into a missing folder succeeded");
    } catch (const Error& error) {
        QCOMPARE(error.message(), QStringLiteral("Invalid filename"));
    }
    QVERIFY(mEditor->isModified());
    QCOMPARE(mEditor->modifiedText(), QStringLiteral("Modified"));
    // The name was taken before the write failed, so Save tries the same file again.
    QCOMPARE(mEditor->levelFile(), unreachable);
    QVERIFY(!QFileInfo::exists(unreachable));
}

void TestFileCommands::load_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QList<bool>>("confirmAnswers");
    QTest::addColumn<QStringList>("saveAnswers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("expectSaved");

    QTest::newRow("nothing to save") << false << true << QList<bool>{} << QStringList{}
                                     << QStringList{QStringLiteral("open: ")} << false;
    QTest::newRow("changes not saved")
        << true << true << QList<bool>{false} << QStringList{}
        << QStringList{modifiedQuestion, QStringLiteral("open: ")} << false;
    QTest::newRow("changes saved to the level file")
        << true << true << QList<bool>{true} << QStringList{}
        << QStringList{modifiedQuestion, QStringLiteral("open: ")} << true;
    QTest::newRow("changes saved under a new name")
        << true << false << QList<bool>{true} << QStringList{QStringLiteral("new.z80")}
        << QStringList{modifiedQuestion, firstSaveDialog, QStringLiteral("open: ")} << true;
    QTest::newRow("save dialog cancelled")
        << true << false << QList<bool>{true} << QStringList{QString()}
        << QStringList{modifiedQuestion, firstSaveDialog, QStringLiteral("open: ")} << false;
}

void TestFileCommands::load() {
    QFETCH(bool, modified);
    QFETCH(bool, savedBefore);
    QFETCH(QList<bool>, confirmAnswers);
    QFETCH(QStringList, saveAnswers);
    QFETCH(QStringList, asked);
    QFETCH(bool, expectSaved);

    const QString castleFile = path(QStringLiteral("castle.z80"));
    SaveLevelSet(castle(), castleFile);
    if (savedBefore) {
        mPrompts.fileAnswers = {path(QStringLiteral("old.z80"))};
        VERIFY_NO_ERROR(mCommands->SaveAs());
        mPrompts.asked.clear();
        mPrompts.requests.clear();
    }
    if (modified) {
        mEditor->SelectTool(ckBlocker);
        mEditor->PaintCell(9, 7);
    }
    const LevelSet unsaved = [this] {
        LevelSet set = mEditor->levelSet();
        set.Levels[mEditor->curLevel()].Cells = mEditor->board();
        return set;
    }();
    const QString saveTarget =
        savedBefore ? mEditor->levelFile()
                    : (saveAnswers.value(0).isEmpty() ? QString() : path(saveAnswers.value(0)));
    const QByteArray savedText = readBytes(saveTarget);

    mPrompts.confirmAnswers = confirmAnswers;
    for (const QString& answer : saveAnswers)
        mPrompts.fileAnswers << (answer.isEmpty() ? QString() : path(answer));
    mPrompts.fileAnswers << castleFile;
    VERIFY_NO_ERROR(mCommands->Load());

    QCOMPARE(mPrompts.asked, asked);
    const FileRequest& request = mPrompts.requests.last();
    QCOMPARE(request.Title, QStringLiteral("Open Level File"));
    QCOMPARE(request.Filter, levelFileFilter);
    QCOMPARE(request.DefaultSuffix, QStringLiteral("z80"));
    QVERIFY(request.MustExist);

    if (expectSaved)
        QCOMPARE(readBytes(saveTarget), LevelFileText(unsaved));
    else if (!saveTarget.isEmpty())
        QCOMPARE(readBytes(saveTarget), savedText);
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files).size(),
             1 + (savedBefore ? 1 : 0) + (saveAnswers.value(0).isEmpty() ? 0 : 1));

    QCOMPARE(mEditor->levelSet(), castle());
    QCOMPARE(mEditor->board(), castle().Levels.first().Cells);
    QCOMPARE(mEditor->levelCounter(), QStringLiteral("1/3"));
    QCOMPARE(mEditor->levelFile(), castleFile);
    QVERIFY(!mEditor->isModified());
    QCOMPARE(mEditor->modifiedText(), QStringLiteral("Up To Date"));
    QCOMPARE(mEditor->statusMessage(), QStringLiteral("Level castle.z80 loaded"));
}

void TestFileCommands::cancelledLoadChangesNothing() {
    mPrompts.fileAnswers = {path(QStringLiteral("old.z80"))};
    VERIFY_NO_ERROR(mCommands->SaveAs());
    mEditor->AddLevel();
    mEditor->SelectTool(ckLock);
    mEditor->PaintCell(3, 3);
    mEditor->setBallXText(QStringLiteral("40"));
    const Snapshot before(*mEditor);
    const QByteArray savedText = readBytes(mEditor->levelFile());
    mPrompts.asked.clear();
    mPrompts.confirmAnswers = {false};
    mPrompts.fileAnswers = {QString()};

    VERIFY_NO_ERROR(mCommands->Load());

    QCOMPARE(mPrompts.asked, (QStringList{modifiedQuestion, QStringLiteral("open: ")}));
    QVERIFY(Snapshot(*mEditor) == before);
    QCOMPARE(readBytes(mEditor->levelFile()), savedText);
}

void TestFileCommands::failedLoadKeepsTheEditor_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("text"); // written to `name` unless empty
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("line");

    QTest::newRow("missing file") << QStringLiteral("none.z80") << QByteArray()
                                  << QStringLiteral("File not found") << 0;
    QTest::newRow("missing folder") << QStringLiteral("none/castle.z80") << QByteArray()
                                    << QStringLiteral("Invalid filename") << 0;
    QTest::newRow("a folder") << QStringLiteral(".") << QByteArray()
                              << QStringLiteral("File access denied") << 0;

    // The file stops in the middle of its second level: the first was read, and still nothing
    // of it may reach the editor.
    QByteArray cut = LevelFileText(castle());
    const QList<QByteArray> lines = cut.split('\n');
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
    mPrompts.fileAnswers = {path(QStringLiteral("mine.z80"))};
    VERIFY_NO_ERROR(mCommands->SaveAs());
    mEditor->AddLevel();
    mEditor->SelectTool(ckFlip);
    mEditor->PaintCell(5, 2);
    mEditor->setStatusMessage(QStringLiteral("before the load"));
    const Snapshot before(*mEditor);
    QVERIFY(before.modified);
    mPrompts.asked.clear();
    mPrompts.confirmAnswers = {false};
    mPrompts.fileAnswers = {path(name)};

    try {
        mCommands->Load();
        QFAIL("the load succeeded");
    } catch (const Error& error) {
        if (!message.isEmpty())
            QCOMPARE(error.message(), message);
        else
            QVERIFY(!error.message().isEmpty());
        QCOMPARE(error.line(), line);
    }
    QVERIFY(Snapshot(*mEditor) == before);
    QCOMPARE(mEditor->modifiedText(), QStringLiteral("Modified"));
}

void TestFileCommands::failedSaveStopsLoad() {
    QVERIFY(QDir(mDir->path()).mkdir(QStringLiteral("gone")));
    mPrompts.fileAnswers = {path(QStringLiteral("gone/castle.z80"))};
    VERIFY_NO_ERROR(mCommands->SaveAs());
    QVERIFY(QDir(path(QStringLiteral("gone"))).removeRecursively());
    mEditor->SelectTool(ckLock);
    mEditor->PaintCell(0, 0);
    const Snapshot before(*mEditor);
    mPrompts.asked.clear();
    mPrompts.confirmAnswers = {true};

    QVERIFY_THROWS_EXCEPTION(Error, mCommands->Load());

    QCOMPARE(mPrompts.asked, QStringList{modifiedQuestion});
    QVERIFY(Snapshot(*mEditor) == before);
}

void TestFileCommands::dialogsRememberTheirOwnFile() {
    const QString saved = path(QStringLiteral("saved.z80"));
    const QString loaded = path(QStringLiteral("castle.z80"));
    SaveLevelSet(castle(), loaded);

    // A cancelled dialog offers its earlier file again.
    mPrompts.fileAnswers = {QString(), saved, QString(), loaded, QString(), QString()};
    VERIFY_NO_ERROR(mCommands->SaveAs());
    VERIFY_NO_ERROR(mCommands->SaveAs());
    VERIFY_NO_ERROR(mCommands->Load());
    VERIFY_NO_ERROR(mCommands->Load());
    VERIFY_NO_ERROR(mCommands->SaveAs());
    VERIFY_NO_ERROR(mCommands->Load());

    QCOMPARE(mPrompts.asked, (QStringList{
                                 firstSaveDialog,
                                 firstSaveDialog,
                                 QStringLiteral("open: "),
                                 QStringLiteral("open: "),
                                 QStringLiteral("save: ") + saved,
                                 QStringLiteral("open: ") + loaded,
                             }));
    QCOMPARE(mCommands->saveRequest().InitialName, saved);
    QCOMPARE(mCommands->loadRequest().InitialName, loaded);
}

void TestFileCommands::exit_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("savedBefore");
    QTest::addColumn<QList<bool>>("confirmAnswers");
    QTest::addColumn<QStringList>("saveAnswers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("expectSaved");

    QTest::newRow("nothing to save")
        << false << true << QList<bool>{} << QStringList{} << QStringList{} << false;
    QTest::newRow("changes not saved") << true << true << QList<bool>{false} << QStringList{}
                                       << QStringList{modifiedQuestion} << false;
    QTest::newRow("changes not saved, no file")
        << true << false << QList<bool>{false} << QStringList{} << QStringList{modifiedQuestion}
        << false;
    QTest::newRow("changes saved to the level file")
        << true << true << QList<bool>{true} << QStringList{} << QStringList{modifiedQuestion}
        << true;
    QTest::newRow("changes saved under a new name")
        << true << false << QList<bool>{true} << QStringList{QStringLiteral("new.z80")}
        << QStringList{modifiedQuestion, firstSaveDialog} << true;
    QTest::newRow("save dialog cancelled")
        << true << false << QList<bool>{true} << QStringList{QString()}
        << QStringList{modifiedQuestion, firstSaveDialog} << false;
}

void TestFileCommands::exit() {
    QFETCH(bool, modified);
    QFETCH(bool, savedBefore);
    QFETCH(QList<bool>, confirmAnswers);
    QFETCH(QStringList, saveAnswers);
    QFETCH(QStringList, asked);
    QFETCH(bool, expectSaved);

    if (savedBefore) {
        mPrompts.fileAnswers = {path(QStringLiteral("old.z80"))};
        VERIFY_NO_ERROR(mCommands->SaveAs());
        mPrompts.asked.clear();
    }
    if (modified) {
        mEditor->SelectTool(ckBlocker);
        mEditor->PaintCell(9, 7);
    }
    const QString target =
        savedBefore ? mEditor->levelFile()
                    : (saveAnswers.value(0).isEmpty() ? QString() : path(saveAnswers.value(0)));
    const QByteArray oldText = readBytes(target);
    mPrompts.confirmAnswers = confirmAnswers;
    for (const QString& answer : saveAnswers)
        mPrompts.fileAnswers << (answer.isEmpty() ? QString() : path(answer));

    bool mayEnd = false;
    VERIFY_NO_ERROR(mayEnd = mCommands->Exit());
    QVERIFY(mayEnd);

    QCOMPARE(mPrompts.asked, asked);
    QCOMPARE(mEditor->isModified(), modified && !expectSaved);
    if (expectSaved) {
        QCOMPARE(readBytes(target), LevelFileText(mEditor->levelSet()));
        QCOMPARE(mEditor->levels().first().Cells.back(), ckBlocker);
    } else if (!target.isEmpty()) {
        QCOMPARE(readBytes(target), oldText);
    }
    QCOMPARE(QDir(mDir->path()).entryList(QDir::Files).size(), target.isEmpty() ? 0 : 1);
}

void TestFileCommands::failedSaveStopsExit() {
    // A folder where the level file should be refuses the write.
    const QString blocked = path(QStringLiteral("blocked.z80"));
    mPrompts.fileAnswers = {blocked};
    VERIFY_NO_ERROR(mCommands->SaveAs());
    QVERIFY(QFile::remove(blocked));
    QVERIFY(QDir(mDir->path()).mkdir(QStringLiteral("blocked.z80")));
    mEditor->SelectTool(ckLock);
    mEditor->PaintCell(0, 0);
    const Snapshot before(*mEditor);
    mPrompts.asked.clear();
    mPrompts.confirmAnswers = {true};

    try {
        mCommands->Exit();
        QFAIL("Exit allowed the program to end after a failed save");
    } catch (const Error& error) {
        QCOMPARE(error.message(), QStringLiteral("File access denied"));
    }
    QCOMPARE(mPrompts.asked, QStringList{modifiedQuestion});
    QVERIFY(Snapshot(*mEditor) == before);
}

void TestFileCommands::openCommandLineFile_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("read");

    const QString file = QStringLiteral("castle.z80");
    QTest::newRow("no arguments") << QStringList{} << false;
    QTest::newRow("empty first argument") << QStringList{QString(), file} << false;
    QTest::newRow("a level file") << QStringList{file} << true;
    QTest::newRow("further arguments ignored")
        << QStringList{file, QStringLiteral("missing.z80"), QStringLiteral("-x")} << true;
}

void TestFileCommands::openCommandLineFile() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, read);

    SaveLevelSet(castle(), path(QStringLiteral("castle.z80")));
    for (QString& argument : arguments) {
        if (!argument.isEmpty())
            argument = path(argument);
    }
    const Snapshot fresh(*mEditor);

    VERIFY_NO_ERROR(mCommands->OpenCommandLineFile(arguments));

    QVERIFY(mPrompts.asked.isEmpty());
    if (!read) {
        QVERIFY(Snapshot(*mEditor) == fresh);
        return;
    }
    QCOMPARE(mEditor->levelSet(), castle());
    QCOMPARE(mEditor->board(), castle().Levels.first().Cells);
    QCOMPARE(mEditor->levelCounter(), QStringLiteral("1/3"));
    QVERIFY(mEditor->levelFile().isEmpty());
    // As the reading leaves them: reading the name and adding levels are edits.
    QVERIFY(mEditor->isModified());
    QCOMPARE(mEditor->statusMessage(), QStringLiteral("level added"));

    mPrompts.fileAnswers = {QString()};
    VERIFY_NO_ERROR(mCommands->Save());
    QCOMPARE(mPrompts.asked, QStringList{firstSaveDialog});
}

void TestFileCommands::missingCommandLineFileKeepsTheEditor() {
    const Snapshot fresh(*mEditor);
    try {
        mCommands->OpenCommandLineFile({path(QStringLiteral("missing.z80"))});
        QFAIL("reading a missing file succeeded");
    } catch (const Error& error) {
        QCOMPARE(error.message(), QStringLiteral("File not found"));
    }
    QVERIFY(Snapshot(*mEditor) == fresh);
}

QTEST_GUILESS_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
