// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace krv::cli {

/** Prints the level set for a person to read. */
int show(const QString& file);

/**
 * Reads the file as the editor loads it and writes it as the editor saves it, to `output`, or to
 * standard output when `output` is empty or "-".
 */
int normalize(const QString& file, const QString& output);

/** Lists what a level designer should know before a build; exits 0, 3 (warnings) or 1. */
int check(const QString& file);

/** Prints the data bytes the assembler makes of the level set, as a hex dump. */
int bytes(const QString& file);

/**
 * Writes the level set as the calculator file `output` ("-": standard output); the program name
 * is made of `nameSource` by the program-name rule.
 */
int exportCalculatorFile(const QString& file, const QString& output, const QString& nameSource);

/** What `picture` was asked for: the level and scale as given, if given, and what to write. */
struct PictureChoice {
    std::optional<QString> level;
    std::optional<QString> scale;
    bool sheet = false;
    bool eachLevel = false;
    bool showBall = true;
    /** The sheet's columns as given; without, chosen so that the sheet is about square. */
    std::optional<QString> columns;
};

/**
 * Writes a picture of one level of the set, a sheet of all of them, or a file for each level, as
 * the editor's Export Pictures does, in the format `output`'s suffix names ("-": PNG on standard
 * output); exits 1 for a level the set does not have, a scale other than 1, 2 or 4, a format Qt
 * cannot write, and a file that cannot be read or written.
 */
int picture(const QString& file, const QString& output, const PictureChoice& choice);

} // namespace krv::cli
