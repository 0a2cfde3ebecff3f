// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/error.h"

#include <QFileDevice>
#include <QString>

namespace krv {

/**
 * The message for a file operation on `path` that failed with the native error `nativeCode`
 * (errno, or GetLastError() on Windows; 0 when the platform gave none, and then `qtError` tells
 * the cause): "File not found", "Invalid filename" (the folder does not exist, or the name
 * cannot be one), "Too many open files", "File access denied" ("File access denied: <path> is a
 * folder" for a folder), or "I/O error <code>" for anything else, a full disk included.
 */
QString fileErrorMessage(const QString& path, int nativeCode,
                         QFileDevice::FileError qtError = QFileDevice::UnspecifiedError);

/**
 * The calling thread's last native error code: errno, or GetLastError() on Windows. After a Qt
 * file call failed, it tells what Qt's own classification leaves out (a full disk, a file in
 * use); clearSystemError() before the call makes sure that it stems from that call, and is 0 when
 * the call failed without a system error.
 */
int lastSystemError();
void clearSystemError();

/** A failed file operation, telling whether the file could not be opened or created at all. */
class FileError : public Error {
public:
    enum class Stage { Open, Transfer };

    FileError(QString message, Stage stage)
        : Error(std::move(message))
        , mStage(stage) {}

    Stage stage() const { return mStage; }

private:
    Stage mStage;
};

/**
 * Refuses what is at `path` for being no regular file (a folder, FIFO, device or socket): throws
 * FileError "<path> is not a regular file", stage Open.
 */
[[noreturn]] void failNotRegular(const QString& path);

} // namespace krv
