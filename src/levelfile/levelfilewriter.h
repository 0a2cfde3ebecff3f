#pragma once

#include "model/levelset.h"

#include <QByteArray>
#include <QString>

namespace krv {

/**
 * The exact text of the level file for `levelSet`: 8-bit, every line ended by CR LF. Settings
 * outside their ranges are clamped. Throws Error for a name a level file cannot hold or a set
 * of no levels or more than 255.
 */
QByteArray LevelFileText(const LevelSet& levelSet);

/** The twelve lines of level `number` (from 1) as the level file has them: label, rows, ball. */
QByteArray LevelBlockText(int number, const TLevelRec& level);

/**
 * Saves `levelSet` to `path`. The text goes to a temporary file beside the target, which
 * replaces the target only once it is complete, so a failed save leaves the old file as it
 * was. Throws Error with the file system's message ("File access denied", "I/O error 28", ...).
 */
void SaveLevelSet(const LevelSet& levelSet, const QString& path);

/**
 * The save that both level files and calculator files go through: `bytes` replace the file at
 * `path` only once they are all written, so a failed save leaves the old file as it was. Throws
 * Error with the file system's message.
 */
void SaveFileBytes(const QByteArray& bytes, const QString& path);

} // namespace krv
