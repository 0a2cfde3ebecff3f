#include "console.h"
#include "verbs.h"

#include "levelfile/levelfilereader.h"
#include "model/error.h"
#include "model/levelwarnings.h"

#include <QStringList>

namespace krv::tool {

int check(const QString& file) {
    LevelSet levelSet;
    try {
        levelSet = ReadLevelSetFile(file).Levels;
    } catch (const Error& error) {
        return failure(file, error);
    }

    bool warned = false;
    for (qsizetype i = 0; i < levelSet.Levels.size(); ++i) {
        for (const QString& warning : LevelWarnings(levelSet.Levels.at(i))) {
            out() << file << ": level " << i + 1 << ": " << warning << '\n';
            warned = true;
        }
    }
    out().flush();
    return warned ? exitWarnings : exitOk;
}

} // namespace krv::tool
