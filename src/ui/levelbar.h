// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "errorbox.h"

#include <QObject>

class QLabel;
class QPushButton;

namespace krv {

class LevelSetDocument;
class LevelCommands;
class SpinButton;

/**
 * The level controls under the board: Add Level, Del Level, the arrows to the next and the
 * previous level, and the counter of the current level among all.
 */
class LevelBar : public QObject {
    Q_OBJECT

public:
    LevelBar(LevelSetDocument& document, LevelCommands& commands, const Runner& run,
             QWidget* client);

    /** The controls Tab visits, left to right: the two buttons, then the arrows, up first. */
    QList<QWidget*> tabChain() const;
    /** Brings the counter up to the editor's state. */
    void showEditorState();

private:
    LevelSetDocument& mDocument;
    QPushButton* mAddLevel;
    QPushButton* mDelLevel;
    SpinButton* mArrows;
    QLabel* mCounter;
};

} // namespace krv
