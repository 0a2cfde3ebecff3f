// SPDX-License-Identifier: GPL-2.0-or-later
#include "picturefilenames.h"

namespace krv {

QStringList levelPictureFileNames(const QString& path, int count, const QString& suffix) {
    // Three digits once there are more than 99 levels, so that the names sort in level order.
    const int digits = count > 99 ? 3 : 2;
    const QString dotted = u'.' + suffix;
    const QString base =
        path.endsWith(dotted, Qt::CaseInsensitive) ? path.chopped(dotted.size()) : path;
    QStringList names;
    for (int level = 1; level <= count; ++level) {
        names << QStringLiteral("%1-%2.%3")
                     .arg(base, QString::number(level).rightJustified(digits, u'0'), suffix);
    }
    return names;
}

} // namespace krv
