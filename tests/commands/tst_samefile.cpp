// SPDX-License-Identifier: GPL-2.0-or-later
// Whether two names are one file, by the file's identity.
#include "commands/samefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

using namespace krv;

namespace {

#ifdef Q_OS_WIN
const wchar_t* nativeName(const QString& path) {
    return reinterpret_cast<const wchar_t*>(path.utf16());
}

/** The short (8.3) name Windows gives the file at `path`; empty when the volume makes none. */
QString shortNameOf(const QString& path) {
    const QString native = QDir::toNativeSeparators(path);
    wchar_t name[MAX_PATH];
    const DWORD size = GetShortPathNameW(nativeName(native), name, MAX_PATH);
    if (size == 0 || size >= MAX_PATH)
        return QString();
    const QString shortName = QString::fromWCharArray(name, int(size));
    return QFileInfo(shortName).fileName() == QFileInfo(path).fileName() ? QString() : shortName;
}
#endif

/**
 * Makes `link` a symbolic link to `target`; false where none can be made. Wine's
 * CreateSymbolicLinkW reports success and makes nothing; Windows makes them only in developer
 * mode or with the right to.
 */
bool makeSymbolicLink(const QString& target, const QString& link) {
#ifdef Q_OS_WIN
    CreateSymbolicLinkW(nativeName(QDir::toNativeSeparators(link)),
                        nativeName(QDir::toNativeSeparators(target)),
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    return QFileInfo(link).isSymbolicLink();
#else
    return QFile::link(target, link);
#endif
}

} // namespace

class TestSameFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void names_data();
    void names();

private:
    QTemporaryDir mDir;
    bool mHasLink = false;
};

void TestSameFile::initTestCase() {
    QVERIFY(mDir.isValid());
    QDir dir(mDir.path());
    QVERIFY(dir.mkdir(QStringLiteral("sub")));
    for (const char* name : {"a.z80", "b.z80", "a-rather-long-name.z80"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    mHasLink = makeSymbolicLink(dir.filePath(QStringLiteral("a.z80")),
                                dir.filePath(QStringLiteral("link.z80")));
#ifndef Q_OS_WIN
    QVERIFY(mHasLink);
#endif
}

void TestSameFile::names_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b"); // "{short}": the short name of a-rather-long-name.z80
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
    QTest::newRow("missing") << "missing.z80"
                             << "missing.z80" << false;
    QTest::newRow("empty") << ""
                           << "" << false;
#ifdef Q_OS_WIN
    // Windows names one file in every letter case, and by its short name too.
    QTest::newRow("another letter case") << "a.z80"
                                         << "A.Z80" << true;
    QTest::newRow("short name") << "a-rather-long-name.z80"
                                << "{short}" << true;
    QTest::newRow("short name of another file") << "a.z80"
                                                << "{short}" << false;
#endif
}

void TestSameFile::names() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, same);
    if (a == QLatin1String("link.z80") && !mHasLink)
        QSKIP("no symbolic link can be made here: Wine makes none (its CreateSymbolicLinkW does "
              "nothing), and Windows only in developer mode or with the right to");
    const QDir dir(mDir.path());
    const QString pathA = a.isEmpty() ? a : dir.filePath(a);
    QString pathB = b.isEmpty() ? b : dir.filePath(b);
#ifdef Q_OS_WIN
    if (b == QLatin1String("{short}")) {
        pathB = shortNameOf(dir.filePath(QStringLiteral("a-rather-long-name.z80")));
        if (pathB.isEmpty())
            QSKIP("the volume of the temporary folder makes no short names");
    }
#endif
    QCOMPARE(sameFile(pathA, pathB), same);
}

QTEST_GUILESS_MAIN(TestSameFile)
#include "tst_samefile.moc"
