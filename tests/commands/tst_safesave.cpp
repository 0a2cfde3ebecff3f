// SPDX-License-Identifier: GPL-2.0-or-later
// Saving and reading against the real thing: a full tmpfs, a FIFO, a device, the longest file
// name. A failed save must leave the old file byte for byte, no new or temporary file, and the
// editor's unsaved work; reading must refuse what is no regular file without waiting on it.

#include "commands/copyintodir.h"
#include "commandsetup.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "levelfile/safesave.h"
#include "model/error.h"
#include "smalltmpfs.h"
#include "testfiles.h"
#include "toolrun.h"
#include "watchdog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace krv;
using namespace krv::test;
using Answer = Prompts::Answer;

namespace {

const QString fullDiskError = QStringLiteral("I/O error 28");

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

/** A level set of many levels: its file is larger than any room a full disk leaves. */
LevelSet bigSet() {
    LevelSet set;
    set.Name = QStringLiteral("big");
    set.Levels = QList<TLevelRec>(60);
    for (TLevelRec& level : set.Levels)
        level.Cells[5] = ckLock;
    return set;
}

} // namespace

class TestSafeSave : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void fullDisk_data();
    void fullDisk();
    void longestNames_data();
    void longestNames();
    void keepsPermissionsAndLinks();
    void refusesTargetsThatAreNoFiles_data();
    void refusesTargetsThatAreNoFiles();
    void readingRefusesAFifo();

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
    SaveLevelSet(bigSet(), source);
    QVERIFY(disk.fill());
    const QStringList before = entries(disk.path());

    CommandSetup setup;
    setup.make(QString());
    setup.editor->adoptLevelSet(bigSet(), true);
    QVERIFY(setup.editor->isModified());

    QString message;
    if (way == QLatin1String("normalize")) {
        const Run run = runTool({QStringLiteral("normalize"), source, QStringLiteral("-o"), old});
        QCOMPARE(run.exitCode, 1);
        message = QString::fromLocal8Bit(run.err).trimmed();
        QCOMPARE(message, old + QStringLiteral(": ") + fullDiskError);
    } else {
        try {
            if (way == QLatin1String("Save")) {
                setup.editor->setLevelFile(old);
                setup.commands->Save();
            } else if (way == QLatin1String("Save As")) {
                setup.prompts.fileAnswers = {disk.path(QStringLiteral("new.z80"))};
                setup.commands->SaveAs();
            } else {
                CopyIntoDir(source, disk.path());
            }
            QFAIL("the save onto a full disk succeeded");
        } catch (const Error& error) {
            message = error.message();
        }
        if (way == QLatin1String("copy"))
            QCOMPARE(message, QStringLiteral("Cannot write file %1: %2").arg(old, fullDiskError));
        else
            QCOMPARE(message, fullDiskError);
    }
    QCOMPARE(readBytes(old), mOld);
    QCOMPARE(entries(disk.path()), before);
    QVERIFY(setup.editor->isModified());
    QCOMPARE(setup.editor->modifiedText(), QStringLiteral("Modified"));
    VERIFY_ANSWERS_USED(setup);
}

void TestSafeSave::longestNames_data() {
    QTest::addColumn<int>("length");
    for (const int length : {249, 250, 255})
        QTest::addRow("%d bytes", length) << length;
}

// A name of up to 255 bytes is saved and saved again: the temporary file's own name is short.
void TestSafeSave::longestNames() {
    QFETCH(int, length);
    QTemporaryDir dir;
    const QString name = QString(length - 4, u'k') + QStringLiteral(".z80");
    const QString path = dir.filePath(name);
    LevelSet set = bigSet();
    VERIFY_NO_ERROR(SaveLevelSet(set, path));
    set.Name = QStringLiteral("again");
    VERIFY_NO_ERROR(SaveLevelSet(set, path));
    QCOMPARE(readBytes(path), LevelFileText(set));
    QCOMPARE(entries(dir.path()), QStringList{name});
}

void TestSafeSave::keepsPermissionsAndLinks() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("levels.z80"));
    QVERIFY(writeBytes(path, mOld));
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    const QString link = dir.filePath(QStringLiteral("link.z80"));
    QVERIFY(QFile::link(path, link));

    VERIFY_NO_ERROR(SaveFileSafely("through the link\r\n", link));

    struct stat info;
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
    QCOMPARE(int(info.st_mode & 07777), 0640);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(readBytes(path), QByteArray("through the link\r\n"));
    QCOMPARE(entries(dir.path()),
             (QStringList{QStringLiteral("levels.z80"), QStringLiteral("link.z80")}));
}

void TestSafeSave::refusesTargetsThatAreNoFiles_data() {
    QTest::addColumn<QString>("target"); // a FIFO or a device made for the test
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a device") << "device";
}

// Saving never replaces a FIFO, device or socket with a plain file, and never waits on one.
void TestSafeSave::refusesTargetsThatAreNoFiles() {
    QFETCH(QString, target);
    QTemporaryDir dir;
    if (target == QLatin1String("fifo")) {
        target = dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0644), 0);
    } else {
        target = scratchDevice(dir.path());
    }
    Watchdog watchdog(std::chrono::seconds(20));
    watchdog.start(target.toUtf8());
    try {
        SaveLevelSet(bigSet(), target);
        QFAIL("the save went ahead");
    } catch (const Error& error) {
        QCOMPARE(error.message(), target + QStringLiteral(" is not a regular file"));
    }
    const Run run =
        runTool({QStringLiteral("normalize"), QStringLiteral(KRV_TEST_DATA "/three-levels.z80"),
                 QStringLiteral("-o"), target});
    watchdog.stop();
    QCOMPARE(run.exitCode, 1);
    QCOMPARE(QString::fromLocal8Bit(run.err).trimmed(),
             target + QStringLiteral(": ") + target + QStringLiteral(" is not a regular file"));
    struct stat info;
    QCOMPARE(::lstat(QFile::encodeName(target).constData(), &info), 0);
    QVERIFY(!S_ISREG(info.st_mode));
    QVERIFY(entries(dir.path()).size() <= 1);
}

// A FIFO with no writer would block an open for reading for ever: Load, the file named at
// start-up and every krv-levels verb refuse it at once, and Load keeps the work.
void TestSafeSave::readingRefusesAFifo() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("levels.z80"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString refused = fifo + QStringLiteral(" is not a regular file");
    Watchdog watchdog(std::chrono::seconds(20));
    watchdog.start(fifo.toUtf8());

    CommandSetup setup;
    setup.make(QString());
    setup.editor->paintCells({9}, ckNone, EditKind::Paint);
    setup.editor->setName(QStringLiteral("unsaved"));
    const LevelSet before = setup.editor->levelSet();
    const TBoard board = setup.editor->board();
    setup.prompts.saveAnswers = {Answer::No};
    setup.prompts.fileAnswers = {fifo};
    try {
        setup.commands->Load();
        QFAIL("a FIFO was read");
    } catch (const Error& error) {
        QCOMPARE(error.message(), refused);
    }
    QCOMPARE(setup.editor->levelSet(), before);
    QCOMPARE(setup.editor->board(), board);
    QVERIFY(setup.editor->isModified());

    try {
        setup.commands->OpenCommandLineFile({fifo});
        QFAIL("a FIFO was read at start-up");
    } catch (const Error& error) {
        QCOMPARE(error.message(), refused);
    }

    for (const char* verb : {"show", "check", "bytes", "normalize"}) {
        const Run run = runTool({QString::fromLatin1(verb), fifo});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(run.err).trimmed(), fifo + QStringLiteral(": ") + refused);
    }
    watchdog.stop();
}

int main(int argc, char** argv) {
    ReexecInUserNamespace(argv);
    QCoreApplication app(argc, argv);
    TestSafeSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_safesave.moc"
