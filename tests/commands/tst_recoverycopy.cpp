// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/recoverycopy.h"
#include "commands/recoveryfolder.h"
#include "commands/recoveryoffer.h"
#include "commandsetup.h"
#include "englishplurals.h"
#include "levelfile/levelfilewriter.h"
#include "lockprobe.h"
#include "model/error.h"
#include "model/levelsetdocument.h"
#include "testfiles.h"
#include "testlevelset.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include "smalltmpfs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace krv;
using krv::test::CommandSetup;
using krv::test::levelSet;
using krv::test::lockHolder;
using krv::test::lockIsHeld;
using krv::test::readBytes;
using krv::test::writeBytes;
#ifndef Q_OS_WIN
using krv::test::SmallTmpfs;
#endif
using RecoveryAnswer = krv::Prompts::RecoveryAnswer;

namespace {

RecoveryContents readCopy(const QString& path) {
    return parseRecoveryCopy(readBytes(path));
}

// Cuts the current UTC time to the whole minute before going back: 15:47:33 with 5 gives 15:42:00.
// Going back by addSecs() also crosses midnight correctly, so 00:03 with 5 gives 23:58 of the day
// before.
QDateTime copyTime(int minutesAgo) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return QDateTime(now.date(), QTime(now.time().hour(), now.time().minute()), Qt::UTC)
        .addSecs(-60 * minutesAgo);
}

QString shownTime(const QDateTime& time) {
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

// Both values go into one arg() call. With two chained calls, a "%2" within the file path would be
// replaced by the time.
QString question(const QString& work, const QDateTime& time) {
    return QStringLiteral("recover: The editor was closed unexpectedly while %1 had unsaved "
                          "changes. They were copied at %2.\r\n\r\nRecover them?")
        .arg(work, shownTime(time));
}

/** The variable that makes this program a process holding the RunLock it names. */
constexpr char holdLockVariable[] = "KRV_TEST_HOLD_LOCK";

} // namespace

class TestRecoveryCopy : public QObject {
    Q_OBJECT

public:
    /**
     * Run with KRV_TEST_HOLD_LOCK, the program is another editor's process: it takes the RunLock
     * on the lock file named, says "held", and keeps it until it is killed or its input ends.
     */
    static void initMain() {
        const QString lockFile = qEnvironmentVariable(holdLockVariable);
        if (lockFile.isEmpty())
            return;
        {
            RunLock lock(lockFile);
            std::puts(lock.tryLock() ? "held" : "not held");
            std::fflush(stdout);
            while (std::getchar() != EOF) {
            }
        }
        std::exit(0);
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void format_data();
    void format();
    void damagedCopyIsSetAside_data();
    void damagedCopyIsSetAside();
    void copyFollowsTheDocument_data();
    void copyFollowsTheDocument();
    void burstsMakeOneCopyASecond();
    void copyLeavesTheDocumentAlone();
    void twoEditorsKeepTheirOwnCopies();
    void lockOfAnotherProcess_data();
    void lockOfAnotherProcess();
    void answers_data();
    void answers();
    void questionTellsCopiesApart_data();
    void questionTellsCopiesApart();
    void recoveredFileChangedSinceAsksOnSave();
    void failedCopiesAreToldAndTriedAgain_data();
    void failedCopiesAreToldAndTriedAgain();
    void folderLookedAtBeforeAnyCopy_data();
    void folderLookedAtBeforeAnyCopy();
    void folderAndCopiesAreTheUsersAlone();
    void slowDiskKeepsOneCopyWaiting();
    void anotherUsersFiles_data();
    void anotherUsersFiles();

private:
    QString path(const QString& name) const { return mDir->filePath(name); }
    QString folder() const { return path(QStringLiteral("recovery")); }
    /** The lock of the copy another user left in anotherUsersFiles. */
    QString lockPath() const { return folder() + QStringLiteral("/1-00000000000000aa.lock"); }
    /** A copy left in the folder by an editor that is gone; returns its path. */
    QString leaveCopy(const QString& name, const RecoveryContents& contents);

    // Declared first so that it is destroyed last: the setup and the copy work with paths inside
    // it.
    std::unique_ptr<QTemporaryDir> mDir;
    CommandSetup mSetup;
    // Built on the document and the file watch of mSetup, so it is made after them and released
    // before them.
    std::unique_ptr<RecoveryCopy> mCopy;
};

// The question counts the levels as the user reads it: "with 1 level".
void TestRecoveryCopy::initTestCase() {
    QVERIFY(krv::test::installEnglishPlurals());
}

void TestRecoveryCopy::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mSetup.make(path(QStringLiteral("app/")));
    mCopy = std::make_unique<RecoveryCopy>(*mSetup.document, mSetup.context->fileWatch(), folder());
}

void TestRecoveryCopy::cleanup() {
    // Comes first because it needs mSetup as the test left it, which the resets below empty.
    VERIFY_ANSWERS_USED(mSetup);
    // The order is the reverse of init(): the copy goes before the document it follows, and the
    // folder goes last.
    mCopy.reset();
    mSetup.reset();
    mDir.reset();
}

// Writes the file directly, without a RecoveryCopy, so nothing holds it and it can be claimed. A
// failed write only warns, because QVERIFY returns without a value and cannot be used in a
// function that returns one; the test then fails where it claims the copy.
QString TestRecoveryCopy::leaveCopy(const QString& name, const RecoveryContents& contents) {
    QDir().mkpath(folder());
    QString copy = folder() + u'/' + name + QStringLiteral(".recovery");
    if (!writeBytes(copy, recoveryCopyBytes(contents)))
        qWarning("the copy could not be written");
    return copy;
}

void TestRecoveryCopy::format_data() {
    QTest::addColumn<QString>("levelFile");
    QTest::addColumn<bool>("withIdentity");
    QTest::addColumn<bool>("withHash");
    QTest::newRow("a new level set") << QString() << false << false;
    QTest::newRow("a file") << "/home/user/castle.z80" << true << true;
    // The file is known by its size, time, device and inode alone; the missing hash has to survive
    // the round trip as missing.
    QTest::newRow("a file that could not be hashed") << "/home/user/castle.z80" << true << false;
    // The line break would split the header's file line if it were written as it is, and the
    // percent signs would be misread if an escape used them without escaping them too.
    QTest::newRow("a name with spaces, percent signs, a line break and accents")
        << QStringLiteral("/tmp/my 100% \nlev\u00e9ls:\u00fc.z80") << true << true;
}

void TestRecoveryCopy::format() {
    QFETCH(QString, levelFile);
    QFETCH(bool, withIdentity);
    QFETCH(bool, withHash);
    RecoveryContents contents;
    contents.levelText = formatLevelText(levelSet(QStringLiteral("castle"), 3));
    contents.levelFile = levelFile;
    if (withIdentity) {
        contents.identity.exists = true;
        contents.identity.size = 1234;
        contents.identity.modifiedNs = 1765800000123456789;
        contents.identity.device = 2049;
        contents.identity.inode = 98765;
        if (withHash)
            contents.identity.hash = QByteArray(32, '\xab');
    }
    contents.time = QDateTime(QDate(2026, 12, 15), QTime(15, 47, 0, 123), Qt::UTC);
    const QByteArray bytes = recoveryCopyBytes(contents);
    // The header is one line a field: the level text follows the empty line untouched.
    QVERIFY(bytes.endsWith("\n\n" + contents.levelText));
    QCOMPARE(bytes.count('\n'), 5 + contents.levelText.count('\n'));
    RecoveryContents read;
    VERIFY_NO_ERROR(read = parseRecoveryCopy(bytes));
    QCOMPARE(read, contents);
}

void TestRecoveryCopy::damagedCopyIsSetAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray header = "KRV recovery copy 1\nfile: \nidentity: none\n"
                              "time: 2026-12-15T15:47:00.000Z\n\n";
    const QByteArray levels = formatLevelText(levelSet(QStringLiteral("castle"), 2));
    QTest::newRow("empty") << QByteArray() << "Line 1: the copy ends within its header";
    QTest::newRow("another file") << QByteArray("\t.org\t\t9327h\n")
                                  << "Line 1: this is no recovery copy of this editor";
    QTest::newRow("no file line") << QByteArray("KRV recovery copy 1\nidentity: none\n")
                                  << "Line 2: \"file:\" expected";
    QTest::newRow("a bad identity")
        << QByteArray("KRV recovery copy 1\nfile: /a.z80\nidentity: 12 x\n")
        << "Line 3: the identity of the file is not readable";
    QTest::newRow("a bad time")
        << QByteArray("KRV recovery copy 1\nfile: \nidentity: none\ntime: soon\n\n") + levels
        << "Line 4: the time of the copy is not readable";
    // Taken to UTC, as the copy is written, these fall outside the years 1 to 9999 that the
    // written time can hold: read as they are, they could not be written and read again.
    QTest::newRow("a time past the year 9999 in UTC")
        << QByteArray("KRV recovery copy 1\nfile: \nidentity: none\n"
                      "time: 9999-12-31T23:00:00-14:00\n\n") +
               levels
        << "Line 4: the time of the copy is not readable";
    QTest::newRow("a time before the year 1 in UTC")
        << QByteArray("KRV recovery copy 1\nfile: \nidentity: none\n"
                      "time: 0001-01-01T00:30:00+01:00\n\n") +
               levels
        << "Line 4: the time of the copy is not readable";
    QTest::newRow("cut within its header") << header.left(40) << "";
    QTest::newRow("no level data") << header + "hello\r\n"
                                   << "it holds no level data";
    QTest::newRow("levels cut short")
        << header + levels.left(levels.size() / 2) << "The file ends before";
    QTest::newRow("a row too short")
        << header + QByteArray(levels).replace("\t.db\t\t$00,$00,$00,$00", "\t.db\t$0")
        << "Line 14: Row 2 of level 1 is";
}

void TestRecoveryCopy::damagedCopyIsSetAside() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QDir().mkpath(folder());
    const QString left = folder() + QStringLiteral("/1-dead.recovery");
    QVERIFY(writeBytes(left, bytes));
    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    mSetup.document->paintCells({9}, CellKind::None, EditKind::Paint);
    const LevelSet before = mSetup.document->levelSet();

    QString message;
    try {
        offerLeftCopy(*claimed.front(), *mSetup.context, *mCopy);
        QFAIL("a damaged copy was offered");
    } catch (const Error& error) {
        message = error.text();
    }
    const QString aside = folder() + QStringLiteral("/1-dead.damaged");
    QVERIFY2(message.startsWith(QStringLiteral("The recovery copy %1 cannot be read (")
                                    .arg(QDir::toNativeSeparators(left))),
             qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QVERIFY2(message.endsWith(
                 QStringLiteral("); it has been kept as %1").arg(QDir::toNativeSeparators(aside))),
             qPrintable(message));
    QVERIFY(mSetup.prompts.asked.isEmpty());
    // Kept byte for byte under the new name, no longer offered; the editor as it was.
    QVERIFY(!QFile::exists(left));
    QCOMPARE(readBytes(aside), bytes);
    claimed.clear();
    QVERIFY(mCopy->claimLeftCopies().empty());
    QCOMPARE(mSetup.document->levelSet(), before);
}

void TestRecoveryCopy::copyFollowsTheDocument_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Save") << "Save";
    QTest::newRow("undo back to the saved state") << "undo";
    QTest::newRow("New") << "New";
    QTest::newRow("Load") << "Load";
    QTest::newRow("Exit with No") << "Exit with No";
}

void TestRecoveryCopy::copyFollowsTheDocument() {
    QFETCH(QString, how);
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(writeBytes(file, formatLevelText(levelSet(QStringLiteral("castle"), 2))));
    mSetup.prompts.fileAnswers = {file};
    VERIFY_NO_ERROR(mSetup.commands->load());
    mCopy->waitForDisk();
    QVERIFY(!QFile::exists(mCopy->path()));

    // The first change is copied at once, by the copy's own thread.
    mSetup.document->paintCells({36}, CellKind::Key, EditKind::Paint);
    QTRY_VERIFY(QFile::exists(mCopy->path()));
    mCopy->waitForDisk();
    RecoveryContents copy;
    VERIFY_NO_ERROR(copy = readCopy(mCopy->path()));
    QCOMPARE(copy.levelText, formatLevelText(mSetup.document->levelSet()));
    QCOMPARE(copy.levelFile, file);
    QCOMPARE(copy.identity, mSetup.context->fileWatch().identity());
    QVERIFY(copy.identity.exists);
    QVERIFY(qAbs(copy.time.secsTo(QDateTime::currentDateTimeUtc())) < 60);

    if (how == QLatin1String("Save")) {
        VERIFY_NO_ERROR(mSetup.commands->save());
    } else if (how == QLatin1String("undo")) {
        mSetup.document->undo();
    } else if (how == QLatin1String("New")) {
        mSetup.prompts.saveAnswers = {Prompts::Answer::No};
        VERIFY_NO_ERROR(mSetup.commands->newFile());
    } else if (how == QLatin1String("Load")) {
        mSetup.prompts.saveAnswers = {Prompts::Answer::No};
        mSetup.prompts.fileAnswers = {file};
        VERIFY_NO_ERROR(mSetup.commands->load());
    } else {
        mSetup.prompts.saveAnswers = {Prompts::Answer::No};
        bool mayEnd = false;
        VERIFY_NO_ERROR(mayEnd = mSetup.commands->confirmExit());
        QVERIFY(mayEnd);
        QVERIFY(mSetup.document->isModified());
        mCopy->discard();
    }
    mCopy->waitForDisk();
    QVERIFY(!QFile::exists(mCopy->path()));
    QVERIFY(!mCopy->isCopyPending());
}

void TestRecoveryCopy::burstsMakeOneCopyASecond() {
    mSetup.document->paintCells({0}, CellKind::None, EditKind::Paint);
    QTRY_VERIFY(QFile::exists(mCopy->path()));
    mCopy->waitForDisk();
    const QByteArray first = readBytes(mCopy->path());

    // Changes within the second after a copy wait for its end.
    for (int column = 1; column < 8; ++column)
        mSetup.document->paintCells({0 * 8 + column}, CellKind::Lock, EditKind::Paint);
    QVERIFY(mCopy->isCopyPending());
    mCopy->waitForDisk();
    QCOMPARE(readBytes(mCopy->path()), first);

    // A signal's copy is made at once, with every change.
    QVERIFY(mCopy->writeNow());
    QVERIFY(!mCopy->isCopyPending());
    QCOMPARE(readCopy(mCopy->path()).levelText, formatLevelText(mSetup.document->levelSet()));

    // And the pending copy of a burst is made when its interval ends.
    mCopy->setInterval(20);
    mSetup.document->paintCells({9}, CellKind::None, EditKind::Paint);
    QTRY_COMPARE(readCopy(mCopy->path()).levelText, formatLevelText(mSetup.document->levelSet()));
}

void TestRecoveryCopy::copyLeavesTheDocumentAlone() {
    // An empty name and a ball text that is no number: a save would change both.
    mSetup.document->setName(QString());
    mSetup.document->setBallXText(QStringLiteral("77"));
    mSetup.document->setBallXText(QStringLiteral("77x"));
    const QString undoName = mSetup.document->undoName();
    QVERIFY(mCopy->writeNow());

    QCOMPARE(mSetup.document->name(), QString());
    QCOMPARE(mSetup.document->ballXText(), QStringLiteral("77x"));
    QVERIFY(mSetup.document->isModified());
    QCOMPARE(mSetup.document->undoName(), undoName);
    // The copy holds the level as stored: the last number the field held.
    const RecoveryContents copy = readCopy(mCopy->path());
    QCOMPARE(copy.levelText, formatLevelText(mSetup.document->levelSet()));
    QVERIFY(copy.levelText.contains("\t.db\t\t\"\"\r\n"));
    QVERIFY(copy.levelText.contains("\t.db\t\t77,5,"));
}

void TestRecoveryCopy::twoEditorsKeepTheirOwnCopies() {
    CommandSetup other;
    other.make(path(QStringLiteral("app/")));
    auto otherCopy =
        std::make_unique<RecoveryCopy>(*other.document, other.context->fileWatch(), folder());
    mSetup.document->paintCells({9}, CellKind::None, EditKind::Paint);
    other.document->addLevel();
    QVERIFY(mCopy->writeNow());
    QVERIFY(otherCopy->writeNow());
    QVERIFY(mCopy->path() != otherCopy->path());
    QCOMPARE(readCopy(mCopy->path()).levelText, formatLevelText(mSetup.document->levelSet()));
    QCOMPARE(readCopy(otherCopy->path()).levelText, formatLevelText(other.document->levelSet()));

    // While both run, neither offers the other's copy, nor touches it.
    const QByteArray otherBytes = readBytes(otherCopy->path());
    QVERIFY(mCopy->claimLeftCopies().empty());
    QVERIFY(otherCopy->claimLeftCopies().empty());
    QCOMPARE(readBytes(otherCopy->path()), otherBytes);

    // Once the other editor is gone with its work unsaved, its copy is offered, and only its.
    const QString left = otherCopy->path();
    otherCopy.reset();
    QCOMPARE(readBytes(left), otherBytes);
    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    QCOMPARE(claimed.front()->path(), left);
    other.reset();
}

void TestRecoveryCopy::lockOfAnotherProcess_data() {
    QTest::addColumn<bool>("numberReused");
    QTest::newRow("its holder killed") << false;
    QTest::newRow("its holder killed, its number now the one that looks") << true;
}

// The copy of an editor that still runs, in another process, is neither claimed nor touched; once
// that process is killed, which gives it no chance to let go, its lock is free. The number in the
// lock file does not decide: the system may give it to the next editor, which must claim the
// copy all the same.
void TestRecoveryCopy::lockOfAnotherProcess() {
    QFETCH(bool, numberReused);
    RecoveryContents contents;
    contents.levelText = formatLevelText(levelSet(QStringLiteral("other"), 2));
    contents.time = copyTime(3);
    const QString left = leaveCopy(QStringLiteral("1-other"), contents);
    const QString lock = recoveryLockPath(left);

    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(holdLockVariable), lock);
    // A process that is killed leaks by design; its end is quicker without the leak check.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    holder.setProcessEnvironment(environment);
    holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    holder.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(holder.waitForStarted());
    const qint64 holderNumber = holder.processId();
    QTRY_VERIFY_WITH_TIMEOUT(holder.canReadLine(), 60000);
    QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
    QVERIFY(lockIsHeld(lock));
    QCOMPARE(lockHolder(lock), holderNumber);

    QVERIFY(mCopy->claimLeftCopies().empty());
    QVERIFY(!RunLock(lock).tryLock());
#ifdef Q_OS_WIN
    // Held, the lock file cannot even be removed: its holder shares no deletion.
    QVERIFY(!QFile::remove(lock));
#endif
    QCOMPARE(readBytes(left), recoveryCopyBytes(contents));
    QVERIFY(lockIsHeld(lock));

    holder.kill();
    QVERIFY(holder.waitForFinished(60000));
    QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
    // The killed holder left its lock file as it was, with its number; nobody holds it.
    QCOMPARE(lockHolder(lock), holderNumber);
    QVERIFY(!lockIsHeld(lock));
    if (numberReused) {
        QVERIFY(writeBytes(lock, QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        QCOMPARE(lockHolder(lock), QCoreApplication::applicationPid());
    }

    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    QCOMPARE(claimed.front()->path(), left);
    QVERIFY(lockIsHeld(lock));
    QCOMPARE(lockHolder(lock), QCoreApplication::applicationPid());
    QCOMPARE(readBytes(left), recoveryCopyBytes(contents));
    claimed.clear();
    QVERIFY(!QFile::exists(lock));
    QCOMPARE(mCopy->claimLeftCopies().size(), size_t(1));
}

void TestRecoveryCopy::answers_data() {
    QTest::addColumn<RecoveryAnswer>("answer");
    QTest::addColumn<bool>("withFile");
    QTest::newRow("Recover a new level set") << RecoveryAnswer::Recover << false;
    QTest::newRow("Recover a file's work") << RecoveryAnswer::Recover << true;
    QTest::newRow("Discard") << RecoveryAnswer::Discard << true;
    QTest::newRow("Esc keeps the copy") << RecoveryAnswer::Keep << false;
}

void TestRecoveryCopy::answers() {
    QFETCH(RecoveryAnswer, answer);
    QFETCH(bool, withFile);
    const QString file = path(QStringLiteral("my castle.z80"));
    const LevelSet saved = levelSet(QStringLiteral("castle"), 2);
    QVERIFY(writeBytes(file, formatLevelText(saved)));
    RecoveryContents contents;
    contents.levelText = formatLevelText(levelSet(QStringLiteral("castle, later"), 5));
    if (withFile) {
        contents.levelFile = file;
        contents.identity = identityOfFile(file);
    }
    contents.time = copyTime(5);
    const QString left = leaveCopy(QStringLiteral("1-gone"), contents);
    const QString leftLock = folder() + QStringLiteral("/1-gone.lock");

    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    // Claimed: its lock is held, so no other editor offers it meanwhile.
    QVERIFY(QFile::exists(leftLock));
    mSetup.prompts.recoverAnswers = {answer};
    bool recovered = false;
    VERIFY_NO_ERROR(recovered = offerLeftCopy(*claimed.front(), *mSetup.context, *mCopy));
    const QString set = QStringLiteral("\"castle, later\" with 5 levels");
    QCOMPARE(mSetup.prompts.asked,
             QStringList{question(withFile ? QDir::toNativeSeparators(file) +
                                                 QStringLiteral(" (level set ") + set + u')'
                                           : QStringLiteral("a new level set ") + set,
                                  contents.time)});
    QCOMPARE(recovered, answer == RecoveryAnswer::Recover);
    QVERIFY(!QFile::exists(leftLock));

    switch (answer) {
    case RecoveryAnswer::Recover: {
        QCOMPARE(formatLevelText(mSetup.document->levelSet()), contents.levelText);
        QVERIFY(mSetup.document->isModified());
        QCOMPARE(mSetup.document->modifiedText(), QStringLiteral("Modified"));
        QCOMPARE(mSetup.status.text, QStringLiteral("unsaved work recovered"));
        QCOMPARE(mSetup.document->levelFile(), contents.levelFile);
        // This editor's copy holds the work before the left one goes.
        QVERIFY(!QFile::exists(left));
        QCOMPARE(readCopy(mCopy->path()).levelText, contents.levelText);
        QCOMPARE(readCopy(mCopy->path()).levelFile, contents.levelFile);
        // Ctrl+S writes the file the work belongs to, without a dialog.
        if (withFile) {
            VERIFY_NO_ERROR(QVERIFY(mSetup.commands->save()));
            QCOMPARE(readBytes(file), contents.levelText);
            mCopy->waitForDisk();
            QVERIFY(!QFile::exists(mCopy->path()));
        }
        break;
    }
    case RecoveryAnswer::Discard:
        QVERIFY(!QFile::exists(left));
        QCOMPARE(mSetup.document->levelSet(), LevelSet());
        break;
    case RecoveryAnswer::Keep:
        QCOMPARE(readBytes(left), recoveryCopyBytes(contents));
        QCOMPARE(mSetup.document->levelSet(), LevelSet());
        claimed.clear();
        QCOMPARE(mCopy->claimLeftCopies().size(), size_t(1));
        break;
    }
    QCOMPARE(readBytes(file), withFile && recovered ? contents.levelText : formatLevelText(saved));
}

void TestRecoveryCopy::questionTellsCopiesApart_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("levels");
    QTest::addColumn<QString>("levelFile");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("work"); // what the question says had unsaved changes
    QTest::addColumn<QString>("time"); // the copy's time, as the locale writes it short
    QTest::newRow("a new set of one level, in German")
        << "castle" << 1 << QString() << "de_DE"
        << QStringLiteral("a new level set \"castle\" with 1 level") << "05.03.24 14:07";
    QTest::newRow("another new set, in French")
        << "Brick Road" << 3 << QString() << "fr_FR"
        << QStringLiteral("a new level set \"Brick Road\" with 3 levels") << "05/03/2024 14:07";
    QTest::newRow("a file's work")
        << "castle" << 2 << "/home/ann/castle.z80"
        << "de_DE"
        << QStringLiteral("%1 (level set \"castle\" with 2 levels)")
               .arg(QDir::toNativeSeparators(QStringLiteral("/home/ann/castle.z80")))
        << "05.03.24 14:07";
}

// Copies of two new sets are told apart by the set's name and size, and the time of each copy is
// written as the user's locale writes a date and time.
void TestRecoveryCopy::questionTellsCopiesApart() {
    QFETCH(QString, name);
    QFETCH(int, levels);
    QFETCH(QString, levelFile);
    QFETCH(QString, locale);
    QFETCH(QString, work);
    QFETCH(QString, time);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    RecoveryContents contents;
    contents.levelText = formatLevelText(levelSet(name, levels));
    contents.levelFile = levelFile;
    contents.time = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 31)).toUTC();
    leaveCopy(QStringLiteral("1-gone"), contents);

    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    mSetup.prompts.recoverAnswers = {RecoveryAnswer::Keep};
    VERIFY_NO_ERROR(offerLeftCopy(*claimed.front(), *mSetup.context, *mCopy));
    QCOMPARE(mSetup.prompts.asked,
             QStringList{QStringLiteral("recover: The editor was closed unexpectedly while %1 had "
                                        "unsaved changes. They were copied at %2.\r\n\r\nRecover "
                                        "them?")
                             .arg(work, time)});
}

void TestRecoveryCopy::recoveredFileChangedSinceAsksOnSave() {
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(writeBytes(file, formatLevelText(levelSet(QStringLiteral("castle"), 1))));
    RecoveryContents contents;
    contents.levelText = formatLevelText(levelSet(QStringLiteral("castle"), 4));
    contents.levelFile = file;
    contents.identity = identityOfFile(file);
    contents.time = copyTime(1);
    leaveCopy(QStringLiteral("2-gone"), contents);
    // Since the editor that left the copy loaded the file, another program changed it.
    const QByteArray theirs = formatLevelText(levelSet(QStringLiteral("theirs"), 2));
    QVERIFY(writeBytes(file, theirs));

    auto claimed = mCopy->claimLeftCopies();
    QCOMPARE(claimed.size(), size_t(1));
    mSetup.prompts.recoverAnswers = {RecoveryAnswer::Recover};
    VERIFY_NO_ERROR(offerLeftCopy(*claimed.front(), *mSetup.context, *mCopy));
    mSetup.prompts.asked.clear();
    mSetup.prompts.confirmAnswers = {false};
    VERIFY_NO_ERROR(QVERIFY(!mSetup.commands->save()));
    QCOMPARE(mSetup.prompts.asked,
             QStringList{QStringLiteral("confirm: castle.z80 has been changed by another program "
                                        "since it was loaded or saved. Overwrite it?")});
    QCOMPARE(readBytes(file), theirs);
    QVERIFY(mSetup.document->isModified());
}

void TestRecoveryCopy::failedCopiesAreToldAndTriedAgain_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("a full disk") << "full disk";
    QTest::newRow("a file where the folder belongs") << "file in the way";
    QTest::newRow("the copy kept open by another program") << "kept open";
}

// A copy that cannot be written is told once, with the folder and the cause, and tried again
// every interval without another edit: once the cause is gone, the copy is there.
void TestRecoveryCopy::failedCopiesAreToldAndTriedAgain() {
    QFETCH(QString, cause);
    QString recovery = folder();
    QString expected;
    std::function<bool()> removeCause;
#ifndef Q_OS_WIN
    SmallTmpfs disk;
#endif
    if (cause == QLatin1String("full disk")) {
#ifdef Q_OS_WIN
        QSKIP("SKIP: a Windows program cannot mount a small file system to fill");
#else
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem));
        recovery = disk.path(QStringLiteral("recovery"));
        QVERIFY(QDir().mkpath(recovery));
        QVERIFY(disk.fill());
        expected = QStringLiteral("I/O error 28: the disk is full");
        removeCause = [&disk] { return QFile::remove(disk.path(QStringLiteral("filler"))); };
#endif
    } else if (cause == QLatin1String("file in the way")) {
        const QString data = path(QStringLiteral("data"));
        QVERIFY(writeBytes(data, "a file\n"));
        recovery = path(QStringLiteral("data/krv/recovery"));
        expected = QStringLiteral("%1 is not a folder").arg(QDir::toNativeSeparators(data));
        removeCause = [data] { return QFile::remove(data); };
    }
    RecoveryCopy copy(*mSetup.document, mSetup.context->fileWatch(), recovery);
#ifdef Q_OS_WIN
    HANDLE keptOpen = INVALID_HANDLE_VALUE;
    const auto closeAtEnd = qScopeGuard([&keptOpen] {
        if (keptOpen != INVALID_HANDLE_VALUE)
            ::CloseHandle(keptOpen);
    });
#endif
    if (cause == QLatin1String("kept open")) {
#ifdef Q_OS_WIN
        // As a backup or a virus scanner does: open, sharing nothing, so the copy can be neither
        // written nor replaced.
        QVERIFY(QDir().mkpath(recovery));
        keptOpen = ::CreateFileW(copy.path().toStdWString().c_str(), GENERIC_READ, 0, nullptr,
                                 CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(keptOpen != INVALID_HANDLE_VALUE);
        expected = QStringLiteral("File access denied: another program is using the file");
        removeCause = [&keptOpen] {
            return ::CloseHandle(std::exchange(keptOpen, INVALID_HANDLE_VALUE)) != 0;
        };
#else
        QSKIP("SKIP: on Unix a file that another program keeps open is replaced all the same");
#endif
    }
    QSignalSpy failed(&copy, &RecoveryCopy::copyFailed);
    QSignalSpy restored(&copy, &RecoveryCopy::copyRestored);

    mSetup.document->paintCells({3}, CellKind::Lock, EditKind::Paint);
    QTRY_COMPARE(failed.size(), 1);
    const QString problem =
        QStringLiteral("Unsaved work cannot be copied into the recovery folder %1 (%2)")
            .arg(QDir::toNativeSeparators(recovery), expected);
    QCOMPARE(copy.problem(), failed.at(0).at(0).toString());
    QCOMPARE(copy.problem(), problem);

    // The next try waits for the interval's end, which the test does not sit through.
    QVERIFY(copy.isCopyPending());
    QVERIFY(removeCause());
    copy.copyPendingNow();
    QTRY_COMPARE(restored.size(), 1);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(copy.problem(), QString());
    QCOMPARE(readCopy(copy.path()).levelText, formatLevelText(mSetup.document->levelSet()));
}

// A folder and copies that others may read are made the user's alone.
void TestRecoveryCopy::folderLookedAtBeforeAnyCopy_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("cause"); // in the problem told; empty when nothing is told
    QTest::newRow("a file where the folder belongs")
        << "file is the folder" << QStringLiteral("{folder} is not a folder");
    QTest::newRow("a file where a folder above it belongs")
        << "file above" << QStringLiteral("{data} is not a folder");
    QTest::newRow("no folder yet") << "none" << QString();
    QTest::newRow("a folder of its own") << "folder" << QString();
}

// The start looks at the folder before any copy is tried, and tells what keeps copies from it as
// a failed copy is told: once, the copies that fail after it saying nothing more.
void TestRecoveryCopy::folderLookedAtBeforeAnyCopy() {
    QFETCH(QString, scene);
    QFETCH(QString, cause);
    QString recovery = folder();
    if (scene == QLatin1String("file is the folder")) {
        QVERIFY(writeBytes(recovery, "a file\n"));
    } else if (scene == QLatin1String("file above")) {
        QVERIFY(writeBytes(path(QStringLiteral("data")), "a file\n"));
        recovery = path(QStringLiteral("data/krv/recovery"));
    } else if (scene == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(recovery));
    }
    RecoveryCopy copy(*mSetup.document, mSetup.context->fileWatch(), recovery);
    QSignalSpy failed(&copy, &RecoveryCopy::copyFailed);

    copy.checkFolder();

    if (cause.isEmpty()) {
        QCOMPARE(failed.size(), 0);
        QCOMPARE(copy.problem(), QString());
        mSetup.document->paintCells({3}, CellKind::Lock, EditKind::Paint);
        QVERIFY(copy.writeNow());
        QCOMPARE(readCopy(copy.path()).levelText, formatLevelText(mSetup.document->levelSet()));
        return;
    }
    cause.replace(QStringLiteral("{folder}"), QDir::toNativeSeparators(recovery))
        .replace(QStringLiteral("{data}"), QDir::toNativeSeparators(path(QStringLiteral("data"))));
    const QString problem =
        QStringLiteral("Unsaved work cannot be copied into the recovery folder %1 (%2)")
            .arg(QDir::toNativeSeparators(recovery), cause);
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), problem);
    QCOMPARE(copy.problem(), problem);
    mSetup.document->paintCells({3}, CellKind::Lock, EditKind::Paint);
    QVERIFY(!copy.writeNow());
    QCoreApplication::processEvents();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(copy.problem(), problem);
}

void TestRecoveryCopy::folderAndCopiesAreTheUsersAlone() {
#ifdef Q_OS_WIN
    QSKIP("SKIP: Windows has no modes; the recovery folder is in the user's own profile, whose "
          "access list it inherits");
#else
    QVERIFY(QDir().mkpath(folder()));
    QVERIFY(QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                QFileDevice::ExeOther));
    QVERIFY(writeBytes(mCopy->path(), "an older copy\n"));
    QCOMPARE(::chmod(QFile::encodeName(mCopy->path()).constData(), 0644), 0);
    mSetup.document->addLevel();
    QVERIFY(mCopy->writeNow());
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(folder()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), 0700);
    QCOMPARE(::stat(QFile::encodeName(mCopy->path()).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), 0600);
#endif
}

// With every fsync slowed down for real, edits made faster than the disk writes never queue up:
// the newest state replaces one not yet written, and a copy made at once (as on a termination
// signal) waits for at most the write under way and its own.
void TestRecoveryCopy::slowDiskKeepsOneCopyWaiting() {
#ifdef Q_OS_WIN
    QSKIP("SKIP: the disk is slowed down with strace, a Linux tool");
#else
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("SKIP: no strace to slow the disk down (scripts/install-deps installs it)");
    constexpr int delayMs = 250;
    QProcess tracer;
    tracer.start(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                          QStringLiteral("/dev/null"), QStringLiteral("-e"),
                          QStringLiteral("trace=fsync"), QStringLiteral("-e"),
                          QStringLiteral("inject=fsync:delay_enter=%1").arg(delayMs * 1000),
                          QStringLiteral("-p"), QString::number(::getpid())});
    QVERIFY(tracer.waitForStarted());
    // Attached once an fsync of this process takes the delay.
    const QByteArray probe = QFile::encodeName(path(QStringLiteral("probe")));
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    bool slowed = false;
    for (int tries = 0; tries < 100 && !slowed && tracer.state() == QProcess::Running; ++tries) {
        QElapsedTimer took;
        took.start();
        ::fsync(fd);
        slowed = took.elapsed() >= delayMs - 10;
        if (!slowed)
            QTest::qWait(50);
    }
    ::close(fd);
    if (!slowed) {
        tracer.kill();
        tracer.waitForFinished();
        QSKIP("SKIP: strace cannot attach to this process here");
    }

    // An edit every 20 ms for about 1.5 s, each copied at once: far more than the disk can take.
    mCopy->setInterval(0);
    for (int k = 0; k < 75; ++k) {
        mSetup.document->paintCells({k % 80}, k % 2 ? CellKind::Lock : CellKind::Spot,
                                    EditKind::Paint);
        QTest::qWait(20);
    }
    QElapsedTimer took;
    took.start();
    QVERIFY(mCopy->writeNow());
    const qint64 ms = took.elapsed();
    tracer.terminate();
    QVERIFY(tracer.waitForFinished(20000));
    QCOMPARE(readCopy(mCopy->path()).levelText, formatLevelText(mSetup.document->levelSet()));
    // A save syncs the file and its folder: two slowed fsyncs. Behind the write under way and
    // its own, with room for a loaded machine; a queue of every edit would take over 30 s.
    QVERIFY2(ms < 12 * delayMs, qPrintable(QStringLiteral("the copy took %1 ms").arg(ms)));
#endif
}

void TestRecoveryCopy::anotherUsersFiles_data() {
    QTest::addColumn<QString>("scene");
    QTest::newRow("root's recovery folder") << "folder";
    QTest::newRow("root's unreadable copy") << "unreadable copy";
    QTest::newRow("root's private lock file") << "private lock";
}

// Files that another user (root, from an earlier `sudo krv`) left in the recovery folder. The
// test as root prepares them and runs itself as an ordinary user, who meets them.
void TestRecoveryCopy::anotherUsersFiles() {
    QFETCH(QString, scene);
    const QString asUser = qEnvironmentVariable("KRV_TEST_AS_USER");
    if (!asUser.isEmpty()) {
        const QString& recovery = asUser;
        CommandSetup setup;
        setup.make(QString());
        RecoveryCopy copy(*setup.document, setup.context->fileWatch(), recovery);
        if (scene == QLatin1String("folder")) {
            // No copy can be made there, and the user is told why.
            QSignalSpy failed(&copy, &RecoveryCopy::copyFailed);
            setup.document->addLevel();
            QVERIFY(!copy.writeNow());
            QTRY_COMPARE(failed.size(), 1);
            QCOMPARE(failed.at(0).at(0).toString(),
                     QStringLiteral("Unsaved work cannot be copied into the recovery folder %1 "
                                    "(File access denied)")
                         .arg(QDir::toNativeSeparators(recovery)));
            return;
        }
        QStringList untestable;
        auto claimed = copy.claimLeftCopies(&untestable);
        if (scene == QLatin1String("private lock")) {
            // Its holder may still run: neither the lock nor the copy is this user's to touch.
            QCOMPARE(claimed.size(), size_t(0));
            QCOMPARE(untestable,
                     QStringList{recovery + QStringLiteral("/1-00000000000000aa.recovery")});
            return;
        }
        QCOMPARE(claimed.size(), size_t(1));
        QCOMPARE(untestable, QStringList());
        if (scene == QLatin1String("unreadable copy")) {
            try {
                offerLeftCopy(*claimed.front(), *setup.context, copy);
                QFAIL("an unreadable copy was offered");
            } catch (const Error& error) {
                QCOMPARE(error.message(),
                         QStringLiteral("The recovery copy %1 cannot be read (File access "
                                        "denied: you do not have permission); it is left where "
                                        "it is")
                             .arg(QDir::toNativeSeparators(claimed.front()->path())));
            }
            QCOMPARE(setup.prompts.asked, QStringList());
        }
        return;
    }

#ifdef Q_OS_WIN
    QSKIP("SKIP: the test makes the files as root and meets them as another user through "
          "setpriv; on Windows the recovery folder is in the user's own profile, where an "
          "editor run as administrator writes as the same user");
#else
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty())
        QSKIP("SKIP: meeting another user's files needs root and setpriv");
    QCOMPARE(::chmod(QFile::encodeName(mDir->path()).constData(), 0755), 0);
    const QString home = path(QStringLiteral("home"));
    QVERIFY(QDir().mkpath(home));
    QCOMPARE(::chown(QFile::encodeName(home).constData(), 4242, 4242), 0);
    QVERIFY(QDir().mkpath(folder()));
    const QString left = folder() + QStringLiteral("/1-00000000000000aa.recovery");
    if (scene == QLatin1String("folder")) {
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0755), 0);
    } else {
        QCOMPARE(::chown(QFile::encodeName(folder()).constData(), 4242, 4242), 0);
        RecoveryContents contents;
        contents.levelText = formatLevelText(levelSet(QStringLiteral("root's"), 2));
        contents.time = copyTime(5);
        QVERIFY(writeBytes(left, recoveryCopyBytes(contents)));
        const bool readable = scene == QLatin1String("private lock");
        QCOMPARE(::chmod(QFile::encodeName(left).constData(), readable ? 0644 : 0600), 0);
        if (readable) {
            QVERIFY(writeBytes(lockPath(), "1\nkrv\n"));
            QCOMPARE(::chmod(QFile::encodeName(lockPath()).constData(), 0600), 0);
        }
    }
    const QByteArray leftBytes = readBytes(left);

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KRV_TEST_AS_USER"), folder());
    environment.insert(QStringLiteral("HOME"), home);
    // The user's own temporary folders: the system's may be root's to write alone.
    environment.insert(QStringLiteral("TMPDIR"), home);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(setpriv, {QStringLiteral("--reuid=4242"), QStringLiteral("--regid=4242"),
                        QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                        QStringLiteral("anotherUsersFiles:") +
                            QString::fromLatin1(QTest::currentDataTag())});
    QVERIFY(run.waitForFinished(60000));
    const QByteArray output = run.readAll();
    QVERIFY2(run.exitCode() == 0 && output.contains(" 0 failed, 0 skipped"), output.constData());
    if (scene != QLatin1String("folder")) {
        // Still there as it was: an unreadable copy is no damaged one.
        QCOMPARE(readBytes(left), leftBytes);
        QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.damaged")}, QDir::Files),
                 QStringList());
    }
    if (scene == QLatin1String("private lock"))
        QCOMPARE(readBytes(lockPath()), QByteArray("1\nkrv\n"));
#endif
}

QTEST_GUILESS_MAIN(TestRecoveryCopy)
#include "tst_recoverycopy.moc"
