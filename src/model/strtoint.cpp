// SPDX-License-Identifier: GPL-2.0-or-later
#include "strtoint.h"

#include "error.h"
#include "messagetext.h"

#include <QCoreApplication>

#include <algorithm>
#include <bit>
#include <cstdint>

namespace krv {

namespace {

// Eight hexadecimal digits fill exactly 32 bits; a ninth is refused even when it is a leading
// zero, as in "$000000001".
constexpr int maxHexDigits = 8;

[[noreturn]] void failNotInteger(const QString& text) {
    throw Error(QCoreApplication::translate("krv::StrToInt", "'%1' is not a valid integer value")
                    .arg(quoteForMessage(text)));
}

} // namespace

std::optional<qint32> readInt32(std::string_view text) {
    // For an empty or all-space text the search gives npos, which std::min cuts to the length, as
    // remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    if (text.starts_with('$')) {
        text.remove_prefix(1);
        if (text.empty() || text.size() > maxHexDigits)
            return std::nullopt;
        // Unsigned, so that "$-1" is refused and the upper half fits: "$80000000" reads as
        // 2147483648 and becomes -2147483648.
        std::uint32_t pattern = 0;
        if (readWholeNumber(text, &pattern, 16) != std::errc())
            return std::nullopt;
        return std::bit_cast<qint32>(pattern);
    }
    qint32 value = 0;
    if (readWholeNumber(text, &value) != std::errc())
        return std::nullopt;
    return value;
}

bool tryStrToInt(const QString& text, qint32* value) {
    // A character beyond Latin-1 becomes "?", which no number holds.
    const QByteArray latin1 = text.toLatin1();
    const std::optional<qint32> read =
        readInt32(std::string_view(latin1.constData(), size_t(latin1.size())));
    // A refused text leaves `*value` as the caller set it.
    if (!read)
        return false;
    *value = *read;
    return true;
}

qint32 strToInt(const QString& text) {
    qint32 value = 0;
    if (!tryStrToInt(text, &value))
        failNotInteger(text);
    return value;
}

qint32 strToInt(std::string_view text) {
    if (const std::optional<qint32> value = readInt32(text))
        return *value;
    // The length is passed along because a string_view need not end in a null.
    failNotInteger(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

} // namespace krv
