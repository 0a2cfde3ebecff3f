// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace krv {

/**
 * The most bytes the editor reads from any file: a level set with its header is a few
 * kilobytes, so this leaves room for any file worth reading while keeping a device that never
 * ends, or a huge file picked by mistake, from filling memory.
 */
inline constexpr qint64 maxInputSize = 64 * 1024 * 1024;

/**
 * The whole content of the regular file at `path`. Anything else is refused before it is opened,
 * and the file is opened without blocking, so a FIFO, a device or a socket never makes the reader
 * wait. Throws FileError: stage Open with the platform's message ("File not found", "File access
 * denied: <path> is a folder", ...) or "<path> is not a regular file" when it cannot be read at
 * all, stage Transfer when a read fails; and Error when the file is larger than `maxSize` bytes.
 */
QByteArray readFileBytes(const QString& path, qint64 maxSize = maxInputSize);

} // namespace krv
