// SPDX-License-Identifier: GPL-2.0-or-later
#include "readfile.h"

#include "fileerror.h"
#include "filekind.h"
#include "filename.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace krv {

namespace {

[[noreturn]] void failOpen(const QString& path, int code,
                           QFileDevice::FileError qtError = QFileDevice::OpenError) {
    throw FileError::of(path, code, FileError::Stage::Open, qtError);
}

[[noreturn]] void failTooLarge() {
    throw Error(
        QCoreApplication::translate("krv::ReadFile", "The file is too large to be a level file"));
}

} // namespace

#ifdef Q_OS_WIN

QByteArray readFileBytes(const QString& path, qint64 maxSize) {
    requireReachableName(path);
    const QFileInfo info(path);
    if (info.exists() && info.isDir())
        failOpen(path, 0, QFileDevice::PermissionsError);
    if (info.exists() && !info.isFile())
        failNotRegular(path);
    QFile file(path);
    // The system's code tells what Qt's classes do not: a file another program has open.
    clearSystemError();
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        failOpen(path, lastSystemError(), file.error());
    // QFileInfo does not see a pipe or a device (\\.\pipe\NAME, CON, COM1), which opens as a file
    // does, and reading one can wait for ever: the opened handle tells what it is.
    if (isPipeOrDevice(file))
        failNotRegular(path);
    if (file.size() > maxSize)
        failTooLarge();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError::of(path, 0, FileError::Stage::Transfer, file.error());
    return bytes;
}

#else

QByteArray readFileBytes(const QString& path, qint64 maxSize) {
    requireReachableName(path);
    const QByteArray name = QFile::encodeName(path);
    struct stat before;
    if (path.isEmpty() || ::stat(name.constData(), &before) != 0)
        failOpen(path, path.isEmpty() ? ENOENT : errno);
    if (S_ISDIR(before.st_mode))
        failOpen(path, EISDIR);
    if (!S_ISREG(before.st_mode))
        failNotRegular(path);

    // Should the name have been swapped for a FIFO since the look, opening it still returns at
    // once, and the second look refuses it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        failOpen(path, errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat opened;
    if (::fstat(fd, &opened) != 0)
        failOpen(path, errno);
    if (!S_ISREG(opened.st_mode))
        failNotRegular(path);
    if (opened.st_size > maxSize)
        failTooLarge();

    // The descriptor is the one looked at: reading it through QFile leaves no moment for the name
    // to be swapped again. It stays the closer's to close.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        failOpen(path, 0, file.error());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError::of(path, errno, FileError::Stage::Transfer, file.error());
    // The size looked at is a hint only: a file may grow while it is read.
    if (bytes.size() > maxSize)
        failTooLarge();
    return bytes;
}

#endif

} // namespace krv
