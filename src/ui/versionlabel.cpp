// SPDX-License-Identifier: GPL-2.0-or-later
#include "versionlabel.h"

#include "versioninfo.h"

namespace krv {

// The text is looked up once, here; an unknown entry with a prefix leaves the prefix and its
// space.
VersionLabel::VersionLabel(const QString& entry, const QString& prefix, QWidget* parent)
    : QLabel(parent) {
    const QString value = VersionInfo::value(entry);
    setText(prefix.isEmpty() ? value : prefix + QLatin1Char(' ') + value);
}

} // namespace krv
