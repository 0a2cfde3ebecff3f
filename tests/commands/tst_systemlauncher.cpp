// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/systemlauncher.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;
using krv::test::readBytes;

/**
 * The launcher against a stand-in "wine" first on the PATH: a script that waits for a go-ahead
 * file, then records its working folder and arguments, one a line.
 */
class TestSystemLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void runsZasmThroughWine_data();
    void runsZasmThroughWine();
    void refusesNamesTheBatchFileWouldSplit_data();
    void refusesNamesTheBatchFileWouldSplit();
    void missingWineIsReported();
    void missingFolderIsReported();

private:
    QString path(const QString& name) const { return mRoot + u'/' + name; }
    QString record() const { return path(QStringLiteral("record")); }
    QString goAhead() const { return path(QStringLiteral("go")); }

    QByteArray mPath;
    std::unique_ptr<QTemporaryDir> mDir;
    QString mRoot;
};

void TestSystemLauncher::initTestCase() {
#ifdef Q_OS_WIN
    // A skip in initTestCase leaves out all the tests of the class, not just this step.
    QSKIP("Windows starts the build through the shell, not through Wine");
#endif
    mPath = qgetenv("PATH");
}

void TestSystemLauncher::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    // The script records its folder with pwd -P, which resolves links, so the path it is compared
    // with has to be resolved as well.
    mRoot = QFileInfo(mDir->path()).canonicalFilePath();
    QVERIFY(QDir(mRoot).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(mRoot).mkpath(QStringLiteral("krv app")));

    // Bounded, so that a launcher that never gives the go-ahead leaves no process behind.
    const QString script =
        QStringLiteral("#!/bin/sh\n"
                       "i=0\n"
                       "while [ ! -e '%1' ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i+1)); done\n"
                       "{ pwd -P; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '%2.part'\n"
                       "mv '%2.part' '%2'\n")
            .arg(goAhead(), record());
    const QString wine = path(QStringLiteral("bin/wine"));
    QFile file(wine);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(script.toUtf8()) > 0);
    // Closing writes out the buffered text. Linux also refuses to run a file that is still open
    // for writing.
    file.close();
    // The shell has to read the script as well as being allowed to start it, so the execute
    // permission alone would not be enough.
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                QFile::ExeGroup | QFile::ExeOther));
    qputenv("PATH", QFile::encodeName(path(QStringLiteral("bin"))) + ':' + mPath);
}

void TestSystemLauncher::cleanup() {
    qputenv("PATH", mPath);
    mDir.reset();
}

void TestSystemLauncher::runsZasmThroughWine_data() {
    QTest::addColumn<QString>("baseName");
    QTest::addColumn<QStringList>("arguments");

    const QStringList zasm{QStringLiteral("cmd"), QStringLiteral("/c"), QStringLiteral("zasm.bat")};
    QTest::newRow("a name") << QStringLiteral("castle")
                            << zasm + QStringList{QStringLiteral("castle")};
    QTest::newRow("dashes and digits")
        << QStringLiteral("lvl-2_b") << zasm + QStringList{QStringLiteral("lvl-2_b")};
    // These characters must arrive unchanged. A Unix shell between the launcher and wine would
    // have expanded $HOME and run the part in backquotes.
    QTest::newRow("shell characters in a name")
        << QStringLiteral("$HOME`x`*'") << zasm + QStringList{QStringLiteral("$HOME`x`*'")};
    // An empty base name adds no argument at all, not an empty one, so the record has to end with
    // zasm.bat.
    QTest::newRow("no base name") << QString() << zasm;
}

void TestSystemLauncher::runsZasmThroughWine() {
    QFETCH(QString, baseName);
    QFETCH(QStringList, arguments);

    // A folder name with a space must reach the build as one folder.
    const QString appDir = path(QStringLiteral("krv app/"));
    SystemLauncher().startBuild(appDir, baseName);

    // The stand-in is still waiting for the go-ahead: startBuild did not wait for the build.
    QVERIFY(!QFileInfo::exists(record()));
    // The script looks for this file every 0.05 s and gives up after 200 tries, about 10 s, then
    // writes its record anyway. The check above has to run within that time.
    QFile go(goAhead());
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    // The script fills record.part and then renames it, so once the record exists it is complete
    // and can be read.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(record()), 10000);

    QStringList lines = QString::fromUtf8(readBytes(record())).split(u'\n');
    // The text ends in a line break, so the split leaves an empty last entry. For castle the lines
    // are the folder, cmd, /c, zasm.bat, castle and that empty one; without the first and the last
    // they are the arguments.
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeFirst(), path(QStringLiteral("krv app")));
    QCOMPARE(lines, arguments);
}

void TestSystemLauncher::refusesNamesTheBatchFileWouldSplit_data() {
    QTest::addColumn<QString>("baseName");

    // newRow takes its text as it is, while addRow would read the percent sign in "100%" as a
    // format.
    for (const char* name : {"a&calc", "my level", "a|b", "a>b", "a<b", "100%", "a^b", "a,b", "a;b",
                             "a=b", "a(b)", "wow!", "a\"b", "tab\tbed"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestSystemLauncher::refusesNamesTheBatchFileWouldSplit() {
    QFETCH(QString, baseName);

    try {
        // saveAndCompile turns down names like these before it saves, but the launcher has to hold
        // to the rule by itself for a direct call.
        SystemLauncher().startBuild(path(QStringLiteral("krv app/")), baseName);
        QFAIL("the build was started");
    } catch (const Error& error) {
        // The name is shown with its control characters escaped.
        QVERIFY2(error.message().contains(escapeForMessage(baseName)), qPrintable(error.message()));
    }
}

void TestSystemLauncher::missingWineIsReported() {
    qputenv("PATH", QFile::encodeName(path(QStringLiteral("krv app"))));
    try {
        SystemLauncher().startBuild(path(QStringLiteral("krv app/")), QStringLiteral("castle"));
        QFAIL("a build without Wine was started");
    } catch (const Error& error) {
        QVERIFY2(error.message().contains(QStringLiteral("Wine is not installed")),
                 qPrintable(error.message()));
    }
}

void TestSystemLauncher::missingFolderIsReported() {
    const QString missing = path(QStringLiteral("gone/"));
    try {
        SystemLauncher().startBuild(missing, QStringLiteral("castle"));
        QFAIL("a build in a missing folder was started");
    } catch (const Error& error) {
        // The path is looked for without its last slash, so the message may show the folder with
        // or without one.
        QVERIFY2(error.message().contains(path(QStringLiteral("gone"))),
                 qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(TestSystemLauncher)
#include "tst_systemlauncher.moc"
