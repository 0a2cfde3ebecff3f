// SPDX-License-Identifier: GPL-2.0-or-later
#include "ballscale.h"

#include <cmath>

namespace krv {

qint64 roundHalfEven(qint64 numerator, qint64 denominator) {
    qint64 quotient = numerator / denominator;
    qint64 remainder = numerator % denominator;
    if (remainder < 0) {
        quotient -= 1;
        remainder += denominator;
    }
    if (2 * remainder > denominator || (2 * remainder == denominator && quotient % 2 != 0))
        quotient += 1;
    return quotient;
}

// The products are taken in tenths and hundredths of a board pixel, so that a half such as
// 5 * 2.9 = 14.5 is exactly a half and goes to the even 14; in floating point it would not be.

std::optional<int> ballColumnToBoard(qint64 x) {
    const qint64 tenths = x * 29;
    if (tenths < 0 || tenths > qint64(boardWidth) * 10)
        return std::nullopt;
    return int(roundHalfEven(tenths, 10));
}

std::optional<int> ballRowToBoard(qint64 y) {
    const qint64 hundredths = y * 233;
    if (hundredths < 0 || hundredths > qint64(boardHeight) * 100)
        return std::nullopt;
    return int(roundHalfEven(hundredths, 100));
}

// x / 2.9 and y / 2.33 never fall on a half for whole pixels, so the factors need no care
// beyond their digits.

int boardToBallColumn(int x) {
    return int(std::nearbyint(x * 0.3448275862068965517));
}

int boardToBallRow(int y) {
    return int(std::nearbyint(y * 0.42918454935622317597));
}

} // namespace krv
