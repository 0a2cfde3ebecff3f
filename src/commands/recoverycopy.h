// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "leftcopy.h"
#include "recoverycopyfile.h"
#include "runlock.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace krv {

class LevelSetDocument;
class LevelFileWatch;

/**
 * The recovery copy of one editor's unsaved work. While the document has unsaved changes, a copy
 * (RecoveryContents) is kept in the recovery folder, made at most about a second after a change:
 * the first change after a quiet second is copied at once, and the changes that follow within the
 * second are copied together at its end. The copy is made from a const view of the document and
 * written by a thread of its own through the safe save, so an edit never waits on the disk. Only
 * the newest state ever waits for the disk: on a slow disk, a state not yet written is replaced
 * by the next one, so the copy is never more than one write behind. It is removed as soon as the
 * document reaches a saved state. The folder is the user's alone (0700) and each copy 0600,
 * whoever made them.
 *
 * When a copy cannot be written (a full disk, a folder the user may not write), copyFailed() says
 * why, once, and the copy is tried again every interval until it is written (copyRestored()) or
 * the document is saved.
 *
 * Each editor's copy carries a name of its own and is guarded by a RunLock held for the whole
 * run, so that two editors keep two copies and never offer or touch each other's. A copy outlives
 * its editor only when the editor ends without the document reaching a saved state: killed,
 * ended by a signal, or its display lost.
 */
class RecoveryCopy : public QObject {
    Q_OBJECT

public:
    /** The longest a change waits to be copied, in milliseconds. */
    static constexpr int defaultInterval = 1000;

    /** Copies the work of `document`, with the file version known to `watch`, into `folder`. */
    RecoveryCopy(const LevelSetDocument& document, const LevelFileWatch& watch,
                 const QString& folder, QObject* parent = nullptr);
    /** Finishes what was handed to the disk and lets go of the lock; the copy itself stays. */
    ~RecoveryCopy() override;

    /** The path of this editor's copy. */
    const QString& path() const { return mPath; }
    const QString& folder() const { return mFolder; }

    /** The contents of a copy of the document as it is now. */
    RecoveryContents contents() const;
    /**
     * Copies the document now, when it has unsaved changes, and returns once the copy is on disk
     * (or removed, when it has none); false when it could not be written.
     */
    bool writeNow();
    /** Removes the copy and returns once it is gone: the user chose to lose the work. */
    void discard();
    /** Returns once everything handed to the disk has been done. */
    void waitForDisk();
    /** Whether a change is waiting to be copied. */
    bool isCopyPending() const { return mTimer.isActive(); }
    /**
     * Makes the waiting copy now, as the end of its interval would, handing it to the disk
     * without waiting for it; nothing when no copy is waiting. For tests, which need not sit
     * through the interval.
     */
    void copyPendingNow();

    /**
     * Claims the copies in the folder whose editors are gone (their lock is free), newest first.
     * Copies of editors still running are left alone; so are those whose lock this user cannot
     * test, named in `untestable` when it is given.
     */
    std::vector<std::unique_ptr<LeftCopy>> claimLeftCopies(QStringList* untestable = nullptr) const;
    /**
     * Moves the copies left in `formerFolder` (where an earlier version kept them) whose editors
     * are gone into this one's folder, so that they are offered as its own; returns how many.
     */
    int moveLeftCopiesFrom(const QString& formerFolder) const;

    void setInterval(int milliseconds) { mInterval = milliseconds; }

    /** Why the last copy could not be written; empty while copies are written. */
    const QString& problem() const { return mProblem; }

    /**
     * Looks at the folder before any copy is written, as the start does: when it, or the folder
     * above it that exists, is no folder or may not be written, this is told as a copy that
     * failed is (copyFailed()), so that the user knows before the first change.
     */
    void checkFolder();

Q_SIGNALS:
    /**
     * A copy could not be written, after the last one was (or none was tried): `problem` names
     * the folder and the cause. Copies keep being tried every interval.
     */
    void copyFailed(const QString& problem);
    /** Copies are written again, or no longer needed, after copyFailed(). */
    void copyRestored();

private:
    /** What the disk thread is asked to do next: write these bytes, or remove the copy. */
    struct Request {
        bool remove = false;
        QByteArray bytes;
        // Counts the requests handed over, so that a waiter knows when its own is done.
        std::uint64_t number = 0;
    };
    /** What the disk thread's last request came to, for the window's thread to tell. */
    struct Outcome {
        bool removal = false;
        QString problem;
    };

    void documentChanged(bool modified);
    /** The bytes of a copy of the document now; a failure is told as a copy not written is. */
    std::optional<QByteArray> copyBytes();
    void copyNow();
    /**
     * Hands `request` to the disk thread, in place of any request it has not started yet; with
     * `wait`, returns once it is done, giving the problem it met (empty when none).
     */
    QString submit(Request request, bool wait);
    /** The disk thread: carries out the requests handed over until the copy ends. */
    void runDisk();
    /** On the window's thread: tells what the disk thread's last request came to. */
    void takeOutcome();
    /** Back on the window's thread: what the disk thread's last request came to. */
    void requestDone(bool removal, const QString& problem);
    /** On the disk thread: the copy written through the safe save; the problem, or empty. */
    QString store(const QByteArray& bytes);
    /** The problem of a copy that `cause` keeps from the folder. */
    QString copyProblem(const QString& cause) const;
    QString remove();

    const LevelSetDocument& mDocument;
    const LevelFileWatch& mWatch;
    QString mFolder;
    QString mPath;
    int mInterval = defaultInterval;
    QTimer mTimer;
    QElapsedTimer mSinceCopy;
    // Looks for the disk thread's outcomes while it has work; the thread itself never touches
    // the window's thread's objects.
    QTimer mOutcomeTimer;
    // Used on the disk thread only, and after it has ended.
    RunLock mLock;

    // Shared by the two threads, under mMutex: the hand-off is the standard library's, so that
    // ThreadSanitizer sees every step of it.
    std::mutex mMutex;
    std::condition_variable mRequestWaiting;
    std::condition_variable mRequestDone;
    std::optional<Request> mRequest;
    std::uint64_t mSubmitted = 0;
    std::uint64_t mDone = 0;
    std::optional<Outcome> mOutcome;
    QString mLastProblem;
    bool mEnding = false;
    // Started with the first request: a session whose document is never changed needs no thread.
    std::thread mDiskThread;

    // The window's thread's view of the copies.
    QString mProblem;
};

} // namespace krv
