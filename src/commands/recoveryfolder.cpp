// SPDX-License-Identifier: GPL-2.0-or-later
#include "recoveryfolder.h"

#include "usersettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace krv {

QString defaultRecoveryFolder() {
    return UserSettings::dataFolder() + QStringLiteral("/recovery");
}

QString formerRecoveryFolder() {
    // Named after the program's title, as the application's own data folder once was.
    return UserSettings::dataHome() + QStringLiteral("/KRV - Karvelin Level Editor/recovery");
}

bool makeRecoveryFolder(const QString& folder) {
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
        return false;
    constexpr QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    // Qt shows the owner's bits twice, as the owner's and as the user's when the user owns it.
    constexpr QFileDevice::Permissions asShown =
        ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    // Another user's folder cannot be narrowed; writing into it then fails on its own.
    if ((QFileInfo(folder).permissions() & ~asShown) != 0)
        QFile::setPermissions(folder, ownerOnly);
    return true;
}

QString recoveryLockPath(const QString& copyPath) {
    return copyPath.chopped(recoveryCopySuffix.size()) + QStringLiteral(".lock");
}

} // namespace krv
