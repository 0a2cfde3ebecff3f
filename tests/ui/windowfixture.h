// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fakelauncher.h"
#include "fakeprompts.h"
#include "modalwatcher.h"
#include "model/levelrec.h"
#include "statusbar.h"
#include "taboutbox.h"
#include "tfrmmain.h"
#include "tfrmwait.h"

#include <QTest>

namespace krv::test {

/**
 * The editor's windows wired as the program wires them, with scripted prompts, a launcher that
 * starts nothing and a watcher for the message boxes. The main window is shown and active.
 */
struct EditorWindows {
    ModalWatcher watcher;
    FakePrompts prompts;
    FakeLauncher launcher;
    TfrmMain window{prompts, launcher};
    TAboutBox aboutBox;
    TfrmWait frmWait;

    EditorWindows() {
        // A test closes the window now and then; that must not end the test's application.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        window.setAboutBox(&aboutBox);
        frmWait.follow(window.commands().activity());
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("the editor window did not become active");
    }

    template <class T = QWidget> T* find(const QString& name) const {
        T* child = window.findChild<T*>(name);
        if (!child)
            qWarning("no control named %s", qPrintable(name));
        return child;
    }

    /** What status panel 0 or 1 shows. */
    QString panel(int index) const {
        return find<StatusBar>(QStringLiteral("stat"))->panelText(index);
    }

    /** The client area, where the controls have their positions. */
    QWidget* client() const { return window.centralWidget(); }
};

/** The object name of the board cell at `index` (row * 8 + column): "dia" and its row and column
 *  digit, the columns counted from 1. */
inline QString cellName(int index) {
    return QStringLiteral("dia%1%2").arg(index / BoardColumns).arg(index % BoardColumns + 1);
}

/** A press and release at `pos` of the client area, delivered as the window system delivers it: to
 *  the topmost control there. */
inline void clickAt(EditorWindows& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(w.window.windowHandle(), button, {}, w.client()->mapTo(&w.window, pos));
}

/** A click at the centre of the control named `name`. */
inline void clickControl(EditorWindows& w, const QString& name) {
    clickAt(w, w.find(name)->geometry().center());
}

} // namespace krv::test
