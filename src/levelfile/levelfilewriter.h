#pragma once

#include "model/levelset.h"

#include <QByteArray>
#include <QString>

namespace krv {

class Editor;

/**
 * The exact text of the level file for `levelSet`: 8-bit, every line ended by CR LF. Settings
 * outside their ranges are clamped. Throws Error for a name a level file cannot hold or a set
 * of no levels or more than 255.
 */
QByteArray LevelFileText(const LevelSet& levelSet);

/**
 * Saves `levelSet` to `path` through SaveFileSafely: a failed save leaves the old file as it
 * was. Throws Error with the file system's message ("File access denied", "I/O error 28", ...).
 */
void SaveLevelSet(const LevelSet& levelSet, const QString& path);

/**
 * The editor's level set as a save writes it: the level on the board is stored first (throwing
 * for a bad ball text) and an empty name becomes "unnamed".
 */
LevelSet LevelSetToSave(Editor& editor);

/**
 * Saves the editor's level set to `path`: the level on the board is stored first, an empty
 * name becomes "unnamed", and afterwards the level that was current is shown again with its
 * stored ball values and Modified is cleared. On failure Modified stays as it was.
 */
void WriteLevelFile(Editor& editor, const QString& path);

} // namespace krv
