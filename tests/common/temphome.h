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
 * keeps for its user land there and never in the real home, nor in another test process's. Qt's
 * test mode is turned off, so the editor's own locations are used, inside that home; on Windows
 * too, where the editor takes its folders from XDG_CONFIG_HOME and XDG_DATA_HOME when they are
 * set (UserSettings), and Qt's own settings stay among the test folders (testmode.cpp). Call it
 * from the test class's static initMain(), before the application object exists; it returns the
 * folder.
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
    QStandardPaths::setTestModeEnabled(false);
    return QString::fromLocal8Bit(path);
}

} // namespace krv::test
