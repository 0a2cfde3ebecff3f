// SPDX-License-Identifier: GPL-2.0-or-later
#include "recoverycopy.h"

#include "filewatch.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace krv {

namespace {

/** A name no other editor's copy has: the process and a random part, for reused process ids. */
QString newCopyName() {
    return QStringLiteral("%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

} // namespace

RecoveryCopy::RecoveryCopy(const LevelSetDocument& document, const LevelFileWatch& watch,
                           const QString& folder, QObject* parent)
    : QObject(parent)
    , mDocument(document)
    , mWatch(watch)
    , mFolder(QDir(folder).absolutePath())
    , mPath(mFolder + u'/' + newCopyName() + recoveryCopySuffix)
    , mDisk(new QObject)
    , mLock(recoveryLockPath(mPath)) {
    mTimer.setSingleShot(true);
    connect(&mTimer, &QTimer::timeout, this, &RecoveryCopy::copyNow);
    connect(&document, &LevelSetDocument::modifiedChanged, this, &RecoveryCopy::documentChanged);

    mDiskThread.setObjectName(QStringLiteral("recovery copy"));

    if (document.isModified())
        documentChanged(true);
}

RecoveryCopy::~RecoveryCopy() {
    mTimer.stop();
    waitForDisk();
    if (mDiskThread.isRunning()) {
        // The thread's end deletes mDisk.
        mDiskThread.quit();
        mDiskThread.wait();
    } else {
        delete mDisk;
    }
    mLock.unlock();
}

RecoveryContents RecoveryCopy::contents() const {
    RecoveryContents contents;
    // What the document holds as stored: a ball text still being typed that is no number is not
    // in it (no level file could hold it), the level's last number is.
    contents.levelText = levelFileText(mDocument.levelSet());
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
        requestDone(false, QStringLiteral("Unsaved work cannot be copied (%1)").arg(error.text()));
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
    // Nothing was handed to a thread that has not started.
    if (mDiskThread.isRunning())
        onDisk([] {}, true);
}

QString RecoveryCopy::submit(Request request, bool wait) {
    bool waiting = false;
    {
        const QMutexLocker locker(&mRequestMutex);
        waiting = mRequest.has_value();
        mRequest = std::move(request);
    }
    // A request not yet started is simply replaced: it is carried out by the job already on its
    // way. One waited for gets a job of its own to wait on, which finds it done or does it.
    if (wait || !waiting)
        onDisk([this] { runRequest(); }, wait);
    if (!wait)
        return {};
    const QMutexLocker locker(&mRequestMutex);
    return mLastProblem;
}

void RecoveryCopy::onDisk(const std::function<void()>& job, bool wait) {
    if (!mDiskThread.isRunning()) {
        mDisk->moveToThread(&mDiskThread);
        connect(&mDiskThread, &QThread::finished, mDisk, &QObject::deleteLater);
        mDiskThread.start();
    }
    // One thread does every write and removal, in the order they were handed over.
    QMetaObject::invokeMethod(mDisk, job,
                              wait ? Qt::BlockingQueuedConnection : Qt::QueuedConnection);
}

void RecoveryCopy::runRequest() {
    std::optional<Request> request;
    {
        const QMutexLocker locker(&mRequestMutex);
        request.swap(mRequest);
    }
    if (!request)
        return;
    const QString problem = request->remove ? remove() : store(request->bytes);
    {
        const QMutexLocker locker(&mRequestMutex);
        mLastProblem = problem;
    }
    // Told on the window's thread, where `this` lives; dropped should it be gone by then.
    QMetaObject::invokeMethod(
        this, [this, removal = request->remove, problem] { requestDone(removal, problem); },
        Qt::QueuedConnection);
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

QString RecoveryCopy::store(const QByteArray& bytes) {
    const QString folder = QDir::toNativeSeparators(mFolder);
    const auto problem = [&folder](const QString& cause) {
        return QStringLiteral("Unsaved work cannot be copied into the recovery folder %1 (%2)")
            .arg(escapeForMessage(folder), cause);
    };
    if (!makeRecoveryFolder(mFolder)) {
        // The nearest folder that exists is the one that refused.
        QString parent = mFolder;
        while (!QFileInfo::exists(parent) && parent != QFileInfo(parent).path())
            parent = QFileInfo(parent).path();
        const QFileInfo refused(parent);
        const QString shown = escapeForMessage(QDir::toNativeSeparators(parent));
        if (!refused.isDir())
            return problem(QStringLiteral("%1 is not a folder").arg(shown));
        if (!refused.isWritable())
            return problem(QStringLiteral("%1 may not be written").arg(shown));
        return problem(QStringLiteral("the folder cannot be made"));
    }
    if (!QFileInfo(mFolder).isWritable())
        return problem(QStringLiteral("File access denied"));
    // The lock comes before the copy, so no other editor ever sees this copy unguarded.
    if (!mLock.isLocked() && !mLock.tryLock())
        return problem(QStringLiteral("its lock %1 cannot be made")
                           .arg(escapeForMessage(QDir::toNativeSeparators(mLock.path()))));
    try {
        saveFileSafely(bytes, mPath, FileAccess::OwnerOnly);
    } catch (const Error& error) {
        return problem(error.text());
    }
    return {};
}

QString RecoveryCopy::remove() {
    if (QFileInfo::exists(mPath))
        QFile::remove(mPath);
    return {};
}

std::vector<std::unique_ptr<LeftCopy>> RecoveryCopy::claimLeftCopies() const {
    return krv::claimLeftCopies(mFolder, mPath);
}

int RecoveryCopy::moveLeftCopiesFrom(const QString& formerFolder) const {
    return moveLeftCopies(formerFolder, mFolder);
}

} // namespace krv
