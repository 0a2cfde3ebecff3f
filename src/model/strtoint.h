// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

namespace krv {

/**
 * Reads a text as a 32-bit integer, the way every number typed or read from a file is read:
 * leading spaces are skipped, then either an optional "+" or "-" and decimal digits within the
 * signed 32-bit range, or "$" and one to eight hexadecimal digits taken as a 32-bit pattern
 * ("$FFFFFFFF" is -1). Nothing may follow.
 *
 * Throws Error("'text' is not a valid integer value") for anything else, the empty text included;
 * the text is quoted short and escaped (quoteForMessage).
 */
qint32 strToInt(const QString& text);

/** As strToInt, but returns false instead of throwing. */
bool tryStrToInt(const QString& text, qint32* value);

} // namespace krv
