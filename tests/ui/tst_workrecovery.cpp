// SPDX-License-Identifier: GPL-2.0-or-later
#include "englishplurals.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "lockprobe.h"
#include "statusbar.h"
#include "uistyle.h"
#include "windowfixture.h"
#include "workrecovery.h"

#include "testfiles.h"
#include "testlevelset.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace krv;
using krv::test::EditorWindows;
using krv::test::levelSet;
using krv::test::lockHolder;
using krv::test::lockIsHeld;
using krv::test::readBytes;
using krv::test::writeBytes;
using RecoveryAnswer = krv::Prompts::RecoveryAnswer;

namespace {

const QString threeLevels = QStringLiteral(KRV_TEST_DATA "/three-levels.z80");

/** The level file text of what the editor holds after reading `file`, as a save writes it. */
QByteArray textAfterReading(const QString& file) {
    return formatLevelText(parseLevelText(readBytes(file)).levels);
}

/** The lock that guards the recovery copy named `copy` in `folder`. */
QString lockOf(const QString& folder, const QString& copy) {
    return recoveryLockPath(folder + u'/' + copy);
}

/** Another program puts `source` in the place of `target`, by rename, as many editors save. */
bool replaceByRename(const QString& source, const QString& target) {
#ifdef Q_OS_WIN
    return QProcess::execute(QStringLiteral("cmd"),
                             {QStringLiteral("/c"), QStringLiteral("move"), QStringLiteral("/y"),
                              QDir::toNativeSeparators(source),
                              QDir::toNativeSeparators(target)}) == 0;
#else
    return QProcess::execute(QStringLiteral("mv"), {source, target}) == 0;
#endif
}

/**
 * Ends a running editor in the orderly way the system asks a program to end: SIGTERM, which it
 * answers by copying its work at once, giving its lock back and ending with 128 + SIGTERM. Windows
 * has no such request for a program with a window; there the editor is killed, and its copy is
 * the one it made last. True when it ended so.
 */
bool endEditor(QProcess& editor) {
#ifdef Q_OS_WIN
    editor.kill();
    return editor.waitForFinished(20000) && editor.exitStatus() == QProcess::CrashExit;
#else
    return ::kill(pid_t(editor.processId()), SIGTERM) == 0 && editor.waitForFinished(20000) &&
           editor.exitStatus() == QProcess::NormalExit && editor.exitCode() == 128 + SIGTERM;
#endif
}

#ifndef Q_OS_WIN
/** The first child of the process `pid`, or 0. */
qint64 childOf(qint64 pid) {
    return readBytes(QStringLiteral("/proc/%1/task/%1/children").arg(pid))
        .trimmed()
        .split(' ')
        .value(0)
        .toLongLong();
}

/**
 * Whether the process `pid` has ended: gone, or its main thread a zombie. The threads still in a
 * system call the disk has not answered leave only once it has (the kernel holds them even
 * against SIGKILL), and so does the process; what it does itself is done.
 */
bool hasEnded(qint64 pid) {
    const QByteArray stat = readBytes(QStringLiteral("/proc/%1/stat").arg(pid));
    // The state follows the program name, which is in parentheses and may hold any character.
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return nameEnd < 0 || stat.mid(nameEnd + 2, 1) == "Z" || stat.mid(nameEnd + 2, 1) == "X";
}
#endif

} // namespace

class TestWorkRecovery : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void endedEditorLeavesItsWork_data();
    void endedEditorLeavesItsWork();
    void lostDisplayLeavesTheCopy();
    void endsInTimeOnASlowDisk_data();
    void endsInTimeOnASlowDisk();
    void twoEditorsAtOnce();
    void copiesOfferedNewestFirst_data();
    void copiesOfferedNewestFirst();
    void damagedCopyIsReported();
    void exitWithNoRemovesTheCopy_data();
    void exitWithNoRemovesTheCopy();
    void commandLineFileAfterTheOffer_data();
    void commandLineFileAfterTheOffer();
    void changeOnDiskOfferedInTheWindow_data();
    void changeOnDiskOfferedInTheWindow();
    void copyLeftInAnotherPidNamespace();
    void failedCopiesToldOnceAndShown();
    void folderProblemsSaidAtStart_data();
    void folderProblemsSaidAtStart();
    void copiesInTheFormerFolderAreOffered();
    void onlyKrvFoldersAreMade();

private:
    QString path(const QString& name) const { return mDir->filePath(name); }
    QString folder() const { return defaultRecoveryFolder(); }
    QStringList copies() const {
        return QDir(folder()).entryList({QStringLiteral("*.recovery")}, QDir::Files, QDir::Time);
    }
    /**
     * Starts the real editor program (or `program`) with `arguments`, in this test's own home, on
     * the offscreen platform or on the X display `display`; through `wrapper` (a program and its
     * arguments) when one is given.
     */
    std::unique_ptr<QProcess> startEditor(const QStringList& arguments,
                                          const QString& display = QString(),
                                          const QStringList& wrapper = {},
                                          const QString& program = QStringLiteral(KRV_EDITOR));
    /** A copy left by an editor that is gone, made at `time`; returns its path. */
    QString leaveCopy(const QString& name, const LevelSet& set, const QDateTime& time);

    std::unique_ptr<QTemporaryDir> mDir;
};

void TestWorkRecovery::initTestCase() {
    QCoreApplication::setApplicationName(applicationTitle);
    // The editors started here find their copies through the real locations, which each test
    // points into a folder of its own; the test looks where they do.
    QStandardPaths::setTestModeEnabled(false);
    // The question counts the levels as the user reads it: "with 1 level".
    QVERIFY(krv::test::installEnglishPlurals());
}

void TestWorkRecovery::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    // The editor keeps its copies in the user's data folder: here, the test's own.
    for (const char* variable : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"}) {
        const QString folder = path(QString::fromLatin1(variable).toLower());
        QVERIFY(QDir().mkpath(folder));
        qputenv(variable, QFile::encodeName(folder));
    }
    QCOMPARE(folder(), path(QStringLiteral("xdg_data_home/krv/recovery")));
}

void TestWorkRecovery::cleanup() {
    mDir.reset();
}

std::unique_ptr<QProcess> TestWorkRecovery::startEditor(const QStringList& arguments,
                                                        const QString& display,
                                                        const QStringList& wrapper,
                                                        const QString& program) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (display.isEmpty()) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
    }
    // An editor that is killed leaks by design; its end is quicker without the leak check.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (wrapper.isEmpty())
        process->start(program, arguments);
    else
        process->start(wrapper.first(), wrapper.mid(1) + QStringList{program} + arguments);
    if (!process->waitForStarted())
        qWarning("the editor did not start");
    return process;
}

QString TestWorkRecovery::leaveCopy(const QString& name, const LevelSet& set,
                                    const QDateTime& time) {
    QDir().mkpath(folder());
    RecoveryContents contents;
    contents.levelText = formatLevelText(set);
    contents.time = time;
    QString copy = folder() + u'/' + name + QStringLiteral(".recovery");
    writeBytes(copy, recoveryCopyBytes(contents));
    QFile file(copy);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(contents.time, QFileDevice::FileModificationTime))
        qWarning("the copy's time could not be set");
    return copy;
}

void TestWorkRecovery::endedEditorLeavesItsWork_data() {
    // The signal the editor is ended with; 0 kills it (kill -9, TerminateProcess on Windows).
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("startAgain");
    QTest::newRow("killed") << 0 << true;
#ifdef Q_OS_WIN
    // Windows has no such signals; the rows stay, to say so.
    QTest::newRow("SIGTERM") << 15 << true;
    QTest::newRow("SIGHUP") << 1 << false;
    QTest::newRow("SIGINT") << 2 << false;
#else
    QTest::newRow("SIGTERM") << SIGTERM << true;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    QTest::newRow("SIGINT") << SIGINT << false;
#endif
}

void TestWorkRecovery::endedEditorLeavesItsWork() {
    QFETCH(int, signal);
    QFETCH(bool, startAgain);
#ifdef Q_OS_WIN
    if (signal != 0)
        QSKIP("SKIP: Windows sends a program with a window no SIGTERM, SIGHUP or SIGINT: it "
              "ends it as the killed row does, or asks its window to close");
#endif
    QElapsedTimer took;
    took.start();
    // A file of several levels counts as changed once read: the editor has unsaved work.
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(QFile::copy(threeLevels, file));
    const QByteArray expected = textAfterReading(file);
    {
        const std::unique_ptr<QProcess> editor = startEditor({file});
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(lockIsHeld(lockOf(folder(), copies().value(0))), 20000);
        if (signal == 0) {
            editor->kill();
        } else {
#ifndef Q_OS_WIN
            QVERIFY(::kill(pid_t(editor->processId()), signal) == 0);
#endif
        }
        QVERIFY(editor->waitForFinished(20000));
        if (signal == 0) {
            QCOMPARE(editor->exitStatus(), QProcess::CrashExit);
        } else {
            // An orderly end: the copy made at once, the lock given back.
            QCOMPARE(editor->exitStatus(), QProcess::NormalExit);
            QCOMPARE(editor->exitCode(), 128 + signal);
            QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.lock")}, QDir::Files),
                     QStringList());
        }
    }
    const QString copy = folder() + u'/' + copies().value(0);
    RecoveryContents left;
    VERIFY_NO_ERROR(left = parseRecoveryCopy(readBytes(copy)));
    QCOMPARE(left.levelText, expected);
    // The file named at start is not the file Save writes to, so the work is a new level set.
    QCOMPARE(left.levelFile, QString());
#ifndef Q_OS_WIN
    // The copies are the user's alone. (Windows has no such modes: a folder there is the user's
    // by the access list it inherits from the profile.)
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                            QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther | QFileDevice::ExeOther;
    QVERIFY(!(QFileInfo(folder()).permissions() & others));
#endif
    // The editor is gone, and so is its hold on the copy, whatever its lock file still says.
    const QString lock = recoveryLockPath(copy);
    QVERIFY(!lockIsHeld(lock));
    if (!startAgain)
        return;

    // A new editor process finds the copy: it claims its lock while it asks. Ended at the
    // question, it keeps the copy as Esc does.
    {
        const std::unique_ptr<QProcess> next = startEditor({});
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(lock), next->processId(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(lockIsHeld(lock), 20000);
        QVERIFY(endEditor(*next));
    }
    QCOMPARE(copies().size(), 1);
    QVERIFY(!lockIsHeld(lock));
#ifndef Q_OS_WIN
    QVERIFY(!QFile::exists(lock));
#endif

    // Recovered in a window, the work is the set before the end, byte for byte.
    EditorWindows w;
    WorkRecovery recovery(w.window, w.prompts, folder());
    w.prompts.recoverAnswers = {RecoveryAnswer::Recover};
    QVERIFY(recovery.offerLeftCopies());
    QCOMPARE(w.prompts.asked.size(), 1);
    QVERIFY2(w.prompts.asked.first().contains(QStringLiteral("a new level set")),
             qPrintable(w.prompts.asked.first()));
    QCOMPARE(formatLevelText(w.window.document().levelSet()), expected);
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    QCOMPARE(w.window.document().levelFile(), QString());
    // The left copy is gone; the window's own copy holds the work now.
    QCOMPARE(copies(), QStringList{QFileInfo(recovery.copy().path()).fileName()});
    QCOMPARE(parseRecoveryCopy(readBytes(recovery.copy().path())).levelText, expected);
    qInfo("end, start again and recover: %lld ms", qint64(took.elapsed()));
}

void TestWorkRecovery::lostDisplayLeavesTheCopy() {
#ifdef Q_OS_WIN
    QSKIP("SKIP: a Windows program draws on its own desktop, which cannot go away while it runs");
#endif
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("SKIP: no Xvfb to lose (scripts/install-deps installs it)");
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 20000);
    const QString display = u':' + QString::fromLatin1(server.readLine().trimmed());

    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(QFile::copy(threeLevels, file));
    const std::unique_ptr<QProcess> editor = startEditor({file}, display);
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 20000);
    server.kill();
    QVERIFY(server.waitForFinished(20000));
    // The editor ends as the display goes; its copy stays for the next start.
    QVERIFY(editor->waitForFinished(20000));
    QCOMPARE(copies().size(), 1);
    QCOMPARE(parseRecoveryCopy(readBytes(folder() + u'/' + copies().value(0))).levelText,
             textAfterReading(file));
}

void TestWorkRecovery::endsInTimeOnASlowDisk_data() {
    QTest::addColumn<bool>("exporting");
    // How long each fsync takes, in microseconds.
    QTest::addColumn<int>("fsyncTime");
    QTest::newRow("copying, every fsync 7 s: ended before the copy") << false << 7'000'000;
    QTest::newRow("exporting 255 pictures, every fsync 7 s") << true << 7'000'000;
    QTest::newRow("copying, every fsync 0.2 s: the copy written") << false << 200'000;
}

// Asked to end, the editor ends within a few seconds whatever the disk: with the newest work
// copied when the disk allows, else with the last whole copy (here none) and nothing half
// written in its place.
void TestWorkRecovery::endsInTimeOnASlowDisk() {
#ifdef Q_OS_WIN
    QSKIP("SKIP: Windows sends a program with a window no SIGTERM, and has no strace to slow "
          "its disk with");
#else
    QFETCH(bool, exporting);
    QFETCH(int, fsyncTime);
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("SKIP: strace is not installed (scripts/install-deps brings it)");
    const QStringList slowDisk = {strace,
                                  QStringLiteral("-f"),
                                  QStringLiteral("-qq"),
                                  QStringLiteral("-o"),
                                  QStringLiteral("/dev/null"),
                                  QStringLiteral("-e"),
                                  QStringLiteral("trace=fsync"),
                                  QStringLiteral("-e"),
                                  QStringLiteral("inject=fsync:delay_enter=%1").arg(fsyncTime)};
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(QFile::copy(threeLevels, file));
    const QString pictures = path(QStringLiteral("pictures"));
    QVERIFY(QDir().mkpath(pictures));
    const std::unique_ptr<QProcess> wrapper =
        exporting
            ? startEditor({pictures}, QString(), slowDisk, QStringLiteral(KRV_EXPORT_UNTIL_ENDED))
            : startEditor({file}, QString(), slowDisk);
    // The work's copy is on its way to the disk once its lock is held; the export, once the
    // first picture is being written.
    QTRY_COMPARE_WITH_TIMEOUT(
        QDir(folder()).entryList({QStringLiteral("*.lock")}, QDir::Files).size(), 1, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(
        lockIsHeld(folder() + u'/' + QDir(folder()).entryList({QStringLiteral("*.lock")}).value(0)),
        20000);
    if (exporting)
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(pictures).isEmpty(QDir::Files | QDir::Hidden), 20000);
    const qint64 editor = childOf(wrapper->processId());
    QVERIFY(editor > 0);

    QElapsedTimer took;
    took.start();
    QVERIFY(::kill(pid_t(editor), SIGTERM) == 0);
    while (!hasEnded(editor) && took.elapsed() < 60000)
        QTest::qWait(20);
    const qint64 ended = took.elapsed();
    qInfo("ended %lld ms after SIGTERM", ended);
    // The bound, with two seconds for the end itself under the sanitizers on a loaded machine.
    QVERIFY2(ended < (TerminationSignals::endingBound + 2) * 1000,
             qPrintable(QStringLiteral("%1 ms").arg(ended)));
    // strace ends once the fsync in hand is over, as the program it ran did.
    QVERIFY(wrapper->state() == QProcess::NotRunning || wrapper->waitForFinished(60000));
    QCOMPARE(wrapper->exitStatus(), QProcess::NormalExit);
    QCOMPARE(wrapper->exitCode(), 128 + SIGTERM);
    // The new pictures go in place together once all are written, or not at all.
    if (exporting)
        QCOMPARE(QDir(pictures).entryList({QStringLiteral("set-*.png")}, QDir::Files),
                 QStringList());

    if (fsyncTime > 1'000'000) {
        // The copy had not reached the disk: none is left, and nothing half written passes for
        // one.
        QCOMPARE(copies(), QStringList());
        return;
    }
    // The disk answered in time: the work is copied, and the end was the orderly one.
    QCOMPARE(copies().size(), 1);
    QCOMPARE(parseRecoveryCopy(readBytes(folder() + u'/' + copies().value(0))).levelText,
             textAfterReading(file));
    QCOMPARE(QDir(folder()).entryList({QStringLiteral("*.lock")}, QDir::Files), QStringList());
#endif
}

void TestWorkRecovery::twoEditorsAtOnce() {
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(QFile::copy(threeLevels, file));
    const std::unique_ptr<QProcess> first = startEditor({file});
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 20000);
    const QString firstCopy = copies().value(0);
    // The second editor offers nothing (the first still runs): it goes on to read its file and
    // keeps a copy of its own.
    const std::unique_ptr<QProcess> second = startEditor({file});
    QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 2, 20000);
    QString secondCopy = copies().value(0);
    if (secondCopy == firstCopy)
        secondCopy = copies().value(1);
    const QString firstLock = lockOf(folder(), firstCopy);
    const QString secondLock = lockOf(folder(), secondCopy);
    QCOMPARE(lockHolder(firstLock), first->processId());
    QCOMPARE(lockHolder(secondLock), second->processId());
    QVERIFY(lockIsHeld(firstLock));
    QVERIFY(lockIsHeld(secondLock));

    // Once the first is killed, its lock is free, and a third editor claims its copy, and not
    // the second's, which the second still holds. Should the third be given the first's number,
    // as the system may, it claims the copy all the same.
    first->kill();
    QVERIFY(first->waitForFinished(20000));
    QVERIFY(!lockIsHeld(firstLock));
    QVERIFY(lockIsHeld(secondLock));
    const std::unique_ptr<QProcess> third = startEditor({});
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(firstLock), third->processId(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(lockIsHeld(firstLock), 20000);
    QCOMPARE(lockHolder(secondLock), second->processId());
    QVERIFY(lockIsHeld(secondLock));

    for (QProcess* editor : {third.get(), second.get()})
        QVERIFY(endEditor(*editor));
    // Both works stay for the next start.
    QCOMPARE(copies().size(), 2);
    const QByteArray expected = textAfterReading(file);
    for (const QString& copy : copies())
        QCOMPARE(parseRecoveryCopy(readBytes(folder() + u'/' + copy)).levelText, expected);
}

void TestWorkRecovery::copiesOfferedNewestFirst_data() {
    QTest::addColumn<QList<RecoveryAnswer>>("answers");
    QTest::addColumn<QStringList>("left");     // the copies there afterwards, newest first
    QTest::addColumn<QString>("recoveredSet"); // the name of the set recovered, if any
    using A = RecoveryAnswer;
    QTest::newRow("the newest recovered; the others stay, not asked")
        << QList<A>{A::Recover}
        << QStringList{QStringLiteral("1-middle"), QStringLiteral("1-oldest")}
        << QStringLiteral("newest");
    QTest::newRow("kept, then one recovered")
        << QList<A>{A::Keep, A::Recover}
        << QStringList{QStringLiteral("1-newest"), QStringLiteral("1-oldest")}
        << QStringLiteral("middle");
    QTest::newRow("discarded, kept, discarded")
        << QList<A>{A::Discard, A::Keep, A::Discard} << QStringList{QStringLiteral("1-middle")}
        << QString();
}

void TestWorkRecovery::copiesOfferedNewestFirst() {
    QFETCH(QList<RecoveryAnswer>, answers);
    QFETCH(QStringList, left);
    QFETCH(QString, recoveredSet);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QList<QDateTime> times = {now.addSecs(-60), now.addSecs(-600), now.addSecs(-1800)};
    leaveCopy(QStringLiteral("1-oldest"), levelSet(QStringLiteral("oldest"), 1), times[2]);
    leaveCopy(QStringLiteral("1-newest"), levelSet(QStringLiteral("newest"), 3), times[0]);
    leaveCopy(QStringLiteral("1-middle"), levelSet(QStringLiteral("middle"), 2), times[1]);

    EditorWindows w;
    WorkRecovery recovery(w.window, w.prompts, folder());
    w.prompts.recoverAnswers = answers;
    QVERIFY(recovery.offerLeftCopies());
    QVERIFY(w.prompts.recoverAnswers.isEmpty());
    QCOMPARE(w.prompts.asked.size(), answers.size());
    // Asked newest first, each naming its set, the set's size and the time of its copy.
    const QStringList sets = {QStringLiteral("\"newest\" with 3 levels"),
                              QStringLiteral("\"middle\" with 2 levels"),
                              QStringLiteral("\"oldest\" with 1 level")};
    for (qsizetype k = 0; k < answers.size(); ++k) {
        const QString expected =
            QStringLiteral("a new level set %1 had unsaved changes. They were copied at %2.")
                .arg(sets[k], QLocale().toString(times[k].toLocalTime(), QLocale::ShortFormat));
        QVERIFY2(w.prompts.asked.at(k).contains(expected), qPrintable(w.prompts.asked.at(k)));
    }
    recovery.copy().waitForDisk();
    QStringList there = copies();
    there.removeAll(QFileInfo(recovery.copy().path()).fileName());
    for (QString& name : there)
        name.chop(int(qstrlen(".recovery")));
    QCOMPARE(there, left);
    if (recoveredSet.isEmpty()) {
        QCOMPARE(w.window.document().levelSet(), LevelSet());
        QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
    } else {
        QCOMPARE(w.window.document().name(), recoveredSet);
        QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
        QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("unsaved work recovered"));
    }
    QCOMPARE(w.prompts.errors(), QStringList());
}

void TestWorkRecovery::damagedCopyIsReported() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    leaveCopy(QStringLiteral("1-good"), levelSet(QStringLiteral("good"), 2), now.addSecs(-600));
    const QString damaged =
        leaveCopy(QStringLiteral("1-bad"), levelSet(QStringLiteral("bad"), 2), now.addSecs(-60));
    QByteArray bytes = readBytes(damaged);
    bytes.chop(100);
    QVERIFY(writeBytes(damaged, bytes));
    QFile touched(damaged);
    QVERIFY(touched.open(QIODevice::ReadWrite));
    QVERIFY(touched.setFileTime(now.addSecs(-60), QFileDevice::FileModificationTime));
    touched.close();

    EditorWindows w;
    WorkRecovery recovery(w.window, w.prompts, folder());
    w.prompts.recoverAnswers = {RecoveryAnswer::Recover};
    QVERIFY(recovery.offerLeftCopies());
    // Reported in the error box, set aside; the next copy is offered all the same.
    const QStringList errors = w.prompts.errors();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().startsWith(QStringLiteral("The recovery copy ")),
             qPrintable(errors.first()));
    QVERIFY2(errors.first().contains(QStringLiteral("1-bad.damaged")), qPrintable(errors.first()));
    QCOMPARE(readBytes(folder() + QStringLiteral("/1-bad.damaged")), bytes);
    QCOMPARE(w.window.document().name(), QStringLiteral("good"));
    QCOMPARE(w.prompts.asked.size(), 2);
}

void TestWorkRecovery::exitWithNoRemovesTheCopy_data() {
    QTest::addColumn<Prompts::Answer>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("No: the work is given up") << Prompts::Answer::No << true;
    QTest::newRow("Cancel: the editor stays") << Prompts::Answer::Cancel << false;
}

void TestWorkRecovery::exitWithNoRemovesTheCopy() {
    QFETCH(Prompts::Answer, answer);
    QFETCH(bool, closed);
    EditorWindows w;
    WorkRecovery recovery(w.window, w.prompts, folder());
    krv::test::clickControl(w, QStringLiteral("dia34"));
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    QTRY_VERIFY(QFile::exists(recovery.copy().path()));

    w.prompts.saveAnswers = {answer};
    QCOMPARE(w.window.close(), closed);
    recovery.copy().waitForDisk();
    QCOMPARE(QFile::exists(recovery.copy().path()), !closed);
}

void TestWorkRecovery::commandLineFileAfterTheOffer_data() {
    QTest::addColumn<RecoveryAnswer>("answer");
    QTest::addColumn<bool>("asLoad"); // krv --open FILE, as the file manager starts it
    QTest::addColumn<bool>("fileOpened");
    QTest::newRow("kept: the file is read") << RecoveryAnswer::Keep << false << true;
    QTest::newRow("kept, --open: the file is loaded") << RecoveryAnswer::Keep << true << true;
    QTest::newRow("discarded, --open: the file is loaded")
        << RecoveryAnswer::Discard << true << true;
    QTest::newRow("recovered: the file is not read") << RecoveryAnswer::Recover << false << false;
    QTest::newRow("recovered, --open: the file is not loaded")
        << RecoveryAnswer::Recover << true << false;
}

// The offer is the one question before the window: recovered work is shown, never replaced by
// the file named at start, which the status line says was not opened.
void TestWorkRecovery::commandLineFileAfterTheOffer() {
    QFETCH(RecoveryAnswer, answer);
    QFETCH(bool, asLoad);
    QFETCH(bool, fileOpened);
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(QFile::copy(threeLevels, file));
    const LevelSet left = levelSet(QStringLiteral("left"), 2);
    leaveCopy(QStringLiteral("1-gone"), left, QDateTime::currentDateTimeUtc());
    EditorWindows w;
    WorkRecovery recovery(w.window, w.prompts, folder());
    w.prompts.recoverAnswers = {answer};
    w.prompts.saveAnswers = {Prompts::Answer::No};
    QVERIFY(recovery.startUp({file},
                             asLoad ? WorkRecovery::Opening::AsLoad : WorkRecovery::Opening::Read));

    QCOMPARE(w.prompts.asked.size(), 1);
    QVERIFY2(w.prompts.asked.first().startsWith(QStringLiteral("recover: ")),
             qPrintable(w.prompts.asked.first()));
    QCOMPARE(readBytes(file), readBytes(threeLevels));
    if (fileOpened) {
        QCOMPARE(formatLevelText(w.window.document().levelSet()), textAfterReading(file));
        QCOMPARE(w.window.document().levelFile(), asLoad ? file : QString());
        return;
    }
    QCOMPARE(w.window.document().levelSet(), left);
    QCOMPARE(w.window.document().levelFile(), QString());
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    QCOMPARE(w.panel(StatusBar::Panel::Message),
             QStringLiteral("castle.z80 was not opened over the recovered work: save "
                            "the work, then open the file"));
    // The work is this editor's to keep: its own copy holds it.
    recovery.copy().waitForDisk();
    QCOMPARE(copies(), QStringList{QFileInfo(recovery.copy().path()).fileName()});
}

void TestWorkRecovery::changeOnDiskOfferedInTheWindow_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes shows the new content") << true;
    QTest::newRow("No keeps the editor's, Modified") << false;
}

void TestWorkRecovery::changeOnDiskOfferedInTheWindow() {
    QFETCH(bool, answer);
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(writeBytes(file, formatLevelText(levelSet(QStringLiteral("mine"), 1))));
    EditorWindows w;
    w.prompts.fileAnswers = {file};
    w.window.commands().load();
    QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));

    // Another program writes the file, by rename as many editors do.
    const LevelSet theirs = levelSet(QStringLiteral("theirs"), 3);
    QVERIFY(writeBytes(file + QStringLiteral(".new"), formatLevelText(theirs)));
    QVERIFY(replaceByRename(file + QStringLiteral(".new"), file));
    w.prompts.confirmAnswers = {answer};
    const QString question =
        QStringLiteral("confirm: castle.z80 has been changed by another program. Reload it?");
    QTRY_COMPARE(w.prompts.asked.value(1), question);
    if (answer) {
        QCOMPARE(w.window.document().levelSet(), theirs);
        QCOMPARE(w.find<QLineEdit>(QStringLiteral("edtLevelName"))->text(),
                 QStringLiteral("theirs"));
        QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Up To Date"));
        QCOMPARE(w.panel(StatusBar::Panel::Message), QStringLiteral("Level castle.z80 loaded"));
    } else {
        QCOMPARE(w.window.document().name(), QStringLiteral("mine"));
        QCOMPARE(w.panel(StatusBar::Panel::State), QStringLiteral("Modified"));
    }
}

QTEST_MAIN(TestWorkRecovery)
// An editor killed in a PID namespace of its own (a container, a sandbox) was its namespace's
// first process; the next editor in a new namespace has that same number. The lock must not take
// the number for the dead editor's: the copy is claimed and offered.
void TestWorkRecovery::copyLeftInAnotherPidNamespace() {
#ifdef Q_OS_WIN
    QSKIP("SKIP: PID namespaces are Linux's; a number given again to the next editor is met in "
          "twoEditorsAtOnce and in the RunLock cases of tst_recoverycopy");
#else
    const QString unshare = QStandardPaths::findExecutable(QStringLiteral("unshare"));
    const QStringList inNamespace = {QStringLiteral("--user"), QStringLiteral("--map-current-user"),
                                     QStringLiteral("--pid"), QStringLiteral("--fork"),
                                     QStringLiteral("--mount-proc"),
                                     // Should the test fail half-way, the editor ends with it.
                                     QStringLiteral("--kill-child")};
    if (unshare.isEmpty() ||
        QProcess::execute(unshare, inNamespace + QStringList{QStringLiteral("true")}) != 0)
        QSKIP("SKIP: unshare cannot make a PID namespace here");
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(QFile::copy(threeLevels, file));

    const auto startInNamespace = [&](const QStringList& arguments) {
        return startEditor(arguments, QString(), QStringList{unshare} + inNamespace);
    };
    QString lock;
    {
        const std::unique_ptr<QProcess> first = startInNamespace({file});
        QTRY_COMPARE_WITH_TIMEOUT(copies().size(), 1, 20000);
        lock = folder() + u'/' + copies().value(0).chopped(int(qstrlen(".recovery"))) +
               QStringLiteral(".lock");
        QTRY_VERIFY_WITH_TIMEOUT(lockIsHeld(lock), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(lockHolder(lock), 1, 5000);
        const qint64 editor = childOf(first->processId());
        QVERIFY(editor > 0);
        QVERIFY(::kill(pid_t(editor), SIGKILL) == 0);
        QVERIFY(first->waitForFinished(20000));
    }
    QCOMPARE(lockHolder(lock), 1);
    QVERIFY(!lockIsHeld(lock));

    const std::unique_ptr<QProcess> next = startInNamespace({});
    QTRY_VERIFY_WITH_TIMEOUT(lockIsHeld(lock), 20000);
    // The number follows the lock a moment later.
    QTRY_COMPARE_WITH_TIMEOUT(lockHolder(lock), 1, 5000);
    const qint64 editor = childOf(next->processId());
    QVERIFY(editor > 0);
    QVERIFY(::kill(pid_t(editor), SIGKILL) == 0);
    QVERIFY(next->waitForFinished(20000));
    QCOMPARE(copies().size(), 1);
#endif
}

// Copies that cannot be written are told once in a warning box, and shown in the status line for
// as long as they cannot; the warning goes once a copy is written again.
void TestWorkRecovery::failedCopiesToldOnceAndShown() {
    EditorWindows w;
    const QString blocker = path(QStringLiteral("blocker"));
    QVERIFY(writeBytes(blocker, "a file where a folder belongs\n"));
    const QString recoveryFolder = blocker + QStringLiteral("/recovery");
    WorkRecovery recovery(w.window, w.prompts, recoveryFolder);
    auto* status = w.window.findChild<StatusBar*>(QStringLiteral("stat"));
    QCOMPARE(status->warningText(), QString());

    clickControl(w, QStringLiteral("btnAddLevel"));
    QTRY_COMPARE(w.prompts.asked.size(), 1);
    QCOMPARE(w.prompts.asked.first(),
             QStringLiteral("warn: Unsaved work cannot be copied into the recovery folder %1 (%2 "
                            "is not a folder).\r\nShould the editor end unexpectedly, the changes "
                            "since the last save would be lost: save them to keep them.")
                 .arg(QDir::toNativeSeparators(recoveryFolder), QDir::toNativeSeparators(blocker)));
    QCOMPARE(status->warningText(), QStringLiteral("no recovery copy"));
    // More edits, and the tries every interval, say nothing more.
    // Each failed try is taken in, and the next one set for the interval's end, which the
    // test does not sit through.
    clickControl(w, QStringLiteral("btnAddLevel"));
    QVERIFY(!recovery.copy().writeNow());
    QTRY_VERIFY(recovery.copy().isCopyPending());
    recovery.copy().copyPendingNow();
    QTRY_VERIFY(recovery.copy().isCopyPending());
    QCOMPARE(w.prompts.asked.size(), 1);
    QCOMPARE(status->warningText(), QStringLiteral("no recovery copy"));

    QVERIFY(QFile::remove(blocker));
    recovery.copy().copyPendingNow();
    QTRY_COMPARE(status->warningText(), QString());
    QCOMPARE(parseRecoveryCopy(readBytes(recovery.copy().path())).levelText,
             formatLevelText(w.window.document().levelSet()));
    QCOMPARE(w.prompts.asked.size(), 1);
}

void TestWorkRecovery::folderProblemsSaidAtStart_data() {
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("warning"); // {folder} stands for the recovery folder
    const QString atRisk = QStringLiteral("\r\nShould the editor end unexpectedly, the changes "
                                          "since the last save would be lost: save them to keep "
                                          "them.");
    QTest::newRow("a file where the folder belongs")
        << "file"
        << QStringLiteral("Unsaved work cannot be copied into the recovery folder "
                          "{folder} ({folder} is not a folder).") +
               atRisk;
    // Left by `sudo krv`: root's, and the user's editor may neither read nor write it.
    QTest::newRow("root's folder")
        << "root's"
        << QStringLiteral("The recovery folder {folder} may not be read: work that an "
                          "editor left there when it ended unexpectedly cannot be "
                          "offered.\r\nUnsaved work cannot be copied into the recovery "
                          "folder {folder} (File access denied).") +
               atRisk;
}

// A recovery folder that cannot take copies, or cannot be read, is said at start, in the warning
// box and the status line that a failed copy has, and not once more at the first change.
void TestWorkRecovery::folderProblemsSaidAtStart() {
    QFETCH(QString, scene);
    QFETCH(QString, warning);
    const QString asUser = qEnvironmentVariable("KRV_TEST_AS_USER");
    if (asUser.isEmpty() && scene == QLatin1String("root's")) {
#ifdef Q_OS_WIN
        QSKIP("SKIP: another user's folder is a POSIX scene here (root, setpriv and modes)");
#else
        // Root reads and writes any folder: the test prepares root's folder, with a copy left in
        // it, and runs itself as an ordinary user, who meets it.
        const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        if (::geteuid() != 0 || setpriv.isEmpty())
            QSKIP("SKIP: meeting another user's folder needs root and setpriv");
        QCOMPARE(::chmod(QFile::encodeName(mDir->path()).constData(), 0755), 0);
        leaveCopy(QStringLiteral("1-00000000000000aa"), levelSet(QStringLiteral("root's"), 2),
                  QDateTime::currentDateTimeUtc());
        QCOMPARE(::chmod(QFile::encodeName(folder()).constData(), 0700), 0);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KRV_TEST_AS_USER"), folder());
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(setpriv,
                  {QStringLiteral("--reuid=4242"), QStringLiteral("--regid=4242"),
                   QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(),
                   QStringLiteral("folderProblemsSaidAtStart:") +
                       QString::fromLatin1(QTest::currentDataTag())});
        QVERIFY(run.waitForFinished(60000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitCode() == 0 && output.contains(" 0 failed, 0 skipped"),
                 output.constData());
        return;
#endif
    }
    QString recoveryFolder = asUser;
    if (scene == QLatin1String("file")) {
        recoveryFolder = folder();
        QVERIFY(QDir().mkpath(QFileInfo(recoveryFolder).path()));
        QVERIFY(writeBytes(recoveryFolder, "a file where a folder belongs\n"));
    }

    EditorWindows w;
    WorkRecovery recovery(w.window, w.prompts, recoveryFolder);
    auto* status = w.window.findChild<StatusBar*>(QStringLiteral("stat"));
    QVERIFY(recovery.startUp({}));
    QCOMPARE(w.prompts.asked,
             QStringList{QStringLiteral("warn: ") +
                         warning.replace(QStringLiteral("{folder}"),
                                         QDir::toNativeSeparators(recoveryFolder))});
    QCOMPARE(status->warningText(), QStringLiteral("no recovery copy"));

    clickControl(w, QStringLiteral("btnAddLevel"));
    QVERIFY(!recovery.copy().writeNow());
    QCoreApplication::processEvents();
    QCOMPARE(w.prompts.asked.size(), 1);
    QCOMPARE(status->warningText(), QStringLiteral("no recovery copy"));
}

// Copies that an earlier version left in its folder named after the title are moved into the
// krv folder and offered at the next start; the former folder goes once it is empty.
void TestWorkRecovery::copiesInTheFormerFolderAreOffered() {
    const QString former = formerRecoveryFolder();
    QCOMPARE(former, path(QStringLiteral("xdg_data_home/KRV - Karvelin Level Editor/recovery")));
    QVERIFY(QDir().mkpath(former));
    RecoveryContents contents;
    contents.levelText = formatLevelText(levelSet(QStringLiteral("former"), 2));
    contents.time = QDateTime::currentDateTimeUtc();
    QVERIFY(writeBytes(former + QStringLiteral("/7-00000000000000aa.recovery"),
                       recoveryCopyBytes(contents)));

    EditorWindows w;
    WorkRecovery recovery(w.window, w.prompts);
    w.prompts.recoverAnswers = {RecoveryAnswer::Recover};
    QVERIFY(recovery.offerLeftCopies());
    QCOMPARE(w.prompts.asked.size(), 1);
    QCOMPARE(w.window.document().name(), QStringLiteral("former"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("xdg_data_home/KRV - Karvelin Level Editor"))));
    QCOMPARE(copies(), QStringList{QFileInfo(recovery.copy().path()).fileName()});
}

// Run as a user runs it, with no XDG folders set, the editor keeps everything of its own in
// folders named krv: its settings (a file opened from the file manager goes into the recent
// files), its recovery copies and its build tools.
void TestWorkRecovery::onlyKrvFoldersAreMade() {
    const QString home = path(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(home));
#ifdef Q_OS_WIN
    // Without them, the editor's folders are the profile's own and the registry, the real user's
    // that no test may touch: the variables name the folders, laid out as a Linux home is.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home + QStringLiteral("/.local/share")));
    for (const char* variable : {"XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
#else
    qputenv("HOME", QFile::encodeName(home));
    for (const char* variable :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
#endif
    const QString file = path(QStringLiteral("castle.z80"));
    QVERIFY(QFile::copy(threeLevels, file));
    const QString copyFolder = home + QStringLiteral("/.local/share/krv/recovery");

    // Opened as the file manager opens it, then read as unsaved work, which is copied.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--open"), file}, QStringList{file}}) {
        const std::unique_ptr<QProcess> editor = startEditor(arguments);
        if (arguments.size() == 1)
            QTRY_VERIFY_WITH_TIMEOUT(
                !QDir(copyFolder).entryList({QStringLiteral("*.recovery")}).isEmpty(), 20000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(
                QFileInfo::exists(home + QStringLiteral("/.config/krv/krv.conf")), 20000);
        QVERIFY(endEditor(*editor));
    }
    QVERIFY(readBytes(home + QStringLiteral("/.config/krv/krv.conf")).contains("castle.z80"));

    QStringList made;
    QDirIterator it(home, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        made << QDir(home).relativeFilePath(it.next());
    made.sort();
    // The XDG base folders, and within them folders named krv only.
    const QStringList bases = {QStringLiteral(".cache"), QStringLiteral(".config"),
                               QStringLiteral(".local"), QStringLiteral(".local/share"),
                               QStringLiteral(".local/state")};
    for (const QString& folder : std::as_const(made)) {
        const bool ours = bases.contains(folder) || folder.contains(QLatin1String("/krv"));
        QVERIFY2(ours, qPrintable(made.join(u' ')));
    }
    QVERIFY(made.contains(QStringLiteral(".local/share/krv/recovery")));
    QVERIFY(made.contains(QStringLiteral(".config/krv")));
}

#include "tst_workrecovery.moc"
