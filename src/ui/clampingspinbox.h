// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSpinBox>

namespace krv {

/**
 * A spin field that takes any whole number typed and brings it into its range when the typing
 * ends (the field is left, Enter, or takeTypedText()): 9 typed into a field of 1..8 becomes 8, and
 * a text that is no number becomes the minimum. While typing, the value stays as it was, and
 * typed() tells that the user typed.
 */
class ClampingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit ClampingSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

    /** Takes the text as it stands, brought into the range, as leaving the field does. */
    void takeTypedText() { interpretText(); }

Q_SIGNALS:
    /** The user changed the text by typing (not by the arrows, nor the program). */
    void typed();
};

} // namespace krv
