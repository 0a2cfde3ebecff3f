// SPDX-License-Identifier: GPL-2.0-or-later
#include "fileerror.h"

#include "model/messagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <string>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#endif

namespace krv {

namespace {

// Turns a failed file operation on a path into a translated message. Both public message functions
// go through failureOf, which looks at the path itself first (its folder missing, or a folder
// standing there), then at the native error code, and at Qt's classification only when that code
// is 0. What comes back is a Failure, a leading text with a cause, and the two functions join
// these with or without the file's name. The disk is examined after the operation has failed, so
// the cause describes the state found then.
QString fileNotFound() {
    return QCoreApplication::translate("krv::FileError", "File not found");
}

QString invalidFilename() {
    return QCoreApplication::translate("krv::FileError", "Invalid filename");
}

QString tooManyOpenFiles() {
    return QCoreApplication::translate("krv::FileError", "Too many open files");
}

QString accessDenied() {
    return QCoreApplication::translate("krv::FileError", "File access denied");
}

// The number is the native code where there is one; the default case of qtFailure passes the value
// of Qt's error enumeration instead.
QString ioError(int code) {
    return QCoreApplication::translate("krv::FileError", "I/O error %1").arg(code);
}

// The causes are marked where they are written, for lupdate to find them.
QString cause(const char* text) {
    // The lookup takes a variable, so a caller has to pass the same literal that QT_TRANSLATE_NOOP
    // marks in this context; otherwise the text stays untranslated.
    return QCoreApplication::translate("krv::FileError", text);
}

QString noPermission() {
    return cause(QT_TRANSLATE_NOOP("krv::FileError", "you do not have permission"));
}

/**
 * The platform's text, which a message begins with, and the cause in words where one is known
 * and the text does not say it already ("File not found").
 */
struct Failure {
    QString text;
    // Empty where the text needs no addition; the message functions then leave out the colon and
    // what follows it.
    QString cause;
    /** The text says all, the file included. */
    bool whole = false;
};

// Asks for the folder that holds `path`, not for `path` itself. A file standing in the folder's
// place counts as no folder too, and missingFolderCause tells the two apart.
bool folderExists(const QString& path) {
    return QFileInfo(path).absoluteDir().exists();
}

/**
 * Why the folder of `path` is not there: the outermost folder of its path that does not exist,
 * or the file that stands where a folder should.
 */
QString missingFolderCause(const QString& path) {
    QString missing = QFileInfo(path).absolutePath();
    // Climbs towards the root until a parent exists. For /a/b/c/f.z80 with only /a there,
    // `missing` starts as /a/b/c, moves to /a/b because that parent is absent too, and stays there
    // since /a exists: the message names /a/b.
    for (;;) {
        const QFileInfo parent(QFileInfo(missing).absolutePath());
        // The root is its own parent; without this test a path with nothing existing above it
        // would loop forever.
        if (parent.absoluteFilePath() == missing)
            break;
        if (parent.exists()) {
            if (!parent.isDir()) {
                return QCoreApplication::translate("krv::FileError", "%1 is not a folder")
                    .arg(pathForMessage(parent.absoluteFilePath()));
            }
            break;
        }
        missing = parent.absoluteFilePath();
    }
    // The loop looks at parents only, so the direct folder has not been tested yet. When /a/b is a
    // file and the path is /a/b/f.z80, the loop stops at once at /a, and the file is found here.
    const QFileInfo last(missing);
    if (last.exists() && !last.isDir()) {
        return QCoreApplication::translate("krv::FileError", "%1 is not a folder")
            .arg(pathForMessage(missing));
    }
    return QCoreApplication::translate("krv::FileError", "the folder %1 does not exist")
        .arg(pathForMessage(missing));
}

/**
 * Permission denied: to create a file, the folder is what refuses; a file that nobody may write
 * is read-only.
 */
QString permissionCause(const QFileInfo& info) {
    if (info.exists()) {
        // One write bit for anybody is enough to blame the user's rights: mode 0644 on another
        // user's file gives "you do not have permission", mode 0444 "the file is read-only".
        const QFile::Permissions writable =
            QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        return info.permissions() & writable
                   ? noPermission()
                   : cause(QT_TRANSLATE_NOOP("krv::FileError", "the file is read-only"));
    }
    return QCoreApplication::translate("krv::FileError",
                                       "you do not have permission to write in the folder %1")
        .arg(pathForMessage(info.absolutePath()));
}

/** The system's own words for a code this program has none of its own for. */
QString systemCause(int code) {
    // The text goes into the middle of a message, so white space around it is dropped.
    return qt_error_string(code).trimmed();
}

#ifdef Q_OS_WIN
// Stands in for the native code where Qt reports only a resource error, so that a full disk shows
// a system error number there too.
constexpr int noSpaceCode = ERROR_DISK_FULL;

/**
 * Whether another program holds the file open without sharing it: Windows refuses a file in use
 * with "access denied" as often as with a sharing violation, and only a try to open it tells.
 */
bool inUseElsewhere(const QFileInfo& info) {
    if (!info.exists())
        return false;
    const std::wstring name = QDir::toNativeSeparators(info.absoluteFilePath()).toStdWString();
    // The probe shares everything, so a sharing violation can only come from how the other program
    // opened the file. OPEN_EXISTING keeps the probe from creating anything.
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    // Any other error, such as a missing right, is no sign of use elsewhere and leaves the cause
    // to permissionCause.
    return GetLastError() == ERROR_SHARING_VIOLATION;
}

Failure nativeFailure(const QFileInfo& info, int code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
        return {fileNotFound(), QString()};
    case ERROR_PATH_NOT_FOUND:
        return {invalidFilename(), missingFolderCause(info.filePath())};
    case ERROR_INVALID_NAME:
        return {invalidFilename(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the name is not a valid file name"))};
    case ERROR_FILENAME_EXCED_RANGE:
        return {invalidFilename(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the name is too long"))};
    case ERROR_TOO_MANY_OPEN_FILES:
        return {tooManyOpenFiles(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the program has too many files open"))};
    case ERROR_ACCESS_DENIED:
        // The probe has to come before permissionCause, which knows only of rights and would blame
        // them for a file in use.
        if (inUseElsewhere(info))
            return {accessDenied(), cause(QT_TRANSLATE_NOOP("krv::FileError",
                                                            "another program is using the file"))};
        return {accessDenied(), permissionCause(info)};
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return {accessDenied(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "another program is using the file"))};
    case ERROR_WRITE_PROTECT:
        return {accessDenied(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the disk is write-protected"))};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return {ioError(code), cause(QT_TRANSLATE_NOOP("krv::FileError", "the disk is full"))};
    default:
        return {ioError(code), systemCause(code)};
    }
}
#else
// The errno counterpart of the Windows constant, 28 on Linux.
constexpr int noSpaceCode = ENOSPC;

Failure nativeFailure(const QFileInfo& info, int code) {
    switch (code) {
    case ENOENT:
        return {fileNotFound(), QString()};
    case ENOTDIR:
        return {invalidFilename(), missingFolderCause(info.filePath())};
    case ENAMETOOLONG:
        return {invalidFilename(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the name is too long"))};
    case EINVAL:
        return {invalidFilename(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the name is not a valid file name"))};
    case EMFILE:
        return {tooManyOpenFiles(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the program has too many files open"))};
    // ENFILE is the limit of the whole system, EMFILE that of this process: the leading text is
    // the same, and only the cause tells them apart.
    case ENFILE:
        return {tooManyOpenFiles(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the system has too many files open"))};
    case EACCES:
    case EPERM:
        return {accessDenied(), permissionCause(info)};
    case EROFS:
        return {accessDenied(),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the file system is read-only"))};
    case ETXTBSY:
        return {accessDenied(), cause(QT_TRANSLATE_NOOP("krv::FileError",
                                                        "the file is a program that is running"))};
    case EISDIR:
        return {accessDenied(), cause(QT_TRANSLATE_NOOP("krv::FileError", "it is a folder"))};
    case ENOSPC:
        return {ioError(code), cause(QT_TRANSLATE_NOOP("krv::FileError", "the disk is full"))};
    case EDQUOT:
        return {ioError(code),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "your disk quota is used up"))};
    case EFBIG:
        return {ioError(code), cause(QT_TRANSLATE_NOOP(
                                   "krv::FileError", "the file is too large for the file system"))};
    case EIO:
        return {ioError(code), cause(QT_TRANSLATE_NOOP("krv::FileError",
                                                       "the device could not be read or written"))};
    // A code without a case of its own, such as ELOOP, still shows its number and the system's
    // description.
    default:
        return {ioError(code), systemCause(code)};
    }
}
#endif

// Without a native code only Qt's own classification is left.
Failure qtFailure(const QFileInfo& info, QFileDevice::FileError error) {
    switch (error) {
    case QFileDevice::ResourceError:
        return {ioError(noSpaceCode),
                cause(QT_TRANSLATE_NOOP("krv::FileError", "the disk is full"))};
    case QFileDevice::PermissionsError:
        return {accessDenied(), permissionCause(info)};
    // These three values say nothing about the reason, so the file's existence decides: a file
    // that is there was refused, one that is not was not found.
    case QFileDevice::OpenError:
    case QFileDevice::NoError:
    case QFileDevice::UnspecifiedError:
        if (info.exists())
            return {accessDenied(), permissionCause(info)};
        return {fileNotFound(), QString()};
    default:
        // This is Qt's number, not the system's: a WriteError gives "I/O error 2". No system text
        // is looked up for it, as that would describe an unrelated errno.
        return {ioError(int(error)), QString()};
    }
}

// The order matters: the checks of the path outrank both codes, so a folder at `path` is reported
// as one whatever error the system gave.
Failure failureOf(const QString& path, int nativeCode, QFileDevice::FileError qtError) {
    // A missing folder reads as a missing file to the system; the user should hear which.
    if (!folderExists(path))
        return {invalidFilename(), missingFolderCause(path)};
    const QFileInfo info(path);
    if (info.isDir()) {
        // The path is already part of this text, hence `whole`: fileErrorMessage would otherwise
        // add it a second time.
        return {QCoreApplication::translate("krv::FileError", "%1: %2 is a folder")
                    .arg(accessDenied(), pathForMessage(path)),
                QString(), true};
    }
    if (nativeCode != 0)
        return nativeFailure(info, nativeCode);
    return qtFailure(info, qtError);
}

} // namespace

// For /x/a.z80 absent from an existing folder, ENOENT gives "File not found (/x/a.z80)" with no
// cause; a file without any write bit gives, for EACCES, "File access denied (/x/a.z80): the file
// is read-only".
QString fileErrorMessage(const QString& path, int nativeCode, QFileDevice::FileError qtError) {
    const Failure failure = failureOf(path, nativeCode, qtError);
    if (failure.whole)
        return failure.text;
    const QString file = pathForMessage(path);
    if (failure.cause.isEmpty())
        return QCoreApplication::translate("krv::FileError", "%1 (%2)").arg(failure.text, file);
    return QCoreApplication::translate("krv::FileError", "%1 (%2): %3")
        .arg(failure.text, file, failure.cause);
}

// `whole` needs no test here: a folder's Failure has an empty cause, so its text comes back as it
// is, path included.
QString fileErrorReason(const QString& path, int nativeCode, QFileDevice::FileError qtError) {
    const Failure failure = failureOf(path, nativeCode, qtError);
    if (failure.cause.isEmpty())
        return failure.text;
    return QCoreApplication::translate("krv::FileError", "%1: %2").arg(failure.text, failure.cause);
}

#ifdef Q_OS_WIN
int lastSystemError() {
    return int(GetLastError());
}

void clearSystemError() {
    SetLastError(ERROR_SUCCESS);
}
#else
// Later library calls may overwrite errno, so this has to be read directly after the call that
// failed.
int lastSystemError() {
    return errno;
}

// Successful calls do not reset errno; without this, a code left by an earlier failure could be
// taken for the cause of the next one.
void clearSystemError() {
    errno = 0;
}
#endif

// No separate reason is passed, so reason() falls back to the whole message, path included.
void failNotRegular(const QString& path) {
    throw FileError(QCoreApplication::translate("krv::FileError", "%1 is not a regular file")
                        .arg(pathForMessage(path)),
                    FileError::Stage::Open);
}

} // namespace krv
