// KRV, the Karvelin level editor: the program's entry.

#include "commands/systemlauncher.h"
#include "qtprompts.h"
#include "taboutbox.h"
#include "tfrmmain.h"
#include "tfrmwait.h"
#include "uistyle.h"
#include "versioninfo.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(krv::ApplicationTitle);
    QApplication::setApplicationVersion(krv::VersionInfo::fileVersion());
    QApplication::setDesktopFileName(QStringLiteral("krv"));
    QApplication::setWindowIcon(krv::ProgramIcon());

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

    frmMain.openCommandLineFile(QApplication::arguments().mid(1));

    frmMain.show();
    return QApplication::exec();
}
