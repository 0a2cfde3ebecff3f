// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;

namespace krv {

/**
 * Lets the menu's shortcuts win over the keyboard focus: a text field would take Ctrl+C as Copy
 * and keep it from Save & Compile. Installed as an event filter on the text fields, it refuses
 * them the shortcut keys of the actions it guards, so the actions' shortcuts fire.
 */
class ShortcutGuard : public QObject {
    Q_OBJECT

public:
    explicit ShortcutGuard(QObject* parent = nullptr);

    void guard(QAction* action);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QAction>> mActions;
};

} // namespace krv
