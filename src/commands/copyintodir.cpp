// SPDX-License-Identifier: GPL-2.0-or-later
#include "copyintodir.h"

#include "levelfile/fileerror.h"
#include "levelfile/readfile.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "samefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace krv {

// Copies one file by holding its bytes in memory between a read and a safe save. The target path
// is settled first, then the source is read, then the two paths are compared, and only after that
// is anything written. A FileError from either step leaves as a CopyError that names the file
// concerned.
void copyIntoDir(const QString& source, const QString& destination) {
    const QFileInfo expanded(QFileInfo(destination).absoluteFilePath());
    // With the source "a/levels.z80", an existing folder "out" gives "out/levels.z80" under the
    // current folder; a destination that is no existing folder is taken as the file's own path.
    const QString target =
        expanded.isDir() ? QDir(expanded.absoluteFilePath()).filePath(QFileInfo(source).fileName())
                         : expanded.absoluteFilePath();

    // The source is read whole, then saved safely: an older copy stays as it was unless the new
    // one is complete.
    QByteArray bytes;
    try {
        bytes = readFileBytes(source);
    } catch (const FileError& error) {
        // An open failure keeps the reason out of the message, in cause() alone; a later failure
        // has it in both. BuildCommands puts cause() into a message of its own.
        if (error.stage() == FileError::Stage::Open)
            throw CopyError(QCoreApplication::translate("krv::CopyIntoDir", "Cannot open file %1")
                                .arg(pathForMessage(source)),
                            error.reason());
        throw CopyError(QCoreApplication::translate("krv::CopyIntoDir", "Cannot read file %1: %2")
                            .arg(pathForMessage(source), error.reason()),
                        error.reason());
    }

    // Replacing the source by its own copy would gain nothing and risk it.
    if (sameFile(source, target))
        throw CopyError(QCoreApplication::translate("krv::CopyIntoDir", "Cannot create file %1")
                            .arg(pathForMessage(target)),
                        QCoreApplication::translate("krv::CopyIntoDir", "it is the file itself"));
    try {
        saveFileSafely(bytes, target);
    } catch (const FileError& error) {
        if (error.stage() == FileError::Stage::Open)
            throw CopyError(QCoreApplication::translate("krv::CopyIntoDir", "Cannot create file %1")
                                .arg(pathForMessage(target)),
                            error.reason());
        throw CopyError(QCoreApplication::translate("krv::CopyIntoDir", "Cannot write file %1: %2")
                            .arg(pathForMessage(target), error.reason()),
                        error.reason());
    }
}

} // namespace krv
