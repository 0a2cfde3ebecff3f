// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>

namespace krv::test {

/**
 * Text a program writes for a person to read (a tool's listing, help and messages) with its lines
 * ended as on Linux, by a line feed. A console program on Windows ends them with a carriage
 * return and a line feed, as the system's own programs do; there, where every line feed comes
 * after a carriage return, each pair becomes a line feed, and text that mixes the two is returned
 * as it is, so that comparing it fails. File content written to standard output is compared byte
 * for byte instead, never through this.
 */
inline QByteArray consoleText(const QByteArray& written) {
#ifdef Q_OS_WIN
    QByteArray text = written;
    text.replace("\r\n", "\n");
    return text.count('\n') == written.count("\r\n") ? text : written;
#else
    return written;
#endif
}

} // namespace krv::test
