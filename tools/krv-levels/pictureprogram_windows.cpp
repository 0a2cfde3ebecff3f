// SPDX-License-Identifier: GPL-2.0-or-later
// The picture program on Windows, where a program cannot become another: krv-levels runs it on
// its own standard input, output and error and waits, and its exit status is the run's.
#include "pictureprogram.h"

#include "console.h"

#include <QCoreApplication>
#include <QProcess>

namespace krv::cli {

int runPictureProgram(const std::vector<char*>&) {
    const QString program = pictureProgram();
    if (program.isEmpty()) {
        err() << "krv-levels: pictures need krv-levels-picture.exe, which is not beside "
                 "krv-levels.exe"
              << Qt::endl;
        return exitFailure;
    }
    out().flush();
    err().flush();
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    // Windows gives the arguments as text, decoded exactly: they go on as that text.
    process.start(program, QCoreApplication::arguments().mid(1));
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit) {
        err() << "krv-levels: krv-levels-picture.exe did not finish: " << process.errorString()
              << Qt::endl;
        return exitFailure;
    }
    return process.exitCode();
}

} // namespace krv::cli
