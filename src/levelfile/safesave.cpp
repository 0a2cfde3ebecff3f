// SPDX-License-Identifier: GPL-2.0-or-later
#include "safesave.h"

#include "fileerror.h"
#include "model/messagetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krv {

namespace {

[[noreturn]] void fail(const QString& path, int code, FileError::Stage stage) {
    throw FileError(FileErrorMessage(path, code), stage);
}

[[noreturn]] void failNotRegular(const QString& path) {
    throw FileError(QStringLiteral("%1 is not a regular file").arg(EscapeForMessage(path)),
                    FileError::Stage::Open);
}

// The file to replace: a symbolic link is kept, and the file it names is saved.
QString resolvedTarget(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() && info.exists())
        return info.canonicalFilePath();
    return info.absoluteFilePath();
}

} // namespace

#ifdef Q_OS_WIN

void SaveFileSafely(const QByteArray& bytes, const QString& path) {
    const QString target = resolvedTarget(path);
    const QFileInfo info(target);
    if (info.exists() && info.isDir())
        fail(target, ERROR_ACCESS_DENIED, FileError::Stage::Open);
    if (info.exists() && !info.isFile())
        failNotRegular(path);
    if (info.exists() && !info.isWritable())
        fail(target, ERROR_ACCESS_DENIED, FileError::Stage::Open);

    const auto native = [](const QString& p) {
        return reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(p).utf16());
    };
    const QString folder = info.absolutePath();
    QString temp;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 100 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temp = QDir(folder).filePath(
            QStringLiteral("~krv%1.tmp").arg((GetTickCount() + attempt) % 100000));
        handle = CreateFileW(native(temp), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                             FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            fail(target, int(GetLastError()), FileError::Stage::Open);
    }
    if (handle == INVALID_HANDLE_VALUE)
        fail(target, ERROR_FILE_EXISTS, FileError::Stage::Open);

    const auto abandon = [&](int code) {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        DeleteFileW(native(temp));
        fail(target, code, FileError::Stage::Transfer);
    };
    qsizetype written = 0;
    while (written < bytes.size()) {
        DWORD done = 0;
        const DWORD chunk = DWORD(qMin<qsizetype>(bytes.size() - written, 1 << 20));
        if (!WriteFile(handle, bytes.constData() + written, chunk, &done, nullptr) || done == 0)
            abandon(int(GetLastError()));
        written += done;
    }
    if (!FlushFileBuffers(handle))
        abandon(int(GetLastError()));
    const HANDLE closing = handle;
    handle = INVALID_HANDLE_VALUE;
    if (!CloseHandle(closing))
        abandon(int(GetLastError()));
    if (!MoveFileExW(native(temp), native(target),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        abandon(int(GetLastError()));
}

#else

void SaveFileSafely(const QByteArray& bytes, const QString& path) {
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);

    mode_t mode = 0;
    struct stat old;
    if (::stat(targetName.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode))
            fail(target, EISDIR, FileError::Stage::Open);
        if (!S_ISREG(old.st_mode))
            failNotRegular(path);
        // The rename would replace a read-only file just the same; the user meant to keep it.
        if (::access(targetName.constData(), W_OK) != 0)
            fail(target, errno, FileError::Stage::Open);
        mode = old.st_mode & 07777;
    } else if (errno != ENOENT) {
        fail(target, errno, FileError::Stage::Open);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }

    // A short name, so that a target name of the longest length still leaves room.
    QByteArray tempName = QFile::encodeName(QFileInfo(target).absolutePath()) + "/.krv-XXXXXX";
    const int fd = ::mkstemp(tempName.data());
    if (fd < 0)
        fail(target, errno, FileError::Stage::Open);

    const auto abandon = [&](int code, bool open) {
        if (open)
            ::close(fd);
        ::unlink(tempName.constData());
        fail(target, code, FileError::Stage::Transfer);
    };
    if (::fchmod(fd, mode) != 0)
        abandon(errno, true);
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t done =
            ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (done < 0) {
            if (errno == EINTR)
                continue;
            abandon(errno, true);
        }
        if (done == 0)
            abandon(ENOSPC, true);
        written += done;
    }
    if (::fsync(fd) != 0)
        abandon(errno, true);
    if (::close(fd) != 0)
        abandon(errno, false);
    if (::rename(tempName.constData(), targetName.constData()) != 0)
        abandon(errno, false);
}

#endif

} // namespace krv
