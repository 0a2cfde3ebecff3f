// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSpinBox>

namespace krv {

/**
 * A spin field that takes what is typed as an integer and brings it into its range when the field
 * is left (or takeTypedText() takes it): 9 typed into a field of 1..8 becomes 8, and a text that
 * is not an integer ("2.5", "-", "1-2") becomes the minimum. Typing takes the digits, "+", "-" and
 * the locale's decimal separator, in any order; any other character, and Enter, is refused with a
 * beep. While typing, the value stays as it was, and typed() tells that the user typed.
 */
class ClampingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit ClampingSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    /** Shows `value`, leaving a typed text that holds it as typed ("+3", "03"). */
    void showValue(int value);
    /** Takes the text as it stands, brought into the range, as leaving the field does. */
    void takeTypedText() { interpretText(); }

Q_SIGNALS:
    /** The user changed the text by typing (not by the arrows, nor the program). */
    void typed();

protected:
    int valueFromText(const QString& text) const override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /** The value `text` stands for: the integer it holds, or the minimum. */
    int readValue(const QString& text) const;
};

} // namespace krv
