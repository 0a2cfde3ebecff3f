// SPDX-License-Identifier: GPL-2.0-or-later
#include "ballpanel.h"

#include "buttonfacefield.h"
#include "commands/activity.h"
#include "model/levelsetdocument.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace krv {

namespace {

QLineEdit* addBallField(QWidget* client, const QString& name, const QString& labelName,
                        const QString& caption) {
    // The ball fields stand on the face of the window rather than on a white field.
    auto* field = new ButtonFaceField(client);
    field->setObjectName(name);
    // The text fields are reached by the mouse only; Tab passes them by.
    field->setFocusPolicy(Qt::ClickFocus);
    auto* label = new QLabel(caption, client);
    label->setObjectName(labelName);
    label->setBuddy(field);
    return field;
}

} // namespace

BallPanel::BallPanel(LevelSetDocument& document, Runner run, BoardView* board, QWidget* client)
    : QObject(client)
    , mDocument(document)
    , mRun(std::move(run))
    , mBoard(board)
    , mBallX(
          addBallField(client, QStringLiteral("edtBallX"), QStringLiteral("Label2"), tr("Ball X")))
    , mBallY(
          addBallField(client, QStringLiteral("edtBallY"), QStringLiteral("Label3"), tr("Ball Y")))
    , mShowBall(new QCheckBox(tr("Show Ball"), client))
    , mMoveBall(new QPushButton(tr("move ball"), client))
    , mEndMoveBall(new QShortcut(QKeySequence(Qt::Key_Escape), client)) {
    mShowBall->setObjectName(QStringLiteral("chkShowball"));
    mShowBall->setChecked(true);
    mMoveBall->setObjectName(QStringLiteral("Button1"));
    mMoveBall->setAutoDefault(false);
    // Esc leaves move-ball mode, wherever the keyboard focus is.
    mEndMoveBall->setEnabled(false);

    // Showing the marker is the window's own business; it is no edit.
    connect(mShowBall, &QCheckBox::toggled, mBoard, &BoardView::setBallShown);
    connect(mMoveBall, &QPushButton::clicked, this, &BallPanel::startMoveBall);
    connect(mEndMoveBall, &QShortcut::activated, this, &BallPanel::cancelMoveBall);
    connect(mBoard, &BoardView::ballPlaced, this, [this] {
        moveBallEnded();
        showMessage(tr("ball moved"));
    });
    connect(mBoard, &BoardView::moveBallCancelled, this, [this] {
        moveBallEnded();
        showMessage(mMessageBeforeMoveBall);
    });

    // textEdited comes from the user only; what the editor writes into a field comes back
    // through its own signals.
    connect(mBallX, &QLineEdit::textEdited, this,
            [this](const QString& text) { mRun([&] { mDocument.setBallXText(text); }); });
    connect(mBallY, &QLineEdit::textEdited, this,
            [this](const QString& text) { mRun([&] { mDocument.setBallYText(text); }); });
    // Leaving a ball field shows the value stored, or refuses a text that is no number.
    connect(mBallX, &QLineEdit::editingFinished, this, [this] { fieldLeft(EditKind::BallX); });
    connect(mBallY, &QLineEdit::editingFinished, this, [this] { fieldLeft(EditKind::BallY); });
    connect(&mDocument, &LevelSetDocument::ballXTextChanged, this,
            [this](const QString& text) { showText(mBallX, text); });
    connect(&mDocument, &LevelSetDocument::ballYTextChanged, this,
            [this](const QString& text) { showText(mBallY, text); });
}

QList<QWidget*> BallPanel::tabChain() const {
    return {mShowBall, mMoveBall};
}

void BallPanel::showEditorState() {
    showText(mBallX, mDocument.ballXText());
    showText(mBallY, mDocument.ballYText());
}

void BallPanel::takeTypedText() {
    // The window's focus, not the application's: after a question box, the window may not be
    // active again yet, and its field has the focus back only then.
    const QWidget* focus = mBallX->window()->focusWidget();
    if (focus == mBallX)
        mDocument.finishBallText(EditKind::BallX);
    else if (focus == mBallY)
        mDocument.finishBallText(EditKind::BallY);
}

void BallPanel::showText(QLineEdit* field, const QString& text) {
    if (field->text() != text)
        field->setText(text);
}

void BallPanel::fieldLeft(EditKind kind) {
    // Only a move within the window leaves the field. Another window taking the focus (a box
    // that an action opens, a dialog, another program) or the window closing leaves the field
    // with the window's focus, and what was typed stays for the user to go on with, for the
    // command that needs it, or to go with the window.
    if (QApplication::activeWindow() != mBallX->window())
        return;
    mRun([&] { mDocument.finishBallText(kind); });
}

void BallPanel::startMoveBall() {
    // Pressed again in the mode, the button keeps the message to go back to.
    if (mBoard->isMoveBallMode())
        return;
    mBoard->setMoveBallMode(true);
    mEndMoveBall->setEnabled(true);
    mMessageBeforeMoveBall = mActivity ? mActivity->lastMessage() : QString();
    showMessage(tr("Click on the \"screen\" where you would like to put the ball"));
}

void BallPanel::cancelMoveBall() {
    if (!mBoard->isMoveBallMode())
        return;
    mBoard->setMoveBallMode(false);
    moveBallEnded();
    // The request to click the board no longer holds.
    showMessage(mMessageBeforeMoveBall);
}

void BallPanel::showMessage(const QString& text) {
    if (mActivity)
        mActivity->announce(text);
}

void BallPanel::moveBallEnded() {
    mEndMoveBall->setEnabled(false);
}

} // namespace krv
