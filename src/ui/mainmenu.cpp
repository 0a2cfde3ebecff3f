// SPDX-License-Identifier: GPL-2.0-or-later
#include "mainmenu.h"

#include "commands/buildcommands.h"
#include "commands/filecommands.h"
#include "commands/levelcommands.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "shortcutguard.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QUrl>

namespace krv {

namespace {

/** `keys`, then the desktop's usual keys for `standard` and `usual` where they are new. */
QList<QKeySequence> withUsual(QList<QKeySequence> keys, QKeySequence::StandardKey standard,
                              const QKeySequence& usual) {
    // The desktop may have no binding for a standard key, so `usual` is appended as the fallback.
    // It comes last, so the desktop's own choice goes before it.
    QList<QKeySequence> offered = QKeySequence::keyBindings(standard);
    offered << usual;
    for (const QKeySequence& key : std::as_const(offered)) {
        // Drops the empty sequences and the repeats. For Save As, `keys` starts empty: where the
        // desktop already binds Ctrl+Shift+S, the same key from `usual` is skipped; where it binds
        // nothing, that key is the only one. Keys passed in stay in front, and a menu shows the
        // first key of an action beside its caption.
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    }
    return keys;
}

/** A menu command: `method` of `target`, run as one user action. */
template <class Target, class Result>
std::function<void()> command(const Runner& run, Target& target, Result (Target::*method)()) {
    // The outer function is what the menu item triggers; the inner one is handed to the runner,
    // which decides what happens around it. The runner is copied, but `target` is held by
    // reference and so must outlive the menu. Whatever `method` returns is dropped.
    return [run, &target, method] { run([&target, method] { (target.*method)(); }); };
}

} // namespace

/** A menu item; one without a caption is a separator, one without a command a submenu. */
struct MainMenu::Item {
    // Becomes the object name by which the item can be found. It may be null for a separator that
    // nothing looks up, which then gets an empty name.
    const char* name;
    // Held untranslated, marked with QT_TR_NOOP in the table; the constructor passes it through
    // tr() when it makes the item.
    const char* caption;
    QList<QKeySequence> keys;
    std::function<void()> command;
};

// The order matters: items() copies the runners and some of the window's actions into the table,
// so those members must be set before the loop. fillRecentMenu() needs mRecent and showHistory()
// needs mUndo and mRedo, so both calls come after it.
MainMenu::MainMenu(QMenuBar* bar, LevelSetDocument& document, FileCommands& files,
                   BuildCommands& build, LevelCommands& levels, Runner run, Runner runStoring,
                   WindowActions window)
    : QObject(bar)
    , mDocument(document)
    , mFiles(files)
    , mBuild(build)
    , mLevels(levels)
    , mRun(std::move(run))
    , mRunStoring(std::move(runStoring))
    , mWindow(std::move(window))
    , mGuard(new ShortcutGuard(this)) {
    // Matched to the tables of items() by position alone: "File1" takes the first title and
    // "Help1" the fourth. A menu added, removed or moved there needs the same change here, or
    // titles shift and the index can run past the end.
    static const char* const titles[] = {QT_TR_NOOP("&File"), QT_TR_NOOP("&Edit"),
                                         QT_TR_NOOP("&Level"), QT_TR_NOOP("&Help")};
    int title = 0;
    for (const auto& [menuName, menuItems] : items()) {
        QMenu* menu = bar->addMenu(tr(titles[title++]));
        menu->setObjectName(QString::fromLatin1(menuName));
        for (const Item& item : menuItems) {
            const QString name = QString::fromLatin1(item.name);
            // The caption is tested first because a separator has no command either; the other way
            // round it would be taken for a submenu.
            if (!item.caption) {
                menu->addSeparator()->setObjectName(name);
            } else if (!item.command) {
                // There is one mRecent, so the table can hold one item with a caption and no
                // command. Exit, Level Overview, User Guide and About take their command straight
                // from WindowActions: if one of those were left empty, its item would land here
                // and replace mRecent.
                mRecent = menu->addMenu(tr(item.caption));
                mRecent->setObjectName(QStringLiteral("Recent1"));
                mRecent->menuAction()->setObjectName(name);
                // Another copy of the program may change the list: it is read on each opening.
                connect(mRecent, &QMenu::aboutToShow, this, &MainMenu::fillRecentMenu);
            } else {
                QAction* action = menu->addAction(tr(item.caption));
                action->setObjectName(name);
                action->setShortcuts(item.keys);
                // The connection keeps its own copy of the command, so the table can go after the
                // loop. With `this` as the context, the connection ends when this object does.
                connect(action, &QAction::triggered, this, item.command);
                mGuard->guard(action);
            }
        }
    }
    // The search goes down through the menus to their actions. The names must match the table's,
    // since showHistory() uses both pointers without a check.
    mUndo = bar->findChild<QAction*>(QStringLiteral("Undo1"));
    mRedo = bar->findChild<QAction*>(QStringLiteral("Redo1"));
    fillRecentMenu();
    showHistory();
}

// Builds the table afresh on each call, in the order in which the menus and items appear.
QList<std::pair<const char*, QList<MainMenu::Item>>> MainMenu::items() {
    // Loading or starting anew replaces the level set, text being typed and all; only the save
    // they offer first takes that text (FileCommands::offerToSave).
    const auto replacing = [this](auto method) { return command(mRun, mFiles, method); };
    // These helpers can go out of scope when items() returns: what command() gives back holds a
    // copy of the runner and a reference to the member, not the helper itself.
    const auto file = [this](auto method) { return command(mRunStoring, mFiles, method); };
    const auto level = [this](auto method) { return command(mRunStoring, mLevels, method); };
    using K = QKeySequence;
    return {
        {"File1",
         {{"New1",
           QT_TR_NOOP("&New"),
           {K(Qt::CTRL | Qt::Key_N)},
           replacing(&FileCommands::newFile)},
          {"Load1", QT_TR_NOOP("&Load"),
           withUsual({K(Qt::CTRL | Qt::Key_L)}, K::Open, K(Qt::CTRL | Qt::Key_O)),
           replacing(&FileCommands::load)},
          {"OpenRecent1", QT_TR_NOOP("Open &Recent"), {}, {}},
          {"Save1", QT_TR_NOOP("&Save"), {K(Qt::CTRL | Qt::Key_S)}, file(&FileCommands::save)},
          {"SaveAs1", QT_TR_NOOP("Save &As..."),
           withUsual({}, K::SaveAs, K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
           file(&FileCommands::saveAs)},
          {"SaveCompile1",
           QT_TR_NOOP("Save && &Compile"),
           {K(Qt::CTRL | Qt::Key_C)},
           command(mRunStoring, mBuild, &BuildCommands::saveAndCompile)},
          // "x", so that "E" stays Exit's letter.
          {"Export1",
           QT_TR_NOOP("E&xport for Calculator..."),
           {K(Qt::CTRL | Qt::Key_E)},
           file(&FileCommands::exportCalculatorFile)},
          {"ExportPictures1",
           QT_TR_NOOP("Export &Pictures..."),
           {},
           [this] { mRunStoring(mWindow.exportPictures); }},
          {"ImportCalculator1",
           QT_TR_NOOP("&Import Calculator File..."),
           {},
           replacing(&FileCommands::importCalculatorFile)},
          {"BuildToolsFolder1",
           QT_TR_NOOP("&Build Tools Folder..."),
           {},
           command(mRun, mBuild, &BuildCommands::chooseBuildToolsFolder)},
          {"OpenBuildToolsFolder1",
           QT_TR_NOOP("&Open Build Tools Folder"),
           {},
           [this] { mRun([this] { openBuildToolsFolder(); }); }},
          {"N1", nullptr, {}, {}},
          // Alt+F4 is Exit's own key, so that it asks about unsaved changes as the menu does.
          {"Exit1", QT_TR_NOOP("&Exit"),
           withUsual({K(Qt::ALT | Qt::Key_F4)}, K::Quit, K(Qt::CTRL | Qt::Key_Q)), mWindow.exit}}},
        {"Edit1",
         {{"Undo1",
           QT_TR_NOOP("&Undo"),
           {K(Qt::CTRL | Qt::Key_Z)},
           [this] { mRunStoring([this] { mDocument.undo(); }); }},
          {"Redo1",
           QT_TR_NOOP("&Redo"),
           {K(Qt::CTRL | Qt::Key_Y), K(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
           [this] { mRunStoring([this] { mDocument.redo(); }); }},
          {nullptr, nullptr, {}, {}},
          {"CopyLevelPicture1",
           QT_TR_NOOP("Copy Level &Picture"),
           {},
           [this] { mRunStoring(mWindow.copyLevelPicture); }},
          // The text fields are off the Tab round; these reach them from the keyboard, with Alt
          // and the caption's own letter, which each language chooses apart from its menu titles.
          {nullptr, nullptr, {}, {}},
          {"LevelSetName1",
           QT_TR_NOOP("Level Set &Name"),
           {K::mnemonic(tr("Level Set &Name"))},
           [this] { mWindow.focusField(QStringLiteral("edtLevelName")); }},
          {"BallX1",
           QT_TR_NOOP("Ball &X"),
           {K::mnemonic(tr("Ball &X"))},
           [this] { mWindow.focusField(QStringLiteral("edtBallX")); }},
          {"BallY1",
           QT_TR_NOOP("Ball &Y"),
           {K::mnemonic(tr("Ball &Y"))},
           [this] { mWindow.focusField(QStringLiteral("edtBallY")); }}}},
        {"Level1",
         {{"NextLevel1",
           QT_TR_NOOP("&Next Level"),
           {K(Qt::Key_PageDown)},
           level(&LevelCommands::nextLevel)},
          {"PreviousLevel1",
           QT_TR_NOOP("&Previous Level"),
           {K(Qt::Key_PageUp)},
           level(&LevelCommands::previousLevel)},
          {"GoToLevel1",
           QT_TR_NOOP("&Go to Level..."),
           {K(Qt::CTRL | Qt::Key_G)},
           level(&LevelCommands::goToLevel)},
          {nullptr, nullptr, {}, {}},
          {"InsertLevel1",
           QT_TR_NOOP("&Insert Level"),
           {K(Qt::CTRL | Qt::Key_I)},
           level(&LevelCommands::insertLevel)},
          {"DuplicateLevel1",
           QT_TR_NOOP("&Duplicate Level"),
           {K(Qt::CTRL | Qt::Key_D)},
           level(&LevelCommands::duplicateLevel)},
          {"MoveLevelEarlier1",
           QT_TR_NOOP("Move Level &Earlier"),
           {K(Qt::ALT | Qt::Key_Up)},
           level(&LevelCommands::moveLevelEarlier)},
          {"MoveLevelLater1",
           QT_TR_NOOP("Move Level &Later"),
           {K(Qt::ALT | Qt::Key_Down)},
           level(&LevelCommands::moveLevelLater)},
          {nullptr, nullptr, {}, {}},
          {"CopyLevel1",
           QT_TR_NOOP("&Copy Level"),
           {K(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
           [this] {
               // The level is turned into text inside the runner, so a value still being typed in
               // a field is stored first and is part of the copy. Latin-1 maps each byte to one
               // character, and pasting maps it back.
               mRunStoring([this] {
                   QGuiApplication::clipboard()->setText(QString::fromLatin1(mLevels.copyLevel()));
               });
           }},
          // Level text is 8-bit; a character beyond Latin-1 is no part of one and fails as such.
          {"PasteLevel1",
           QT_TR_NOOP("P&aste Level"),
           {K(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
           [this] {
               // The clipboard is read when the item is chosen, not when the menu is built.
               mRunStoring(
                   [this] { mLevels.pasteLevel(QGuiApplication::clipboard()->text().toLatin1()); });
           }},
          {"MirrorLevel1",
           QT_TR_NOOP("&Mirror Left-Right"),
           {K(Qt::CTRL | Qt::Key_M)},
           level(&LevelCommands::mirrorLevel)},
          {"ClearLevel1", QT_TR_NOOP("Clea&r Level"), {}, level(&LevelCommands::clearLevel)},
          {nullptr, nullptr, {}, {}},
          {"LevelOverview1",
           QT_TR_NOOP("Level &Overview"),
           {K(Qt::Key_F2)},
           mWindow.showLevelOverview}}},
        {"Help1",
         {{"UserGuide1", QT_TR_NOOP("&User Guide"), {K(Qt::Key_F1)}, mWindow.showGuide},
          {"About1", QT_TR_NOOP("About"), {}, mWindow.showAbout}}},
    };
}

// Reports failure by throwing, so it has to be called inside a Runner, as its menu item does; Qt
// does not support exceptions that leave a slot.
void MainMenu::openBuildToolsFolder() {
    const QString folder = mBuild.makeBuildToolsFolder();
    // fromLocalFile() makes a proper file URL of a plain path, also one with spaces or a drive
    // letter. A true result means only that the request was handed on, not that a folder window
    // opened.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        throw Error(tr("Cannot open the build tools folder %1: no file manager took it")
                        .arg(pathForMessage(folder)));
    }
}

// Covers the fields that exist at the time of the call, at any depth, so it must run after the
// controls are made. A field added later needs another call; installing the same filter again on a
// widget does not make it run twice.
void MainMenu::guardFields(QWidget* client) {
    for (QWidget* widget : client->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)) {
            widget->installEventFilter(mGuard);
            // A file dropped on a field loads like one dropped anywhere else on the window; it
            // must not type its path into the field.
            widget->setAcceptDrops(false);
        }
    }
}

// Has to be called after every change of the history, as nothing here watches the document; the
// window connects historyChanged to it.
void MainMenu::showHistory() {
    mUndo->setEnabled(mDocument.canUndo());
    // The step's name is asked for only when there is a step. The translated pattern is filled in
    // afterwards, so a language can put the name where it needs it, and both forms keep a menu
    // letter.
    mUndo->setText(mDocument.canUndo() ? tr("&Undo %1").arg(mDocument.undoName()) : tr("&Undo"));
    mRedo->setEnabled(mDocument.canRedo());
    mRedo->setText(mDocument.canRedo() ? tr("&Redo %1").arg(mDocument.redoName()) : tr("&Redo"));
}

void MainMenu::fillRecentMenu() {
    // Also deletes the actions of the last filling, and their connections with them, so nothing
    // may keep a pointer to one of these items across openings.
    mRecent->clear();
    const QStringList files = mFiles.recentFiles();
    for (qsizetype i = 0; i < files.size(); ++i) {
        // Both parts of the caption go in with a single arg() call, so a "%1" or "%2" within the
        // path itself is left as it is.
        const QString& path = files.at(i);
        // "&1" to "&8": the number picks the file from the keyboard.
        QAction* action = mRecent->addAction(
            QStringLiteral("&%1 %2").arg(QString::number(i + 1), QDir::toNativeSeparators(path)));
        // Counted from 1 like the caption: the first file, at i = 0, is "RecentFile1" and has the
        // key "1".
        action->setObjectName(QStringLiteral("RecentFile%1").arg(i + 1));
        // `path` is captured by value, as the list it refers to ends with this method. No runner
        // is used here because the window's openFile brings its own.
        connect(action, &QAction::triggered, this, [this, path] { mWindow.openFile(path); });
    }
    if (!files.isEmpty())
        mRecent->addSeparator();
    // Added also when there are no files, then disabled and without a separator above it, so the
    // submenu never opens empty.
    QAction* clear = mRecent->addAction(tr("&Clear Recent Files"));
    clear->setObjectName(QStringLiteral("ClearRecentFiles1"));
    clear->setEnabled(!files.isEmpty());
    // The menu is not refilled after clearing; the next opening reads the list again.
    connect(clear, &QAction::triggered, this,
            [this] { mRun([this] { mFiles.clearRecentFiles(); }); });
}

} // namespace krv
