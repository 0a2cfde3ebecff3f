#include "levelfilereader.h"

#include "fileerror.h"
#include "model/editor.h"
#include "model/error.h"
#include "model/strtoint.h"

#include <QFile>

#include <cerrno>

namespace krv {

namespace {

// Row digits stand at these character positions of a row line (from 0).
constexpr int rowDigitPositions[BoardColumns] = {7, 8, 11, 12, 15, 16, 19, 20};
constexpr int minRowLineLength = 21;
// The ball column's text starts at this position of the ball line (from 0).
constexpr int ballTextStart = 6;
// No level file comes near this; it keeps a device that never ends from filling memory.
constexpr qint64 maxFileSize = 64 * 1024 * 1024;

/** Splits 8-bit text into lines that end at CR, CR LF or LF; Ctrl+Z ends the text. */
class LineReader {
public:
    explicit LineReader(const QByteArray& text)
        : mText(text)
        , mEnd(text.indexOf('\x1a') >= 0 ? text.indexOf('\x1a') : text.size()) {}

    /** Reads the next line into `line`; false at the end of the text. */
    bool next(QString* line) {
        if (mPos >= mEnd)
            return false;
        qsizetype stop = mPos;
        while (stop < mEnd && mText.at(stop) != '\r' && mText.at(stop) != '\n')
            ++stop;
        *line = QString::fromLatin1(mText.constData() + mPos, stop - mPos);
        if (stop < mEnd && mText.at(stop) == '\r' && stop + 1 < mEnd && mText.at(stop + 1) == '\n')
            ++stop;
        mPos = stop + 1;
        ++mLineNumber;
        return true;
    }

    /** The number of the line read last, from 1; 0 before the first. */
    int lineNumber() const { return mLineNumber; }

private:
    const QByteArray& mText;
    const qsizetype mEnd;
    qsizetype mPos = 0;
    int mLineNumber = 0;
};

class Parser {
public:
    Parser(const QByteArray& text, const ReadProgress& progress)
        : mLines(text)
        , mProgress(progress) {}

    LevelFileContents parse() {
        if (!findLine([](const QString& line) { return line.contains(u'%'); }))
            return mContents;
        readSettings();
        if (!findLine([](const QString& line) { return line.contains(u'"'); }))
            return mContents;
        readName();
        const int count = readLevelCount();
        if (count > 0)
            mContents.Levels.Levels.clear();
        for (int n = 1; n <= count; ++n) {
            if (mProgress)
                mProgress(n, count);
            mContents.Levels.Levels.append(readLevel(n));
        }
        return mContents;
    }

private:
    template <typename Predicate> bool findLine(Predicate matches) {
        while (mLines.next(&mLine)) {
            if (matches(mLine))
                return true;
        }
        return false;
    }

    [[noreturn]] void fail(const QString& message) const {
        throw Error(message, qMax(mLines.lineNumber(), 1));
    }

    // What is missing is only put into words when the file does end: most lines are there, and
    // wording each one beforehand took most of the time of reading a file.
    template <typename Describe> void nextLine(Describe whatIsMissing) {
        if (!mLines.next(&mLine))
            fail(QStringLiteral("The file ends before %1").arg(whatIsMissing()));
    }

    bool isOne(qsizetype position) const {
        return position < mLine.size() && mLine.at(position) == u'1';
    }

    // "%0bbnnnlf": the character after "%" is not looked at; each digit counts only as "1".
    void readSettings() {
        LevelSet& set = mContents.Levels;
        const qsizetype p = mLine.indexOf(u'%');
        set.Bonus = (isOne(p + 2) ? 3 : 1) + (isOne(p + 3) ? 1 : 0);
        set.NewLife = 1 + (isOne(p + 4) ? 4 : 0) + (isOne(p + 5) ? 2 : 0) + (isOne(p + 6) ? 1 : 0);
        set.LoopLevels = isOne(p + 7);
        set.FlipBreak = isOne(p + 8);
    }

    void readName() {
        const qsizetype open = mLine.indexOf(u'"');
        const qsizetype close = mLine.indexOf(u'"', open + 1);
        const QString name = close < 0 ? QString() : mLine.mid(open + 1, close - open - 1);
        if (name.size() > LevelSet::MaxNameLength) {
            fail(QStringLiteral("The level set name is %1 characters long; at most %2 fit")
                     .arg(name.size())
                     .arg(LevelSet::MaxNameLength));
        }
        mContents.Levels.Name = name;
        mContents.NameLineFound = true;

        // The name is followed by its zero, its length and two zeros. A name line that carries
        // the zero itself (`"name",0`) is followed by one line fewer. Only a comma after the
        // closing quote counts, so a name may hold commas.
        const bool zeroOnNameLine = close >= 0 && mLine.indexOf(u',', close + 1) >= 0;
        for (int skip = zeroOnNameLine ? 2 : 3; skip > 0; --skip)
            nextLine([] { return QStringLiteral("the level count"); });
    }

    int readLevelCount() {
        qsizetype digit = -1;
        while (digit < 0) {
            nextLine([] { return QStringLiteral("the level count"); });
            for (qsizetype i = 0; i < mLine.size() && digit < 0; ++i) {
                if (mLine.at(i).isDigit() && mLine.at(i).unicode() < 0x80)
                    digit = i;
            }
        }
        const int count = toInteger(mLine.mid(digit));
        if (count > LevelSet::MaxLevels) {
            fail(QStringLiteral("The file announces %1 levels; a level set holds at most %2")
                     .arg(count)
                     .arg(LevelSet::MaxLevels));
        }
        return count;
    }

    TLevelRec readLevel(int n) {
        const QString label = QStringLiteral("level%1:").arg(n);
        // The line read last is tested first: a label may stand on the level count line.
        while (!mLine.toLower().contains(label))
            nextLine([&] { return QStringLiteral("the label \"%1\"").arg(label); });

        TLevelRec level;
        for (int row = 0; row < BoardRows; ++row) {
            nextLine([&] { return QStringLiteral("row %1 of level %2").arg(row).arg(n); });
            if (mLine.size() < minRowLineLength) {
                fail(QStringLiteral("Row %1 of level %2 is %3 characters long; a row line has %4")
                         .arg(row)
                         .arg(n)
                         .arg(mLine.size())
                         .arg(minRowLineLength));
            }
            for (int column = 0; column < BoardColumns; ++column) {
                level.Cells[row * BoardColumns + column] =
                    HexToCell(mLine.at(rowDigitPositions[column]).toLatin1());
            }
        }

        nextLine([&] { return QStringLiteral("the ball line of level %1").arg(n); });
        const qsizetype firstComma = mLine.indexOf(u',');
        const qsizetype secondComma = firstComma < 0 ? -1 : mLine.indexOf(u',', firstComma + 1);
        if (secondComma < 0)
            fail(QStringLiteral("The ball line of level %1 needs two commas").arg(n));
        const QString xText = firstComma > ballTextStart
                                  ? mLine.mid(ballTextStart, firstComma - ballTextStart)
                                  : QString();
        const QString yText = mLine.mid(firstComma + 1, secondComma - firstComma - 1);
        // Only the low byte is kept, as for a value typed into a ball field.
        level.BallX = std::uint8_t(toInteger(xText) & 0xFF);
        level.BallY = std::uint8_t(toInteger(yText) & 0xFF);
        return level;
    }

    int toInteger(const QString& text) const {
        try {
            return StrToInt(text);
        } catch (const Error& error) {
            fail(error.message());
        }
    }

    LineReader mLines;
    const ReadProgress& mProgress;
    QString mLine;
    LevelFileContents mContents;
};

} // namespace

LevelFileContents ParseLevelFile(const QByteArray& text, const ReadProgress& progress) {
    return Parser(text, progress).parse();
}

LevelFileContents ReadLevelSetFile(const QString& path, const ReadProgress& progress) {
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly))
        throw Error(FileErrorMessage(path, errno));
    QByteArray text;
    char chunk[64 * 1024];
    for (;;) {
        errno = 0;
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0)
            throw Error(FileErrorMessage(path, errno));
        if (got == 0)
            break;
        text.append(chunk, got);
        if (text.size() > maxFileSize)
            throw Error(QStringLiteral("The file is too large to be a level file"));
    }
    return ParseLevelFile(text, progress);
}

void ReadLevelFile(Editor& editor, const QString& path) {
    Editor::ReadingScope reading(editor);
    const LevelFileContents contents = ReadLevelSetFile(
        path, [&reading](int level, int count) { reading.progress(level, count); });
    editor.adoptLevelSet(contents.Levels, contents.NameLineFound);
}

} // namespace krv
