// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "errorbox.h"

#include <QObject>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace krv {

class Activity;
class ClampingSpinBox;
class LevelSetDocument;

/**
 * The level set's settings: its name, the points to a new life, the bonus points and the two
 * switches (Arrow Change is Breakable, Loop Levels). The controls are made on the window's client
 * area, where the window places them; a user's change is an edit of the editor, and what the
 * editor announces is shown without coming back as an edit.
 */
class SettingsPanel : public QObject {
    Q_OBJECT

public:
    SettingsPanel(LevelSetDocument& document, Runner run, QWidget* client);

    /** The controls Tab visits, in screen order; the name field is reached by the mouse only. */
    QList<QWidget*> tabChain() const;
    /** Brings every control up to the editor's state, announcing nothing. */
    void showEditorState();
    /**
     * Takes what is typed in the field that has the window's keyboard focus (also while a box
     * stands over the window) as leaving it would: a number brought into its range, the typing
     * burst closed. A command that stores or saves runs this first, so that it works on what the
     * user sees.
     */
    void takeTypedText();
    /** Where the name field says why a key typed nothing. */
    void setActivity(Activity* activity) { mActivity = activity; }

private:
    void nameEdited(const QString& text);

    LevelSetDocument& mDocument;
    Runner mRun;
    QLineEdit* mName;
    Activity* mActivity = nullptr;
    ClampingSpinBox* mNewLife;
    ClampingSpinBox* mBonus;
    QCheckBox* mFlipBreak;
    QCheckBox* mLoopLevels;
};

} // namespace krv
