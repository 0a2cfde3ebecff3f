// SPDX-License-Identifier: GPL-2.0-or-later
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
QByteArray formatLevelText(const LevelSet& levelSet);

/** The twelve lines of level `number` (from 1) as the level file has them: label, rows, ball. */
QByteArray formatLevelBlock(int number, const Level& level);

/**
 * Saves `levelSet` to `path` through saveFileSafely: a failed save leaves the old file as it
 * was. Throws Error with the file system's message ("File access denied", "I/O error 28", ...).
 */
void writeLevelSetFile(const LevelSet& levelSet, const QString& path);

} // namespace krv
