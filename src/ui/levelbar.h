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
 * previous level, and the counter of the current level among all. A click on them leaves the
 * keyboard focus where it is, so that what is typed in a field meets the command as it stands.
 */
class LevelBar : public QObject {
    Q_OBJECT

public:
    /**
     * `runStoring` runs what stores the current level or leaves it, taking what is typed in a
     * field first; `run` what has no use for that text.
     */
    LevelBar(LevelSetDocument& document, LevelCommands& commands, const Runner& run,
             const Runner& runStoring, QWidget* client);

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
