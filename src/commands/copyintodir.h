// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace krv {

/**
 * Copies the file `source` to `destination`: into it, under the source's file name, when it is
 * an existing folder, otherwise to that path. An existing target is replaced through
 * SaveFileSafely, so a copy that fails leaves it as it was.
 *
 * Throws Error "Cannot open file <source>" when the source is no regular file that can be opened,
 * "Cannot create file <target>" when the target cannot be created, is no regular file or is the
 * source itself; and "Cannot read file ..." or "Cannot write file ..." with the cause when the
 * copy breaks off (a full disk). No file is left open and no partial copy is left behind.
 */
void CopyIntoDir(const QString& source, const QString& destination);

} // namespace krv
