// SPDX-License-Identifier: GPL-2.0-or-later
// Whether two names are one file, by the file's identity.
#include "commands/samefile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace krv;

// Checks sameFile against real entries in a temporary folder. initTestCase makes two files, a
// subfolder and a symbolic link once, and the rows of names_data pair up names that names() joins
// to that folder before the call.
class TestSameFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void names_data();
    void names();

private:
    QTemporaryDir mDir;
};

void TestSameFile::initTestCase() {
    QVERIFY(mDir.isValid());
    QDir dir(mDir.path());
    QVERIFY(dir.mkdir(QStringLiteral("sub")));
    // Both files are left empty, so a comparison of their contents would wrongly call them one
    // file in the "two files" row.
    for (const char* name : {"a.z80", "b.z80"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a.z80")),
                        dir.filePath(QStringLiteral("link.z80"))));
}

void TestSameFile::names_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("same");
    QTest::newRow("one name") << "a.z80"
                              << "a.z80" << true;
    QTest::newRow("dot parts") << "a.z80"
                               << "sub/../././a.z80" << true;
    QTest::newRow("symbolic link") << "link.z80"
                                   << "a.z80" << true;
    QTest::newRow("folder") << "sub"
                            << "sub/." << true;
    QTest::newRow("two files") << "a.z80"
                               << "b.z80" << false;
    // The same text twice is still not one file when nothing has that name.
    QTest::newRow("missing") << "missing.z80"
                             << "missing.z80" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
}

void TestSameFile::names() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    const QDir dir(mDir.path());
    // An empty name is passed on empty: filePath would turn it into the folder itself, which
    // exists.
    const QString pathA = a.isEmpty() ? a : dir.filePath(a);
    const QString pathB = b.isEmpty() ? b : dir.filePath(b);
    QCOMPARE(sameFile(pathA, pathB), same);
}

QTEST_GUILESS_MAIN(TestSameFile)
#include "tst_samefile.moc"
