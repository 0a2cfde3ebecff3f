// SPDX-License-Identifier: GPL-2.0-or-later
#include "console.h"
#include "hexdump.h"
#include "verbs.h"

#include "levelfile/gamedata.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"

#include <cstdio>

namespace krv::cli {

// Reads the level file, converts it to the level set a save would hold and prints that set's data
// bytes as hex. The dump is complete before printing starts, so a reading Error leaves no partial
// output.
int bytes(const QString& file) {
    QByteArray dump;
    try {
        dump = hexDump(gameDataBytes(savedLevelSet(readLevelSetFile(file).levels)));
    } catch (const Error& error) {
        return failure(file, error);
    }
    // The flush is part of the test because buffered bytes may only fail there.
    if (std::fwrite(dump.constData(), 1, size_t(dump.size()), stdout) != size_t(dump.size()) ||
        std::fflush(stdout) != 0)
        return failure(QStringLiteral("-"),
                       Error(QStringLiteral("Cannot write to standard output")));
    return exitOk;
}

} // namespace krv::cli
