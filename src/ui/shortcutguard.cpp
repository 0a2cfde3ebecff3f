// SPDX-License-Identifier: GPL-2.0-or-later
#include "shortcutguard.h"

#include <QAction>
#include <QKeyEvent>

namespace krv {

ShortcutGuard::ShortcutGuard(QObject* parent)
    : QObject(parent) {}

void ShortcutGuard::guard(QAction* action) {
    mActions << action;
}

bool ShortcutGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(keyEvent->keyCombination());
        for (const QPointer<QAction>& action : std::as_const(mActions)) {
            if (action && action->shortcuts().contains(pressed)) {
                // Not accepting the override is what lets the shortcut through. The key press
                // that follows when the action is disabled (Undo with nothing to undo) is kept
                // from the field too, which would otherwise act on its own.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace krv
