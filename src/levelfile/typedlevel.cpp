// SPDX-License-Identifier: GPL-2.0-or-later
#include "typedlevel.h"

#include "linereader.h"
#include "model/cellkind.h"
#include "model/error.h"
#include "model/messagetext.h"
#include "model/strtoint.h"

#include <QCoreApplication>
#include <QList>

#include <optional>
#include <string_view>

namespace krv {

namespace {

// Parses a level written as ".db" text: boardRows rows of byte values, then one line with the
// ball's column and row. Each byte packs two cells, so a row takes half as many values as the
// board has columns. A single reader pulls the lines in order through one shared line position,
// and read() must consume the rows before the ball line. The first problem ends the parse with an
// Error carrying a line number, so a partly filled Level is not returned.
constexpr int rowValues = boardColumns / 2;

/**
 * A decimal value with an optional sign, or hexadecimal after "$" or "0x", of at most twelve
 * characters; none for others.
 */
std::optional<qint64> readValue(QByteArray token) {
    token = token.trimmed();
    int base = 10;
    if (token.startsWith('$')) {
        token = token.mid(1);
        base = 16;
    } else if (token.startsWith("0x") || token.startsWith("0X")) {
        token = token.mid(2);
        base = 16;
    }
    // Neither a sign after a hex prefix nor spaces inside a number.
    if (token.size() > 12 || (base == 16 && token.startsWith('-')))
        return std::nullopt;
    qint64 value = 0;
    if (readWholeNumber(std::string_view(token.constData(), size_t(token.size())), &value, base) !=
        std::errc())
        return std::nullopt;
    return value;
}

class TypedLevelReader {
public:
    explicit TypedLevelReader(const QByteArray& text)
        : mLines(text) {}

    Level read() {
        Level level;
        bool labelAllowed = true;
        for (int row = 0; row < boardRows; ++row) {
            const QList<QByteArray> values = nextData(labelAllowed, row);
            labelAllowed = false;
            // Checked before the values are indexed below. A trailing comma counts as one more,
            // empty value, so such a row is refused.
            if (values.size() != rowValues) {
                fail(QCoreApplication::translate(
                         "krv::TypedLevel", "row %1 of the level holds %n values; a row has %2",
                         nullptr, int(values.size()))
                         .arg(QString::number(row + 1), QString::number(rowValues)));
            }
            for (int i = 0; i < rowValues; ++i) {
                const std::optional<qint64> byte = readValue(values.at(i));
                if (!byte || *byte < 0 || *byte > 0xFF) {
                    fail(QCoreApplication::translate(
                             "krv::TypedLevel",
                             "row %2 holds \"%1\", which is no byte value from $00 to $FF")
                             .arg(quoteForMessage(values.at(i).trimmed()),
                                  QString::number(row + 1)));
                }
                // The high nibble is the left cell of the pair: "$1F" as the fourth value (i = 3)
                // puts 1 at column 6 and 15 at column 7.
                const int cell = row * boardColumns + i * 2;
                level.cells[cell] = nibbleToCell(int(*byte >> 4));
                level.cells[cell + 1] = nibbleToCell(int(*byte & 0xF));
            }
        }
        const QList<QByteArray> ball = nextData(false, boardRows);
        // Values after the second are ignored, and so is any text below the ball line.
        if (ball.size() < 2)
            fail(QCoreApplication::translate("krv::TypedLevel",
                                             "the ball line needs the ball's column and row"));
        level.ballX =
            ballValue(ball.at(0), QCoreApplication::translate("krv::TypedLevel", "column"));
        level.ballY = ballValue(ball.at(1), QCoreApplication::translate("krv::TypedLevel", "row"));
        return level;
    }

private:
    [[noreturn]] void fail(const QString& message) const {
        throw Error(message, qMax(mLines.lineNumber(), 1));
    }

    // The values of the next ".db" line, for row `row` (boardRows for the ball line).
    QList<QByteArray> nextData(bool labelAllowed, int row) {
        std::string_view text;
        while (mLines.next(&text)) {
            QByteArray line(text.data(), qsizetype(text.size()));
            // The comment is cut first, so that a colon or comma inside it is not taken for a
            // label or a separator.
            const qsizetype comment = line.indexOf(';');
            if (comment >= 0)
                line.truncate(comment);
            line = line.trimmed();
            if (line.isEmpty())
                continue;
            const auto isData = [](const QByteArray& l) {
                // The size test guards at(3). A bare ".db" is no data line, nor is ".db$10", which
                // lacks the space or tab.
                return l.size() >= 4 && l.left(3).toLower() == ".db" &&
                       (l.at(3) == ' ' || l.at(3) == '\t');
            };
            // At most one label is accepted, before the first row: "Board: .db $00,$11" leaves
            // ".db $00,$11", and a label alone moves on to the next line.
            if (labelAllowed && !isData(line) && line.contains(':')) {
                // A label: a name and a colon, perhaps with the first row on the same line.
                line = line.mid(line.indexOf(':') + 1).trimmed();
                labelAllowed = false;
                if (line.isEmpty())
                    continue;
            }
            if (!isData(line)) {
                fail(QCoreApplication::translate(
                         "krv::TypedLevel", "\"%1\" is no line of \".db\" and the values of %2")
                         .arg(quoteForMessage(line), what(row)));
            }
            // Drops ".db" and one separator; spaces left around the values are trimmed by
            // readValue().
            return line.mid(4).split(',');
        }
        fail(QCoreApplication::translate("krv::TypedLevel", "the text ends before %1")
                 .arg(what(row)));
    }

    static QString what(int row) {
        return row < boardRows
                   ? QCoreApplication::translate("krv::TypedLevel", "row %1").arg(row + 1)
                   : QCoreApplication::translate("krv::TypedLevel", "the ball line");
    }

    std::uint8_t ballValue(const QByteArray& token, const QString& name) const {
        const std::optional<qint64> value = readValue(token);
        // Takes both signed and unsigned 32-bit spellings: -1 and 4294967295 pass, 4294967296 does
        // not. ballByte() then makes the byte.
        if (!value || *value < INT32_MIN || *value > UINT32_MAX) {
            fail(QCoreApplication::translate("krv::TypedLevel",
                                             "the ball's %1 \"%2\" is not a valid integer value")
                     .arg(name, quoteForMessage(token.trimmed())));
        }
        return ballByte(*value);
    }

    LineReader mLines;
};

} // namespace

Level parseTypedLevel(const QByteArray& text) {
    return TypedLevelReader(text).read();
}

} // namespace krv
