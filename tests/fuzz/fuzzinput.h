// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace krv::test {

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
