#include "spinbutton.h"

#include <QApplication>
#include <QTimerEvent>
#include <QToolButton>

namespace krv {

namespace {

class RepeatButton : public QToolButton {
public:
    RepeatButton(Qt::ArrowType arrow, QWidget* parent)
        : QToolButton(parent) {
        setArrowType(arrow);
        setFocusPolicy(Qt::NoFocus);
        setAutoRepeat(true);
        setAutoRepeatDelay(SpinButton::RepeatDelay);
        setAutoRepeatInterval(SpinButton::RepeatInterval);
    }

protected:
    void timerEvent(QTimerEvent* event) override {
        // A step that opened a message box (a question, an error) keeps the button down while
        // the box runs its own event loop, and the release goes to the box. Repeating there would
        // stack up boxes; letting go ends the repetition with the one step.
        if (isDown() && QApplication::activeModalWidget()) {
            setDown(false);
            return;
        }
        QToolButton::timerEvent(event);
    }
};

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent)
    , mUp(new RepeatButton(Qt::UpArrow, this))
    , mDown(new RepeatButton(Qt::DownArrow, this)) {
    mUp->setObjectName(QStringLiteral("upButton"));
    mDown->setObjectName(QStringLiteral("downButton"));
    // `pressed` comes at the press and once with every repetition; `clicked` would wait for the
    // release.
    connect(mUp, &QToolButton::pressed, this, &SpinButton::upClick);
    connect(mDown, &QToolButton::pressed, this, &SpinButton::downClick);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int half = height() / 2;
    mUp->setGeometry(0, 0, width(), half);
    mDown->setGeometry(0, half, width(), height() - half);
}

} // namespace krv
