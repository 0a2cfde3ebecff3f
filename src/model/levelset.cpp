#include "levelset.h"

namespace krv {

QString LevelSetNameProblem(const QString& name) {
    if (name.size() > LevelSet::MaxNameLength) {
        return QStringLiteral("The level set name is %1 characters long; at most %2 fit")
            .arg(name.size())
            .arg(LevelSet::MaxNameLength);
    }
    for (const QChar c : name) {
        if (c == u'"')
            return QStringLiteral("The level set name may not contain a double quote");
        if (c.unicode() > 0xFF) {
            return QStringLiteral("The level set name may not contain '%1': only Latin-1 "
                                  "characters fit in a level file")
                .arg(c);
        }
    }
    return {};
}

} // namespace krv
