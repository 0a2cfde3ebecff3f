// SPDX-License-Identifier: GPL-2.0-or-later
// The test mode every test is linked with: a file dialog's folder history, which Qt keeps in
// QtProject.conf, goes into ~/.qttest, never into the home folder's own configuration.

#include <QDirIterator>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestTestMode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fileDialogKeepsItsHistoryOutOfTheHome();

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

    // The dialog has written its history; everything it wrote is under ~/.qttest.
    QVERIFY(QFile::exists(mHome.filePath(QStringLiteral(".qttest/config/QtProject.conf"))));
    QDirIterator it(mHome.path(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QVERIFY2(path.startsWith(mHome.filePath(QStringLiteral(".qttest/"))), qPrintable(path));
    }
}

QTEST_MAIN(TestTestMode)
#include "tst_testmode.moc"
