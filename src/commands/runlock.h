// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <cstdint>

namespace krv {

/**
 * A lock that a process holds on a lock file for as long as it runs: the system lets go of it
 * when the process ends, however it ends. On Unix it is an advisory lock (flock) on the open file,
 * so a process number reused by another process (in another PID namespace, after a restart)
 * cannot make a lock look held, and a lock file left by another user is free when nobody holds it.
 * On Windows it is a byte-range lock (LockFileEx) on the open file, which the system likewise
 * drops with the process's handles; the holder keeps the file open without delete sharing, so
 * nobody removes a lock file that is held.
 *
 * Lock files are readable by every user, so that each can test another's lock. On Unix the holder
 * also records itself in it: its process number, host, boot and start time. Where two views of one
 * folder do not share their locks (a FUSE view, NFS mounted with local_lock), a lock that looks
 * free is still held while the process it names runs on this machine, and one that another host
 * holds is held unless the caller takes it knowingly.
 */
class RunLock {
public:
    explicit RunLock(QString path);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    /** Whether tryLock() may take a lock that the record says another host holds. */
    enum class OtherHosts { Held, Taken };

    const QString& path() const { return mPath; }
    /**
     * Takes the lock unless another process holds it, making the lock file where there is none;
     * true when this holds it now. A lock file that this user may not even open tells nothing of
     * its holder: it is left as it is, tryLock() gives false and isUntestable() true. A lock file
     * that this call made and could not lock (a file system without locks) is removed again.
     */
    bool tryLock(OtherHosts otherHosts = OtherHosts::Held);
    bool isLocked() const;
    /** After a tryLock() that gave false: the lock file could not be opened to test it. */
    bool isUntestable() const { return mUntestable; }
    /** After a tryLock(): the host named in the lock file when it is not this one, else empty. */
    const QString& otherHost() const { return mOtherHost; }
    /** Lets go of the lock and removes its file. */
    void unlock();

private:
    /** No open lock file: -1, which is also Windows' INVALID_HANDLE_VALUE. */
    static constexpr std::intptr_t noHandle = -1;

    QString mPath;
    /** The open lock file while this holds it: a file descriptor, or a Windows HANDLE. */
    std::intptr_t mHandle = noHandle;
    bool mUntestable = false;
    QString mOtherHost;
};

} // namespace krv
