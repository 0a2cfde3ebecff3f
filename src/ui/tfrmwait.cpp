// SPDX-License-Identifier: GPL-2.0-or-later
#include "tfrmwait.h"

#include "commands/activity.h"
#include "screenplacement.h"
#include "uistyle.h"

#include <QApplication>
#include <QProgressBar>
#include <QScreen>

namespace krv {

TfrmWait::TfrmWait(QWidget* parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , mBar(new QProgressBar(this)) {
    setObjectName(QStringLiteral("frmWait"));
    setWindowTitle(QStringLiteral("Processsing, Please Wait"));
    setFont(WindowFont());
    setPalette(FormPalette(QApplication::palette()));
    setFixedSize(300, 38);
    mBar->setObjectName(QStringLiteral("bar"));
    mBar->setGeometry(12, 11, 276, 16);
    mBar->setRange(0, 100);
    mBar->setValue(0);
    mBar->setTextVisible(false);
}

void TfrmWait::follow(Activity& activity) {
    connect(&activity, &Activity::readingChanged, this, &TfrmWait::setReading);
    connect(&activity, &Activity::readingProgress, this, &TfrmWait::setProgress);
}

void TfrmWait::setReading(bool reading) {
    if (!reading) {
        mBar->setValue(0);
        hide();
        return;
    }
    // In the colour scheme of now, centred on the screen of the window the reading was asked from,
    // and wholly on it.
    const QWidget* anchor =
        parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    if (const QScreen* s = anchor ? anchor->screen() : screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(pos() + (frame.topLeft() - frameGeometry().topLeft()));
    }
    setPalette(FormPalette(QApplication::palette()));
    PlaceOnScreen(this, anchor);
    show();
    raise();
    // The reading runs without returning to the event loop, so the window is painted now or not
    // at all. It is painted directly: running the event loop here would let timers and queued
    // calls act in the middle of the reading.
    repaint();
}

void TfrmWait::setProgress(int level, int count) {
    mBar->setMaximum(count);
    mBar->setValue(level);
    mBar->repaint();
}

} // namespace krv
