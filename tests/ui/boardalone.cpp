// SPDX-License-Identifier: GPL-2.0-or-later
// A window showing the board view alone, on a new level with a few cells painted, for a screen
// reader's client to read through the accessibility bus (atspi_names.py). It runs until it is
// ended.
#include "boardview.h"
#include "errorbox.h"
#include "model/levelsetdocument.h"
#include "qtprompts.h"

#include <QApplication>
#include <QDir>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("krv-board-alone"));
    krv::LevelSetDocument document;
    // Row 3, column 5 holds a lock; the client reads its name back.
    document.paintCells({2 * 8 + 4}, krv::CellKind::Lock, krv::EditKind::Paint);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Board"));
    krv::QtPrompts prompts(&window);
    auto* view = new krv::BoardView(
        document,
        [&prompts](const std::function<void()>& action) {
            return krv::runUserAction(prompts, action);
        },
        &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view);
    window.show();
    return QApplication::exec();
}
