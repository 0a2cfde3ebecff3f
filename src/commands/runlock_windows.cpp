// SPDX-License-Identifier: GPL-2.0-or-later
// RunLock on Windows: LockFileEx on the open lock file. The system releases the lock when the
// holder's handle closes, however the process ends, so a restarted editor that is given the
// crashed one's process number still finds the lock free.
#include "runlock.h"

#include <QCoreApplication>

#include <windows.h>

namespace krv {

namespace {

HANDLE asHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

/**
 * The lock file at `path`, made where there is none. Others may read and write it, and so test
 * the lock, but not delete it while it is open: a held lock file stays where it is.
 */
HANDLE openLockFile(const QString& path) {
    const std::wstring name = path.toStdWString();
    HANDLE file = ::CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE && ::GetLastError() == ERROR_ACCESS_DENIED)
        file = ::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    return file;
}

} // namespace

RunLock::RunLock(QString path)
    : mPath(std::move(path)) {}

RunLock::~RunLock() {
    unlock();
}

// Locks on shares are the server's, so the holder's record is not needed to judge them; nor can
// another host's lock look free here.
bool RunLock::tryLock(OtherHosts /*otherHosts*/) {
    if (mHandle != noHandle)
        return true;
    mUntestable = false;
    HANDLE file = openLockFile(mPath);
    if (file == INVALID_HANDLE_VALUE) {
        mUntestable = ::GetLastError() == ERROR_ACCESS_DENIED;
        return false;
    }
    OVERLAPPED whole = {};
    if (!::LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                      MAXDWORD, &whole)) {
        ::CloseHandle(file);
        return false;
    }
    mHandle = reinterpret_cast<std::intptr_t>(file);
    // For people looking into the folder. Only the holder writes, and within its own lock.
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + "\r\n";
    DWORD written = 0;
    if (::SetEndOfFile(file))
        ::WriteFile(file, holder.constData(), DWORD(holder.size()), &written, nullptr);
    return true;
}

bool RunLock::isLocked() const {
    return mHandle != noHandle;
}

void RunLock::unlock() {
    if (mHandle == noHandle)
        return;
    ::CloseHandle(asHandle(mHandle));
    mHandle = noHandle;
    // Fails, and leaves the file, when another process has opened it since: it may hold it now.
    ::DeleteFileW(mPath.toStdWString().c_str());
}

} // namespace krv
