// SPDX-License-Identifier: GPL-2.0-or-later
#include "versionlabel.h"

#include "versioninfo.h"

namespace krv {

VersionLabel::VersionLabel(QWidget* parent)
    : QLabel(parent) {}

VersionLabel::VersionLabel(const QString& entry, const QString& prefix, QWidget* parent)
    : QLabel(parent)
    , mEntry(entry)
    , mPrefix(prefix)
    , mShowPrefix(!prefix.isEmpty()) {
    updateText();
}

void VersionLabel::setInfoString(const QString& entry) {
    mEntry = entry;
    updateText();
}

void VersionLabel::setInfoPrefix(const QString& prefix) {
    mPrefix = prefix;
    mShowPrefix = !prefix.isEmpty();
    updateText();
}

void VersionLabel::setShowInfoPrefix(bool show) {
    mShowPrefix = show;
    updateText();
}

void VersionLabel::updateText() {
    const QString value = VersionInfo::value(mEntry);
    setText(mShowPrefix ? mPrefix + QLatin1Char(' ') + value : value);
}

} // namespace krv
