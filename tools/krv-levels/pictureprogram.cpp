// SPDX-License-Identifier: GPL-2.0-or-later
#include "pictureprogram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace krv::cli {

// Tries paths relative to the running program's own folder, not the working directory or PATH, and
// returns the first match; a QCoreApplication must already exist.
QString pictureProgram() {
    const QDir here(QCoreApplication::applicationDirPath());
    const QString name = QStringLiteral("krv-levels-picture" KRV_EXECUTABLE_SUFFIX);
    for (const QString& folder : {QStringLiteral("."), QStringLiteral(KRV_PICTURE_PROGRAM_DIR)}) {
        const QFileInfo program(here.filePath(folder + u'/' + name));
        // A directory of that name, or a file without execute permission, does not end the search.
        if (program.isFile() && program.isExecutable())
            return program.absoluteFilePath();
    }
    return {};
}

} // namespace krv::cli
