// SPDX-License-Identifier: GPL-2.0-or-later
// Saving and reading against the real thing: a full tmpfs, a FIFO, a device, the longest file
// name, a process killed while it saves; on Windows a file in use, a read-only file and a named
// pipe. A failed save must leave the old file byte for byte, no new or temporary file, and the
// editor's unsaved work; reading must refuse what is no regular file without waiting on it.

#include "commands/copyintodir.h"
#include "commandsetup.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/readfile.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "smalltmpfs.h"
#include "testfiles.h"
#include "toolrun.h"
#include "underwine.h"
#include "watchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#ifdef Q_OS_WIN
#include <aclapi.h>
#include <qt_windows.h>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace krv;
using namespace krv::test;
using Answer = Prompts::Answer;

namespace {

#ifdef Q_OS_WIN
const QString fullDiskError = QStringLiteral("I/O error 112"); // ERROR_DISK_FULL
#else
const QString fullDiskError = QStringLiteral("I/O error 28"); // ENOSPC
#endif
const QString fullDiskReason = fullDiskError + QStringLiteral(": the disk is full");

/** The message of a failed save of `path` onto a full disk. */
QString fullDiskMessage(const QString& path) {
    return QStringLiteral("%1 (%2): the disk is full")
        .arg(fullDiskError, QDir::toNativeSeparators(path));
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/** A level set of many levels: its file is larger than any room a full disk leaves. */
LevelSet bigSet() {
    LevelSet set;
    set.name = QStringLiteral("big");
    set.levels = QList<Level>(60);
    for (Level& level : set.levels)
        level.cells[5] = CellKind::Lock;
    return set;
}

/** A second level set, whose file differs from bigSet()'s all along. */
LevelSet otherBigSet() {
    LevelSet set = bigSet();
    set.name = QStringLiteral("other");
    for (Level& level : set.levels)
        level.cells[6] = CellKind::Key;
    return set;
}

#ifndef Q_OS_WIN
struct stat statOf(const QString& path) {
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        info.st_ino = 0;
    return info;
}
#endif

using SaveRoutine = void (*)(const QByteArray&, const QString&);

SaveRoutine routineNamed(const QString& name) {
    if (name == QLatin1String("QSaveFile"))
        return [](const QByteArray& bytes, const QString& path) {
            saveFileThroughQSaveFile(bytes, path);
        };
    return [](const QByteArray& bytes, const QString& path) { saveFileSafely(bytes, path); };
}

/**
 * Makes `link` a symbolic link holding `text`; false where none can be made. Wine's
 * CreateSymbolicLinkW reports success and makes nothing; Windows makes them only in developer
 * mode or with the right to.
 */
bool makeSymbolicLink(const QString& text, const QString& link) {
#ifdef Q_OS_WIN
    const QString nativeText = QDir::toNativeSeparators(text);
    const QString nativeLink = QDir::toNativeSeparators(link);
    CreateSymbolicLinkW(reinterpret_cast<const wchar_t*>(nativeLink.utf16()),
                        reinterpret_cast<const wchar_t*>(nativeText.utf16()),
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    return QFileInfo(link).isSymbolicLink();
#else
    return ::symlink(QFile::encodeName(text).constData(), QFile::encodeName(link).constData()) == 0;
#endif
}

// The child mode of this program, for killedSaveLeavesAWholeFile(): saves the files of bigSet()
// and otherBigSet() in turn into the file named next, saying "saved" after each, until killed.
const char saveForEverOption[] = "--save-for-ever";

int saveForEver(const QString& path) {
    const QByteArray texts[] = {formatLevelText(bigSet()), formatLevelText(otherBigSet())};
    // Bounded, so that a saver whose test is gone ends by itself.
    for (int i = 0; i < 100000; ++i) {
        try {
            saveFileSafely(texts[i % 2], path);
        } catch (const Error& error) {
            std::fprintf(stderr, "%s\n", qPrintable(error.message()));
            return 1;
        }
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
    return 0;
}

#ifdef Q_OS_WIN
const char noSymbolicLinks[] = "no symbolic link can be made here: Wine makes none (its "
                               "CreateSymbolicLinkW does nothing), and Windows only in developer "
                               "mode or with the right to";

const wchar_t* nativeName(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

/**
 * A folder no new file may be made in, for as long as the object lives: its access list denies
 * the user adding files to it. `takesFiles()` says whether a file can be made in it all the same.
 */
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder)
        : mFolder(QDir::toNativeSeparators(folder)) {
        PACL dacl = nullptr;
        if (GetNamedSecurityInfoW(nativeName(mFolder), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                  nullptr, nullptr, &dacl, nullptr, &mOld) == ERROR_SUCCESS) {
            mOldDacl = dacl;
            EXPLICIT_ACCESSW deny = {};
            deny.grfAccessPermissions = FILE_ADD_FILE | FILE_ADD_SUBDIRECTORY;
            deny.grfAccessMode = DENY_ACCESS;
            deny.grfInheritance = NO_INHERITANCE;
            BuildTrusteeWithNameW(&deny.Trustee, const_cast<wchar_t*>(L"CURRENT_USER"));
            PACL denying = nullptr;
            if (SetEntriesInAclW(1, &deny, dacl, &denying) == ERROR_SUCCESS) {
                SetNamedSecurityInfoW(const_cast<wchar_t*>(nativeName(mFolder)), SE_FILE_OBJECT,
                                      DACL_SECURITY_INFORMATION, nullptr, nullptr, denying,
                                      nullptr);
                LocalFree(denying);
            }
        }
    }

    ~UnwritableFolder() {
        if (mOld) {
            SetNamedSecurityInfoW(const_cast<wchar_t*>(nativeName(mFolder)), SE_FILE_OBJECT,
                                  DACL_SECURITY_INFORMATION, nullptr, nullptr, mOldDacl, nullptr);
            LocalFree(mOld);
        }
    }

    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    bool takesFiles() const {
        QFile probe(QDir(mFolder).filePath(QStringLiteral("probe")));
        if (!probe.open(QIODevice::WriteOnly))
            return false;
        probe.close();
        probe.remove();
        return true;
    }

private:
    const QString mFolder;
    PSECURITY_DESCRIPTOR mOld = nullptr;
    PACL mOldDacl = nullptr;
};

/** A named pipe of this process's own, with instances for several readers, none of them served. */
class NamedPipe {
public:
    NamedPipe()
        : mName(QStringLiteral("\\\\.\\pipe\\krv-test-%1-%2")
                    .arg(GetCurrentProcessId())
                    .arg(QRandomGenerator::global()->generate())) {
        for (HANDLE& instance : mInstances)
            instance = CreateNamedPipeW(nativeName(mName), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE,
                                        PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    }
    ~NamedPipe() {
        for (HANDLE instance : mInstances) {
            if (instance != INVALID_HANDLE_VALUE)
                CloseHandle(instance);
        }
    }

    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool isValid() const { return mInstances[0] != INVALID_HANDLE_VALUE; }
    QString name() const { return mName; }

private:
    const QString mName;
    HANDLE mInstances[16];
};
#else
/** A process that holds an flock on a file until its input closes, started once it holds it. */
class LockHolder {
public:
    /** `script` runs in `folder` and must print "locked" once it holds the lock. */
    bool start(const QString& folder, const QString& script) {
        mProcess.setWorkingDirectory(folder);
        mProcess.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        return mProcess.waitForReadyRead(20000) && mProcess.readAll().startsWith("locked");
    }
    ~LockHolder() {
        mProcess.closeWriteChannel();
        if (!mProcess.waitForFinished(20000))
            mProcess.kill();
    }

private:
    QProcess mProcess;
};
#endif

} // namespace

class TestSafeSave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fullDisk_data();
    void fullDisk();
    void savesASetTogether_data();
    void savesASetTogether();
    void longestNames_data();
    void longestNames();
    void keepsPermissionsAndLinks();
    void refusesTargetsThatAreNoFiles_data();
    void refusesTargetsThatAreNoFiles();
    void readingRefusesAFifo();
    void throughQSaveFile_data();
    void throughQSaveFile();
    void danglingLinks_data();
    void danglingLinks();
    void foldersAreSynced();
    void keepsOwnerAndGroup();
    void inPlaceWhenOwnerCannotBeKept_data();
    void inPlaceWhenOwnerCannotBeKept();
    void linksInSharedFolders_data();
    void linksInSharedFolders();
    void killedInPlaceSaveLeavesItsBackup();
    void leftovers_data();
    void leftovers();
    void umaskStaysWithSavesOnTwoThreads();
    void ownerOnly_data();
    void ownerOnly();
    void dialogNamesThatCannotReachTheFile_data();
    void dialogNamesThatCannotReachTheFile();
    void killedSaveLeavesAWholeFile();
#ifdef Q_OS_WIN
    void filesWindowsRefuses_data();
    void filesWindowsRefuses();
#endif

private:
    QByteArray mOld;
};

void TestSafeSave::init() {
    mOld = readBytes(QStringLiteral(KRV_TEST_DATA "/three-levels.z80"));
    QVERIFY(!mOld.isEmpty());
}

void TestSafeSave::fullDisk_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("Save") << "Save";
    QTest::newRow("Save As, a new file") << "Save As";
    QTest::newRow("normalize -o") << "normalize";
    QTest::newRow("the copy into the program folder") << "copy";
}

void TestSafeSave::fullDisk() {
    QFETCH(QString, way);
    SmallTmpfs disk;
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.problem));
    const QString old = disk.path(QStringLiteral("levels.z80"));
    QVERIFY(writeBytes(old, mOld));
    QTemporaryDir elsewhere;
    const QString source = elsewhere.filePath(QStringLiteral("levels.z80"));
    writeLevelSetFile(bigSet(), source);
    QVERIFY(disk.fill());
    const QStringList before = entries(disk.path());

    CommandSetup setup;
    setup.make(QString());
    setup.document->adoptLevelSet(bigSet(), true);
    QVERIFY(setup.document->isModified());

    QString message;
    if (way == QLatin1String("normalize")) {
        const Run run =
            runKrvLevels({QStringLiteral("normalize"), source, QStringLiteral("-o"), old});
        QCOMPARE(run.exitCode, 1);
        message = QString::fromLocal8Bit(run.err).trimmed();
        QCOMPARE(message, old + QStringLiteral(": ") + fullDiskReason);
    } else {
        try {
            if (way == QLatin1String("Save")) {
                setup.document->setLevelFile(old);
                setup.commands->save();
            } else if (way == QLatin1String("Save As")) {
                setup.document->setLevelFile(source);
                setup.prompts.fileAnswers = {disk.path(QStringLiteral("new.z80"))};
                setup.commands->saveAs();
            } else {
                copyIntoDir(source, disk.path());
            }
            QFAIL("the save onto a full disk succeeded");
        } catch (const Error& error) {
            message = error.message();
        }
        if (way == QLatin1String("copy"))
            QCOMPARE(message, QStringLiteral("Cannot write file %1: %2")
                                  .arg(QDir::toNativeSeparators(old), fullDiskReason));
        else
            QCOMPARE(message, fullDiskMessage(way == QLatin1String("Save")
                                                  ? old
                                                  : disk.path(QStringLiteral("new.z80"))));
    }
    QCOMPARE(readBytes(old), mOld);
    QCOMPARE(entries(disk.path()), before);
    QVERIFY(setup.document->isModified());
    QCOMPARE(setup.document->modifiedText(), QStringLiteral("Modified"));
    VERIFY_ANSWERS_USED(setup);

    if (way == QLatin1String("Save As")) {
        // The level file is still the one the editor knows. Another program then makes the file
        // that Save As failed to write; a Save writes the old file and leaves that one alone.
        QCOMPARE(setup.document->levelFile(), source);
        QVERIFY(QFile::remove(disk.path(QStringLiteral("filler"))));
        const QByteArray others = "another program's file\r\n";
        QVERIFY(writeBytes(disk.path(QStringLiteral("new.z80")), others));
        VERIFY_NO_ERROR(setup.commands->save());
        QCOMPARE(readBytes(disk.path(QStringLiteral("new.z80"))), others);
        QCOMPARE(readBytes(source), formatLevelText(bigSet()));
        QCOMPARE(setup.status.text, QStringLiteral("file saved"));
    }
}

void TestSafeSave::savesASetTogether_data() {
    QTest::addColumn<QString>("end");
    QTest::newRow("committed") << "commit";
    QTest::newRow("let go without commit") << "let go";
    QTest::newRow("the third file fails") << "fail";
}

// The files of a set wait beside their targets until all are written; then they replace them
// together. A set let go, or one of whose files fails, leaves the old files and nothing else.
void TestSafeSave::savesASetTogether() {
    QFETCH(QString, end);
    QTemporaryDir dir;
    QStringList files;
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        files << dir.filePath(QString::fromLatin1(name));
        QVERIFY(writeBytes(files.last(), "old " + QByteArray(name)));
    }
    if (end == QLatin1String("fail")) {
        QVERIFY(QFile::remove(files.at(2)));
        QVERIFY(QDir().mkdir(files.at(2)));
    }
    const QStringList before = entries(dir.path());
    QString message;
    {
        SafeSaveSet set;
        try {
            for (const QString& file : files)
                set.add("new " + QFile::encodeName(QFileInfo(file).fileName()), file);
        } catch (const Error& error) {
            message = error.message();
        }
        QCOMPARE(readBytes(files.at(0)), QByteArray("old a.png"));
        // Each written file waits beside its target.
        QCOMPARE(entries(dir.path()).size(), before.size() + (message.isEmpty() ? 3 : 2));
        if (end == QLatin1String("commit"))
            VERIFY_NO_ERROR(set.commit());
    }
    if (end == QLatin1String("fail"))
        QCOMPARE(message, QStringLiteral("File access denied: %1 is a folder")
                              .arg(QDir::toNativeSeparators(files.at(2))));
    QCOMPARE(entries(dir.path()), before);
    const QByteArray now = end == QLatin1String("commit") ? "new " : "old ";
    QCOMPARE(readBytes(files.at(0)), now + "a.png");
    QCOMPARE(readBytes(files.at(1)), now + "b.png");
}

void TestSafeSave::longestNames_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("saved");
#ifdef Q_OS_WIN
    // QSaveFile's temporary file is the file's name and seven characters more, which must fit in
    // the 255 of a name too: longer names are refused, and a file of one that exists is kept.
    QTest::addRow("%d characters", 248) << 248 << true;
    for (const int length : {249, 250, 255})
        QTest::addRow("%d characters, refused", length) << length << false;
#else
    for (const int length : {249, 250, 255})
        QTest::addRow("%d bytes", length) << length << true;
#endif
}

// A name of up to 255 bytes is saved and saved again: the temporary file's own name is short.
void TestSafeSave::longestNames() {
    QFETCH(int, length);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString name = QString(length - 4, u'k') + QStringLiteral(".z80");
    const QString path = dir.filePath(name);
    LevelSet set = bigSet();
    if (saved) {
        VERIFY_NO_ERROR(writeLevelSetFile(set, path));
    } else {
        QVERIFY(writeBytes(path, mOld));
    }
    set.name = QStringLiteral("again");
    QString message;
    try {
        writeLevelSetFile(set, path);
    } catch (const Error& error) {
        message = error.message();
    }
    // Wine reports a name longer than a file system takes as not found (ERROR_FILE_NOT_FOUND),
    // Windows as no valid name.
    const QString refused = QStringLiteral("%1 (%2)").arg(
        underWine() ? QStringLiteral("File not found") : QStringLiteral("Invalid filename"),
        QDir::toNativeSeparators(path));
    // Windows adds why the name is not taken.
    QCOMPARE(message.left(saved ? 0 : refused.size()), saved ? QString() : refused);
    QCOMPARE(readBytes(path), saved ? formatLevelText(set) : mOld);
    QCOMPARE(entries(dir.path()), QStringList{name});
}

// On Windows, which has no modes, the link alone.
void TestSafeSave::keepsPermissionsAndLinks() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("levels.z80"));
    QVERIFY(writeBytes(path, mOld));
    const QString link = dir.filePath(QStringLiteral("link.z80"));
#ifdef Q_OS_WIN
    if (!makeSymbolicLink(path, link))
        QSKIP(noSymbolicLinks);
#else
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(makeSymbolicLink(path, link));
#endif

    VERIFY_NO_ERROR(saveFileSafely("through the link\r\n", link));

#ifndef Q_OS_WIN
    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), 0640);
#endif
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(path), QByteArray("through the link\r\n"));
    QCOMPARE(entries(dir.path()),
             (QStringList{QStringLiteral("levels.z80"), QStringLiteral("link.z80")}));
}

void TestSafeSave::refusesTargetsThatAreNoFiles_data() {
    QTest::addColumn<QString>("target"); // a FIFO or a device made for the test
#ifdef Q_OS_WIN
    QTest::newRow("a named pipe") << "fifo";
    QTest::newRow("a device name in a folder") << "device";
#else
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a device") << "device";
#endif
}

// Saving never replaces a FIFO, device or socket with a plain file, and never waits on one. On
// Windows a FIFO is a named pipe (\\.\pipe\NAME), and NUL names the null device in any folder.
void TestSafeSave::refusesTargetsThatAreNoFiles() {
    QFETCH(QString, target);
    QTemporaryDir dir;
#ifdef Q_OS_WIN
    NamedPipe pipe;
    if (target == QLatin1String("fifo")) {
        QVERIFY(pipe.isValid());
        target = pipe.name();
    } else {
        target = QDir::toNativeSeparators(dir.filePath(QStringLiteral("NUL")));
    }
#else
    if (target == QLatin1String("fifo")) {
        target = dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
    } else {
        target = scratchDevice(dir.path());
    }
#endif
    Watchdog watchdog(std::chrono::seconds(20));
    watchdog.start(target.toUtf8());
    try {
        writeLevelSetFile(bigSet(), target);
        QFAIL("the save went ahead");
    } catch (const Error& error) {
        QCOMPARE(error.message(), target + QStringLiteral(" is not a regular file"));
    }
    const Run run = runKrvLevels({QStringLiteral("normalize"),
                                  QStringLiteral(KRV_TEST_DATA "/three-levels.z80"),
                                  QStringLiteral("-o"), target});
    watchdog.stop();
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err).trimmed(),
             target + QStringLiteral(": ") + target + QStringLiteral(" is not a regular file"));
#ifdef Q_OS_WIN
    QVERIFY(!QFileInfo(target).isFile());
    QCOMPARE(entries(dir.path()), QStringList());
#else
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &info), 0);
    QVERIFY(!S_ISREG(info.st_mode));
    QVERIFY(entries(dir.path()).size() <= 1);
#endif
}

// A FIFO with no writer would block an open for reading for ever: Load, the file named at
// start-up and every krv-levels verb refuse it at once, and Load keeps the work. On Windows a
// named pipe whose server never writes blocks a read the same way.
void TestSafeSave::readingRefusesAFifo() {
#ifdef Q_OS_WIN
    NamedPipe pipe;
    QVERIFY(pipe.isValid());
    const QString fifo = pipe.name();
#else
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("levels.z80"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
#endif
    const QString refused = fifo + QStringLiteral(" is not a regular file");
    Watchdog watchdog(std::chrono::seconds(20));
    watchdog.start(fifo.toUtf8());

    CommandSetup setup;
    setup.make(QString());
    setup.document->paintCells({9}, CellKind::None, EditKind::Paint);
    setup.document->setName(QStringLiteral("unsaved"));
    const LevelSet before = setup.document->levelSet();
    const Board board = setup.document->board();
    setup.prompts.saveAnswers = {Answer::No};
    setup.prompts.fileAnswers = {fifo};
    try {
        setup.commands->load();
        QFAIL("a FIFO was read");
    } catch (const Error& error) {
        QCOMPARE(error.message(), refused);
    }
    QCOMPARE(setup.document->levelSet(), before);
    QCOMPARE(setup.document->board(), board);
    QVERIFY(setup.document->isModified());

    try {
        setup.commands->openCommandLineFile({fifo});
        QFAIL("a FIFO was read at start-up");
    } catch (const Error& error) {
        QCOMPARE(error.message(), refused);
    }

    for (const char* verb : {"show", "check", "bytes", "normalize"}) {
        const Run run = runKrvLevels({QString::fromLatin1(verb), fifo});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(run.err).trimmed(), fifo + QStringLiteral(": ") + refused);
    }
    watchdog.stop();
}

void TestSafeSave::throughQSaveFile_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("error"); // "{path}" stands for the target; empty when it saves
    QTest::newRow("a new file") << "new" << QString();
    QTest::newRow("an old file, its mode kept") << "old" << QString();
    QTest::newRow("a full disk") << "full" << fullDiskMessage(QStringLiteral("{path}"));
    QTest::newRow("a FIFO") << "fifo" << QStringLiteral("{path} is not a regular file");
    QTest::newRow("a folder") << "folder"
                              << QStringLiteral("File access denied: {path} is a folder");
}

// The routine Windows saves through keeps the same promises; it is built and run here too.
void TestSafeSave::throughQSaveFile() {
    QFETCH(QString, situation);
    QFETCH(QString, error);
#ifdef Q_OS_WIN
    if (situation == QLatin1String("fifo"))
        QSKIP("Windows has no FIFO in a folder; its named pipes are refusesTargetsThatAreNoFiles'");
#endif
    QTemporaryDir dir;
    SmallTmpfs disk;
    QString folder = dir.path();
    if (situation == QLatin1String("full")) {
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.problem));
        folder = disk.path();
    }
    const QString path = folder + QStringLiteral("/levels.z80");
    if (situation == QLatin1String("fifo")) {
#ifndef Q_OS_WIN
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
#endif
    } else if (situation == QLatin1String("folder")) {
        QVERIFY(QDir(folder).mkdir(QStringLiteral("levels.z80")));
    } else if (situation != QLatin1String("new")) {
        QVERIFY(writeBytes(path, mOld));
    }
#ifndef Q_OS_WIN
    if (situation == QLatin1String("old"))
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0604), 0);
#endif
    if (situation == QLatin1String("full"))
        QVERIFY(disk.fill());
    const QStringList before = entries(folder);
    const QByteArray bytes = formatLevelText(bigSet());

    QString message;
    try {
        saveFileThroughQSaveFile(bytes, path);
    } catch (const Error& e) {
        message = e.message();
    }
    QCOMPARE(message,
             QString(error).replace(QStringLiteral("{path}"), QDir::toNativeSeparators(path)));
    if (error.isEmpty()) {
        QCOMPARE(readBytes(path), bytes);
        QCOMPARE(entries(folder), QStringList{QStringLiteral("levels.z80")});
#ifndef Q_OS_WIN
        if (situation == QLatin1String("old"))
            QCOMPARE(int(statOf(path).st_mode & 07777), 0604);
#endif
    } else {
        QCOMPARE(entries(folder), before);
        if (situation == QLatin1String("full"))
            QCOMPARE(readBytes(path), mOld);
    }
}

void TestSafeSave::danglingLinks_data() {
    QTest::addColumn<QString>("routine");
    QTest::addColumn<QStringList>("links"); // each link's text, from "links/link.z80" on
    QTest::addColumn<QString>("written");   // the file the save must write, under the test folder
    for (const char* routine : {"rename", "QSaveFile"}) {
        const QString name = QString::fromLatin1(routine);
        QTest::addRow("%s: relative, the same folder", routine)
            << name << QStringList{QStringLiteral("new.z80")} << QStringLiteral("links/new.z80");
        QTest::addRow("%s: relative, another folder", routine)
            << name << QStringList{QStringLiteral("../files/new.z80")}
            << QStringLiteral("files/new.z80");
        QTest::addRow("%s: absolute", routine)
            << name << QStringList{QStringLiteral("{root}/files/new.z80")}
            << QStringLiteral("files/new.z80");
        QTest::addRow("%s: a link to a dangling link", routine)
            << name << QStringList{QStringLiteral("second.z80"), QStringLiteral("../files/new.z80")}
            << QStringLiteral("files/new.z80");
    }
}

// Saving through a link whose file does not exist yet writes that file and keeps the link.
void TestSafeSave::danglingLinks() {
    QFETCH(QString, routine);
    QFETCH(QStringList, links);
    QFETCH(QString, written);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("links")));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("files")));
    const QStringList linkNames = {QStringLiteral("links/link.z80"),
                                   QStringLiteral("links/second.z80")};
    for (qsizetype i = 0; i < links.size(); ++i) {
        const QString text = QString(links.at(i)).replace(QStringLiteral("{root}"), dir.path());
#ifdef Q_OS_WIN
        if (!makeSymbolicLink(text, dir.filePath(linkNames.at(i))))
            QSKIP(noSymbolicLinks);
#else
        QVERIFY(makeSymbolicLink(text, dir.filePath(linkNames.at(i))));
#endif
    }
    const QStringList linksBefore = entries(dir.filePath(QStringLiteral("links")));

    VERIFY_NO_ERROR(routineNamed(routine)("through a dangling link\r\n",
                                          dir.filePath(QStringLiteral("links/link.z80"))));

    QCOMPARE(readBytes(dir.filePath(written)), QByteArray("through a dangling link\r\n"));
    for (qsizetype i = 0; i < links.size(); ++i)
        QVERIFY(QFileInfo(dir.filePath(linkNames.at(i))).isSymLink());
    QStringList linksAfter = linksBefore;
    if (written.startsWith(QLatin1String("links/")))
        linksAfter = QStringList{QStringLiteral("link.z80"), QStringLiteral("new.z80")};
    QCOMPARE(entries(dir.filePath(QStringLiteral("links"))), linksAfter);
}

// A save reported done survives a power loss: the new file is synced before the rename and its
// folder after it. strace watches a real save of krv-levels do both, in that order.
void TestSafeSave::foldersAreSynced() {
#ifdef Q_OS_WIN
    QSKIP("strace watches the system calls of a Linux save; Windows has none to watch with, and "
          "no folder to sync: QSaveFile's commit flushes the file to the disk before it renames "
          "it");
#endif
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (strace.isEmpty())
        QSKIP("SKIP: strace is not installed (scripts/install-deps brings it)");
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.z80"));
    const QString trace = dir.filePath(QStringLiteral("trace"));
    QProcess process;
    // LeakSanitizer cannot work under ptrace; the other tests watch for leaks.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(strace, {QStringLiteral("-f"), QStringLiteral("-y"), QStringLiteral("-qq"),
                           QStringLiteral("-o"), trace, QStringLiteral("-e"),
                           QStringLiteral("trace=fsync,fdatasync,rename,renameat,renameat2"),
                           QStringLiteral(KRV_LEVELS_PROGRAM), QStringLiteral("normalize"),
                           QStringLiteral(KRV_TEST_DATA "/three-levels.z80"), QStringLiteral("-o"),
                           target});
    process.waitForFinished(60000);
    const Run run = {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                     process.readAllStandardOutput(), process.readAllStandardError()};
    if (run.exitCode != 0 && !QFileInfo::exists(target))
        QSKIP(qPrintable(QStringLiteral("SKIP: strace cannot trace here: ") +
                         QString::fromLocal8Bit(run.err).trimmed()));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(readBytes(target), mOld);

    const QList<QByteArray> calls = readBytes(trace).split('\n');
    const QByteArray folder = QFile::encodeName(dir.path());
    const auto find = [&calls](qsizetype from, const QByteArray& call, const QByteArray& part) {
        for (qsizetype i = from; i < calls.size(); ++i) {
            if (calls.at(i).contains(call) && calls.at(i).contains(part) &&
                calls.at(i).endsWith("= 0"))
                return i;
        }
        return qsizetype(-1);
    };
    const qsizetype fileSync = find(0, "fsync(", folder + "/.krv-");
    const qsizetype rename =
        find(qMax(fileSync, qsizetype(0)), "rename", QFile::encodeName(target));
    const qsizetype folderSync = find(qMax(rename, qsizetype(0)), "fsync(", "<" + folder + ">)");
    const QByteArray shown = readBytes(trace);
    QVERIFY2(fileSync >= 0, shown.constData());
    QVERIFY2(rename > fileSync, shown.constData());
    QVERIFY2(folderSync > rename, shown.constData());
}

// Root saving a user's file leaves it the user's, with its group and mode.
void TestSafeSave::keepsOwnerAndGroup() {
#ifdef Q_OS_WIN
    QSKIP("a Windows file has no owner and group of the Linux kind for a save to keep: its owner "
          "is in its access list, and Wine gives every file the Linux user's");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("levels.z80"));
    QVERIFY(writeBytes(path, mOld));
    const QByteArray name = QFile::encodeName(path);
    if (::geteuid() != 0 || ::chown(name.constData(), 4242, 4243) != 0)
        QSKIP("SKIP: giving a file to another user needs root");
    QCOMPARE(::chmod(name.constData(), 0640), 0);
    const ino_t before = statOf(path).st_ino;

    VERIFY_NO_ERROR(saveFileSafely("saved by root\r\n", path));

    const struct stat after = statOf(path);
    QCOMPARE(readBytes(path), QByteArray("saved by root\r\n"));
    QCOMPARE(after.st_uid, uid_t(4242));
    QCOMPARE(after.st_gid, gid_t(4243));
    QCOMPARE(int(after.st_mode & 07777), 0640);
    // Replaced by the rename, which never shows half a file, not written over in place.
    QVERIFY(after.st_ino != before);
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("levels.z80")});
#endif
}

void TestSafeSave::inPlaceWhenOwnerCannotBeKept_data() {
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("room on the disk") << false;
    QTest::newRow("the disk full after the backup") << true;
}

// A user saving a colleague's file in a shared group folder cannot give a new file the
// colleague's ownership: the file is overwritten in place, after a backup, and stays the
// colleague's, with its inode and its hard links. When the new bytes do not fit, the old ones
// are written back. A real second user saves, through krv-levels under setpriv.
void TestSafeSave::inPlaceWhenOwnerCannotBeKept() {
#ifdef Q_OS_WIN
    QSKIP("Windows saves through QSaveFile, which never overwrites a file in place");
#else
    QFETCH(bool, fullDisk);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("KRV_TEST_UNSHARED") || setpriv.isEmpty())
        QSKIP("SKIP: saving as a second user needs root and setpriv");
    QTemporaryDir dir;
    SmallTmpfs disk;
    if (fullDisk && !disk.isMounted())
        QSKIP(qPrintable(disk.problem));
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = (fullDisk ? disk.path() : dir.path()) + QStringLiteral("/shared");
    QVERIFY(QDir().mkdir(folder));
    const QByteArray folderName = QFile::encodeName(folder);
    QCOMPARE(::chown(folderName.constData(), 0, 4243), 0);
    QCOMPARE(::chmod(folderName.constData(), 02775), 0);

    const QString source = dir.filePath(QStringLiteral("source.z80"));
    VERIFY_NO_ERROR(writeLevelSetFile(bigSet(), source));
    const QString path = folder + QStringLiteral("/levels.z80");
    QVERIFY(writeBytes(path, mOld));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), 4244, 4243), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0664), 0);
    const QString hardLink = folder + QStringLiteral("/hard-link.z80");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(hardLink).constData()),
             0);
    if (fullDisk) {
        // One page left after the disk is full: room for the backup of the old file, but not
        // for the new, larger one.
        const QString spare = disk.path(QStringLiteral("spare"));
        QVERIFY(writeBytes(spare, "s"));
        QVERIFY(disk.fill());
        QVERIFY(QFile::remove(spare));
    }
    const QStringList before = entries(folder);
    const ino_t inode = statOf(path).st_ino;

    const Run run =
        runProgram(setpriv, {QStringLiteral("--reuid=4242"), QStringLiteral("--regid=4243"),
                             QStringLiteral("--clear-groups"), QStringLiteral(KRV_LEVELS_PROGRAM),
                             QStringLiteral("normalize"), source, QStringLiteral("-o"), path});

    const QByteArray expected = fullDisk ? mOld : readBytes(source);
    if (fullDisk) {
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(run.err).trimmed(),
                 path + QStringLiteral(": ") + fullDiskReason);
    } else {
        QVERIFY2(run.exitCode == 0, run.err.constData());
    }
    const struct stat after = statOf(path);
    QCOMPARE(readBytes(path), expected);
    QCOMPARE(readBytes(hardLink), expected);
    QCOMPARE(after.st_ino, inode);
    QCOMPARE(after.st_uid, uid_t(4244));
    QCOMPARE(after.st_gid, gid_t(4243));
    QCOMPARE(int(after.st_mode & 07777), 0664);
    QCOMPARE(entries(folder), before);
#endif
}

void TestSafeSave::linksInSharedFolders_data() {
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<uint>("folderOwner");
    QTest::addColumn<uint>("linkOwner");
    // Who saves through the link: root in this test, or a second user through krv-levels.
    QTest::addColumn<uint>("saver");
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's link in a sticky folder for all (/tmp), saved by root")
        << 01777 << 0u << 4244u << 0u << false;
    QTest::newRow("the same, saved by a third user") << 01777 << 0u << 4244u << 4242u << false;
    QTest::newRow("the saver's own link there") << 01777 << 0u << 4242u << 4242u << true;
    QTest::newRow("the link of the folder's owner") << 01777 << 4244u << 4244u << 0u << true;
    QTest::newRow("another user's link, the folder for all but not sticky")
        << 0777 << 0u << 4244u << 0u << true;
    QTest::newRow("another user's link, a sticky folder of a group")
        << 01775 << 0u << 4244u << 0u << true;
}

// A save follows a symbolic link only where the kernel would follow it for the saver: in a sticky
// folder that every user may write, another user's link could otherwise make the save replace
// any file the saver may write. Refused, the link and the file it names stay as they were.
void TestSafeSave::linksInSharedFolders() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no sticky folders, and a save there follows no links of its own");
#else
    QFETCH(int, folderMode);
    QFETCH(uint, folderOwner);
    QFETCH(uint, linkOwner);
    QFETCH(uint, saver);
    QFETCH(bool, followed);
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("KRV_TEST_UNSHARED") || setpriv.isEmpty())
        QSKIP("SKIP: links of other users need root and setpriv");
    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    // The file the link names, the saver's own, in a folder the saver may write.
    const QString victims = dir.filePath(QStringLiteral("victims"));
    QVERIFY(QDir().mkdir(victims));
    QCOMPARE(::chmod(QFile::encodeName(victims).constData(), 0777), 0);
    const QString victim = victims + QStringLiteral("/levels.z80");
    QVERIFY(writeBytes(victim, mOld));
    QCOMPARE(::chown(QFile::encodeName(victim).constData(), saver, saver), 0);

    const QString shared = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    const QByteArray sharedName = QFile::encodeName(shared);
    QCOMPARE(::chown(sharedName.constData(), folderOwner, folderOwner), 0);
    QCOMPARE(::chmod(sharedName.constData(), mode_t(folderMode)), 0);
    const QString link = shared + QStringLiteral("/castle.z80");
    const QByteArray linkName = QFile::encodeName(link);
    QCOMPARE(::symlink(QFile::encodeName(victim).constData(), linkName.constData()), 0);
    QCOMPARE(::lchown(linkName.constData(), linkOwner, linkOwner), 0);

    const QString source = dir.filePath(QStringLiteral("source.z80"));
    VERIFY_NO_ERROR(writeLevelSetFile(bigSet(), source));
    const QByteArray bytes = readBytes(source);
    QString problem;
    if (saver == 0) {
        try {
            saveFileSafely(bytes, link);
        } catch (const Error& error) {
            problem = error.text();
        }
    } else {
        const Run run = runProgram(
            setpriv,
            {QStringLiteral("--reuid=%1").arg(saver), QStringLiteral("--regid=%1").arg(saver),
             QStringLiteral("--clear-groups"), QStringLiteral(KRV_LEVELS_PROGRAM),
             QStringLiteral("normalize"), source, QStringLiteral("-o"), link});
        QCOMPARE(run.exitCode, followed ? 0 : 1);
        problem = QString::fromLocal8Bit(run.err).trimmed();
    }

    QVERIFY(QFileInfo(link).isSymLink());
    if (followed) {
        QCOMPARE(problem, QString());
        QCOMPARE(readBytes(victim), bytes);
        return;
    }
    QVERIFY2(problem.endsWith(QStringLiteral("File access denied: %1 is another user's symbolic "
                                             "link in a folder that every user may write, and "
                                             "is not followed")
                                  .arg(link)),
             qPrintable(problem));
    QCOMPARE(readBytes(victim), mOld);
    QCOMPARE(entries(shared), QStringList{QStringLiteral("castle.z80")});
    QCOMPARE(entries(victims), QStringList{QStringLiteral("levels.z80")});
#endif
}

// A kill while an in-place save writes leaves the file half written: the new text followed by
// the old file's tail. The backup beside it is named after the file, readable by whoever may read
// the file, and found by the next load or save.
void TestSafeSave::killedInPlaceSaveLeavesItsBackup() {
#ifdef Q_OS_WIN
    QSKIP("Windows saves through QSaveFile, which never overwrites a file in place, so no backup "
          "is kept");
#else
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    if (::geteuid() != 0 || qEnvironmentVariableIsSet("KRV_TEST_UNSHARED") || setpriv.isEmpty() ||
        strace.isEmpty())
        QSKIP("SKIP: saving as a second user needs root, setpriv and strace");
    QTemporaryDir dir;
    QCOMPARE(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString folder = dir.filePath(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(folder));
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), 0, 4243), 0);
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 02775), 0);
    const QString path = folder + QStringLiteral("/levels.z80");
    VERIFY_NO_ERROR(writeLevelSetFile(bigSet(), path));
    const QByteArray old = readBytes(path);
    QCOMPARE(::chown(QFile::encodeName(path).constData(), 4244, 4243), 0);
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0660), 0);
    const QString source = dir.filePath(QStringLiteral("source.z80"));
    LevelSet small = bigSet();
    small.levels.resize(2);
    VERIFY_NO_ERROR(writeLevelSetFile(small, source));
    QVERIFY(readBytes(source).size() < old.size());

    // Killed as it cuts the file to the new length, with the new bytes written. A leak check
    // cannot run under strace.
    const QByteArray sanitizer = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", "detect_leaks=0");
    const Run run =
        runProgram(strace, {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                            QStringLiteral("/dev/null"), QStringLiteral("-e"),
                            QStringLiteral("trace=ftruncate"), QStringLiteral("-e"),
                            QStringLiteral("inject=ftruncate:signal=KILL"), setpriv,
                            QStringLiteral("--reuid=4242"), QStringLiteral("--regid=4243"),
                            QStringLiteral("--clear-groups"), QStringLiteral(KRV_LEVELS_PROGRAM),
                            QStringLiteral("normalize"), source, QStringLiteral("-o"), path});
    qputenv("ASAN_OPTIONS", sanitizer);
    QVERIFY2(run.exitCode != 0, run.err.constData());
    const QByteArray half = readBytes(path);
    QCOMPARE(half.size(), old.size());
    QVERIFY(half.startsWith(readBytes(source)));

    const QString backup = path + QStringLiteral(".krv-backup");
    QCOMPARE(interruptedSaveBackup(path), backup);
    QCOMPARE(readBytes(backup), old);
    const struct stat kept = statOf(backup);
    QCOMPARE(kept.st_uid, uid_t(4242));
    QCOMPARE(kept.st_gid, gid_t(4243));
    QCOMPARE(int(kept.st_mode & 07777), 0660);

    // The next load says so in a box and in its message, and so does a save.
    CommandSetup setup;
    setup.make(QString());
    setup.prompts.fileAnswers = {path};
    VERIFY_NO_ERROR(setup.commands->load());
    const QString note =
        QStringLiteral("; an interrupted save left the previous content in levels.z80.krv-backup");
    QCOMPARE(setup.status.text, QStringLiteral("Level levels.z80 loaded") + note);
    QCOMPARE(setup.prompts.asked.size(), 2);
    QCOMPARE(setup.prompts.asked.at(1),
             QStringLiteral("warn: A save of %1 was interrupted, and its previous content was "
                            "left in levels.z80.krv-backup beside it. The file may be incomplete: "
                            "compare the two before you save it.")
                 .arg(path));
    setup.document->setModified(true);
    VERIFY_NO_ERROR(setup.commands->save());
    QCOMPARE(setup.status.text, QStringLiteral("file saved") + note);
    // Saved by root, the file is replaced whole; the backup stays for the user to compare.
    QCOMPARE(readBytes(backup), old);
    VERIFY_ANSWERS_USED(setup);
#endif
}

void TestSafeSave::leftovers_data() {
    QTest::addColumn<QString>("writer");
    QTest::addColumn<bool>("removed");
    QTest::newRow("its process is gone") << "gone" << true;
    QTest::newRow("its process still writes") << "writing" << false;
    QTest::newRow("its number runs, without the lock") << "number runs" << false;
    QTest::newRow("its lock is held elsewhere") << "lock held" << false;
    QTest::newRow("another program's file") << "other" << false;
}

// A save killed before its rename leaves its temporary file. The next save into the folder
// removes it once its process is gone, and never touches one whose writer still runs.
void TestSafeSave::leftovers() {
#ifdef Q_OS_WIN
    QSKIP("the leftovers are the rename save's temporary files (.krv-<pid>-XXXXXX); Windows saves "
          "through QSaveFile, whose temporary file of a killed save stays "
          "(killedSaveLeavesAWholeFile)");
#else
    QFETCH(QString, writer);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    // A process number that is surely free: a process that has ended and been waited for.
    QProcess ended;
    ended.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read x")});
    QVERIFY(ended.waitForStarted(20000));
    const QString gone = QString::number(ended.processId());
    ended.closeWriteChannel();
    QVERIFY(ended.waitForFinished(20000));

    LockHolder holder;
    QString leftover;
    if (writer == QLatin1String("writing")) {
        // The shell's process number is flock's after the exec, and flock keeps the lock.
        QVERIFY(holder.start(dir.path(), QStringLiteral("exec flock .krv-$$-Ab3dEf sh -c "
                                                        "'echo locked; read x'")));
        leftover = entries(dir.path()).value(0);
    } else if (writer == QLatin1String("lock held")) {
        leftover = QStringLiteral(".krv-%1-Ab3dEf").arg(gone);
        QVERIFY(writeBytes(dir.filePath(leftover), mOld));
        QVERIFY(holder.start(
            dir.path(), QStringLiteral("exec flock %1 sh -c 'echo locked; read x'").arg(leftover)));
    } else {
        leftover = writer == QLatin1String("other") ? QStringLiteral(".krv-Ab3dEf")
                   : writer == QLatin1String("gone")
                       ? QStringLiteral(".krv-%1-Ab3dEf").arg(gone)
                       : QStringLiteral(".krv-%1-Ab3dEf").arg(::getpid());
        QVERIFY(writeBytes(dir.filePath(leftover), mOld));
    }
    QVERIFY(leftover.startsWith(QLatin1String(".krv-")));

    VERIFY_NO_ERROR(saveFileSafely("saved\r\n", dir.filePath(QStringLiteral("levels.z80"))));

    QStringList expected{QStringLiteral("levels.z80")};
    if (!removed)
        expected.prepend(leftover);
    QCOMPARE(entries(dir.path()), expected);
#endif
}

// The umask is read by the kernel, never set and set back: two threads saving at once would
// otherwise leave it 0, and every file made after that writable by all.
void TestSafeSave::umaskStaysWithSavesOnTwoThreads() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no umask: a new file gets its folder's access list");
#else
    QTemporaryDir dir;
    const mode_t before = ::umask(022);
    const auto saveMany = [&dir](int thread) {
        for (int i = 0; i < 400; ++i) {
            const QString path = dir.filePath(QStringLiteral("t%1-%2.z80").arg(thread).arg(i));
            saveFileSafely("saved\r\n", path);
        }
    };
    std::thread first(saveMany, 1);
    std::thread second(saveMany, 2);
    first.join();
    second.join();
    const mode_t after = ::umask(before);
    QCOMPARE(int(after), 022);
    const QStringList files = QDir(dir.path()).entryList(QDir::Files);
    QCOMPARE(files.size(), 800);
    for (const QString& file : files)
        QCOMPARE(int(statOf(dir.filePath(file)).st_mode & 07777), 0644);
#endif
}

void TestSafeSave::ownerOnly_data() {
    QTest::addColumn<QString>("routine");
    QTest::addColumn<int>("oldMode"); // 0: no file before
    for (const char* routine : {"safe save", "QSaveFile"}) {
        QTest::addRow("%s, new file", routine) << QString::fromLatin1(routine) << 0;
        QTest::addRow("%s, over a 0644 file", routine) << QString::fromLatin1(routine) << 0644;
        QTest::addRow("%s, over a 0666 file", routine) << QString::fromLatin1(routine) << 0666;
    }
}

// A file of the user's alone is 0600 whatever the umask and the old file allowed.
void TestSafeSave::ownerOnly() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no modes: what the user alone may read is so by the access list of the "
          "folder, the user's profile");
#else
    QFETCH(QString, routine);
    QFETCH(int, oldMode);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.recovery"));
    if (oldMode != 0) {
        QVERIFY(writeBytes(path, mOld));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(oldMode)), 0);
    }
    const mode_t before = ::umask(0);
    if (routine == QLatin1String("QSaveFile"))
        VERIFY_NO_ERROR(saveFileThroughQSaveFile("copy\n", path, FileAccess::OwnerOnly));
    else
        VERIFY_NO_ERROR(saveFileSafely("copy\n", path, FileAccess::OwnerOnly));
    ::umask(before);
    QCOMPARE(readBytes(path), QByteArray("copy\n"));
    QCOMPARE(int(statOf(path).st_mode & 07777), 0600);
#endif
}

void TestSafeSave::dialogNamesThatCannotReachTheFile_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("save") << "rename";
    QTest::newRow("save through QSaveFile") << "QSaveFile";
    QTest::newRow("read") << "read";
}

// A file dialog lists "out\xff.z80" as "out\uFFFD.z80", whose bytes name another file: choosing
// it is refused, naming the real bytes, rather than read as missing or saved beside it.
void TestSafeSave::dialogNamesThatCannotReachTheFile() {
#ifdef Q_OS_WIN
    QSKIP("a Windows file name is UTF-16, which every QString names as it is: a file dialog's name "
          "always reaches its file");
#else
    QFETCH(QString, way);
    QTemporaryDir dir;
    const QByteArray real = QFile::encodeName(dir.path()) + "/out\xff.z80";
    QFile file;
    const int fd = ::open(real.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    QVERIFY(fd >= 0);
    QVERIFY(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    QCOMPARE(file.write(mOld), mOld.size());
    file.close();
    const QString chosen = QFile::decodeName(real);
    QVERIFY(chosen.contains(QChar::ReplacementCharacter));

    QString message;
    try {
        if (way == QLatin1String("read"))
            readFileBytes(chosen, 1 << 20);
        else
            routineNamed(way)("saved\r\n", chosen);
    } catch (const Error& error) {
        message = error.message();
    }
    QCOMPARE(message, dir.path() + QStringLiteral("/out\\xff.z80: the file name is not valid in "
                                                  "the file-name encoding; it is refused rather "
                                                  "than used as another name"));
    // Qt's listing skips a name it cannot decode: the folder is read by bytes.
    QByteArrayList names;
    if (DIR* folder = ::opendir(QFile::encodeName(dir.path()).constData())) {
        while (const dirent* entry = ::readdir(folder)) {
            if (entry->d_name[0] != '.')
                names.append(entry->d_name);
        }
        ::closedir(folder);
    }
    QFile again;
    const int readFd = ::open(real.constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(readFd >= 0);
    QVERIFY(again.open(readFd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray content = again.readAll();
    again.close();
    QCOMPARE(::unlink(real.constData()), 0);
    QCOMPARE(names, QByteArrayList{"out\xff.z80"});
    QCOMPARE(content, mOld);
#endif
}

// A save killed at any moment, as by the task manager or a shutdown, leaves the file whole: the
// old one or the new one, never a mix or a cut. A child of this program saves two files in turn
// for ever and is killed at a moment of its own, again and again.
void TestSafeSave::killedSaveLeavesAWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("levels.z80"));
    const QByteArray first = formatLevelText(bigSet());
    const QByteArray second = formatLevelText(otherBigSet());
    QVERIFY(first != second);
    QVERIFY(writeBytes(path, first));
    for (int round = 0; round < 8; ++round) {
        QProcess saver;
        saver.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(saveForEverOption), path});
        QVERIFY2(saver.waitForReadyRead(60000), saver.readAllStandardError().constData());
        std::this_thread::sleep_for(
            std::chrono::microseconds(QRandomGenerator::global()->bounded(20000)));
        saver.kill();
        QVERIFY(saver.waitForFinished(60000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
        const QByteArray now = readBytes(path);
        QVERIFY2(now == first || now == second,
                 qPrintable(QStringLiteral("killed in round %1, the file holds %2 bytes")
                                .arg(round)
                                .arg(now.size())));
    }
    // The file is saved again as ever. On Linux that save also removes the temporary files the
    // killed ones left; QSaveFile on Windows leaves them.
    VERIFY_NO_ERROR(saveFileSafely("saved\r\n", path));
    QCOMPARE(readBytes(path), QByteArray("saved\r\n"));
#ifndef Q_OS_WIN
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("levels.z80")});
#endif
}

#ifdef Q_OS_WIN
void TestSafeSave::filesWindowsRefuses_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<bool>("exists");   // whether there is an old file
    QTest::addColumn<QString>("cause"); // "{folder}" stands for the folder
    QTest::newRow("a file in use")
        << "in use" << true << QStringLiteral("another program is using the file");
    QTest::newRow("a read-only file")
        << "read-only" << true << QStringLiteral("the file is read-only");
    QTest::newRow("a folder that may not be written, a new file")
        << "folder" << false
        << QStringLiteral("you do not have permission to write in the folder {folder}");
    QTest::newRow("a folder that may not be written, an old file")
        << "folder" << true << QStringLiteral("you do not have permission");
}

// What Windows refuses to write: a file that another program has open without sharing it, one
// with the read-only attribute, one in a folder the user may not add files to. The save fails
// saying so, and the old file stays byte for byte, nothing left beside it; reading a file in use
// fails the same way.
void TestSafeSave::filesWindowsRefuses() {
    QFETCH(QString, situation);
    QFETCH(bool, exists);
    QFETCH(QString, cause);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/levels.z80");
    if (exists)
        QVERIFY(writeBytes(path, mOld));
    const QString native = QDir::toNativeSeparators(path);
    HANDLE inUse = INVALID_HANDLE_VALUE;
    std::unique_ptr<UnwritableFolder> unwritable;
    if (situation == QLatin1String("in use")) {
        inUse = CreateFileW(nativeName(native), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(inUse != INVALID_HANDLE_VALUE);
    } else if (situation == QLatin1String("read-only")) {
        QVERIFY(SetFileAttributesW(nativeName(native), FILE_ATTRIBUTE_READONLY));
    } else {
        unwritable = std::make_unique<UnwritableFolder>(folder);
        if (unwritable->takesFiles())
            QSKIP(underWine()
                      ? "the folder still takes new files: Wine keeps access lists without "
                        "enforcing them, leaving access to Linux, whose folder modes a Windows "
                        "program cannot set (and which do not stop root, as these tests run)"
                      : "the folder's access list did not keep a new file out");
    }
    const QStringList before = entries(folder);

    QString message;
    try {
        writeLevelSetFile(bigSet(), path);
    } catch (const Error& error) {
        message = error.message();
    }
    QString readMessage;
    if (inUse != INVALID_HANDLE_VALUE) {
        try {
            readFileBytes(path, 1 << 20);
        } catch (const Error& error) {
            readMessage = error.message();
        }
        CloseHandle(inUse);
    }
    unwritable.reset();
    if (situation == QLatin1String("read-only")) {
        QVERIFY(GetFileAttributesW(nativeName(native)) & FILE_ATTRIBUTE_READONLY);
        QVERIFY(SetFileAttributesW(nativeName(native), FILE_ATTRIBUTE_NORMAL));
    }

    const QString expected = QStringLiteral("File access denied (%1): %2")
                                 .arg(native, cause.replace(QStringLiteral("{folder}"),
                                                            QDir::toNativeSeparators(folder)));
    QCOMPARE(message, expected);
    if (situation == QLatin1String("in use"))
        QCOMPARE(readMessage, expected);
    QCOMPARE(entries(folder), before);
    if (exists)
        QCOMPARE(readBytes(path), mOld);
}
#endif

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], saveForEverOption) == 0) {
        QCoreApplication app(argc, argv);
        return saveForEver(QCoreApplication::arguments().at(2));
    }
    reexecInUserNamespace(argv);
    QCoreApplication app(argc, argv);
    TestSafeSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safesave.moc"
