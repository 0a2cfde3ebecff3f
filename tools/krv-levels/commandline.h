// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace krv::cli {

/** One command-line argument: the text Qt decoded, and the bytes it came from. */
struct Argument {
    QString text;
    QByteArray native;
};

/** The command line taken apart: the command and its files, and the options. */
struct CommandLine {
    QList<Argument> positional; // the command, then its files
    std::optional<Argument> output;
    std::optional<QString> name;
    std::optional<QString> level;
    std::optional<QString> scale;
    std::optional<QString> columns;
    bool sheet = false;
    bool eachLevel = false;
    bool noBall = false;
    bool help = false;
    bool version = false;
    QString problem; // the first usage error found
};

/**
 * Takes apart the arguments QCoreApplication decoded, each with its bytes from `argv`.
 * -o, --name, --level, --scale and --columns take the next argument as their value, whatever it
 * looks like, and after "--" every argument is a file: `-o --version` names a file "--version", and
 * `-- -x.z80` the file "-x.z80". -h, --help, -v and --version count only where they stand as
 * options (-v is --version, as it is for krv).
 */
CommandLine parseCommandLine(int argc, char* argv[]);

/** What is wrong with the command's files and options as given, or nothing. */
QString usageProblem(const CommandLine& line);

/** The output "-", which stands for standard output. */
bool isStandardOutput(const QString& output);

/** Prints the whole help, on standard output. */
void printHelp();

/** Says what is wrong in a line and where the help is, on standard error; gives exitUsage. */
int usageError(const QString& problem);

} // namespace krv::cli
