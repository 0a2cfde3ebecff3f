// SPDX-License-Identifier: GPL-2.0-or-later
#include "leftcopy.h"

#include "model/messagetext.h"
#include "recoveryfolder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace krv {

// Finds recovery copies whose editors have ended, holds each through its lock, and brings its work
// back into the document if the user agrees. claimLeftCopies() pairs each copy with a lock already
// taken; offerLeftCopy() then reads the copy, asks, and ends the claim through release(),
// discard() or setAside(). The claim lasts no longer than the LeftCopy object, whose destructor
// releases it. moveLeftCopies() takes the same locks while it brings copies over from another
// folder, so it has to run before claimLeftCopies() if those copies are to be offered too.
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

// The file goes while the lock is still held; unlocking first would let another editor claim the
// copy and offer work that is about to vanish.
void LeftCopy::discard() {
    QFile::remove(mPath);
    release();
}

// Expects a path ending in recoveryCopySuffix, as the search in claimLeftCopies() ensures. A copy
// named "12-ab" before its suffix becomes "12-ab.damaged", or "12-ab-2.damaged" when that name is
// taken, then "12-ab-3.damaged".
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
    // Compared as absolute paths, so a relative and an absolute spelling of one folder count as
    // the same and nothing is moved onto itself.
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
        // Made only once there is a copy to move, so a former folder without any creates nothing.
        // On failure the remaining copies stay where they are and the former folders are not
        // touched.
        if (!makeRecoveryFolder(folder))
            return moved;
        // QFile::rename() does not replace an existing file: a copy whose name is taken in the new
        // folder stays behind and is not counted.
        if (QFile::rename(path, QDir(folder).filePath(name)))
            ++moved;
    }
    // The former folders go once they are empty; what stays in them is left alone.
    QDir().rmdir(formerFolder);
    QDir().rmdir(QFileInfo(formerFolder).path());
    return moved;
}

} // namespace krv
