// SPDX-License-Identifier: GPL-2.0-or-later
#include "filewatch.h"

#include "activity.h"
#include "documentfiles.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "prompts.h"

#include <QDir>
#include <QFileInfo>

namespace krv {

namespace {

QString shownName(const QString& path) {
    return escapeForMessage(QFileInfo(path).fileName());
}

} // namespace

LevelFileWatch::LevelFileWatch(LevelSetDocument& document, Prompts& prompts, Activity* activity)
    : mDocument(document)
    , mPrompts(prompts)
    , mActivity(activity) {
    // A writer's burst of events (truncate, write, rename) is looked at once, when it is over.
    mSettle.setSingleShot(true);
    mSettle.setInterval(defaultSettleTime);
    connect(&mSettle, &QTimer::timeout, this, &LevelFileWatch::settle);
    connect(&mWatcher, &QFileSystemWatcher::fileChanged, this, &LevelFileWatch::checkLater);
    connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, &LevelFileWatch::checkLater);
}

void LevelFileWatch::follow(const QString& path, const FileIdentity& identity) {
    mSettle.stop();
    if (const QStringList watched = mWatcher.files() + mWatcher.directories(); !watched.isEmpty())
        mWatcher.removePaths(watched);
    mPath = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    mIdentity = identity;
    watchPaths();
}

void LevelFileWatch::watchPaths() {
    if (mPath.isEmpty())
        return;
    const QString folder = QFileInfo(mPath).absolutePath();
    if (!mWatcher.directories().contains(folder) && QFileInfo::exists(folder))
        mWatcher.addPath(folder);
    // Once replaced or removed, the file is no longer watched; the new one is, once it exists.
    if (!mWatcher.files().contains(mPath) && QFileInfo::exists(mPath))
        mWatcher.addPath(mPath);
}

void LevelFileWatch::checkLater() {
    if (!mPath.isEmpty())
        mSettle.start();
}

bool LevelFileWatch::changedElsewhere(FileIdentity* now) const {
    if (mPath.isEmpty() || !mIdentity.exists)
        return false;
    *now = identityOfFile(mPath);
    return now->exists && !sameContent(mIdentity, *now);
}

bool LevelFileWatch::changedElsewhere() const {
    FileIdentity now;
    return changedElsewhere(&now);
}

void LevelFileWatch::settle() {
    watchPaths();
    if (changedElsewhere())
        Q_EMIT changedOnDisk();
}

bool LevelFileWatch::mayOverwrite(const QString& path) const {
    // A file the editor does not know a version of (a new name, a deleted file) is simply written.
    if (path.isEmpty() || QFileInfo(path).absoluteFilePath() != mPath)
        return true;
    FileIdentity now;
    if (!changedElsewhere(&now)) {
        // A file gone from a folder that now lies on another device is most likely on a disk
        // that is no longer mounted: the save would land in the bare mount point.
        if (mIdentity.exists && !now.exists && movedToAnotherDevice(mPath, mIdentity)) {
            return mPrompts.confirm(
                tr("%1 is no longer where it was loaded or saved: its folder %2 is "
                   "now on another disk, which happens when the disk is not mounted. "
                   "Save it there anyway?")
                    .arg(shownName(path), pathForMessage(QFileInfo(mPath).absolutePath())));
        }
        return true;
    }
    return mPrompts.confirm(tr("%1 has been changed by another program since it was "
                               "loaded or saved. Overwrite it?")
                                .arg(shownName(path)));
}

void LevelFileWatch::offerReload() {
    // The file must still be the editor's level file; with unsaved changes, Save asks instead.
    if (mPath.isEmpty() || QFileInfo(mDocument.levelFile()).absoluteFilePath() != mPath ||
        mDocument.isModified())
        return;
    FileIdentity now;
    if (!changedElsewhere(&now))
        return;
    const QString path = mDocument.levelFile();
    if (!mPrompts.confirm(
            tr("%1 has been changed by another program. Reload it?").arg(shownName(path)))) {
        // The editor's version differs from the file now: it is unsaved work.
        mDocument.setModified(true);
        return;
    }
    try {
        const LevelFileContents read = loadDocument(mDocument, path, mActivity);
        // As Load: a calculator file is not the file Save writes to.
        if (read.calculatorFile) {
            mDocument.setLevelFile(QString());
            follow(QString(), FileIdentity());
        } else {
            follow(path, now);
        }
    } catch (...) {
        mDocument.setModified(true);
        throw;
    }
    mDocument.setModified(false);
    if (mActivity)
        mActivity->announce(tr("Level %1 loaded").arg(shownName(path)));
}

} // namespace krv
