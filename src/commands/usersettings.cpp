// SPDX-License-Identifier: GPL-2.0-or-later
#include "usersettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

namespace krv::UserSettings {

namespace {

// A fixed file name, whatever the application's name: the settings outlive a change of title.
const QString organization = QStringLiteral("krv");
const QString application = QStringLiteral("krv");
const QString buildToolsFolderKey = QStringLiteral("build/toolsFolder");
const QString recentKey = QStringLiteral("recentFiles/files");

/**
 * The user's base folder that the XDG variable `variable` names, or Qt's `standard` location when
 * it names none. Qt's test folders come first, as Qt itself has them on Linux, where this is
 * exactly Qt's own choice; Windows has no such variables of its own, and Qt looks at none there.
 */
QString baseFolder(const char* variable, QStandardPaths::StandardLocation standard) {
    const QString named = qEnvironmentVariable(variable);
    if (QStandardPaths::isTestModeEnabled() || named.isEmpty())
        return QStandardPaths::writableLocation(standard);
    return QDir::fromNativeSeparators(named);
}

/**
 * The user's settings for the editor: Qt's own settings for krv (the file krv/krv.conf in the
 * configuration folder on Linux, HKEY_CURRENT_USER\Software\krv\krv on Windows), unless
 * XDG_CONFIG_HOME names the configuration folder, where they are then that file on Windows too.
 * In Qt's test mode they are always Qt's own, which Qt keeps among its test folders on Linux.
 */
std::unique_ptr<QSettings> openSettings() {
    if (QStandardPaths::isTestModeEnabled() || qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        return std::make_unique<QSettings>(organization, application);
    return std::make_unique<QSettings>(
        baseFolder("XDG_CONFIG_HOME", QStandardPaths::GenericConfigLocation) + u'/' + organization +
            u'/' + application + QStringLiteral(".conf"),
        QSettings::IniFormat);
}

void storeRecentFiles(QStringList files) {
    while (files.size() > maxRecentFiles)
        files.removeLast();
    const std::unique_ptr<QSettings> settings = openSettings();
    // Loading the file at the top of the list again changes nothing: the settings file, which
    // is synced to the disk on every write, is then left alone.
    if (settings->value(recentKey).toStringList() == files)
        return;
    settings->setValue(recentKey, files);
}

} // namespace

QString dataHome() {
    return baseFolder("XDG_DATA_HOME", QStandardPaths::GenericDataLocation);
}

QString dataFolder() {
    return dataHome() + u'/' + organization;
}

QString chosenBuildToolsFolder() {
    return openSettings()->value(buildToolsFolderKey).toString();
}

void setChosenBuildToolsFolder(const QString& folder) {
    openSettings()->setValue(buildToolsFolderKey, folder);
}

QStringList recentFiles() {
    QStringList files = openSettings()->value(recentKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, maxRecentFiles);
}

void addRecentFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList files = recentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    storeRecentFiles(files);
}

bool removeRecentFile(const QString& path) {
    QStringList files = recentFiles();
    const qsizetype removed =
        files.removeAll(QFileInfo(path).absoluteFilePath()) + files.removeAll(path);
    if (removed == 0)
        return false;
    storeRecentFiles(files);
    return true;
}

void clearRecentFiles() {
    storeRecentFiles({});
}

} // namespace krv::UserSettings
