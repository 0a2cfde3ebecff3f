// SPDX-License-Identifier: GPL-2.0-or-later
#include "filekind.h"

#include <QDir>

#include <io.h>
#include <qt_windows.h>

namespace krv {

bool namesPipeOrDevice(const QString& path) {
    // No access asked for: a file in use without sharing opens all the same, and a folder too.
    const QString native = QDir::toNativeSeparators(path);
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t*>(native.utf16()), 0,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    const DWORD type = GetFileType(handle);
    CloseHandle(handle);
    return type != FILE_TYPE_DISK;
}

bool isPipeOrDevice(QFile& file) {
    return GetFileType(HANDLE(_get_osfhandle(file.handle()))) != FILE_TYPE_DISK;
}

} // namespace krv
