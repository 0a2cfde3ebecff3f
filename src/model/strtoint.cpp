// SPDX-License-Identifier: GPL-2.0-or-later
#include "strtoint.h"

#include "error.h"
#include "messagetext.h"

namespace krv {

namespace {

int hexDigitValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

bool tryStrToInt(const QString& text, qint32* value) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == u' ')
        ++i;
    if (i == n)
        return false;

    if (text.at(i) == u'$') {
        ++i;
        const qsizetype digits = n - i;
        if (digits < 1 || digits > 8)
            return false;
        quint32 pattern = 0;
        for (; i < n; ++i) {
            const int d = hexDigitValue(text.at(i));
            if (d < 0)
                return false;
            pattern = (pattern << 4) | quint32(d);
        }
        *value = qint32(pattern);
        return true;
    }

    bool negative = false;
    if (text.at(i) == u'+' || text.at(i) == u'-') {
        negative = text.at(i) == u'-';
        ++i;
    }
    if (i == n)
        return false;
    // Accumulate in 64 bits and stop as soon as the value leaves the 32-bit range, so any
    // number of digits is safe.
    qint64 magnitude = 0;
    const qint64 limit = negative ? qint64(1) << 31 : (qint64(1) << 31) - 1;
    for (; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (u < u'0' || u > u'9')
            return false;
        magnitude = magnitude * 10 + (u - u'0');
        if (magnitude > limit)
            return false;
    }
    *value = qint32(negative ? -magnitude : magnitude);
    return true;
}

qint32 strToInt(const QString& text) {
    qint32 value = 0;
    if (!tryStrToInt(text, &value))
        throw Error(QStringLiteral("'%1' is not a valid integer value").arg(quoteForMessage(text)));
    return value;
}

} // namespace krv
