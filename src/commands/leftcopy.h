// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "runlock.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace krv {

/**
 * A recovery copy that an editor left behind when it ended without saving, claimed by this one:
 * while the claim lasts, no other editor offers or touches it. Letting go of the claim (or
 * destroying this) leaves the copy for the next start.
 */
class LeftCopy {
public:
    LeftCopy(QString path, std::unique_ptr<RunLock> lock);
    ~LeftCopy();
    LeftCopy(const LeftCopy&) = delete;
    LeftCopy& operator=(const LeftCopy&) = delete;

    const QString& path() const { return mPath; }
    /** The host whose editor made the copy, when it is not this one; empty otherwise. */
    QString otherHost() const;
    /** Lets go of the copy, which stays for the next start. */
    void release();
    /** Removes the copy, then lets go of it. */
    void discard();
    /** Renames the copy so that it is no longer offered, and gives its new path. */
    QString setAside();

private:
    QString mPath;
    std::unique_ptr<RunLock> mLock;
};

/**
 * Claims the copies in `folder` whose editors are gone (their lock is free), newest first, all but
 * the one at `ownPath`. Copies of editors still running are left alone, and so are those whose
 * lock this user cannot test (another user's): their paths go into `untestable` when it is given.
 * A copy that an editor on another host holds is claimed only once it has not changed for a day.
 */
std::vector<std::unique_ptr<LeftCopy>>
claimLeftCopies(const QString& folder, const QString& ownPath, QStringList* untestable = nullptr);

/**
 * Why the copies left in `folder` cannot be looked for: the folder exists but may not be read,
 * so claimLeftCopies() finds none there whatever it holds. Empty when it can be read or does not
 * exist.
 */
QString leftCopiesProblem(const QString& folder);

/**
 * Moves the copies left in `formerFolder` whose editors are gone into `folder`, made the user's
 * alone should it not exist yet; returns how many.
 */
int moveLeftCopies(const QString& formerFolder, const QString& folder);

} // namespace krv
