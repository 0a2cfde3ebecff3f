// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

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

} // namespace krv::tool
