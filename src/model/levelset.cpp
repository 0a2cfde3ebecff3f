// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelset.h"

#include <QCoreApplication>

namespace krv {

// Checks whether a level set fits the limits of its file, and prepares the copy that a save
// writes. Each check returns a translated reason, or an empty text when all is well, so callers
// test isEmpty(). levelSetProblem joins the name and count checks and reports just the first
// problem found.
QString levelSetNameLengthProblem(qsizetype length) {
    if (length <= LevelSet::maxNameLength)
        return {};
    return QCoreApplication::translate("krv::LevelSet",
                                       "The level set name is %1 characters long; at most %2 fit")
        .arg(QString::number(length), QString::number(LevelSet::maxNameLength));
}

QString levelCountProblem(qsizetype count) {
    if (count >= 1 && count <= LevelSet::maxLevels)
        return {};
    return QCoreApplication::translate("krv::LevelSet", "A level set holds 1 to %1 levels, not %2")
        .arg(QString::number(LevelSet::maxLevels), QString::number(count));
}

// An empty name passes here, as savedLevelSetName replaces it on saving. The length is checked
// first, so an overlong name is reported as such whatever it contains.
QString levelSetNameProblem(const QString& name) {
    if (QString problem = levelSetNameLengthProblem(name.size()); !problem.isEmpty())
        return problem;
    for (const QChar c : name) {
        if (c == u'"')
            return QCoreApplication::translate("krv::LevelSet",
                                               "The level set name may not contain a double quote");
        // The reader ends a line at either and the file at Ctrl+Z, so the name would be cut.
        if (c == u'\r' || c == u'\n')
            return QCoreApplication::translate("krv::LevelSet",
                                               "The level set name may not contain a line break");
        if (c == u'\x1a')
            return QCoreApplication::translate("krv::LevelSet",
                                               "The level set name may not contain Ctrl+Z");
        // 'é' (0xE9) fits, '€' (0x20AC) does not. The loop sees UTF-16 units, so a character
        // beyond 0xFFFF is refused at its first surrogate.
        if (c.unicode() > 0xFF) {
            return QCoreApplication::translate(
                       "krv::LevelSet", "The level set name may not contain '%1': only Latin-1 "
                                        "characters fit in a level file")
                .arg(c);
        }
    }
    return {};
}

QString savedLevelSetName(const QString& name) {
    return name.isEmpty() ? LevelSet::defaultName : name;
}

// The argument stays as it is; only the copy's name can differ.
LevelSet savedLevelSet(const LevelSet& levelSet) {
    LevelSet saved = levelSet;
    saved.name = savedLevelSetName(levelSet.name);
    return saved;
}

QString levelSetProblem(const LevelSet& levelSet) {
    QString problem = levelSetNameProblem(levelSet.name);
    if (!problem.isEmpty())
        return problem;
    return levelCountProblem(levelSet.levels.size());
}

} // namespace krv
