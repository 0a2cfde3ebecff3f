// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "levelfile/levelfilereader.h"

#include <QByteArray>
#include <QString>

namespace krv {

class Activity;
class LevelSetDocument;

/**
 * Reads `path` into the editor, all or nothing: only a file read to its end replaces the level
 * set, leaving its first level on the board and no history. On failure the editor keeps what it
 * had. `activity`, when given, shows the progress window meanwhile. LevelFile, and Modified
 * beyond what the reading itself sets, are left to the caller. `bytesRead`, when given, receives
 * the bytes that were parsed, so that the file is read once.
 */
LevelFileContents loadDocument(LevelSetDocument& document, const QString& path,
                               Activity* activity = nullptr, QByteArray* bytesRead = nullptr);

/**
 * Saves the editor's level set to `path` as savedLevelSet gives it, with the hourglass of
 * `activity`: the ball texts must be integers, and an empty name is written "unnamed".
 * Afterwards the fields show what was written (LevelSetDocument::showAsSaved) and that state is the
 * saved one. A failed save changes nothing in the editor. Returns the bytes written.
 */
QByteArray saveDocument(LevelSetDocument& document, const QString& path,
                        Activity* activity = nullptr);

} // namespace krv
