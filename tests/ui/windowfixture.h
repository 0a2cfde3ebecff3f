// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "boardview.h"
#include "fakelauncher.h"
#include "fakeprompts.h"
#include "mainwindow.h"
#include "model/level.h"
#include "readprogresswindow.h"
#include "statusbar.h"

#include <QTest>

namespace krv::test {

/**
 * The editor's windows wired as the program wires them, with scripted prompts (which also take the
 * error boxes) and a launcher that starts nothing. The main window is shown and active.
 */
struct EditorWindows {
    FakePrompts prompts;
    FakeLauncher launcher;
    MainWindow window{prompts, launcher};
    ReadProgressWindow frmWait;

    EditorWindows() {
        // A test closes the window now and then; that must not end the test's application.
        QGuiApplication::setQuitOnLastWindowClosed(false);
        frmWait.follow(window.context().activity());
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

    /** What a panel of the status line shows. */
    QString panel(StatusBar::Panel which) const {
        return find<StatusBar>(QStringLiteral("stat"))->panelText(which);
    }

    /** The client area, where the controls have their positions. */
    QWidget* client() const { return window.centralWidget(); }
};

/** The object name of the board cell at `index` (row * 8 + column): "dia" and its row and column
 *  digit, the columns counted from 1. */
inline QString cellName(int index) {
    return QStringLiteral("dia%1%2").arg(index / boardColumns).arg(index % boardColumns + 1);
}

/** The board view of the window. */
inline BoardView* boardView(const EditorWindows& w) {
    return w.find<BoardView>(QStringLiteral("board"));
}

/** Cell `index` of the board, in the client area's coordinates. */
inline QRect cellGeometry(const EditorWindows& w, int index) {
    BoardView* board = boardView(w);
    return board->cellRect(index).translated(board->pos());
}

/** The ball marker's square, in the client area's coordinates. */
inline QRect ballGeometry(const EditorWindows& w) {
    BoardView* board = boardView(w);
    return board->ballMarkerRect().translated(board->pos());
}

/**
 * Where the control named `name` stands in the client area; a cell's name ("dia34": its row and
 * column digit) stands for that cell of the board.
 */
inline QRect controlGeometry(const EditorWindows& w, const QString& name) {
    if (name.size() == 5 && name.startsWith(QLatin1String("dia")) && name.at(3).isDigit())
        return cellGeometry(w,
                            name.at(3).digitValue() * boardColumns + name.at(4).digitValue() - 1);
    return w.find(name)->geometry();
}

/** A press and release at `pos` of the client area, delivered as the window system delivers it: to
 *  the topmost control there. */
inline void clickAt(EditorWindows& w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(w.window.windowHandle(), button, {}, w.client()->mapTo(&w.window, pos));
}

/** A click at the centre of the control named `name`. */
inline void clickControl(EditorWindows& w, const QString& name) {
    clickAt(w, controlGeometry(w, name).center());
}

} // namespace krv::test
