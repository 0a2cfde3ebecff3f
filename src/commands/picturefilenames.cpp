// SPDX-License-Identifier: GPL-2.0-or-later
#include "picturefilenames.h"

namespace krv {

QStringList levelPictureFileNames(const QString& path, int count, const QString& suffix) {
    const int digits = count > 99 ? 3 : 2;
    const QString dotted = u'.' + suffix;
    const QString base =
        path.endsWith(dotted, Qt::CaseInsensitive) ? path.chopped(dotted.size()) : path;
    QStringList names;
    for (int level = 1; level <= count; ++level) {
        names << QStringLiteral("%1-%2.%3")
                     .arg(base)
                     .arg(level, digits, 10, QLatin1Char('0'))
                     .arg(suffix);
    }
    return names;
}

} // namespace krv
