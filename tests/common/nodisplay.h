// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QProcessEnvironment>

namespace krv::test {

/**
 * This process's environment with no display at all: neither X11's nor Wayland's, and no Qt
 * platform chosen; what a build machine, a terminal without a desktop or an ssh session gives a
 * program.
 */
inline QProcessEnvironment environmentWithoutDisplay() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    return environment;
}

} // namespace krv::test
