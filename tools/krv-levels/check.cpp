// SPDX-License-Identifier: GPL-2.0-or-later
#include "console.h"
#include "verbs.h"

#include "levelfile/levelfilereader.h"
#include "model/error.h"
#include "model/levelwarnings.h"
#include "model/messagetext.h"

#include <QStringList>

namespace krv::cli {

int check(const QString& file) {
    LevelFileContents contents;
    try {
        contents = readLevelSetFile(file);
    } catch (const Error& error) {
        return failure(file, error);
    }
    const LevelSet& levelSet = contents.levels;
    const QString shownFile = escapeForMessage(file);

    bool warned = false;
    for (qsizetype i = 0; i < levelSet.levels.size(); ++i) {
        for (const QString& warning : levelWarnings(levelSet.levels.at(i))) {
            out() << shownFile << ": level " << i + 1 << ": " << warning << '\n';
            warned = true;
        }
    }
    // The editor reads such a digit as a change-slash brick and saves it as one, so a save
    // changes what the assembler would have made of the level.
    for (const LevelFileContents::UnknownDigit& cell : contents.unknownDigits) {
        out() << shownFile << ": level " << cell.level << ": row " << cell.row + 1 << ", column "
              << cell.column + 1 << ": digit '" << quoteForMessage(QByteArrayView(&cell.digit, 1))
              << "' is no brick kind's; the editor reads it as " << cellKindName(CellKind::ChSlash)
              << " and saving writes '" << cellToHex(CellKind::ChSlash) << "'\n";
        warned = true;
    }
    out().flush();
    return warned ? exitWarnings : exitOk;
}

} // namespace krv::cli
