// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QSpinBox>

namespace krv {

/**
 * A spin field that takes any whole number typed and brings it into its range when the typing
 * ends (the field is left, or Enter): 9 typed into a field of 1..8 becomes 8, and a text that is
 * no number becomes the minimum. While typing, the value stays as it was.
 */
class ClampingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit ClampingSpinBox(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};

} // namespace krv
