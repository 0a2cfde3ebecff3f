// SPDX-License-Identifier: GPL-2.0-or-later
// RunLock on Linux and other Unix systems: flock on the open lock file, and the holder's record
// in it for where flock is not shared.
#include "runlock.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSysInfo>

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

/** The first line of a small file of the system's, such as /proc/sys/kernel/random/boot_id. */
QByteArray firstLine(const char* path) {
    QFile file(QString::fromLatin1(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readLine(256).trimmed();
}

/** When the process `pid` started, in clock ticks since the boot; empty when it does not run. */
QByteArray startTime(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    // The command's name, in parentheses, may hold spaces and parentheses itself; the fields
    // after its last ')' begin with the third, the state, so the start time is the 20th there.
    const QByteArray line = stat.readAll();
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 19 ? fields.at(19) : QByteArray();
}

/** What a holder writes into its lock file: its process number first, for people to read. */
QByteArray holderRecord() {
    const qint64 pid = QCoreApplication::applicationPid();
    return QByteArray::number(pid) + "\nhost " + QSysInfo::machineHostName().toUtf8() + "\nboot " +
           firstLine("/proc/sys/kernel/random/boot_id") + "\nstart " + startTime(pid) + '\n';
}

struct Holder {
    qint64 pid = 0;
    QByteArray host;
    QByteArray boot;
    QByteArray start;
};

Holder readHolder(int fd) {
    char buffer[512];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    Holder holder;
    if (got <= 0)
        return holder;
    const QList<QByteArray> lines = QByteArray(buffer, got).split('\n');
    holder.pid = lines.first().toLongLong();
    for (const QByteArray& line : lines) {
        if (line.startsWith("host "))
            holder.host = line.mid(5);
        else if (line.startsWith("boot "))
            holder.boot = line.mid(5);
        else if (line.startsWith("start "))
            holder.start = line.mid(6);
    }
    return holder;
}

/** Whether the process a record names still runs here: the same boot, number and start time. */
bool stillRunsHere(const Holder& holder) {
    return holder.pid > 0 && !holder.boot.isEmpty() && !holder.start.isEmpty() &&
           holder.boot == firstLine("/proc/sys/kernel/random/boot_id") &&
           holder.start == startTime(holder.pid);
}

struct LockFile {
    int fd = -1;
    bool made = false;
    bool untestable = false;
};

/**
 * The lock file at `name`, opened for flock: for writing where it may be, else for reading, which
 * flock takes as well. A file this user may not open is never replaced: it may be held.
 */
LockFile openLockFile(const QByteArray& name) {
    LockFile lock;
    lock.fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (lock.fd >= 0) {
        lock.made = true;
        // Readable by all whatever the umask, so that every user can test it.
        ::fchmod(lock.fd, 0644);
        return lock;
    }
    if (errno != EEXIST)
        return lock;
    lock.fd = ::open(name.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (lock.fd < 0 && errno == EACCES)
        lock.fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    lock.untestable = lock.fd < 0 && errno == EACCES;
    return lock;
}

/** Whether `fd` is still the file at `name`: a holder letting go removes it, a new one follows. */
bool isFileAt(int fd, const QByteArray& name) {
    struct stat open;
    struct stat there;
    return ::fstat(fd, &open) == 0 && ::stat(name.constData(), &there) == 0 &&
           open.st_dev == there.st_dev && open.st_ino == there.st_ino;
}

} // namespace

bool RunLock::tryLock(OtherHosts otherHosts) {
    if (mHandle != noHandle)
        return true;
    mUntestable = false;
    mOtherHost.clear();
    const QByteArray name = QFile::encodeName(mPath);
    // A holder may let go and remove the file between the open and the lock; the file then
    // locked is no longer the lock file, and the next try opens the one that is.
    for (int tries = 0; tries < 3; ++tries) {
        const LockFile lock = openLockFile(name);
        if (lock.fd < 0) {
            mUntestable = lock.untestable;
            return false;
        }
        if (::flock(lock.fd, LOCK_EX | LOCK_NB) != 0) {
            // Without locks on this file system (ENOLCK), the file made for one goes again.
            if (lock.made && errno != EWOULDBLOCK)
                ::unlink(name.constData());
            ::close(lock.fd);
            return false;
        }
        if (!isFileAt(lock.fd, name)) {
            ::close(lock.fd);
            continue;
        }
        // Free as far as flock can see; where another view of the folder holds it, its record
        // still tells.
        const Holder holder = readHolder(lock.fd);
        if (!holder.host.isEmpty() && holder.host != QSysInfo::machineHostName().toUtf8()) {
            mOtherHost = QString::fromUtf8(holder.host);
            if (otherHosts == OtherHosts::Held) {
                ::close(lock.fd);
                return false;
            }
        } else if (holder.pid != QCoreApplication::applicationPid() && stillRunsHere(holder)) {
            ::close(lock.fd);
            return false;
        }
        mHandle = lock.fd;
        // A file open for reading only goes without the record; flock alone then decides.
        const QByteArray record = holderRecord();
        if (::ftruncate(lock.fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::pwrite(lock.fd, record.constData(), size_t(record.size()), 0);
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
