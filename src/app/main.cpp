// SPDX-License-Identifier: GPL-2.0-or-later
// KRV, the Karvelin level editor: the program's entry.

#include "commands/systemlauncher.h"
#include "errorbox.h"
#include "levelfile/filename.h"
#include "qtprompts.h"
#include "taboutbox.h"
#include "tfrmmain.h"
#include "tfrmwait.h"
#include "uistyle.h"
#include "versioninfo.h"
#include "workrecovery.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstring>

namespace {

void setApplicationInfo() {
    QCoreApplication::setApplicationName(krv::ApplicationTitle);
    QCoreApplication::setApplicationVersion(krv::VersionInfo::fileVersion());
}

void describeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Level editor for the TI-83 game \"Karvelin\"."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A level file to open at start."),
                                 QStringLiteral("[file]"));
}

bool asksForHelpOrVersion(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"-h", "-?", "--help", "--help-all", "-v", "--version"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
        if (std::strcmp(argv[i], "--") == 0)
            break;
    }
    return false;
}

// --help and --version answered before the window system is reached, so that they also work
// without a display. Returns the exit status, or -1 when the editor is to start.
int answerHelpOrVersion(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    setApplicationInfo();
    QCommandLineParser parser;
    describeOptions(parser);
    // Qt's own options (-platform and the like) are unknown here; only the two answers matter.
    parser.parse(QCoreApplication::arguments());
    QByteArray text;
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        text = parser.helpText().toLocal8Bit();
    else if (parser.isSet(QStringLiteral("version")))
        text = (QCoreApplication::applicationName() + QLatin1Char(' ') +
                QCoreApplication::applicationVersion() + QLatin1Char('\n'))
                   .toLocal8Bit();
    else
        return -1;
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (asksForHelpOrVersion(argc, argv)) {
        if (const int status = answerHelpOrVersion(argc, argv); status >= 0)
            return status;
    }

    QApplication app(argc, argv);
    setApplicationInfo();
    QApplication::setDesktopFileName(QStringLiteral(KRV_APP_ID));
    QApplication::setWindowIcon(krv::ProgramIcon());

    // Qt has taken its own options out of the arguments by now; anything else that looks like
    // an option is an error, and the one positional argument is the level file.
    QCommandLineParser parser;
    describeOptions(parser);
    parser.process(app);

    // The three windows of the program; the About box and the progress window wait hidden until
    // they are needed.
    krv::QtPrompts prompts;
    krv::SystemLauncher launcher;
    krv::TfrmMain frmMain(prompts, launcher);
    prompts.setParentWidget(&frmMain);
    launcher.setWindow(quintptr(frmMain.winId()));
    krv::TAboutBox aboutBox;
    frmMain.setAboutBox(&aboutBox);
    krv::TfrmWait frmWait;
    frmWait.follow(frmMain.commands().activity());

    // A file name that cannot reach the file system byte for byte is refused, not opened as
    // another file. Work left by an editor that ended unexpectedly is offered before a file named
    // on the command line is read.
    QStringList arguments = parser.positionalArguments();
    if (!krv::RunUserAction(nullptr, [&] { krv::ExactArguments(argc, argv); }))
        arguments.clear();
    krv::WorkRecovery recovery(frmMain, prompts);
    if (!recovery.startUp(arguments))
        return recovery.exitCode();

    frmMain.show();
    return QApplication::exec();
}
