// SPDX-License-Identifier: GPL-2.0-or-later
#include "referencelevelfile.h"

#include <charconv>

namespace krv::bench {

namespace {

// Indexed by kind, in the same order as the reader's table; the two must change together.
constexpr char fileDigits[] = "0BC2A3617F5489";
constexpr size_t digitPositions[8] = {7, 8, 11, 12, 15, 16, 19, 20};
// Lock, Key, Spot, Blank, Flip, Hole and Slash are the bricks to clear; Last is kind 6.
constexpr unsigned bricksToClear =
    1u << 1 | 1u << 2 | 1u << 3 | 1u << 7 | 1u << 9 | 1u << 11 | 1u << 12;

// Twelve characters hold the longest int, "-2147483648", which takes eleven.
void number(std::string& out, int value) {
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, size_t(end - digits));
}

} // namespace

std::string plainLevelFileText(const PlainLevelSet& set) {
    const int nameSize = int(set.name.size());
    std::string out;
    // A level takes at most 262 bytes: ten rows of 23, a label line of up to 11 and a ball line of
    // up to 21. The 300 reserved for each therefore spares the string from growing.
    out.reserve(300 + set.name.size() + set.levels.size() * 300);
    out += "\t.org\t\t9327h\t; Needed only to make the linker happy.\r\n";
    out += "\t.db\t\t\"Karvelin v1.7 by Tam R\"\r\n";
    out += "\t.db\t\t%";
    // Eight digits, highest bit first: settings 20 gives "00010100".
    for (int bit = 7; bit >= 0; --bit)
        out += (set.settings >> bit & 1) != 0 ? '1' : '0';
    out += "\r\n\t.db\t\t";
    // Both numbers written around the name follow from its length: ten characters give 15 here and
    // 11 after it.
    number(out, nameSize + 5);
    out += "\r\n\r\n\t.db\t\t\"";
    out += set.name;
    out += "\"\r\n\t.db\t\t0\r\n\t.db\t\t";
    number(out, nameSize + 1);
    out += "\r\n\t.db\t\t0,0\r\n\t.db\t\t";
    number(out, int(set.levels.size()));
    out += "\r\n\t;\r\n";
    int n = 0;
    for (const PlainLevel& level : set.levels) {
        out += "level";
        number(out, ++n);
        out += ":\r\n";
        int breakables = 0;
        int lasts = 0;
        for (size_t row = 0; row < 10; ++row) {
            char line[] = "\t.db\t\t$00,$00,$00,$00\r\n";
            for (size_t column = 0; column < 8; ++column) {
                // A kind must be 0 to 13, as it indexes the digits unchecked. Kind 13 is written
                // as '9', whatever digit it was read from.
                const unsigned kind = level.cells[row * 8 + column];
                line[digitPositions[column]] = fileDigits[kind];
                // Shifts the kind's own bit down to bit 0: kind 3 adds 1, kind 6 adds nothing here
                // and is counted in `lasts`.
                breakables += int(bricksToClear >> kind & 1u);
                lasts += kind == 6 ? 1 : 0;
            }
            // Leaves out the array's closing null character.
            out.append(line, sizeof line - 1);
        }
        out += "\t.db\t\t";
        number(out, level.ballX);
        out += ',';
        number(out, level.ballY);
        out += ',';
        number(out, breakables);
        out += ',';
        number(out, lasts);
        out += "\r\n";
    }
    out += ".end\t; tell TASM that the file is finished\r\nEND\r\n";
    return out;
}

} // namespace krv::bench
