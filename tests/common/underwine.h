// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace krv::test {

/**
 * Whether this program is a Windows program run by Wine, whose ntdll tells its version: where
 * Wine shows a fault otherwise than Windows would, a test says so. Never on Linux.
 */
inline bool underWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

} // namespace krv::test
