// SPDX-License-Identifier: GPL-2.0-or-later
#include "console.h"
#include "verbs.h"

#include "levelfile/calculatorfile.h"
#include "levelfile/levelfilereader.h"
#include "model/error.h"

namespace krv::tool {

int exportCalculatorFile(const QString& file, const QString& output, const QString& nameSource) {
    LevelSet levelSet;
    try {
        levelSet = savedLevelSet(readLevelSetFile(file).levels);
    } catch (const Error& error) {
        return failure(file, error);
    }
    // A separate try block, so that failures from here on are reported against the output and not
    // the input. That includes an Error from calculatorProgramName, even when nameSource is not
    // the output's name.
    try {
        saveCalculatorFile(levelSet, output, calculatorProgramName(nameSource));
    } catch (const Error& error) {
        return failure(output, error);
    }
    return exitOk;
}

} // namespace krv::tool
