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

/**
 * Whether `a` and `b` have the same canonical path, compared with `caseSensitivity`. Unlike
 * sameFile, which compares the files themselves, hard links to one file count as different.
 */
bool sameFileByPath(const QString& a, const QString& b, Qt::CaseSensitivity caseSensitivity);

} // namespace krv
