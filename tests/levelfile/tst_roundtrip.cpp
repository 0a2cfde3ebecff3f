// SPDX-License-Identifier: GPL-2.0-or-later
// Every level set the editor can hold survives being written and read back, and normalizing the
// written file changes no byte: random sets with names of every byte a level file can carry.

#include "levelsetcheck.h"
#include "randomlevels.h"
#include "testfiles.h"

#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"
#include "model/levelsetdocument.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <random>

using namespace krv;
using namespace krv::test;

namespace {

constexpr int setCount = 2000;
// The krv-levels program itself normalizes every this many sets; the rest go through the same
// calls in this process, which is many times faster than starting a program.
constexpr int toolEvery = 100;

// The characters the reader looks for, so that names full of them are common, not rare.
const QString markerAlphabet = QStringLiteral(",,,,0%;$ \t\\:1level\u00ff") + QChar(0);

class LevelSetGenerator {
public:
    explicit LevelSetGenerator(quint32 seed)
        : mRandom(seed) {}

    LevelSet next() {
        LevelSet set;
        randomSettings(mRandom, set);
        set.name = name();
        // Both ends of the range are sure to come up; most sets are small, which keeps the run
        // short without losing a case: the levels of a set are read one like the other.
        const int shape = pick(0, 7);
        const int levelCount = shape == 0   ? 1
                               : shape == 1 ? LevelSet::maxLevels
                               : shape <= 3 ? pick(1, LevelSet::maxLevels)
                                            : pick(1, 20);
        set.levels = randomLevels(mRandom, levelCount);
        return set;
    }

private:
    int pick(int low, int high) { return low + int(mRandom() % quint32(high - low + 1)); }

    QString name() {
        const int shape = pick(0, 15);
        const int length = shape == 0   ? 0
                           : shape <= 2 ? LevelSet::maxNameLength
                                        : pick(1, LevelSet::maxNameLength);
        const QString& alphabet = pick(0, 3) == 0 ? markerAlphabet : mAlphabet;
        QString name;
        for (int i = 0; i < length; ++i)
            name += alphabet.at(pick(0, int(alphabet.size()) - 1));
        return name;
    }

    std::mt19937 mRandom;
    const QString mAlphabet = nameAlphabet();
};

/** What Save writes for `set`: an empty name is saved as "unnamed". */
QByteArray savedText(LevelSet set) {
    if (set.name.isEmpty())
        set.name = QStringLiteral("unnamed");
    return formatLevelText(set);
}

/** Hex of the first 16 bytes where `got` leaves `expected`, for a failure message. */
QString firstDifference(const QByteArray& expected, const QByteArray& got) {
    qsizetype i = 0;
    while (i < expected.size() && i < got.size() && expected.at(i) == got.at(i))
        ++i;
    return QStringLiteral("first difference at byte %1: expected %2, got %3")
        .arg(i)
        .arg(QString::fromLatin1(expected.mid(i, 16).toHex(' ')))
        .arg(QString::fromLatin1(got.mid(i, 16).toHex(' ')));
}

} // namespace

class TestRoundTrip : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomLevelSets();
    void unwritableNamesAreRefused_data();
    void unwritableNamesAreRefused();
};

void TestRoundTrip::randomLevelSets() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LevelSetGenerator generator(20240611);
    bool extremeNormalized = false;
    for (int i = 0; i < setCount; ++i) {
        const LevelSet set = generator.next();
        const QString which = QStringLiteral("set %1 (%2 levels, name of %3): ")
                                  .arg(i)
                                  .arg(set.levels.size())
                                  .arg(set.name.size());

        // Written as Save writes it, read back as Load reads it, then written again as
        // `krv-levels normalize` does.
        const QByteArray text = formatLevelText(set);
        const QString path = dir.filePath(QStringLiteral("set%1.z80").arg(i));
        QVERIFY(writeBytes(path, text));
        LevelSet read;
        try {
            read = readLevelSetFile(path).levels;
        } catch (const Error& error) {
            QFAIL(qPrintable(which + error.text()));
        }
        const QString difference = levelSetDifference(set, read);
        if (!difference.isEmpty())
            QFAIL(qPrintable(which + difference));
        const QByteArray expected = set.name.isEmpty() ? savedText(set) : text;
        const QByteArray normalized = formatLevelText(savedLevelSet(read));
        if (normalized != expected)
            QFAIL(qPrintable(which + firstDifference(expected, normalized)));

        const bool extreme =
            set.levels.size() == LevelSet::maxLevels && set.name.size() == LevelSet::maxNameLength;
        if (i % toolEvery == 0 || (extreme && !extremeNormalized)) {
            QProcess tool;
            tool.start(QStringLiteral(KRV_LEVELS_PROGRAM), {QStringLiteral("normalize"), path});
            QVERIFY(tool.waitForFinished(60000));
            QVERIFY2(tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0,
                     qPrintable(which + QString::fromLocal8Bit(tool.readAllStandardError())));
            const QByteArray output = tool.readAllStandardOutput();
            if (output != expected)
                QFAIL(qPrintable(which + firstDifference(expected, output)));
            extremeNormalized = extremeNormalized || extreme;
        }
        QFile::remove(path);
    }
    // The largest set, 255 levels with a 250-character name, went through the program too.
    QVERIFY(extremeNormalized);
}

void TestRoundTrip::unwritableNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("carriage return") << QStringLiteral("two\rlines");
    QTest::newRow("line feed") << QStringLiteral("two\nlines");
    QTest::newRow("Ctrl+Z") << QStringLiteral("the end\x1a");
    QTest::newRow("double quote") << QStringLiteral("say \"hi\"");
    QTest::newRow("251 characters") << QString(251, u',');
}

// A name the reader would take apart differently must never reach a file: the editor refuses it
// and so does the writer.
void TestRoundTrip::unwritableNamesAreRefused() {
    QFETCH(QString, name);
    QVERIFY(!levelSetNameProblem(name).isEmpty());

    LevelSet set;
    set.name = name;
    QVERIFY_THROWS_EXCEPTION(Error, formatLevelText(set));

    LevelSetDocument document;
    QVERIFY_THROWS_EXCEPTION(Error, document.setName(name));
    QCOMPARE(document.name(), LevelSet::defaultName);
}

QTEST_GUILESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
