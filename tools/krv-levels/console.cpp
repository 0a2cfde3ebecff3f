// SPDX-License-Identifier: GPL-2.0-or-later
#include "console.h"

#include "levelfile/fileerror.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <cerrno>
#include <cstdio>

namespace krv::tool {

// The local static is built on first use and shared by all callers; its text stays in its own
// buffer until flushed.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int failure(const QString& file, const Error& error) {
    err() << escapeForMessage(file);
    if (error.line() > 0)
        err() << ':' << error.line();
    err() << ": " << error.message() << Qt::endl;
    return exitFailure;
}

int finishOutput(int status) {
    // The stream's buffer has to reach stdio first, or the fflush below would miss that text.
    out().flush();
    const bool streamFailed = out().status() != QTextStream::Ok;
    errno = 0;
    int code = 0;
    if (std::fflush(stdout) != 0)
        code = errno;
    // Catches a write that failed earlier, whose errno is gone; code may then be 0 and the message
    // gives no reason. It must be asked before fclose ends the stream.
    const bool lost = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0 && code == 0)
        code = errno;
    if (!streamFailed && !lost && code == 0)
        return status;
    err() << "krv-levels: cannot write to standard output";
    if (code != 0)
        err() << ": " << fileErrorMessage(QStringLiteral("-"), code);
    err() << Qt::endl;
    return exitFailure;
}

} // namespace krv::tool
