// SPDX-License-Identifier: GPL-2.0-or-later
#include "messagetext.h"

#include <QDir>

namespace krv {

namespace {

bool isControl(char16_t c) {
    return c < 0x20 || (c >= 0x7f && c <= 0x9f);
}

} // namespace

QString escapedByte(quint8 value) {
    // Padded to two digits, so 10 gives "\x0a".
    return QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0'));
}

QString quoteForMessage(QStringView text, qsizetype maxLength) {
    // A negative maxLength turns cutting off. The limit counts characters before escaping, so the
    // result can be longer.
    const bool cut = maxLength >= 0 && text.size() > maxLength;
    const QStringView shown = cut ? text.first(maxLength) : text;
    QString quoted;
    quoted.reserve(shown.size() + 1);
    for (const QChar c : shown) {
        // Each control character is below 0x100, so the cast to a byte loses nothing.
        if (isControl(c.unicode()))
            quoted += escapedByte(quint8(c.unicode()));
        else
            quoted += c;
    }
    if (cut)
        quoted += QChar(0x2026);
    return quoted;
}

QString quoteForMessage(QByteArrayView text, qsizetype maxLength) {
    // Only the part shown is turned into text: the text may be megabytes long.
    const bool cut = maxLength >= 0 && text.size() > maxLength;
    // The inner call gets at most maxLength characters and so adds no ellipsis of its own; the one
    // below is the only one.
    QString quoted =
        quoteForMessage(QString::fromLatin1(cut ? text.first(maxLength) : text), maxLength);
    if (cut)
        quoted += QChar(0x2026);
    return quoted;
}

QString pathForMessage(const QString& path) {
    return escapeForMessage(QDir::toNativeSeparators(path));
}

} // namespace krv
