// SPDX-License-Identifier: GPL-2.0-or-later
#include "samefile.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <sys/stat.h>
#endif

namespace krv {

#ifdef Q_OS_WIN

namespace {

/** The volume and index that identify an entry on Windows; false when it cannot be opened. */
bool fileIdentity(const QString& path, BY_HANDLE_FILE_INFORMATION* info) {
    // Backup semantics let CreateFileW open folders too; no access right is needed to ask.
    const HANDLE handle =
        CreateFileW(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()), 0,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const bool ok = GetFileInformationByHandle(handle, info) != 0;
    CloseHandle(handle);
    return ok;
}

} // namespace

bool sameFile(const QString& a, const QString& b) {
    BY_HANDLE_FILE_INFORMATION infoA;
    BY_HANDLE_FILE_INFORMATION infoB;
    if (a.isEmpty() || b.isEmpty() || !fileIdentity(a, &infoA) || !fileIdentity(b, &infoB))
        return false;
    return infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber &&
           infoA.nFileIndexHigh == infoB.nFileIndexHigh &&
           infoA.nFileIndexLow == infoB.nFileIndexLow;
}

#else

bool sameFile(const QString& a, const QString& b) {
    struct stat statA;
    struct stat statB;
    if (a.isEmpty() || b.isEmpty() || ::stat(QFile::encodeName(a).constData(), &statA) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &statB) != 0)
        return false;
    return statA.st_dev == statB.st_dev && statA.st_ino == statB.st_ino;
}

#endif

} // namespace krv
