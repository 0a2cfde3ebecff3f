#include "console.h"
#include "levelbytes.h"
#include "verbs.h"

#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/editor.h"
#include "model/error.h"

#include <cstdio>

namespace krv::tool {

int bytes(const QString& file) {
    QByteArray dump;
    try {
        // Through an editor, as normalize does: the bytes are those of the file Save would
        // write, "unnamed" for an empty name included.
        Editor editor(QString{});
        ReadLevelFile(editor, file);
        dump = HexDump(AssembledBytes(LevelSetToSave(editor)));
    } catch (const Error& error) {
        return failure(file, error);
    }
    if (std::fwrite(dump.constData(), 1, size_t(dump.size()), stdout) != size_t(dump.size()) ||
        std::fflush(stdout) != 0)
        return failure(QStringLiteral("-"),
                       Error(QStringLiteral("Cannot write to standard output")));
    return exitOk;
}

} // namespace krv::tool
