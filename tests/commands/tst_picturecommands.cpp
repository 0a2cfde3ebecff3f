// SPDX-License-Identifier: GPL-2.0-or-later
// Export Pictures and Copy Level Picture with scripted answers, without a window: the files and
// the clipboard against the render library's pictures.

#include "commands/activity.h"
#include "commands/picturecommands.h"
#include "commandsetup.h"
#include "levelfile/levelfilereader.h"
#include "model/error.h"
#include "render/levelpictures.h"
#include "smalltmpfs.h"
#include "temphome.h"
#include "testfiles.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

using namespace krv;
using namespace krv::test;

namespace {

// The macro is a string literal, joined with the file name at compile time.
const QString threeLevelsFile = QStringLiteral(KRV_TEST_DATA "/three-levels.z80");

// Spares the tests from filling the fields one by one. The order is all levels, sheet, scale, so
// options(true, false, 2) means one file per level at double size.
PictureOptions options(bool allLevels, bool sheet, int scale) {
    PictureOptions chosen;
    chosen.allLevels = allLevels;
    chosen.sheet = sheet;
    chosen.scale = scale;
    return chosen;
}

QImage pictureFile(const QString& path) {
    // A PNG may be read back in another pixel format than the rendered picture has. Converting to
    // one format leaves only the pixels to compare. A file that cannot be read gives a null image.
    return QImage(path, "png").convertToFormat(QImage::Format_RGB32);
}

/** A set of `count` levels, the three levels of the test file over and over. */
LevelSet manyLevels(int count) {
    LevelSet set = readLevelSetFile(threeLevelsFile).levels;
    // The index follows the present size: with 3 levels it appends number 0, with 4 number 1, with
    // 6 number 0 again. The first three are never altered, so the cycle stays intact.
    while (set.levels.size() < count)
        set.levels.append(set.levels.at(set.levels.size() % 3));
    // Matters for counts below three, where the loop adds nothing: manyLevels(2) cuts the file's
    // three levels down to two.
    set.levels.resize(count);
    return set;
}

} // namespace

// Runs the picture commands against scripted dialogs and compares the results with what the render
// functions give for the same levels. A test puts levels into the document, scripts the options,
// then the file name and then any overwrite answer, and runs the command through run(), so that a
// thrown Error appears among the recorded errors. Files go into a folder of the test's own, whose
// complete listing shows that nothing else was left there.
class TestPictureCommands : public QObject {
    Q_OBJECT

public:
    // Loading a file puts it into the recent files of the user's settings.
    static void initMain() { useTemporaryHome(); }

private Q_SLOTS:
    void init();
    void cleanup();
    void exportsTheCurrentLevel_data();
    void exportsTheCurrentLevel();
    void exportsAFilePerLevel_data();
    void exportsAFilePerLevel();
    void exportsASheet();
    void refusesASheetTooLarge();
    void failedExportIsReported();
    void fullDiskKeepsTheOldPictures();
    void asksBeforeOverwriting_data();
    void asksBeforeOverwriting();
    void remembersTheChoicesAndCancels();
    void refusesTheOpenLevelFile_data();
    void refusesTheOpenLevelFile();
    void copiesTheLevelPicture_data();
    void copiesTheLevelPicture();

private:
    /** Runs a command as the window does: what it throws is shown in the error box. */
    void run(const std::function<void()>& command) {
        // Only Error is turned into a recorded message. Other exceptions pass on to Qt Test and
        // fail the test.
        try {
            command();
        } catch (const Error& error) {
            mSetup.prompts.showError(error.text());
        }
    }
    void exportPictures(bool showBall) {
        run([&] { mPictures->exportPictures(showBall); });
    }
    /** Reads the three-level set as the command line does and shows level `level` (from 1). */
    void loadThreeLevels(int level) {
        // Opening by path needs no file dialog, so no answer is used and the recorded questions
        // start with those of the export.
        run([&] { mSetup.commands->openCommandLineFile({threeLevelsFile}); });
        QCOMPARE(mSetup.prompts.errors(), QStringList());
        // The tests count levels from 1 as the user does, while the document counts from 0.
        mSetup.document->showLevel(level - 1);
    }

    // Shared by all tests and used only for the path given to the setup. Tests that look at a
    // folder's contents make their own.
    QTemporaryDir mDir;
    CommandSetup mSetup;
    // Built on the context in mSetup, so it is made after the setup and has to go before it.
    std::unique_ptr<PictureCommands> mPictures;
};

void TestPictureCommands::init() {
    // The setup is made first, because the picture commands need its context.
    mSetup.make(mDir.filePath(QStringLiteral("app/")));
    mPictures = std::make_unique<PictureCommands>(*mSetup.context);
}

void TestPictureCommands::cleanup() {
    VERIFY_ANSWERS_USED(mSetup);
    // Destroyed before the reset takes away the context it was built on. Being new for each test,
    // it also starts with the default options again.
    mPictures.reset();
    mSetup.reset();
}

void TestPictureCommands::exportsTheCurrentLevel_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("showBall");
    QTest::newRow("level 1 at 1x") << 1 << 1 << true;
    QTest::newRow("level 2 at 2x") << 2 << 2 << true;
    QTest::newRow("level 3 at 4x, no ball") << 3 << 4 << false;
}

void TestPictureCommands::exportsTheCurrentLevel() {
    QFETCH(int, level);
    QFETCH(int, scale);
    QFETCH(bool, showBall);
    // A folder of its own, so that the listing below can be expected to hold exactly one file.
    QTemporaryDir dir;
    loadThreeLevels(level);
    const QString path = dir.filePath(QStringLiteral("level.png"));
    mSetup.prompts.pictureAnswers = {options(false, false, scale)};
    mSetup.prompts.fileAnswers = {path};
    exportPictures(showBall);

    QCOMPARE(mSetup.prompts.errors(), QStringList());
    // The first entry shows what the options dialog was offered, not what was answered: the
    // defaults are the current level at 1x, even in the rows that choose 2x or 4x. The empty name
    // after "save: " means that no file is suggested before a first export.
    QCOMPARE(mSetup.prompts.asked,
             (QStringList{QStringLiteral("pictures: current files x1"), QStringLiteral("save: ")}));
    QCOMPARE(mSetup.prompts.requests.last().title, QStringLiteral("Export Pictures"));
    QCOMPARE(mSetup.prompts.requests.last().defaultSuffix, QStringLiteral("png"));
    const LevelSet set = mSetup.document->levelSetToSave();
    // Compares against a picture rendered here from the same level, so a wrong level, scale or
    // ball setting shows up as a difference.
    QCOMPARE(pictureFile(path), levelPicture(set.levels.at(level - 1), scale, showBall));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("level.png")});
    QCOMPARE(mSetup.status.text,
             QStringLiteral("exported the picture of level %1 to level.png").arg(level));
}

void TestPictureCommands::exportsAFilePerLevel_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("three levels") << 3 << "set.png"
                                  << "set-01.png"
                                  << "set-03.png";
    QTest::newRow("a name without .png") << 2 << "set"
                                         << "set-01.png"
                                         << "set-02.png";
    // The number of digits follows the count, with two as the least: 3 and 99 levels both give two
    // digits, 100 levels give three.
    QTest::newRow("99 levels, two digits") << 99 << "set.png"
                                           << "set-01.png"
                                           << "set-99.png";
    // The suffix is recognised in capitals too, and the files get it in small letters, so no
    // set.PNG-001.png comes out.
    QTest::newRow("100 levels, three digits") << 100 << "set.PNG"
                                              << "set-001.png"
                                              << "set-100.png";
    // A name with a place marker in it would be garbled if names and numbers were filled in by one
    // arg() call after another, since the second call would also replace markers that came in with
    // the name.
    QTest::newRow("a name holding %1") << 3 << "a%1b.png"
                                       << "a%1b-01.png"
                                       << "a%1b-03.png";
    QTest::newRow("a name holding %2%1, three digits") << 100 << "%2%1.png"
                                                       << "%2%1-001.png"
                                                       << "%2%1-100.png";
}

void TestPictureCommands::exportsAFilePerLevel() {
    QFETCH(int, count);
    QFETCH(QString, chosen);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QTemporaryDir dir;
    // The set is handed over directly, as sets of 99 or 100 levels exist in no file of the test.
    mSetup.document->adoptLevelSet(manyLevels(count), true);
    QSignalSpy reading(&mSetup.context->activity(), &Activity::readingChanged);

    mSetup.prompts.pictureAnswers = {options(true, false, 2)};
    mSetup.prompts.fileAnswers = {dir.filePath(chosen)};
    exportPictures(true);

    QCOMPARE(mSetup.prompts.errors(), QStringList());
    // Because the numbers are padded to equal length, sorting by name is also the order of the
    // levels. Without padding, 10 would come before 2.
    QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), count);
    QCOMPARE(files.first(), first);
    QCOMPARE(files.last(), last);
    // The same function that names the files is used to predict them, and the fixed first and last
    // names above keep this from being circular.
    QCOMPARE(files, PictureCommands::levelFileNames(chosen, count));
    const LevelSet saved = mSetup.document->levelSetToSave();
    // Rendering and comparing up to 100 pictures is spared: the first and the last show that the
    // files match their levels.
    for (const int level : {0, count - 1})
        QCOMPARE(pictureFile(dir.filePath(files.at(level))),
                 levelPicture(saved.levels.at(level), 2, true));
    // The progress window came and went.
    QCOMPARE(reading.size(), 2);
    // Both names are filled in by a single arg() call. With two calls, the %2 inside a name such
    // as %2%1-001.png would itself be replaced by the second name.
    QCOMPARE(
        mSetup.status.text,
        QStringLiteral("exported the pictures of all levels to %1 through %2").arg(first, last));
}

void TestPictureCommands::exportsASheet() {
    QTemporaryDir dir;
    // Shows level 2 on purpose: the sheet must hold all the levels whichever is on screen.
    loadThreeLevels(2);
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    mSetup.prompts.pictureAnswers = {options(true, true, 2)};
    mSetup.prompts.fileAnswers = {path};
    exportPictures(false);

    QCOMPARE(mSetup.prompts.errors(), QStringList());
    const LevelSet set = mSetup.document->levelSetToSave();
    // The name is drawn on the sheet, so it is checked first. Otherwise an empty name on both
    // sides could go unnoticed.
    QCOMPARE(set.name, QStringLiteral("Brick Road"));
    QCOMPARE(pictureFile(path), levelSheet(set.levels, set.name, 2, false));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.png")});
    QCOMPARE(mSetup.status.text, QStringLiteral("exported the sheet of all levels to sheet.png"));
}

// A sheet too large for one picture, answered past the dialog, is refused before a file is asked
// for.
void TestPictureCommands::refusesASheetTooLarge() {
    // The largest set at the largest scale used here, 255 levels at 4x, gives a sheet beyond the
    // limit.
    mSetup.document->adoptLevelSet(manyLevels(LevelSet::maxLevels), true);
    mSetup.prompts.pictureAnswers = {options(true, true, 4)};
    exportPictures(true);

    QCOMPARE(mSetup.prompts.pictureLevelCount, LevelSet::maxLevels);
    // The expected text is taken from the same grid calculation, so the test does not repeat the
    // limits.
    const SheetGrid grid = sheetGrid(LevelSet::maxLevels, 4);
    QCOMPARE(mSetup.prompts.errors(), QStringList{grid.tooLargeMessage()});
    // The options dialog and the error box, both recorded in the list. A file dialog would have
    // made a third entry.
    QCOMPARE(mSetup.prompts.asked.size(), 2);
    QCOMPARE(mSetup.prompts.asked.first(), QStringLiteral("pictures: current files x1"));
    QVERIFY(mSetup.prompts.requests.isEmpty());
}

// A file that cannot be written ends the export in the error box, before any picture is put in
// place; the status line says so, and the progress window goes.
void TestPictureCommands::failedExportIsReported() {
    QTemporaryDir dir;
    loadThreeLevels(1);
    const QStringList files =
        PictureCommands::levelFileNames(dir.filePath(QStringLiteral("set.png")), 3);
    // A folder in the place of set-02.png makes the second of three files impossible to write, on
    // every platform and whatever the user's rights are.
    QVERIFY(QDir().mkdir(files.at(1)));
    QSignalSpy reading(&mSetup.context->activity(), &Activity::readingChanged);
    mSetup.prompts.pictureAnswers = {options(true, false, 1)};
    mSetup.prompts.fileAnswers = {dir.filePath(QStringLiteral("set.png"))};
    // The folder counts as an existing file of that name, so the overwrite question comes first
    // and must be agreed to before the failure is reached.
    mSetup.prompts.confirmAnswers = {true};
    exportPictures(true);

    QCOMPARE(mSetup.prompts.errors(),
             QStringList{QStringLiteral("File access denied: %1 is a folder")
                             .arg(QDir::toNativeSeparators(files.at(1)))});
    // Level 1 could have been written, yet set-01.png must be missing as well. Hidden entries are
    // listed so that a temporary file with a leading dot would be found.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(files.at(1)).fileName()});
    // The progress window came and went.
    QCOMPARE(reading.size(), 2);
    // The last signal must say that the activity has ended, even though the export was left
    // through an exception.
    QVERIFY(!reading.last().first().toBool());
    QCOMPARE(mSetup.status.text, QStringLiteral("exporting the pictures failed"));
}

// The disk fills up halfway through a new set of pictures over an old one: the old pictures stay
// byte for byte, no new or temporary file is left, and the message names the file that did not
// fit and why.
void TestPictureCommands::fullDiskKeepsTheOldPictures() {
#ifdef Q_OS_WIN
    const QString fullDisk = QStringLiteral("I/O error 112"); // ERROR_DISK_FULL
#else
    const QString fullDisk = QStringLiteral("I/O error 28"); // ENOSPC
#endif
    constexpr int count = 13;
    // Space on the small disk is handed out in whole pages, so the room needed must be counted in
    // them.
    constexpr qint64 page = 4096;
    SmallTmpfs disk(512);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.problem));
    mSetup.document->adoptLevelSet(manyLevels(count), true);
    const QString chosen = disk.path(QStringLiteral("set.png"));
    const QStringList files = PictureCommands::levelFileNames(chosen, count);
    mSetup.prompts.pictureAnswers = {options(true, false, 1)};
    mSetup.prompts.fileAnswers = {chosen};
    // The first export, at 1x while there is still room, makes the old pictures that the second
    // one must not damage.
    exportPictures(true);
    QCOMPARE(mSetup.prompts.errors(), QStringList());
    QList<QByteArray> old;
    for (const QString& file : files)
        old << readBytes(file);
    // Kept so that the end of the test can show that the status line no longer claims success.
    const QString success = mSetup.status.text;

    // Room for the first half of the new pictures, as the file system counts it, in pages.
    const LevelSet saved = mSetup.document->levelSetToSave();
    // 13 / 2 + 1 is 7, so levels 0 to 6 fit, and the picture at index 7, set-08.png, is the first
    // that does not.
    const int fitting = count / 2 + 1;
    qint64 room = 0;
    for (int level = 0; level < fitting; ++level) {
        // Measured at scale 4, the scale of the second export, since the 1x files already on the
        // disk are of other sizes.
        const qint64 size = pictureFileBytes(levelPicture(saved.levels.at(level), 4, true)).size();
        // Rounds each file up to whole pages: 5000 bytes take (5000 + 4095) / 4096 = 2 pages, or
        // 8192 bytes, while 4096 bytes take exactly one.
        room += (size + page - 1) / page * page;
    }
    // The disk filled, then as many pages given back as the first half takes.
    QVERIFY(disk.fill());
    QFile filler(disk.path(QStringLiteral("filler")));
    // The filler must be at least as large as the room wanted from it, or the new size would be
    // negative.
    if (filler.size() < room)
        QSKIP(qPrintable(QStringLiteral("SKIP: the small disk had room for %1 bytes, %2 are needed")
                             .arg(filler.size())
                             .arg(room)));
    // Shrinking the filler frees just the room worked out above, so the disk fills up at a known
    // picture.
    QVERIFY(filler.resize(filler.size() - room));

    // Same names but scale 4, so the new pictures differ from the old ones and a replaced file
    // cannot pass unnoticed.
    mSetup.prompts.pictureAnswers = {options(true, false, 4)};
    mSetup.prompts.fileAnswers = {chosen};
    mSetup.prompts.confirmAnswers = {true};
    exportPictures(true);

    // The message has to name the picture that did not fit under its final name, not that of a
    // temporary file.
    QCOMPARE(mSetup.prompts.errors(),
             QStringList{QStringLiteral("%1 (%2): the disk is full")
                             .arg(fullDisk, QDir::toNativeSeparators(files.at(fitting)))});
    // Includes the pictures whose new versions did fit: no file is replaced until all of them have
    // been written.
    for (int level = 0; level < count; ++level)
        QCOMPARE(readBytes(files.at(level)), old.at(level));
    // A copy, because the loop below cuts the entries down to bare names.
    QStringList left = files;
    left << QStringLiteral("filler");
    for (QString& file : left)
        file = QFileInfo(file).fileName();
    // The listing comes sorted by name, so the filler has to move from the end to the front,
    // before the set files.
    std::sort(left.begin(), left.end());
    QCOMPARE(QDir(disk.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             left);
    QVERIFY(mSetup.status.text != success);
    QCOMPARE(mSetup.status.text, QStringLiteral("exporting the pictures failed"));
}

void TestPictureCommands::asksBeforeOverwriting_data() {
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<QString>("question");
    // The question is worded differently for one existing file and for several, so both cases are
    // needed. In the second the files are not neighbours, and the first of them is the one named.
    const QStringList one{QStringLiteral("set-02.png")};
    const QStringList two{QStringLiteral("set-01.png"), QStringLiteral("set-03.png")};
    QTest::newRow("one level's file, declined")
        << false << one << false << "File set-02.png exists, overwrite?";
    QTest::newRow("one level's file, agreed")
        << false << one << true << "File set-02.png exists, overwrite?";
    QTest::newRow("two levels' files, declined")
        << false << two << false
        << "2 files of the pictures exist already, set-01.png among them: overwrite them?";
    QTest::newRow("two levels' files, agreed")
        << false << two << true
        << "2 files of the pictures exist already, set-01.png among them: overwrite them?";
    // For a sheet the chosen name is the file itself, so the question does not repeat it.
    QTest::newRow("the sheet, declined")
        << true << QStringList{QStringLiteral("set.png")} << false << "File exists, overwrite?";
    QTest::newRow("the sheet, agreed")
        << true << QStringList{QStringLiteral("set.png")} << true << "File exists, overwrite?";
    // The chosen name is no file of its own when each level gets one.
    QTest::newRow("the chosen name, with a file per level")
        << false << QStringList{QStringLiteral("set.png")} << true << "";
}

void TestPictureCommands::asksBeforeOverwriting() {
    QFETCH(bool, sheet);
    QFETCH(QStringList, existing);
    QFETCH(bool, agree);
    QFETCH(QString, question);
    QTemporaryDir dir;
    // Plain text and no PNG, so a file that later reads as a picture must have been replaced.
    const QByteArray old = "an older picture";
    for (const QString& name : existing)
        QVERIFY(writeBytes(dir.filePath(name), old));
    loadThreeLevels(1);
    mSetup.prompts.pictureAnswers = {options(true, sheet, 1)};
    mSetup.prompts.fileAnswers = {dir.filePath(QStringLiteral("set.png"))};
    // An empty question stands for none expected. An answer scripted all the same would be left
    // over and fail the check in cleanup().
    if (!question.isEmpty())
        mSetup.prompts.confirmAnswers = {agree};
    exportPictures(true);

    QCOMPARE(mSetup.prompts.errors(), QStringList());
    QStringList expected{QStringLiteral("pictures: current files x1"), QStringLiteral("save: ")};
    if (!question.isEmpty())
        expected << QStringLiteral("confirm: ") + question;
    QCOMPARE(mSetup.prompts.asked, expected);
    // A sheet writes the chosen file alone. Otherwise three numbered files are expected, whose
    // names come out the same whether or not the chosen name ends in .png.
    const QStringList written = sheet ? QStringList{QStringLiteral("set.png")}
                                      : PictureCommands::levelFileNames(QStringLiteral("set"), 3);
    // Declining covers the whole export: existing files keep their old bytes, and those that did
    // not exist, such as set-01.png when only set-02.png was there, must not appear either.
    for (const QString& name : written) {
        if (agree)
            QVERIFY(!pictureFile(dir.filePath(name)).isNull());
        else if (existing.contains(name))
            QCOMPARE(readBytes(dir.filePath(name)), old);
        else
            QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
    }
}

void TestPictureCommands::remembersTheChoicesAndCancels() {
    QTemporaryDir dir;
    loadThreeLevels(1);
    // One answer for each of the three exports, with nullopt for a cancelled options dialog. There
    // are only two file answers, since the second export never gets as far as the file dialog; the
    // empty one cancels the third.
    mSetup.prompts.pictureAnswers = {options(true, true, 4), std::nullopt, options(false, true, 1)};
    mSetup.prompts.fileAnswers = {dir.filePath(QStringLiteral("first.png")), QString()};
    exportPictures(true);
    // Cancelled in the options, then in the file dialog: nothing more is asked or written.
    exportPictures(true);
    exportPictures(true);
    QCOMPARE(mSetup.prompts.errors(), QStringList());
    // The second dialog starts from the first export's choice, all levels on a sheet at 4x. The
    // third shows the same again, because the cancelled dialog changed nothing, and its file
    // dialog suggests the file written first.
    QCOMPARE(mSetup.prompts.asked,
             (QStringList{QStringLiteral("pictures: current files x1"), QStringLiteral("save: "),
                          QStringLiteral("pictures: all sheet x4"),
                          QStringLiteral("pictures: all sheet x4"),
                          QStringLiteral("save: ") + dir.filePath(QStringLiteral("first.png"))}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("first.png")});
    // The options are remembered once their dialog is accepted, although the file dialog after it
    // was cancelled.
    QCOMPARE(mPictures->lastOptions(), options(false, true, 1));
}

void TestPictureCommands::refusesTheOpenLevelFile_data() {
    QTest::addColumn<QString>("action");               // the menu item's name
    QTest::addColumn<QList<PictureOptions>>("choice"); // none for Export's calculator file
    QTest::addColumn<QString>("levelFile");            // the name the level file has in the folder
    QTest::addColumn<QString>("chosen");               // the name chosen in the save dialog
    QTest::addColumn<QString>("link"); // "symbolic" or "hard": `chosen` is a link to it
    // The choices are lists so that the calculator file row can pass an empty one, meaning that no
    // options dialog comes.
    const QList<PictureOptions> current{options(false, false, 1)};
    const QList<PictureOptions> sheet{options(true, true, 2)};
    const QList<PictureOptions> perLevel{options(true, false, 1)};
    const QString same = QStringLiteral("same.z80");
    QTest::newRow("current level, its name")
        << "ExportPictures1" << current << same << same << QString();
    // With a link the chosen name differs from the open file's, so comparing the names alone would
    // not find that both are the same file.
    QTest::newRow("sheet, a symbolic link to it")
        << "ExportPictures1" << sheet << same << QStringLiteral("link.png") << "symbolic";
    QTest::newRow("current level, a hard link to it")
        << "ExportPictures1" << current << same << QStringLiteral("link.png") << "hard";
    // Here the chosen name, set.png, is harmless in itself. The clash is with one of the names
    // made from it for the second level.
    QTest::newRow("a file per level, one of them named as it")
        << "ExportPictures1" << perLevel << QStringLiteral("set-02.png")
        << QStringLiteral("set.png") << QString();
    QTest::newRow("calculator file, its name")
        << "Export1" << QList<PictureOptions>() << same << same << QString();
}

void TestPictureCommands::refusesTheOpenLevelFile() {
    QFETCH(QString, action);
    QFETCH(QList<PictureOptions>, choice);
    QFETCH(QString, levelFile);
    QFETCH(QString, chosen);
    QFETCH(QString, link);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(levelFile);
    // Works on a copy, since the export is aimed at the very file that is open.
    QVERIFY(QFile::copy(threeLevelsFile, path));
    const QByteArray before = readBytes(path);
    if (!link.isEmpty()) {
        // Not every system or user can make links, so those rows are skipped with the reason when
        // it fails.
        if (const QString problem = makeLink(link, path, dir.filePath(chosen)); !problem.isEmpty())
            QSKIP(qPrintable(problem));
    }

    mSetup.prompts.fileAnswers = {path};
    // Loaded through the file dialog and not by loadThreeLevels(), because the open file has to be
    // the copy in this folder.
    run([&] { mSetup.commands->load(); });
    QCOMPARE(mSetup.prompts.errors(), QStringList());
    QCOMPARE(mSetup.document->levelFile(), path);
    mSetup.prompts.asked.clear();

    // Adds nothing for the calculator file, which asks for no picture options.
    for (const PictureOptions& chosenOptions : choice)
        mSetup.prompts.pictureAnswers.append(chosenOptions);
    mSetup.prompts.fileAnswers = {dir.filePath(chosen)};
    if (action == QStringLiteral("ExportPictures1"))
        exportPictures(true);
    else
        run([&] { mSetup.commands->exportCalculatorFile(); });

    // Refused before any question about overwriting, with the file named as the user chose it.
    const QString warning =
        QStringLiteral("warn: %1 is the level file open in the editor; the "
                       "export is not written over it.")
            .arg(choice.isEmpty() || !choice.first().allLevels || choice.first().sheet ? chosen
                                                                                       : levelFile);
    // The warning must be the last entry, so nothing more was asked after the refusal. With a file
    // per level it names the clashing file, set-02.png, and in the other rows the name chosen in
    // the dialog.
    QCOMPARE(mSetup.prompts.asked.last(), warning);
    QVERIFY(!mSetup.prompts.asked.join(u'\n').contains(QStringLiteral("confirm: ")));
    // For the link rows this is the real check, as writing through a link would have changed the
    // file under its own name.
    QCOMPARE(readBytes(path), before);
    // Nothing else was written beside it either.
    QStringList expectedFiles{levelFile};
    if (!link.isEmpty())
        expectedFiles << chosen;
    // Sorted to match the order of the listing, in which link.png comes before same.z80.
    expectedFiles.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name), expectedFiles);
    // The editor still holds the file as it read it: no change by another program to report.
    QCOMPARE(mSetup.prompts.errors(), QStringList());
    QVERIFY(!mSetup.document->isModified());
}

void TestPictureCommands::copiesTheLevelPicture_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("showBall");
    QTest::newRow("level 1 with its ball") << 1 << true;
    QTest::newRow("level 3 without") << 3 << false;
}

void TestPictureCommands::copiesTheLevelPicture() {
    QFETCH(int, level);
    QFETCH(bool, showBall);
    loadThreeLevels(level);
    // Empties the clipboard first, so that a picture left by an earlier row cannot pass for this
    // one.
    QGuiApplication::clipboard()->clear();
    run([&] { mPictures->copyLevelPicture(showBall); });
    QCOMPARE(mSetup.prompts.errors(), QStringList());
    const QImage copied = QGuiApplication::clipboard()->image();
    const LevelSet set = mSetup.document->levelSetToSave();
    // The clipboard may hand the image back in another pixel format, so it is converted before the
    // comparison. The scale is fixed by the command and not taken from the export options.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             levelPicture(set.levels.at(level - 1), PictureCommands::clipboardScale, showBall));
    QCOMPARE(mSetup.status.text, QStringLiteral("copied the picture of level %1").arg(level));
}

// The clipboard belongs to the GUI application object, so the main without a GUI would not do
// here.
QTEST_MAIN(TestPictureCommands)
#include "tst_picturecommands.moc"
