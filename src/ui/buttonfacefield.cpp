// SPDX-License-Identifier: GPL-2.0-or-later
#include "buttonfacefield.h"

#include <QEvent>

namespace krv {

ButtonFaceField::ButtonFaceField(QWidget* parent)
    : QLineEdit(parent) {
    setBackgroundRole(QPalette::Button);
    setForegroundRole(QPalette::ButtonText);
    takeButtonColours();
}

void ButtonFaceField::changeEvent(QEvent* event) {
    // A new scheme brings a new button face, while the base set here would stay.
    if (event->type() == QEvent::PaletteChange)
        takeButtonColours();
    QLineEdit::changeEvent(event);
}

void ButtonFaceField::takeButtonColours() {
    // Styles fill a text field with the palette's base, whatever its background role says.
    QPalette colours = palette();
    bool changed = false;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto& [role, from] : {std::pair{QPalette::Base, QPalette::Button},
                                         std::pair{QPalette::Text, QPalette::ButtonText}}) {
            if (colours.brush(group, role) != colours.brush(group, from)) {
                colours.setBrush(group, role, colours.brush(group, from));
                changed = true;
            }
        }
    }
    // Only when something differs: setting the palette comes back here as a change.
    if (changed)
        setPalette(colours);
}

} // namespace krv
