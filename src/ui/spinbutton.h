// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>

class QToolButton;

namespace krv {

/**
 * A pair of small arrow buttons, up above down. A press runs its step at once; held down, a
 * button repeats its step, first after 400 ms and then every 100 ms. While a message box is open,
 * a held button lets go instead of repeating, so that one press asks one question.
 */
class SpinButton : public QWidget {
    Q_OBJECT

public:
    explicit SpinButton(QWidget* parent = nullptr);

    static constexpr int repeatDelay = 400;
    static constexpr int repeatInterval = 100;

    QToolButton* upButton() const { return mUp; }
    QToolButton* downButton() const { return mDown; }

    /** The timer of the held arrow's repetition; active only while an arrow is held. */
    const QTimer& repeatTimer() const { return mRepeat; }
    /**
     * One tick of the repetition, as the timer runs it: the held arrow steps again, or lets go
     * when a message box is open or no arrow is held any more.
     */
    void repeat();

Q_SIGNALS:
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void press(QToolButton* button);
    void step(QToolButton* button);

    QToolButton* mUp;
    QToolButton* mDown;
    QTimer mRepeat;
};

} // namespace krv
