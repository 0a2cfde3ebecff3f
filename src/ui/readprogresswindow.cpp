// SPDX-License-Identifier: GPL-2.0-or-later
#include "readprogresswindow.h"

#include "commands/activity.h"
#include "screenplacement.h"
#include "uistyle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QProgressBar>
#include <QThread>
#include <QWindow>

namespace krv {

namespace {

/** The longest the window system is waited for to show the window, in milliseconds. */
constexpr int showTimeout = 1000;
/** The pause between two looks at whether it has, in milliseconds. */
constexpr int showPollInterval = 5;

/**
 * While it lasts, the program's timers are held back: a timer whose event is not delivered stays
 * due and fires at its next turn, once the hold is over.
 */
class TimerHold : public QObject {
public:
    TimerHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerHold() override { QCoreApplication::instance()->removeEventFilter(this); }
    TimerHold(const TimerHold&) = delete;
    TimerHold& operator=(const TimerHold&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

} // namespace

ReadProgressWindow::ReadProgressWindow(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mBar(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(tr("Processsing, Please Wait"));
    setFont(windowFont());
    setPalette(formPalette(QApplication::palette()));
    setFixedSize(300, 38);
    mBar->setObjectName(QStringLiteral("bar"));
    mBar->setGeometry(12, 11, 276, 16);
    mBar->setRange(0, 100);
    mBar->setValue(0);
    mBar->setTextVisible(false);
    mBar->setAccessibleName(tr("Reading"));
    // While an export writes pictures the event loop runs: the other windows take no input
    // meanwhile. A reading does not run the loop for the user's input at all.
    setWindowModality(Qt::ApplicationModal);
}

void ReadProgressWindow::follow(Activity& activity) {
    connect(&activity, &Activity::readingChanged, this, &ReadProgressWindow::setReading);
    connect(&activity, &Activity::readingProgress, this, &ReadProgressWindow::setProgress);
}

void ReadProgressWindow::setReading(bool reading) {
    if (!reading) {
        const bool wasActive = isActiveWindow();
        mBar->setValue(0);
        hide();
        // A hidden window that keeps its window-system window stays among the program's windows
        // that a screen reader lists; it is made anew when the next reading shows it.
        destroy();
        // The window the reading was asked from has the keyboard again.
        if (wasActive && mCameFrom && mCameFrom->isVisible())
            mCameFrom->activateWindow();
        return;
    }
    // In the colour scheme of now, centred on the screen of the window the reading was asked from,
    // and wholly on it.
    const QWidget* anchor =
        parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    mCameFrom = QApplication::activeWindow();
    setPalette(formPalette(QApplication::palette()));
    centreOnScreen(this, anchor);
    show();
    raise();
    showOnScreen();
}

void ReadProgressWindow::showOnScreen() {
    // A reading holds this thread until it ends, and the window system shows a new window only
    // through the event loop, so the loop runs here until it has: for the window system's events
    // (the drawing of this and the other windows among them) and the calls already queued, but
    // not for the user's input, which waits for the reading's end, nor for the program's timers,
    // so that no command starts in the middle of another.
    const TimerHold hold;
    const QDeadlineTimer deadline(showTimeout);
    while (!windowHandle()->isExposed() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!windowHandle()->isExposed())
            QThread::msleep(showPollInterval);
    }
    repaint();
}

void ReadProgressWindow::setProgress(int level, int count) {
    mBar->setMaximum(count);
    mBar->setValue(level);
    // Painted at once, as the reading does not return to the event loop before it ends.
    repaint();
}

void ReadProgressWindow::closeEvent(QCloseEvent* event) {
    // While it shows, it goes when the reading ends, not before.
    if (isVisible())
        event->ignore();
}

} // namespace krv
