// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include "model/error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace krv::test {

/**
 * What a reader's failure on an input of `lines` lines breaks: it must carry a message and name
 * one of those lines. Empty when it does.
 */
inline QString lineErrorViolation(const Error& error, qsizetype lines) {
    if (error.message().isEmpty())
        return QStringLiteral("an error without a message");
    if (error.line() < 1 || error.line() > lines) {
        return QStringLiteral("an error naming line %1 of %2: %3")
            .arg(error.line())
            .arg(lines)
            .arg(error.message());
    }
    return {};
}

/**
 * What a fuzz target does with one input: `violation` says what the input breaks, or gives an
 * empty text. Anything broken (or a crash, a sanitizer report, a hang) stops the run with the
 * input saved.
 */
inline int checkFuzzInput(const std::uint8_t* data, std::size_t size,
                          QString (*violation)(const QByteArray&)) {
    // Not copied, so a read past the end of the input lands outside libFuzzer's buffer, where
    // AddressSanitizer sees it.
    const QByteArray input =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString found = violation(input);
    if (!found.isEmpty()) {
        std::fprintf(stderr, "reader property violated: %s\n", qPrintable(found));
        std::abort();
    }
    return 0;
}

} // namespace krv::test
