// SPDX-License-Identifier: GPL-2.0-or-later
#include "console.h"
#include "verbs.h"

#include "levelfile/levelfilereader.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <array>

namespace krv::cli {

namespace {

// One character per kind on the printed board, indexed by CellKind.
constexpr std::array<char, cellKindCount> boardSymbols = {
    '.',  // CellKind::None
    'L',  // CellKind::Lock
    'K',  // CellKind::Key
    'S',  // CellKind::Spot
    '#',  // CellKind::Blocker
    's',  // CellKind::ChSpot
    '!',  // CellKind::Last
    'O',  // CellKind::Blank
    '+',  // CellKind::Cross
    'F',  // CellKind::Flip
    'h',  // CellKind::ChHole
    'H',  // CellKind::Hole
    '/',  // CellKind::Slash
    '\\', // CellKind::ChSlash
};

void printLevelSet(const LevelSet& set) {
    QTextStream& o = out();
    // The name is the file's text: escaped, it cannot retitle or clear the terminal.
    o << "Name:              \"" << escapeForMessage(set.name) << "\"\n";
    o << "Points to new life: " << set.newLife << " (x 100)\n";
    o << "Bonus points:       " << set.bonus << " (x 30)\n";
    o << "Loop levels:        " << (set.loopLevels ? "on" : "off") << '\n';
    o << "Arrow change is breakable: " << (set.flipBreak ? "on" : "off") << '\n';
    o << "Levels:             " << set.levels.size() << '\n';
    o << "Legend:";
    for (int k = 0; k < cellKindCount; ++k)
        o << ' ' << boardSymbols[k] << '=' << cellKindName(CellKind(k));
    o << '\n';

    for (qsizetype i = 0; i < set.levels.size(); ++i) {
        const Level& level = set.levels.at(i);
        o << "\nLevel " << i + 1 << ": ball at " << level.ballX << ", " << level.ballY << "; "
          << countBreakables(level.cells) << " to clear, " << countLasts(level.cells) << " last\n";
        for (int row = 0; row < boardRows; ++row) {
            o << "  ";
            for (int column = 0; column < boardColumns; ++column)
                o << boardSymbols[std::size_t(
                    cellKindIndex(level.cells[row * boardColumns + column]))];
            o << '\n';
        }
    }
    o.flush();
}

} // namespace

int show(const QString& file) {
    try {
        printLevelSet(readLevelSetFile(file).levels);
        return exitOk;
    } catch (const Error& error) {
        return failure(file, error);
    }
}

} // namespace krv::cli
