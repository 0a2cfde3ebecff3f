// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

// Calculator files: a level set as a TI-83 program file (".83p"), the form in which link software
// sends a program to the calculator and in which level packs are passed around.
//
// The layout, all numbers little-endian 16-bit words: the 11 bytes "**TI83**" 1A 0A 00; a
// 42-byte comment, NUL-padded ("Karvelin levels: " and the set's name, cut to fit); the length
// D = L + 17 of the data section that follows; the data section, which is one variable entry:
// the word 0B 00 (the length of the entry's header), the word L + 2, the type byte 06 (a
// protected program; 05, an unprotected one, is read too), the program name in 8 bytes,
// NUL-padded, the word L + 2 again, and the variable's L + 2 data bytes, which are the
// program's length word L and its L bytes; last, the checksum, one word, the sum modulo 65536 of
// every byte of the data section. The program's bytes are the game data that assembling the
// level file gives (gamedata.h). A program holding the single byte C9 named "A" is 75 bytes long.

#include "levelfilereader.h"
#include "model/levelset.h"

#include <QByteArray>
#include <QString>

namespace krv {

/**
 * The calculator program name for the file `fileName` (a path or a bare name): its base name up
 * to the first dot, in capitals, with only the letters A-Z and the digits kept, leading digits
 * dropped and cut to 8 characters: "castle.83p" gives CASTLE, "my-levels2.83p" MYLEVELS,
 * "2fast.83p" FAST. Throws Error saying why when nothing remains.
 */
QString calculatorProgramName(const QString& fileName);

/**
 * What calculatorProgramName makes the name of: the base name of `fileName` up to the first dot,
 * in capitals. The program name differs from it where characters were dropped or cut.
 */
QString programNameSource(const QString& fileName);

/**
 * A calculator file holding `program` as a protected program named `programName` (1 to 8 of
 * A-Z and 0-9, the first a letter), with `comment` cut to 42 bytes. Throws Error for any other
 * name or a program too long for the file's 16-bit lengths.
 */
QByteArray formatCalculatorProgram(const QByteArray& program, const QString& programName,
                                   const QByteArray& comment);

/**
 * The calculator file for `levelSet`: its game data (gameDataBytes, throwing as that does) as the
 * program `programName`, commented "Karvelin levels: " and the name.
 */
QByteArray formatCalculatorBytes(const LevelSet& levelSet, const QString& programName);

/** Whether `head`, the start of a file (8 bytes are enough), is that of a TI-83 file. */
bool isCalculatorFile(const QByteArray& head);

/**
 * Reads a calculator file holding a level set. Everything is checked: the signature, both length
 * fields, the checksum, one program variable (type 05 or 06) whose data starts with the game's
 * signature text, the name block and a level count of 1..255 with exactly that many levels.
 * Throws Error saying what is wrong otherwise, and for a name a level file cannot hold. The
 * program's game data is read by parseGameData. The file always carries a name, so NameLineFound
 * is true.
 */
LevelFileContents parseCalculatorBytes(const QByteArray& bytes);

/**
 * Saves the calculator file for `levelSet` to `path` through the same safe save as level files,
 * as the program `programName`, or, when that is empty, the name calculatorProgramName makes of
 * `path`. Throws Error as formatCalculatorBytes does or with the file system's message.
 */
void writeCalculatorFile(const LevelSet& levelSet, const QString& path,
                         const QString& programName = {});

} // namespace krv
