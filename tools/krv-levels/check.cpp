#include "console.h"
#include "verbs.h"

#include "levelfile/levelfilereader.h"
#include "model/ballscale.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <QStringList>

namespace krv::tool {

namespace {

QStringList levelWarnings(const TLevelRec& level) {
    QStringList warnings;
    if (CountBreakables(level.Cells) == 0)
        warnings << QStringLiteral("no brick to clear");
    // A ball placed off the board starts where the editor cannot show it either.
    if (!BallInPlayingArea(level.BallX, level.BallY)) {
        warnings << QStringLiteral("ball starts at column %1, row %2, outside the playing area "
                                   "(columns 0 to %3, rows 0 to %4)")
                        .arg(level.BallX)
                        .arg(level.BallY)
                        .arg(MaxBallColumn)
                        .arg(MaxBallRow);
    }
    return warnings;
}

} // namespace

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
        for (const QString& warning : levelWarnings(levelSet.Levels.at(i))) {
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
