// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/levelset.h"

#include <QByteArray>
#include <QString>

namespace krv::test {

// Offsets in a TI-83 program file: the data-section length, the entry's header length, the
// variable length, the type, the name, the variable length again, the program length, the
// program's first byte.
inline constexpr qsizetype dataLengthAt = 53;
inline constexpr qsizetype dataSectionAt = 55;
inline constexpr qsizetype variableLengthAt = 57;
inline constexpr qsizetype typeAt = 59;
inline constexpr qsizetype programNameAt = 60;
inline constexpr qsizetype variableLengthAgainAt = 68;
inline constexpr qsizetype programLengthAt = 70;
inline constexpr qsizetype programAt = 72;

inline int wordAt(const QByteArray& bytes, qsizetype at) {
    return quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8;
}

inline void setWord(QByteArray& bytes, qsizetype at, int value) {
    bytes[at] = char(value & 0xFF);
    bytes[at + 1] = char(value >> 8 & 0xFF);
}

/** Writes the checksum anew over the data section that the length field announces. */
inline void fixChecksum(QByteArray& file) {
    const qsizetype size = wordAt(file, dataLengthAt);
    int sum = 0;
    for (qsizetype i = dataSectionAt; i < dataSectionAt + size; ++i)
        sum += quint8(file.at(i));
    setWord(file, dataSectionAt + size, sum & 0xFFFF);
}

/**
 * Makes every length field of a calculator file agree with its size, and the checksum with its
 * data, so that what is left wrong lies inside the program. Files too short for a variable stay
 * as they are.
 */
inline void fixLengthsAndChecksum(QByteArray& file) {
    if (file.size() < programAt + 2)
        return;
    const int dataSize = int(file.size()) - dataSectionAt - 2;
    setWord(file, dataLengthAt, dataSize);
    setWord(file, variableLengthAt, dataSize - 15);
    setWord(file, variableLengthAgainAt, dataSize - 15);
    setWord(file, programLengthAt, dataSize - 17);
    fixChecksum(file);
}

} // namespace krv::test
