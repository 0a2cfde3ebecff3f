// SPDX-License-Identifier: GPL-2.0-or-later
// Standard output and error on POSIX systems: they carry bytes as they are written, line ends
// included, and a terminal takes krv-levels' UTF-8 as it takes every other program's.
#include "consoleoutput.h"

namespace krv::cli {

QIODevice* consoleShowing(std::FILE*) {
    return nullptr;
}

void setStandardOutputBinary() {}

} // namespace krv::cli
