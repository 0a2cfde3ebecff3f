// SPDX-License-Identifier: GPL-2.0-or-later
#include "aboutdialog.h"
#include "brickpalette.h"
#include "commands/usersettings.h"
#include "errorbox.h"
#include "goldenimage.h"
#include "layoutchecks.h"
#include "levelfile/calculatorfile.h"
#include "levelfile/levelfilewriter.h"
#include "modalboxes.h"
#include "model/ballscale.h"
#include "qtprompts.h"
#include "render/boardcolors.h"
#include "render/brickimages.h"
#include "resourceimages.h"
#include "spinbutton.h"
#include "temphome.h"
#include "testfiles.h"
#include "uistyle.h"
#include "windowfixture.h"

#include <cmath>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTransform>
#include <QUrl>

using namespace krv;
using krv::test::cellName;
using krv::test::EditorWindows;
using krv::test::ModalBoxes;
using krv::test::writeBytes;

namespace {

// Drives the editor's main window with real mouse, key, drop and menu input and compares what it
// then shows, asks and stores. Most tests build a fresh EditorWindows, queue answers in its
// `prompts`, act through the helpers, then read the controls, the status bar panels, the document
// and `prompts.asked`, a log in which each question, warning and error is one prefixed line.
// Answers must be queued before the action that asks, because the dialogs are answered while that
// action runs. Settings, clipboard, application palette and build tools folder outlive a single
// window, so tests that touch them reset them first or afterwards. Two tests use the program's own
// message boxes instead, closed by queued ModalBoxes handlers.
const QString modifiedQuestion =
    QStringLiteral("askSave: File has been modified, do you want to save?");
// The prefix before the colon tells how the question was put: `confirm` is answered from
// `confirmAnswers`, while `askSave` takes its answer from `saveAnswers`. The line break inside the
// text is part of the comparison.
const QString lastLevelQuestion =
    QStringLiteral("confirm: You are at the last level, would you like to \r\nadd another?");
// What the log holds when a set without a level file of its own is saved: the save dialog opens
// with this name offered. A set that was loaded or saved before is written back without this line.
const QString firstSaveDialog = QStringLiteral("save: qkrvXXXX.z80");
/** The warning of Save & Compile when the user's build tools folder is empty, as here. */
QString devPacWarning() {
    // Messages show the folder as the platform writes paths, so the expected text needs the same
    // conversion or it would differ on Windows.
    const QString folder = QDir::toNativeSeparators(BuildCommands::userBuildToolsFolder());
    // The two halves are filled in separately and joined round the download address. Were `arg`
    // applied to the joined text, a percent sign followed by a digit in the address would be taken
    // for a place to fill.
    return QStringLiteral("warn: DevPac83 not found in %1\r\nif you need DevPac83 you can get it "
                          "at ")
               .arg(folder) +
           BuildCommands::defaultDownloadPage +
           QStringLiteral("\r\n\r\nPut DevPac83's zasm.bat with its other files, and TASM's "
                          "tasm.exe, into %1; File, Open Build Tools Folder opens it.")
               .arg(folder);
}

/** A drag of `path` from a file manager, over `pos` of the window, then dropped there. */
void dropFile(EditorWindows& w, const QString& path, QPoint pos) {
    // Lives on the stack: the drag events only point to it, and both are delivered before this
    // function returns.
    QMimeData data;
    // The address of a local file is what marks the drag as a file. `fromLocalFile` also escapes
    // characters that a path may hold but an address may not.
    data.setUrls({QUrl::fromLocalFile(path)});
    // File managers offer the path as text as well, which a text field would paste.
    data.setText(path);
    // `pos` counts from the client area, but the events go to the native window, whose origin is
    // the window's own corner, above the menu bar.
    const QPointF at = w.client()->mapTo(&w.window, pos);
    // The enter has to come before the drop: Qt settles on the receiving widget when the drag
    // enters and delivers the drop to that one. A drop sent alone would reach nobody.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.window.windowHandle(), &enter);
    // Delivered synchronously, so when `sendEvent` returns, the questions have been asked and a
    // file that was accepted has been loaded. Callers can check the result at once.
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w.window.windowHandle(), &drop);
}

// Indexed by picture number, from left to right in the palette: entry 2 is btnCross and stands at
// x = 2 * 39 = 78. `imageToCell` turns the index into a CellKind. The array has cellKindCount
// places, so a kind added without a name here leaves a null pointer at the end, which the loops
// over the names would follow.
const char* const paletteNames[cellKindCount] = {
    "btnNone", "btnBlocker", "btnCross", "btnFlip", "btnKey",   "btnLock",  "btnChHole",
    "btnHole", "btnChSpot",  "btnSpot",  "btnLast", "btnBlank", "btnSlash", "btnChSlash",
};

// Gives the centre in the coordinates of the widget's parent. That suits `clickAt`, which counts
// from the client area, only for widgets standing directly in the client area; a button inside the
// palette or the spin button has to be mapped instead.
QPoint centreOf(QWidget* widget) {
    return widget->geometry().center();
}

// Returns the names in palette order, not just the first one found, so that comparing with a
// one-name list proves both that the right button is down and that no other stayed down with it.
QStringList pressedPaletteButtons(EditorWindows& w) {
    QStringList pressed;
    for (const char* name : paletteNames) {
        if (w.find<QToolButton>(QString::fromLatin1(name))->isChecked())
            pressed << QString::fromLatin1(name);
    }
    return pressed;
}

// Counts the cells of the board that are not None, each comparison adding 0 or 1. A test can so
// tell one painted cell from two without knowing which cells they are. It sees the shown board
// only, not the other levels.
int paintedCells(const LevelSetDocument& document) {
    int painted = 0;
    for (CellKind kind : document.board())
        painted += kind != CellKind::None;
    return painted;
}

} // namespace

// QtTest runs the private slots in the order they are declared here, and calls a slot ending in
// `_data` first to fill the rows its partner fetches. The order matters where tests share the
// temporary home: `commandsSayWhatTheyDid` puts build tools there and `shortcutsWinOverTextFields`
// later needs them gone. A new test needs its slot here, or it is never run.
class TestMainWindow : public QObject {
    Q_OBJECT

public:
    // Saving and loading fill the recent files of the user's settings.
    static void initMain() { krv::test::useTemporaryHome(); }

private Q_SLOTS:
    void tabOrder();
    void commandsSayWhatTheyDid_data();
    void commandsSayWhatTheyDid();
    void textFieldsByKeyboard_data();
    void textFieldsByKeyboard();
    void openedFromTheFileManager_data();
    void openedFromTheFileManager();
    void openBuildToolsFolder();
    void paletteByKeyboard();
    void accessibleNames_data();
    void accessibleNames();
    void contrast_data();
    void contrast();
    void keyboardOnlyLevel();
    void frame();
    void programIcon_data();
    void programIcon();
    void extensionArrow();
    void labels_data();
    void labels();
    void controlsInsideWindow();
    void controlsDoNotOverlap();
    void looksAsItAlwaysDid();
    void captionsFit();
    void startState();
    void cellsLineUpWithMarker();
    void paletteButton_data();
    void paletteButton();
    void clickPaintsCell_data();
    void clickPaintsCell();
    void cellShowsItsPicture();
    void overlapStripPaintsOneCell();
    void ballMarkerTakesPresses();
    void menu_data();
    void menu();
    void shortcutsWinOverTextFields_data();
    void shortcutsWinOverTextFields();
    void fileMenuAccessLetters();
    void recentFilesMenu();
    void droppedFileLoads_data();
    void droppedFileLoads();
    void unopenablePathSaysWhatItIs_data();
    void unopenablePathSaysWhatItIs();
    void buildToolsFolderItem();
    void closing_data();
    void closing();
    void levelButtons();
    void spinButtonRepeats();
    void heldSpinButtonAsksOnce();
    void failedActionShowsErrorBox();
    void badBallTextBlocksOnlyWhatStoresIt_data();
    void badBallTextBlocksOnlyWhatStoresIt();
    void badBallTextWithTheRealBoxes_data();
    void badBallTextWithTheRealBoxes();
    void aboutBox();
    void hourglassWhileSaving();
    void commandLineFile();
    void commandLineFileFails();
};

void TestMainWindow::frame() {
    EditorWindows w;
    QCOMPARE(w.window.windowTitle(), QStringLiteral("TI-83 Karvelin Level Editor"));
    QCOMPARE(w.client()->size(), QSize(546, 277));
    // Only x is compared: the client area starts at the left edge, while its y depends on the
    // height of the menu bar, which varies with font and style.
    QCOMPARE(w.client()->mapTo(&w.window, QPoint(0, 0)).x(), 0);
    // Equal smallest and largest sizes are what make the window impossible to resize. The fixed
    // positions that other tests rely on hold because of it.
    QCOMPARE(w.window.minimumSize(), w.window.maximumSize());
    QVERIFY(!(w.window.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(w.window.windowFlags() & Qt::WindowMinimizeButtonHint);
    // The window's face is the application palette's.
    QCOMPARE(w.client()->palette().color(QPalette::Window),
             QApplication::palette().color(QPalette::Window));
    QVERIFY(!w.window.windowIcon().isNull());
    // The literal is joined with KRV_VERSION by the compiler, so the macro must expand to a quoted
    // string.
    QCOMPARE(w.find<QLabel>(QStringLiteral("VersionLabel1"))->text(),
             QStringLiteral("KRV Version: " KRV_VERSION));
}

// The sizes stand on both sides of the step between the two pictures: 32 is still served by the
// small one, 33 is the first size that needs the large one.
void TestMainWindow::programIcon_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("picture");
    QTest::newRow("16") << 16 << QStringLiteral(":/krv/icon.png");
    QTest::newRow("32") << 32 << QStringLiteral(":/krv/icon.png");
    QTest::newRow("33") << 33 << QStringLiteral(":/krv/icon-256.png");
    QTest::newRow("64") << 64 << QStringLiteral(":/krv/icon-256.png");
    QTest::newRow("256") << 256 << QStringLiteral(":/krv/icon-256.png");
}

void TestMainWindow::programIcon() {
    // Each size is drawn from the smallest picture at least as large; only the small one is
    // offered to the window system.
    QFETCH(int, size);
    QFETCH(QString, picture);
    // The qualification is needed: inside this method the plain name means the test slot itself.
    const QIcon icon = krv::programIcon();
    QVERIFY(!icon.isNull());
    // Although sizes up to 256 can be drawn, the icon announces 32 by 32 only. A window system
    // that picks from the announced sizes thus gets the small picture.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
    // The expected image is made the same way as the icon's is meant to be: one smooth scaling
    // straight from the picture. Scaling twice, or from the other picture, gives other pixels and
    // fails the exact comparison below.
    const QImage expected = resourcePixmap(picture)
                                .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                .toImage();
    // Scaling keeps the proportions, so this fails if the picture in the resources is not square,
    // before the comparison with the icon could mislead.
    QCOMPARE(expected.size(), QSize(size, size));
    QCOMPARE(icon.actualSize(QSize(size, size)), QSize(size, size));
    // The icon may hand out another pixel format than the scaled picture; images are compared
    // after bringing both to one format, so that only the drawing decides.
    QCOMPARE(icon.pixmap(QSize(size, size)).toImage().convertToFormat(expected.format()), expected);
}

void TestMainWindow::extensionArrow() {
    // Two chevrons in the colour of button text, pointing right or down.
    const QColor text = QApplication::palette().color(QPalette::ButtonText);
    // Index 0 takes the arrow to the right, index 1 the one pointing down, following the order of
    // the loop.
    QImage shapes[2];
    int index = 0;
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QImage image = extensionArrowIcon(orientation).pixmap(QSize(16, 16)).toImage();
        QCOMPARE(image.size(), QSize(16, 16));
        int drawn = 0;
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // Only nearly opaque pixels are judged. Those at the edges of a stroke are partly
                // transparent, and their stored colour may be rounded.
                if (pixel.alpha() > 200) {
                    ++drawn;
                    // `rgb()` leaves the transparency out, so a pixel with alpha 220 still matches
                    // the opaque palette colour.
                    QCOMPARE(pixel.rgb(), text.rgb());
                }
            }
        }
        // Without this an empty icon would pass, as the colour check above would have met no pixel
        // at all.
        QVERIFY(drawn > 10);
        shapes[index++] = image;
    }
    // The downward arrow is the one to the right turned a quarter.
    QVERIFY(shapes[0] != shapes[1]);
    // With y growing downwards a positive angle turns clockwise, so minus 90 degrees brings the
    // downward arrow back to the right.
    const QImage turnedBack = shapes[1].transformed(QTransform().rotate(-90));
    int differing = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            differing += (turnedBack.pixelColor(x, y).alpha() > 200) !=
                         (shapes[0].pixelColor(x, y).alpha() > 200);
    }
    // Four of the 256 pixels may differ, for rounding when the strokes are drawn in the other
    // direction. An arrow that was not turned, or turned the wrong way, would differ in far more.
    QVERIFY2(differing <= 4, qPrintable(QString::number(differing)));
}
void TestMainWindow::labels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label1") << "Label1"
                            << "Level File Name";
    QTest::newRow("Label2") << "Label2"
                            << "Ball X";
    QTest::newRow("Label3") << "Label3"
                            << "Ball Y";
    QTest::newRow("Label4") << "Label4"
                            << "x 100";
    QTest::newRow("Label5") << "Label5"
                            << "Points to new Life";
    QTest::newRow("Label6") << "Label6"
                            << "x 30";
    QTest::newRow("Label7") << "Label7"
                            << "Bonus Points";
    // The space after the colon belongs to the caption; the level counter, `lblCurLevel`, is a
    // label of its own.
    QTest::newRow("Label8") << "Label8"
                            << "level: ";
}

void TestMainWindow::labels() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    EditorWindows w;
    auto* label = w.find<QLabel>(name);
    QVERIFY(label);
    QCOMPARE(label->text(), text);
}

// Every control stands in the client area, and what it shows lies wholly inside the window.
void TestMainWindow::controlsInsideWindow() {
    EditorWindows w;
    // These are object names, by which the tests find controls. Renaming one in the window breaks
    // the lookup here and in the tests that use the same name.
    const char* const names[] = {"ToolBar1",      "Bevel1",      "Bevel2",       "Bevel3",
                                 "Bevel4",        "Bevel5",      "Bevel6",       "Label1",
                                 "Label2",        "Label3",      "Label4",       "Label5",
                                 "Label6",        "Label7",      "Label8",       "lblCurLevel",
                                 "VersionLabel1", "Image1",      "chkFlipBreak", "chkLoopLevels",
                                 "spnNewLife",    "spnBonus",    "edtLevelName", "chkShowball",
                                 "edtBallX",      "edtBallY",    "Button1",      "SpinButton1",
                                 "btnAddLevel",   "btnDelLevel", "stat",         "board"};
    // Taken from the client area, so that a control which exists somewhere in the window but was
    // given another parent is still reported.
    const QList<QWidget*> controls = krv::test::controlsIn(w.client());
    for (const char* name : names) {
        QWidget* control = w.find(QString::fromLatin1(name));
        // The failure prints the name of the control, as the loop would otherwise not tell which
        // of them was missing.
        QVERIFY2(control && controls.contains(control), name);
    }
    // The skip comes after the check of the names: whether a control exists does not depend on
    // fonts, so that half runs on machines without one too. Only the measuring of captions below
    // needs a font.
    if (const char* reason = krv::test::noFontToMeasureWith())
        QSKIP(reason);
    const QStringList outside = krv::test::controlsOutside(w.client());
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral(", "))));
}

// No control hides part of another: two controls do not meet, and a control meeting a bevel
// stands wholly inside it.
void TestMainWindow::controlsDoNotOverlap() {
    if (const char* reason = krv::test::noFontToMeasureWith())
        QSKIP(reason);
    // The helper returns a text for each meeting it finds, so one failing run names them all
    // instead of stopping at the first.
    EditorWindows w;
    const QStringList overlapping = krv::test::overlappingControls(w.client());
    QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral(", "))));
}

// The whole window at scale 1 with a level set loaded, against the picture taken when its layout
// was last checked by eye. Small differences of the fonts' antialiasing pass; a control moved,
// resized or drawn otherwise does not. On failure the picture taken is written to the temporary
// folder and the failure names it. To take a new picture after a change of the layout, run
//   KRV_UPDATE_GOLDEN=1 QT_QPA_PLATFORM=offscreen build-test/tests/ui/tst_mainwindow
//       looksAsItAlwaysDid
// and look at tests/data/main-window.png before committing it. The version's text is left out,
// as it changes with every release.
void TestMainWindow::looksAsItAlwaysDid() {
    // The picture was taken with the font the window chooses where Liberation Sans is installed
    // (Debian's fonts-liberation); another font draws every caption otherwise.
    const QString goldenFont = QStringLiteral("Liberation Sans");
#ifdef Q_OS_WIN
    QSKIP("the picture was drawn by FreeType on Linux; Windows draws the same font otherwise");
#endif
    // Built before the skips below, because one of them asks for the font that the window has
    // chosen for itself.
    EditorWindows w;
    // Drawn by the offscreen platform, with FreeType; Windows draws the same font otherwise.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen"))
        QSKIP(qPrintable(QStringLiteral("the picture is the offscreen platform's, not %1's")
                             .arg(QGuiApplication::platformName())));
    if (QFontInfo(w.window.font()).family() != goldenFont)
        QSKIP(qPrintable(QStringLiteral("the window's font is %1, not %2")
                             .arg(QFontInfo(w.window.font()).family(), goldenFont)));
    // A loaded set fills the board and the fields, so that cells, numbers and captions all take
    // part in the comparison.
    w.window.openCommandLineFile({QStringLiteral(KRV_TEST_DATA "/three-levels.z80")});
    QCOMPARE(w.prompts.errors(), QStringList());
    // The progress window had the keyboard while it showed; the window system gives it back.
    QTRY_VERIFY(w.window.isActiveWindow());
    // At another scale the grabbed image has another size in pixels, and comparing it with the
    // stored picture would say nothing about the layout.
    QCOMPARE(w.window.devicePixelRatio(), 1.0);
    const QImage actual = w.window.grab().toImage();
    auto* version = w.find(QStringLiteral("VersionLabel1"));
    // In the coordinates of the grabbed image, which start at the window's corner, whereas the
    // label's own position counts from the client area.
    const QRect versionRect(version->mapTo(&w.window, QPoint(0, 0)), version->size());
    // Filled by the comparison below with the place of the picture written on failure, so the call
    // must be finished before the message that uses it is put together.
    QString where;
    // The count is judged afterwards against a whole-number share of the window. The client area
    // alone, 546 by 277, has 151242 pixels and would allow 151; the menu bar adds a few. A caption
    // moved by one pixel can easily change more than that.
    const int apart = krv::test::pixelsApartFromGolden(actual, QStringLiteral("main-window.png"),
                                                       24, where, {versionRect});
    // At most one pixel in 1000 may differ.
    QVERIFY2(apart <= actual.width() * actual.height() / 1000,
             qPrintable(QStringLiteral("%1 pixels differ; the window as drawn now is in %2")
                            .arg(apart)
                            .arg(where)));
}

// Every caption can be read whole in the place the layout gives its control.
void TestMainWindow::captionsFit() {
    if (const char* reason = krv::test::noFontToMeasureWith())
        QSKIP(reason);
    EditorWindows w;
    // Unlike the check against the stored picture, this holds for whatever font the machine has,
    // since it measures the captions with the font in use.
    const QStringList cut = krv::test::cutCaptions(w.client());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
}

// Fixes what a new set looks like before any input. Other tests build on these values: level 1 of
// 1, the ball at 5, 5 and the tool that paints nothing.
void TestMainWindow::startState() {
    EditorWindows w;
    // A list with one name proves that the other buttons are up as well.
    QCOMPARE(pressedPaletteButtons(w), QStringList{QStringLiteral("btnNone")});
    // A new set counts as unchanged although it has no file yet, which is why closing an untouched
    // window asks nothing.
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("new level file created"));
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("1/1"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallX"))->text(), QStringLiteral("5"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallY"))->text(), QStringLiteral("5"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtLevelName"))->text(), QStringLiteral("unnamed"));
    QCOMPARE(w.find<QSpinBox>(QStringLiteral("spnNewLife"))->value(), 1);
    QCOMPARE(w.find<QSpinBox>(QStringLiteral("spnBonus"))->value(), 1);
    QVERIFY(w.find<QCheckBox>(QStringLiteral("chkFlipBreak"))->isChecked());
    QVERIFY(!w.find<QCheckBox>(QStringLiteral("chkLoopLevels"))->isChecked());
    QVERIFY(w.find<QCheckBox>(QStringLiteral("chkShowball"))->isChecked());
    // Column 5 and row 5: 14.5 pixels across, rounded to the even 14, and 11.65 down.
    QCOMPARE(ballGeometry(w), QRect(15 + 14, 60 + 12, 10, 10));
    QVERIFY(boardView(w)->isBallShown());
    QVERIFY(!boardView(w)->isMoveBallMode());
    // The wait window exists beside the main window from the start, but is shown only while
    // something is being done.
    QVERIFY(!w.frmWait.isVisible());
}

// The cells tile the board from its corner, and the ball marker's scale runs over the same cells:
// a ball placed at a cell's corner shows its marker there, within the scale's rounding.
void TestMainWindow::cellsLineUpWithMarker() {
    EditorWindows w;
    BoardView* board = boardView(w);
    QCOMPARE(board->parentWidget(), w.client());
    // `boardRect()` counts from the board widget's corner. Adding the widget's position brings it
    // to the client area, which is valid because the line above checked that the client area is
    // the parent.
    const QRect boardRect = board->boardRect().translated(board->pos());
    QVERIFY(w.find(QStringLiteral("Bevel6"))->geometry().contains(boardRect));
    // Starts as a null rectangle, which uniting ignores, so after the loop it is the smallest
    // rectangle round all cells.
    QRect cells;
    for (int index = 0; index < boardCells; ++index) {
        QCOMPARE(cellGeometry(w, index), boardCellRect(index).translated(boardRect.topLeft()));
        cells |= cellGeometry(w, index);
    }
    QCOMPARE(cells.topLeft(), boardRect.topLeft());
    // Width and corner must agree exactly, the height only by lying inside: the cells need not
    // reach the bottom edge of the board.
    QCOMPARE(cells.width(), boardRect.width());
    QVERIFY(boardRect.contains(cells));

    // The ball is set through the document, not by clicking, to reach exact columns and rows. The
    // marker follows the document.
    LevelSetDocument& document = w.window.document();
    document.setBall(0, 0);
    QCOMPARE(ballGeometry(w), QRect(cells.topLeft(), QSize(ballMarkerSize, ballMarkerSize)));
    // At the largest column and row only the marker's corner has to be on the board; the marker is
    // 10 pixels wide and may reach past the edge.
    document.setBall(maxBallColumn, maxBallRow);
    QVERIFY(boardRect.contains(ballGeometry(w).topLeft()));
    for (int index = 0; index < boardCells; ++index) {
        const QPoint corner = cellGeometry(w, index).topLeft() - boardRect.topLeft();
        // Goes there and back: a cell's corner in pixels becomes a ball column and row, and the
        // marker shows where these lie in pixels. A ball column is 2.9 pixels wide (5 columns make
        // 14.5) and a row 2.33, so a corner need not fall on a step, hence the two pixels allowed.
        document.setBall(boardToBallColumn(corner.x()), boardToBallRow(corner.y()));
        const QPoint apart = ballGeometry(w).topLeft() - cellGeometry(w, index).topLeft();
        QVERIFY2(qAbs(apart.x()) <= 2 && qAbs(apart.y()) <= 2,
                 qPrintable(QStringLiteral("cell %1: the marker is %2, %3 pixels off")
                                .arg(index)
                                .arg(apart.x())
                                .arg(apart.y())));
    }
    // The board stands in front of its frame.
    const QObjectList order = w.client()->children();
    QVERIFY(order.indexOf(w.find(QStringLiteral("Bevel6"))) < order.indexOf(board));
}

void TestMainWindow::paletteButton_data() {
    QTest::addColumn<int>("image");
    // One row for each picture, named after its button, so a failure tells which button it was.
    for (int image = 0; image < cellKindCount; ++image)
        QTest::newRow(paletteNames[image]) << image;
}

void TestMainWindow::paletteButton() {
    QFETCH(int, image);
    EditorWindows w;
    const QString name = QString::fromLatin1(paletteNames[image]);
    auto* button = w.find<QToolButton>(name);
    QVERIFY(button);
    QCOMPARE(button->parentWidget(), w.find(QStringLiteral("ToolBar1")));
    QCOMPARE(button->width(), 39);
    QCOMPARE(button->height(), 38);
    // The buttons stand side by side without gaps: picture 3 begins at 117, and the 14 named
    // buttons fill 14 * 39 = 546 pixels, the full width of the client area.
    QCOMPARE(button->x(), 39 * image);
    // The button shows neither text nor hint. What it picks is told through its accessible name,
    // which `accessibleNames` checks.
    QVERIFY(button->text().isEmpty());
    QVERIFY(button->toolTip().isEmpty());
    QCOMPARE(button->iconSize(), QSize(32, 32));
    // The brick on the board's own ground, as the board shows it.
    QImage onBoard(32, 32, QImage::Format_ARGB32);
    // The brick pictures have transparent parts, so the ground has to be filled before drawing.
    // Without it the new image would hold undefined pixels.
    onBoard.fill(formColor());
    {
        // The inner block ends the painter before the image is compared; an image should not be
        // read while a painter is still at work on it.
        QPainter painter(&onBoard);
        painter.drawPixmap(0, 0, brickPixmap(image));
    }
    QCOMPARE(button->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
             onBoard);

    // Whatever was pressed before, the button clicked is the one pressed after.
    clickControl(w, QStringLiteral("btnLock"));
    // Mapped from the button itself, because it stands inside the palette and its geometry
    // therefore does not count from the client area.
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {},
                      button->mapTo(&w.window, button->rect().center()));
    QCOMPARE(pressedPaletteButtons(w), QStringList{name});
    // The index in the palette and the CellKind are different numberings, so the button is checked
    // to choose the kind its picture stands for.
    QCOMPARE(w.find<BrickPalette>(QStringLiteral("ToolBar1"))->chosenKind(), imageToCell(image));
    // Choosing a tool changes the editor, not the level set, so it must not bring up the question
    // about unsaved changes later.
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
}

// A cell name holds the row, counted from 0, and the column, counted from 1, on a board eight
// cells wide. So dia34 is index 3 * 8 + 3 = 27, dia01 is 0 and dia98, the last corner, is 9 * 8 +
// 7 = 79. The kind goes through the table as an int and is cast back in the test.
void TestMainWindow::clickPaintsCell_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    // Painting None on an empty cell changes no cell, yet marks the set as modified. Several tests
    // use such a click as the shortest way to an unsaved change.
    QTest::newRow("nothing, still an edit") << "btnNone"
                                            << "dia55" << 44 << int(CellKind::None);
    QTest::newRow("a lock on dia34") << "btnLock"
                                     << "dia34" << 27 << int(CellKind::Lock);
    QTest::newRow("a key in the last corner") << "btnKey"
                                              << "dia98" << 79 << int(CellKind::Key);
    QTest::newRow("top left") << "btnChSlash"
                              << "dia01" << 0 << int(CellKind::ChSlash);
    QTest::newRow("top right") << "btnLast"
                               << "dia08" << 7 << int(CellKind::Last);
    QTest::newRow("bottom left") << "btnBlocker"
                                 << "dia91" << 72 << int(CellKind::Blocker);
}

void TestMainWindow::clickPaintsCell() {
    QFETCH(QString, tool);
    QFETCH(QString, cell);
    QFETCH(int, index);
    QFETCH(int, kind);
    EditorWindows w;
    clickControl(w, tool);
    clickControl(w, cell);
    const LevelSetDocument& document = w.window.document();
    QCOMPARE(int(document.board()[index]), kind);
    // The count catches a click that paints a neighbour as well; the index alone would not show
    // it. For the None row the board stays empty, so 0 is expected.
    QCOMPARE(paintedCells(document), CellKind(kind) == CellKind::None ? 0 : 1);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
}

// What the window shows in dia34 after a lock is painted there is the padlock picture's middle
// band over the board's grey.
void TestMainWindow::cellShowsItsPicture() {
    EditorWindows w;
    clickControl(w, QStringLiteral("btnLock"));
    clickControl(w, QStringLiteral("dia34"));

    // The keyboard cursor, drawn while the board has the focus, is no part of the cell.
    boardView(w)->clearFocus();
    // Taken from the client area, so that the cell's geometry, which counts from there, can be
    // used on the image unchanged.
    const QImage shown = w.client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Keeps the transparency, by which the loop decides whether brick or ground must be seen at a
    // pixel.
    const QImage picture =
        brickPixmap(cellToImage(CellKind::Lock)).toImage().convertToFormat(QImage::Format_ARGB32);
    const QPoint cell = controlGeometry(w, QStringLiteral("dia34")).topLeft();
    int black = 0;
    // The strips that the neighbours overlap are left out.
    for (int y = 1; y < 15; ++y) {
        for (int x = 2; x < 30; ++x) {
            // Decides for each pixel between the two possible colours: where the picture is more
            // than half opaque its own colour is expected, elsewhere the ground.
            const QColor expected = qAlpha(picture.pixel(x, y + 8)) > 128
                                        ? QColor(picture.pixel(x, y + 8))
                                        : QColor(192, 192, 192);
            const QColor actual = shown.pixelColor(cell + QPoint(x, y));
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            black += expected == Qt::black;
        }
    }
    // Guards against an empty comparison: had the picture been blank, each pixel would match the
    // ground and the loop would pass.
    QVERIFY(black > 100);
}

// Neighbouring cells overlap by two pixels; a press there paints one of them, never both.
void TestMainWindow::overlapStripPaintsOneCell() {
    EditorWindows w;
    clickControl(w, QStringLiteral("btnBlank"));
    const QRect left = controlGeometry(w, QStringLiteral("dia34"));
    // `right()` is the last pixel column that still belongs to the rectangle, so the press lies in
    // dia34 and in the strip shared with dia35.
    clickAt(w, QPoint(left.right(), left.center().y()));
    const LevelSetDocument& document = w.window.document();
    QCOMPARE(paintedCells(document), 1);
    // Index 27 is dia34 and 28 is dia35. Which of the two gets the press is left open; the count
    // above already rules out both.
    QVERIFY(document.board()[27] == CellKind::Blank || document.board()[28] == CellKind::Blank);
}

void TestMainWindow::ballMarkerTakesPresses() {
    EditorWindows w;
    // A tool that paints something is needed: with btnNone a press that went through to the cell
    // would leave the count at 0 all the same.
    clickControl(w, QStringLiteral("btnLock"));
    const QRect ball = ballGeometry(w);
    const QPoint inside = ball.center();
    clickAt(w, inside);
    QCOMPARE(paintedCells(w.window.document()), 0);
    // The panel proves more than the count: the press on the marker did not even count as an edit.
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));

    // Just beside the marker, the cell under it is painted.
    clickAt(w, ball.topLeft() - QPoint(2, 0));
    QCOMPARE(paintedCells(w.window.document()), 1);

    // With the marker hidden, the cell beneath its square can be painted.
    clickControl(w, QStringLiteral("chkShowball"));
    QVERIFY(!boardView(w)->isBallShown());
    clickAt(w, inside);
    QCOMPARE(paintedCells(w.window.document()), 2);
    // The middle of the marker lies over index 8, the first cell of the second row (dia11). The
    // cell painted beside the marker before was another one, so the count went from 1 to 2.
    QCOMPARE(w.window.document().board()[8], CellKind::Lock);
}

void TestMainWindow::menu_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("New1") << "New1"
                          << "&New" << QKeySequence(Qt::CTRL | Qt::Key_N);
    QTest::newRow("Load1") << "Load1"
                           << "&Load" << QKeySequence(Qt::CTRL | Qt::Key_L);
    QTest::newRow("Save1") << "Save1"
                           << "&Save" << QKeySequence(Qt::CTRL | Qt::Key_S);
    QTest::newRow("SaveAs1") << "SaveAs1"
                             << "Save &As..." << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    // A doubled ampersand shows as one in the menu, and a single one marks the access letter. The
    // caption reads "Save & Compile" with C underlined.
    QTest::newRow("SaveCompile1") << "SaveCompile1"
                                  << "Save && &Compile" << QKeySequence(Qt::CTRL | Qt::Key_C);
    QTest::newRow("Export1") << "Export1"
                             << "E&xport for Calculator..." << QKeySequence(Qt::CTRL | Qt::Key_E);
    // An empty key sequence states that the item has no shortcut; the test compares it like the
    // others, so giving the item a key makes this row fail.
    QTest::newRow("ExportPictures1") << "ExportPictures1"
                                     << "Export &Pictures..." << QKeySequence();
    QTest::newRow("CopyLevelPicture1") << "CopyLevelPicture1"
                                       << "Copy Level &Picture" << QKeySequence();
    QTest::newRow("BuildToolsFolder1") << "BuildToolsFolder1"
                                       << "&Build Tools Folder..." << QKeySequence();
    QTest::newRow("Exit1") << "Exit1"
                           << "&Exit" << QKeySequence(Qt::ALT | Qt::Key_F4);
    QTest::newRow("About1") << "About1"
                            << "About" << QKeySequence();
    QTest::newRow("Undo1") << "Undo1"
                           << "&Undo" << QKeySequence(Qt::CTRL | Qt::Key_Z);
    QTest::newRow("Redo1") << "Redo1"
                           << "&Redo" << QKeySequence(Qt::CTRL | Qt::Key_Y);
    QTest::newRow("ImportCalculator1") << "ImportCalculator1"
                                       << "&Import Calculator File..." << QKeySequence();
    QTest::newRow("OpenBuildToolsFolder1") << "OpenBuildToolsFolder1"
                                           << "&Open Build Tools Folder" << QKeySequence();
    QTest::newRow("LevelSetName1") << "LevelSetName1"
                                   << "Level Set &Name" << QKeySequence(Qt::ALT | Qt::Key_N);
    QTest::newRow("BallX1") << "BallX1"
                            << "Ball &X" << QKeySequence(Qt::ALT | Qt::Key_X);
    QTest::newRow("BallY1") << "BallY1"
                            << "Ball &Y" << QKeySequence(Qt::ALT | Qt::Key_Y);
}

void TestMainWindow::menu() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);
    EditorWindows w;
    const QList<QAction*> menus = w.window.menuBar()->actions();
    QStringList titles;
    for (QAction* menu : menus)
        titles << menu->text();
    QCOMPARE(titles, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                  QStringLiteral("&Level"), QStringLiteral("&Help")}));
    // Built in the menu's own order, with a dash for a separator, so that an item moved, added or
    // lost shows in one comparison.
    QStringList file;
    const QList<QAction*> items = menus[0]->menu()->actions();
    for (QAction* item : items)
        file << (item->isSeparator() ? QStringLiteral("-") : item->objectName());
    QCOMPARE(file, QStringLiteral("New1 Load1 OpenRecent1 Save1 SaveAs1 SaveCompile1 Export1 "
                                  "ExportPictures1 ImportCalculator1 BuildToolsFolder1 "
                                  "OpenBuildToolsFolder1 - "
                                  "Exit1")
                       .split(QLatin1Char(' ')));
    QStringList help;
    for (QAction* item : menus.last()->menu()->actions())
        help << item->objectName();
    QCOMPARE(help, (QStringList{QStringLiteral("UserGuide1"), QStringLiteral("About1")}));

    auto* action = w.find<QAction>(name);
    QVERIFY(action);
    QCOMPARE(action->text(), caption);
    // `shortcut()` gives only the first key of an action, the one the menu displays. Further keys
    // are looked up in `shortcuts()` below.
    QCOMPARE(action->shortcut(), shortcut);
    // The usual keys stand beside the menu's own.
    const QMap<QString, QKeySequence> alternates{
        {QStringLiteral("Load1"), QKeySequence(Qt::CTRL | Qt::Key_O)},
        {QStringLiteral("Exit1"), QKeySequence(Qt::CTRL | Qt::Key_Q)}};
    if (alternates.contains(name))
        QVERIFY(action->shortcuts().contains(alternates.value(name)));
}

// Four fields times six keys give 24 rows. Each row states the questions in order, whether a file
// appears on disk, and what the state panel says afterwards. The rows for Ctrl+C matter most: a
// text field with selected text would itself take that key as copy.
void TestMainWindow::shortcutsWinOverTextFields_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("modified");
    for (const char* field : {"edtBallX", "edtBallY", "edtLevelName", "spnNewLife"}) {
        const QByteArray f(field);
        QTest::newRow(f + " Ctrl+S") << field << QKeySequence(Qt::CTRL | Qt::Key_S)
                                     << QStringList{firstSaveDialog} << true << "Up To Date";
        // Ctrl+C is Save & Compile. The set is saved before the build tools are looked for, so the
        // file exists and the state is Up To Date although the build then ends in a warning.
        QTest::newRow(f + " Ctrl+C")
            << field << QKeySequence(Qt::CTRL | Qt::Key_C)
            << QStringList{firstSaveDialog, devPacWarning()} << true << "Up To Date";
        // The desktop's usual keys, beside the menu's own.
        QTest::newRow(f + " Ctrl+O")
            << field << QKeySequence(Qt::CTRL | Qt::Key_O)
            << QStringList{modifiedQuestion, QStringLiteral("open: ")} << false << "Modified";
        QTest::newRow(f + " Ctrl+Shift+S")
            << field << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)
            << QStringList{firstSaveDialog} << true << "Up To Date";
        QTest::newRow(f + " Ctrl+L")
            << field << QKeySequence(Qt::CTRL | Qt::Key_L)
            << QStringList{modifiedQuestion, QStringLiteral("open: ")} << false << "Modified";
        // The question is answered with No, so the edit is dropped and the new set starts
        // unchanged, which is why nothing is saved and the state is Up To Date.
        QTest::newRow(f + " Ctrl+N") << field << QKeySequence(Qt::CTRL | Qt::Key_N)
                                     << QStringList{modifiedQuestion} << false << "Up To Date";
    }
}

void TestMainWindow::shortcutsWinOverTextFields() {
    QFETCH(QString, field);
    QFETCH(QKeySequence, key);
    QFETCH(QStringList, asked);
    QFETCH(bool, saved);
    QFETCH(QString, modified);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("castle.z80"));
    EditorWindows w;
    // These keys end in an open dialog, the others in a save dialog or none. An open dialog must
    // be cancelled here, as no file exists at `path`.
    const bool opens =
        key == QKeySequence(Qt::CTRL | Qt::Key_L) || key == QKeySequence(Qt::CTRL | Qt::Key_O);
    // An empty answer stands for a dialog that was cancelled. After Load's dialog is cancelled the
    // edited set stays, hence Modified in those rows.
    w.prompts.fileAnswers = {opens ? QString() : path};
    // Used only by the rows whose key asks about unsaved changes; in the others the answer stays
    // in the queue.
    w.prompts.saveAnswers = {Prompts::Answer::No};

    QWidget* control = w.find(field);
    clickAt(w, centreOf(control));
    QVERIFY(control->hasFocus());
    // An edit in the field, then all of its text selected, as before a copy.
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        // A spin field is changed with the arrow key, while a text field takes a typed digit.
        // Either way the set is modified before the shortcut is sent.
        QTest::keyClick(control, Qt::Key_Up);
        spin->selectAll();
    } else {
        QTest::keyClicks(control, QStringLiteral("7"));
        qobject_cast<QLineEdit*>(control)->selectAll();
    }
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    // A known text on the clipboard shows later whether the field has copied its selection over
    // it.
    QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));

    // Sent to the field that has the focus, so the field could claim the key. Sending it to the
    // window would not test that contest.
    QTest::keySequence(w.window.focusWidget(), key);

    QCOMPARE(w.prompts.asked, asked);
    QCOMPARE(QFile::exists(path), saved);
    QCOMPARE(w.panel(StatusBar::Panel::State), modified);
    // If Ctrl+C had reached the field as copy, the selected text would stand here instead.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
    QCOMPARE(w.prompts.errors(), QStringList());
}

// Each item of the File menu has its own access letter, so Alt+F then E reaches Exit.
void TestMainWindow::fileMenuAccessLetters() {
    EditorWindows w;
    QMenu* file = w.window.menuBar()->actions().value(0)->menu();
    QSet<QChar> letters;
    const QList<QAction*> items = file->actions();
    for (QAction* item : items) {
        if (item->isSeparator())
            continue;
        // Removes the doubled ampersands first, as they mark no letter: "Save && &Compile" becomes
        // "Save  &Compile", and the one left stands before C.
        const QString text = QString(item->text()).remove(QStringLiteral("&&"));
        const qsizetype amp = text.indexOf(u'&');
        QVERIFY2(amp >= 0, qPrintable(item->text()));
        // Compared in lower case, since the menu does not tell capitals from small letters. Export
        // uses its x so that e is left for Exit.
        const QChar letter = text.at(amp + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(item->text()));
        letters << letter;
    }

    // Placed before the keys are sent; a spy records only signals that come after it was made.
    QSignalSpy exit(w.find<QAction>(QStringLiteral("Exit1")), &QAction::triggered);
    QTest::keyClick(&w.window, Qt::Key_F, Qt::AltModifier);
    // The menu may open only after some events have been handled, so its showing is waited for
    // before the next key goes to it.
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_E);
    QCOMPARE(exit.size(), 1);
    // The set is untouched, so Exit closes the window without asking.
    QVERIFY(!w.window.isVisible());
}

void TestMainWindow::recentFilesMenu() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The list lives in the settings, where earlier tests have left their files.
    UserSettings::clearRecentFiles();
    EditorWindows w;
    QMenu* recent = w.find<QMenu>(QStringLiteral("Recent1"));
    // Sending the signal by hand brings the menu up to date, as opening it would. It must be done
    // again before an entry is picked after the list has changed, since the names RecentFile1,
    // RecentFile2 go by position.
    const auto items = [&] {
        Q_EMIT recent->aboutToShow();
        QStringList texts;
        const QList<QAction*> actions = recent->actions();
        for (QAction* action : actions)
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    };
    QCOMPARE(items(), QStringList{QStringLiteral("&Clear Recent Files")});
    QVERIFY(!w.find<QAction>(QStringLiteral("ClearRecentFiles1"))->isEnabled());

    const QString a = dir.filePath(QStringLiteral("a.z80"));
    const QString b = dir.filePath(QStringLiteral("b.z80"));
    // One answer for each of the two dialogs, in order: the first Save As writes a, the second b.
    w.prompts.fileAnswers = {a, b};
    w.find<QAction>(QStringLiteral("SaveAs1"))->trigger();
    clickControl(w, QStringLiteral("dia12"));
    w.find<QAction>(QStringLiteral("SaveAs1"))->trigger();
    // The newest file stands first, and the digits with the ampersand make the entries reachable
    // by key.
    QCOMPARE(items(), (QStringList{QStringLiteral("&1 ") + QDir::toNativeSeparators(b),
                                   QStringLiteral("&2 ") + QDir::toNativeSeparators(a),
                                   QStringLiteral("-"), QStringLiteral("&Clear Recent Files")}));

    // The second is the first file saved, without the painted cell.
    w.find<QAction>(QStringLiteral("RecentFile2"))->trigger();
    QCOMPARE(w.window.document().levelFile(), a);
    QCOMPARE(w.window.document().board()[12], CellKind::None);
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("Level a.z80 loaded"));

    // A file gone since is said plainly and leaves the list.
    QVERIFY(QFile::remove(b));
    // Called for its effect on the menu alone: the list has changed since the menu was last
    // filled, and RecentFile2 must mean b now.
    items();
    w.find<QAction>(QStringLiteral("RecentFile2"))->trigger();
    QCOMPARE(w.prompts.asked.last(),
             QStringLiteral("warn: %1 was not found. It has been removed from the recent files.")
                 .arg(QDir::toNativeSeparators(b)));
    // What remains is the entry for a, the separator and the clearing item.
    QCOMPARE(items().size(), 3);

    items();
    w.find<QAction>(QStringLiteral("ClearRecentFiles1"))->trigger();
    QCOMPARE(items(), QStringList{QStringLiteral("&Clear Recent Files")});
    QCOMPARE(w.prompts.errors(), QStringList());
}

void TestMainWindow::droppedFileLoads_data() {
    QTest::addColumn<QString>("target"); // the control dropped on
    QTest::addColumn<bool>("calculatorFile");
    // The text fields matter here: a line edit accepts dropped text by itself and would insert the
    // path, so the window has to get the drop before the field does.
    QTest::newRow("on the board") << "dia45" << false;
    QTest::newRow("on the name field") << "edtLevelName" << false;
    QTest::newRow("on a ball field") << "edtBallX" << false;
    QTest::newRow("on a spin field") << "spnBonus" << false;
    QTest::newRow("calculator file on the name field") << "edtLevelName" << true;
}

void TestMainWindow::droppedFileLoads() {
    QFETCH(QString, target);
    QFETCH(bool, calculatorFile);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Values unlike those of a new set: another name, a bonus other than 1, two levels and one key
    // in the second. A set that was only partly loaded can then not compare equal.
    LevelSet set;
    set.name = QStringLiteral("dropped");
    set.bonus = 3;
    set.levels = {Level(), Level()};
    set.levels[1].cells[5] = CellKind::Key;
    const QString file = dir.filePath(calculatorFile ? QStringLiteral("dropped.83p")
                                                     : QStringLiteral("dropped.z80"));
    // The same set is written in either format, so the check of the whole set after the drop
    // serves both.
    if (calculatorFile)
        writeCalculatorFile(set, file);
    else
        QVERIFY(writeBytes(file, formatLevelText(set)));

    EditorWindows w;
    // With the starting tool this paints nothing but still counts as an edit, which is what makes
    // the first drop ask.
    clickControl(w, QStringLiteral("dia12"));
    // Load's question first; Cancel keeps the work.
    w.prompts.saveAnswers = {Prompts::Answer::Cancel, Prompts::Answer::No};
    const QPoint at = krv::test::controlGeometry(w, target).center();
    dropFile(w, file, at);
    QCOMPARE(w.prompts.asked, QStringList{modifiedQuestion});
    // After Cancel the editor still holds its own single level; the dropped set has two.
    QCOMPARE(w.window.document().levelCount(), 1);

    dropFile(w, file, at);
    QCOMPARE(w.prompts.asked, (QStringList{modifiedQuestion, modifiedQuestion}));
    QCOMPARE(w.window.document().levelSet(), set);
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtLevelName"))->text(), QStringLiteral("dropped"));
    QCOMPARE(w.panel(StatusBar::Panel::Message),
             QStringLiteral("Level %1 loaded").arg(QFileInfo(file).fileName()));
    // A calculator file does not become the level file: the set is left without one, so the next
    // save asks for a name instead of writing level text over the calculator file.
    QCOMPARE(w.window.document().levelFile(), calculatorFile ? QString() : file);
    QCOMPARE(w.prompts.errors(), QStringList());
}

// Three kinds of path times eight ways give 24 rows. The ways fall into two groups: commands that
// are given a name warn and can take the path off the recent files, while those that go straight
// to reading report the read error and leave the list alone.
void TestMainWindow::unopenablePathSaysWhatItIs_data() {
    QTest::addColumn<QString>("kind");      // what stands at the path: folder, FIFO or nothing
    QTest::addColumn<QString>("way");       // how the editor is asked to open it
    QTest::addColumn<bool>("inRecent");     // whether the path is in the recent files
    QTest::addColumn<bool>("modified");     // whether the editor holds unsaved changes
    QTest::addColumn<QStringList>("asked"); // {path} stands for the path as messages show it
    const QString removed = QStringLiteral(" It has been removed from the recent files.");
    // Keeps both wordings for each kind together, so that the loop below can build its rows from
    // one entry.
    const struct {
        const char* kind;
        QString said;      // by the commands that open a named file
        QString readFails; // by reading it (File, Load; krv FILE)
    } kinds[] = {
        {"folder", QStringLiteral("{path} is a folder."),
         QStringLiteral("File access denied: {path} is a folder")},
        {"FIFO", QStringLiteral("{path} is not a regular file."),
         QStringLiteral("{path} is not a regular file")},
        {"missing", QStringLiteral("{path} was not found."),
         QStringLiteral("File not found ({path})")},
    };
    for (const auto& k : kinds) {
        const QByteArray kind(k.kind);
        const QString warned = QStringLiteral("warn: ") + k.said;
        const QString error = QStringLiteral("error: ") + k.readFails;
        QTest::newRow(kind + ", --open")
            << k.kind << "--open" << false << false << QStringList{warned};
        QTest::newRow(kind + ", --open, in the recent files")
            << k.kind << "--open" << true << false << QStringList{warned + removed};
        // Nothing is to be saved for a file that cannot be opened.
        QTest::newRow(kind + ", --open, unsaved changes")
            << k.kind << "--open" << false << true << QStringList{warned};
        QTest::newRow(kind + ", recent files menu")
            << k.kind << "recent" << true << false << QStringList{warned + removed};
        QTest::newRow(kind + ", recent files menu, unsaved changes")
            << k.kind << "recent" << true << true << QStringList{warned + removed};
        // A drag of what is no file is not taken.
        QTest::newRow(kind + ", dropped") << k.kind << "drop" << true << false << QStringList();
        // The path is in the recent files in this row and the next, yet no removal is expected:
        // the error comes from reading, not from the check made for a named file.
        QTest::newRow(kind + ", File, Load")
            << k.kind << "Load" << true << false << QStringList{QStringLiteral("open: "), error};
        QTest::newRow(kind + ", krv FILE")
            << k.kind << "krv FILE" << true << false << QStringList{error};
    }
}

// A path that names a folder, a FIFO or nothing: the editor says which, touches the recent files
// only when the path is in them, and keeps what it holds.
void TestMainWindow::unopenablePathSaysWhatItIs() {
    QFETCH(QString, kind);
    QFETCH(QString, way);
    QFETCH(bool, inRecent);
    QFETCH(bool, modified);
    QFETCH(QStringList, asked);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("levels.z80"));
    // Not each kind can be made on every system; the helper then gives the reason to print.
    if (const char* why = krv::test::noUnreadableHere(kind))
        QSKIP(why);
    // A FIFO is the telling case: opening one for reading waits until somebody writes to it. An
    // editor that did not look at the kind of file first would hang here instead of failing.
    QVERIFY(krv::test::makeUnreadable(kind, path));
    // Only its name is listed; the file itself is never made. It shows that removing one path does
    // not clear or sort the rest.
    const QString kept = dir.filePath(QStringLiteral("kept.z80"));
    UserSettings::clearRecentFiles();
    UserSettings::addRecentFile(kept);
    // Added last and thus first in the list, which is why the menu row below picks RecentFile1.
    if (inRecent)
        UserSettings::addRecentFile(path);
    // Read back from the settings rather than written out, so the comparison at the end covers the
    // order as well.
    const QStringList recentBefore = UserSettings::recentFiles();

    EditorWindows w;
    if (modified)
        clickControl(w, QStringLiteral("dia45"));
    // Taken after the edit, so the final comparison shows that unsaved work survived the failed
    // opening.
    const LevelSet before = w.window.document().levelSet();

    if (way == QLatin1String("--open")) {
        w.window.openFiles({path});
    } else if (way == QLatin1String("recent")) {
        // Fills the menu; without it there would be no entry to pick, as nobody really opens the
        // menu here.
        Q_EMIT w.find<QMenu>(QStringLiteral("Recent1"))->aboutToShow();
        w.find<QAction>(QStringLiteral("RecentFile1"))->trigger();
    } else if (way == QLatin1String("drop")) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = w.client()->mapTo(&w.window, krv::test::cellGeometry(w, 45).center());
        // The enter is sent here as well because `dropFile` does not tell whether it was accepted,
        // and refusing it is what makes a file manager show that the drop is not possible.
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.window.windowHandle(), &enter);
        QVERIFY(!enter.isAccepted());
        // Sends the drop all the same, to show that nothing is opened or reported when the refusal
        // is ignored.
        dropFile(w, path, krv::test::cellGeometry(w, 45).center());
    } else if (way == QLatin1String("Load")) {
        w.prompts.fileAnswers = {path};
        w.find<QAction>(QStringLiteral("Load1"))->trigger();
    } else {
        w.window.openCommandLineFile({path});
    }

    // The rows were made before the temporary folder existed, so the path is filled in only now,
    // written the way messages show it.
    asked.replaceInStrings(QStringLiteral("{path}"), QDir::toNativeSeparators(path));
    QCOMPARE(w.prompts.asked, asked);
    QStringList recentAfter = recentBefore;
    // The expected message itself tells whether the path must have left the list, so the table
    // needs no further column. When nothing was asked, `value(0)` is an empty string and the list
    // stays.
    if (asked.value(0).endsWith(QLatin1String("recent files.")))
        recentAfter.removeAll(path);
    QCOMPARE(UserSettings::recentFiles(), recentAfter);
    QCOMPARE(w.window.document().levelSet(), before);
    // The path that failed must not stay behind as the set's file, or the next save would write to
    // it.
    QCOMPARE(w.window.document().levelFile(), QString());
    QCOMPARE(w.panel(StatusBar::Panel::State),
             modified ? QStringLiteral("Modified") : QStringLiteral("Up To Date"));
}

void TestMainWindow::buildToolsFolderItem() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Starts from no chosen folder, so that the dialog is expected to open at the user's default
    // one.
    UserSettings::setChosenBuildToolsFolder(QString());
    EditorWindows w;
    w.prompts.folderAnswers = {dir.path()};
    w.find<QAction>(QStringLiteral("BuildToolsFolder1"))->trigger();
    // The log holds the folder the dialog starts in, not the one picked.
    QCOMPARE(w.prompts.asked,
             QStringList{QStringLiteral("folder: ") + BuildCommands::userBuildToolsFolder()});
    QCOMPARE(w.panel(StatusBar::Panel::Message),
             QStringLiteral("build tools folder: ") + QDir::toNativeSeparators(dir.path()));
    // The choice has to reach the build commands, not just the message; otherwise the next build
    // would still look in the old folder.
    QCOMPARE(w.window.build().buildToolsFolder(), dir.path());
    // The choice is kept in the settings, which the following tests share.
    UserSettings::setChosenBuildToolsFolder(QString());
}

// Three ways to close times six outcomes give 18 rows. Only three outcomes close the window:
// nothing to save, No, and Yes with a save that worked. Whatever leaves the changes unsaved
// against the user's wish keeps it open.
void TestMainWindow::closing_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QList<Prompts::Answer>>("answers");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("errorBox");
    for (const char* way : {"title-bar button", "File, Exit", "Alt+F4"}) {
        const QByteArray w(way);
        using A = Prompts::Answer;
        QTest::newRow(w + ", nothing to save")
            << way << false << QList<A>() << "" << QStringList() << true << false;
        QTest::newRow(w + ", No") << way << true << QList<A>{A::No} << ""
                                  << QStringList{modifiedQuestion} << true << false;
        QTest::newRow(w + ", Cancel") << way << true << QList<A>{A::Cancel} << ""
                                      << QStringList{modifiedQuestion} << false << false;
        QTest::newRow(w + ", Yes and saved")
            << way << true << QList<A>{A::Yes} << "castle.z80"
            << QStringList{modifiedQuestion, firstSaveDialog} << true << false;
        // An empty file name cancels the save dialog. Having said Yes, the user wanted the changes
        // kept, so a cancelled dialog must stop the closing too.
        QTest::newRow(w + ", Yes and the save dialog cancelled")
            << way << true << QList<A>{A::Yes} << ""
            << QStringList{modifiedQuestion, firstSaveDialog} << false << false;
        // The folder in this path is never made, so writing fails with an error and the window has
        // to stay open.
        QTest::newRow(w + ", Yes and the save fails")
            << way << true << QList<A>{A::Yes} << "no-such-folder/castle.z80"
            << QStringList{modifiedQuestion, firstSaveDialog} << false << true;
    }
}

void TestMainWindow::closing() {
    QFETCH(QString, way);
    QFETCH(bool, edit);
    QFETCH(QList<Prompts::Answer>, answers);
    QFETCH(QString, file);
    QFETCH(QStringList, asked);
    QFETCH(bool, closed);
    QFETCH(bool, errorBox);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    EditorWindows w;
    w.prompts.saveAnswers = answers;
    // A single answer is enough, since a closing asks for a file name once at most.
    w.prompts.fileAnswers = {file.isEmpty() ? QString() : dir.filePath(file)};
    if (edit)
        clickControl(w, QStringLiteral("dia45"));

    if (way == QLatin1String("title-bar button"))
        w.window.close();
    else if (way == QLatin1String("File, Exit"))
        w.find<QAction>(QStringLiteral("Exit1"))->trigger();
    else
        QTest::keyClick(&w.window, Qt::Key_F4, Qt::AltModifier);

    // The wording of a failed save depends on the system and the temporary path, so it is taken
    // from the log rather than stated in the table.
    const QStringList errors = w.prompts.errors();
    QCOMPARE(errors.size(), errorBox ? 1 : 0);
    // Adding the error at the end also checks the order: question, dialog, then the error.
    if (errorBox)
        asked << QStringLiteral("error: ") + errors.first();
    QCOMPARE(w.prompts.asked, asked);
    QCOMPARE(w.window.isVisible(), !closed);
    if (!file.isEmpty() && closed)
        QVERIFY(QFile::exists(dir.filePath(file)));
}

// Walks through the counter, which shows the current level and the number of levels: adding gives
// 2/2, down 1/2, down again changes nothing, up 2/2. Up on the last level asks; No keeps 2/2, Yes
// adds a level and gives 3/3. Deleting then goes back to 1/1, where it is refused.
void TestMainWindow::levelButtons() {
    EditorWindows w;
    auto* counter = w.find<QLabel>(QStringLiteral("lblCurLevel"));
    auto* spin = w.find<SpinButton>(QStringLiteral("SpinButton1"));
    // The arrow stands inside the spin button, so its centre is mapped from there to the client
    // area, from which `clickAt` counts.
    const QPoint up = spin->mapTo(w.client(), spin->upButton()->geometry().center());
    const QPoint down = spin->mapTo(w.client(), spin->downButton()->geometry().center());

    clickControl(w, QStringLiteral("btnAddLevel"));
    QCOMPARE(counter->text(), QStringLiteral("2/2"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("level added"));

    clickAt(w, down);
    QCOMPARE(counter->text(), QStringLiteral("1/2"));
    // On the first level the down arrow stops without a question, unlike the up arrow on the last
    // one.
    clickAt(w, down);
    QCOMPARE(counter->text(), QStringLiteral("1/2"));
    clickAt(w, up);
    QCOMPARE(counter->text(), QStringLiteral("2/2"));

    // Set only now, as the steps before must not ask anything. The first press is answered with
    // No, the second with Yes.
    w.prompts.confirmAnswers = {false, true};
    clickAt(w, up);
    QCOMPARE(counter->text(), QStringLiteral("2/2"));
    clickAt(w, up);
    QCOMPARE(counter->text(), QStringLiteral("3/3"));
    QCOMPARE(w.prompts.asked, (QStringList{lastLevelQuestion, lastLevelQuestion}));

    // Deleting the last level shows the one before it, which is now the last: 3/3 becomes 2/2.
    clickControl(w, QStringLiteral("btnDelLevel"));
    QCOMPARE(counter->text(), QStringLiteral("2/2"));
    clickControl(w, QStringLiteral("btnDelLevel"));
    // One level is left after the line before, so this click is the one that is refused; a set
    // keeps at least one level.
    clickControl(w, QStringLiteral("btnDelLevel"));
    QCOMPARE(counter->text(), QStringLiteral("1/1"));
    QCOMPARE(w.panel(StatusBar::Panel::Message),
             QStringLiteral("Can't delete; not enough levels!"));
}

// The repetition's ticks are run here by hand: what a tick does does not depend on how busy the
// machine is.
void TestMainWindow::spinButtonRepeats() {
    EditorWindows w;
    auto* spin = w.find<SpinButton>(QStringLiteral("SpinButton1"));
    const QTimer& timer = spin->repeatTimer();
    // Eight levels leave room to step down without reaching the first, where a further step would
    // not show in the counter.
    for (int i = 0; i < 7; ++i)
        clickControl(w, QStringLiteral("btnAddLevel"));
    auto* counter = w.find<QLabel>(QStringLiteral("lblCurLevel"));
    QCOMPARE(counter->text(), QStringLiteral("8/8"));

    // Mapped to the window itself, not to the client area, because the press below is sent to the
    // native window without the help of `clickAt`.
    const QPoint down = spin->downButton()->mapTo(&w.window, spin->downButton()->rect().center());
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, down);
    // The press steps at once; the first repetition waits 400 ms, the next ones 100 ms.
    QCOMPARE(counter->text(), QStringLiteral("7/8"));
    QVERIFY(timer.isActive());
    // The longer first wait lets a short click step only once.
    QCOMPARE(timer.interval(), SpinButton::repeatDelay);
    spin->repeat();
    QCOMPARE(counter->text(), QStringLiteral("6/8"));
    QVERIFY(timer.isActive());
    QCOMPARE(timer.interval(), SpinButton::repeatInterval);
    spin->repeat();
    QCOMPARE(counter->text(), QStringLiteral("5/8"));

    // Releasing the button stops it; a tick that was already due does nothing.
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, down);
    QVERIFY(!timer.isActive());
    // Calling `repeat()` after the release stands for a tick that was queued before it. The
    // counter must stay at 5/8.
    spin->repeat();
    QCOMPARE(counter->text(), QStringLiteral("5/8"));
    QCOMPARE(w.prompts.errors(), QStringList());
}

// Held on the last level, the up arrow asks once, however long the question stays open: a tick
// of the repetition while the box is open lets go of the arrow instead of stepping again.
void TestMainWindow::heldSpinButtonAsksOnce() {
    EditorWindows w;
    // The fixture answers questions at once from its queue, so no box would stay open. Passing the
    // confirmations on to real boxes gives the time in which a tick can come.
    QtPrompts boxes(&w.window);
    w.prompts.confirmWith = &boxes;
    auto* spin = w.find<SpinButton>(QStringLiteral("SpinButton1"));
    bool heldDuringBox = false;
    bool runningDuringBox = false;
    ModalBoxes boxesShown;
    // Runs while the box is open, inside the press sent below. It has to close the box itself, or
    // that press would never return.
    boxesShown.handlers << [&](QWidget* box) {
        heldDuringBox = spin->upButton()->isDown();
        runningDuringBox = spin->repeatTimer().isActive();
        // The first tick finds a box open and lets go of the arrow. The second one then must do
        // nothing, neither step nor ask again.
        spin->repeat();
        spin->repeat();
        // Escape refuses the new level, which is why the counter still reads 1/1 at the end.
        QTest::keyClick(box, Qt::Key_Escape);
    };
    const QPoint up = spin->upButton()->mapTo(&w.window, spin->upButton()->rect().center());
    // Returns only after the question has been answered, so what the handler noted can be read in
    // the next lines.
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, up);

    // Without these two checks the test would also pass if the arrow were let go before the box
    // opened, and the ticks would prove nothing.
    QVERIFY(heldDuringBox);
    QVERIFY(runningDuringBox);
    QVERIFY(!spin->upButton()->isDown());
    QVERIFY(!spin->repeatTimer().isActive());
    // The real release comes when the arrow is already up, as it does for a user who lets go after
    // answering. It must not start another step.
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, up);
    QCOMPARE(boxesShown.seen.size(), 1);
    QVERIFY(boxesShown.seen[0].startsWith(QStringLiteral("Confirm|You are at the last level")));
    QCOMPARE(boxesShown.unexpected, 0);
    QCOMPARE(w.prompts.errors(), QStringList());
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("1/1"));
}

void TestMainWindow::failedActionShowsErrorBox() {
    EditorWindows w;
    auto* ballX = w.find<QLineEdit>(QStringLiteral("edtBallX"));
    clickAt(w, centreOf(ballX));
    // Typing then replaces the old number instead of adding to it.
    ballX->selectAll();
    QTest::keyClicks(ballX, QStringLiteral("abc"));
    // A menu shortcut, so that the field keeps the focus and its text: the command takes the
    // text first, as leaving the field would, and fails on it.
    QTest::keyClick(ballX, Qt::Key_M, Qt::ControlModifier);
    QCOMPARE(w.prompts.asked, QStringList{QStringLiteral(
                                  "error: Ball X of level 1: 'abc' is not a valid integer value")});
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("1/1"));

    // The editor goes on: with the field mended, the same button works.
    ballX->selectAll();
    QTest::keyClicks(ballX, QStringLiteral("7"));
    clickControl(w, QStringLiteral("btnAddLevel"));
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("2/2"));
    // Still the one error from before: the second attempt added none.
    QCOMPARE(w.prompts.errors().size(), 1);
}

// The expected Ball X tells which way a command went. 11 is level 1's stored number, put back
// after a refusal; 33 is level 2's, shown once level 1 is deleted; 10 comes from the other file
// and 5 from a new set. "abc" means that nobody took the text, because the window closed or the
// command was given up.
void TestMainWindow::badBallTextBlocksOnlyWhatStoresIt_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<Prompts::Answer>>("answers"); // to the question about unsaved changes
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("counter"); // the level counter afterwards
    QTest::addColumn<QString>("ballX");   // what Ball X shows afterwards
    QTest::addColumn<bool>("closed");
    using A = Prompts::Answer;
    // The refusal as the log shows it, shared by the rows that try to store the text.
    const QString refused =
        QStringLiteral("error: Ball X of level 1: 'abc' is not a valid integer value");
    const QStringList none;
    // What replaces or closes the level set, or deletes the level the text belongs to, has no
    // use for the text: it asks about the unsaved changes and goes on.
    QTest::newRow("Ctrl+N, No") << "Ctrl+N" << QList<A>{A::No} << QStringList{modifiedQuestion}
                                << "1/1"
                                << "5" << false;
    // The dialog starts from the file that is loaded, which the test fills in for {file}, and the
    // other file is then picked: three levels, with the ball of the first at column 10.
    QTest::newRow("Ctrl+L, No") << "Ctrl+L" << QList<A>{A::No}
                                << QStringList{modifiedQuestion, QStringLiteral("open: {file}")}
                                << "1/3"
                                << "10" << false;
    // The part after the comma in the command is read by the test, which then queues an empty file
    // name. With the dialog cancelled, the set and even the bad text stay as they were.
    QTest::newRow("Ctrl+L, No, dialog cancelled")
        << "Ctrl+L, cancelled" << QList<A>{A::No}
        << QStringList{modifiedQuestion, QStringLiteral("open: {file}")} << "1/2"
        << "abc" << false;
    QTest::newRow("Import, No") << "Import" << QList<A>{A::No}
                                << QStringList{modifiedQuestion, QStringLiteral("open: {file}")}
                                << "1/3"
                                << "10" << false;
    // Opens the same file again from the recent files, so the counter stays 1/2 and only the 11
    // shows that the set was read anew.
    QTest::newRow("Open Recent, No")
        << "Open Recent" << QList<A>{A::No} << QStringList{modifiedQuestion} << "1/2"
        << "11" << false;
    QTest::newRow("drop, No") << "drop" << QList<A>{A::No} << QStringList{modifiedQuestion} << "1/3"
                              << "10" << false;
    QTest::newRow("Alt+F4, No") << "Alt+F4" << QList<A>{A::No} << QStringList{modifiedQuestion}
                                << "1/2"
                                << "abc" << true;
    QTest::newRow("title-bar button, No")
        << "close" << QList<A>{A::No} << QStringList{modifiedQuestion} << "1/2"
        << "abc" << true;
    QTest::newRow("Alt+F4, Cancel")
        << "Alt+F4" << QList<A>{A::Cancel} << QStringList{modifiedQuestion} << "1/2"
        << "abc" << false;
    // The deleted level takes its text with it, so no question and no refusal come up, and the
    // former level 2 is now the only one.
    QTest::newRow("Del Level on level 1") << "Del Level" << QList<A>() << none << "1/1"
                                          << "33" << false;
    // Saving needs the number: Yes refuses the text, and the command stops there.
    QTest::newRow("Ctrl+N, Yes") << "Ctrl+N" << QList<A>{A::Yes}
                                 << QStringList{modifiedQuestion, refused} << "1/2"
                                 << "11" << false;
    QTest::newRow("Alt+F4, Yes") << "Alt+F4" << QList<A>{A::Yes}
                                 << QStringList{modifiedQuestion, refused} << "1/2"
                                 << "11" << false;
    QTest::newRow("Ctrl+L, Yes") << "Ctrl+L" << QList<A>{A::Yes}
                                 << QStringList{modifiedQuestion, refused} << "1/2"
                                 << "11" << false;
    // Storing, saving and stepping take the text first and refuse it.
    QTest::newRow("Ctrl+S") << "Ctrl+S" << QList<A>() << QStringList{refused} << "1/2"
                            << "11" << false;
    QTest::newRow("Page Down") << "Page Down" << QList<A>() << QStringList{refused} << "1/2"
                               << "11" << false;
    QTest::newRow("Add Level") << "Add Level" << QList<A>() << QStringList{refused} << "1/2"
                               << "11" << false;
}

// "abc" typed in Ball X of level 1, the field keeping the focus, then a command.
void TestMainWindow::badBallTextBlocksOnlyWhatStoresIt() {
    QFETCH(QString, command);
    QFETCH(QList<Prompts::Answer>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QString, counter);
    QFETCH(QString, ballX);
    QFETCH(bool, closed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LevelSet set;
    set.levels = {Level(), Level()};
    // Two different numbers, neither of them the 5 of a new set, so that the field shows which
    // level it belongs to.
    set.levels[0].ballX = 11;
    set.levels[1].ballX = 33;
    const QString file = dir.filePath(QStringLiteral("two.z80"));
    QVERIFY(writeBytes(file, formatLevelText(set)));
    const QString other = QStringLiteral(KRV_TEST_DATA "/three-levels.z80");

    // Leaves the file loaded below as the only recent one, so RecentFile1 is sure to mean it.
    UserSettings::clearRecentFiles();
    EditorWindows w;
    w.prompts.fileAnswers = {file};
    w.find<QAction>(QStringLiteral("Load1"))->trigger();
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("1/2"));
    // The progress window of the reading took the activation; the user comes back to the window.
    w.window.activateWindow();
    // Without the activation the field could not take the focus, and the keys would not be handled
    // as a user's are.
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    auto* x = w.find<QLineEdit>(QStringLiteral("edtBallX"));
    clickAt(w, centreOf(x));
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("abc"));
    // The set counts as modified as soon as the text is typed, before it is known to be no number.
    // That is why the commands below ask.
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    // Drops the line that loading the file has logged, so that only what the command asks is
    // compared.
    w.prompts.asked.clear();
    w.prompts.saveAnswers = answers;
    // Replaces the answer already used for loading. Commands that open no dialog leave it unread.
    w.prompts.fileAnswers = {command.endsWith(QLatin1String("cancelled")) ? QString() : other};

    if (command == QLatin1String("Ctrl+N"))
        QTest::keyClick(x, Qt::Key_N, Qt::ControlModifier);
    else if (command.startsWith(QLatin1String("Ctrl+L")))
        QTest::keyClick(x, Qt::Key_L, Qt::ControlModifier);
    else if (command == QLatin1String("Import"))
        w.find<QAction>(QStringLiteral("ImportCalculator1"))->trigger();
    else if (command == QLatin1String("Open Recent")) {
        // The menu is filled only when it is about to show, so RecentFile1 has to be made this way
        // first.
        Q_EMIT w.find<QMenu>(QStringLiteral("Recent1"))->aboutToShow();
        w.find<QAction>(QStringLiteral("RecentFile1"))->trigger();
    } else if (command == QLatin1String("drop"))
        dropFile(w, other, krv::test::controlGeometry(w, QStringLiteral("dia45")).center());
    else if (command == QLatin1String("Alt+F4"))
        QTest::keyClick(x, Qt::Key_F4, Qt::AltModifier);
    else if (command == QLatin1String("close"))
        w.window.close();
    else if (command == QLatin1String("Del Level"))
        clickControl(w, QStringLiteral("btnDelLevel"));
    else if (command == QLatin1String("Ctrl+S"))
        QTest::keyClick(x, Qt::Key_S, Qt::ControlModifier);
    else if (command == QLatin1String("Page Down"))
        QTest::keyClick(x, Qt::Key_PageDown);
    else if (command == QLatin1String("Add Level"))
        clickControl(w, QStringLiteral("btnAddLevel"));
    else
        QFAIL("unknown command");

    // The table cannot know the temporary folder, so the path is put in here.
    asked.replaceInStrings(QStringLiteral("{file}"), file);
    QCOMPARE(w.prompts.asked, asked);
    QCOMPARE(w.window.isVisible(), !closed);
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), counter);
    QCOMPARE(x->text(), ballX);
    // The document keeps the text of the field, not just the number, and both must agree, also
    // where "abc" is still standing.
    QCOMPARE(w.window.document().ballXText(), ballX);
    // Nothing was saved: the file is as it was written.
    QCOMPARE(krv::test::readBytes(file), formatLevelText(set));
}

void TestMainWindow::badBallTextWithTheRealBoxes_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("seen"); // the boxes, as ModalBoxes::describe() gives them
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("ballX");
    // Title, text and the number of the icon, joined by bars. The icon tells a question from an
    // error even if the words stayed the same.
    const QString question =
        QStringLiteral("Confirm|File has been modified, do you want to save?|%1")
            .arg(int(QMessageBox::Question));
    // The box ends the sentence with a full stop, which the logged form of the same error does not
    // have.
    const QString refused =
        QStringLiteral("KRV - Karvelin Level Editor|Ball X of level 1: 'abc' is not a valid "
                       "integer value.|%1")
            .arg(int(QMessageBox::Critical));
    // The save that Yes starts takes the text that the question box took the focus from.
    QTest::newRow("Alt+F4, Yes") << "Alt+F4" << QStringList{question, refused} << "1/2"
                                 << "5";
    // The click on the button leaves the focus in the field: no box comes between.
    QTest::newRow("Del Level on level 1") << "Del Level" << QStringList() << "1/1"
                                          << "5";
}

// As badBallTextBlocksOnlyWhatStoresIt, with the program's own boxes, which take the focus.
void TestMainWindow::badBallTextWithTheRealBoxes() {
    QFETCH(QString, command);
    QFETCH(QStringList, seen);
    QFETCH(QString, counter);
    QFETCH(QString, ballX);
    QtPrompts boxes;
    krv::test::FakeLauncher launcher;
    // The only window may be closed in this test, and by default Qt would then end the application
    // while more tests are still to run.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    MainWindow window(boxes, launcher);
    // The boxes are made before the window, because the window needs them to be built, so their
    // parent can only be set afterwards.
    boxes.setParentWidget(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Adding shows the new level, and the next line goes back to the first. That gives 1/2, with
    // the ball at 5 on both levels.
    QVERIFY(runUserAction(boxes, [&] { window.document().addLevel(); }));
    QVERIFY(runUserAction(boxes, [&] { window.document().previousLevel(); }));
    auto* client = window.centralWidget();
    auto* x = client->findChild<QLineEdit*>(QStringLiteral("edtBallX"));
    // Maps from the client area, so it serves for controls standing directly in it, as both uses
    // here do.
    const auto click = [&](QWidget* control) {
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                          client->mapTo(&window, control->geometry().center()));
    };
    click(x);
    x->selectAll();
    QTest::keyClicks(x, QStringLiteral("abc"));

    // One handler for each box expected, in order: Yes to the question, then Return to close the
    // error. For Del Level neither runs, and `seen` stays empty.
    ModalBoxes boxesShown;
    boxesShown.handlers << [](QWidget* box) {
        QTest::mouseClick(ModalBoxes::button(box, QStringLiteral("&Yes")), Qt::LeftButton);
    } << [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); };
    // The key goes to the field while it has the focus. The question box then takes the focus
    // away, which is the difference to the test with logged answers.
    if (command == QLatin1String("Alt+F4"))
        QTest::keyClick(x, Qt::Key_F4, Qt::AltModifier);
    else
        click(client->findChild<QPushButton*>(QStringLiteral("btnDelLevel")));

    QCOMPARE(boxesShown.seen, seen);
    QCOMPARE(boxesShown.unexpected, 0);
    // Yes did not lead to a saved file, so the window must not have closed.
    QVERIFY(window.isVisible());
    QCOMPARE(client->findChild<QLabel*>(QStringLiteral("lblCurLevel"))->text(), counter);
    QCOMPARE(x->text(), ballX);
}

void TestMainWindow::aboutBox() {
    EditorWindows w;
    // The box is made when first asked for, and the same box shows every time after.
    QVERIFY(!w.window.aboutBox());
    ModalBoxes boxesShown;
    const auto closeBox = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); };
    // The box is modal, so each showing needs a handler to close it, or the menu action would not
    // return.
    boxesShown.handlers << closeBox << closeBox;
    w.find<QAction>(QStringLiteral("About1"))->trigger();
    QCOMPARE(boxesShown.seen, QStringList{QStringLiteral("About")});
    AboutDialog* first = w.window.aboutBox();
    QVERIFY(first);
    QCOMPARE(first->objectName(), QStringLiteral("AboutBox"));
    // Closed but not deleted: the pointer stays valid, and the second showing uses it again.
    QVERIFY(!first->isVisible());
    w.find<QAction>(QStringLiteral("About1"))->trigger();
    QCOMPARE(boxesShown.seen, (QStringList{QStringLiteral("About"), QStringLiteral("About")}));
    QCOMPARE(boxesShown.unexpected, 0);
    QCOMPARE(w.window.aboutBox(), first);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
}

void TestMainWindow::hourglassWhileSaving() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    EditorWindows w;
    w.prompts.fileAnswers = {dir.filePath(QStringLiteral("castle.z80"))};
    QList<int> shapes;
    // Notes the cursor at each change of the busy state, and -1 when no override is set. Looking
    // after the save alone would miss the hourglass, since by then it is gone.
    connect(&w.window.context().activity(), &Activity::busyChanged, &w.window, [&](bool busy) {
        Q_UNUSED(busy);
        const QCursor* cursor = QGuiApplication::overrideCursor();
        shapes << (cursor ? int(cursor->shape()) : -1);
    });
    w.find<QAction>(QStringLiteral("Save1"))->trigger();
    // Exactly two changes: the hourglass when the work begins and no override when it ends. A
    // third entry would mean that the state flickered, and a missing -1 that the cursor was left
    // behind.
    QCOMPARE(shapes, (QList<int>{int(Qt::WaitCursor), -1}));
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestMainWindow::commandLineFile() {
    EditorWindows w;
    // Takes a list, as the program passes on its arguments, here with one file in it.
    w.window.openCommandLineFile({QStringLiteral(KRV_TEST_DATA "/three-levels.z80")});
    QCOMPARE(w.prompts.errors(), QStringList());
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtLevelName"))->text(),
             QStringLiteral("Brick Road"));
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("1/3"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallX"))->text(), QStringLiteral("10"));
    QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtBallY"))->text(), QStringLiteral("20"));
    // The board's corner is at 15, 60 in the client area. Column 10 lies 10 * 2.9 = 29 pixels
    // across, and row 20 lies 20 * 2.33 = 46.6 down, rounded to 47.
    QCOMPARE(ballGeometry(w).topLeft(), QPoint(15 + 29, 60 + 47));
    const LevelSetDocument& document = w.window.document();
    // The remaining controls are compared with the document instead of fixed values, which shows
    // that each was refreshed after loading.
    QCOMPARE(w.find<QSpinBox>(QStringLiteral("spnNewLife"))->value(), document.newLife());
    QCOMPARE(w.find<QSpinBox>(QStringLiteral("spnBonus"))->value(), document.bonus());
    QCOMPARE(w.find<QCheckBox>(QStringLiteral("chkLoopLevels"))->isChecked(),
             document.loopLevels());
    QCOMPARE(w.find<QCheckBox>(QStringLiteral("chkFlipBreak"))->isChecked(), document.flipBreak());
    QCOMPARE(w.panel(StatusBar::Panel::State), document.modifiedText());
    QVERIFY(!w.frmWait.isVisible());
}

void TestMainWindow::commandLineFileFails() {
    EditorWindows w;
    w.window.openCommandLineFile({QStringLiteral(KRV_TEST_DATA "/no-such-file.z80")});
    QCOMPARE(w.prompts.errors().size(), 1);
    // The wait window is shown for the reading, so it has to be put away on the failing path too.
    QVERIFY(!w.frmWait.isVisible());
    // Start-up goes on with a working editor.
    clickControl(w, QStringLiteral("btnAddLevel"));
    QCOMPARE(w.find<QLabel>(QStringLiteral("lblCurLevel"))->text(), QStringLiteral("2/2"));
}

namespace {

/** The control with the keyboard focus, named as the tests find it. */
QString focusName() {
    // Null when no widget has the focus, for instance while the window is not active. The empty
    // name then makes the comparison fail with a readable text.
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

// Sends a press and a release to whatever has the focus, without naming a control, so the keyboard
// tests move on only by the focus the window itself gives. The text has to be passed for keys that
// are read as characters, such as the space and the brackets.
void key(int keyCode, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    // Looked up once: Tab moves the focus during the press, and the release still goes to the
    // widget that got the press.
    QWidget* focus = QApplication::focusWidget();
    QTest::sendKeyEvent(QTest::Press, focus, Qt::Key(keyCode), text, modifiers);
    QTest::sendKeyEvent(QTest::Release, focus, Qt::Key(keyCode), text, modifiers);
}

/** The relative luminance of `color`, as the contrast of text is measured. */
double luminance(const QColor& color) {
    // Undoes the sRGB curve, which is a straight line for very dark values and a power above. The
    // three parts are then weighted by how bright the eye finds them, green most. Black gives 0
    // and white gives 1.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The ratio used by the web accessibility guidelines. It does not matter which colour comes first.
// Black and white give 1.05 / 0.05 = 21, and two equal colours give 1.
double measuredContrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Sets the roles for text and its grounds; the others keep the values of a default palette. Its
// window text on its window colour has a contrast of about 11 to 1, so a text that fails in the
// dark is being drawn on some other colour.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(55, 55, 55));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

} // namespace

// Tab goes round the controls in the order they stand on the screen; the text fields are left
// to the mouse.
void TestMainWindow::tabOrder() {
    EditorWindows w;
    // A fixed starting point, as the control that has the focus at first is not part of this test.
    w.find(QStringLiteral("ToolBar1"))->setFocus(Qt::TabFocusReason);
    QStringList visited{focusName()};
    // Twelve stops, so the twelfth Tab comes back to the palette, and the expected list names it
    // at both ends. A control added to the round shifts that last name and fails the test.
    for (int i = 0; i < 12; ++i) {
        key(Qt::Key_Tab);
        visited << focusName();
    }
    QCOMPARE(visited.join(QLatin1Char(' ')),
             QStringLiteral("ToolBar1 board btnAddLevel btnDelLevel upButton downButton "
                            "chkFlipBreak chkLoopLevels spnNewLife spnBonus chkShowball Button1 "
                            "ToolBar1"));
}

// The palette is one stop: Left and Right move its mark, Space picks the marked kind.
void TestMainWindow::paletteByKeyboard() {
    EditorWindows w;
    auto* palette = w.find(QStringLiteral("ToolBar1"));
    palette->setFocus(Qt::TabFocusReason);
    // The mark starts on the first kind, so two steps bring it to picture 2, btnCross.
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    // Moving the mark alone chooses nothing; the tool in use stays None until Space is pressed.
    QCOMPARE(w.find<BrickPalette>(QStringLiteral("ToolBar1"))->chosenKind(), CellKind::None);
    key(Qt::Key_Space, {}, QStringLiteral(" "));
    QCOMPARE(w.find<BrickPalette>(QStringLiteral("ToolBar1"))->chosenKind(), imageToCell(2));
    QCOMPARE(pressedPaletteButtons(w), QStringList{QString::fromLatin1(paletteNames[2])});
    // The description names the kind under the mark, which a screen reader can then read for the
    // palette as a whole.
    QCOMPARE(palette->accessibleDescription(), cellKindDisplayName(imageToCell(2)));
    // Left from the first kind wraps round to the last.
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    key(Qt::Key_Space, {}, QStringLiteral(" "));
    QCOMPARE(w.find<BrickPalette>(QStringLiteral("ToolBar1"))->chosenKind(),
             imageToCell(cellKindCount - 1));
}

void TestMainWindow::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("Ball X") << "edtBallX"
                            << "Ball X";
    QTest::newRow("Ball Y") << "edtBallY"
                            << "Ball Y";
    QTest::newRow("level name") << "edtLevelName"
                                << "Level File Name";
    QTest::newRow("new life") << "spnNewLife"
                              << "Points to new Life";
    QTest::newRow("bonus") << "spnBonus"
                           << "Bonus Points";
    // The arrows have no caption, and their names come from what a press does to the shown level.
    QTest::newRow("next level") << "upButton"
                                << "Next Level";
    QTest::newRow("previous level") << "downButton"
                                    << "Previous Level";
    // The names come from the same function that the program uses, so the rows check that each
    // button has the name of its own picture and not of a neighbour.
    for (int image = 0; image < cellKindCount; ++image) {
        QTest::newRow(paletteNames[image])
            << paletteNames[image] << cellKindDisplayName(imageToCell(image));
    }
}

// A screen reader names each field by its label, each arrow and each palette button by what it
// does or picks.
void TestMainWindow::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    EditorWindows w;
    QWidget* widget = w.find(control);
    QVERIFY(widget);
    // A name set on the widget itself counts first.
    QString named = widget->accessibleName();
    if (named.isEmpty()) {
        // Otherwise a label whose buddy is the widget gives the name, as Qt's accessibility does
        // for fields. A label that merely stands beside the field does not count.
        for (QLabel* label : w.client()->findChildren<QLabel*>()) {
            if (label->buddy() == widget)
                named = label->text();
        }
    }
    QCOMPARE(named, name);
    QVERIFY(widget->toolTip().isEmpty());
}

void TestMainWindow::contrast_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("default palette") << false;
    QTest::newRow("dark palette") << true;
}

// Every text of the window stands out from what is really drawn behind it, in the default
// palette and in a dark one.
void TestMainWindow::contrast() {
    QFETCH(bool, dark);
    // Palette and style belong to the whole application, so both are kept and put back for the
    // tests that follow.
    const QPalette before = QApplication::palette();
    const QString styleBefore = QApplication::style()->name();
    if (dark)
        QApplication::setPalette(darkPalette());
    // The program's style, chosen for the palette as the program chooses it at start.
    installProgramStyle();
    {
        // The window is built after the palette and style are set and, by the inner block,
        // destroyed before they are put back.
        EditorWindows w;
        const QImage shown = w.window.grab().toImage();
        QList<QWidget*> texts{w.window.menuBar()};
        // Searches through all levels, so the line edits inside the spin fields are found too.
        for (QWidget* widget : w.client()->findChildren<QWidget*>()) {
            if (qobject_cast<QLabel*>(widget) || qobject_cast<QCheckBox*>(widget) ||
                qobject_cast<StatusBar*>(widget))
                texts << widget;
            // Text fields and captioned buttons that can be used; a disabled one's greyed text
            // need not stand out.
            const auto* button = qobject_cast<QPushButton*>(widget);
            // Buttons with nothing but an icon have no text to judge and are passed over.
            if ((qobject_cast<QLineEdit*>(widget) || (button && !button->text().isEmpty())) &&
                widget->isEnabled())
                texts << widget;
        }
        for (QWidget* widget : std::as_const(texts)) {
            if (widget->objectName() == QLatin1String("Image1") || !widget->isVisible())
                continue;
            // The colour most of the control's pixels have is its background as drawn; a control
            // reaching past the window's edge is drawn up to it.
            const QRect area =
                QRect(widget->mapTo(&w.window, QPoint(0, 0)), widget->size()) & shown.rect();
            // The background is measured from the picture rather than read from the palette,
            // because a style may paint something else there than the palette says.
            QHash<QRgb, int> counts;
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x)
                    ++counts[shown.pixel(x, y)];
            }
            // Starts with a colour counted as 0 if it does not occur, so the first one found
            // replaces it. Of two equally frequent colours the one met first stays.
            QRgb most = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
                if (it.value() > counts.value(most))
                    most = it.key();
            }
            const QColor behind(most);
            // The text's colour comes from the palette, as the strokes are blended with the ground
            // when drawn and few of their pixels have the full colour.
            const QColor text = widget->palette().color(widget->foregroundRole());
            const double ratio = measuredContrast(text, behind);
            // 4.5 to 1 is the least contrast that the accessibility guidelines ask for in text of
            // normal size.
            QVERIFY2(ratio >= 4.5,
                     qPrintable(QStringLiteral("%1: %2 on %3, %4:1")
                                    .arg(widget->objectName(), text.name(), behind.name())
                                    .arg(ratio, 0, 'f', 2)));
        }
    }
    QApplication::setPalette(before);
    QApplication::setStyle(styleBefore);
}

// A level made with the keyboard alone, after one click on the board, is saved as the same
// level made with the mouse.
void TestMainWindow::keyboardOnlyLevel() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString byKeys = dir.filePath(QStringLiteral("keys.z80"));
    const QString byMouse = dir.filePath(QStringLiteral("mouse.z80"));
    {
        // The inner block closes this editor before the second one is built, so the two do not
        // compete for the focus.
        EditorWindows w;
        // Gives the board the focus and puts its cursor on dia01. With the starting tool the click
        // paints nothing.
        clickControl(w, QStringLiteral("dia01"));
        QCOMPARE(focusName(), QStringLiteral("board"));
        // The bracket steps to the next kind in the palette, from None to the blocker. The board
        // keeps the focus, so painting can go on.
        key(Qt::Key_BracketRight, {}, QStringLiteral("]"));
        key(Qt::Key_Space, {}, QStringLiteral(" ")); // a blocker at row 0, column 1
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_BracketRight, {}, QStringLiteral("]"));
        key(Qt::Key_Space, {}, QStringLiteral(" ")); // a cross at row 0, column 3
        key(Qt::Key_Down);
        // Two steps on from the cross: flip, then key.
        key(Qt::Key_BracketRight, {}, QStringLiteral("]"));
        key(Qt::Key_BracketRight, {}, QStringLiteral("]"));
        key(Qt::Key_Space, {}, QStringLiteral(" ")); // a key at row 1, column 3
        // Rows 2 and 3, columns 3 to 5, filled with blockers.
        key(Qt::Key_BracketLeft, {}, QStringLiteral("["));
        key(Qt::Key_BracketLeft, {}, QStringLiteral("["));
        key(Qt::Key_BracketLeft, {}, QStringLiteral("["));
        key(Qt::Key_Down);
        // With Shift the arrows stretch a selection from the cursor, at row 2, column 3: two to
        // the right and one down give six cells, and Space fills them all.
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Right, Qt::ShiftModifier);
        key(Qt::Key_Down, Qt::ShiftModifier);
        key(Qt::Key_Space, {}, QStringLiteral(" "));
        // Tab round to "move ball", then the cross-hair three across and two down.
        while (focusName() != QLatin1String("Button1"))
            key(Qt::Key_Tab);
        // Space presses the button that has the focus and starts the move-ball mode. Tab was
        // certain to reach Button1 because it is one of the stops that `tabOrder` lists.
        key(Qt::Key_Space, {}, QStringLiteral(" "));
        QVERIFY(boardView(w)->isMoveBallMode());
        // The cross-hair begins at the ball's place, 5, 5, and goes one ball step with each key:
        // three across and two down lead to 8, 7, the place the mouse uses below.
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("ball moved"));
        // Set right before saving, so that the dialog opened by Ctrl+S is answered with this path.
        w.prompts.fileAnswers = {byKeys};
        key(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFileInfo::exists(byKeys));
    }
    {
        EditorWindows w;
        // The same first click as in the other half, so both levels start from the same state.
        clickControl(w, QStringLiteral("dia01"));
        clickControl(w, QStringLiteral("btnBlocker"));
        clickControl(w, QStringLiteral("dia01"));
        clickControl(w, QStringLiteral("btnCross"));
        clickControl(w, QStringLiteral("dia03"));
        clickControl(w, QStringLiteral("btnKey"));
        clickControl(w, QStringLiteral("dia13"));
        clickControl(w, QStringLiteral("btnBlocker"));
        const QPoint from = controlGeometry(w, QStringLiteral("dia23")).center();
        const QPoint to = controlGeometry(w, QStringLiteral("dia35")).center();
        // Shift held during the press makes the drag fill the rectangle between the two cells,
        // dia23 to dia35: the same rows 2 and 3 and columns 3 to 5 as above.
        QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                          w.client()->mapTo(&w.window, from));
        QTest::mouseMove(w.window.windowHandle(), w.client()->mapTo(&w.window, to));
        QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                            w.client()->mapTo(&w.window, to));
        clickControl(w, QStringLiteral("Button1"));
        // Clicks where ball column 8 and row 7 lie on the board: by the scale about 23 pixels
        // across and 16 down from the board's corner at 15, 60.
        clickAt(w, QPoint(15 + *ballColumnToBoard(8), 60 + *ballRowToBoard(7)));
        QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("ball moved"));
        w.prompts.fileAnswers = {byMouse};
        w.find<QAction>(QStringLiteral("Save1"))->trigger();
    }
    QFile keys(byKeys);
    QFile mouse(byMouse);
    QVERIFY(keys.open(QIODevice::ReadOnly));
    QVERIFY(mouse.open(QIODevice::ReadOnly));
    // Compares the files byte by byte, so each stored value has to agree, including those the test
    // never touched.
    QCOMPARE(keys.readAll(), mouse.readAll());
}

// Expands to `main()`, which calls `initMain` before the application object exists, so the
// temporary home is in place when settings are first read. The slots defined further down are run
// as well, since the class declares them all.
QTEST_MAIN(TestMainWindow)
void TestMainWindow::commandsSayWhatTheyDid_data() {
    QTest::addColumn<QKeySequence>("key"); // empty: the item is chosen from the menu
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("message");
    using K = QKeySequence;
#ifdef Q_OS_WIN
    // In the test's home, which the editor takes from XDG_DATA_HOME on Windows too (on a user's
    // system %LOCALAPPDATA%), written as Windows writes paths.
    const QString tools = QDir::toNativeSeparators(qEnvironmentVariable("XDG_DATA_HOME") +
                                                   QStringLiteral("/krv/tools"));
#else
    // The message writes the home folder as a tilde, which keeps the temporary path out of the
    // expected text.
    const QString tools = QStringLiteral("~/.local/share/krv/tools");
#endif
    QTest::newRow("Save") << K(Qt::CTRL | Qt::Key_S) << ""
                          << "file saved";
    QTest::newRow("Save As") << K(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << ""
                             << "saved as other.z80";
    QTest::newRow("Save & Compile") << K(Qt::CTRL | Qt::Key_C) << ""
                                    << QStringLiteral("build started: zasm.bat castle in ") + tools;
    // The test stands on level 2 of 2, and the new level comes after it, hence 3. Duplicate and
    // Paste count the same way.
    QTest::newRow("Insert") << K(Qt::CTRL | Qt::Key_I) << ""
                            << "level 3 inserted";
    QTest::newRow("Duplicate") << K(Qt::CTRL | Qt::Key_D) << ""
                               << "level 2 duplicated as level 3";
    QTest::newRow("Move earlier") << K(Qt::ALT | Qt::Key_Up) << ""
                                  << "level 2 moved to 1";
    QTest::newRow("Mirror") << K(Qt::CTRL | Qt::Key_M) << ""
                            << "level 2 mirrored";
    // Has no key, so the empty sequence makes the test choose the item by its name.
    QTest::newRow("Clear") << K() << "ClearLevel1"
                           << "level 2 cleared";
    QTest::newRow("Paste") << K(Qt::CTRL | Qt::SHIFT | Qt::Key_V) << ""
                           << "level pasted as level 3";
    // The last change made in the preparation is moving the ball, so that is what Undo takes back
    // and Redo brings again.
    QTest::newRow("Undo") << K(Qt::CTRL | Qt::Key_Z) << ""
                          << "undone: Move Ball";
    QTest::newRow("Redo") << K(Qt::CTRL | Qt::Key_Y) << ""
                          << "redone: Move Ball";
}

// Every command that changes the set or its file says what it did: none leaves the message of
// the one before ("ball moved") standing.
void TestMainWindow::commandsSayWhatTheyDid() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    QFETCH(QString, message);
    QTemporaryDir dir;
    EditorWindows w;
    // The folder lies in the temporary home, so nothing of the user's own tools is touched.
    const QString tools = BuildCommands::userBuildToolsFolder();
    QVERIFY(QDir().mkpath(tools));
    // Both files must be there for Save & Compile to get past the warning about missing tools and
    // report a build as started.
    QVERIFY(writeBytes(tools + QStringLiteral("/zasm.bat"), "@echo off\r\n"));
    QVERIFY(writeBytes(tools + QStringLiteral("/tasm.exe"), "MZ"));
    // Two levels, saved as castle.z80, the second one shown; its level text on the clipboard.
    w.prompts.fileAnswers = {dir.filePath(QStringLiteral("castle.z80"))};
    clickControl(w, QStringLiteral("btnAddLevel"));
    // Gives the set a file of its own, so the Save row later writes without a dialog and the
    // queued name is left for Save As.
    QTest::keySequence(&w.window, QKeySequence(Qt::CTRL | Qt::Key_S));
    QTest::keySequence(&w.window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    // Starts the move-ball mode, in which the next click on the board sets the ball instead of
    // painting.
    clickControl(w, QStringLiteral("Button1"));
    clickAt(w, cellGeometry(w, 20).center());
    // Makes sure of the starting point: a command that says nothing would leave exactly this text,
    // which none of the rows expects.
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("ball moved"));
    // Redo needs something that was undone. Afterwards the panel speaks of the undoing, which
    // still differs from what the row expects.
    if (message.startsWith(QLatin1String("redone")))
        QTest::keySequence(&w.window, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Replaces the earlier answer. Only Save As asks for it, and its message shows the new name.
    w.prompts.fileAnswers = {dir.filePath(QStringLiteral("other.z80"))};

    if (key.isEmpty())
        w.find<QAction>(item)->trigger();
    else
        QTest::keySequence(&w.window, key);

    QCOMPARE(w.prompts.errors(), QStringList());
    QCOMPARE(w.panel(StatusBar::Panel::Message), message);
    // Other tests expect the folder to be without tools, among them the Ctrl+C rows of
    // `shortcutsWinOverTextFields`, which wait for the warning.
    QDir(tools).removeRecursively();
}

void TestMainWindow::textFieldsByKeyboard_data() {
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("field");
    QTest::newRow("Level Set Name") << QKeySequence(Qt::ALT | Qt::Key_N) << "LevelSetName1"
                                    << "edtLevelName";
    QTest::newRow("Ball X") << QKeySequence(Qt::ALT | Qt::Key_X) << "BallX1"
                            << "edtBallX";
    QTest::newRow("Ball Y") << QKeySequence(Qt::ALT | Qt::Key_Y) << "BallY1"
                            << "edtBallY";
}

// The text fields are off the Tab round; a key shown in the Edit menu reaches each, its text
// selected, so that typing replaces it.
void TestMainWindow::textFieldsByKeyboard() {
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    QFETCH(QString, field);
    EditorWindows w;
    QCOMPARE(w.find<QAction>(item)->shortcut(), key);
    // The action's owner shows that the key is offered in the Edit menu, where a user can find it.
    QCOMPARE(w.find<QAction>(item)->parent(), w.find<QMenu>(QStringLiteral("Edit1")));
    // Puts the focus elsewhere first, so that the field can only have it through the key.
    w.find(QStringLiteral("btnAddLevel"))->setFocus();

    QTest::keySequence(&w.window, key);
    auto* edit = w.find<QLineEdit>(field);
    QVERIFY(edit->hasFocus());
    // The whole text is selected, which is why the 42 typed next replaces it instead of being
    // added.
    QCOMPARE(edit->selectedText(), edit->text());
    QTest::keyClicks(edit, QStringLiteral("42"));
    QCOMPARE(edit->text(), QStringLiteral("42"));
    const LevelSetDocument& document = w.window.document();
    // The document takes the text while it is typed; the field has not been left at this point.
    QCOMPARE(field == QLatin1String("edtLevelName") ? document.name()
             : field == QLatin1String("edtBallX")   ? document.ballXText()
                                                    : document.ballYText(),
             QStringLiteral("42"));
}

void TestMainWindow::openedFromTheFileManager_data() {
    QTest::addColumn<int>("files");
    QTest::newRow("one file") << 1;
    QTest::newRow("three files") << 3;
}

// The file manager opens files as Load does: the file keeps its name, is Up To Date and among
// the recent files, and Ctrl+S writes it back without a dialog. Of several, the first is opened.
void TestMainWindow::openedFromTheFileManager() {
    QFETCH(int, files);
    QTemporaryDir dir;
    QStringList paths;
    for (int k = 0; k < files; ++k) {
        // Numbered from 1, as the warning about several files names them: set1.z80 is the one
        // opened.
        paths << dir.filePath(QStringLiteral("set%1.z80").arg(k + 1));
        QVERIFY(QFile::copy(QStringLiteral(KRV_TEST_DATA "/three-levels.z80"), paths.last()));
    }
    EditorWindows w;
    w.window.openFiles(paths);
    QCOMPARE(w.window.document().levelFile(), paths.first());
    // The path is given to the window system beside the title. The title on the next line stays
    // the program's own, since Qt derives one from the path only when none was set.
    QCOMPARE(w.window.windowFilePath(), paths.first());
    QCOMPARE(w.window.windowTitle(), QStringLiteral("TI-83 Karvelin Level Editor"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("Level set1.z80 loaded"));
    QCOMPARE(UserSettings::recentFiles().value(0), paths.first());
    if (files == 1) {
        QCOMPARE(w.prompts.asked, QStringList());
    } else {
        // The warning names the file that was opened and then each one that was not, in the order
        // given.
        QCOMPARE(w.prompts.asked,
                 QStringList{QStringLiteral("warn: Only one level set can be open at a time: "
                                            "set1.z80 was opened, not set2.z80, set3.z80.")});
    }
    // Cleared so that the check after saving sees only what Ctrl+S asked.
    w.prompts.asked.clear();
    // The progress window of the reading took the activation; the user comes back to the window.
    w.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    // A change is needed, so that the file on disk must differ from the copy it started as once it
    // is saved.
    clickControl(w, QStringLiteral("btnAddLevel"));
    QTest::keySequence(&w.window, QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(w.prompts.asked, QStringList());
    QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("file saved"));
    // Compares with the text made from the document, so the added level has to be in the file.
    QCOMPARE(krv::test::readBytes(paths.first()), formatLevelText(w.window.document().levelSet()));
}

/** Takes the addresses that QDesktopServices would hand to the file manager. */
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    // In the order they were handed over, so a folder opened twice would show as two entries.
    QList<QUrl> opened;

public Q_SLOTS:
    // Found by its name at run time: `setUrlHandler` gets "open" as text. It must stay a slot with
    // this name and a single address as its argument; a change would still compile, but nothing
    // would be caught.
    void open(const QUrl& url) { opened << url; }
};

// File, Open Build Tools Folder makes the folder when it is not there yet and hands it to the
// file manager.
void TestMainWindow::openBuildToolsFolder() {
    UrlCatcher catcher;
    // Takes over the addresses of local files only, so no real file manager opens during the test.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    const QString tools = BuildCommands::userBuildToolsFolder();
    // Removed first, as the item has to make the folder itself; an earlier test may have left one.
    QDir(tools).removeRecursively();
    EditorWindows w;
    w.find<QAction>(QStringLiteral("OpenBuildToolsFolder1"))->trigger();
    // Done before the checks, because a failing check leaves the method at once and would leave Qt
    // with a handler that no longer exists.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(w.prompts.errors(), QStringList());
    QVERIFY(QFileInfo(tools).isDir());
    // One entry with the very folder proves that it was opened once, and that the path was turned
    // into a proper file address.
    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(tools)});
}

#include "tst_mainwindow.moc"
