// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace krv {

/**
 * Whether `a` and `b` name one and the same file or folder on disk, however each is written
 * (relative, through a symbolic link, with "." or ".." parts, in another letter case on a file
 * system that ignores case). False when either does not exist.
 */
bool sameFile(const QString& a, const QString& b);

} // namespace krv
