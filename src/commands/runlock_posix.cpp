// SPDX-License-Identifier: GPL-2.0-or-later
// RunLock on Linux and other Unix systems: flock on the open lock file.
#include "runlock.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace krv {

RunLock::RunLock(QString path)
    : mPath(std::move(path)) {}

RunLock::~RunLock() {
    unlock();
}

namespace {

/** The lock file at `name`, opened for flock: for writing where it may be, else for reading. */
int openLockFile(const QByteArray& name) {
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == EACCES && ::unlink(name.constData()) == 0)
        fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    return fd;
}

/** Whether `fd` is still the file at `name`: a holder letting go removes it, a new one follows. */
bool isFileAt(int fd, const QByteArray& name) {
    struct stat open;
    struct stat there;
    return ::fstat(fd, &open) == 0 && ::stat(name.constData(), &there) == 0 &&
           open.st_dev == there.st_dev && open.st_ino == there.st_ino;
}

} // namespace

bool RunLock::tryLock() {
    if (mHandle != noHandle)
        return true;
    const QByteArray name = QFile::encodeName(mPath);
    // A holder may let go and remove the file between the open and the lock; the file then
    // locked is no longer the lock file, and the next try opens the one that is.
    for (int tries = 0; tries < 3; ++tries) {
        const int fd = openLockFile(name);
        if (fd < 0)
            return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        if (!isFileAt(fd, name)) {
            ::close(fd);
            continue;
        }
        mHandle = fd;
        // For people looking into the folder; a file open for reading only goes without it.
        const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
        if (::ftruncate(fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::pwrite(fd, holder.constData(), size_t(holder.size()), 0);
        }
        return true;
    }
    return false;
}

bool RunLock::isLocked() const {
    return mHandle != noHandle;
}

void RunLock::unlock() {
    if (mHandle == noHandle)
        return;
    // Removed while still held, so no other process takes a lock on a file that is going.
    ::unlink(QFile::encodeName(mPath).constData());
    ::close(int(mHandle));
    mHandle = noHandle;
}

} // namespace krv
