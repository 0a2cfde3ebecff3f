// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardview.h"

#include <QObject>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QShortcut;

namespace krv {

class Activity;
class LevelSetDocument;

/**
 * The ball's controls: the two position fields, "Show Ball" and "move ball". The fields take what
 * the user types as the level's ball; move-ball mode lets the user put the ball on the board
 * instead, with the mouse or the keyboard, and Esc leaves it wherever the keyboard focus is. The
 * board view draws the marker where the editor keeps the ball.
 */
class BallPanel : public QObject {
    Q_OBJECT

public:
    BallPanel(LevelSetDocument& document, Runner run, BoardView* board, QWidget* client);

    /** The controls Tab visits: Show Ball, then move ball; the fields are reached by the mouse. */
    QList<QWidget*> tabChain() const;
    /** Brings the fields up to the editor's state, announcing nothing. */
    void showEditorState();
    /**
     * Takes what is typed in a ball field that has the window's keyboard focus (also while a box
     * stands over the window) as leaving it would; throws Error for a text that is no number,
     * which goes back to the value before the typing.
     */
    void takeTypedText();

    /** Where move-ball mode announces its request, and finds the message to go back to. */
    void setActivity(Activity* activity) { mActivity = activity; }

    /** Starts move-ball mode: the board waits for the ball's new place. */
    void startMoveBall();
    /** Leaves move-ball mode without moving the ball, the status message back as it was. */
    void cancelMoveBall();

private:
    void showText(QLineEdit* field, const QString& text);
    /** A ball field's editing ended: it shows the value stored, or its text is refused. */
    void fieldLeft(EditKind kind);
    void moveBallEnded();
    /** Shows `text` as the status message. */
    void showMessage(const QString& text);

    LevelSetDocument& mDocument;
    Runner mRun;
    BoardView* mBoard;
    QLineEdit* mBallX;
    QLineEdit* mBallY;
    QCheckBox* mShowBall;
    QPushButton* mMoveBall;
    QShortcut* mEndMoveBall;
    Activity* mActivity = nullptr;
    QString mMessageBeforeMoveBall;
};

} // namespace krv
