// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QIODevice>

#include <cstdio>

namespace krv::cli {

/**
 * Where krv-levels' text for `stream` (stdout or stderr), UTF-8, goes when a console shows that
 * stream: a device that hands the console the characters themselves, so that they show as
 * written whatever the console's code page. Null where no console shows it (a file, a pipe, a
 * terminal on a POSIX system): the text then goes to `stream` as bytes, the same on every system.
 */
QIODevice* consoleShowing(std::FILE* stream);

/**
 * Standard output takes bytes as they come from here on, its line ends untouched: for a file's
 * content, which must arrive byte for byte as the file would hold it.
 */
void setStandardOutputBinary();

} // namespace krv::cli
