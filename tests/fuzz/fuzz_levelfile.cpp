// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer on the level file reader and the calculator file reader: any bytes at all must
// either read as a level set that the editor can hold and save again, or fail with krv::Error
// (naming a line, for a level file). Anything else (a crash, a sanitizer report, a hang, a
// violated property) stops the run with the input saved.

#include "calculatorbytes.h"
#include "fuzzinput.h"
#include "readerproperties.h"

#include <cstdint>

namespace {

/** The level file reader's properties, then the calculator file reader's. */
QString readersPropertyViolation(const QByteArray& input) {
    QString violation = krv::test::readerPropertyViolation(input);
    if (violation.isEmpty())
        violation = krv::test::calculatorReaderPropertyViolation(input);
    // Almost every change to a calculator file breaks its checksum; with its lengths and sum made
    // right again, the input also reaches the checks of the program inside.
    if (violation.isEmpty() && krv::isCalculatorFile(input)) {
        QByteArray fixed(input.constData(), input.size());
        krv::test::fixLengthsAndChecksum(fixed);
        violation = krv::test::calculatorReaderPropertyViolation(fixed);
    }
    return violation;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return krv::test::checkFuzzInput(data, size, readersPropertyViolation);
}
