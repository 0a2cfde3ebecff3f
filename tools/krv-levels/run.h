// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "commandline.h"
#include "verbs.h"

#include <functional>

namespace krv::cli {

/** How a program of krv-levels makes pictures: in itself, or by handing the run over. */
using PictureVerb =
    std::function<int(const QString& file, const QString& output, const PictureChoice& choice)>;

/**
 * Whether the command line asks for a picture, however well: where pictures are made elsewhere,
 * the run goes there as it came, Qt Gui's own options (-platform) and usage errors included.
 */
bool asksForPicture(const CommandLine& line);

/**
 * Runs the command line: help, version and usage errors, the file names checked byte for byte
 * and against writing over the input, then the command, with pictures by `picture` (none in a
 * program that hands them over first). Returns the exit status.
 */
int runCommandLine(const CommandLine& line, const PictureVerb& picture);

} // namespace krv::cli
