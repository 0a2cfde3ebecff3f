// SPDX-License-Identifier: GPL-2.0-or-later
#include "hexdump.h"

#include <algorithm>

namespace krv::cli {

namespace {

constexpr int bytesPerDumpLine = 16;

} // namespace

QByteArray hexDump(const QByteArray& data) {
    QByteArray dump;
    for (qsizetype offset = 0; offset < data.size(); offset += bytesPerDumpLine) {
        // Pads but never cuts: offset 16 gives "0010", 65536 gives "10000".
        dump += QByteArray::number(offset, 16).rightJustified(4, '0');
        dump += ':';
        // The last line may be short: 20 bytes give a line of 16 and one of 4.
        const qsizetype end = std::min(offset + bytesPerDumpLine, data.size());
        for (qsizetype i = offset; i < end; ++i) {
            dump += ' ';
            // Without quint8, a byte ff would count as -1 where char is signed.
            dump += QByteArray::number(quint8(data.at(i)), 16).rightJustified(2, '0');
        }
        dump += '\n';
    }
    return dump;
}

} // namespace krv::cli
