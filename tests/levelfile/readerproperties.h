// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "errorproperties.h"
#include "levelsetcheck.h"

#include "levelfile/calculatorfile.h"
#include "levelfile/levelfilereader.h"
#include "levelfile/levelfilewriter.h"
#include "model/error.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace krv::test {

/** The number of lines the reader sees in `text`: CR, CR LF and LF end a line, Ctrl+Z the text. */
inline int lineCount(const QByteArray& text) {
    const qsizetype end = text.contains('\x1a') ? text.indexOf('\x1a') : text.size();
    int lines = 0;
    bool open = false; // characters since the last line end
    for (qsizetype i = 0; i < end; ++i) {
        const char c = text.at(i);
        if (c == '\r' || c == '\n') {
            ++lines;
            open = false;
            if (c == '\r' && i + 1 < end && text.at(i + 1) == '\n')
                ++i;
        } else {
            open = true;
        }
    }
    return lines + (open ? 1 : 0);
}

/**
 * What the reader must do with any input whatever: either give a level set that the editor can
 * hold and that survives being written and read again, or throw krv::Error with a message, every
 * placeholder of it filled, and a line of the input. Progress runs level by level up to the count
 * announced, at most 255. Returns an empty text when that holds, else what went wrong.
 */
inline QString readerPropertyViolation(const QByteArray& input) {
    int expectedLevel = 1;
    QString progressProblem;
    const ReadProgress progress = [&](int level, int count) {
        if (progressProblem.isEmpty() &&
            (level != expectedLevel || count < level || count > LevelSet::maxLevels)) {
            progressProblem = QStringLiteral("progress %1 of %2 where level %3 was due")
                                  .arg(QString::number(level), QString::number(count),
                                       QString::number(expectedLevel));
        }
        ++expectedLevel;
    };

    LevelFileContents contents;
    try {
        contents = parseLevelText(input, progress);
    } catch (const Error& error) {
        const QString violation = errorViolation(error, input, 1, qMax(lineCount(input), 1));
        return violation.isEmpty() ? progressProblem : violation;
    } catch (const std::exception& other) {
        return QStringLiteral("a failure that is no krv::Error: %1")
            .arg(QString::fromLocal8Bit(other.what()));
    }
    if (!progressProblem.isEmpty())
        return progressProblem;

    const QString problem = holdableSetProblem(contents.levels);
    if (!problem.isEmpty())
        return QStringLiteral("a level set the editor cannot hold: ") + problem;

    try {
        const LevelFileContents again = parseLevelText(formatLevelText(contents.levels));
        const QString difference = levelSetDifference(contents.levels, again.levels);
        if (!difference.isEmpty())
            return QStringLiteral("written and read again, the set changed: ") + difference;
    } catch (const Error& error) {
        return QStringLiteral("the set read cannot be written and read again: ") + error.text();
    }
    return {};
}

/**
 * What the calculator file reader must do with any input whatever: either give a level set that
 * the editor can hold and that survives being exported and read again, or throw krv::Error with
 * a message, every placeholder of it filled, and no line (a calculator file has none). Returns an
 * empty text when that holds, else what went wrong.
 */
inline QString calculatorReaderPropertyViolation(const QByteArray& input) {
    LevelFileContents contents;
    try {
        contents = parseCalculatorBytes(input);
    } catch (const Error& error) {
        return errorViolation(error, input, 0, 0);
    } catch (const std::exception& other) {
        return QStringLiteral("a failure that is no krv::Error: %1")
            .arg(QString::fromLocal8Bit(other.what()));
    }
    if (!isCalculatorFile(input))
        return QStringLiteral("read a file that is no calculator file");
    if (!contents.nameLineFound)
        return QStringLiteral("a set read without its name");

    const QString problem = holdableSetProblem(contents.levels);
    if (!problem.isEmpty())
        return QStringLiteral("a level set the editor cannot hold: ") + problem;

    LevelSet expected = contents.levels;
    if (expected.name.isEmpty())
        expected.name = QStringLiteral("unnamed"); // as every save names it
    try {
        const LevelFileContents again =
            parseCalculatorBytes(formatCalculatorBytes(contents.levels, QStringLiteral("FUZZ")));
        const QString difference = levelSetDifference(expected, again.levels);
        if (!difference.isEmpty())
            return QStringLiteral("exported and read again, the set changed: ") + difference;
        const LevelFileContents asText = parseLevelText(formatLevelText(expected));
        const QString textDifference = levelSetDifference(expected, asText.levels);
        if (!textDifference.isEmpty())
            return QStringLiteral("saved as a level file and read again, the set changed: ") +
                   textDifference;
    } catch (const Error& error) {
        return QStringLiteral("the set read cannot be exported and read again: ") + error.text();
    }
    return {};
}

} // namespace krv::test
