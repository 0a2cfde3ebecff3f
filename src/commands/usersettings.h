// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace krv {

/**
 * What the editor keeps for its user between runs, in the user's own settings file
 * ($XDG_CONFIG_HOME/krv/krv.conf on Linux): the build tools folder chosen and the recent files.
 */
namespace UserSettings {

/**
 * The user's own data folder for the editor, $XDG_DATA_HOME/krv on Linux: the build tools
 * ("tools") and the recovery copies ("recovery") are kept in it. Settings are in the folder of the
 * same name among the user's configuration.
 */
QString dataFolder();

/** How many recent files are kept. */
inline constexpr int maxRecentFiles = 8;

/** The build tools folder the user chose; empty when none was chosen. */
QString buildToolsFolder();
void setBuildToolsFolder(const QString& folder);

/** The files loaded or saved last, the newest first, at most maxRecentFiles. */
QStringList recentFiles();
/** Puts `path` (made absolute) first in the recent files, once. */
void addRecentFile(const QString& path);
/** Takes `path` out of the recent files; false, changing nothing, when it was not in them. */
bool removeRecentFile(const QString& path);
void clearRecentFiles();

} // namespace UserSettings

} // namespace krv
