// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QWidget>

class QProgressBar;

namespace krv {

class Activity;

/**
 * The progress window of the reader: a small tool window, on top of the others and centred on the
 * screen, whose bar shows which level of how many is being read. It shows itself while a command
 * reads a file and hides again however the reading ends.
 */
class ReadProgressWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReadProgressWindow(QWidget* parent = nullptr);

    /** Follows the readings of `activity` from now on. */
    void follow(Activity& activity);

    QProgressBar* bar() const { return mBar; }

    /** Shows the window, painted at once, or hides it with the bar back at 0. */
    void setReading(bool reading);
    /** Level `level` (from 1) of `count` is being read. */
    void setProgress(int level, int count);

private:
    QProgressBar* mBar;
};

} // namespace krv
