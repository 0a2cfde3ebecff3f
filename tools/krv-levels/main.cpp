// SPDX-License-Identifier: GPL-2.0-or-later
// krv-levels: KRV's level files on the command line, without the window.
//
//   krv-levels show FILE                  the level set for a person to read
//   krv-levels normalize FILE [-o OUT]    read as the editor loads, write as the editor saves
//   krv-levels check FILE                 what to know before a build
//   krv-levels bytes FILE                 the data bytes the assembler makes, as a hex dump
//   krv-levels export FILE -o OUT.83p [--name NAME]   the level set as a TI-83 program file
//   krv-levels picture FILE -o OUT.png [--level N | --sheet | --each-level] [--no-ball]
//                                      [--scale K]   levels as pictures
//
// FILE may be a level file or a calculator file throughout. The program is on Qt Core alone, so
// that a script running it on many files pays for no more than reading them; pictures, which
// need Qt Gui, are made by krv-levels-picture, which gets the run as it came.

#include "commandline.h"
#include "console.h"
#include "englishplurals.h"
#include "pictureprogram.h"
#include "run.h"

#include <QCoreApplication>

#include <vector>

using namespace krv::cli;

int main(int argc, char* argv[]) {
    // The arguments as they came, for the picture program: the application may take some out.
    const std::vector<char*> arguments(argv, argv + argc + 1);
    const QCoreApplication app(argc, argv);
    const CommandLine line = parseCommandLine(argc, argv);
    if (asksForPicture(line))
        return runPictureProgram(arguments);
    installEnglishPlurals();
    return finishOutput(runCommandLine(line, {}));
}
