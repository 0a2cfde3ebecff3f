// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelbar.h"

#include "commands/levelcommands.h"
#include "model/editor.h"
#include "spinbutton.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace krv {

namespace {

QPushButton* addButton(QWidget* client, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, client);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

LevelBar::LevelBar(Editor& editor, LevelCommands& commands, BoardView::Runner run, QWidget* client)
    : QObject(client)
    , mEditor(editor)
    , mAddLevel(addButton(client, QStringLiteral("btnAddLevel"), QStringLiteral("Add Level")))
    , mDelLevel(addButton(client, QStringLiteral("btnDelLevel"), QStringLiteral("Del Level")))
    , mArrows(new SpinButton(client)) {
    mArrows->setObjectName(QStringLiteral("SpinButton1"));
    mArrows->upButton()->setAccessibleName(QStringLiteral("Next Level"));
    mArrows->downButton()->setAccessibleName(QStringLiteral("Previous Level"));
    for (QToolButton* arrow : {mArrows->upButton(), mArrows->downButton()})
        arrow->setFocusPolicy(Qt::TabFocus);
    auto* caption = new QLabel(QStringLiteral("level: "), client);
    caption->setObjectName(QStringLiteral("Label8"));
    mCounter = new QLabel(client);
    mCounter->setObjectName(QStringLiteral("lblCurLevel"));
    caption->setBuddy(mCounter);

    connect(mAddLevel, &QPushButton::clicked, this,
            [this, run] { run([this] { mEditor.AddLevel(); }); });
    connect(mDelLevel, &QPushButton::clicked, this,
            [this, run] { run([this] { mEditor.DeleteLevel(); }); });
    connect(mArrows, &SpinButton::upClick, this,
            [run, &commands] { run([&commands] { commands.NextLevel(); }); });
    connect(mArrows, &SpinButton::downClick, this,
            [run, &commands] { run([&commands] { commands.PreviousLevel(); }); });
    connect(&mEditor, &Editor::levelCounterChanged, mCounter, &QLabel::setText);
}

QList<QWidget*> LevelBar::tabChain() const {
    return {mAddLevel, mDelLevel, mArrows->upButton(), mArrows->downButton()};
}

void LevelBar::showEditorState() {
    mCounter->setText(mEditor.levelCounter());
}

} // namespace krv
