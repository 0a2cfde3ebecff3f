// SPDX-License-Identifier: GPL-2.0-or-later
#include "levelfilereader.h"

#include "calculatorfile.h"
#include "fileerror.h"
#include "gamedata.h"
#include "linereader.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "model/strtoint.h"
#include "readfile.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <charconv>
#include <cstdint>
#include <string_view>

namespace krv {

namespace {

constexpr qsizetype minRowLineLength = 21;
// The ball column's text starts at this position of the ball line (from 0).
constexpr qsizetype ballTextStart = 6;

// A level file is 8-bit text: its lines are looked at as the bytes they are, with no conversion
// to QString, and only what is quoted in a message becomes one.
using Line = std::string_view;

QString latin1(Line text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QLatin1StringView latin1View(Line text) {
    return QLatin1StringView(text.data(), qsizetype(text.size()));
}

class Parser {
public:
    Parser(const QByteArray& text, const ReadProgress& progress)
        : mLines(text)
        , mProgress(progress) {}

    LevelFileContents parse() {
        if (!findLine('%'))
            return mContents;
        mContents.settingsLineFound = true;
        readSettings();
        if (!findLine('"'))
            return mContents;
        readName();
        const int count = readLevelCount();
        if (count > 0) {
            mContents.levels.levels.clear();
            mContents.levels.levels.reserve(count);
        }
        for (int n = 1; n <= count; ++n) {
            if (mProgress)
                mProgress(n, count);
            mContents.levels.levels.append(readLevel(n));
        }
        return mContents;
    }

private:
    bool findLine(char marker) {
        while (mLines.next(&mLine)) {
            if (mLine.find(marker) != Line::npos)
                return true;
        }
        return false;
    }

    [[noreturn]] void fail(const QString& message) const {
        throw Error(message, qMax(mLines.lineNumber(), 1));
    }

    // What is missing is only put into words when the file does end: most lines are there.
    template <typename Describe> void nextLine(Describe whatIsMissing) {
        if (!mLines.next(&mLine))
            fail(QCoreApplication::translate("krv::LevelFileReader", "The file ends before %1")
                     .arg(whatIsMissing()));
    }

    bool isOne(size_t position) const { return position < mLine.size() && mLine[position] == '1'; }

    // "%0bbnnnlf", the settings byte in binary: the character after "%" is not looked at; each
    // digit counts only as "1".
    void readSettings() {
        const size_t p = mLine.find('%');
        int settings = 0;
        for (size_t bit = 0; bit < 7; ++bit)
            settings = settings << 1 | (isOne(p + 2 + bit) ? 1 : 0);
        applySettingsByte(mContents.levels, settings);
    }

    void readName() {
        const size_t open = mLine.find('"');
        const size_t close = mLine.find('"', open + 1);
        const Line name = close == Line::npos ? Line() : mLine.substr(open + 1, close - open - 1);
        if (const QString problem = levelSetNameLengthProblem(qsizetype(name.size()));
            !problem.isEmpty())
            fail(problem);
        mContents.levels.name = latin1(name);
        mContents.nameLineFound = true;

        // The name is followed by its zero, its length and two zeros. A name line that carries
        // the zero itself (`"name",0`) is followed by one line fewer. Only a comma after the
        // closing quote counts, so a name may hold commas.
        const bool zeroOnNameLine = close != Line::npos && mLine.find(',', close + 1) != Line::npos;
        for (int skip = zeroOnNameLine ? 2 : 3; skip > 0; --skip)
            nextLine([] {
                return QCoreApplication::translate("krv::LevelFileReader", "the level count");
            });
    }

    int readLevelCount() {
        size_t digit = Line::npos;
        while (digit == Line::npos) {
            nextLine([] {
                return QCoreApplication::translate("krv::LevelFileReader", "the level count");
            });
            digit = mLine.find_first_of("0123456789");
        }
        const int count = toInteger(mLine.substr(digit));
        if (count > LevelSet::maxLevels) {
            fail(QCoreApplication::translate(
                     "krv::LevelFileReader",
                     "The file announces %1 levels; a level set holds at most %2")
                     .arg(QString::number(count), QString::number(LevelSet::maxLevels)));
        }
        return count;
    }

    Level readLevel(int n) {
        char label[16] = "level";
        char* end = std::to_chars(label + 5, label + sizeof label - 1, n).ptr;
        *end++ = ':';
        const Line needle(label, size_t(end - label));
        // The line read last is tested first: a label may stand on the level count line. Qt
        // folds the Latin-1 capitals too, but none of them lowers to an ASCII letter, so only
        // "LEVEL" in any case matches the label.
        while (!latin1View(mLine).contains(latin1View(needle), Qt::CaseInsensitive))
            nextLine([&] {
                return QCoreApplication::translate("krv::LevelFileReader", "the label \"%1\"")
                    .arg(latin1(needle));
            });
        return readLevelBody(n);
    }

    // Row `row` of level `n` from the line in hand.
    void readRow(Level& level, int n, int row) {
        if (mLine.size() < size_t(minRowLineLength)) {
            fail(QCoreApplication::translate(
                     "krv::LevelFileReader",
                     "Row %1 of level %2 is %n characters long; a row line has %3", nullptr,
                     int(mLine.size()))
                     .arg(QString::number(row + 1), QString::number(n),
                          QString::number(minRowLineLength)));
        }
        // The cells are filled in a loop that calls nothing, so that the line and the cells stay
        // in registers; the rare row with a digit of no kind is gone through again.
        CellKind* cells = level.cells.data() + row * boardColumns;
        bool unknown = false;
        for (int column = 0; column < boardColumns; ++column) {
            const char digit = mLine[rowDigitPositions[column]];
            cells[column] = hexToCell(digit);
            unknown |= !isCellDigit(digit);
        }
        if (unknown)
            noteUnknownDigits(n, row);
    }

    // Every digit of the row in hand that is no kind's, read as CellKind::ChSlash.
    void noteUnknownDigits(int n, int row) {
        for (int column = 0; column < boardColumns; ++column) {
            const char digit = mLine[rowDigitPositions[column]];
            if (!isCellDigit(digit))
                mContents.unknownDigits.append({n, row, column, digit});
        }
    }

    // The ten row lines and the ball line after the label of level `n`.
    Level readLevelBody(int n) {
        Level level;
        for (int row = 0; row < boardRows; ++row) {
            nextLine([&] {
                return QCoreApplication::translate("krv::LevelFileReader", "row %1 of level %2")
                    .arg(QString::number(row + 1), QString::number(n));
            });
            readRow(level, n, row);
        }

        nextLine([&] {
            return QCoreApplication::translate("krv::LevelFileReader", "the ball line of level %1")
                .arg(n);
        });
        const size_t firstComma = mLine.find(',');
        const size_t secondComma =
            firstComma == Line::npos ? Line::npos : mLine.find(',', firstComma + 1);
        if (secondComma == Line::npos)
            fail(QCoreApplication::translate("krv::LevelFileReader",
                                             "The ball line of level %1 needs two commas")
                     .arg(n));
        const Line xText = firstComma > size_t(ballTextStart)
                               ? mLine.substr(ballTextStart, firstComma - ballTextStart)
                               : Line();
        const Line yText = mLine.substr(firstComma + 1, secondComma - firstComma - 1);
        level.ballX = ballByte(toInteger(xText));
        level.ballY = ballByte(toInteger(yText));
        return level;
    }

    int toInteger(Line text) const {
        try {
            return strToInt(text);
        } catch (const Error& error) {
            fail(error.message());
        }
    }

    LineReader mLines;
    const ReadProgress& mProgress;
    Line mLine;
    LevelFileContents mContents;
};

} // namespace

LevelFileContents parseLevelText(const QByteArray& text, const ReadProgress& progress) {
    return Parser(text, progress).parse();
}

LevelFileContents readLevelSetFile(const QString& path, const ReadProgress& progress) {
    return parseLevelSet(readFileBytes(path), path, progress);
}

LevelFileContents parseLevelSet(const QByteArray& bytes, const QString& path,
                                const ReadProgress& progress) {
    // A calculator file is known by its first bytes, whatever its name.
    if (isCalculatorFile(bytes))
        return parseCalculatorBytes(bytes);
    LevelFileContents contents = parseLevelText(bytes, progress);
    // Taking such a file for an empty level set would let the next save replace it.
    if (!contents.settingsLineFound) {
        throw Error(QCoreApplication::translate("krv::LevelFileReader", "%1 holds no level data")
                        .arg(escapeForMessage(QFileInfo(path).fileName())));
    }
    return contents;
}

} // namespace krv
