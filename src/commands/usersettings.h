// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace krv {

/**
 * What the editor keeps for its user between runs: the build tools folder chosen and the recent
 * files. They are in the user's own settings file $XDG_CONFIG_HOME/krv/krv.conf (~/.config when
 * the variable is not set), and on Windows in HKEY_CURRENT_USER\Software\krv\krv unless
 * XDG_CONFIG_HOME names a folder for that file. In Qt's test mode they are where Qt keeps its own
 * settings then.
 */
namespace UserSettings {

/**
 * The user's folder for the data of programs: $XDG_DATA_HOME where it is set, on Windows as well;
 * otherwise ~/.local/share on Linux and the local application data folder on Windows.
 */
QString dataHome();

/**
 * The user's own data folder for the editor, "krv" in dataHome(): the build tools ("tools") and
 * the recovery copies ("recovery") are kept in it.
 */
QString dataFolder();

/** How many recent files are kept. */
inline constexpr int maxRecentFiles = 8;

/** The build tools folder the user chose; empty when none was chosen. */
QString chosenBuildToolsFolder();
void setChosenBuildToolsFolder(const QString& folder);

/** The files loaded or saved last, the newest first, at most maxRecentFiles. */
QStringList recentFiles();
/** Puts `path` (made absolute) first in the recent files, once. */
void addRecentFile(const QString& path);
/** Takes `path` out of the recent files; false, changing nothing, when it was not in them. */
bool removeRecentFile(const QString& path);
void clearRecentFiles();

} // namespace UserSettings

} // namespace krv
