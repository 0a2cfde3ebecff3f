// SPDX-License-Identifier: GPL-2.0-or-later
#include "filekind.h"

#include <sys/stat.h>

namespace krv {

namespace {

// Tells pipes, sockets and devices from files and folders by the mode stat gives; stat follows
// symbolic links, and where it fails the answer is false.
bool isPipeOrDevice(const struct stat& info) {
    return !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

} // namespace

bool namesPipeOrDevice(const QString& path) {
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && isPipeOrDevice(info);
}

bool isPipeOrDevice(QFile& file) {
    struct stat info;
    return ::fstat(file.handle(), &info) == 0 && isPipeOrDevice(info);
}

} // namespace krv
