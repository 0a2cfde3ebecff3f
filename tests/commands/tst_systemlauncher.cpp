// SPDX-License-Identifier: GPL-2.0-or-later
#include "commands/systemlauncher.h"
#include "fakebuild.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace krv;
using krv::test::FakeBuild;

/**
 * The launcher starting a stand-in build (FakeBuild): the system's cmd running a zasm.bat that
 * records its parameters on Windows, a "wine" first on the PATH elsewhere.
 */
class TestSystemLauncher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void runsZasmInTheBuildToolsFolder_data();
    void runsZasmInTheBuildToolsFolder();
    void refusesNamesTheBatchFileWouldSplit_data();
    void refusesNamesTheBatchFileWouldSplit();
    void missingWineIsReported();
    void missingFolderIsReported();

private:
    QString path(const QString& name) const { return mRoot + u'/' + name; }

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<FakeBuild> mBuild;
    QString mRoot;
};

void TestSystemLauncher::init() {
    mDir = std::make_unique<QTemporaryDir>();
    QVERIFY(mDir->isValid());
    mRoot = QFileInfo(mDir->path()).canonicalFilePath();
    mBuild = std::make_unique<FakeBuild>(mRoot);
}

void TestSystemLauncher::cleanup() {
    mBuild.reset();
    mDir.reset();
}

void TestSystemLauncher::runsZasmInTheBuildToolsFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("baseName");

    // A folder name with a space must reach the build as one folder; one with what cmd would
    // chain, group or expand on must reach it as it is.
    const QString spaced = QStringLiteral("krv app");
    QTest::newRow("a name") << spaced << QStringLiteral("castle");
    QTest::newRow("dashes and digits") << spaced << QStringLiteral("lvl-2_b");
    QTest::newRow("shell characters in a name") << spaced << QStringLiteral("$HOME`x`*'");
    QTest::newRow("brackets, plus, tilde, at") << spaced << QStringLiteral("[lv]+~1@x#");
    QTest::newRow("no base name") << spaced << QString();
    QTest::newRow("folder cmd would split")
        << QStringLiteral("krv & co (100%) ^!") << QStringLiteral("castle");
}

void TestSystemLauncher::runsZasmInTheBuildToolsFolder() {
    QFETCH(QString, folder);
    QFETCH(QString, baseName);

    QVERIFY(QDir(mRoot).mkpath(folder));
    QVERIFY(mBuild->install(path(folder)));
    SystemLauncher().startBuild(path(folder + u'/'), baseName);

    // The stand-in is still waiting for the go-ahead: startBuild did not wait for the build.
    QVERIFY(!mBuild->hasRecorded());
    QVERIFY(mBuild->goOn());
    QTRY_VERIFY_WITH_TIMEOUT(mBuild->hasRecorded(), 20000);

    QCOMPARE(mBuild->recorded(),
             QStringList{path(folder)} + FakeBuild::expectedArguments(baseName));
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

    // Should the name be let through, what starts is the stand-in, not a real build.
    QVERIFY(QDir(mRoot).mkpath(QStringLiteral("krv app")));
    QVERIFY(mBuild->install(path(QStringLiteral("krv app"))));
    try {
        SystemLauncher().startBuild(path(QStringLiteral("krv app/")), baseName);
        QFAIL("the build was started");
    } catch (const Error& error) {
        // The name is shown with its control characters escaped.
        QVERIFY2(error.message().contains(escapeForMessage(baseName)), qPrintable(error.message()));
    }
}

void TestSystemLauncher::missingWineIsReported() {
#ifdef Q_OS_WIN
    QSKIP("Windows runs the batch file with its own cmd; Wine is not involved");
#else
    qputenv("PATH", QFile::encodeName(path(QStringLiteral("krv app"))));
    try {
        SystemLauncher().startBuild(path(QStringLiteral("krv app/")), QStringLiteral("castle"));
        QFAIL("a build without Wine was started");
    } catch (const Error& error) {
        QVERIFY2(error.message().contains(QStringLiteral("Wine is not installed")),
                 qPrintable(error.message()));
    }
#endif
}

void TestSystemLauncher::missingFolderIsReported() {
    QVERIFY(mBuild->install(mRoot));
    try {
        SystemLauncher().startBuild(path(QStringLiteral("gone/")), QStringLiteral("castle"));
        QFAIL("a build in a missing folder was started");
    } catch (const Error& error) {
        // The folder is named as the system writes it.
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(path(QStringLiteral("gone")))),
                 qPrintable(error.message()));
    }
}

QTEST_GUILESS_MAIN(TestSystemLauncher)
#include "tst_systemlauncher.moc"
