// SPDX-License-Identifier: GPL-2.0-or-later
#include "recoverycopy.h"

#include "activity.h"
#include "filewatch.h"
#include "levelfile/fileerror.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/readfile.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "model/messagetext.h"
#include "model/prompts.h"
#include "usersettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace krv {

namespace {

const QByteArray signature = "KRV recovery copy 1";
const QString copySuffix = QStringLiteral(".recovery");
const QString lockSuffix = QStringLiteral(".lock");
const QString damagedSuffix = QStringLiteral(".damaged");

/** A name no other editor's copy has: the process and a random part, for reused process ids. */
QString newCopyName() {
    return QStringLiteral("%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

QString lockPathOf(const QString& copyPath) {
    return copyPath.chopped(copySuffix.size()) + lockSuffix;
}

} // namespace

QByteArray recoveryCopyBytes(const RecoveryContents& contents) {
    QByteArray out = signature + '\n';
    out += "file: " + QUrl::toPercentEncoding(contents.levelFile, "/") + '\n';
    out += "identity: " + contents.identity.toText() + '\n';
    out += "time: " + contents.time.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n';
    out += '\n';
    out += contents.levelText;
    return out;
}

RecoveryContents parseRecoveryCopy(const QByteArray& bytes) {
    RecoveryContents contents;
    qsizetype at = 0;
    int lineNumber = 0;
    const auto nextLine = [&]() {
        const qsizetype end = bytes.indexOf('\n', at);
        ++lineNumber;
        if (end < 0)
            throw Error(QStringLiteral("the copy ends within its header"), lineNumber);
        const QByteArray line = bytes.mid(at, end - at);
        at = end + 1;
        return line;
    };
    const auto field = [&](const char* key) {
        const QByteArray line = nextLine();
        const QByteArray prefix = QByteArray(key) + ": ";
        if (!line.startsWith(prefix))
            throw Error(QStringLiteral("\"%1:\" expected").arg(QLatin1String(key)), lineNumber);
        return line.mid(prefix.size());
    };

    if (nextLine() != signature)
        throw Error(QStringLiteral("this is no recovery copy of this editor"), lineNumber);
    contents.levelFile = QUrl::fromPercentEncoding(field("file"));
    const QByteArray identity = field("identity");
    try {
        contents.identity = FileIdentity::fromText(identity);
    } catch (const Error& error) {
        throw Error(error.message(), lineNumber);
    }
    contents.time = QDateTime::fromString(QString::fromLatin1(field("time")), Qt::ISODateWithMs);
    // The copy is written with its time in UTC, and the ISO form holds only the years 1 to 9999:
    // a time whose offset takes it past them (9999-12-31T23:00:00-14:00) could not be written
    // and read again, so it is refused here as well.
    const int utcYear = contents.time.toUTC().date().year();
    if (!contents.time.isValid() || utcYear < 1 || utcYear > 9999)
        throw Error(QStringLiteral("the time of the copy is not readable"), lineNumber);
    if (!nextLine().isEmpty())
        throw Error(QStringLiteral("an empty line expected after the header"), lineNumber);
    contents.levelText = bytes.mid(at);
    return contents;
}

QString defaultRecoveryFolder() {
    return UserSettings::dataFolder() + QStringLiteral("/recovery");
}

QString formerRecoveryFolder() {
    // Named after the program's title, as the application's own data folder once was.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/KRV - Karvelin Level Editor/recovery");
}

// --- a copy left behind ------------------------------------------------------------------------

LeftCopy::LeftCopy(QString path, std::unique_ptr<RunLock> lock)
    : mPath(std::move(path))
    , mLock(std::move(lock)) {}

LeftCopy::~LeftCopy() {
    release();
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
    const QString base = mPath.chopped(copySuffix.size());
    QString aside = base + damagedSuffix;
    for (int n = 2; QFileInfo::exists(aside); ++n)
        aside = base + QStringLiteral("-%1").arg(n) + damagedSuffix;
    // Should even the rename fail, the copy stays where it is: it is never removed unread.
    const QString kept = QFile::rename(mPath, aside) ? aside : mPath;
    release();
    return kept;
}

// --- this editor's copy ------------------------------------------------------------------------

RecoveryCopy::RecoveryCopy(const LevelSetDocument& document, const LevelFileWatch& watch,
                           const QString& folder, QObject* parent)
    : QObject(parent)
    , mDocument(document)
    , mWatch(watch)
    , mFolder(QDir(folder).absolutePath())
    , mPath(mFolder + u'/' + newCopyName() + copySuffix)
    , mDisk(new QObject)
    , mLock(lockPathOf(mPath)) {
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

void RecoveryCopy::copyNow() {
    if (!mDocument.isModified())
        return;
    QByteArray bytes;
    try {
        bytes = recoveryCopyBytes(contents());
    } catch (const Error& error) {
        qWarning("recovery copy not made: %s", qPrintable(error.text()));
        return;
    }
    mSinceCopy.start();
    submit({false, bytes}, false);
}

bool RecoveryCopy::writeNow() {
    mTimer.stop();
    if (!mDocument.isModified())
        return submit({true, {}}, true).isEmpty();
    QByteArray bytes;
    try {
        bytes = recoveryCopyBytes(contents());
    } catch (const Error& error) {
        qWarning("recovery copy not made: %s", qPrintable(error.text()));
        return false;
    }
    mSinceCopy.start();
    return submit({false, bytes}, true).isEmpty();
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
    if (!QFileInfo::exists(mFolder) && !QDir().mkpath(mFolder)) {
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
    // The copies hold the user's work: the folder is the user's alone, whoever made it.
    constexpr QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    constexpr QFileDevice::Permissions asShown =
        ownerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    if ((QFileInfo(mFolder).permissions() & ~asShown) != 0)
        QFile::setPermissions(mFolder, ownerOnly);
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

int RecoveryCopy::moveLeftCopiesFrom(const QString& formerFolder) const {
    const QDir former(formerFolder);
    if (!former.exists() || QDir(formerFolder).absolutePath() == mFolder)
        return 0;
    int moved = 0;
    const QStringList copies = former.entryList({QLatin1Char('*') + copySuffix}, QDir::Files);
    for (const QString& name : copies) {
        const QString path = former.filePath(name);
        RunLock lock(lockPathOf(path));
        // A copy whose editor still runs stays with it.
        if (!lock.tryLock())
            continue;
        if (!QFileInfo::exists(mFolder) &&
            (!QDir().mkpath(mFolder) ||
             !QFile::setPermissions(mFolder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ExeOwner)))
            return moved;
        if (QFile::rename(path, QDir(mFolder).filePath(name)))
            ++moved;
    }
    // The former folders go once they are empty; what stays in them is left alone.
    QDir().rmdir(formerFolder);
    QDir().rmdir(QFileInfo(formerFolder).path());
    return moved;
}

std::vector<std::unique_ptr<LeftCopy>> RecoveryCopy::claimLeftCopies() const {
    const QDir folder(mFolder);
    // Newest first, by when each copy was written.
    const QFileInfoList found =
        folder.entryInfoList({QLatin1Char('*') + copySuffix}, QDir::Files, QDir::Time);
    std::vector<std::unique_ptr<LeftCopy>> claimed;
    for (const QFileInfo& info : found) {
        const QString path = info.absoluteFilePath();
        if (path == mPath)
            continue;
        auto lock = std::make_unique<RunLock>(lockPathOf(path));
        // Free only when its editor is gone, whatever process now has its number.
        if (lock->tryLock())
            claimed.push_back(std::make_unique<LeftCopy>(path, std::move(lock)));
    }
    return claimed;
}

// --- offering a left copy ----------------------------------------------------------------------

namespace {

QString recoveryQuestion(const RecoveryContents& contents) {
    const QString work = contents.levelFile.isEmpty()
                             ? QStringLiteral("a new level set")
                             : escapeForMessage(QDir::toNativeSeparators(contents.levelFile));
    return QStringLiteral("The editor was closed unexpectedly while %1 had unsaved changes. "
                          "They were copied at %2.\r\n\r\nRecover them?")
        .arg(work, contents.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

} // namespace

bool offerLeftCopy(LeftCopy& copy, LevelSetDocument& document, Activity& activity, Prompts& prompts,
                   LevelFileWatch& watch, RecoveryCopy& own) {
    RecoveryContents contents;
    LevelFileContents levels;
    const QString name = escapeForMessage(QDir::toNativeSeparators(copy.path()));
    try {
        contents = parseRecoveryCopy(readFileBytes(copy.path()));
        levels = parseLevelFile(contents.levelText);
        if (!levels.settingsLineFound)
            throw Error(QStringLiteral("it holds no level data"));
        if (const QString problem = levelSetProblem(levels.levels); !problem.isEmpty())
            throw Error(problem);
    } catch (const FileError& error) {
        // Not damaged, only not this user's to read: it stays for whoever may read it.
        copy.release();
        throw Error(QStringLiteral("The recovery copy %1 cannot be read (%2); it is left where it "
                                   "is")
                        .arg(name, error.text()));
    } catch (const Error& error) {
        const QString aside = copy.setAside();
        throw Error(
            QStringLiteral("The recovery copy %1 cannot be read (%2); it has been kept "
                           "as %3")
                .arg(name, error.text(), escapeForMessage(QDir::toNativeSeparators(aside))));
    }

    switch (prompts.askRecover(recoveryQuestion(contents))) {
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
    activity.announce(QStringLiteral("unsaved work recovered"));
    // The left copy goes only once this editor's copy of the same work is on disk.
    if (own.writeNow())
        copy.discard();
    else
        copy.release();
    return true;
}

} // namespace krv
