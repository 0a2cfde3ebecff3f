// SPDX-License-Identifier: GPL-2.0-or-later
// A short, fixed fuzz run of the readers on every test run: a few thousand inputs mutated from the
// seed corpus by a seeded generator, each of which must read as a level set the editor can hold
// or fail with krv::Error, naming a line for a level file (readerproperties.h). The sanitizers of
// the test build catch what a property cannot, such as a read past the end of the input. `make
// fuzz` runs libFuzzer on the same properties for as long as one likes.

#include "calculatorbytes.h"
#include "readerproperties.h"
#include "testfiles.h"
#include "watchdog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <random>

using namespace krv;
using namespace krv::test;

namespace {

/** What a failing input is reported as: its number, size and bytes, so it can be tried again. */
QString inputFailure(int number, const QByteArray& input, const QString& violation) {
    return QStringLiteral("input %1 (%2 bytes, base64 %3): %4")
        .arg(number)
        .arg(input.size())
        .arg(QString::fromLatin1(input.toBase64()), violation);
}

constexpr int inputCount = 5000;
constexpr qsizetype maxInputSize = 64 * 1024;

// Bytes and pieces that mean something to the reader, so mutations hit them often.
const QList<QByteArray> tokens = {
    "%",
    "\"",
    ",",
    "\r\n",
    "\r",
    "\n",
    "\x1a",
    "$",
    "-",
    "+",
    " ",
    ":",
    "level1:",
    "LEVEL2:",
    "level10:",
    "level255:",
    "\t.db\t\t",
    "0",
    "1",
    "9",
    "255",
    "256",
    "2147483647",
    "2147483648",
    "$FFFFFFFF",
    "$100000000",
    "99999999999",
    "%01111111",
    "\",0",
    "; comment",
    "\t.db\t\t$12,$0F,$66,$9C",
    "\t.db\t\t83,65,6,1",
};

/** The mutations libFuzzer makes most, on a fixed seed so that every run tries the same inputs. */
class Mutator {
public:
    Mutator(quint32 seed, QList<QByteArray> seeds)
        : mRandom(seed)
        , mSeeds(std::move(seeds)) {}

    QByteArray next() {
        QByteArray input = mSeeds.at(pick(0, int(mSeeds.size()) - 1));
        const int rounds = pick(0, 3) == 0 ? pick(1, 40) : pick(1, 6);
        for (int i = 0; i < rounds; ++i)
            mutate(input);
        return input.left(maxInputSize);
    }

private:
    int pick(int low, int high) { return low + int(mRandom() % quint32(high - low + 1)); }
    qsizetype place(const QByteArray& input) { return pick(0, int(input.size())); }
    qsizetype spot(const QByteArray& input) { return pick(0, int(input.size()) - 1); }

    void mutate(QByteArray& input) {
        switch (input.isEmpty() ? 3 : pick(0, 9)) {
        case 0: // flip one bit
            input[spot(input)] ^= char(1 << pick(0, 7));
            break;
        case 1: // any byte
            input[spot(input)] = char(pick(0, 255));
            break;
        case 2: // a byte the reader looks for
        {
            const QByteArray& token = tokens.at(pick(0, 11));
            input[spot(input)] = token.at(0);
            break;
        }
        case 3: // insert a token
            input.insert(place(input), tokens.at(pick(0, int(tokens.size()) - 1)));
            break;
        case 4: // delete a run of bytes, now and then a long one
        {
            const qsizetype at = spot(input);
            input.remove(at, pick(0, 7) == 0 ? pick(1, 400) : pick(1, 8));
            break;
        }
        case 5: // copy a run of bytes elsewhere, as a repeated line or block
        {
            const qsizetype at = spot(input);
            const QByteArray run = input.mid(at, pick(1, 300));
            input.insert(place(input), run);
            break;
        }
        case 6: // splice: the head of this input, the tail of another seed
        {
            const QByteArray& other = mSeeds.at(pick(0, int(mSeeds.size()) - 1));
            input = input.left(place(input)) + other.mid(place(other));
            break;
        }
        case 7: // cut the end off
            input.truncate(place(input));
            break;
        case 8: // swap a number for another
        {
            qsizetype at = spot(input);
            while (at < input.size() && !std::isdigit(static_cast<unsigned char>(input.at(at))))
                ++at;
            qsizetype end = at;
            while (end < input.size() && std::isdigit(static_cast<unsigned char>(input.at(end))))
                ++end;
            input.replace(at, end - at, tokens.at(pick(17, 27)));
            break;
        }
        case 9: // change the line ends from one point on
        {
            const qsizetype at = spot(input);
            QByteArray tail = input.mid(at);
            const int style = pick(0, 2);
            tail.replace("\r\n", style == 0 ? "\n" : style == 1 ? "\r" : "\n\r");
            input = input.left(at) + tail;
            break;
        }
        }
    }

    std::mt19937 mRandom;
    QList<QByteArray> mSeeds;
};

/** The seeds of the corpus and the test data whose names match `pattern`. */
QList<QByteArray> seedFiles(const QString& pattern = QStringLiteral("*.z80")) {
    QList<QByteArray> seeds;
    for (const char* folder : {KRV_FUZZ_CORPUS, KRV_TEST_DATA}) {
        const QDir dir(QString::fromLocal8Bit(folder));
        for (const QString& name : dir.entryList({pattern}, QDir::Files)) {
            QFile file(dir.filePath(name));
            if (file.open(QIODevice::ReadOnly))
                seeds << file.readAll();
        }
    }
    return seeds;
}

} // namespace

class TestFuzzReader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void seedsHold();
    void mutatedInputs();
    void mutatedCalculatorFiles();
};

void TestFuzzReader::seedsHold() {
    const QList<QByteArray> seeds = seedFiles();
    QVERIFY2(seeds.size() >= 10, "the seed corpus is missing");
    for (const QByteArray& seed : seeds) {
        const QString violation = readerPropertyViolation(seed);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
    }
}

void TestFuzzReader::mutatedInputs() {
    Mutator mutator(0x4b52560a, seedFiles());
    int read = 0;
    int failed = 0;
    // Only the watchdog bounds an input's time: a reader that hangs fails the run naming the
    // input, while a slow moment of a busy machine does not.
    Watchdog watchdog;
    for (int i = 0; i < inputCount; ++i) {
        const QByteArray input = mutator.next();
        watchdog.start(input);
        const QString violation = readerPropertyViolation(input);
        watchdog.stop();
        if (!violation.isEmpty())
            QFAIL(qPrintable(inputFailure(i, input, violation)));
        try {
            parseLevelText(input);
            ++read;
        } catch (const Error&) {
            ++failed;
        }
    }
    // A mutator whose inputs all read, or all fail, would leave half the reader untried.
    QVERIFY2(read >= inputCount / 10 && failed >= inputCount / 10,
             qPrintable(QStringLiteral("%1 inputs read, %2 failed").arg(read).arg(failed)));
    qInfo("%d inputs: %d read, %d failed", inputCount, read, failed);
}

void TestFuzzReader::mutatedCalculatorFiles() {
    const QList<QByteArray> seeds = seedFiles(QStringLiteral("*.83p"));
    QVERIFY2(seeds.size() >= 3, "the calculator files of the seed corpus are missing");
    for (const QByteArray& seed : seeds) {
        const QString violation = calculatorReaderPropertyViolation(seed);
        QVERIFY2(violation.isEmpty(), qPrintable(violation));
        VERIFY_NO_ERROR(parseCalculatorBytes(seed));
    }

    Mutator mutator(0x38335021, seeds);
    std::mt19937 repair(0x83);
    int read = 0;
    int failed = 0;
    QSet<QString> failureKinds;
    Watchdog watchdog;
    for (int i = 0; i < inputCount; ++i) {
        QByteArray input = mutator.next();
        // Most changes break the checksum, which would stop the reader at once. So a third of
        // the inputs get it right again, and a third also every length field, to reach the
        // checks of the program inside.
        switch (repair() % 3) {
        case 0:
            break;
        case 1:
            if (input.size() >= programAt + 2 &&
                wordAt(input, dataLengthAt) + dataSectionAt + 2 == input.size())
                fixChecksum(input);
            break;
        case 2:
            fixLengthsAndChecksum(input);
            break;
        }
        watchdog.start(input);
        const QString violation = calculatorReaderPropertyViolation(input);
        watchdog.stop();
        if (!violation.isEmpty())
            QFAIL(qPrintable(inputFailure(i, input, violation)));
        try {
            parseCalculatorBytes(input);
            ++read;
        } catch (const Error& error) {
            ++failed;
            // The kind of failure: the message without its numbers and quoted names.
            static const QRegularExpression variablePart(QStringLiteral("\"[^\"]*\"|[0-9]+"));
            failureKinds.insert(QString(error.message()).remove(variablePart));
        }
    }
    // Inputs that all stopped at the first check would leave the rest of the reader untried.
    QVERIFY2(read >= inputCount / 50 && failed >= inputCount / 10 && failureKinds.size() >= 12,
             qPrintable(QStringLiteral("%1 inputs read, %2 failed: %3")
                            .arg(read)
                            .arg(failed)
                            .arg(QStringList(failureKinds.values()).join(QStringLiteral(" / ")))));
    qInfo("%d calculator inputs: %d read, %d failed in %d ways", inputCount, read, failed,
          int(failureKinds.size()));
}

QTEST_GUILESS_MAIN(TestFuzzReader)
#include "tst_fuzzreader.moc"
