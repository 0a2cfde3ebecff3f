// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QTextStream>

namespace krv {
class Error;
}

namespace krv::cli {

inline constexpr int exitOk = 0;
inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;
/** check found something to warn about, but the file reads. */
inline constexpr int exitWarnings = 3;

QTextStream& out();
QTextStream& err();

/** Reports a failure as "FILE:LINE: message", or "FILE: message" where no line applies. */
int failure(const QString& file, const Error& error);

/**
 * Writes a file's content to standard output, byte for byte as the file would hold it; throws
 * Error when it does not all arrive.
 */
void writeFileToStandardOutput(const QByteArray& bytes);

/**
 * Flushes and closes standard output, checking that everything written arrived. Returns
 * `status`, or exitFailure after saying so on standard error when the output was lost (a full
 * disk, a closed pipe, /dev/full).
 */
int finishOutput(int status);

} // namespace krv::cli
