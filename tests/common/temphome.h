// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace krv::test {

/**
 * Gives the whole test program a home folder of its own, a temporary one removed at the end:
 * HOME and the XDG folders point into it, so the settings, data and recent files that the editor
 * keeps for its user land there and never in the real home. Qt's test mode is turned off, so the
 * editor's own locations are used, inside that home. Call it from the test class's static
 * initMain(), before the application object exists; it returns the folder.
 *
 * Windows gives the user's folders from the system, whatever the environment says: there the test
 * mode stays on, and the data lands in a "qttest" folder of the user's, apart from the editor's
 * own. Settings go to the user's registry there in any case.
 */
inline QString useTemporaryHome() {
    static QTemporaryDir home;
    if (!home.isValid()) {
        std::fputs("cannot make a temporary home folder\n", stderr);
        std::abort();
    }
    const QByteArray path = QDir(home.path()).canonicalPath().toLocal8Bit();
    qputenv("HOME", path);
    qputenv("XDG_CONFIG_HOME", path + "/.config");
    qputenv("XDG_DATA_HOME", path + "/.local/share");
    qputenv("XDG_CACHE_HOME", path + "/.cache");
    qputenv("XDG_STATE_HOME", path + "/.local/state");
#ifndef Q_OS_WIN
    QStandardPaths::setTestModeEnabled(false);
#endif
    return QString::fromLocal8Bit(path);
}

} // namespace krv::test
