// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/copyintodir.h"
#include "model/error.h"
#include "testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using krv::test::readBytes;
using krv::test::writeBytes;

namespace {

/** Bytes that differ from one position to the next, so that a misplaced block shows. */
QByteArray pattern(int size, int seed = 7) {
    // The array starts uninitialized because the loop writes each byte; size 0 gives an empty
    // array.
    QByteArray data(size, Qt::Uninitialized);
    quint32 x = quint32(seed);
    for (int i = 0; i < size; ++i) {
        // Unsigned arithmetic wraps at 32 bits, so the sequence is the same on each platform and
        // run.
        x = x * 1103515245u + 12345u;
        // The byte comes from bits 16 to 23. The lowest byte of this generator repeats every 256
        // steps, so 8192-byte blocks made from it would all look alike. With seed 1 the first x is
        // 0x41C67EA6, which gives the byte 0xC6.
        data[i] = char(x >> 16);
    }
    return data;
}

/** Every entry under `root` with its size, to tell that nothing was made or changed. */
QStringList tree(const QString& root) {
    QStringList entries;
    // System also lists links that lead nowhere and special files. Links to folders are listed but
    // not entered, so a link back to the root does not send the walk round in circles.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << QStringLiteral("%1 %2").arg(it.filePath()).arg(it.fileInfo().size());
    }
    // The iterator promises no order, and two listings are compared as they stand.
    entries.sort();
    return entries;
}

/** The open file descriptors of this process, or -1 where that cannot be counted. */
int openFiles() {
#ifdef Q_OS_LINUX
    // The entries are links, many to pipes or sockets that are no paths, which only System lists.
    // The descriptor opened for this listing may be counted too, but equally in each call, so
    // comparing two counts still holds.
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
#else
    // Both counts of a comparison are then -1, so the check passes without testing anything.
    return -1;
#endif
}

} // namespace

// Qt Test calls init() before and cleanup() after each data row, so a row finds a fresh folder,
// whatever the row before left behind. The data functions run outside that pair, hence the
// "{root}" placeholder.
class TestCopyIntoDir : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void copiesTheWholeFile_data();
    void copiesTheWholeFile();
    void replacesAnOlderCopy();
    void destinationThatIsNoFolder_data();
    void destinationThatIsNoFolder();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
#ifdef Q_OS_LINUX
    void deviceTargetIsRefused();
    void failedReadKeepsTheOlderCopy();
#endif

private:
    QString path(const QString& name) const {
        return mRoot + u'/' + name;
    }
    /** `text` with "{root}" standing for the test's folder, which the data tables cannot know. */
    QString rooted(QString text) const {
        return text.replace(QStringLiteral("{root}"), mRoot);
    }

    std::unique_ptr<QTemporaryDir> mDir;
    QString mRoot;
    QString mOldCurrent;
    QByteArray mSource;
};

void TestCopyIntoDir::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    // Links in the temporary path are resolved, so that the expected messages match paths derived
    // from the current folder, which the system reports resolved.
    mRoot = QFileInfo(mDir->path()).canonicalFilePath();
    mOldCurrent = QDir::currentPath();
    // The relative paths in the tables are meant from here.
    QVERIFY(QDir::setCurrent(mRoot));
    mSource = pattern(10000);
    QVERIFY(writeBytes(path(QStringLiteral("src.bin")), mSource));
    // A folder with the name the copy would take: copying src.bin into "blocked" has to fail on
    // it.
    QVERIFY(QDir(mRoot).mkpath(QStringLiteral("blocked/src.bin")));
    QVERIFY(QDir(mRoot).mkdir(QStringLiteral("sub")));
}

void TestCopyIntoDir::cleanup() {
    // Leave the folder before it is deleted: Windows does not remove a folder that is a process's
    // current one.
    QDir::setCurrent(mOldCurrent);
    mDir.reset();
}

void TestCopyIntoDir::copiesTheWholeFile_data() {
    QTest::addColumn<int>("size");

    // Around the 8192-byte blocks the copy works in.
    for (int size : {0, 1, 8191, 8192, 8193, 3 * 8192, 3 * 8192 + 5})
        QTest::addRow("%d bytes", size) << size;
}

void TestCopyIntoDir::copiesTheWholeFile() {
    QFETCH(int, size);

    // Seeding with the size gives each row its own contents.
    const QByteArray data = pattern(size, size);
    const QString source = path(QStringLiteral("level.z80"));
    QVERIFY(writeBytes(source, data));
    const int files = openFiles();

    copyIntoDir(source, path(QStringLiteral("sub")));

    QCOMPARE(readBytes(path(QStringLiteral("sub/level.z80"))), data);
    QCOMPARE(readBytes(source), data);
    QCOMPARE(openFiles(), files);
}

void TestCopyIntoDir::replacesAnOlderCopy() {
    const QString copy = path(QStringLiteral("sub/src.bin"));
    // The older copy is longer than the 10000-byte source, so a tail left over from it would show
    // in the comparison.
    QVERIFY(writeBytes(copy, pattern(30000, 99)));

    copyIntoDir(path(QStringLiteral("src.bin")), path(QStringLiteral("sub")));

    QCOMPARE(readBytes(copy), mSource);
}

void TestCopyIntoDir::destinationThatIsNoFolder_data() {
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("target");

    // A destination that is no existing folder names the copy itself; in the two folder rows
    // below, the copy keeps the source's name.
    QTest::newRow("a file name") << QStringLiteral("{root}/sub/other.z80")
                                 << QStringLiteral("sub/other.z80");
    QTest::newRow("a relative file name")
        << QStringLiteral("sub/other.z80") << QStringLiteral("sub/other.z80");
    QTest::newRow("a relative folder") << QStringLiteral("sub") << QStringLiteral("sub/src.bin");
    QTest::newRow("a folder with a separator at the end")
        << QStringLiteral("{root}/sub/") << QStringLiteral("sub/src.bin");
}

void TestCopyIntoDir::destinationThatIsNoFolder() {
    QFETCH(QString, destination);
    QFETCH(QString, target);
    destination = rooted(destination);

    copyIntoDir(QStringLiteral("src.bin"), destination);

    QCOMPARE(readBytes(path(target)), mSource);
    // "sub" starts empty, so the copy has to be the one file listed there, under the expected
    // name.
    QCOMPARE(QDir(path(QStringLiteral("sub"))).entryList(QDir::Files),
             QStringList{QFileInfo(target).fileName()});
}

void TestCopyIntoDir::failuresChangeNothing_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    // "{root}" stands for the root folder; the message shows the paths that the table writes with
    // "/" as the system writes them.
    QTest::addColumn<QString>("message");

    // A source is named in the message as it was given, while a target is named by its full path.
    QTest::newRow("missing source") << QStringLiteral("none.bin") << QStringLiteral("sub")
                                    << QStringLiteral("Cannot open file none.bin");
    QTest::newRow("source is a folder")
        << QStringLiteral("{root}/sub") << QStringLiteral("{root}/out.bin")
        << QStringLiteral("Cannot open file {root}/sub");
    // A name is escaped like any other text in a message: it cannot retitle the terminal.
    QTest::newRow("missing source, control characters")
        << QStringLiteral("\x1b]0;x\x07.bin") << QStringLiteral("sub")
        << QStringLiteral("Cannot open file \\x1b]0;x\\x07.bin");
    QTest::newRow("target folder missing, control characters")
        << QStringLiteral("src.bin") << QStringLiteral("\x1b[2J/out.bin")
        << QStringLiteral("Cannot create file {root}/\\x1b[2J/out.bin");
    QTest::newRow("no source") << QString() << QStringLiteral("sub")
                               << QStringLiteral("Cannot open file ");
    QTest::newRow("target is a folder")
        << QStringLiteral("{root}/src.bin") << QStringLiteral("{root}/blocked")
        << QStringLiteral("Cannot create file {root}/blocked/src.bin");
    QTest::newRow("target folder missing")
        << QStringLiteral("src.bin") << QStringLiteral("missing/out.bin")
        << QStringLiteral("Cannot create file {root}/missing/out.bin");
    // Source and target are one file here. Opening it for writing would empty it before it was
    // read, so the copy has to refuse first.
    QTest::newRow("onto itself") << QStringLiteral("{root}/src.bin") << QStringLiteral("{root}")
                                 << QStringLiteral("Cannot create file {root}/src.bin");
    QTest::newRow("onto itself, relative") << QStringLiteral("src.bin") << QStringLiteral(".")
                                           << QStringLiteral("Cannot create file {root}/src.bin");
    // The message shows the path with "sub/.." already folded away.
    QTest::newRow("onto itself, with a detour")
        << QStringLiteral("{root}/src.bin") << QStringLiteral("{root}/sub/..")
        << QStringLiteral("Cannot create file {root}/src.bin");
#ifndef Q_OS_WIN
    // The two paths differ as text and still name one file, so comparing names is not enough; the
    // message keeps the link's name. On Windows QFile::link makes a shortcut file, which is no way
    // into a folder.
    QTest::newRow("onto itself, through a link")
        << QStringLiteral("{root}/src.bin") << QStringLiteral("{root}/link")
        << QStringLiteral("Cannot create file {root}/link/src.bin");
#endif
}

void TestCopyIntoDir::failuresChangeNothing() {
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, message);
    source = rooted(source);
    destination = rooted(destination);

    // Only the link row needs this. The link is made before the listing below, so it counts as
    // part of the state to keep.
    if (destination.endsWith(QStringLiteral("link")))
        QVERIFY(QFile::link(mRoot, path(QStringLiteral("link"))));
    const QStringList before = tree(mRoot);
    const int files = openFiles();

    try {
        copyIntoDir(source, destination);
        QFAIL("the copy succeeded");
    } catch (const Error& error) {
        // The root goes in before the separators are converted, so its own are converted as well.
        QCOMPARE(error.message(), QDir::toNativeSeparators(rooted(message)));
    }
    QCOMPARE(tree(mRoot), before);
    // The listing holds only names and sizes, so a source overwritten with other bytes of the same
    // length shows only here.
    QCOMPARE(readBytes(path(QStringLiteral("src.bin"))), mSource);
    QCOMPARE(openFiles(), files);
}

#ifdef Q_OS_LINUX
void TestCopyIntoDir::deviceTargetIsRefused() {
    // A device is no file to replace: the copy refuses it and leaves it alone.
    const int files = openFiles();
    const QString device = krv::test::scratchDevice(mRoot);
    try {
        copyIntoDir(path(QStringLiteral("src.bin")), device);
        QFAIL("copying onto a device succeeded");
    } catch (const Error& error) {
        QCOMPARE(error.message(), QStringLiteral("Cannot create file ") + device);
    }
    QVERIFY(QFileInfo(device).exists());
    // Still there and still no regular file: the copy did not put a file in the device's place.
    QVERIFY(!QFileInfo(device).isFile());
    QCOMPARE(openFiles(), files);
}

void TestCopyIntoDir::failedReadKeepsTheOlderCopy() {
    // /proc/self/mem opens, but reading at its start, where nothing is mapped, fails.
    const QString copy = path(QStringLiteral("sub/mem"));
    // The copy would take the source's name, "mem", so this is the file at stake.
    QVERIFY(writeBytes(copy, "an older copy"));
    const int files = openFiles();
    try {
        copyIntoDir(QStringLiteral("/proc/self/mem"), path(QStringLiteral("sub")));
        QFAIL("reading unmapped memory succeeded");
    } catch (const Error& error) {
        // 5 is EIO, which Linux reports for a read of unmapped memory.
        QCOMPARE(error.message(),
                 QStringLiteral("Cannot read file /proc/self/mem: I/O error 5: the device "
                                "could not be read or written"));
    }
    QCOMPARE(readBytes(copy), QByteArray("an older copy"));
    // Hidden files are listed too, so a partial copy left under a dotted name would show.
    QCOMPARE(QDir(path(QStringLiteral("sub"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("mem")});
    // The source was already open when the read failed, so this also checks that the failure
    // closes it.
    QCOMPARE(openFiles(), files);
}
#endif

QTEST_GUILESS_MAIN(TestCopyIntoDir)
#include "tst_copyintodir.moc"
