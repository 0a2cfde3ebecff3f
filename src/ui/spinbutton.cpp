// SPDX-License-Identifier: GPL-2.0-or-later
#include "spinbutton.h"

#include <QApplication>
#include <QToolButton>

namespace krv {

namespace {

QToolButton* arrowButton(Qt::ArrowType arrow, const QString& name, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setArrowType(arrow);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent)
    , mUp(arrowButton(Qt::UpArrow, QStringLiteral("upButton"), this))
    , mDown(arrowButton(Qt::DownArrow, QStringLiteral("downButton"), this)) {
    // The repetition is the widget's own timer rather than the buttons' auto-repeat, so that it
    // can let go while a box is open and a test can run its ticks.
    mRepeat.setSingleShot(true);
    connect(&mRepeat, &QTimer::timeout, this, &SpinButton::repeat);
    connect(mUp, &QToolButton::pressed, this, [this] { press(mUp); });
    connect(mDown, &QToolButton::pressed, this, [this] { press(mDown); });
    connect(mUp, &QToolButton::released, &mRepeat, &QTimer::stop);
    connect(mDown, &QToolButton::released, &mRepeat, &QTimer::stop);
}

void SpinButton::press(QToolButton* button) {
    // Started before the step: a step that opens a box runs the box's event loop, and a tick
    // there lets go of the arrow whose release the box took.
    mRepeat.start(repeatDelay);
    step(button);
}

void SpinButton::step(QToolButton* button) {
    if (button == mUp)
        Q_EMIT upClicked();
    else
        Q_EMIT downClicked();
}

void SpinButton::repeat() {
    QToolButton* held = mUp->isDown() ? mUp : mDown->isDown() ? mDown : nullptr;
    if (!held) {
        mRepeat.stop();
        return;
    }
    // Repeating behind a box would stack up boxes, each in the last one's event loop.
    if (QApplication::activeModalWidget()) {
        held->setDown(false);
        mRepeat.stop();
        return;
    }
    mRepeat.start(repeatInterval);
    step(held);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    mUp->setGeometry(0, 0, width(), half);
    mDown->setGeometry(0, half, width(), height() - half);
}

} // namespace krv
