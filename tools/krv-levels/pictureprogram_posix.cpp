// SPDX-License-Identifier: GPL-2.0-or-later
// The picture program on POSIX systems: krv-levels becomes it, so that the arguments reach it as
// the bytes they were, and signals, output and exit status are simply its own.
#include "pictureprogram.h"

#include "console.h"

#include "levelfile/fileerror.h"

#include <QFile>

#include <cerrno>

#include <unistd.h>

namespace krv::cli {

int runPictureProgram(const std::vector<char*>& arguments) {
    const QString program = pictureProgram();
    if (program.isEmpty()) {
        err() << "krv-levels: pictures need krv-levels-picture, which is not installed with "
                 "krv-levels"
              << Qt::endl;
        return exitFailure;
    }
    const QByteArray path = QFile::encodeName(program);
    out().flush();
    err().flush();
    ::execv(path.constData(), arguments.data());
    err() << "krv-levels: " << fileErrorMessage(program, errno) << Qt::endl;
    return exitFailure;
}

} // namespace krv::cli
