// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <optional>

namespace krv::tool {

/** Lists what a level designer should know before a build; exits 0, 3 (warnings) or 1. */
int check(const QString& file);

/** Prints the data bytes the assembler makes of the level set, as a hex dump. */
int bytes(const QString& file);

/**
 * Writes the level set as the calculator file `output`; the program name is made of `nameSource`
 * (the name given, or else `output`) by the program-name rule.
 */
int exportCalculatorFile(const QString& file, const QString& output, const QString& nameSource);

/** What `picture` was asked for: the level and scale as given, if given, and --sheet. */
struct PictureChoice {
    std::optional<QString> level;
    std::optional<QString> scale;
    bool sheet = false;
};

/**
 * Writes a PNG picture of one level of the set, or a sheet of all of them, as the editor's Export
 * Pictures does; exits 1 for a level the set does not have, a scale other than 1, 2 or 4, and a
 * file that cannot be read or written.
 */
int picture(const QString& file, const QString& output, const PictureChoice& choice);

} // namespace krv::tool
