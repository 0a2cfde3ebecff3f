// SPDX-License-Identifier: GPL-2.0-or-later
// Export Pictures and Copy Level Picture from the window's menus, with the window's Show Ball, and
// the window and the progress window while the pictures are written.

#include "commands/activity.h"
#include "commands/picturecommands.h"
#include "levelfile/levelfilereader.h"
#include "render/levelpictures.h"
#include "testfiles.h"
#include "windowfixture.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>

using namespace krv;
using namespace krv::test;

class TestPictureMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void exportsTheCurrentLevel_data();
    void exportsTheCurrentLevel();
    void longExportKeepsTheWindowTurning_data();
    void longExportKeepsTheWindowTurning();
    void endingProgramLeavesNoPictures();
    void copiesTheLevelPicture_data();
    void copiesTheLevelPicture();
};

namespace {

const QString threeLevelsFile = QStringLiteral(KRV_TEST_DATA "/three-levels.z80");

PictureOptions options(bool allLevels, bool sheet, int scale) {
    PictureOptions chosen;
    chosen.allLevels = allLevels;
    chosen.sheet = sheet;
    chosen.scale = scale;
    return chosen;
}

/** Loads the three-level set into the window and shows level `level` (from 1). */
void loadThreeLevels(EditorWindows& w, int level) {
    w.window.openCommandLineFile({threeLevelsFile});
    QCOMPARE(w.prompts.errors(), QStringList());
    w.window.document().showLevel(level - 1);
}

void trigger(EditorWindows& w, const char* action) {
    w.find<QAction>(QString::fromLatin1(action))->trigger();
}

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
    QVERIFY(!boardView(w)->isBallShown());
}

} // namespace

void TestPictureMenu::exportsTheCurrentLevel_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("scale");
    QTest::addColumn<bool>("showBall");
    QTest::newRow("level 1 at 1x") << 1 << 1 << true;
    QTest::newRow("level 3 at 4x, no ball") << 3 << 4 << false;
}

void TestPictureMenu::exportsTheCurrentLevel() {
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
    QCOMPARE(w.prompts.asked,
             (QStringList{QStringLiteral("pictures: current files x1"), QStringLiteral("save: ")}));
    QCOMPARE(w.prompts.requests.last().title, QStringLiteral("Export Pictures"));
    QCOMPARE(w.prompts.requests.last().defaultSuffix, QStringLiteral("png"));
    const LevelSet set = w.window.document().levelSetToSave();
    QCOMPARE(pictureFile(path), levelPicture(set.levels.at(level - 1), scale, showBall));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("level.png")});
    QCOMPARE(w.panel(StatusBar::Panel::Message),
             QStringLiteral("exported the picture of level %1 to level.png").arg(level));
}

void TestPictureMenu::longExportKeepsTheWindowTurning_data() {
    QTest::addColumn<bool>("sheet");
    QTest::addColumn<int>("scale");
    QTest::newRow("a file for each of 255 levels") << false << 2;
    QTest::newRow("a sheet of 255 levels") << true << 1;
}

// The pictures are written off the window's thread: while they are, the window's event loop turns
// (a timer fires), the progress window is painted and its bar counts the files written.
void TestPictureMenu::longExportKeepsTheWindowTurning() {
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

// The program told to end (a termination signal ends every event loop) while the pictures are
// written: the export stops after the picture in hand, and puts none in place.
void TestPictureMenu::endingProgramLeavesNoPictures() {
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
    QVERIFY(!w.panel(StatusBar::Panel::Message).startsWith(QStringLiteral("exported")));
    // Every event loop started from now on would end at once, until the application's own loop
    // has run once. exit(), not quit(), which would ask the windows to close.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

void TestPictureMenu::copiesTheLevelPicture_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("showBall");
    QTest::newRow("level 1 with its ball") << 1 << true;
    QTest::newRow("level 3 without") << 3 << false;
}

void TestPictureMenu::copiesTheLevelPicture() {
    QFETCH(int, level);
    QFETCH(bool, showBall);
    EditorWindows w;
    loadThreeLevels(w, level);
    if (!showBall)
        hideBall(w);
    QGuiApplication::clipboard()->clear();
    trigger(w, "CopyLevelPicture1");
    QCOMPARE(w.prompts.errors(), QStringList());
    const QImage copied = QGuiApplication::clipboard()->image();
    const LevelSet set = w.window.document().levelSetToSave();
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
             levelPicture(set.levels.at(level - 1), PictureCommands::clipboardScale, showBall));
    QCOMPARE(w.panel(StatusBar::Panel::Message),
             QStringLiteral("copied the picture of level %1").arg(level));
}

QTEST_MAIN(TestPictureMenu)
#include "tst_picturemenu.moc"
