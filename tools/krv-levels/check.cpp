// SPDX-License-Identifier: GPL-2.0-or-later
#include "console.h"
#include "verbs.h"

#include "levelfile/levelfilereader.h"
#include "model/error.h"
#include "model/levelwarnings.h"
#include "model/messagetext.h"

#include <QStringList>

namespace krv::tool {

int check(const QString& file) {
    LevelFileContents contents;
    try {
        contents = ReadLevelSetFile(file);
    } catch (const Error& error) {
        return failure(file, error);
    }
    const LevelSet& levelSet = contents.Levels;
    const QString shownFile = EscapeForMessage(file);

    bool warned = false;
    for (qsizetype i = 0; i < levelSet.Levels.size(); ++i) {
        for (const QString& warning : LevelWarnings(levelSet.Levels.at(i))) {
            out() << shownFile << ": level " << i + 1 << ": " << warning << '\n';
            warned = true;
        }
    }
    // The editor reads such a digit as a change-slash brick and saves it as one, so a save
    // changes what the assembler would have made of the level.
    for (const LevelFileContents::UnknownDigit& cell : contents.UnknownDigits) {
        out() << shownFile << ": level " << cell.Level << ": row " << cell.Row << ", column "
              << cell.Column << ": digit '" << QuoteForMessage(QByteArrayView(&cell.Digit, 1))
              << "' is no brick kind's; the editor reads it as " << CellKindName(ckChSlash).mid(2)
              << " and saving writes '" << CellToHex(ckChSlash) << "'\n";
        warned = true;
    }
    out().flush();
    return warned ? exitWarnings : exitOk;
}

} // namespace krv::tool
