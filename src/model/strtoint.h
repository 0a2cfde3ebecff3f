// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>

#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

namespace krv {

/**
 * Reads the whole of `digits` into `value` as an integer in `base`, by std::from_chars: digits
 * only, with a "+" allowed before decimal ones and a "-" before those of a signed type. Gives
 * std::errc() when read, std::errc::result_out_of_range for digits beyond T, and
 * std::errc::invalid_argument for anything else (nothing, a sign alone, anything after the
 * digits); `value` is only written when read.
 */
template <typename T> std::errc readWholeNumber(std::string_view digits, T* value, int base = 10) {
    // std::from_chars takes no "+"; a second sign after it is still refused.
    if (base == 10 && digits.starts_with('+')) {
        digits.remove_prefix(1);
        if (digits.starts_with('-'))
            return std::errc::invalid_argument;
    }
    T read{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, read, base);
    if (error != std::errc())
        return error;
    if (stop != end)
        return std::errc::invalid_argument;
    *value = read;
    return std::errc();
}

/**
 * Reads a text as a 32-bit integer, the way every number typed or read from a file is read:
 * leading spaces are skipped, then either an optional "+" or "-" and decimal digits within the
 * signed 32-bit range, or "$" and one to eight hexadecimal digits taken as a 32-bit pattern
 * ("$FFFFFFFF" is -1). Nothing may follow. None for anything else, the empty text included.
 */
std::optional<qint32> readInt32(std::string_view text);

/**
 * As readInt32, but throws Error("'text' is not a valid integer value") for a text it refuses;
 * the text is quoted short and escaped (quoteForMessage).
 */
qint32 strToInt(const QString& text);
/** As strToInt for 8-bit text, each byte a Latin-1 character. */
qint32 strToInt(std::string_view text);

/** As strToInt, but returns false instead of throwing. */
bool tryStrToInt(const QString& text, qint32* value);

} // namespace krv
