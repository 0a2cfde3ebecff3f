// SPDX-License-Identifier: GPL-2.0-or-later
#include "mainwindow.h"

#include "aboutdialog.h"
#include "ballpanel.h"
#include "boardview.h"
#include "brickpalette.h"
#include "captionfit.h"
#include "decorativewidgets.h"
#include "errorbox.h"
#include "filedrop.h"
#include "guidewindow.h"
#include "levelbar.h"
#include "leveloverview.h"
#include "mainmenu.h"
#include "model/messagetext.h"
#include "resourceimages.h"
#include "screenplacement.h"
#include "settingspanel.h"
#include "statusbar.h"
#include "uistyle.h"
#include "versioninfo.h"
#include "versionlabel.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

namespace krv {

namespace {

constexpr int clientWidth = 546;
constexpr int clientHeight = 277;
// The bevels on the right end this far from the window's right edge.
constexpr int rightMargin = 5;
// Where the board's top-left corner stands in the window.
constexpr QPoint boardTopLeft(15, 60);

// Every control's place in the client area; a width of 0 sizes a label to its caption.
// clang-format off
const struct Place {
    const char* name;
    QRect rect;
} places[] = {
    {"ToolBar1", {0, 0, clientWidth, 46}},   {"Bevel6", {10, 55, 251, 161}},
    {"Bevel1", {440, 60, 101, 101}},         {"Bevel2", {410, 185, 131, 51}},
    {"Bevel3", {270, 115, 126, 101}},        {"Bevel4", {270, 55, 161, 51}},
    {"Bevel5", {10, 225, 261, 31}},          {"Label1", {420, 190, 0, 0}},
    {"Label2", {280, 145, 0, 0}},            {"Label3", {345, 145, 0, 0}},
    {"Label4", {480, 85, 0, 0}},             {"Label5", {445, 65, 0, 0}},
    {"Label6", {480, 135, 0, 0}},            {"Label7", {445, 115, 0, 0}},
    {"Label8", {190, 235, 0, 0}},            {"lblCurLevel", {220, 235, 41, 13}},
    {"VersionLabel1", {435, 245, 151, 13}},  {"Image1", {300, 220, 73, 36}},
    {"chkFlipBreak", {275, 60, 146, 17}},    {"chkLoopLevels", {275, 80, 91, 17}},
    {"spnNewLife", {445, 80, 31, 22}},       {"spnBonus", {445, 130, 31, 22}},
    {"edtLevelName", {415, 205, 121, 21}},   {"chkShowball", {295, 125, 71, 17}},
    {"edtBallX", {275, 160, 51, 21}},        {"edtBallY", {340, 160, 51, 21}},
    {"Button1", {290, 185, 86, 21}},         {"SpinButton1", {165, 230, 20, 20}},
    {"btnAddLevel", {15, 230, 66, 21}},      {"btnDelLevel", {90, 230, 66, 21}},
    {"stat", {0, 258, clientWidth, 19}},
};
// clang-format on

/**
 * Keeps every caption in its place whatever font the system gives, which may be wider than the
 * one the layout was drawn for: the places stay, and a caption that runs past one is set in a
 * smaller size. Where there is room, a control follows its text instead: a check box widens
 * within its bevel, the level counter moves right after a longer caption and takes the rest of
 * its bevel, and the version line
 * starts further left so that it ends where the bevels above it end.
 */
void fitCaptions(QWidget* client) {
    const auto find = [client](const char* name) {
        return client->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    };
    QWidget* counterCaption = find("Label8");
    QWidget* counter = find("lblCurLevel");
    // The caption and the counter share the bevel's width: the counter starts after the caption
    // and reaches the bevel's inside edge, so that a caption longer than the drawn one needs no
    // abbreviation.
    const int counterEnd = counter->x() + roomBeside(counter);
    const int counterLeft = std::max(counter->x(), counterCaption->geometry().right() + 2);
    counter->setGeometry(counterLeft, counter->y(), counterEnd - counterLeft, counter->height());

    for (const Place& place : places) {
        QWidget* control = find(place.name);
        if (qobject_cast<QCheckBox*>(control) ||
            (qobject_cast<QLabel*>(control) && place.rect.width() == 0))
            fitIntoPlace(control);
        else if (qobject_cast<QPushButton*>(control))
            fitCaption(control);
    }

    QWidget* version = find("VersionLabel1");
    const int versionWidth =
        captionWidth(version) + version->width() - version->contentsRect().width();
    const int versionEnd = clientWidth - rightMargin;
    if (version->x() + versionWidth > versionEnd)
        version->setGeometry(versionEnd - versionWidth, version->y(), versionWidth,
                             version->height());
}

} // namespace

MainWindow::MainWindow(Prompts& prompts, BuildLauncher& launcher, QWidget* parent)
    : QMainWindow(parent)
    , mPrompts(prompts)
    , mContext(mDocument, prompts)
    , mCommands(mContext)
    , mBuild(mContext, mCommands, launcher,
             QCoreApplication::applicationDirPath() + QLatin1Char('/'))
    , mLevelCommands(mContext)
    , mPictures(mContext) {
    loadResources();
    mBuild.setDownloadPage(VersionInfo::value(QStringLiteral("www")));
    setObjectName(QStringLiteral("frmMain"));
    mCommands.setTakeTypedText([this] { takeTypedText(); });
    setWindowTitle(tr("TI-83 Karvelin Level Editor"));
    setWindowIcon(programIcon());
    // A level file dropped anywhere on the window loads as File, Load would load it.
    new FileDrop(this, [this](const QString& path) { openFile(path); });
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setFont(windowFont());

    // The window's colours are the application palette's: its face is the palette's Window.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // Before anything asks for its accessible interface, which is made once.
    hideDecorativeChildren(client);
    client->setAccessibleName(tr("Level Editor"));
    client->setFixedSize(clientWidth, clientHeight);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    createParts(client);
    layOut(client);
    mMenu = new MainMenu(
        menuBar(), mDocument, mCommands, mBuild, mLevelCommands, runner(), commandRunner(),
        {
            .exit = [this] { close(); },
            .showLevelOverview = [this] { showLevelOverview(); },
            .showGuide = [this] { showGuide(); },
            .showAbout = [this] { showAbout(); },
            .openFile = [this](const QString& path) { openFile(path); },
            .focusField = [this](const QString& name) { focusField(name); },
            .exportPictures = [this] { mPictures.exportPictures(mBoard->isBallShown()); },
            .copyLevelPicture = [this] { mPictures.copyLevelPicture(mBoard->isBallShown()); },
        });
    mMenu->guardFields(client);
    menuBar()->setAccessibleName(tr("Menu"));
    chainTabs();
    connectDocument();
    // The window starts on a new level set as New makes one, its message on the status line.
    mDocument.newLevelSet();
    showEditorState();
}

MainWindow::~MainWindow() {
    // The fields lose the focus while the window is taken down; what they would report then
    // must not reach the parts or the editor, both gone by that time.
    for (QWidget* field : centralWidget()->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(field) || qobject_cast<QAbstractSpinBox*>(field))
            field->disconnect();
    }
    while (mBusyDepth > 0)
        showBusy(false);
}

void MainWindow::createParts(QWidget* client) {
    mPalette = new BrickPalette(client);
    connect(mPalette, &BrickPalette::picked, this, &MainWindow::pickKind);
    mBoard = new BoardView(mDocument, runner(), client);
    mBoard->setBoardPosition(boardTopLeft);
    mBoard->setPalette(mPalette);
    mLevelBar = new LevelBar(mDocument, mLevelCommands, runner(), commandRunner(), client);
    mSettings = new SettingsPanel(mDocument, runner(), client);
    mBallPanel = new BallPanel(mDocument, runner(), mBoard, client);
    (new VersionLabel(QStringLiteral("FileVersion"), tr("KRV Version:"), client))
        ->setObjectName(QStringLiteral("VersionLabel1"));
    auto* logo = new QLabel(client);
    logo->setObjectName(QStringLiteral("Image1"));
    logo->setPixmap(logoPixmap(palette().color(QPalette::WindowText)));
    // The program's name, which the window's title already says.
    markDecorative(logo);
    mStatus = new StatusBar(client);
    mStatus->setObjectName(QStringLiteral("stat"));
    mStatus->setAccessibleName(tr("Status Line"));
    mBallPanel->setActivity(&mContext.activity());
    mSettings->setActivity(&mContext.activity());
}

void MainWindow::layOut(QWidget* client) {
    for (const Place& place : places) {
        const QString name = QString::fromLatin1(place.name);
        QWidget* widget = client->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
        if (!widget) {
            // The frames are the layout's own; they stand behind everything else.
            auto* bevel = new QFrame(client);
            bevel->setObjectName(name);
            bevel->setFrameStyle(QFrame::Box | QFrame::Raised);
            bevel->lower();
            markDecorative(bevel);
            widget = bevel;
        }
        if (place.rect.width() == 0) {
            widget->move(place.rect.topLeft());
            widget->adjustSize();
        } else {
            widget->setGeometry(place.rect);
        }
    }
    fitCaptions(client);
}

void MainWindow::chainTabs() {
    // Screen order: the palette, the board, the level bar, then down the settings and the ball's
    // controls. The text fields are reached by the mouse only.
    QList<QWidget*> chain{mPalette, mBoard};
    chain << mLevelBar->tabChain() << mSettings->tabChain() << mBallPanel->tabChain();
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

void MainWindow::connectDocument() {
    connect(&mDocument, &LevelSetDocument::modifiedChanged, this,
            [this] { mStatus->setPanelText(StatusBar::Panel::State, mDocument.modifiedText()); });
    // The status line keeps the last message, an edit's or a command's: the edits' messages are
    // announced with the commands'.
    connect(&mDocument, &LevelSetDocument::message, &mContext.activity(), &Activity::announce);
    connect(&mContext.activity(), &Activity::message, this, [this](const QString& text) {
        mStatus->setPanelText(StatusBar::Panel::Message, text);
    });
    connect(&mDocument, &LevelSetDocument::historyChanged, mMenu, &MainMenu::showHistory);
    // The window's title stays the program's; the file is the window's for the desktop to know.
    connect(&mDocument, &LevelSetDocument::levelFileChanged, this,
            [this](const QString& path) { setWindowFilePath(path); });
    connect(&mContext.activity(), &Activity::busyChanged, this, &MainWindow::showBusy);
    // Another program's change to the level file is offered for reloading, though not over a
    // box or dialog that is open: it is looked at again once that is done.
    connect(&mContext.fileWatch(), &LevelFileWatch::changedOnDisk, this, [this] {
        if (QApplication::activeModalWidget())
            mContext.fileWatch().checkLater();
        else
            run([this] { mContext.fileWatch().offerReload(); });
    });
}

// The editor started before the window could listen; bring every control up to its state once.
void MainWindow::showEditorState() {
    mSettings->showEditorState();
    mBallPanel->showEditorState();
    mLevelBar->showEditorState();
    mStatus->setPanelText(StatusBar::Panel::State, mDocument.modifiedText());
}

void MainWindow::showBusy(bool busy) {
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++mBusyDepth;
    } else if (mBusyDepth > 0) {
        QApplication::restoreOverrideCursor();
        --mBusyDepth;
    }
}

void MainWindow::pickKind(CellKind kind) {
    mBallPanel->cancelMoveBall();
    // The pressed button is the one picked, also when the kind was already chosen.
    mPalette->setChosenKind(kind);
}

void MainWindow::showAbout() {
    // Made when first asked for, so that the window's start does not pay for it. It has no
    // parent: it opens over whichever of the program's windows it was asked from.
    if (!mAboutBox)
        mAboutBox = std::make_unique<AboutDialog>();
    mAboutBox->exec();
}

void MainWindow::openCommandLineFile(const QStringList& arguments) {
    run([&] { mCommands.openCommandLineFile(arguments); });
}

void MainWindow::focusField(const QString& name) {
    auto* field = centralWidget()->findChild<QLineEdit*>(name);
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
}

void MainWindow::openFiles(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    openFile(paths.first());
    if (paths.size() == 1)
        return;
    QStringList others;
    for (const QString& path : paths.mid(1))
        others << escapeForMessage(QFileInfo(path).fileName());
    mPrompts.warn(tr("Only one level set can be open at a time: %1 was opened, not %2.")
                      .arg(escapeForMessage(QFileInfo(paths.first()).fileName()),
                           others.join(QStringLiteral(", "))));
}

void MainWindow::openFile(const QString& path) {
    mBallPanel->cancelMoveBall();
    // Loading replaces the level set: what is being typed goes with it, unless the user chooses
    // to save it first.
    run([&] { mCommands.open(path); });
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Every way of closing the window asks about unsaved changes, as File, Exit does; a save
    // that fails keeps the window open. What is being typed matters only to that save.
    bool mayClose = false;
    run([&] { mayClose = mCommands.confirmExit(); });
    event->setAccepted(mayClose);
    if (mayClose)
        Q_EMIT closing();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Centred the first time, and wholly on the screen every time, also where the screen is
    // smaller than the centred window (a large scale on a small screen): then its top left
    // corner, with the title bar, stays on it.
    if (!mPlaced) {
        mPlaced = true;
        centreOnScreen(this, nullptr);
    } else {
        placeOnScreen(this, nullptr);
    }
}

Runner MainWindow::runner() {
    return [this](const std::function<void()>& action) { return run(action); };
}

void MainWindow::showRecoveryProblem(const QString& problem) {
    mStatus->setWarning(problem.isEmpty() ? QString() : tr("no recovery copy"), problem);
}

Runner MainWindow::commandRunner() {
    return [this](const std::function<void()>& action) {
        return run([&] {
            takeTypedText();
            action();
        });
    };
}

void MainWindow::takeTypedText() {
    mSettings->takeTypedText();
    mBallPanel->takeTypedText();
}

bool MainWindow::run(const std::function<void()>& action) {
    return runUserAction(mPrompts, action);
}

void MainWindow::showLevelOverview() {
    if (!mOverview) {
        mOverview = new LevelOverview(mDocument, commandRunner(), this);
        // Beside the main window, where it hides nothing of the board.
        mOverview->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    mOverview->show();
    mOverview->raise();
    mOverview->activateWindow();
}

void MainWindow::showGuide() {
    if (!mGuide)
        mGuide = new GuideWindow(builtInGuide(), this);
    mGuide->show();
    mGuide->raise();
    mGuide->activateWindow();
}

} // namespace krv
