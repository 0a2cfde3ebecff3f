// SPDX-License-Identifier: GPL-2.0-or-later
#include "commandline.h"
#include "console.h"
#include "verbs.h"

#include "levelfile/calculatorfile.h"
#include "levelfile/levelfilereader.h"
#include "model/error.h"

namespace krv::cli {

// Reading and writing have a try block each, so that a failure names the file it belongs to; when
// the read fails, the output is not touched.
int exportCalculatorFile(const QString& file, const QString& output, const QString& nameSource) {
    LevelSet levelSet;
    try {
        levelSet = savedLevelSet(readLevelSetFile(file).levels);
    } catch (const Error& error) {
        return failure(file, error);
    }
    try {
        // Stands inside the second block, so an Error from making the name is reported against the
        // output.
        const QString programName = calculatorProgramName(nameSource);
        if (isStandardOutput(output))
            writeFileToStandardOutput(formatCalculatorBytes(levelSet, programName));
        else
            writeCalculatorFile(levelSet, output, programName);
    } catch (const Error& error) {
        return failure(output, error);
    }
    return exitOk;
}

} // namespace krv::cli
