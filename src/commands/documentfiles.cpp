// SPDX-License-Identifier: GPL-2.0-or-later
#include "documentfiles.h"

#include "activity.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/readfile.h"
#include "levelfile/safesave.h"
#include "model/levelsetdocument.h"

namespace krv {

LevelFileContents loadDocument(LevelSetDocument& document, const QString& path, Activity* activity,
                               QByteArray* bytesRead) {
    Activity::ReadingScope reading(activity);
    const QByteArray bytes = readFileBytes(path);
    LevelFileContents contents = parseLevelSet(
        bytes, path, [&reading](int level, int count) { reading.progress(level, count); });
    document.adoptLevelSet(contents.levels, contents.nameLineFound);
    if (bytesRead)
        *bytesRead = bytes;
    return contents;
}

QByteArray saveDocument(LevelSetDocument& document, const QString& path, Activity* activity) {
    const Activity::BusyScope busy(activity);
    QByteArray text = formatLevelText(document.levelSetToSave());
    saveFileSafely(text, path);
    // The fields then read as the file has them, through the history like any edit, and that
    // state is the saved one.
    document.showAsSaved();
    document.setModified(false);
    return text;
}

} // namespace krv
