// SPDX-License-Identifier: GPL-2.0-or-later
// The lock that marks a recovery copy as its editor's: held while that editor runs, free once it
// ended however it ended, and never removed or taken from under a holder that may still run.

#include "commands/runlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString probe = QStringLiteral(KRV_RUNLOCK_PROBE);

#ifdef Q_OS_LINUX
/** What the probe, another process, finds when it tries the lock at `path`. */
QString probed(const QString& path, const QStringList& before = {}) {
    QProcess process;
    const QStringList command = before + QStringList{probe, path};
    process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(30000))
        return QStringLiteral("(no answer)");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QByteArray bootId() {
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed() : QByteArray();
}

QByteArray startTimeOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2).split(' ').value(19);
}

/** Runs `command` as the user nobody; empty when this process may not (not root, no setpriv). */
QStringList asNobody() {
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        return {};
    return {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
            QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};
}
#endif

} // namespace

class TestRunLock : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void heldUntilItsHolderEnds();
#ifdef Q_OS_LINUX
    void readableByEveryUser();
    void anotherUsersLockIsLeftAlone_data();
    void anotherUsersLockIsLeftAlone();
    void heldWhileTheRecordedProcessRuns_data();
    void heldWhileTheRecordedProcessRuns();
    void noLockFileLeftWhereLocksFail();
    void heldThroughAViewThatDoesNotShareLocks();
#endif
};

// The holder is another process; killed, it leaves the lock free at once, also to a process that
// is given its number again (Windows, and Wine always, reuse numbers at once).
void TestRunLock::heldUntilItsHolderEnds() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("PID-1.lock"));
    QProcess holder;
    holder.start(probe, {path, QStringLiteral("hold")});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("taken"));

    krv::RunLock lock(path);
    QVERIFY(!lock.tryLock());
    QVERIFY(!lock.isUntestable());
    QVERIFY(QFileInfo::exists(path));

    holder.kill();
    QVERIFY(holder.waitForFinished(30000));
    QVERIFY(lock.tryLock());
    QVERIFY(lock.isLocked());
    lock.unlock();
    QVERIFY(!QFileInfo::exists(path));
}

#ifdef Q_OS_LINUX

void TestRunLock::readableByEveryUser() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("PID-2.lock"));
    const mode_t former = ::umask(077);
    krv::RunLock lock(path);
    const bool taken = lock.tryLock();
    ::umask(former);
    QVERIFY(taken);
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0644));
}

// root's editor run with the user's folders (sudo keeping HOME): the user's editor must neither
// take nor remove root's lock, and says so when it cannot even test one.
void TestRunLock::anotherUsersLockIsLeftAlone_data() {
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("found");
    QTest::newRow("held by its user") << true << QStringLiteral("held");
    QTest::newRow("left unreadable by its user") << false << QStringLiteral("untestable");
}

void TestRunLock::anotherUsersLockIsLeftAlone() {
    QFETCH(bool, held);
    QFETCH(QString, found);
    const QStringList nobody = asNobody();
    if (nobody.isEmpty())
        QSKIP("needs root and setpriv, to try the lock as another user");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::ExeOther | QFile::WriteOther));
    const QString path = dir.filePath(QStringLiteral("PID-3.lock"));
    krv::RunLock lock(path);
    if (held) {
        QVERIFY(lock.tryLock());
    } else {
        // An older editor's lock, private to its user.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    }
    struct stat before;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    QCOMPARE(probed(path, nobody), found);
    struct stat after;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
}

// Where two views of a folder do not share their locks, flock finds every lock free; the record
// still tells a running holder from one that is gone.
void TestRunLock::heldWhileTheRecordedProcessRuns_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("held");
    QTest::addColumn<QString>("otherHost");
    const QString host = QSysInfo::machineHostName();
    QTest::newRow("running here") << QStringLiteral("PID\nhost HOST\nboot BOOT\nstart START\n")
                                  << true << QString();
    QTest::newRow("ended") << QStringLiteral("ENDED\nhost HOST\nboot BOOT\nstart START\n") << false
                           << QString();
    QTest::newRow("number given to another process")
        << QStringLiteral("PID\nhost HOST\nboot BOOT\nstart 1\n") << false << QString();
    QTest::newRow("before a restart")
        << QStringLiteral("PID\nhost HOST\nboot 00000000-0000-0000-0000-000000000000\n"
                          "start START\n")
        << false << QString();
    QTest::newRow("another host") << QStringLiteral("PID\nhost castle-pc\nboot BOOT\nstart START\n")
                                  << true << QStringLiteral("castle-pc");
    QTest::newRow("number alone, as older editors wrote")
        << QStringLiteral("PID\n") << false << QString();
}

void TestRunLock::heldWhileTheRecordedProcessRuns() {
    QFETCH(QString, record);
    QFETCH(bool, held);
    QFETCH(QString, otherHost);
    QProcess running;
    running.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    QVERIFY(running.waitForStarted());
    QProcess ended;
    ended.start(QStringLiteral("true"), QStringList());
    QVERIFY(ended.waitForStarted());
    const qint64 endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());

    record.replace(QStringLiteral("ENDED"), QString::number(endedPid))
        .replace(QStringLiteral("PID"), QString::number(running.processId()))
        .replace(QStringLiteral("HOST"), QSysInfo::machineHostName())
        .replace(QStringLiteral("BOOT"), QString::fromLatin1(bootId()))
        .replace(QStringLiteral("START"), QString::fromLatin1(startTimeOf(running.processId())));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("PID-4.lock"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(record.toUtf8());
    file.close();

    krv::RunLock lock(path);
    QCOMPARE(lock.tryLock(), !held);
    QCOMPARE(lock.otherHost(), otherHost);
    QVERIFY(QFileInfo::exists(path));
    if (!otherHost.isEmpty())
        QVERIFY(lock.tryLock(krv::RunLock::OtherHosts::Taken));
    running.kill();
    running.waitForFinished();
}

// A file system without locks (ENOLCK, as some network file systems give): no lock is held, and
// the lock file made for it does not stay behind after every run.
void TestRunLock::noLockFileLeftWhereLocksFail() {
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("needs strace, to make flock fail as such a file system does");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("PID-5.lock"));
    QCOMPARE(probed(path, {strace, QStringLiteral("-f"), QStringLiteral("-o"),
                           QStringLiteral("/dev/null"), QStringLiteral("-e"),
                           QStringLiteral("inject=flock:error=ENOLCK")}),
             QStringLiteral("held"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

// A FUSE view of the folder (bindfs), whose flock the original folder does not see: the running
// holder is still found through its record, and once it is gone the lock is free.
void TestRunLock::heldThroughAViewThatDoesNotShareLocks() {
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
    if (bindfs.isEmpty())
        QSKIP("needs bindfs (scripts/install-deps), for a view of a folder with locks of its own");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString real = dir.filePath(QStringLiteral("real"));
    const QString view = dir.filePath(QStringLiteral("view"));
    QVERIFY(QDir().mkpath(real) && QDir().mkpath(view));
    if (QProcess::execute(bindfs, {real, view}) != 0)
        QSKIP("bindfs cannot mount here (no FUSE)");
    const auto unmount = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("fusermount"), {QStringLiteral("-u"), view});
    });

    QProcess holder;
    holder.start(probe, {real + QStringLiteral("/PID-6.lock"), QStringLiteral("hold")});
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("taken"));
    krv::RunLock lock(view + QStringLiteral("/PID-6.lock"));
    QVERIFY(!lock.tryLock());
    holder.kill();
    QVERIFY(holder.waitForFinished(30000));
    QVERIFY(lock.tryLock());
}

#endif

QTEST_GUILESS_MAIN(TestRunLock)
#include "tst_runlock.moc"
