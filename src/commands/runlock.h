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
 * nobody removes a lock file that is held. The lock file carries the holder's process number on
 * its first line, for people to read; it is never what decides.
 */
class RunLock {
public:
    explicit RunLock(QString path);
    ~RunLock();
    RunLock(const RunLock&) = delete;
    RunLock& operator=(const RunLock&) = delete;

    const QString& path() const { return mPath; }
    /**
     * Takes the lock unless another process holds it, making the lock file where there is none;
     * true when this holds it now. A lock file that this user may not even open (another user's,
     * 0600) tells nothing about its holder and is replaced by one of this user's.
     */
    bool tryLock();
    bool isLocked() const;
    /** Lets go of the lock and removes its file. */
    void unlock();

private:
    /** No open lock file: -1, which is also Windows' INVALID_HANDLE_VALUE. */
    static constexpr std::intptr_t noHandle = -1;

    QString mPath;
    /** The open lock file while this holds it: a file descriptor, or a Windows HANDLE. */
    std::intptr_t mHandle = noHandle;
};

} // namespace krv
