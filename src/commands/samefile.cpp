// SPDX-License-Identifier: GPL-2.0-or-later
#include "samefile.h"

#include <QFileInfo>

#include <filesystem>
#include <system_error>

namespace krv {

bool sameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty())
        return false;
    // A missing file sets the error rather than throwing, and counts as no match.
    std::error_code error;
    const bool same = std::filesystem::equivalent(QFileInfo(a).filesystemFilePath(),
                                                  QFileInfo(b).filesystemFilePath(), error);
    return same && !error;
}

} // namespace krv
