// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace krv {

/**
 * The names of a file for each of `count` levels, made from the chosen `path`: the path without
 * its ".SUFFIX", then the level's number and ".SUFFIX", "NAME-01.png" (three digits for more
 * than 99 levels, so that the names sort in level order). `suffix` is without its dot.
 */
QStringList levelPictureFileNames(const QString& path, int count,
                                  const QString& suffix = QStringLiteral("png"));

} // namespace krv
