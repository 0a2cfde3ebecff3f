// SPDX-License-Identifier: GPL-2.0-or-later
// The editor's window exporting a picture of each of 255 unsaved levels into the folder named
// first on the command line, its work guarded as the editor guards it, until the program is ended
// by a signal. tst_workrecovery ends it so while the disk is slow.
#include "uistyle.h"
#include "windowfixture.h"
#include "workrecovery.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(krv::applicationTitle);
    if (argc != 2) {
        std::fputs("usage: krv-export-until-ended FOLDER\n", stderr);
        return 2;
    }
    krv::test::EditorWindows w;
    krv::WorkRecovery recovery(w.window, w.prompts);
    krv::LevelSet set;
    set.levels.clear();
    for (int k = 0; k < krv::LevelSet::maxLevels; ++k) {
        krv::Level level;
        level.cells[k % krv::boardCells] = krv::CellKind::Spot;
        set.levels << level;
    }
    w.window.document().adoptLevelSet(set, true);

    krv::PictureOptions options;
    options.allLevels = true;
    options.sheet = false;
    options.scale = 4;
    w.prompts.pictureAnswers = {options};
    w.prompts.fileAnswers = {
        QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("set.png"))};
    QTimer::singleShot(0, &w.window,
                       [&w] { w.find<QAction>(QStringLiteral("ExportPictures1"))->trigger(); });
    const int code = QApplication::exec();
    return recovery.exitCode() != 0 ? recovery.exitCode() : code;
}
