// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/error.h"

#include <QFileDevice>
#include <QString>

namespace krv {

/**
 * The message for a file operation on `path` that failed with the native error `nativeCode`
 * (errno, or GetLastError() on Windows; 0 when the platform gave none, and then `qtError` tells
 * the cause). It begins with the platform's text, "File not found", "Invalid filename" (the
 * folder does not exist, or the name cannot be one), "Too many open files", "File access denied",
 * or "I/O error <code>" for anything else, a full disk included; then come the file and the cause
 * in words: "I/O error 28 (/x/a.z80): the disk is full". A folder gives "File access denied: <path>
 * is a folder".
 */
QString fileErrorMessage(const QString& path, int nativeCode,
                         QFileDevice::FileError qtError = QFileDevice::UnspecifiedError);

/**
 * The same without the file, for a message that names it already: "I/O error 28: the disk is
 * full".
 */
QString fileErrorReason(const QString& path, int nativeCode,
                        QFileDevice::FileError qtError = QFileDevice::UnspecifiedError);

/**
 * The calling thread's last native error code: errno, or GetLastError() on Windows. After a Qt
 * file call failed, it tells what Qt's own classification leaves out (a full disk, a file in
 * use); clearSystemError() before the call makes sure that it stems from that call, and is 0 when
 * the call failed without a system error.
 */
int lastSystemError();
void clearSystemError();

/**
 * A failed file operation, telling whether the file could not be opened or created at all. Its
 * reason is the message without the file's name, for a caller that names the file itself; it is
 * the whole message where that has no such part.
 */
class FileError : public Error {
public:
    enum class Stage { Open, Transfer };

    FileError(QString message, Stage stage, QString reason = QString())
        : Error(std::move(message))
        , mStage(stage)
        , mReason(std::move(reason)) {}

    /** The failure of an operation on `path`, as fileErrorMessage() and fileErrorReason() tell. */
    static FileError of(const QString& path, int nativeCode, Stage stage,
                        QFileDevice::FileError qtError = QFileDevice::UnspecifiedError) {
        return FileError(fileErrorMessage(path, nativeCode, qtError), stage,
                         fileErrorReason(path, nativeCode, qtError));
    }

    Stage stage() const { return mStage; }
    const QString& reason() const { return mReason.isEmpty() ? message() : mReason; }

private:
    Stage mStage;
    QString mReason;
};

/**
 * Refuses what is at `path` for being no regular file (a folder, FIFO, device or socket): throws
 * FileError "<path> is not a regular file", stage Open.
 */
[[noreturn]] void failNotRegular(const QString& path);

} // namespace krv
