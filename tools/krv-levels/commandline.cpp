// SPDX-License-Identifier: GPL-2.0-or-later
#include "commandline.h"

#include "console.h"

#include "model/messagetext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QHash>

namespace krv::cli {

namespace {

// Turns the program's arguments into a CommandLine and words what is wrong with them.
// parseCommandLine pairs each argument's decoded text with its native bytes, lets
// QCommandLineParser sort the texts into options and positional arguments, then finds the bytes
// for file names again by their text. A parsing error is stored in the result's problem text,
// which usageProblem returns before it checks which options suit the command. The help text is
// this constant, not one generated by the parser, so a new option has to be added in both places.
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
    "                           A-Z and digits only, no leading digits, at most 8; with\n"
    "                           -o - after FILE unless NAME is given\n"
    "  picture FILE -o OUT.png [--level N | --sheet [--columns C] | --each-level]\n"
    "          [--no-ball] [--scale K]\n"
    "                           write a picture of level N (1 unless given) as the editor's\n"
    "                           board shows it with its ball, or with --sheet one of every\n"
    "                           level in a grid under the set's name (about as wide as\n"
    "                           tall, or C columns), or with --each-level\n"
    "                           one file for each level, named as the editor names them:\n"
    "                           OUT-01.png, OUT-02.png... (three digits past 99 levels).\n"
    "                           --no-ball leaves the ball out. K device pixels to a board\n"
    "                           pixel: 1 (unless given), 2 or 4. OUT's suffix gives the\n"
    "                           format: .png, .jpg or .jpeg, .bmp, .webp where Qt has its\n"
    "                           plugin; another suffix is refused; no suffix writes PNG.\n"
    "                           Needs no display\n"
    "\n"
    "Options:\n"
    "  -o -                     write to standard output instead of a file (normalize,\n"
    "                           export, picture; a picture then as PNG); ./- names a file\n"
    "  -h, --help               print this help\n"
    "  -v, --version            print the version\n"
    "  --                       every argument after it is a FILE, even one beginning\n"
    "                           with -; the values of -o, --name, --level and --scale are\n"
    "                           taken as they are\n"
    "\n"
    "Exit status: 0 done, 1 the file could not be read or written (for export also: no\n"
    "program name could be made; for picture also: no such level, a scale other than 1,\n"
    "2 or 4, a sheet too large, a format that cannot be written), 2 wrong usage, 3 check\n"
    "found something to warn about.\n";

/** The arguments after the program's name, each with the bytes it came from. */
QList<Argument> commandLineArguments(int argc, char* argv[]) {
    // Needs an existing QCoreApplication, since arguments() returns an empty list without one.
    // Entry 0 is the program's name, so the loop starts at 1.
    const QStringList decoded = QCoreApplication::arguments();
    QList<Argument> arguments;
    for (qsizetype i = 1; i < decoded.size(); ++i) {
        // Decoding can lose bytes that are not valid text, so argv's own bytes are kept. An index
        // past argc has none, and the text is encoded instead.
        arguments.append(
            {decoded.at(i), i < argc ? QByteArray(argv[i]) : QFile::encodeName(decoded.at(i))});
    }
    return arguments;
}

/**
 * The parser hands back texts only. Where arguments of other bytes decode to the same text, the
 * bytes that would not reach the file system unchanged stand for them all, so that such a name is
 * refused rather than taken for another file.
 */
QHash<QString, QByteArray> bytesOfTexts(const QList<Argument>& arguments) {
    QHash<QString, QByteArray> bytes;
    for (const Argument& argument : arguments) {
        const auto known = bytes.constFind(argument.text);
        // Stored bytes are replaced only while they equal what the text encodes to. Once bytes
        // that differ are stored they stay, so the result is the same whether the differing
        // argument comes first or second.
        if (known == bytes.cend() || *known == QFile::encodeName(argument.text))
            bytes.insert(argument.text, argument.native);
    }
    return bytes;
}

/** The option as the user wrote it for a message: "-o", "--name". */
QString asWritten(const QList<Argument>& arguments, const QString& name) {
    for (const Argument& argument : arguments) {
        // What follows "--" is a file name even if it looks like an option, so the search ends
        // here.
        if (argument.text == QLatin1String("--"))
            break;
        // Matches -name, --name and --name=value, then cuts at the first "=": for "scale", the
        // argument "--scale=2" gives "--scale".
        if (argument.text == u'-' + name || argument.text == QLatin1String("--") + name ||
            argument.text.startsWith(QLatin1String("--") + name + u'='))
            return argument.text.section(u'=', 0, 0);
    }
    // With no match the dashes follow from the length: "o" gives "-o" and "scale" gives "--scale".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

/** What each option needing a value says when it has none. */
QString missingValue(const QString& option) {
    if (option == QLatin1String("-o"))
        return QStringLiteral("-o needs a file name");
    if (option == QLatin1String("--name"))
        return QStringLiteral("--name needs a program name");
    return QStringLiteral("%1 needs a number").arg(option);
}

} // namespace

// Splits the arguments without judging whether they suit the command, which is left to
// usageProblem. If the parser fails, the flags and positional arguments are still filled in, but
// the options that take values stay unset.
CommandLine parseCommandLine(int argc, char* argv[]) {
    const QList<Argument> arguments = commandLineArguments(argc, argv);
    const QHash<QString, QByteArray> bytes = bytesOfTexts(arguments);

    QCommandLineParser parser;
    // "-name" is the option "name", as "--name" is: a file name beginning with "-" is then one
    // unknown option, named whole in the message, rather than a row of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // A third argument, the value's name, makes an option take a value; those without it are plain
    // flags.
    const QCommandLineOption output(QStringLiteral("o"), QString(), QStringLiteral("OUT"));
    const QCommandLineOption name(QStringLiteral("name"), QString(), QStringLiteral("NAME"));
    const QCommandLineOption level(QStringLiteral("level"), QString(), QStringLiteral("N"));
    const QCommandLineOption scale(QStringLiteral("scale"), QString(), QStringLiteral("K"));
    const QCommandLineOption sheet(QStringLiteral("sheet"));
    const QCommandLineOption columns(QStringLiteral("columns"), QString(), QStringLiteral("C"));
    const QCommandLineOption eachLevel(QStringLiteral("each-level"));
    const QCommandLineOption noBall(QStringLiteral("no-ball"));
    // Help and version are ordinary flags here: nothing is printed and the program does not exit,
    // so the caller decides what to do with them.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions(
        {output, name, level, scale, sheet, columns, eachLevel, noBall, help, version});

    // parse() skips its first entry as the program's name; without it the command itself would be
    // lost. value(0) gives an empty string if the list is empty.
    QStringList texts{QCoreApplication::arguments().value(0)};
    for (const Argument& argument : arguments)
        texts << argument.text;
    // Unlike process(), parse() reports an error by returning false and does not end the program,
    // so the wording of the message stays with this code.
    const bool parsed = parser.parse(texts);

    CommandLine line;
    // The flags are read before the result of parsing is looked at, so --help next to an unknown
    // option is still seen.
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    line.sheet = parser.isSet(sheet);
    line.eachLevel = parser.isSet(eachLevel);
    line.noBall = parser.isSet(noBall);
    // The order given is kept, and usageProblem relies on it: the command first, then FILE.
    for (const QString& text : parser.positionalArguments())
        line.positional.append({text, bytes.value(text, QFile::encodeName(text))});

    if (!parsed) {
        // The parser gives unknown names without their dashes, so asWritten looks up the user's
        // spelling. Only the first one is reported.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            line.problem = QStringLiteral("unknown option '%1' (put -- before a file name that "
                                          "begins with -)")
                               .arg(escapeForMessage(asWritten(arguments, unknown.first())));
        } else {
            // An option's value is the next argument whatever it is: only the last argument
            // can lack one.
            line.problem = missingValue(arguments.constLast().text.section(u'=', 0, 0));
        }
        return line;
    }

    // Reads an option that may be given once. No value means the option is absent, while "--name="
    // gives a value that is empty.
    const auto single = [&](const QCommandLineOption& option) -> std::optional<QString> {
        const QStringList values = parser.values(option);
        // A repeat keeps the first value and records a problem unless one is already there:
        // "--level 1 --level 2" gives 1 and "--level is given twice".
        if (values.size() > 1 && line.problem.isEmpty())
            line.problem = QStringLiteral("%1 is given twice")
                               .arg(asWritten(arguments, option.names().first()));
        if (values.isEmpty())
            return std::nullopt;
        return values.first();
    };
    // The output names a file, so it gets its native bytes back; the values below stay plain text,
    // with no number conversion or range check here. The order of the calls decides which repeated
    // option is reported, -o being first.
    if (const std::optional<QString> value = single(output))
        line.output = Argument{*value, bytes.value(*value, QFile::encodeName(*value))};
    line.name = single(name);
    line.level = single(level);
    line.scale = single(scale);
    line.columns = single(columns);
    return line;
}

// Returns the first problem found, or an empty string if the line can be used. The help and
// version flags are not looked at, so a lone --help gives "no command given" and a caller has to
// handle those flags first.
QString usageProblem(const CommandLine& line) {
    // After a failed parse the option values are unset, so the checks below would complain of a
    // missing -o that the user did give.
    if (!line.problem.isEmpty())
        return line.problem;
    if (line.positional.isEmpty())
        return QStringLiteral("no command given");

    const QString command = line.positional.first().text;
    const bool isPicture = command == QLatin1String("picture");
    const bool isExport = command == QLatin1String("export");
    const bool writes = command == QLatin1String("normalize") || isExport || isPicture;
    // The unknown word is the user's text and is escaped for the message. Past this check the
    // command is one of six fixed words, so later messages insert it as it is.
    if (!writes && command != QLatin1String("show") && command != QLatin1String("check") &&
        command != QLatin1String("bytes"))
        return QStringLiteral("unknown command '%1'").arg(escapeForMessage(command));
    // The two are the command and its FILE, so "show" alone and "show a.z80 b.z80" are both
    // refused.
    if (line.positional.size() != 2)
        return QStringLiteral("%1 takes one FILE").arg(command);
    // Of the writing commands, normalize may go without -o; export and picture are made to have it
    // further down.
    if (line.output && !writes)
        return QStringLiteral("%1 takes no -o").arg(command);
    if (line.name && !isExport)
        return QStringLiteral("%1 takes no --name").arg(command);
    if (isExport && !line.output)
        return QStringLiteral("export needs -o OUT.83p");
    if (!isPicture) {
        // Picks the first picture option in this fixed order, not the user's: "show FILE --sheet
        // --scale 2" is told about --scale.
        const char* const pictureOption = line.level       ? "--level"
                                          : line.scale     ? "--scale"
                                          : line.sheet     ? "--sheet"
                                          : line.columns   ? "--columns"
                                          : line.eachLevel ? "--each-level"
                                          : line.noBall    ? "--no-ball"
                                                           : nullptr;
        if (pictureOption)
            return QStringLiteral("%1 takes no %2").arg(command, QLatin1String(pictureOption));
        // Every other command is finished here, so the checks below concern picture alone.
        return {};
    }
    if (!line.output)
        return QStringLiteral("picture needs -o OUT.png");
    if (line.level && line.sheet)
        return QStringLiteral("picture takes --level or --sheet, not both");
    if (line.columns && !line.sheet)
        return QStringLiteral("--columns lays out a --sheet: give --sheet too");
    // --level together with --sheet was refused above, so just one of them can be set here and the
    // message names the right one. --columns needs no test, as it cannot come without --sheet.
    if (line.eachLevel && (line.level || line.sheet))
        return QStringLiteral("picture takes --each-level alone, without %1")
            .arg(line.level ? QStringLiteral("--level") : QStringLiteral("--sheet"));
    // The output can be read without a test because picture without -o has already returned.
    if (line.eachLevel && isStandardOutput(line.output->text))
        return QStringLiteral("--each-level writes files, not standard output: give -o OUT.png");
    return {};
}

// The whole text must be a single dash, so "./-" still names a file.
bool isStandardOutput(const QString& output) {
    return output == u'-';
}

void printHelp() {
    out() << usageText;
    out().flush();
}

// Qt::endl also flushes the message. The returned status lets a caller report the problem and exit
// in one statement.
int usageError(const QString& problem) {
    err() << "krv-levels: " << problem << "\nTry 'krv-levels --help' for more information."
          << Qt::endl;
    return exitUsage;
}

} // namespace krv::cli
