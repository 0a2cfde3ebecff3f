// SPDX-License-Identifier: GPL-2.0-or-later
// The test mode every test is linked with: a file dialog's folder history, which Qt keeps in
// QtProject.conf (in the registry on Windows, there in the test's own key), and the editor's own
// settings go into Qt's test folders, never into the user's own configuration; a test with a
// home of its own keeps settings that no other test process shares.

#include "commands/usersettings.h"
#include "temphome.h"
#include "testfiles.h"

#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

using krv::test::readBytes;
namespace UserSettings = krv::UserSettings;

namespace {

/** The name of the variable that runs this program as a test process with a home of its own. */
constexpr char markVariable[] = "KRV_TEST_SETTINGS_MARK";

/** A text no settings hold yet, to find again. */
QString newMark() {
    return QStringLiteral("krv-test-mark-%1-%2")
        .arg(QCoreApplication::applicationPid())
        .arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
}

#ifdef Q_OS_WIN
/**
 * What `reg query` shows of the current user's registry key Software\KEY and all below it: empty
 * when there is no such key, nothing when reg could not be run. Read through reg, as a person
 * would look: QSettings would make the key it reads.
 */
std::optional<QByteArray> registryDump(const QString& key) {
    QProcess reg;
    reg.start(
        QStringLiteral("reg"),
        {QStringLiteral("query"), QStringLiteral("HKCU\\Software\\") + key, QStringLiteral("/s")});
    if (!reg.waitForFinished(60000) || reg.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    // 1: no such key.
    if (reg.exitCode() != 0 && reg.exitCode() != 1)
        return std::nullopt;
    return reg.readAllStandardOutput();
}

/** The key below HKEY_CURRENT_USER\Software that holds this test's own (testmode.cpp). */
QString ownRegistryKey() {
    return QStringLiteral("krv-tests\\%1").arg(QCoreApplication::applicationPid());
}
#endif

} // namespace

class TestTestMode : public QObject {
    Q_OBJECT

public:
    /**
     * Run with KRV_TEST_SETTINGS_MARK, the program is one of the test processes of
     * testsWithAHomeOfTheirOwnKeepTheirSettingsApart: it takes a home of its own, as such tests
     * do, writes the mark into the editor's settings and tells its home; once it reads a line,
     * it tells what its settings hold then, and ends.
     */
    static void initMain() {
        const QByteArray mark = qgetenv(markVariable);
        if (mark.isEmpty())
            return;
        const QString home = krv::test::useTemporaryHome();
        UserSettings::setChosenBuildToolsFolder(QString::fromUtf8(mark));
        std::printf("%s\n", home.toUtf8().constData());
        std::fflush(stdout);
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        }
        std::printf("%s\n", UserSettings::chosenBuildToolsFolder().toUtf8().constData());
        std::fflush(stdout);
        std::exit(0);
    }

private Q_SLOTS:
    void initTestCase();
    void fileDialogKeepsItsHistoryOutOfTheHome();
    void editorSettingsStayOutOfTheUsersOwn();
    void testsWithAHomeOfTheirOwnKeepTheirSettingsApart();

private:
    QTemporaryDir mHome;
};

void TestTestMode::initTestCase() {
    QVERIFY(mHome.isValid());
    // A home of the test's own, so that what lands in it can be listed.
    qputenv("HOME", QFile::encodeName(mHome.path()));
    qunsetenv("XDG_CONFIG_HOME");
    QVERIFY(QStandardPaths::isTestModeEnabled());
}

void TestTestMode::fileDialogKeepsItsHistoryOutOfTheHome() {
    QTemporaryDir levels;
    QFile file(levels.filePath(QStringLiteral("castle.z80")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    {
        QFileDialog dialog(nullptr, QStringLiteral("Load"), levels.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.selectFile(file.fileName());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        static_cast<QDialog&>(dialog).accept();
    }

#ifdef Q_OS_WIN
    // Qt keeps the history in the registry: in the test's own key, which the user's key, as any
    // other program reads it, does not hold.
    const QString lastVisited = QUrl::fromLocalFile(levels.path()).toString();
    const QSettings own(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QtProject"));
    QCOMPARE(own.value(QStringLiteral("FileDialog/lastVisited")).toString(), lastVisited);
    const QByteArray folderName = QFileInfo(levels.path()).fileName().toUtf8();
    const std::optional<QByteArray> testsKey = registryDump(ownRegistryKey());
    QVERIFY(testsKey);
    QVERIFY2(testsKey->contains(folderName), testsKey->constData());
    const std::optional<QByteArray> registry = registryDump(QStringLiteral("QtProject"));
    QVERIFY(registry);
    QVERIFY(!registry->contains(folderName));
#else
    // The dialog has written its history; everything it wrote is under ~/.qttest.
    QVERIFY(QFile::exists(mHome.filePath(QStringLiteral(".qttest/config/QtProject.conf"))));
    QDirIterator it(mHome.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(path.startsWith(mHome.filePath(QStringLiteral(".qttest/"))), qPrintable(path));
    }
#endif
}

// What the editor keeps for its user (the build tools folder, the recent files) goes where the
// test mode puts Qt's settings: a file among Qt's test folders on Linux, the test's own registry
// key on Windows. The user's own settings never see it.
void TestTestMode::editorSettingsStayOutOfTheUsersOwn() {
    const QString before = UserSettings::chosenBuildToolsFolder();
    const QStringList recentBefore = UserSettings::recentFiles();
    const QString mark = newMark();
    const QString markFile = mHome.filePath(mark + QStringLiteral(".z80"));
    UserSettings::setChosenBuildToolsFolder(mark);
    UserSettings::addRecentFile(markFile);
#ifdef Q_OS_WIN
    const std::optional<QByteArray> own =
        registryDump(ownRegistryKey() + QStringLiteral("\\Software\\krv"));
    const std::optional<QByteArray> users = registryDump(QStringLiteral("krv"));
#else
    const QByteArray written =
        readBytes(mHome.filePath(QStringLiteral(".qttest/config/krv/krv.conf")));
#endif
    UserSettings::setChosenBuildToolsFolder(before);
    UserSettings::removeRecentFile(markFile);

    QCOMPARE(UserSettings::chosenBuildToolsFolder(), before);
    QCOMPARE(UserSettings::recentFiles(), recentBefore);
#ifdef Q_OS_WIN
    QVERIFY(own);
    QVERIFY2(own->contains(mark.toUtf8()), own->constData());
    QVERIFY(users);
    QVERIFY2(!users->contains(mark.toUtf8()), users->constData());
#else
    QVERIFY2(written.contains(mark.toUtf8()), written.constData());
#endif
}

// Two test processes at once, each with a home of its own (as the tests that change the editor's
// settings take one): each finds its own settings and never the other's, and neither reaches the
// settings of the test mode, nor, on Windows, the registry.
void TestTestMode::testsWithAHomeOfTheirOwnKeepTheirSettingsApart() {
    const QStringList marks = {newMark(), newMark()};
    std::vector<std::unique_ptr<QProcess>> tests;
    QStringList homes;
    for (const QString& mark : marks) {
        auto test = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(markVariable), mark);
        test->setProcessEnvironment(environment);
        test->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        test->start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(test->waitForStarted());
        tests.push_back(std::move(test));
    }
    for (const auto& test : tests) {
        QTRY_VERIFY_WITH_TIMEOUT(test->canReadLine(), 60000);
        homes << QString::fromUtf8(test->readLine().trimmed());
    }
    QVERIFY(homes[0] != homes[1]);
    // Both have written their settings and still run.
    for (int k = 0; k < 2; ++k) {
        const QByteArray settings = readBytes(homes[k] + QStringLiteral("/.config/krv/krv.conf"));
        QVERIFY2(settings.contains(marks[k].toUtf8()), settings.constData());
        QVERIFY(!settings.contains(marks[1 - k].toUtf8()));
    }
    for (int k = 0; k < 2; ++k) {
        tests[k]->write("\n");
        tests[k]->closeWriteChannel();
        QVERIFY(tests[k]->waitForFinished(60000));
        QCOMPARE(tests[k]->exitCode(), 0);
        QCOMPARE(QString::fromUtf8(tests[k]->readAll().trimmed()), marks[k]);
    }
#ifdef Q_OS_WIN
    for (const QString& key : {QStringLiteral("krv"), ownRegistryKey()}) {
        const std::optional<QByteArray> registry = registryDump(key);
        QVERIFY(registry);
        for (const QString& mark : marks)
            QVERIFY2(!registry->contains(mark.toUtf8()), registry->constData());
    }
#else
    const QByteArray shared =
        readBytes(mHome.filePath(QStringLiteral(".qttest/config/krv/krv.conf")));
    for (const QString& mark : marks)
        QVERIFY(!shared.contains(mark.toUtf8()));
#endif
}

QTEST_MAIN(TestTestMode)
#include "tst_testmode.moc"
