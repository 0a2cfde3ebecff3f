// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QLabel>

namespace krv {

/**
 * A label that shows one entry of the program's version information (VersionInfo::value), alone
 * or after a prefix and a space: "KRV Version: 0.1.1.2".
 */
class VersionLabel : public QLabel {
    Q_OBJECT

public:
    /** Shows `entry`, a string table name such as "FileVersion" or VersionInfo::flagsEntry, after
     *  `prefix` and a space when a prefix is given. */
    VersionLabel(const QString& entry, const QString& prefix, QWidget* parent = nullptr);
};

} // namespace krv
