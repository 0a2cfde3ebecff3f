// SPDX-License-Identifier: GPL-2.0-or-later
// The calculator files KRV writes, read back by an independent reader: libtifiles, the file
// library of the TILP link software. Whatever KRV exports must be, for it, a TI-83 file with one
// protected program of the right name whose data are the length word and the game data.

#include "calculatorbytes.h"
#include "randomlevels.h"
#include "testfiles.h"

#include "levelfile/calculatorfile.h"
#include "levelfile/gamedata.h"

#include <QTemporaryDir>
#include <QTest>

// The library's headers are C99 and use its `restrict`, which C++ spells `__restrict`.
#define restrict __restrict
#include <tifiles.h>
#undef restrict

#include <memory>
#include <random>

using namespace krv;
using namespace krv::test;

namespace {

struct ContentDeleter {
    void operator()(FileContent* content) const { tifiles_content_delete_regular(content); }
};
using Content = std::unique_ptr<FileContent, ContentDeleter>;

/** The file at `path` as libtifiles reads it; null (and a failed test) when it cannot. */
Content readWithTifiles(const QString& path) {
    Content content(tifiles_content_create_regular(CALC_NONE));
    const int error = tifiles_file_read_regular(QFile::encodeName(path).constData(), content.get());
    if (error != 0) {
        char* message = nullptr;
        tifiles_error_get(error, &message);
        QTest::qFail(message ? message : "libtifiles failed to read the file", __FILE__, __LINE__);
        tifiles_error_free(message);
        return nullptr;
    }
    return content;
}

} // namespace

class TestTifilesReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void readsTheExportedFile_data();
    void readsTheExportedFile();
    void seesADamagedChecksum();
};

void TestTifilesReader::initTestCase() {
    // The library counts its users and returns the count: this test is the first and only one.
    QCOMPARE(tifiles_library_init(), 1);
}

void TestTifilesReader::cleanupTestCase() {
    tifiles_library_exit();
}

void TestTifilesReader::readsTheExportedFile_data() {
    QTest::addColumn<LevelSet>("levelSet");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("programName");
    for (const int count : {1, 2, 100, 255}) {
        QTest::addRow("%d levels", count)
            << randomLevelSet(quint32(count), count, LevelSet::maxNameLength)
            << QStringLiteral("set%1.83p").arg(count)
            << QByteArray("SET") + QByteArray::number(count);
    }
    QTest::newRow("eight-letter name")
        << randomLevelSet(5, 3, LevelSet::maxNameLength) << QStringLiteral("my-castle-tower.83p")
        << QByteArray("MYCASTLE");
    QTest::newRow("one-letter name") << randomLevelSet(6, 1, LevelSet::maxNameLength)
                                     << QStringLiteral("9z.83p") << QByteArray("Z");
}

void TestTifilesReader::readsTheExportedFile() {
    QFETCH(LevelSet, levelSet);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, programName);
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    VERIFY_NO_ERROR(writeCalculatorFile(levelSet, path));

    QVERIFY(tifiles_file_is_ti(QFile::encodeName(path).constData()));
    QCOMPARE(tifiles_file_get_model(QFile::encodeName(path).constData()), CALC_TI83);
    const Content content = readWithTifiles(path);
    QVERIFY(content);
    QCOMPARE(content->model, CALC_TI83);
    QCOMPARE(QByteArray(content->comment),
             QByteArray("Karvelin levels: ") + levelSet.name.toLatin1().left(42 - 17));
    QCOMPARE(content->checksum, content->stored_checksum);
    QCOMPARE(content->num_entries, 1u);

    const VarEntry* entry = content->entries[0];
    QVERIFY(entry);
    QCOMPARE(QByteArray(entry->name), programName);
    QCOMPARE(int(entry->type), 0x06);
    const QByteArray program = gameDataBytes(levelSet);
    QByteArray expected;
    expected += char(program.size() & 0xFF);
    expected += char(program.size() >> 8);
    expected += program;
    QCOMPARE(qsizetype(entry->size), expected.size());
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(entry->data), qsizetype(entry->size)),
             expected);
}

void TestTifilesReader::seesADamagedChecksum() {
    // The comparison above is no formality: a changed byte shows as a checksum difference.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.83p"));
    QByteArray file = formatCalculatorBytes(randomLevelSet(9, 2, LevelSet::maxNameLength),
                                            QStringLiteral("DAMAGED"));
    file[programAt + 40] = char(file.at(programAt + 40) ^ 0x10);
    QVERIFY(writeBytes(path, file));
    const Content content = readWithTifiles(path);
    QVERIFY(content);
    QVERIFY(content->checksum != content->stored_checksum);
}

QTEST_GUILESS_MAIN(TestTifilesReader)
#include "tst_tifilesreader.moc"
