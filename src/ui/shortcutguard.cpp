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
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(keyEvent->keyCombination());
        for (const QPointer<QAction>& action : std::as_const(mActions)) {
            if (action && action->isEnabled() && action->shortcuts().contains(pressed)) {
                // Not accepting the override is what lets the shortcut through.
                event->ignore();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace krv
