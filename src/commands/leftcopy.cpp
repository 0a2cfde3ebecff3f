// SPDX-License-Identifier: GPL-2.0-or-later
#include "leftcopy.h"

#include "activity.h"
#include "filewatch.h"
#include "levelfile/fileerror.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/readfile.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "model/prompts.h"
#include "recoverycopy.h"
#include "recoverycopyfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace krv {

LeftCopy::LeftCopy(QString path, std::unique_ptr<RunLock> lock)
    : mPath(std::move(path))
    , mLock(std::move(lock)) {}

LeftCopy::~LeftCopy() {
    release();
}

QString LeftCopy::otherHost() const {
    return mLock ? mLock->otherHost() : QString();
}

void LeftCopy::release() {
    if (mLock)
        mLock->unlock();
}

void LeftCopy::discard() {
    QFile::remove(mPath);
    release();
}

QString LeftCopy::setAside() {
    const QString base = mPath.chopped(recoveryCopySuffix.size());
    QString aside = base + QStringLiteral(".damaged");
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + QStringLiteral("-%1").arg(n) + QStringLiteral(".damaged");
    // Should even the rename fail, the copy stays where it is: it is never removed unread.
    QString kept = QFile::rename(mPath, aside) ? aside : mPath;
    release();
    return kept;
}

std::vector<std::unique_ptr<LeftCopy>>
claimLeftCopies(const QString& folder, const QString& ownPath, QStringList* untestable) {
    // An editor on another host writes its copy at least once a day while it has work.
    const QDateTime abandoned = QDateTime::currentDateTimeUtc().addDays(-1);
    // Newest first, by when each copy was written.
    const QFileInfoList found = QDir(folder).entryInfoList({QLatin1Char('*') + recoveryCopySuffix},
                                                           QDir::Files, QDir::Time);
    std::vector<std::unique_ptr<LeftCopy>> claimed;
    for (const QFileInfo& info : found) {
        const QString path = info.absoluteFilePath();
        if (path == ownPath)
            continue;
        auto lock = std::make_unique<RunLock>(recoveryLockPath(path));
        // Free only when its editor is gone, whatever process now has its number.
        bool free = lock->tryLock();
        if (!free && lock->isUntestable() && untestable)
            untestable->append(path);
        if (!free && !lock->otherHost().isEmpty() && info.lastModified() < abandoned)
            free = lock->tryLock(RunLock::OtherHosts::Taken);
        if (free)
            claimed.push_back(std::make_unique<LeftCopy>(path, std::move(lock)));
    }
    return claimed;
}

QString leftCopiesProblem(const QString& folder) {
    const QFileInfo info(folder);
    if (!info.isDir() || (info.isReadable() && info.isExecutable()))
        return {};
    return QCoreApplication::translate("krv::LeftCopy",
                                       "The recovery folder %1 may not be read: work that an "
                                       "editor left there when it ended unexpectedly cannot be "
                                       "offered")
        .arg(pathForMessage(folder));
}

int moveLeftCopies(const QString& formerFolder, const QString& folder) {
    const QDir former(formerFolder);
    if (!former.exists() || QDir(formerFolder).absolutePath() == QDir(folder).absolutePath())
        return 0;
    int moved = 0;
    const QStringList copies =
        former.entryList({QLatin1Char('*') + recoveryCopySuffix}, QDir::Files);
    for (const QString& name : copies) {
        const QString path = former.filePath(name);
        RunLock lock(recoveryLockPath(path));
        // A copy whose editor still runs stays with it.
        if (!lock.tryLock())
            continue;
        if (!makeRecoveryFolder(folder))
            return moved;
        if (QFile::rename(path, QDir(folder).filePath(name)))
            ++moved;
    }
    // The former folders go once they are empty; what stays in them is left alone.
    QDir().rmdir(formerFolder);
    QDir().rmdir(QFileInfo(formerFolder).path());
    return moved;
}

namespace {

/**
 * What the copy holds, told apart from other copies: the file it belongs to or a new set, the
 * set's name and how many levels it has.
 */
QString workDescription(const RecoveryContents& contents, const LevelSet& levelSet) {
    const qsizetype count = levelSet.levels.size();
    const QString levels =
        QCoreApplication::translate("krv::LeftCopy", "%n levels", nullptr, int(count));
    const QString name = quoteForMessage(savedLevelSetName(levelSet.name));
    if (contents.levelFile.isEmpty())
        return QCoreApplication::translate("krv::LeftCopy", "a new level set \"%1\" with %2")
            .arg(name, levels);
    return QCoreApplication::translate("krv::LeftCopy", "%1 (level set \"%2\" with %3)")
        .arg(pathForMessage(contents.levelFile), name, levels);
}

QString recoveryQuestion(const RecoveryContents& contents, const LevelSet& levelSet) {
    // The time as the user's locale writes a date and time, in the user's time zone.
    const QString time = QLocale().toString(contents.time.toLocalTime(), QLocale::ShortFormat);
    return QCoreApplication::translate(
               "krv::LeftCopy", "The editor was closed unexpectedly while %1 had unsaved changes. "
                                "They were copied at %2.\r\n\r\nRecover them?")
        .arg(workDescription(contents, levelSet), time);
}

} // namespace

bool offerLeftCopy(LeftCopy& copy, LevelSetDocument& document, Activity& activity, Prompts& prompts,
                   LevelFileWatch& watch, RecoveryCopy& own) {
    RecoveryContents contents;
    LevelFileContents levels;
    const QString name = pathForMessage(copy.path());
    try {
        contents = parseRecoveryCopy(readFileBytes(copy.path()));
        levels = parseLevelText(contents.levelText);
        if (!levels.settingsLineFound)
            throw Error(QCoreApplication::translate("krv::LeftCopy", "it holds no level data"));
        if (const QString problem = levelSetProblem(levels.levels); !problem.isEmpty())
            throw Error(problem);
    } catch (const FileError& error) {
        // Not damaged, only not this user's to read: it stays for whoever may read it.
        copy.release();
        throw Error(QCoreApplication::translate(
                        "krv::LeftCopy",
                        "The recovery copy %1 cannot be read (%2); it is left where it "
                        "is")
                        .arg(name, error.reason()));
    } catch (const Error& error) {
        const QString aside = copy.setAside();
        throw Error(QCoreApplication::translate(
                        "krv::LeftCopy",
                        "The recovery copy %1 cannot be read (%2); it has been kept "
                        "as %3")
                        .arg(name, error.text(), pathForMessage(aside)));
    }

    QString question = recoveryQuestion(contents, levels.levels);
    if (const QString host = copy.otherHost(); !host.isEmpty()) {
        question += QCoreApplication::translate(
                        "krv::LeftCopy", "\r\n\r\nThe copy was made by an editor on %1, which has "
                                         "not changed it for a day; make sure it is no longer open "
                                         "there.")
                        .arg(escapeForMessage(host));
    }
    switch (prompts.askRecover(question)) {
    case Prompts::RecoveryAnswer::Keep:
        copy.release();
        return false;
    case Prompts::RecoveryAnswer::Discard:
        copy.discard();
        return false;
    case Prompts::RecoveryAnswer::Recover:
        break;
    }

    document.adoptLevelSet(levels.levels, levels.nameLineFound);
    document.setModified(true);
    document.setLevelFile(contents.levelFile);
    watch.follow(contents.levelFile, contents.identity);
    activity.announce(QCoreApplication::translate("krv::LeftCopy", "unsaved work recovered"));
    // The left copy goes only once this editor's copy of the same work is on disk.
    if (own.writeNow())
        copy.discard();
    else
        copy.release();
    return true;
}

} // namespace krv
