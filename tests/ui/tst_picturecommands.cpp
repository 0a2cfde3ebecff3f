// SPDX-License-Identifier: GPL-2.0-or-later
// Export Pictures and Copy Level Picture, from the window's menus with scripted answers: the
// files and the clipboard against the render library's pictures.

#include "commands/activity.h"
#include "levelfile/levelfilereader.h"
#include "picturecommands.h"
#include "render/levelpictures.h"
#include "smalltmpfs.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

using namespace krv;
using namespace krv::test;

class TestPictureCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportsTheCurrentLevel_data();
    void exportsTheCurrentLevel();
    void exportsAFilePerLevel_data();
    void exportsAFilePerLevel();
    void exportsASheet();
    void refusesASheetTooLarge();
    void longExportKeepsTheWindowTurning_data();
    void longExportKeepsTheWindowTurning();
    void failedExportIsReported();
    void fullDiskKeepsTheOldPictures();
    void endingProgramLeavesNoPictures();
    void asksBeforeOverwriting_data();
    void asksBeforeOverwriting();
    void remembersTheChoicesAndCancels();
    void refusesTheOpenLevelFile_data();
    void refusesTheOpenLevelFile();
    void copiesTheLevelPicture_data();
    void copiesTheLevelPicture();
};

namespace {

// KRV_TEST_DATA must expand to a string literal, since the file name is joined to it as an
// adjacent literal.
const QString threeLevelsFile = QStringLiteral(KRV_TEST_DATA "/three-levels.z80");

// Builds a scripted answer for the options question, and also the expected value when the
// remembered options are compared.
PictureOptions options(bool allLevels, bool sheet, int scale) {
    PictureOptions chosen;
    chosen.allLevels = allLevels;
    chosen.sheet = sheet;
    chosen.scale = scale;
    return chosen;
}

/** Loads the three-level set into the window and shows level `level` (from 1). */
void loadThreeLevels(EditorWindows& w, int level) {
    // Opening must ask nothing: the tests compare the whole list of questions afterwards and
    // expect only those of the export.
    w.window.openCommandLineFile({threeLevelsFile});
    // A failed check returns from this helper only, so the calling test still runs on after it.
    QCOMPARE(w.prompts.errors(), QStringList());
    // The document counts from 0: level 3 of the set is shown by showLevel(2).
    w.window.document().showLevel(level - 1);
}

// The action found is used at once, so the name has to be one the window knows. The tests look at
// files and clipboard right after this call, so they rely on the command finishing inside
// trigger().
void trigger(EditorWindows& w, const char* action) {
    w.find<QAction>(QString::fromLatin1(action))->trigger();
}

// QImage equality also compares the pixel format, so the picture read back is brought to RGB32
// before it is compared. A missing or unreadable file gives a null image, which stays null through
// the conversion.
QImage pictureFile(const QString& path) {
    return QImage(path, "png").convertToFormat(QImage::Format_RGB32);
}

/** A set of `count` levels, the three levels of the test file over and over. */
LevelSet manyLevels(int count) {
    LevelSet set = readLevelSetFile(threeLevelsFile).levels;
    while (set.levels.size() < count)
        set.levels.append(set.levels.at(set.levels.size() % 3));
    set.levels.resize(count);
    return set;
}

/** Counts the paint events of a widget. */
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

/** Turns "Show Ball" off with a click, as the user does. */
void hideBall(EditorWindows& w) {
    clickControl(w, QStringLiteral("chkShowball"));
    // Proves that the click reached the control and that the ball was on before it; otherwise the
    // pictures expected without a ball would be compared under the wrong setting.
    QVERIFY(!boardView(w)->isBallShown());
}

} // namespace

// Level and scale both change from row to row, so an export stuck on one level or one scale fails
// in at least two rows.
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
    QTemporaryDir dir;
    EditorWindows w;
    loadThreeLevels(w, level);
    if (!showBall)
        hideBall(w);
    const QString path = dir.filePath(QStringLiteral("level.png"));
    w.prompts.pictureAnswers = {options(false, false, scale)};
    w.prompts.fileAnswers = {path};
    trigger(w, "ExportPictures1");

    QCOMPARE(w.prompts.errors(), QStringList());
    // The record shows what was offered, not what was answered: a fresh window offers the current
    // level at 1x, in the 4x row too, and the save question suggests no name yet.
    QCOMPARE(w.prompts.asked,
             (QStringList{QStringLiteral("pictures: current files x1"), QStringLiteral("save: ")}));
    QCOMPARE(w.prompts.requests.last().title, QStringLiteral("Export Pictures"));
    QCOMPARE(w.prompts.requests.last().defaultSuffix, QStringLiteral("png"));
    const LevelSet set = w.window.document().levelSetToSave();
    QCOMPARE(pictureFile(path), levelPicture(set.levels.at(level - 1), scale, showBall));
    // One level gives exactly the chosen file, with no number added and nothing else left in the
    // folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("level.png")});
    QCOMPARE(w.panel(1),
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
    QTest::newRow("99 levels, two digits") << 99 << "set.png"
                                           << "set-01.png"
                                           << "set-99.png";
    QTest::newRow("100 levels, three digits") << 100 << "set.PNG"
                                              << "set-001.png"
                                              << "set-100.png";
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
    EditorWindows w;
    w.window.document().adoptLevelSet(manyLevels(count), true);
    QSignalSpy reading(&w.window.context().activity(), &Activity::readingChanged);

    w.prompts.pictureAnswers = {options(true, false, 2)};
    w.prompts.fileAnswers = {dir.filePath(chosen)};
    trigger(w, "ExportPictures1");

    QCOMPARE(w.prompts.errors(), QStringList());
    QStringList files = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), count);
    QCOMPARE(files.first(), first);
    QCOMPARE(files.last(), last);
    QCOMPARE(files, PictureCommands::levelFileNames(chosen, count));
    const LevelSet saved = w.window.document().levelSetToSave();
    for (const int level : {0, count - 1})
        QCOMPARE(pictureFile(dir.filePath(files.at(level))),
                 levelPicture(saved.levels.at(level), 2, true));
    // The progress window came and went.
    QCOMPARE(reading.size(), 2);
    QVERIFY(!w.frmWait.isVisible());
    QCOMPARE(
        w.panel(1),
        QStringLiteral("exported the pictures of all levels to %1 through %2").arg(first, last));
}

void TestPictureCommands::exportsASheet() {
    QTemporaryDir dir;
    EditorWindows w;
    // Level 2 is on show, yet the sheet must hold the whole set; the ball setting, in contrast,
    // does carry over to it.
    loadThreeLevels(w, 2);
    hideBall(w);
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    w.prompts.pictureAnswers = {options(true, true, 2)};
    w.prompts.fileAnswers = {path};
    trigger(w, "ExportPictures1");

    QCOMPARE(w.prompts.errors(), QStringList());
    const LevelSet set = w.window.document().levelSetToSave();
    // The name is passed on to the sheet, so this makes sure the picture below is compared for a
    // set that really has one.
    QCOMPARE(set.name, QStringLiteral("Brick Road"));
    QCOMPARE(pictureFile(path), levelSheet(set.levels, set.name, 2, false));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("sheet.png")});
    QCOMPARE(w.panel(1), QStringLiteral("exported the sheet of all levels to sheet.png"));
}

// A sheet too large for one picture, answered past the dialog, is refused before a file is asked
// for.
void TestPictureCommands::refusesASheetTooLarge() {
    EditorWindows w;
    w.window.document().adoptLevelSet(manyLevels(LevelSet::maxLevels), true);
    w.prompts.pictureAnswers = {options(true, true, 4)};
    trigger(w, "ExportPictures1");

    QCOMPARE(w.prompts.pictureLevelCount, LevelSet::maxLevels);
    const SheetGrid grid = sheetGrid(LevelSet::maxLevels, 4);
    QCOMPARE(w.prompts.errors(), QStringList{grid.tooLargeMessage()});
    QCOMPARE(w.prompts.asked.size(), 2);
    QCOMPARE(w.prompts.asked.first(), QStringLiteral("pictures: current files x1"));
    QVERIFY(w.prompts.requests.isEmpty());
}

void TestPictureCommands::longExportKeepsTheWindowTurning_data() {
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<int>("scale");
    QTest::newRow("a file for each of 255 levels") << false << 2;
    QTest::newRow("a sheet of 255 levels") << true << 1;
}

// The pictures are written off the window's thread: while they are, the window's event loop turns
// (a timer fires), the progress window is painted and its bar counts the files written.
void TestPictureCommands::longExportKeepsTheWindowTurning() {
    QFETCH(bool, sheet);
    QFETCH(int, scale);
    constexpr int count = 255;
    QTemporaryDir dir;
    EditorWindows w;
    w.window.document().adoptLevelSet(manyLevels(count), true);
    const QString chosen = dir.filePath(QStringLiteral("set.png"));
    const QStringList files =
        sheet ? QStringList{chosen} : PictureCommands::levelFileNames(chosen, count);
    const auto written = [&files] {
        return int(std::count_if(files.begin(), files.end(),
                                 [](const QString& file) { return QFileInfo::exists(file); }));
    };

    // Every file in the folder, the pictures in place and those still waiting beside them.
    const auto present = [&dir] {
        return int(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size());
    };

    // What the window's thread sees whenever its event loop turns and the bar has moved.
    struct Turn {
        int value;
        int maximum;
        int written;
        int present;
    };
    QList<Turn> turns;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, &w.window, [&] {
        const QProgressBar* bar = w.frmWait.bar();
        if (!w.frmWait.isVisible() || (!turns.isEmpty() && turns.last().value == bar->value()))
            return;
        // The folder first: when no picture is in place after it was read, none was while it
        // was, and every picture written was waiting beside its file.
        const int inFolder = present();
        turns << Turn{bar->value(), bar->maximum(), written(), inFolder};
    });
    const PaintCount paints(&w.frmWait);
    turn.start();
    w.prompts.pictureAnswers = {options(true, sheet, scale)};
    w.prompts.fileAnswers = {chosen};
    trigger(w, "ExportPictures1");
    turn.stop();

    QCOMPARE(w.prompts.errors(), QStringList());
    QCOMPARE(written(), files.size());
    QVERIFY2(!turns.isEmpty(), "no timer fired while the pictures were written");
    // The bar moved while the pictures were written.
    QVERIFY(turns.last().value > 0);
    QVERIFY2(paints.count > 0, "the progress window was not painted");
    for (qsizetype k = 0; k < turns.size(); ++k) {
        const Turn& seen = turns.at(k);
        QVERIFY(k == 0 || seen.value > turns.at(k - 1).value);
        if (seen.value > 0)
            QCOMPARE(seen.maximum, count);
        // A file for each level: the bar says how many are written (the work may be ahead of
        // it), beside their files until all are put in place at the end. A sheet: how many
        // levels are painted into it, which is written last.
        if (sheet) {
            QCOMPARE(seen.written, 0);
        } else if (seen.written == 0) {
            QVERIFY2(seen.present >= seen.value,
                     qPrintable(
                         QStringLiteral("%1 written, %2 shown").arg(seen.present).arg(seen.value)));
        }
    }
    QVERIFY(!w.frmWait.isVisible());
    QCOMPARE(w.frmWait.bar()->value(), 0);
    const LevelSet saved = w.window.document().levelSetToSave();
    if (sheet)
        QCOMPARE(pictureFile(chosen), levelSheet(saved.levels, saved.name, scale, true));
    else
        QCOMPARE(pictureFile(files.last()), levelPicture(saved.levels.last(), scale, true));
}

// A file that cannot be written ends the export in the error box, before any picture is put in
// place; the status line says so, and the progress window goes.
void TestPictureCommands::failedExportIsReported() {
    QTemporaryDir dir;
    EditorWindows w;
    loadThreeLevels(w, 1);
    const QStringList files =
        PictureCommands::levelFileNames(dir.filePath(QStringLiteral("set.png")), 3);
    QVERIFY(QDir().mkdir(files.at(1)));
    w.prompts.pictureAnswers = {options(true, false, 1)};
    w.prompts.fileAnswers = {dir.filePath(QStringLiteral("set.png"))};
    w.prompts.confirmAnswers = {true};
    trigger(w, "ExportPictures1");

    QCOMPARE(w.prompts.errors(), QStringList{QStringLiteral("File access denied: %1 is a folder")
                                                 .arg(QDir::toNativeSeparators(files.at(1)))});
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(files.at(1)).fileName()});
    QVERIFY(!w.frmWait.isVisible());
    QCOMPARE(w.panel(1), QStringLiteral("exporting the pictures failed"));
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
    constexpr qint64 page = 4096;
    SmallTmpfs disk(512);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.problem));
    EditorWindows w;
    w.window.document().adoptLevelSet(manyLevels(count), true);
    const QString chosen = disk.path(QStringLiteral("set.png"));
    const QStringList files = PictureCommands::levelFileNames(chosen, count);
    w.prompts.pictureAnswers = {options(true, false, 1)};
    w.prompts.fileAnswers = {chosen};
    trigger(w, "ExportPictures1");
    QCOMPARE(w.prompts.errors(), QStringList());
    QList<QByteArray> old;
    for (const QString& file : files)
        old << readBytes(file);
    const QString success = w.panel(1);

    // Room for the first half of the new pictures, as the file system counts it, in pages.
    const LevelSet saved = w.window.document().levelSetToSave();
    const int fitting = count / 2 + 1;
    qint64 room = 0;
    for (int level = 0; level < fitting; ++level) {
        const qint64 size = pictureFileBytes(levelPicture(saved.levels.at(level), 4, true)).size();
        room += (size + page - 1) / page * page;
    }
    // The disk filled, then as many pages given back as the first half takes.
    QVERIFY(disk.fill());
    QFile filler(disk.path(QStringLiteral("filler")));
    if (filler.size() < room)
        QSKIP(qPrintable(QStringLiteral("SKIP: the small disk had room for %1 bytes, %2 are needed")
                             .arg(filler.size())
                             .arg(room)));
    QVERIFY(filler.resize(filler.size() - room));

    w.prompts.pictureAnswers = {options(true, false, 4)};
    w.prompts.fileAnswers = {chosen};
    w.prompts.confirmAnswers = {true};
    trigger(w, "ExportPictures1");

    QCOMPARE(w.prompts.errors(),
             QStringList{QStringLiteral("%1 (%2): the disk is full")
                             .arg(fullDisk, QDir::toNativeSeparators(files.at(fitting)))});
    for (int level = 0; level < count; ++level)
        QCOMPARE(readBytes(files.at(level)), old.at(level));
    QStringList left = files;
    left << QStringLiteral("filler");
    for (QString& file : left)
        file = QFileInfo(file).fileName();
    std::sort(left.begin(), left.end());
    QCOMPARE(QDir(disk.path())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
             left);
    QVERIFY(!w.frmWait.isVisible());
    QVERIFY(w.panel(1) != success);
    QCOMPARE(w.panel(1), QStringLiteral("exporting the pictures failed"));
}

// The program told to end (a termination signal ends every event loop) while the pictures are
// written: the export stops after the picture in hand, and puts none in place.
void TestPictureCommands::endingProgramLeavesNoPictures() {
    constexpr int count = 255;
    QTemporaryDir dir;
    EditorWindows w;
    w.window.document().adoptLevelSet(manyLevels(count), true);
    QTimer ending;
    ending.setInterval(0);
    connect(&ending, &QTimer::timeout, &w.window, [&] {
        if (w.frmWait.isVisible() && w.frmWait.bar()->value() > 0) {
            ending.stop();
            QCoreApplication::exit(128 + 15);
        }
    });
    ending.start();
    w.prompts.pictureAnswers = {options(true, false, 2)};
    w.prompts.fileAnswers = {dir.filePath(QStringLiteral("set.png"))};
    trigger(w, "ExportPictures1");
    QVERIFY2(!ending.isActive(), "the export ended before the program was told to end");

    QCOMPARE(w.prompts.errors(), QStringList());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(!w.panel(1).startsWith(QStringLiteral("exported")));
    // Every event loop started from now on would end at once, until the application's own loop
    // has run once. exit(), not quit(), which would ask the windows to close.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// One file in the way is named in the question; several are counted and the first is named. A
// sheet goes to the chosen file itself, so its question needs no name.
void TestPictureCommands::asksBeforeOverwriting_data() {
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("agree");
    // An empty question means that no confirmation may be asked.
    QTest::addColumn<QString>("question");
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
    // These bytes are no PNG, so an old file that was not replaced reads as a null image and fails
    // the check for an agreed export.
    const QByteArray old = "an older picture";
    for (const QString& name : existing)
        QVERIFY(writeBytes(dir.filePath(name), old));
    EditorWindows w;
    loadThreeLevels(w, 1);
    w.prompts.pictureAnswers = {options(true, sheet, 1)};
    w.prompts.fileAnswers = {dir.filePath(QStringLiteral("set.png"))};
    // An answer is queued only where a question is expected.
    if (!question.isEmpty())
        w.prompts.confirmAnswers = {agree};
    trigger(w, "ExportPictures1");

    QCOMPARE(w.prompts.errors(), QStringList());
    QStringList expected{QStringLiteral("pictures: current files x1"), QStringLiteral("save: ")};
    if (!question.isEmpty())
        expected << QStringLiteral("confirm: ") + question;
    QCOMPARE(w.prompts.asked, expected);
    // "set" yields the same three names as the chosen "set.png", because the extension plays no
    // part in the numbering.
    const QStringList written = sheet ? QStringList{QStringLiteral("set.png")}
                                      : PictureCommands::levelFileNames(QStringLiteral("set"), 3);
    // Declining calls off the whole export: with set-02.png in the way, it keeps its old bytes and
    // neither set-01.png nor set-03.png may appear.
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
    EditorWindows w;
    loadThreeLevels(w, 1);
    // One answer for each of the three runs: the first exports, the second cancels the options
    // with nullopt, the third accepts options and then cancels the file dialog.
    w.prompts.pictureAnswers = {options(true, true, 4), std::nullopt, options(false, true, 1)};
    // Only two file answers are needed, as the second run never gets to the file dialog; the empty
    // name is its cancel.
    w.prompts.fileAnswers = {dir.filePath(QStringLiteral("first.png")), QString()};
    trigger(w, "ExportPictures1");
    // Cancelled in the options, then in the file dialog: nothing more is asked or written.
    trigger(w, "ExportPictures1");
    trigger(w, "ExportPictures1");
    QCOMPARE(w.prompts.errors(), QStringList());
    // Runs two and three are both offered "all sheet x4", so cancelling the options changed
    // nothing. The last save question suggests the file of the first run.
    QCOMPARE(w.prompts.asked,
             (QStringList{QStringLiteral("pictures: current files x1"), QStringLiteral("save: "),
                          QStringLiteral("pictures: all sheet x4"),
                          QStringLiteral("pictures: all sheet x4"),
                          QStringLiteral("save: ") + dir.filePath(QStringLiteral("first.png"))}));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("first.png")});
    // Options count as chosen once their own dialog is accepted, even though the file dialog after
    // it was cancelled.
    QCOMPARE(w.window.pictures().lastOptions(), options(false, true, 1));
}

void TestPictureCommands::refusesTheOpenLevelFile_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<PictureOptions>>("choice"); // none for Export's calculator file
    QTest::addColumn<QString>("levelFile");            // the name the level file has in the folder
    QTest::addColumn<QString>("chosen");               // the name chosen in the save dialog
    QTest::addColumn<QString>("link"); // "symbolic" or "hard": `chosen` is a link to it
    const QList<PictureOptions> current{options(false, false, 1)};
    const QList<PictureOptions> sheet{options(true, true, 2)};
    const QList<PictureOptions> perLevel{options(true, false, 1)};
    const QString same = QStringLiteral("same.z80");
    QTest::newRow("current level, its name")
        << "ExportPictures1" << current << same << same << QString();
    QTest::newRow("sheet, a symbolic link to it")
        << "ExportPictures1" << sheet << same << QStringLiteral("link.png") << "symbolic";
    QTest::newRow("current level, a hard link to it")
        << "ExportPictures1" << current << same << QStringLiteral("link.png") << "hard";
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
    QVERIFY(QFile::copy(threeLevelsFile, path));
    const QByteArray before = readBytes(path);
    if (!link.isEmpty()) {
        if (const QString problem = makeLink(link, path, dir.filePath(chosen)); !problem.isEmpty())
            QSKIP(qPrintable(problem));
    }

    EditorWindows w;
    w.prompts.fileAnswers = {path};
    trigger(w, "Load1");
    QCOMPARE(w.prompts.errors(), QStringList());
    QCOMPARE(w.window.document().levelFile(), path);
    w.prompts.asked.clear();

    for (const PictureOptions& chosenOptions : choice)
        w.prompts.pictureAnswers.append(chosenOptions);
    w.prompts.fileAnswers = {dir.filePath(chosen)};
    trigger(w, action.toLatin1().constData());

    // Refused before any question about overwriting, with the file named as the user chose it.
    const QString warning =
        QStringLiteral("warn: %1 is the level file open in the editor; the "
                       "export is not written over it.")
            .arg(choice.isEmpty() || !choice.first().allLevels || choice.first().sheet ? chosen
                                                                                       : levelFile);
    QCOMPARE(w.prompts.asked.last(), warning);
    QVERIFY(!w.prompts.asked.join(u'\n').contains(QStringLiteral("confirm: ")));
    QCOMPARE(readBytes(path), before);
    // Nothing else was written beside it either.
    QStringList expectedFiles{levelFile};
    if (!link.isEmpty())
        expectedFiles << chosen;
    expectedFiles.sort();
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name), expectedFiles);
    // The editor still holds the file as it read it: no change by another program to report.
    QCOMPARE(w.prompts.errors(), QStringList());
    QVERIFY(!w.window.document().isModified());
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
    EditorWindows w;
    loadThreeLevels(w, level);
    if (!showBall)
        hideBall(w);
    // Without this, a picture left by the row before could pass for the one copied now.
    QGuiApplication::clipboard()->clear();
    trigger(w, "CopyLevelPicture1");
    QCOMPARE(w.prompts.errors(), QStringList());
    const QImage copied = QGuiApplication::clipboard()->image();
    const LevelSet set = w.window.document().levelSetToSave();
    // The clipboard may hand the picture back in another pixel format, which alone would make the
    // images unequal. The scale is the command's own constant, as this command asks nothing.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             levelPicture(set.levels.at(level - 1), PictureCommands::clipboardScale, showBall));
    QCOMPARE(w.panel(1), QStringLiteral("copied the picture of level %1").arg(level));
}

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestPictureCommands)
#include "tst_picturecommands.moc"
