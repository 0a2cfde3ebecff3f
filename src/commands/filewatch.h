// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "fileidentity.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

namespace krv {

class Activity;
class LevelSetDocument;
class Prompts;

/**
 * Keeps track of the level file on disk: which version of it the editor loaded or saved last, and
 * whether another program has changed it since. Save asks before writing over such a change
 * (mayOverwrite()); while the editor runs, a change is noticed as it happens and, when the editor
 * has no unsaved changes, offered for reloading (offerReload()).
 *
 * The file is watched together with its folder: a program that saves by writing a new file and
 * renaming it over the old one leaves the watch on a file that is gone, and the folder's change
 * brings the watch onto the new file. The editor's own saves are remembered as they are made, so
 * they never count as another program's change.
 */
class LevelFileWatch : public QObject {
    Q_OBJECT

public:
    /** A change is looked at once the file has been left alone this long, in milliseconds. */
    static constexpr int defaultSettleTime = 200;

    /** Questions go to `prompts`, a reload shows `activity`'s progress; all must outlive this. */
    LevelFileWatch(LevelSetDocument& document, Prompts& prompts, Activity* activity = nullptr);

    /**
     * From now on `path` is the level file, which held `identity` when the editor last read or
     * wrote it; an empty path watches nothing.
     */
    void follow(const QString& path, const FileIdentity& identity);
    /** The file followed, and its version as the editor knows it. */
    const QString& path() const { return mPath; }
    const FileIdentity& identity() const { return mIdentity; }

    /**
     * Save's check before writing the level file at `path`: when another program has changed it
     * since it was loaded or saved, asks "NAME has been changed by another program since it was
     * loaded or saved. Overwrite it?". True when the save may go on: the file is unchanged, gone,
     * not the one followed, or the answer was Yes.
     */
    bool mayOverwrite(const QString& path) const;

    /**
     * With no unsaved changes, offers to reload the level file that another program changed:
     * Yes reads it anew (no undo across the reload), No keeps the editor's version and marks it
     * Modified, so that Save asks before writing over the other program's file. With unsaved
     * changes it asks nothing. Throws Error when the reload fails; the editor then keeps its
     * version, marked Modified.
     */
    void offerReload();

    /** Whether the file exists now and holds something other than the version known. */
    bool changedElsewhere() const;

    /** Looks at the file again once it has settled: for when a question could not be asked. */
    void checkLater();
    void setSettleTime(int milliseconds) { mSettle.setInterval(milliseconds); }

Q_SIGNALS:
    /** The followed file now holds something other than the version the editor knows. */
    void changedOnDisk();

private:
    void settle();
    void watchPaths();
    /** changedElsewhere(), giving the file's identity as it is now in `now`. */
    bool changedElsewhere(FileIdentity* now) const;

    LevelSetDocument& mDocument;
    Prompts& mPrompts;
    Activity* mActivity;
    QFileSystemWatcher mWatcher;
    QTimer mSettle;
    QString mPath;
    FileIdentity mIdentity;
};

} // namespace krv
