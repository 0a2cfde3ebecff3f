// SPDX-License-Identifier: GPL-2.0-or-later
#include "fileerror.h"

#include "model/messagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#endif

namespace krv {

namespace {

QString fileNotFound() {
    return QCoreApplication::translate("FileError", "File not found");
}

QString invalidFilename() {
    return QCoreApplication::translate("FileError", "Invalid filename");
}

QString tooManyOpenFiles() {
    return QCoreApplication::translate("FileError", "Too many open files");
}

QString accessDenied() {
    return QCoreApplication::translate("FileError", "File access denied");
}

QString ioError(int code) {
    return QCoreApplication::translate("FileError", "I/O error %1").arg(code);
}

bool folderExists(const QString& path) {
    return QFileInfo(path).absoluteDir().exists();
}

#ifdef Q_OS_WIN
constexpr int noSpaceCode = ERROR_DISK_FULL;

QString nativeMessage(int code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
        return fileNotFound();
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return invalidFilename();
    case ERROR_TOO_MANY_OPEN_FILES:
        return tooManyOpenFiles();
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return accessDenied();
    default:
        return ioError(code);
    }
}
#else
constexpr int noSpaceCode = ENOSPC;

QString nativeMessage(int code) {
    switch (code) {
    case ENOENT:
        return fileNotFound();
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
        return invalidFilename();
    case EMFILE:
    case ENFILE:
        return tooManyOpenFiles();
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
    case EISDIR:
        return accessDenied();
    default:
        return ioError(code);
    }
}
#endif

// Without a native code only Qt's own classification is left.
QString qtMessage(const QFileInfo& info, QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ResourceError:
        return ioError(noSpaceCode);
    case QFileDevice::PermissionsError:
        return accessDenied();
    case QFileDevice::OpenError:
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        return info.exists() ? accessDenied() : fileNotFound();
    default:
        return ioError(int(error));
    }
}

} // namespace

QString fileErrorMessage(const QString& path, int nativeCode, QFileDevice::FileError qtError) {
    // A missing folder reads as a missing file to the system; the user should hear which.
    if (!folderExists(path))
        return invalidFilename();
    const QFileInfo info(path);
    if (info.isDir()) {
        return QCoreApplication::translate("FileError", "%1: %2 is a folder")
            .arg(accessDenied(), pathForMessage(path));
    }
    if (nativeCode != 0)
        return nativeMessage(nativeCode);
    return qtMessage(info, qtError);
}

#ifdef Q_OS_WIN
int lastSystemError() {
    return int(GetLastError());
}

void clearSystemError() {
    SetLastError(ERROR_SUCCESS);
}
#else
int lastSystemError() {
    return errno;
}

void clearSystemError() {
    errno = 0;
}
#endif

void failNotRegular(const QString& path) {
    throw FileError(QCoreApplication::translate("FileError", "%1 is not a regular file")
                        .arg(pathForMessage(path)),
                    FileError::Stage::Open);
}

} // namespace krv
