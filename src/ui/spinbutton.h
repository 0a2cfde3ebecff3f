#pragma once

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

    static constexpr int RepeatDelay = 400;
    static constexpr int RepeatInterval = 100;

    QToolButton* upButton() const { return mUp; }
    QToolButton* downButton() const { return mDown; }

Q_SIGNALS:
    void upClick();
    void downClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* mUp;
    QToolButton* mDown;
};

} // namespace krv
