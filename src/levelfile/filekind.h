// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QFile>
#include <QString>

namespace krv {

/**
 * Whether `path` names a pipe or a device rather than a file or folder on a disk: a FIFO, socket
 * or device on Linux; on Windows also a named pipe (\\.\pipe\NAME) or a device name (NUL, CON,
 * COM1, in any folder), which QFileInfo does not see. False when nothing is there. On Windows a
 * pipe is opened to be told, as a reader opens it, and closed again at once.
 */
bool namesPipeOrDevice(const QString& path);

/** Whether the open `file` is a pipe or a device rather than a file on a disk. */
bool isPipeOrDevice(QFile& file);

} // namespace krv
