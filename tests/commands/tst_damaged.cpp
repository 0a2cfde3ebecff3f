// SPDX-License-Identifier: GPL-2.0-or-later
// Damaged level files read into the editor: every prefix of a valid three-level file through
// Load, and single-byte changes at every character the reader looks at through the reading that
// Load does. Each file either reads or fails with a message naming a line; nothing hangs; and
// after a failure the editor holds exactly what it held before, unsaved edits included.
//
// The single-byte changes are some ten thousand files: their function takes a slice of them,
// `singleByteChanges:1of2` the first of two, so that the slices run side by side.

#include "commands/documentfiles.h"
#include "commandsetup.h"
#include "readerproperties.h"
#include "testfiles.h"
#include "watchdog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace krv;
using namespace krv::test;

namespace {

// What a byte the reader looks at is changed to: its markers, digits, line and file ends, and
// bytes that mean nothing to it.
const QByteArray replacements = QByteArrayLiteral("%\",:$-+019AFx \t\r\n\x1a\x00\xff");

/** Everything the user sees of the document, and what Save would write. */
struct EditorState {
    LevelSet stored;
    int currentLevelIndex = 0;
    Board board{};
    QString ballX;
    QString ballY;
    bool modified = false;
    QString modifiedText;
    QString statusMessage;
    QString levelCounter;
    QString levelFile;

    friend bool operator==(const EditorState&, const EditorState&) = default;
};

EditorState stateOf(const LevelSetDocument& document, const QString& status) {
    return {document.levelSet(),     document.currentLevelIndex(),
            document.board(),        document.ballXText(),
            document.ballYText(),    document.isModified(),
            document.modifiedText(), status,
            document.levelCounter(), document.levelFile()};
}

/** Offsets of the bytes of `text` that the reader looks at when it reads the file. */
QList<qsizetype> lookedAt(const QByteArray& text) {
    QList<qsizetype> offsets;
    const QList<QByteArray> lines = text.split('\n'); // every line ends in CR LF
    qsizetype start = 0;
    int blockLine = -1; // line of the current level block: 0 the label, 1..10 rows, 11 the ball
    for (const QByteArray& line : lines) {
        const qsizetype length = line.size(); // with the CR
        if (line.startsWith("level"))
            blockLine = 0;
        else if (blockLine >= 0)
            ++blockLine;

        if (line.startsWith(".end"))
            break; // nothing after the last level is read
        if (blockLine >= 1 && blockLine <= boardRows) {
            // A row: its eight digits; the rest of the line is taken as it comes.
            for (const int position : {8, 9, 12, 13, 16, 17, 20, 21})
                offsets << start + position - 1;
        } else if (blockLine == boardRows + 1) {
            // The ball line up to its second comma: the commas are searched for from the start.
            const qsizetype second = line.indexOf(',', line.indexOf(',') + 1);
            for (qsizetype i = 0; i <= second; ++i)
                offsets << start + i;
        } else {
            // Header lines are searched whole for "%", a double quote or a digit, and a label
            // line for its label.
            for (qsizetype i = 0; i + 1 < length; ++i)
                offsets << start + i;
        }
        offsets << start + length - 1 << start + length; // CR and LF
        start += length + 1;
    }
    return offsets;
}

/** The slices the single-byte changes are cut into, each a test row of its own. */
constexpr int sliceCount = 2;

int lineOf(const QByteArray& text, qsizetype offset) {
    return int(text.left(offset).count('\n')) + 1;
}

} // namespace

class TestDamaged : public QObject {
    Q_OBJECT

public:
    // Every successful Load puts its file at the top of the recent files, and the settings file
    // is synced to the disk each time it is written: the prefixes' loads would wait on the disk.
    // Their home, and so the settings, lies in memory where the machine has it.
    static void initMain() {
        static QTemporaryDir home(QStringLiteral("/dev/shm/tst_damaged-XXXXXX"));
        if (home.isValid())
            qputenv("HOME", QFile::encodeName(home.path()));
    }

private Q_SLOTS:
    void initTestCase();
    void prefixes();
    void singleByteChanges_data();
    void singleByteChanges();

private:
    /** How Load went: the error, or nothing when the file was read. */
    std::optional<Error> load(const QByteArray& content);
    /**
     * How reading the file into the editor went, as Load reads it, without what Load does
     * around it (the recent files, the file's watch, its name and Modified).
     */
    std::optional<Error> readIntoEditor(const QByteArray& content);
    void setUpEditor();
    /** The editor of setUpEditor() again, with the file it held read as Load reads it. */
    void setUpEditorAgain();

    QTemporaryDir mDir;
    QString mPath;
    QByteArray mOriginal;
    LevelSet mOriginalSet;
    CommandSetup mSetup;
    EditorState mBefore;
    Watchdog mWatchdog;
};

void TestDamaged::initTestCase() {
    QVERIFY(mDir.isValid());
    mPath = mDir.filePath(QStringLiteral("damaged.z80"));
    mOriginal = readBytes(QStringLiteral(KRV_TEST_DATA "/three-levels.z80"));
    QVERIFY(!mOriginal.isEmpty());
    mOriginalSet = parseLevelText(mOriginal).levels;
    QCOMPARE(mOriginalSet.levels.size(), 3);
    setUpEditor();
}

const QString handEdited = QStringLiteral(KRV_TEST_DATA "/hand-edited.z80");

// An editor that holds another set, on its second level, with edits not yet stored or saved:
// what a failed Load must not lose.
void TestDamaged::setUpEditor() {
    mSetup.make(QString{});
    mSetup.prompts.fileAnswers = {handEdited};
    mSetup.commands->load();
    mSetup.document->nextLevel();
    mSetup.document->paintCells({79}, CellKind::Key, EditKind::Paint);
    mSetup.document->setBallXText(QStringLiteral("77"));
    mBefore = stateOf(*mSetup.document, mSetup.status.text);
    QVERIFY(mBefore.modified);
}

void TestDamaged::setUpEditorAgain() {
    loadDocument(*mSetup.document, handEdited, &mSetup.context->activity());
    mSetup.document->setLevelFile(handEdited);
    mSetup.document->setModified(false);
    mSetup.document->nextLevel();
    mSetup.document->paintCells({79}, CellKind::Key, EditKind::Paint);
    mSetup.document->setBallXText(QStringLiteral("77"));
    mBefore = stateOf(*mSetup.document, mSetup.status.text);
    QVERIFY(mBefore.modified);
}

std::optional<Error> TestDamaged::readIntoEditor(const QByteArray& content) {
    if (!writeBytes(mPath, content))
        return Error(QStringLiteral("test: cannot write ") + mPath);
    mWatchdog.start(content);
    std::optional<Error> failure;
    try {
        loadDocument(*mSetup.document, mPath, &mSetup.context->activity());
    } catch (const Error& error) {
        failure = error;
    }
    mWatchdog.stop();
    return failure;
}

std::optional<Error> TestDamaged::load(const QByteArray& content) {
    if (!writeBytes(mPath, content))
        return Error(QStringLiteral("test: cannot write ") + mPath);
    // Load first offers to save the edits: No; then the file dialog gives the damaged file.
    mSetup.prompts.saveAnswers = {Prompts::Answer::No};
    mSetup.prompts.fileAnswers = {mPath};
    mWatchdog.start(content);
    std::optional<Error> failure;
    try {
        mSetup.commands->load();
    } catch (const Error& error) {
        failure = error;
    }
    mWatchdog.stop();
    return failure;
}

const QString noLevelData = QStringLiteral("damaged.z80 holds no level data");

void TestDamaged::prefixes() {
    const qsizetype percent = mOriginal.indexOf('%');
    const qsizetype settingsEnd = percent + 9; // "%" and the eight digits
    const qsizetype nameQuote = mOriginal.indexOf('"', mOriginal.indexOf('\n', percent));
    // The last ball line reads once its second comma is there; B and L are not read.
    const qsizetype lastBall = mOriginal.lastIndexOf("\t.db", mOriginal.indexOf(".end"));
    const qsizetype lastComma = mOriginal.indexOf(',', mOriginal.indexOf(',', lastBall) + 1);

    for (qsizetype length = 0; length <= mOriginal.size(); ++length) {
        const QByteArray prefix = mOriginal.left(length);
        const QString which = QStringLiteral("prefix of %1 bytes: ").arg(length);
        const std::optional<Error> failure = load(prefix);
        if (length <= percent) {
            // Before the settings line there is no level data, and nothing to take in.
            QVERIFY2(failure && failure->message() == noLevelData,
                     qPrintable(which + (failure ? failure->text() : QStringLiteral("read"))));
            QVERIFY2(stateOf(*mSetup.document, mSetup.status.text) == mBefore,
                     qPrintable(which + QStringLiteral("state lost")));
        } else if (length <= nameQuote || length > lastComma) {
            // Without a name line the file gives the settings found and one empty level; from
            // the last ball line's second comma on, the whole set is there.
            if (failure)
                QFAIL(qPrintable(which + failure->text()));
            LevelSet expected = length > lastComma ? mOriginalSet : LevelSet();
            if (length <= nameQuote && length >= settingsEnd) {
                expected.newLife = mOriginalSet.newLife;
                expected.bonus = mOriginalSet.bonus;
                expected.loopLevels = mOriginalSet.loopLevels;
                expected.flipBreak = mOriginalSet.flipBreak;
            }
            const LevelSet got = mSetup.document->levelSet();
            if (length <= nameQuote && length > percent && length < settingsEnd) {
                // Settings cut short: only what they hold can differ.
                expected.newLife = got.newLife;
                expected.bonus = got.bonus;
                expected.loopLevels = got.loopLevels;
                expected.flipBreak = got.flipBreak;
            }
            const QString difference = levelSetDifference(expected, got);
            QVERIFY2(difference.isEmpty(), qPrintable(which + difference));
            QCOMPARE(mSetup.document->currentLevelIndex(), 0);
            QCOMPARE(mSetup.document->levelFile(), mPath);
            setUpEditor();
        } else {
            QVERIFY2(failure, qPrintable(which + QStringLiteral("read")));
            // The reader notices at the last line there is: the cut one, or the one before the
            // missing line.
            QVERIFY2(
                failure->line() == lineCount(prefix),
                qPrintable(which + failure->text() +
                           QStringLiteral(" (the prefix has %1 lines)").arg(lineCount(prefix))));
            QVERIFY2(!failure->message().isEmpty(), qPrintable(which));
            QVERIFY2(stateOf(*mSetup.document, mSetup.status.text) == mBefore,
                     qPrintable(which + QStringLiteral("state lost")));
        }
    }
}

void TestDamaged::singleByteChanges_data() {
    QTest::addColumn<int>("slice");
    for (int slice = 0; slice < sliceCount; ++slice)
        QTest::addRow("%dof%d", slice + 1, sliceCount) << slice;
}

void TestDamaged::singleByteChanges() {
    QFETCH(int, slice);
    const QList<qsizetype> offsets = lookedAt(mOriginal);
    QVERIFY(offsets.size() > 400);
    int read = 0;
    int failed = 0;
    // Every slice takes offsets from the whole file, so each meets files that read and files
    // that fail.
    for (qsizetype index = slice; index < offsets.size(); index += sliceCount) {
        const qsizetype offset = offsets.at(index);
        for (const char replacement : replacements) {
            if (mOriginal.at(offset) == replacement)
                continue;
            QByteArray damaged = mOriginal;
            damaged[offset] = replacement;
            const QString which = QStringLiteral("byte %1 (line %2) %3 -> %4: ")
                                      .arg(offset)
                                      .arg(lineOf(mOriginal, offset))
                                      .arg(quint8(mOriginal.at(offset)), 2, 16, QChar(u'0'))
                                      .arg(quint8(replacement), 2, 16, QChar(u'0'));
            const std::optional<Error> failure = readIntoEditor(damaged);
            // A Ctrl+Z ends the text where it stands.
            const qsizetype end = damaged.indexOf('\x1a');
            if (failure && !(end < 0 ? damaged : damaged.left(end)).contains('%')) {
                ++failed;
                QCOMPARE(failure->message(), noLevelData);
                QVERIFY2(stateOf(*mSetup.document, mSetup.status.text) == mBefore,
                         qPrintable(which + QStringLiteral("state lost")));
            } else if (failure) {
                ++failed;
                // Lines before the change read as before, so the line named is at or after it;
                // or it is the last line there is, when a Ctrl+Z ends the file before it.
                const int lines = lineCount(damaged);
                QVERIFY2(failure->line() >= qMin(lineOf(mOriginal, offset), lines) &&
                             failure->line() <= lines,
                         qPrintable(which + failure->text()));
                QVERIFY2(!failure->message().isEmpty(), qPrintable(which));
                QVERIFY2(stateOf(*mSetup.document, mSetup.status.text) == mBefore,
                         qPrintable(which + QStringLiteral("state lost")));
            } else {
                ++read;
                // Whatever the file gave is what the editor now holds, from its first level.
                const QString difference =
                    levelSetDifference(parseLevelText(damaged).levels, mSetup.document->levelSet());
                QVERIFY2(difference.isEmpty(), qPrintable(which + difference));
                QCOMPARE(mSetup.document->currentLevelIndex(), 0);
                QCOMPARE(mSetup.document->board(), mSetup.document->levels().at(0).cells);
                setUpEditorAgain();
            }
        }
    }
    qInfo("%d changed files read, %d failed", read, failed);
    QVERIFY(read > 0 && failed > 0);
}

QTEST_GUILESS_MAIN(TestDamaged)
#include "tst_damaged.moc"
