// SPDX-License-Identifier: GPL-2.0-or-later
#include "samefile.h"

#include <QFile>
#include <QFileInfo>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace krv {

bool sameFileByPath(const QString& a, const QString& b, Qt::CaseSensitivity caseSensitivity) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    // The canonical path resolves ".", ".." and symbolic links, and is empty for a missing entry.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    const QString canonicalB = QFileInfo(b).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA.compare(canonicalB, caseSensitivity) == 0;
}

bool sameFile(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    // Windows file systems ignore letter case; Qt gives no file index to compare.
    return sameFileByPath(a, b, Qt::CaseInsensitive);
#else
    struct stat statA;
    struct stat statB;
    if (a.isEmpty() || b.isEmpty() || ::stat(QFile::encodeName(a).constData(), &statA) != 0 ||
        ::stat(QFile::encodeName(b).constData(), &statB) != 0)
        return false;
    return statA.st_dev == statB.st_dev && statA.st_ino == statB.st_ino;
#endif
}

} // namespace krv
