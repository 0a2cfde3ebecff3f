// SPDX-License-Identifier: GPL-2.0-or-later
#include "readprogresswindow.h"

#include "commands/activity.h"
#include "screenplacement.h"
#include "uistyle.h"

#include <QApplication>
#include <QProgressBar>

namespace krv {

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
}

void ReadProgressWindow::follow(Activity& activity) {
    connect(&activity, &Activity::readingChanged, this, &ReadProgressWindow::setReading);
    connect(&activity, &Activity::readingProgress, this, &ReadProgressWindow::setProgress);
}

void ReadProgressWindow::setReading(bool reading) {
    if (!reading) {
        mBar->setValue(0);
        hide();
        // A hidden window that keeps its window-system window stays among the program's windows
        // that a screen reader lists; it is made anew when the next reading shows it.
        destroy();
        return;
    }
    // In the colour scheme of now, centred on the screen of the window the reading was asked from,
    // and wholly on it.
    const QWidget* anchor =
        parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    setPalette(formPalette(QApplication::palette()));
    centreOnScreen(this, anchor);
    show();
    raise();
    // The reading runs without returning to the event loop, so the window is painted now or not
    // at all. It is painted directly: running the event loop here would let timers and queued
    // calls act in the middle of the reading.
    repaint();
}

void ReadProgressWindow::setProgress(int level, int count) {
    mBar->setMaximum(count);
    mBar->setValue(level);
    mBar->repaint();
}

} // namespace krv
