// SPDX-License-Identifier: GPL-2.0-or-later
#include "usersettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace krv::UserSettings {

namespace {

// A fixed file name, whatever the application's name: the settings outlive a change of title.
const QString organization = QStringLiteral("krv");
const QString application = QStringLiteral("krv");
const QString toolsKey = QStringLiteral("build/toolsFolder");
const QString recentKey = QStringLiteral("recentFiles/files");

void storeRecentFiles(QStringList files) {
    while (files.size() > maxRecentFiles)
        files.removeLast();
    QSettings settings(organization, application);
    // Loading the file at the top of the list again changes nothing: the settings file, which
    // is synced to the disk on every write, is then left alone.
    if (settings.value(recentKey).toStringList() == files)
        return;
    settings.setValue(recentKey, files);
}

} // namespace

QString dataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' +
           organization;
}

QString buildToolsFolder() {
    const QSettings settings(organization, application);
    return settings.value(toolsKey).toString();
}

void setBuildToolsFolder(const QString& folder) {
    QSettings settings(organization, application);
    settings.setValue(toolsKey, folder);
}

QStringList recentFiles() {
    const QSettings settings(organization, application);
    QStringList files = settings.value(recentKey).toStringList();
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
