// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace krv {

/** Where recovery copies are kept: the "recovery" folder of the user's data folder for krv. */
QString defaultRecoveryFolder();
/** Where earlier versions of the editor kept them, in a folder named after its title. */
QString formerRecoveryFolder();

/** The ending of every recovery copy's file name. */
inline const QString recoveryCopySuffix = QStringLiteral(".recovery");

/** The lock that guards the copy at `copyPath` while its editor runs: the same name, ".lock". */
QString recoveryLockPath(const QString& copyPath);

/**
 * Makes the recovery folder `folder` where it does not exist yet, and makes it the user's alone
 * (0700), whoever made it: the copies hold the user's work. False when it cannot be made.
 */
bool makeRecoveryFolder(const QString& folder);

} // namespace krv
