// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace krv::cli {

/**
 * Where krv-levels-picture is: beside krv-levels (a build, the Windows folder), else in the
 * folder for the package's own programs (KRV_PICTURE_PROGRAM_DIR, relative to krv-levels').
 * Empty when neither holds it.
 */
QString pictureProgram();

/**
 * Hands the run to krv-levels-picture with `arguments`, krv-levels' own argv (null-terminated):
 * its output and exit status are the run's. Says so and gives exitFailure when it cannot start.
 */
int runPictureProgram(const std::vector<char*>& arguments);

} // namespace krv::cli
