// SPDX-License-Identifier: GPL-2.0-or-later
#include "commandline.h"
#include "console.h"
#include "verbs.h"

#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"

namespace krv::cli {

int normalize(const QString& file, const QString& output) {
    // Read as Load reads a file, written as Save writes a document.
    LevelSet levelSet;
    try {
        // The read is complete before any output starts, so a file that cannot be read leaves the
        // output as it was.
        levelSet = savedLevelSet(readLevelSetFile(file).levels);
    } catch (const Error& error) {
        return failure(file, error);
    }
    // An empty output, like "-", means standard output.
    const bool toFile = !output.isEmpty() && !isStandardOutput(output);
    try {
        if (toFile)
            writeLevelSetFile(levelSet, output);
        else
            writeFileToStandardOutput(formatLevelText(levelSet));
    } catch (const Error& error) {
        // An empty output would leave the message without a name, so "-" stands in for it.
        return failure(toFile ? output : QStringLiteral("-"), error);
    }
    return exitOk;
}

} // namespace krv::cli
