// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLineEdit>

namespace krv {

/**
 * A one-line text field drawn on the button face rather than on the white of text fields, in
 * every style and colour scheme: its base is the palette's button colour and its text the button
 * text's, and they follow the palette when it changes.
 */
class ButtonFaceField : public QLineEdit {
    Q_OBJECT

public:
    explicit ButtonFaceField(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void takeButtonColours();
};

} // namespace krv
