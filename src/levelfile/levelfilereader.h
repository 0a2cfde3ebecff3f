// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelset.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The formats' functions are named by what they work on: parse… turns bytes into a level set
// and format… a level set into bytes, in memory; read…File and write…File take a path.

namespace krv {

/** What a level file holds, as the reader found it. */
struct LevelFileContents {
    LevelSet levels;
    /** Whether the text had a settings line ("%"); a text without one holds no level data. */
    bool settingsLineFound = false;
    /** Whether the file had a name line; reading one always counts as an edit. */
    bool nameLineFound = false;
    /** Whether the file was a calculator file rather than level source text. */
    bool calculatorFile = false;

    /** A row digit that is no brick kind's, read as CellKind::ChSlash; a save writes it as "9". */
    struct UnknownDigit {
        int level;  // from 1
        int row;    // from 0
        int column; // from 0
        char digit;
    };
    QList<UnknownDigit> unknownDigits;
};

/** Called as each level is read: the level's number from 1, and the number the file announces. */
using ReadProgress = std::function<void(int level, int count)>;

/**
 * Reads level file text. The reader looks for its markers rather than parsing assembly: the
 * first line with "%" holds the settings, the next line with a double quote the name, the next
 * line with a digit the level count, and each level's block follows its label "levelN:" (in
 * any letter case). Lines end at CR, CR LF or LF; a Ctrl+Z ends the text.
 *
 * A text without a settings line, or without a name line after it, gives the settings found and
 * one empty level. Throws Error, naming the line, for a name over 250 characters, a level count
 * that is no integer or above 255, a ball value that is no integer, a row line under 21
 * characters, a ball line with fewer than two commas, and a text that ends before the levels it
 * announces have all been read.
 */
LevelFileContents parseLevelText(const QByteArray& text, const ReadProgress& progress = {});

/**
 * Reads and parses the file at `path`: a calculator file (known by its first bytes, see
 * calculatorfile.h) or else a level file. Throws Error with the file system's message, "<path>
 * is not a regular file" for anything but a regular file (never waiting on a FIFO or device),
 * "<name> holds no level data" for a level file without a settings line, or as the parser does.
 */
LevelFileContents readLevelSetFile(const QString& path, const ReadProgress& progress = {});

/**
 * Parses `bytes`, read from the file at `path`, as readLevelSetFile does; the path only names the
 * file in messages.
 */
LevelFileContents parseLevelSet(const QByteArray& bytes, const QString& path,
                                const ReadProgress& progress = {});

} // namespace krv
