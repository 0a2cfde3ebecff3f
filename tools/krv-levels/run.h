// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "verbs.h"

#include <functional>

namespace krv::tool {

/** How a program of the tool makes pictures: in itself, or by handing the run over. */
using PictureVerb =
    std::function<int(const QString& file, const QString& output, const PictureChoice& choice)>;

/**
 * Runs the command line QCoreApplication was given, `argv` holding its bytes: help, version and
 * usage errors, the file names checked byte for byte and against writing over the input, then
 * the command, with pictures by `picture`. Returns the exit status.
 */
int runCommandLine(int argc, char* argv[], const PictureVerb& picture);

} // namespace krv::tool
