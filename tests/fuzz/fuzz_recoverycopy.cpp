// SPDX-License-Identifier: GPL-2.0-or-later
// libFuzzer on the recovery copy reader: any bytes at all must either fail with krv::Error,
// naming a line of the header, or read as contents that, written again as a copy and read back,
// are the same. Anything else (a crash, a sanitizer report, a hang, a violated property) stops
// the run with the input saved.

#include "commands/recoverycopyfile.h"
#include "fuzzinput.h"
#include "model/error.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <exception>

namespace {

/** Which fields of `first` and `again` differ, for the report of a violation. */
QString differences(const krv::RecoveryContents& first, const krv::RecoveryContents& again) {
    QString fields;
    if (again.levelText != first.levelText)
        fields += QStringLiteral(" the level text");
    if (again.levelFile != first.levelFile) {
        fields +=
            QStringLiteral(" the file (\"%1\", then \"%2\")").arg(first.levelFile, again.levelFile);
    }
    if (again.identity != first.identity) {
        fields += QStringLiteral(" the identity (%1, then %2)")
                      .arg(QString::fromLatin1(first.identity.toText()),
                           QString::fromLatin1(again.identity.toText()));
    }
    if (again.time != first.time) {
        fields += QStringLiteral(" the time (%1, then %2)")
                      .arg(first.time.toString(Qt::ISODateWithMs),
                           again.time.toString(Qt::ISODateWithMs));
    }
    return fields;
}

/**
 * What the reader must do with any input: throw krv::Error with a message and a line from 1 to
 * the input's last, or give contents that survive being written and read again. The time is
 * written in UTC, so what it was read with (an offset, local time) is not kept: equal contents
 * compare the time as an instant, to the millisecond, and the copy written from what was read
 * back must then be the same bytes. Returns an empty text when that holds, else what went wrong.
 */
QString recoveryReaderPropertyViolation(const QByteArray& input) {
    krv::RecoveryContents first;
    try {
        first = krv::parseRecoveryCopy(input);
    } catch (const krv::Error& error) {
        return krv::test::lineErrorViolation(error, input.count('\n') + 1);
    } catch (const std::exception& other) {
        return QStringLiteral("a failure that is no krv::Error: %1")
            .arg(QString::fromLocal8Bit(other.what()));
    }

    const QByteArray written = krv::recoveryCopyBytes(first);
    krv::RecoveryContents again;
    try {
        again = krv::parseRecoveryCopy(written);
    } catch (const krv::Error& error) {
        return QStringLiteral("the copy read cannot be written and read again: ") + error.text();
    }
    if (!(again == first))
        return QStringLiteral("written and read again, the copy changed:") +
               differences(first, again);
    if (krv::recoveryCopyBytes(again) != written)
        return QStringLiteral("written twice, the copy's bytes changed");
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return krv::test::checkFuzzInput(data, size, recoveryReaderPropertyViolation);
}
