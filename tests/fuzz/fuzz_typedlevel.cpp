// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer on the reader of a typed level, the text that Paste Level takes: any bytes at all must
// either fail with krv::Error, naming a line of the input, or read as a level that, written again
// as Copy Level writes it and read back, is the same level. Anything else (a crash, a sanitizer
// report, a hang, a violated property) stops the run with the input saved.

#include "fuzzinput.h"
#include "readerproperties.h"

#include "levelfile/levelfilewriter.h"
#include "levelfile/typedlevel.h"
#include "model/error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

namespace {

/** The level's cells as file digits, one row after another, and its ball, for a report. */
QString levelText(const krv::Level& level) {
    QString text;
    for (int cell = 0; cell < krv::boardCells; ++cell) {
        if (cell > 0 && cell % krv::boardColumns == 0)
            text += u'/';
        text += QLatin1Char(krv::cellToHex(level.cells[size_t(cell)]));
    }
    return text + QStringLiteral(" ball %1,%2").arg(level.ballX).arg(level.ballY);
}

/**
 * What the reader must do with any input: throw krv::Error with a message, every placeholder of
 * it filled, and a line from 1 to
 * the input's last (lines end as in a level file, and Ctrl+Z ends the text), or give a level that
 * Copy Level's text brings back unchanged. The label's number is not read, so the level is
 * written as level 1 and as level 255 alike. Returns an empty text when that holds, else what
 * went wrong.
 */
QString typedLevelPropertyViolation(const QByteArray& input) {
    krv::Level level;
    try {
        level = krv::parseTypedLevel(input);
    } catch (const krv::Error& error) {
        return krv::test::errorViolation(error, input, 1, qMax(krv::test::lineCount(input), 1));
    } catch (const std::exception& other) {
        return QStringLiteral("a failure that is no krv::Error: %1")
            .arg(QString::fromLocal8Bit(other.what()));
    }

    for (const int number : {1, krv::LevelSet::maxLevels}) {
        krv::Level again;
        try {
            again = krv::parseTypedLevel(krv::formatLevelBlock(number, level));
        } catch (const krv::Error& error) {
            return QStringLiteral("the level read cannot be copied and pasted again: ") +
                   error.text();
        }
        if (!(again == level)) {
            return QStringLiteral("copied and pasted again as level %1, the level changed: %2, "
                                  "then %3")
                .arg(number)
                .arg(levelText(level), levelText(again));
        }
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return krv::test::checkFuzzInput(data, size, typedLevelPropertyViolation);
}
