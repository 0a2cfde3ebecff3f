// SPDX-License-Identifier: GPL-2.0-or-later
// krv-levels-picture: `krv-levels picture`, which krv-levels hands its command line to. It is a
// program of its own because pictures need Qt Gui's fonts and painting, which load in tens of
// libraries that the other commands do without.

#include "commandline.h"
#include "console.h"
#include "englishplurals.h"
#include "run.h"

#include <QGuiApplication>

using namespace krv::cli;

int main(int argc, char* argv[]) {
    // Pictures are painted into images, never onto a screen: the offscreen platform needs no
    // display, so krv-levels runs the same in a terminal, over ssh and in a build.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error is for krv-levels' own messages, which scripts read: Qt Gui's notes about the
    // session it starts in (no XDG_RUNTIME_DIR under cron or sudo) stay out of it.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            err() << "krv-levels: " << text << Qt::endl;
    });
    const QGuiApplication app(argc, argv);
    installEnglishPlurals();
    return finishOutput(runCommandLine(parseCommandLine(argc, argv), picture));
}
