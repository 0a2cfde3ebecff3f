// SPDX-License-Identifier: GPL-2.0-or-later
// krv-levels: KRV's level files on the command line, without the window.
//
//   krv-levels show FILE                  the level set for a person to read
//   krv-levels normalize FILE [-o OUT]    read as the editor loads, write as the editor saves
//   krv-levels check FILE                 what to know before a build
//   krv-levels bytes FILE                 the data bytes the assembler makes, as a hex dump
//   krv-levels export FILE -o OUT.83p [--name NAME]   the level set as a TI-83 program file
//
// FILE may be a level file or a calculator file throughout.

#include "console.h"
#include "verbs.h"

#include "commands/documentfiles.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/editor.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>

using namespace krv;
using namespace krv::tool;

namespace {

const char usageText[] =
    "Usage: krv-levels COMMAND FILE [OPTIONS]\n"
    "\n"
    "FILE is a level file (.z80, .asm) or a TI-83 calculator file (.83p); the first\n"
    "bytes of the file tell which.\n"
    "\n"
    "Commands:\n"
    "  show FILE                print the level set: settings, name and every level's board\n"
    "  normalize FILE [-o OUT]  read FILE as the editor loads it and write it as the editor\n"
    "                           saves it, to OUT or to standard output\n"
    "  check FILE               list, one line each, what to know before a build: a level\n"
    "                           with no brick to clear, a ball start off the playing area,\n"
    "                           a row digit that is no brick kind's\n"
    "  bytes FILE               print as hex the data bytes that assembling FILE as the\n"
    "                           editor saves it gives, from the .org address on\n"
    "  export FILE -o OUT.83p [--name NAME]\n"
    "                           write the level set as a TI-83 program file for any link\n"
    "                           program; the program is named after OUT (castle.83p gives\n"
    "                           CASTLE), or after NAME by the same rule: capitals, letters\n"
    "                           A-Z and digits only, no leading digits, at most 8\n"
    "\n"
    "Options:\n"
    "  -h, --help               print this help\n"
    "      --version            print the version\n"
    "\n"
    "Exit status: 0 done, 1 the file could not be read or written (for export also: no\n"
    "program name could be made), 2 wrong usage, 3 check found something to warn about.\n";

/**
 * Takes `option` and the value after it out of `args` into `value`, which stays null when the
 * option is absent. False when the option has no value after it.
 */
bool takeOption(QStringList& args, const QString& option, QString* value) {
    const qsizetype at = args.indexOf(option);
    if (at < 0)
        return true;
    if (at + 1 >= args.size())
        return false;
    *value = args.at(at + 1);
    args.remove(at, 2);
    return true;
}

int usageError(const QString& problem) {
    err() << "krv-levels: " << problem << "\n\n" << usageText;
    return exitUsage;
}

// One character per kind on the printed board, indexed by TCellKind.
constexpr std::array<char, CellKindCount> boardSymbols = {
    '.',  // ckNone
    'L',  // ckLock
    'K',  // ckKey
    'S',  // ckSpot
    '#',  // ckBlocker
    's',  // ckChSpot
    '!',  // ckLast
    'O',  // ckBlank
    '+',  // ckCross
    'F',  // ckFlip
    'h',  // ckChHole
    'H',  // ckHole
    '/',  // ckSlash
    '\\', // ckChSlash
};

void printLevelSet(const LevelSet& set) {
    QTextStream& o = out();
    // The name is the file's text: escaped, it cannot retitle or clear the terminal.
    o << "Name:              \"" << EscapeForMessage(set.Name) << "\"\n";
    o << "Points to new life: " << set.NewLife << " (x 100)\n";
    o << "Bonus points:       " << set.Bonus << " (x 30)\n";
    o << "Loop levels:        " << (set.LoopLevels ? "on" : "off") << '\n';
    o << "Arrow change is breakable: " << (set.FlipBreak ? "on" : "off") << '\n';
    o << "Levels:             " << set.Levels.size() << '\n';
    o << "Legend:";
    for (int k = 0; k < CellKindCount; ++k)
        o << ' ' << boardSymbols[k] << '=' << CellKindName(TCellKind(k)).mid(2);
    o << '\n';

    for (qsizetype i = 0; i < set.Levels.size(); ++i) {
        const TLevelRec& level = set.Levels.at(i);
        o << "\nLevel " << i + 1 << ": ball at " << level.BallX << ", " << level.BallY << "; "
          << CountBreakables(level.Cells) << " to clear, " << CountLasts(level.Cells) << " last\n";
        for (int row = 0; row < BoardRows; ++row) {
            o << "  ";
            for (int column = 0; column < BoardColumns; ++column)
                o << boardSymbols[level.Cells[row * BoardColumns + column]];
            o << '\n';
        }
    }
    o.flush();
}

int show(const QString& file) {
    try {
        printLevelSet(ReadLevelSetFile(file).Levels);
        return exitOk;
    } catch (const Error& error) {
        return failure(file, error);
    }
}

int normalize(const QString& file, const QString& output) {
    // Through an editor, so the file is read exactly as Load reads it and written as Save
    // writes it.
    Editor editor(QString{});
    try {
        ReadLevelFile(editor, file);
    } catch (const Error& error) {
        return failure(file, error);
    }
    const QString target = output.isEmpty() ? QStringLiteral("-") : output;
    try {
        if (!output.isEmpty()) {
            WriteLevelFile(editor, output);
            return exitOk;
        }
        const QByteArray text = LevelFileText(editor.levelSetToSave());
        if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) ||
            std::fflush(stdout) != 0)
            throw Error(QStringLiteral("Cannot write to standard output"));
        return exitOk;
    } catch (const Error& error) {
        return failure(target, error);
    }
}

int run(QStringList args) {
    if (args.contains(QStringLiteral("-h")) || args.contains(QStringLiteral("--help"))) {
        out() << usageText;
        return exitOk;
    }
    if (args.contains(QStringLiteral("--version"))) {
        out() << "krv-levels " << KRV_VERSION << '\n';
        return exitOk;
    }
    if (args.isEmpty())
        return usageError(QStringLiteral("no command given"));

    const QString command = args.takeFirst();
    if (command == QStringLiteral("show")) {
        if (args.size() != 1)
            return usageError(QStringLiteral("show takes one FILE"));
        return show(args.first());
    }
    if (command == QStringLiteral("normalize") || command == QStringLiteral("export")) {
        QString output;
        if (!takeOption(args, QStringLiteral("-o"), &output))
            return usageError(QStringLiteral("-o needs a file name"));
        if (command == QStringLiteral("normalize")) {
            if (args.size() != 1)
                return usageError(QStringLiteral("normalize takes one FILE"));
            return normalize(args.first(), output);
        }
        QString name;
        if (!takeOption(args, QStringLiteral("--name"), &name))
            return usageError(QStringLiteral("--name needs a program name"));
        if (output.isNull())
            return usageError(QStringLiteral("export needs -o OUT.83p"));
        if (args.size() != 1)
            return usageError(QStringLiteral("export takes one FILE"));
        return exportCalculatorFile(args.first(), output, name.isNull() ? output : name);
    }
    if (command == QStringLiteral("check") || command == QStringLiteral("bytes")) {
        if (args.size() != 1)
            return usageError(QStringLiteral("%1 takes one FILE").arg(command));
        return command == QStringLiteral("check") ? check(args.first()) : bytes(args.first());
    }
    return usageError(QStringLiteral("unknown command '%1'").arg(EscapeForMessage(command)));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    return finishOutput(run(QCoreApplication::arguments().mid(1)));
}
