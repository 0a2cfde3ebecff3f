// SPDX-License-Identifier: GPL-2.0-or-later
// The file types the desktop learns from the editor's MIME package, as a Qt desktop (KDE's file
// manager, file dialogs) tells them apart: the shared MIME database built by update-mime-database
// from the system's own types and the editor's, read by QMimeDatabase.

#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class TestMimeTypes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void typeOfFile_data();
    void typeOfFile();

private:
    QTemporaryDir mData;
    QTemporaryDir mFiles;
};

namespace {

const QString levelsType = QStringLiteral("text/x-karvelin-levels");
const QString calculatorType = QStringLiteral("application/x-karvelin-83p");

QByteArray dataBytes(const char* name) {
    return krv::test::readBytes(QStringLiteral(KRV_TEST_DATA "/") + QString::fromLatin1(name));
}

} // namespace

void TestMimeTypes::initTestCase() {
    QVERIFY(mData.isValid() && mFiles.isValid());
    const QString packages = mData.filePath(QStringLiteral("mime/packages"));
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QFile::copy(QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml"),
                        packages + QStringLiteral("/freedesktop.org.xml")));
    QVERIFY(QFile::copy(QStringLiteral(KRV_MIME_XML),
                        packages + QStringLiteral("/io.github.anselmrudd.KRV.xml")));
    QProcess update;
    update.setProcessChannelMode(QProcess::MergedChannels);
    update.start(QStringLiteral("update-mime-database"), {mData.filePath(QStringLiteral("mime"))});
    QVERIFY2(update.waitForFinished(60000) && update.exitCode() == 0, update.readAll().constData());
    // The database is read on first use, from these folders alone.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(mData.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(mData.filePath(QStringLiteral("nothing"))));
    QVERIFY(QMimeDatabase().mimeTypeForName(levelsType).isValid());
}

void TestMimeTypes::typeOfFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("type");

    const QByteArray levels = dataBytes("three-levels.z80");
    const QByteArray calculator = dataBytes("three-levels.83p");
    QVERIFY(!levels.isEmpty() && !calculator.isEmpty());
    QByteArray otherSource = "\t.org\t9327h\n\tld a,5\n\tret\n";
    QByteArray otherProgram = calculator;
    otherProgram.replace("Karvelin v1.7", "Hello world!!");

    QTest::newRow("level file") << "castle.z80" << levels << levelsType;
    QTest::newRow("level file named .asm") << "castle.asm" << levels << levelsType;
    QTest::newRow("level file without suffix") << "castle" << levels << levelsType;
    QTest::newRow("other source named .z80") << "game.z80" << otherSource << levelsType;
    QTest::newRow("other source named .asm") << "game.asm" << otherSource << "text/plain";
    // A name with a type of its own keeps that type, whatever the file holds.
    QTest::newRow("level file named .txt") << "castle.txt" << levels << "text/plain";
    QTest::newRow("calculator file named .txt") << "castle.txt" << calculator << "text/plain";
    QTest::newRow("calculator file") << "castle.83p" << calculator << calculatorType;
    QTest::newRow("calculator file, other name") << "castle.bin" << calculator << calculatorType;
    QTest::newRow("other TI-83 program")
        << "hello.83p" << otherProgram << "application/octet-stream";
}

void TestMimeTypes::typeOfFile() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, type);

    const QString path = mFiles.filePath(name);
    QVERIFY(krv::test::writeBytes(path, bytes));
    QCOMPARE(QMimeDatabase().mimeTypeForFile(path).name(), type);
}

QTEST_GUILESS_MAIN(TestMimeTypes)
#include "tst_mimetypes.moc"
