// SPDX-License-Identifier: GPL-2.0-or-later
#include "tfrmmain.h"

#include "ballmarker.h"
#include "boardcell.h"
#include "boardinput.h"
#include "clampingspinbox.h"
#include "errorbox.h"
#include "guidewindow.h"
#include "leveloverview.h"
#include "model/ballscale.h"
#include "model/error.h"
#include "model/strtoint.h"
#include "shape.h"
#include "shortcutguard.h"
#include "spinbutton.h"
#include "statusbar.h"
#include "taboutbox.h"
#include "uistyle.h"
#include "versioninfo.h"
#include "versionlabel.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace krv {

namespace {

// Builds the editor's main window and ties its controls to the editor object that holds the level
// set. User input goes through run() to that editor or to one of the command objects; what the
// editor announces comes back through the connections made in connectEditor, which update the
// controls. The order of construction counts: the menus, board, controls and palette must exist
// before the shortcut filter and the editor's connections use them, and one full display of the
// editor's state comes last. Move-ball mode and the busy cursor are state of the window, not of
// the editor.
constexpr int ClientWidth = 546;

// Where the board (Shape1) stands in the window.
constexpr int BoardLeft = 15;
constexpr int BoardTop = 60;
constexpr int ClientHeight = 277;

constexpr int ToolButtonWidth = 39;
constexpr int ToolButtonHeight = 38;

// Returns the widget in its own type, so that a creation can be named, placed and stored in one
// expression. The parent is given by the caller when it makes the widget.
template <class W>
W* place(W* widget, const QString& name, int left, int top, int width, int height) {
    widget->setObjectName(name);
    widget->setGeometry(left, top, width, height);
    return widget;
}

// The label takes its size from its text and the font it inherits at this moment; a font set on
// the window later would not resize it, so the constructor sets the font before any label is made.
QLabel* addLabel(QWidget* client, const QString& name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, client);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QFrame* addBevel(QWidget* client, const QString& name, int left, int top, int width, int height) {
    auto* bevel = place(new QFrame(client), name, left, top, width, height);
    bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
    return bevel;
}

QLineEdit* addTextField(QWidget* client, const QString& name, int left, int top, int width) {
    auto* field = place(new QLineEdit(client), name, left, top, width, 21);
    // The text fields are reached by the mouse only; Tab passes them by.
    field->setFocusPolicy(Qt::ClickFocus);
    return field;
}

QCheckBox* addCheckBox(QWidget* client, const QString& name, const QString& text, int left, int top,
                       int width) {
    return place(new QCheckBox(text, client), name, left, top, width, 17);
}

// A spin box starts with the range 0 to 99 and setValue clamps to the range, so the real limits
// have to be in place before a value of the editor is shown.
QSpinBox* addSpinField(QWidget* client, const QString& name, int left, int top, int minimum,
                       int maximum) {
    auto* spin = place(new ClampingSpinBox(client), name, left, top, 31, 22);
    spin->setRange(minimum, maximum);
    return spin;
}

QPushButton* addButton(QWidget* client, const QString& name, const QString& text, int left, int top,
                       int width, int height) {
    return place(new QPushButton(text, client), name, left, top, width, height);
}

} // namespace

// Both command objects are given this window's mEditor and the same prompts, so menu commands,
// level commands and the controls work on one level set. The editor gets the program's folder with
// a slash added, because applicationDirPath returns it without one.
TfrmMain::TfrmMain(Prompts& prompts, BuildLauncher& launcher, QWidget* parent)
    : QMainWindow(parent)
    , mEditor(QCoreApplication::applicationDirPath() + QLatin1Char('/'))
    , mCommands(mEditor, prompts, launcher)
    , mLevelCommands(mEditor, prompts) {
    LoadResources();
    mCommands.setDownloadPage(VersionInfo::value(QStringLiteral("www")));

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("TI-83 Karvelin Level Editor"));
    setWindowIcon(ProgramIcon());
    // A level file dropped anywhere on the window loads as File, Load would load it.
    setAcceptDrops(true);
    // CustomizeWindowHint drops the default title bar, so just what is listed here appears. There
    // is no maximize button, which fits a window of fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(WindowFont());
    QPalette grey = palette();
    grey.setColor(QPalette::Window, FormColor());
    grey.setColor(QPalette::Button, FormColor());
    setPalette(grey);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(ClientWidth, ClientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    // The client has a fixed size and this constraint holds the window at the layout's size hint,
    // so the window fits closely round the menu bar and the client and cannot be resized by the
    // user.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createMenu();
    createBoard(client);
    createControls(client);
    createPalette(client);
    // Finds the text fields by searching the client and needs the actions for their shortcuts, so
    // it must follow both createMenu and createControls.
    guardShortcuts();
    connectEditor();
    showEditorState();
}

TfrmMain::~TfrmMain() {
    // The fields lose the focus while the window is taken down; what they would report then
    // must not reach the window or the editor, both gone by that time.
    for (QObject* field : std::initializer_list<QObject*>{mEdtLevelName, mEdtBallX, mEdtBallY,
                                                          mSpnNewLife, mSpnBonus})
        field->disconnect();
    // Override cursors belong to the application, not to this window, so one left set would
    // outlast it. Each call lowers mBusyDepth by one, which ends the loop.
    while (mBusyDepth > 0)
        showBusy(false);
}

void TfrmMain::createMenu() {
    // Makes one menu item and connects it to a handler without arguments, so the checked flag of
    // triggered is dropped. An empty key sequence leaves the item without a shortcut. The action
    // is returned for the items whose text, state or shortcuts are used later.
    auto addItem = [this](QMenu* menu, const QString& name, const QString& caption,
                          const QKeySequence& shortcut, void (TfrmMain::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    mNew1 = addItem(file, QStringLiteral("New1"), QStringLiteral("&New"),
                    QKeySequence(Qt::CTRL | Qt::Key_N), &TfrmMain::New1Click);
    mLoad1 = addItem(file, QStringLiteral("Load1"), QStringLiteral("&Load"),
                     QKeySequence(Qt::CTRL | Qt::Key_L), &TfrmMain::Load1Click);
    // The submenu is added at the point of this call, which puts it between Load and Save.
    createRecentMenu(file);
    mSave1 = addItem(file, QStringLiteral("Save1"), QStringLiteral("&Save"),
                     QKeySequence(Qt::CTRL | Qt::Key_S), &TfrmMain::Save1Click);
    mSaveAs1 = addItem(file, QStringLiteral("SaveAs1"), QStringLiteral("Save &As..."),
                       QKeySequence(), &TfrmMain::SaveAs1Click);
    // The doubled ampersand shows as a single one; the ampersand before the C marks the letter
    // that picks the item.
    mSaveCompile1 =
        addItem(file, QStringLiteral("SaveCompile1"), QStringLiteral("Save && &Compile"),
                QKeySequence(Qt::CTRL | Qt::Key_C), &TfrmMain::SaveCompile1Click);
    // "x", so that "E" stays Exit's letter.
    mExport1 = addItem(file, QStringLiteral("Export1"), QStringLiteral("E&xport for Calculator..."),
                       QKeySequence(Qt::CTRL | Qt::Key_E), &TfrmMain::Export1Click);
    mBuildToolsFolder1 =
        addItem(file, QStringLiteral("BuildToolsFolder1"), QStringLiteral("&Build Tools Folder..."),
                QKeySequence(), &TfrmMain::BuildToolsFolder1Click);
    file->addSeparator()->setObjectName(QStringLiteral("N1"));
    // Alt+F4 is Exit's own shortcut, so that the key asks about unsaved changes like the menu.
    mExit1 = addItem(file, QStringLiteral("Exit1"), QStringLiteral("&Exit"),
                     QKeySequence(Qt::ALT | Qt::Key_F4), &TfrmMain::Exit1Click);
    // Works on mLoad1, mSaveAs1 and mExit1, so these have to exist by now.
    addStandardShortcuts();

    // Undo and Redo name the step they act on ("&Undo Paint"), and are disabled when there is
    // none.
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    mUndo1 = addItem(edit, QStringLiteral("Undo1"), QStringLiteral("&Undo"),
                     QKeySequence(Qt::CTRL | Qt::Key_Z), &TfrmMain::Undo1Click);
    mRedo1 = addItem(edit, QStringLiteral("Redo1"), QStringLiteral("&Redo"),
                     QKeySequence(Qt::CTRL | Qt::Key_Y), &TfrmMain::Redo1Click);
    // setShortcuts replaces the key given to addItem, so Ctrl+Y is listed again. The first key in
    // the list is the one the menu shows.
    mRedo1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});

    QMenu* level = menuBar()->addMenu(QStringLiteral("&Level"));
    level->setObjectName(QStringLiteral("Level1"));
    // The level items are collected so that guardShortcuts can hand them to the filter together.
    // Without it, Page Down pressed in a spin box would step the number instead of going to the
    // next level.
    mLevelItems = {
        addItem(level, QStringLiteral("NextLevel1"), QStringLiteral("&Next Level"),
                QKeySequence(Qt::Key_PageDown), &TfrmMain::SpinButton1UpClick),
        addItem(level, QStringLiteral("PreviousLevel1"), QStringLiteral("&Previous Level"),
                QKeySequence(Qt::Key_PageUp), &TfrmMain::SpinButton1DownClick),
        addItem(level, QStringLiteral("GoToLevel1"), QStringLiteral("&Go to Level..."),
                QKeySequence(Qt::CTRL | Qt::Key_G), &TfrmMain::GoToLevel1Click),
    };
    level->addSeparator();
    // In a chain of << the left operand is evaluated first, as C++17 guarantees, so the items
    // enter the menu in the order written.
    mLevelItems << addItem(level, QStringLiteral("InsertLevel1"), QStringLiteral("&Insert Level"),
                           QKeySequence(Qt::CTRL | Qt::Key_I), &TfrmMain::InsertLevel1Click)
                << addItem(level, QStringLiteral("DuplicateLevel1"),
                           QStringLiteral("&Duplicate Level"), QKeySequence(Qt::CTRL | Qt::Key_D),
                           &TfrmMain::DuplicateLevel1Click)
                << addItem(level, QStringLiteral("MoveLevelEarlier1"),
                           QStringLiteral("Move Level &Earlier"),
                           QKeySequence(Qt::ALT | Qt::Key_Up), &TfrmMain::MoveLevelEarlier1Click)
                << addItem(level, QStringLiteral("MoveLevelLater1"),
                           QStringLiteral("Move Level &Later"),
                           QKeySequence(Qt::ALT | Qt::Key_Down), &TfrmMain::MoveLevelLater1Click);
    level->addSeparator();
    // Shift keeps this key apart from plain Ctrl+C, which belongs to Save & Compile.
    mLevelItems << addItem(level, QStringLiteral("CopyLevel1"), QStringLiteral("&Copy Level"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                           &TfrmMain::CopyLevel1Click)
                << addItem(level, QStringLiteral("PasteLevel1"), QStringLiteral("P&aste Level"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V),
                           &TfrmMain::PasteLevel1Click)
                << addItem(level, QStringLiteral("MirrorLevel1"),
                           QStringLiteral("&Mirror Left-Right"), QKeySequence(Qt::CTRL | Qt::Key_M),
                           &TfrmMain::MirrorLevel1Click)
                << addItem(level, QStringLiteral("ClearLevel1"), QStringLiteral("Clea&r Level"),
                           QKeySequence(), &TfrmMain::ClearLevel1Click);
    level->addSeparator();
    mLevelItems << addItem(level, QStringLiteral("LevelOverview1"),
                           QStringLiteral("Level &Overview"), QKeySequence(Qt::Key_F2),
                           &TfrmMain::showLevelOverview);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    addItem(help, QStringLiteral("UserGuide1"), QStringLiteral("&User Guide"),
            QKeySequence(Qt::Key_F1), &TfrmMain::showGuide);
    mAbout1 = addItem(help, QStringLiteral("About1"), QStringLiteral("About"), QKeySequence(),
                      &TfrmMain::About1Click);
}

void TfrmMain::createRecentMenu(QMenu* file) {
    mRecent1 = file->addMenu(QStringLiteral("Open &Recent"));
    mRecent1->setObjectName(QStringLiteral("Recent1"));
    mRecent1->menuAction()->setObjectName(QStringLiteral("OpenRecent1"));
    // The list lives in the settings and another copy of the program may change it: it is read
    // each time the menu opens.
    connect(mRecent1, &QMenu::aboutToShow, this, &TfrmMain::fillRecentMenu);
    // Filled once now as well, so that the submenu has its entries before it is opened for the
    // first time.
    fillRecentMenu();
}

// Rebuilds the submenu from nothing. clear() deletes the actions the menu owns, so a pointer to
// one of its entries must not be kept from one opening to the next.
void TfrmMain::fillRecentMenu() {
    mRecent1->clear();
    const QStringList files = mCommands.recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The lambda below takes a copy of the path, so an entry opens the file it was made for
        // even if the stored list has changed since.
        const QString path = files.at(i);
        // "&1" to "&8": the number picks the file from the keyboard.
        QAction* action = mRecent1->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path)));
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    if (!files.isEmpty())
        mRecent1->addSeparator();
    QAction* clear = mRecent1->addAction(QStringLiteral("&Clear Recent Files"));
    clear->setObjectName(QStringLiteral("ClearRecentFiles1"));
    // With no recent files this entry stays in the menu but is disabled, so the submenu is not
    // blank.
    clear->setEnabled(!files.isEmpty());
    connect(clear, &QAction::triggered, this,
            [this] { run([this] { mCommands.ClearRecentFiles(); }); });
}

void TfrmMain::addStandardShortcuts() {
    // The desktop's usual keys work beside the menu's own: Ctrl+O, Ctrl+Shift+S and Ctrl+Q on
    // most desktops, whatever the platform's theme calls them.
    const auto addKeys = [](QAction* action, QKeySequence::StandardKey standard,
                            const QKeySequence& usual) {
        // The action's own key stays first, then come the platform's bindings, then the usual key,
        // each added once. For Load, which starts with Ctrl+L, a platform that offers Ctrl+O makes
        // the offered list Ctrl+O twice, and the result is Ctrl+L, Ctrl+O. A platform without a
        // binding gives an empty list, and the usual key is still added.
        QList<QKeySequence> keys = action->shortcuts();
        QList<QKeySequence> offered = QKeySequence::keyBindings(standard);
        offered << usual;
        for (const QKeySequence& key : std::as_const(offered)) {
            if (!key.isEmpty() && !keys.contains(key))
                keys << key;
        }
        action->setShortcuts(keys);
    };
    addKeys(mLoad1, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    addKeys(mSaveAs1, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addKeys(mExit1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void TfrmMain::createPalette(QWidget* client) {
    // Indexed by picture number, the number that BrickPicture takes and CellToImage returns, so
    // the order must match the pictures. A new cell kind needs its name here in the picture's
    // place; a list that is too short would leave null pointers at its end.
    static const char* const Names[CellKindCount] = {
        "btnNone", "btnBlocker", "btnCross", "btnFlip", "btnKey",   "btnLock",  "btnChHole",
        "btnHole", "btnChSpot",  "btnSpot",  "btnLast", "btnBlank", "btnSlash", "btnChSlash",
    };
    auto* toolBar = place(new QWidget(client), QStringLiteral("ToolBar1"), 0, 0, ClientWidth, 46);
    mPalette = new QButtonGroup(this);
    mPalette->setExclusive(true);
    // (46 - 38) / 2 = 4, which leaves 4 pixels above and below the buttons. The height can be read
    // at once because place() has already set the geometry.
    const int top = (toolBar->height() - ToolButtonHeight) / 2;
    for (int image = 0; image < CellKindCount; ++image) {
        // The buttons stand edge to edge: the 14 names above make 14 * 39 = 546 pixels, the whole
        // ClientWidth.
        auto* button = place(new QToolButton(toolBar), QString::fromLatin1(Names[image]),
                             image * ToolButtonWidth, top, ToolButtonWidth, ToolButtonHeight);
        button->setCheckable(true);
        // A click on a tool leaves the keyboard focus where it is, so it does not count as leaving
        // a text field.
        button->setFocusPolicy(Qt::NoFocus);
        button->setIcon(QIcon(BrickPicture(image)));
        button->setIconSize(QSize(32, 32));
        // The picture number serves as the button's id: idClicked hands it to btnToolClick, and
        // showTool uses it to find the button of a cell kind.
        mPalette->addButton(button, image);
    }
    // idClicked comes with a click and not with setChecked, so showTool can mark a button without
    // selecting the tool again.
    connect(mPalette, &QButtonGroup::idClicked, this, &TfrmMain::btnToolClick);
}

// Sibling widgets lie in the order they are created, the last on top. Moving one of these steps
// changes what covers what, and which widget the mouse reaches.
void TfrmMain::createBoard(QWidget* client) {
    // Stacked bottom to top: the frame, the board background, the cells, the ball marker and the
    // overlay of move-ball mode.
    addBevel(client, QStringLiteral("Bevel6"), 10, 55, 251, 161);
    mShape1 = place(new Shape(client), QStringLiteral("Shape1"), BoardLeft, BoardTop, BoardWidth,
                    BoardHeight);
    mShape1->setBrush(FormColor());
    for (int row = 0; row < BoardRows; ++row) {
        for (int column = 0; column < BoardColumns; ++column) {
            auto* cell = new BoardCell(row, column, client);
            cell->move(BoardLeft + BoardCell::PitchX * column, BoardTop + BoardCell::PitchY * row);
            // Cells are stored row by row, in the order in which showCell reads the editor's
            // board: row 1, column 2 is at index BoardColumns + 2.
            mCells[row * BoardColumns + column] = cell;
        }
    }
    // Board input is given the window's run(), so that its actions take the same path as the
    // menu's and the controls' and their errors are handled alike.
    auto* input = new BoardInput(
        mEditor, mShape1, [this](const std::function<void()>& action) { return run(action); },
        this);
    for (BoardCell* cell : mCells)
        input->watch(cell);
    // This is a first position; showBoard moves the marker at the end of construction if the
    // ball's texts are numbers that have a place on the board.
    mBall = place(new BallMarker(client), QStringLiteral("ball"), 20, 65, BallMarker::Size,
                  BallMarker::Size);
    // The overlay has the same corner and size as Shape1, so a press on it is already a position
    // on the board. It is given no brush, so the board shows through, and it stays hidden and
    // disabled until Button1Click.
    mScrn = place(new Shape(client), QStringLiteral("scrn"), BoardLeft, BoardTop, BoardWidth,
                  BoardHeight);
    mScrn->setCursor(Qt::CrossCursor);
    mScrn->hide();
    mScrn->setEnabled(false);
    connect(mScrn, &Shape::mousePressed, this, [this](QPoint pos) { scrnMouseDown(pos); });
    // Esc leaves move-ball mode, wherever the keyboard focus is.
    mEndMoveBall = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // An enabled shortcut would take Esc from whatever has the keyboard focus, so it is switched
    // on for move-ball mode only.
    mEndMoveBall->setEnabled(false);
    connect(mEndMoveBall, &QShortcut::activated, this, &TfrmMain::cancelMoveBall);
}

void TfrmMain::createControls(QWidget* client) {
    // The frames are made first, so that the labels and fields placed inside them lie on top.
    addBevel(client, QStringLiteral("Bevel1"), 440, 60, 101, 101);
    addBevel(client, QStringLiteral("Bevel2"), 410, 185, 131, 51);
    addBevel(client, QStringLiteral("Bevel3"), 270, 115, 126, 101);
    addBevel(client, QStringLiteral("Bevel4"), 270, 55, 161, 51);
    addBevel(client, QStringLiteral("Bevel5"), 10, 225, 261, 31);

    addLabel(client, QStringLiteral("Label1"), QStringLiteral("Level File Name"), 420, 190);
    addLabel(client, QStringLiteral("Label2"), QStringLiteral("Ball X"), 280, 145);
    addLabel(client, QStringLiteral("Label3"), QStringLiteral("Ball Y"), 345, 145);
    addLabel(client, QStringLiteral("Label4"), QStringLiteral("x 100"), 480, 85);
    addLabel(client, QStringLiteral("Label5"), QStringLiteral("Points to new Life"), 445, 65);
    addLabel(client, QStringLiteral("Label6"), QStringLiteral("x 30"), 480, 135);
    addLabel(client, QStringLiteral("Label7"), QStringLiteral("Bonus Points"), 445, 115);
    addLabel(client, QStringLiteral("Label8"), QStringLiteral("level: "), 190, 235);
    mLblCurLevel = place(new QLabel(client), QStringLiteral("lblCurLevel"), 220, 235, 41, 13);
    place(new VersionLabel(QStringLiteral("FileVersion"), QStringLiteral("KRV Version:"), client),
          QStringLiteral("VersionLabel1"), 435, 245, 151, 13);
    auto* logo = place(new QLabel(client), QStringLiteral("Image1"), 300, 220, 73, 36);
    logo->setPixmap(QPixmap(QStringLiteral(":/krv/logo.png")));

    mChkFlipBreak = addCheckBox(client, QStringLiteral("chkFlipBreak"),
                                QStringLiteral("Arrow Change is Breakable"), 275, 60, 146);
    mChkLoopLevels = addCheckBox(client, QStringLiteral("chkLoopLevels"),
                                 QStringLiteral("Loop Levels"), 275, 80, 91);
    // The limits come from LevelSet rather than being repeated here, so a change there reaches
    // both spin fields.
    mSpnNewLife = addSpinField(client, QStringLiteral("spnNewLife"), 445, 80, LevelSet::MinNewLife,
                               LevelSet::MaxNewLife);
    mSpnBonus = addSpinField(client, QStringLiteral("spnBonus"), 445, 130, LevelSet::MinBonus,
                             LevelSet::MaxBonus);

    mEdtLevelName = addTextField(client, QStringLiteral("edtLevelName"), 415, 205, 121);
    // Only names that a level file can hold are typed: Latin-1 without the double quote, which
    // would end the name in the file, and without the line breaks and Ctrl+Z, which would end its
    // line or the file.
    mEdtLevelName->setMaxLength(LevelSet::MaxNameLength);
    // The class is negated, so what it lists is what it refuses: the quote, CR, LF, 0x1A and all
    // characters from 0x100 up. An e with an acute accent (0xE9) can be typed, the euro sign
    // (0x20AC) cannot. The star lets an empty name through.
    mEdtLevelName->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[^\"\\r\\n\\x{1A}\\x{0100}-\\x{10FFFF}]*")),
        mEdtLevelName));

    mChkShowball = addCheckBox(client, QStringLiteral("chkShowball"), QStringLiteral("Show Ball"),
                               295, 125, 71);
    // Set before toggled is connected, so no slot runs. The marker needs no call either: as a
    // child that was not hidden, it appears with the window.
    mChkShowball->setChecked(true);
    mEdtBallX = addTextField(client, QStringLiteral("edtBallX"), 275, 160, 51);
    mEdtBallY = addTextField(client, QStringLiteral("edtBallY"), 340, 160, 51);
    // A line edit fills itself with the Base colour, so taking Button's colour gives both ball
    // fields the face of the form while they can still be edited.
    for (QLineEdit* field : {mEdtBallX, mEdtBallY}) {
        QPalette face = field->palette();
        face.setColor(QPalette::Base, face.color(QPalette::Button));
        field->setPalette(face);
    }
    auto* moveBall =
        addButton(client, QStringLiteral("Button1"), QStringLiteral("move ball"), 290, 185, 86, 21);

    mSpinButton1 = place(new SpinButton(client), QStringLiteral("SpinButton1"), 165, 230, 20, 20);
    auto* addLevel = addButton(client, QStringLiteral("btnAddLevel"), QStringLiteral("Add Level"),
                               15, 230, 66, 21);
    auto* delLevel = addButton(client, QStringLiteral("btnDelLevel"), QStringLiteral("Del Level"),
                               90, 230, 66, 21);
    for (QPushButton* button : {moveBall, addLevel, delLevel})
        button->setAutoDefault(false);

    // 258 + 19 = 277, so the status line ends at the lower edge of the client.
    mStat = place(new StatusBar(client), QStringLiteral("stat"), 0, 258, ClientWidth, 19);

    // toggled and valueChanged fire for changes made by the program as well as by the user. This
    // is why connectEditor and showEditorState block the signals of these boxes and spin fields
    // while they write to them.
    connect(mChkFlipBreak, &QCheckBox::toggled, this, &TfrmMain::chkFlipBreakClick);
    connect(mChkLoopLevels, &QCheckBox::toggled, this, &TfrmMain::chkLoopLevelsClick);
    connect(mChkShowball, &QCheckBox::toggled, this, &TfrmMain::chkShowballClick);
    connect(mSpnNewLife, &QSpinBox::valueChanged, this, &TfrmMain::spnNewLifeChange);
    connect(mSpnBonus, &QSpinBox::valueChanged, this, &TfrmMain::spnBonusChange);
    // textEdited comes from the user only; what the editor writes into a field comes back
    // through its own signals.
    connect(mEdtLevelName, &QLineEdit::textEdited, this, &TfrmMain::edtLevelNameChange);
    connect(mEdtBallX, &QLineEdit::textEdited, this, &TfrmMain::edtBallXChange);
    connect(mEdtBallY, &QLineEdit::textEdited, this, &TfrmMain::edtBallYChange);
    // A typing burst, or a run of spin steps, is one step of the history until the field is left.
    connect(mEdtLevelName, &QLineEdit::editingFinished, &mEditor, &Editor::closeStep);
    // Leaving a ball field shows the value stored, or refuses a text that is no number.
    connect(mEdtBallX, &QLineEdit::editingFinished, this,
            [this] { ballFieldLeft(EditKind::BallX); });
    connect(mEdtBallY, &QLineEdit::editingFinished, this,
            [this] { ballFieldLeft(EditKind::BallY); });
    for (QSpinBox* spin : {mSpnNewLife, mSpnBonus})
        connect(spin, &QSpinBox::editingFinished, &mEditor, &Editor::closeStep);
    connect(moveBall, &QPushButton::clicked, this, &TfrmMain::Button1Click);
    connect(addLevel, &QPushButton::clicked, this, &TfrmMain::btnAddLevelClick);
    connect(delLevel, &QPushButton::clicked, this, &TfrmMain::btnDelLevelClick);
    connect(mSpinButton1, &SpinButton::upClick, this, &TfrmMain::SpinButton1UpClick);
    connect(mSpinButton1, &SpinButton::downClick, this, &TfrmMain::SpinButton1DownClick);
}

void TfrmMain::guardShortcuts() {
    auto* guard = new ShortcutGuard(this);
    // Save As is in the list because addStandardShortcuts gives it keys; Build Tools Folder has no
    // shortcut to guard. The filter looks up an action's shortcuts when a key is pressed, so later
    // changes to them count too.
    for (QAction* action :
         {mNew1, mLoad1, mSave1, mSaveAs1, mSaveCompile1, mExport1, mExit1, mUndo1, mRedo1})
        guard->guard(action);
    for (QAction* action : std::as_const(mLevelItems))
        guard->guard(action);
    // The search goes down through all levels, so it also finds the line edit inside each spin
    // box, which would otherwise take a dropped file as text.
    const QList<QWidget*> widgets = centralWidget()->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)) {
            widget->installEventFilter(guard);
            // A file dropped on a field loads like one dropped anywhere else on the window; it
            // must not type its path into the field.
            widget->setAcceptDrops(false);
        }
    }
}

void TfrmMain::connectEditor() {
    Editor* e = &mEditor;
    connect(e, &Editor::cellChanged, this, &TfrmMain::showCell);
    connect(e, &Editor::boardRefreshed, this, &TfrmMain::showBoard);
    connect(e, &Editor::ballXTextChanged, this, &TfrmMain::showBallX);
    connect(e, &Editor::ballYTextChanged, this, &TfrmMain::showBallY);
    connect(e, &Editor::nameChanged, this, [this](const QString& name) {
        // A typed letter comes back here as the editor's new name. Setting the same text again
        // would move the cursor to the end and clear the field's selection, which would disturb
        // typing in the middle of a name. No blocker is needed, since setText does not emit
        // textEdited.
        if (mEdtLevelName->text() != name)
            mEdtLevelName->setText(name);
    });
    connect(e, &Editor::newLifeChanged, this, [this](int value) {
        // Without the blocker, setValue would emit valueChanged and the value would go back to the
        // editor as an edit. It ends with the lambda, so the user's next change is heard again.
        const QSignalBlocker blocker(mSpnNewLife);
        mSpnNewLife->setValue(value);
    });
    connect(e, &Editor::bonusChanged, this, [this](int value) {
        const QSignalBlocker blocker(mSpnBonus);
        mSpnBonus->setValue(value);
    });
    connect(e, &Editor::loopLevelsChanged, this, [this](bool on) {
        const QSignalBlocker blocker(mChkLoopLevels);
        mChkLoopLevels->setChecked(on);
    });
    connect(e, &Editor::flipBreakChanged, this, [this](bool on) {
        const QSignalBlocker blocker(mChkFlipBreak);
        mChkFlipBreak->setChecked(on);
    });
    connect(e, &Editor::levelCounterChanged, mLblCurLevel, &QLabel::setText);
    connect(e, &Editor::modifiedChanged, this,
            [this] { mStat->setPanelText(0, mEditor.modifiedText()); });
    connect(e, &Editor::statusMessageChanged, this,
            [this](const QString& message) { mStat->setPanelText(1, message); });
    connect(e, &Editor::toolChanged, this, &TfrmMain::showTool);
    connect(e, &Editor::historyChanged, this, &TfrmMain::showHistory);
    connect(&mCommands.activity(), &Activity::busyChanged, this, &TfrmMain::showBusy);
    // Another program's change to the level file is offered for reloading, though not over a
    // box or dialog that is open: it is looked at again once that is done.
    connect(&mCommands.fileWatch(), &LevelFileWatch::changedOnDisk, this, [this] {
        if (QApplication::activeModalWidget()) {
            mCommands.fileWatch().checkLater();
            return;
        }
        run([this] { mCommands.fileWatch().offerReload(); });
    });
}

// The editor started before the window could listen; bring every control up to its state once.
void TfrmMain::showEditorState() {
    {
        // These four controls signal changes made by the program too and are blocked until the
        // inner block ends. The text fields written after it need no blocker, because setText does
        // not emit textEdited.
        const QSignalBlocker b1(mSpnNewLife), b2(mSpnBonus), b3(mChkLoopLevels), b4(mChkFlipBreak);
        mSpnNewLife->setValue(mEditor.newLife());
        mSpnBonus->setValue(mEditor.bonus());
        mChkLoopLevels->setChecked(mEditor.loopLevels());
        mChkFlipBreak->setChecked(mEditor.flipBreak());
    }
    mEdtLevelName->setText(mEditor.name());
    mEdtBallX->setText(mEditor.ballXText());
    mEdtBallY->setText(mEditor.ballYText());
    mLblCurLevel->setText(mEditor.levelCounter());
    mStat->setPanelText(0, mEditor.modifiedText());
    mStat->setPanelText(1, mEditor.statusMessage());
    showTool(mEditor.curTool());
    showHistory();
    showBoard();
}

// Reads the cell from the editor's board and keeps no copy, so the index is all a caller needs,
// and showing a cell twice does no harm.
void TfrmMain::showCell(int index) {
    mCells[index]->setImage(CellToImage(mEditor.board()[index]));
}

void TfrmMain::showBoard() {
    // A bad column text skips the placement down as well.
    if (placeBallAcross(mEditor.ballXText()))
        placeBallDown(mEditor.ballYText());
    for (int index = 0; index < BoardCells; ++index)
        showCell(index);
}

void TfrmMain::showBallX(const QString& text) {
    if (mEdtBallX->text() != text)
        mEdtBallX->setText(text);
    // The marker follows even when the field already holds this text, as it does when the user has
    // just typed it.
    placeBallAcross(text);
}

void TfrmMain::showBallY(const QString& text) {
    if (mEdtBallY->text() != text)
        mEdtBallY->setText(text);
    placeBallDown(text);
}

// Moves the marker sideways only and keeps its height. A text that is no number returns false, and
// a number without a place on the board returns true; the marker stays put in both cases.
// Otherwise it goes to the board's left edge plus the offset: with the board at 15, an offset of
// 40 gives x = 55. showBoard uses the result to decide whether to place the row.
bool TfrmMain::placeBallAcross(const QString& text) {
    qint32 x = 0;
    if (!TryStrToInt(text, &x))
        return false;
    if (const std::optional<int> offset = BallColumnToBoard(x))
        mBall->move(mShape1->x() + *offset, mBall->y());
    return true;
}

// The counterpart for the row: x is kept and y is the board's top edge plus the offset, so 60 + 40
// = 100 for an offset of 40. Since each of the two changes one coordinate, showBallX and showBallY
// can move the marker separately.
bool TfrmMain::placeBallDown(const QString& text) {
    qint32 y = 0;
    if (!TryStrToInt(text, &y))
        return false;
    if (const std::optional<int> offset = BallRowToBoard(y))
        mBall->move(mBall->x(), mShape1->y() + *offset);
    return true;
}

void TfrmMain::showTool(TCellKind kind) {
    // The kind's picture number is the button's id, and checking one button releases the earlier
    // one because the group is exclusive. The number must be one that createPalette registered,
    // since button() returns null for an unknown id.
    mPalette->button(CellToImage(kind))->setChecked(true);
}

void TfrmMain::showHistory() {
    mUndo1->setEnabled(mEditor.canUndo());
    mUndo1->setText(mEditor.canUndo() ? QStringLiteral("&Undo %1").arg(mEditor.undoName())
                                      : QStringLiteral("&Undo"));
    mRedo1->setEnabled(mEditor.canRedo());
    mRedo1->setText(mEditor.canRedo() ? QStringLiteral("&Redo %1").arg(mEditor.redoName())
                                      : QStringLiteral("&Redo"));
}

// Override cursors form a stack, and mBusyDepth counts those this window has pushed. Two nested
// busy periods take it through 1, 2, 1, 0, and the normal cursor is back after the last. An end
// without a start is ignored, as it would take away a cursor set elsewhere.
void TfrmMain::showBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++mBusyDepth;
    } else if (mBusyDepth > 0) {
        QApplication::restoreOverrideCursor();
        --mBusyDepth;
    }
}

void TfrmMain::openCommandLineFile(const QStringList& arguments) {
    run([&] { mCommands.OpenCommandLineFile(arguments); });
}

// Gives the path only for a drag of exactly one local file that exists. A folder, several files, a
// web address or data without URLs gives an empty string, which the three drag and drop handlers
// take as a refusal.
QString TfrmMain::droppedFile(const QMimeData* data) {
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    const QString path = urls.first().toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

// A drag that is not accepted on entering brings no drop afterwards, so a file the window could
// not open is refused here already.
void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event) {
    // The file may have disappeared since the drag entered the window, so the check is made again.
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openFile(path);
}

// The common path for dropped files and recent files. Move-ball mode is left first, because that
// puts the earlier status message back; done afterwards, it would cover whatever the opening
// reports there.
void TfrmMain::openFile(const QString& path) {
    cancelMoveBall();
    run([&] { mCommands.Open(path); });
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Every way of closing the window asks about unsaved changes, as File, Exit does; a save
    // that fails keeps the window open.
    bool mayClose = false;
    // mayClose is assigned only when Exit returns. If it fails with an error, the value stays
    // false and the window stays open.
    run([&] { mayClose = mCommands.Exit(); });
    event->setAccepted(mayClose);
    // Sent only when the close is accepted, so a close the user called off announces nothing.
    if (mayClose)
        Q_EMIT closing();
}

// Centres the window on its screen the first time it is shown; mPlaced keeps a later show from
// moving a window the user has placed elsewhere. The frame is centred, title bar included: in an
// available area 1920 wide starting at 0, a frame 560 wide gets its left edge at 680.
void TfrmMain::showEvent(QShowEvent* event) {
    if (!mPlaced) {
        mPlaced = true;
        if (const QScreen* s = screen()) {
            QRect frame = frameGeometry();
            frame.moveCenter(s->availableGeometry().center());
            move(frame.topLeft());
        }
    }
    QMainWindow::showEvent(event);
}

// The common way from the controls and menus to the editor and the commands. The result is false
// when the action did not go through, which edtLevelNameChange uses to take back a refused name.
bool TfrmMain::run(const std::function<void()>& action) {
    // Before the window is shown (the file named at start-up) the box stands on its own.
    return RunUserAction(isVisible() ? this : nullptr, action);
}

void TfrmMain::New1Click() {
    run([this] { mCommands.New(); });
}

void TfrmMain::Load1Click() {
    run([this] { mCommands.Load(); });
}

void TfrmMain::Save1Click() {
    run([this] { mCommands.Save(); });
}

void TfrmMain::SaveAs1Click() {
    run([this] { mCommands.SaveAs(); });
}

void TfrmMain::SaveCompile1Click() {
    run([this] { mCommands.SaveCompile(); });
}

void TfrmMain::Export1Click() {
    run([this] { mCommands.Export(); });
}

void TfrmMain::BuildToolsFolder1Click() {
    run([this] { mCommands.ChooseToolsFolder(); });
}

// Only asks for the close. The question about unsaved changes is put by closeEvent, so the menu,
// its shortcuts and the title bar's button share one path.
void TfrmMain::Exit1Click() {
    close();
}

void TfrmMain::Undo1Click() {
    run([this] { mEditor.undo(); });
}

void TfrmMain::Redo1Click() {
    run([this] { mEditor.redo(); });
}

void TfrmMain::GoToLevel1Click() {
    run([this] { mLevelCommands.goToLevel(); });
}

void TfrmMain::InsertLevel1Click() {
    run([this] { mLevelCommands.insertLevel(); });
}

void TfrmMain::DuplicateLevel1Click() {
    run([this] { mLevelCommands.duplicateLevel(); });
}

void TfrmMain::MoveLevelEarlier1Click() {
    run([this] { mLevelCommands.moveLevelEarlier(); });
}

void TfrmMain::MoveLevelLater1Click() {
    run([this] { mLevelCommands.moveLevelLater(); });
}

void TfrmMain::CopyLevel1Click() {
    run([this] {
        // The copied level is 8-bit text, and Latin-1 turns each byte into one character, which
        // PasteLevel1Click turns back into the same byte. copyLevel runs before the clipboard is
        // touched, so if it fails, the clipboard keeps its content.
        QGuiApplication::clipboard()->setText(QString::fromLatin1(mLevelCommands.copyLevel()));
    });
}

void TfrmMain::PasteLevel1Click() {
    // Level text is 8-bit; a character beyond Latin-1 is no part of one and fails as such.
    run([this] { mLevelCommands.pasteLevel(QGuiApplication::clipboard()->text().toLatin1()); });
}

void TfrmMain::MirrorLevel1Click() {
    run([this] { mLevelCommands.mirrorLevel(); });
}

void TfrmMain::ClearLevel1Click() {
    run([this] { mLevelCommands.clearLevel(); });
}

void TfrmMain::About1Click() {
    if (mAboutBox)
        mAboutBox->exec();
}

// The number is the button's id from createPalette; ImageToCell turns it into the cell kind, the
// reverse of what showTool does.
void TfrmMain::btnToolClick(int image) {
    // Done before the tool is selected, so that the overlay no longer covers the board when the
    // user goes on to paint.
    cancelMoveBall();
    run([&] { mEditor.SelectTool(ImageToCell(image)); });
    // The pressed button is the one clicked, also when the tool was already chosen.
    mPalette->button(image)->setChecked(true);
}

void TfrmMain::btnAddLevelClick() {
    run([this] { mEditor.AddLevel(); });
}

void TfrmMain::btnDelLevelClick() {
    run([this] { mEditor.DeleteLevel(); });
}

void TfrmMain::SpinButton1UpClick() {
    run([this] { mLevelCommands.NextLevel(); });
}

void TfrmMain::SpinButton1DownClick() {
    run([this] { mLevelCommands.PreviousLevel(); });
}

// Each change is passed on as text, even if it is no number yet, such as a lone minus sign;
// finishBallText deals with it when the field is left. What the editor announces returns through
// showBallX, which does not rewrite a field that already shows the text.
void TfrmMain::edtBallXChange(const QString& text) {
    run([&] { mEditor.setBallXText(text); });
}

void TfrmMain::edtBallYChange(const QString& text) {
    run([&] { mEditor.setBallYText(text); });
}

// Putting the old name back with setText emits no textEdited, so the correction does not come in
// here again.
void TfrmMain::edtLevelNameChange(const QString& text) {
    // The field refuses what a name cannot hold; should a name still be refused, the field goes
    // back to the name the editor keeps.
    if (!run([&] { mEditor.setName(text); }))
        mEdtLevelName->setText(mEditor.name());
}

void TfrmMain::spnNewLifeChange(int value) {
    run([&] { mEditor.setNewLife(value); });
}

void TfrmMain::spnBonusChange(int value) {
    run([&] { mEditor.setBonus(value); });
}

// The box's signals are blocked while the editor's state is written to it, so a call here is the
// user's own change.
void TfrmMain::chkLoopLevelsClick(bool on) {
    run([&] { mEditor.setLoopLevels(on); });
}

void TfrmMain::chkFlipBreakClick(bool on) {
    run([&] { mEditor.setFlipBreak(on); });
}

void TfrmMain::chkShowballClick(bool on) {
    // Showing the marker is the window's own business; it is no edit.
    mBall->setVisible(on);
}

// editingFinished comes when Enter is pressed as well as when the focus is lost, so this can run
// while the user is still in the field. The kind tells the editor which of the two ball texts to
// settle.
void TfrmMain::ballFieldLeft(EditKind kind) {
    // A box that an action opens (an error about this very text) takes the focus as well; the
    // typing is judged when the user leaves the field, not then.
    if (QApplication::activeModalWidget())
        return;
    run([&] { mEditor.finishBallText(kind); });
}

// Enters move-ball mode: the overlay is raised above the cells and the marker and takes the next
// press on the board. The mode ends in scrnMouseDown with that press, or in cancelMoveBall with
// Esc, the choice of a tool or the opening of a recent or dropped file.
void TfrmMain::Button1Click() {
    mScrn->setEnabled(true);
    mScrn->show();
    mScrn->raise();
    mEndMoveBall->setEnabled(true);
    // Kept before the request below replaces it, so that cancelMoveBall can show it again.
    mMessageBeforeMoveBall = mEditor.statusMessage();
    mEditor.setStatusMessage(
        QStringLiteral("Click on the \"screen\" where you would like to put the ball"));
}

// The position counts from the overlay's corner. A press at (40, 30) first puts the marker at 15 +
// 40 = 55 and 60 + 30 = 90 in the client.
void TfrmMain::scrnMouseDown(QPoint pos) {
    run([&] {
        // The marker's corner goes to the pressed point; a field whose text changes then places
        // it on the calculator's grid.
        mBall->move(mScrn->x() + pos.x(), mScrn->y() + pos.y());
        // The overlay and the board share one corner, so the pressed position is converted to the
        // ball's column and row without taking off an offset.
        mEditor.setBall(BoardToBallColumn(pos.x()), BoardToBallRow(pos.y()));
    });
    // Ends the mode directly rather than through cancelMoveBall, because the message from before
    // the mode is not wanted back; a new one follows.
    endMoveBall();
    mEditor.setStatusMessage(QStringLiteral("ball moved"));
}

// Does nothing outside the mode, so callers need not ask first; the overlay's visibility tells
// whether the mode is on. Without this check, each click on a tool would bring back an outdated
// status message.
void TfrmMain::cancelMoveBall() {
    if (!mScrn->isVisible())
        return;
    endMoveBall();
    // The request to click the board no longer holds.
    mEditor.setStatusMessage(mMessageBeforeMoveBall);
}

// Switches off what Button1Click switched on and leaves the status message alone, since its two
// callers each show a different one.
void TfrmMain::endMoveBall() {
    mScrn->hide();
    mScrn->setEnabled(false);
    mEndMoveBall->setEnabled(false);
}

void TfrmMain::showLevelOverview() {
    // The position is set only when the window is made, so one that is already there stays where
    // the user has moved it.
    if (!mOverview) {
        mOverview = new LevelOverview(
            mEditor, [this](const std::function<void()>& action) { return run(action); }, this);
        // Beside the main window, where it hides nothing of the board.
        mOverview->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    // show() does nothing for a window that is already visible; raise() and activateWindow() are
    // what bring it to the front and give it the keyboard.
    mOverview->show();
    mOverview->raise();
    mOverview->activateWindow();
}

void TfrmMain::showGuide() {
    // The guide is looked for while there is no guide window. If it is not found, mGuide stays
    // empty and the next call looks again, so a guide installed in the meantime is found without a
    // restart.
    if (!mGuide) {
        const QString guide = FindGuide(QCoreApplication::applicationDirPath());
        if (guide.isEmpty()) {
            // Thrown inside run(), so that a missing guide is reported in the same way as a failed
            // command. The path is shown with the platform's own separators.
            run([] {
                throw Error(QStringLiteral("The user guide is not installed; it belongs in %1.")
                                .arg(QDir::toNativeSeparators(
                                    InstalledGuidePath(QCoreApplication::applicationDirPath()))));
            });
            return;
        }
        mGuide = new GuideWindow(guide, this);
    }
    mGuide->show();
    mGuide->raise();
    mGuide->activateWindow();
}

} // namespace krv
