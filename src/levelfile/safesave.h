// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace krv {

/**
 * Writes `bytes` to `path` so that the old file survives any failure byte for byte. The bytes go
 * unbuffered into a temporary file with a short name in the target's folder (so that a target
 * name of up to 255 bytes still works), every write checked, flushed to the disk and closed;
 * only then does the temporary file replace the target in one atomic rename. The new file keeps
 * the old one's permissions. A symbolic link is followed: the file it names is replaced.
 *
 * A target that exists and is not a regular file (a folder, FIFO, device or socket) is refused
 * without being touched, as is a file the user may not write. On every failure the temporary
 * file is removed. Throws FileError with the platform's message ("I/O error 28" for a full disk
 * on Linux, "File access denied", ...): stage Open when nothing could be created, stage Transfer
 * when writing or replacing failed.
 */
void SaveFileSafely(const QByteArray& bytes, const QString& path);

} // namespace krv
