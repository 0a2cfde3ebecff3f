// SPDX-License-Identifier: GPL-2.0-or-later
#include "recoverycopy.h"

#include "filewatch.h"
#include "levelfile/fileerror.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "recoveryfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#if defined(__linux__)
#include <pthread.h>
#endif

namespace krv {

namespace {

/**
 * How often the window's thread looks for what the disk thread's work came to while it has some,
 * in milliseconds.
 */
constexpr int outcomeInterval = 20;

/**
 * Why the folder `folder` refuses copies, as a look at it tells without making or writing
 * anything: it, or the nearest folder above it that exists, is no folder, or may not be written.
 * Empty when nothing shows. Safe on either thread: it only looks.
 */
QString folderRefusal(const QString& folder) {
    QString existing = folder;
    while (!QFileInfo::exists(existing) && existing != QFileInfo(existing).path())
        existing = QFileInfo(existing).path();
    const QFileInfo info(existing);
    const QString shown = pathForMessage(existing);
    if (!info.isDir())
        return RecoveryCopy::tr("%1 is not a folder").arg(shown);
    if (info.isWritable() && info.isExecutable())
        return {};
    return existing == folder ? RecoveryCopy::tr("File access denied")
                              : RecoveryCopy::tr("%1 may not be written").arg(shown);
}

/** A name no other editor's copy has: the process and a random part, for reused process ids. */
QString newCopyName() {
    return QStringLiteral("%1-%2").arg(
        QString::number(QCoreApplication::applicationPid()),
        QStringLiteral("%1").arg(QRandomGenerator::global()->generate64(), 16, 16,
                                 QLatin1Char('0')));
}

} // namespace

RecoveryCopy::RecoveryCopy(const LevelSetDocument& document, const LevelFileWatch& watch,
                           const QString& folder, QObject* parent)
    : QObject(parent)
    , mDocument(document)
    , mWatch(watch)
    , mFolder(QDir(folder).absolutePath())
    , mPath(mFolder + u'/' + newCopyName() + recoveryCopySuffix)
    , mLock(recoveryLockPath(mPath)) {
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &RecoveryCopy::copyNow);
    connect(&document, &LevelSetDocument::modifiedChanged, this, &RecoveryCopy::documentChanged);
    mOutcomeTimer.setInterval(outcomeInterval);
    connect(&mOutcomeTimer, &QTimer::timeout, this, &RecoveryCopy::takeOutcome);

    if (document.isModified())
        documentChanged(true);
}

RecoveryCopy::~RecoveryCopy() {
    mTimer.stop();
    mOutcomeTimer.stop();
    if (mDiskThread.joinable()) {
        // The thread carries out the request it was handed, if any, before it ends.
        {
            const std::scoped_lock lock(mMutex);
            mEnding = true;
        }
        mRequestWaiting.notify_one();
        mDiskThread.join();
    }
    mLock.unlock();
}

RecoveryContents RecoveryCopy::contents() const {
    RecoveryContents contents;
    // What the document holds as stored: a ball text still being typed that is no number is not
    // in it (no level file could hold it), the level's last number is.
    contents.levelText = formatLevelText(mDocument.levelSet());
    contents.levelFile = mDocument.levelFile();
    if (!contents.levelFile.isEmpty() &&
        QFileInfo(contents.levelFile).absoluteFilePath() == mWatch.path())
        contents.identity = mWatch.identity();
    contents.time = QDateTime::currentDateTimeUtc();
    return contents;
}

void RecoveryCopy::documentChanged(bool modified) {
    if (!modified) {
        mTimer.stop();
        submit({true, {}}, false);
        return;
    }
    if (mTimer.isActive())
        return;
    // The first change after a quiet interval is copied at once; those that follow within the
    // interval wait for its end, so a burst of edits makes one copy a second.
    const qint64 since = mSinceCopy.isValid() ? mSinceCopy.elapsed() : qint64(mInterval);
    mTimer.start(int(std::clamp<qint64>(mInterval - since, 0, mInterval)));
}

std::optional<QByteArray> RecoveryCopy::copyBytes() {
    try {
        return recoveryCopyBytes(contents());
    } catch (const Error& error) {
        // Told, and tried again, as a copy that could not be written is.
        requestDone(false, tr("Unsaved work cannot be copied (%1)").arg(error.text()));
        return std::nullopt;
    }
}

void RecoveryCopy::copyNow() {
    if (!mDocument.isModified())
        return;
    const std::optional<QByteArray> bytes = copyBytes();
    if (!bytes)
        return;
    mSinceCopy.start();
    submit({false, *bytes}, false);
}

void RecoveryCopy::copyPendingNow() {
    if (!mTimer.isActive())
        return;
    mTimer.stop();
    copyNow();
}

bool RecoveryCopy::writeNow() {
    mTimer.stop();
    if (!mDocument.isModified())
        return submit({true, {}}, true).isEmpty();
    const std::optional<QByteArray> bytes = copyBytes();
    if (!bytes)
        return false;
    mSinceCopy.start();
    return submit({false, *bytes}, true).isEmpty();
}

void RecoveryCopy::discard() {
    mTimer.stop();
    submit({true, {}}, true);
}

void RecoveryCopy::waitForDisk() {
    std::unique_lock lock(mMutex);
    mRequestDone.wait(lock, [this] { return mDone == mSubmitted; });
}

QString RecoveryCopy::submit(Request request, bool wait) {
    std::unique_lock lock(mMutex);
    // A request not yet started is simply replaced: the disk thread takes the newest when it
    // is free, and a waiter for the replaced one is served by the one that replaced it.
    request.number = ++mSubmitted;
    const std::uint64_t number = request.number;
    mRequest = std::move(request);
    if (!mDiskThread.joinable())
        mDiskThread = std::thread([this] { runDisk(); });
    mRequestWaiting.notify_one();
    if (!mOutcomeTimer.isActive())
        mOutcomeTimer.start();
    if (!wait)
        return {};
    mRequestDone.wait(lock, [this, number] { return mDone >= number; });
    return mLastProblem;
}

void RecoveryCopy::runDisk() {
#if defined(__linux__)
    // The name the system shows for the thread, as for the threads Qt starts.
    pthread_setname_np(pthread_self(), "recovery copy");
#endif
    std::unique_lock lock(mMutex);
    for (;;) {
        mRequestWaiting.wait(lock, [this] { return mRequest || mEnding; });
        if (!mRequest)
            return;
        const Request request = std::move(*mRequest);
        mRequest.reset();
        lock.unlock();
        const QString problem = request.remove ? remove() : store(request.bytes);
        lock.lock();
        mDone = request.number;
        mLastProblem = problem;
        mOutcome = Outcome{request.remove, problem};
        mRequestDone.notify_all();
    }
}

void RecoveryCopy::takeOutcome() {
    std::optional<Outcome> outcome;
    {
        const std::scoped_lock lock(mMutex);
        outcome.swap(mOutcome);
        if (mDone == mSubmitted)
            mOutcomeTimer.stop();
    }
    if (outcome)
        requestDone(outcome->removal, outcome->problem);
}

void RecoveryCopy::requestDone(bool removal, const QString& problem) {
    // A copy removed because the work is saved puts nothing at risk, whatever came of it.
    if (removal || problem.isEmpty()) {
        if (!mProblem.isEmpty()) {
            mProblem.clear();
            Q_EMIT copyRestored();
        }
        return;
    }
    const bool first = mProblem.isEmpty();
    mProblem = problem;
    if (first)
        Q_EMIT copyFailed(problem);
    // Tried again at the next interval, not only at the next edit: the disk may have room again.
    if (mDocument.isModified() && !mTimer.isActive())
        mTimer.start(mInterval);
}

QString RecoveryCopy::copyProblem(const QString& cause) const {
    return tr("Unsaved work cannot be copied into the recovery folder %1 (%2)")
        .arg(pathForMessage(mFolder), cause);
}

void RecoveryCopy::checkFolder() {
    if (const QString cause = folderRefusal(mFolder); !cause.isEmpty())
        requestDone(false, copyProblem(cause));
}

QString RecoveryCopy::store(const QByteArray& bytes) {
    // Looked at first, so that nothing is made or narrowed where copies cannot go.
    if (const QString cause = folderRefusal(mFolder); !cause.isEmpty())
        return copyProblem(cause);
    if (!makeRecoveryFolder(mFolder))
        return copyProblem(tr("the folder cannot be made"));
    // The lock comes before the copy, so no other editor ever sees this copy unguarded.
    if (!mLock.isLocked() && !mLock.tryLock())
        return copyProblem(tr("its lock %1 cannot be made").arg(pathForMessage(mLock.path())));
    try {
        saveFileSafely(bytes, mPath, FileAccess::OwnerOnly);
    } catch (const FileError& error) {
        // The folder is named; the copy's own file name would tell the user nothing.
        return copyProblem(error.reason());
    } catch (const Error& error) {
        return copyProblem(error.text());
    }
    return {};
}

QString RecoveryCopy::remove() {
    if (QFileInfo::exists(mPath))
        QFile::remove(mPath);
    return {};
}

std::vector<std::unique_ptr<LeftCopy>>
RecoveryCopy::claimLeftCopies(QStringList* untestable) const {
    return krv::claimLeftCopies(mFolder, mPath, untestable);
}

int RecoveryCopy::moveLeftCopiesFrom(const QString& formerFolder) const {
    return moveLeftCopies(formerFolder, mFolder);
}

} // namespace krv
