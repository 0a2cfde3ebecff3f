// SPDX-License-Identifier: GPL-2.0-or-later
// krv-levels: KRV's level files on the command line, without the window.
//
//   krv-levels show FILE                  the level set for a person to read
//   krv-levels normalize FILE [-o OUT]    read as the editor loads, write as the editor saves
//   krv-levels check FILE                 what to know before a build
//   krv-levels bytes FILE                 the data bytes the assembler makes, as a hex dump
//   krv-levels export FILE -o OUT.83p [--name NAME]   the level set as a TI-83 program file
//   krv-levels picture FILE -o OUT.png [--level N] [--sheet] [--scale K]   a level as a picture
//
// FILE may be a level file or a calculator file throughout.

#include "console.h"
#include "consoleoutput.h"
#include "verbs.h"

#include "commands/samefile.h"
#include "levelfile/filename.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>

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
    "  picture FILE -o OUT.png [--level N] [--sheet] [--scale K]\n"
    "                           write a PNG picture of level N (1 unless given) as the\n"
    "                           editor's board shows it with its ball, or with --sheet one\n"
    "                           of every level in a grid under the set's name; K device\n"
    "                           pixels to a board pixel: 1 (unless given), 2 or 4. Needs\n"
    "                           no display\n"
    "\n"
    "Options:\n"
    "  -h, --help               print this help\n"
    "  -v, --version            print the version\n"
    "  --                       every argument after it is a FILE, even one beginning\n"
    "                           with -; the values of -o, --name, --level and --scale are\n"
    "                           taken as they are\n"
    "\n"
    "Exit status: 0 done, 1 the file could not be read or written (for export also: no\n"
    "program name could be made; for picture also: no such level, a scale other than 1,\n"
    "2 or 4, a sheet too large), 2 wrong usage, 3 check found something to warn about.\n";

/** One command-line argument: the text Qt decoded, and the bytes it came from. */
struct Argument {
    QString text;
    QByteArray native;
};

QList<Argument> commandLine(int argc, char* argv[]) {
    const QStringList decoded = QCoreApplication::arguments();
    QList<Argument> arguments;
    for (qsizetype i = 1; i < decoded.size(); ++i) {
        arguments.append(
            {decoded.at(i), i < argc ? QByteArray(argv[i]) : QFile::encodeName(decoded.at(i))});
    }
    return arguments;
}

/** The command line taken apart: the command and its files, and the options. */
struct Parsed {
    QList<Argument> positional;
    std::optional<Argument> output;
    std::optional<QString> name;
    std::optional<QString> level;
    std::optional<QString> scale;
    bool sheet = false;
    bool help = false;
    bool version = false;
    QString problem; // the first usage error found
};

/**
 * -o, --name, --level and --scale take the next argument as their value, whatever it looks like,
 * and after "--" every argument is a file: `-o --version` names a file "--version", and
 * `-- -x.z80` the file "-x.z80". -h, --help, -v and --version count only where they stand as
 * options (-v is --version, as it is for krv).
 */
Parsed parse(const QList<Argument>& arguments) {
    Parsed parsed;
    const auto problem = [&parsed](const QString& text) {
        if (parsed.problem.isEmpty())
            parsed.problem = text;
    };
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& text = arguments.at(i).text;
        if (optionsEnded || text == QLatin1String("-") || !text.startsWith(u'-')) {
            parsed.positional.append(arguments.at(i));
        } else if (text == QLatin1String("--")) {
            optionsEnded = true;
        } else if (text == QLatin1String("-h") || text == QLatin1String("--help")) {
            parsed.help = true;
        } else if (text == QLatin1String("-v") || text == QLatin1String("--version")) {
            parsed.version = true;
        } else if (text == QLatin1String("-o")) {
            if (i + 1 >= arguments.size())
                problem(QStringLiteral("-o needs a file name"));
            else if (parsed.output)
                problem(QStringLiteral("-o is given twice"));
            else
                parsed.output = arguments.at(++i);
        } else if (text == QLatin1String("--name")) {
            if (i + 1 >= arguments.size())
                problem(QStringLiteral("--name needs a program name"));
            else if (parsed.name)
                problem(QStringLiteral("--name is given twice"));
            else
                parsed.name = arguments.at(++i).text;
        } else if (text == QLatin1String("--level") || text == QLatin1String("--scale")) {
            std::optional<QString>& value =
                text == QLatin1String("--level") ? parsed.level : parsed.scale;
            if (i + 1 >= arguments.size())
                problem(QStringLiteral("%1 needs a number").arg(text));
            else if (value)
                problem(QStringLiteral("%1 is given twice").arg(text));
            else
                value = arguments.at(++i).text;
        } else if (text == QLatin1String("--sheet")) {
            parsed.sheet = true;
        } else {
            problem(QStringLiteral("unknown option '%1' (put -- before a file name that begins "
                                   "with -)")
                        .arg(escapeForMessage(text)));
        }
    }
    return parsed;
}

int usageError(const QString& problem) {
    err() << "krv-levels: " << problem << "\n\n" << usageText;
    return exitUsage;
}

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

int show(const QString& file) {
    try {
        printLevelSet(readLevelSetFile(file).levels);
        return exitOk;
    } catch (const Error& error) {
        return failure(file, error);
    }
}

int normalize(const QString& file, const QString& output) {
    // Read as Load reads a file, written as Save writes a document.
    LevelSet levelSet;
    try {
        levelSet = savedLevelSet(readLevelSetFile(file).levels);
    } catch (const Error& error) {
        return failure(file, error);
    }
    const QString target = output.isEmpty() ? QStringLiteral("-") : output;
    try {
        if (!output.isEmpty()) {
            saveLevelSet(levelSet, output);
            return exitOk;
        }
        const QByteArray text = levelFileText(levelSet);
        setStandardOutputBinary();
        if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) ||
            std::fflush(stdout) != 0)
            throw Error(QStringLiteral("Cannot write to standard output"));
        return exitOk;
    } catch (const Error& error) {
        return failure(target, error);
    }
}

int run(const QList<Argument>& arguments) {
    const Parsed parsed = parse(arguments);
    if (parsed.help) {
        out() << usageText;
        return exitOk;
    }
    if (parsed.version) {
        out() << "krv-levels " << KRV_VERSION << '\n';
        return exitOk;
    }
    if (!parsed.problem.isEmpty())
        return usageError(parsed.problem);
    if (parsed.positional.isEmpty())
        return usageError(QStringLiteral("no command given"));

    const QString command = parsed.positional.first().text;
    const bool isPicture = command == QLatin1String("picture");
    const bool writes =
        command == QLatin1String("normalize") || command == QLatin1String("export") || isPicture;
    if (!writes && command != QLatin1String("show") && command != QLatin1String("check") &&
        command != QLatin1String("bytes"))
        return usageError(QStringLiteral("unknown command '%1'").arg(escapeForMessage(command)));
    if (parsed.positional.size() != 2)
        return usageError(QStringLiteral("%1 takes one FILE").arg(command));
    if (parsed.output && !writes)
        return usageError(QStringLiteral("%1 takes no -o").arg(command));
    if (parsed.name && command != QLatin1String("export"))
        return usageError(QStringLiteral("%1 takes no --name").arg(command));
    if (command == QLatin1String("export") && !parsed.output)
        return usageError(QStringLiteral("export needs -o OUT.83p"));
    if (!isPicture && (parsed.level || parsed.scale || parsed.sheet)) {
        return usageError(QStringLiteral("%1 takes no %2")
                              .arg(command, parsed.level   ? QStringLiteral("--level")
                                            : parsed.scale ? QStringLiteral("--scale")
                                                           : QStringLiteral("--sheet")));
    }
    if (isPicture && !parsed.output)
        return usageError(QStringLiteral("picture needs -o OUT.png"));
    if (parsed.level && parsed.sheet)
        return usageError(QStringLiteral("picture takes --level or --sheet, not both"));

    // Each file name reaches the file system byte for byte, or is refused before anything is
    // read or written.
    QString file;
    QString output;
    try {
        file = exactFileName(parsed.positional.at(1).text, parsed.positional.at(1).native);
        if (parsed.output)
            output = exactFileName(parsed.output->text, parsed.output->native);
    } catch (const Error& error) {
        err() << "krv-levels: " << error.message() << Qt::endl;
        return exitFailure;
    }
    // The output would replace the input before a second look at it: a typo in -o, or a link to
    // the level file, loses the levels.
    if (!output.isEmpty() && sameFile(file, output)) {
        const QString written = isPicture ? QStringLiteral("picture")
                                : command == QLatin1String("export")
                                    ? QStringLiteral("calculator file")
                                    : QStringLiteral("normalized level set");
        err() << "krv-levels: "
              << QStringLiteral("%1 is the level file being read; the %2 is not written over it")
                     .arg(escapeForMessage(output), written)
              << Qt::endl;
        return exitFailure;
    }

    if (command == QLatin1String("show"))
        return show(file);
    if (command == QLatin1String("check"))
        return check(file);
    if (command == QLatin1String("bytes"))
        return bytes(file);
    if (command == QLatin1String("normalize"))
        return normalize(file, output);
    if (isPicture)
        return picture(file, output, {parsed.level, parsed.scale, parsed.sheet});
    return exportCalculatorFile(file, output, parsed.name ? *parsed.name : output);
}

/**
 * Whether the command line asks for a picture, read before Qt decodes it: pictures need Qt Gui's
 * fonts and painting, which the other commands do without.
 */
bool asksForPicture(int argc, char* argv[]) {
    QList<Argument> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append({QString::fromLocal8Bit(argv[i]), QByteArray(argv[i])});
    const Parsed parsed = parse(arguments);
    return !parsed.positional.isEmpty() && parsed.positional.first().text == u"picture";
}

} // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> app;
    if (asksForPicture(argc, argv)) {
        // Pictures are painted into images, never onto a screen: the offscreen platform needs
        // no display, so the tool runs the same in a terminal, over ssh and in a build.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Standard error is for the tool's own messages, which scripts read: Qt Gui's notes
        // about the session it starts in (no XDG_RUNTIME_DIR under cron or sudo) stay out of it.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtFatalMsg)
                err() << "krv-levels: " << text << Qt::endl;
        });
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return finishOutput(run(commandLine(argc, argv)));
}
