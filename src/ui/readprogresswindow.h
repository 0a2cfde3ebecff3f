// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPointer>
#include <QWidget>

class QProgressBar;

namespace krv {

class Activity;

/**
 * The progress window of the reader: a small tool window, on top of the others and centred on the
 * screen, whose bar shows which level of how many is being read (or how many pictures of an
 * export are written). It shows itself, painted, while a command reads a file and hides again
 * however the reading ends. It is modal: while it shows, the other windows take no input.
 */
class ReadProgressWindow : public QWidget {
    Q_OBJECT

public:
    explicit ReadProgressWindow(QWidget* parent = nullptr);

    /** Follows the readings of `activity` from now on. */
    void follow(Activity& activity);

    QProgressBar* bar() const { return mBar; }

    /**
     * Shows the window, on the screen and painted before this returns (unless the window system
     * does not show it within a second), or hides it with the bar back at 0.
     */
    void setReading(bool reading);
    /** Level `level` (from 1) of `count` is being read; the window is painted at once. */
    void setProgress(int level, int count);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    /** Waits for the window system to show the window, then paints it. */
    void showOnScreen();

    QProgressBar* mBar;
    /** The window that was active when the reading began. */
    QPointer<QWidget> mCameFrom;
};

} // namespace krv
