// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelbar.h"

#include "captionfit.h"
#include "commands/levelcommands.h"
#include "decorativewidgets.h"
#include "model/levelsetdocument.h"
#include "spinbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace krv {

namespace {

// Builds the level controls as children of `client` and sends each click through a runner to the
// document or to the level commands. The click handlers do not touch the counter themselves: the
// document's levelCounterChanged signal leads to showEditorState(), which rewrites it. The
// constructor gives the counter no text, so it stays blank until that signal comes or
// showEditorState() is called.
QPushButton* addButton(QWidget* client, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, client);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

// The click handlers copy the runners, so the ones passed in may be temporary; `document` and
// `commands` are held by reference and must live as long as the bar can be clicked. The widgets
// belong to `client`, and the members are plain pointers to them.
LevelBar::LevelBar(LevelSetDocument& document, LevelCommands& commands, const Runner& run,
                   const Runner& runStoring, QWidget* client)
    : QObject(client)
    , mDocument(document)
    , mAddLevel(addButton(client, QStringLiteral("btnAddLevel"), tr("Add Level")))
    , mDelLevel(addButton(client, QStringLiteral("btnDelLevel"), tr("Del Level")))
    , mArrows(new SpinButton(client)) {
    mArrows->setObjectName(QStringLiteral("SpinButton1"));
    mArrows->setAccessibleName(tr("Level Arrows"));
    mArrows->upButton()->setAccessibleName(tr("Next Level"));
    mArrows->downButton()->setAccessibleName(tr("Previous Level"));
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             mAddLevel, mDelLevel, mArrows->upButton(), mArrows->downButton()})
        button->setFocusPolicy(Qt::TabFocus);
    auto* caption = new QLabel(tr("level: "), client);
    caption->setObjectName(QStringLiteral("Label8"));
    mCounter = new QLabel(client);
    mCounter->setObjectName(QStringLiteral("lblCurLevel"));
    caption->setBuddy(mCounter);
    // The counter is read as one label that says it all; its caption is for the eye.
    markDecorative(caption);

    connect(mAddLevel, &QPushButton::clicked, this,
            [this, runStoring] { runStoring([this] { mDocument.addLevel(); }); });
    // The first level goes without being stored, and its ball texts with it.
    connect(mDelLevel, &QPushButton::clicked, this, [this, run, runStoring] {
        (mDocument.currentLevelIndex() == 0 ? run
                                            : runStoring)([this] { mDocument.deleteLevel(); });
    });
    connect(mArrows, &SpinButton::upClicked, this,
            [runStoring, &commands] { runStoring([&commands] { commands.nextLevel(); }); });
    connect(mArrows, &SpinButton::downClicked, this,
            [runStoring, &commands] { runStoring([&commands] { commands.previousLevel(); }); });
    connect(&mDocument, &LevelSetDocument::levelCounterChanged, this, &LevelBar::showEditorState);
}

QList<QWidget*> LevelBar::tabChain() const {
    return {mAddLevel, mDelLevel, mArrows->upButton(), mArrows->downButton()};
}

void LevelBar::showEditorState() {
    // The text goes in first, since fitCaption() measures what the label holds at that moment.
    mCounter->setText(mDocument.levelCounter());
    // The counter's text grows with the level count; its place does not.
    fitCaption(mCounter);
    // The index counts from 0, so the first of 12 levels is read out as "level 1 of 12".
    mCounter->setAccessibleName(tr("level %1 of %2")
                                    .arg(QString::number(mDocument.currentLevelIndex() + 1),
                                         QString::number(mDocument.levelCount())));
}

} // namespace krv
