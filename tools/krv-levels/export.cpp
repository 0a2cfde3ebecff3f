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
        levelSet = savedLevelSet(ReadLevelSetFile(file).Levels);
    } catch (const Error& error) {
        return failure(file, error);
    }
    try {
        SaveCalculatorFile(levelSet, output, CalculatorProgramName(nameSource));
    } catch (const Error& error) {
        return failure(output, error);
    }
    return exitOk;
}

} // namespace krv::tool
