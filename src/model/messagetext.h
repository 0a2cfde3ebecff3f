// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace krv {

/** How many characters of a text from a file a message quotes at most. */
inline constexpr qsizetype messageQuoteLength = 40;

/** How a message writes a byte or character (below 256) that it cannot show: "\xNN", in lower case.
 */
QString escapedByte(quint8 value);

/**
 * `text` fit to stand inside a message, a box or a terminal line: control characters (C0, DEL
 * and C1) are written as "\xNN", and a text longer than `maxLength` characters is cut there and
 * ends in "…". A huge text thus neither floods a box nor retitles a terminal.
 */
QString quoteForMessage(QStringView text, qsizetype maxLength = messageQuoteLength);

/** The same for 8-bit text, read as Latin-1. */
QString quoteForMessage(QByteArrayView text, qsizetype maxLength = messageQuoteLength);

/** `text` with its control characters escaped, however long it is. */
inline QString escapeForMessage(QStringView text) {
    return quoteForMessage(text, -1);
}

/**
 * `path` as a message shows it to the user: in the system's own way of writing paths (backslashes
 * on Windows), with its control characters escaped, however long it is.
 */
QString pathForMessage(const QString& path);

} // namespace krv
