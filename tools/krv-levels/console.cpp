// SPDX-License-Identifier: GPL-2.0-or-later
#include "console.h"
#include "consoleoutput.h"

#include "levelfile/fileerror.h"
#include "model/error.h"
#include "model/messagetext.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace krv::cli {

namespace {

/** Text onto `file`, or onto the console that shows it. */
std::unique_ptr<QTextStream> textStreamOnto(std::FILE* file) {
    if (QIODevice* console = consoleShowing(file))
        return std::make_unique<QTextStream>(console);
    return std::make_unique<QTextStream>(file);
}

} // namespace

QTextStream& out() {
    // Made at the first call and kept for the whole run, so the choice between console and plain
    // file is made once and later calls share one buffer.
    static const std::unique_ptr<QTextStream> stream = textStreamOnto(stdout);
    return *stream;
}

QTextStream& err() {
    static const std::unique_ptr<QTextStream> stream = textStreamOnto(stderr);
    return *stream;
}

int failure(const QString& file, const Error& error) {
    err() << escapeForMessage(file);
    if (error.line() > 0)
        err() << ':' << error.line();
    // The file is named already: a file error adds only its reason.
    const auto* fileError = dynamic_cast<const FileError*>(&error);
    err() << ": " << (fileError ? fileError->reason() : error.message()) << Qt::endl;
    return exitFailure;
}

// The bytes go straight to stdout, past the buffer of out(): text still waiting there would land
// after them.
void writeFileToStandardOutput(const QByteArray& bytes) {
    setStandardOutputBinary();
    // fwrite may only fill the C library's buffer; the flush brings a full disk to light here,
    // where the caller can still catch the Error.
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout) != size_t(bytes.size()) ||
        std::fflush(stdout) != 0)
        throw Error(QStringLiteral("Cannot write to standard output"));
}

int finishOutput(int status) {
    // out() holds text above stdout's own buffer, so it is emptied first; flushing stdout first
    // would miss that text.
    out().flush();
    const bool streamFailed = out().status() != QTextStream::Ok;
    errno = 0;
    int code = 0;
    if (std::fflush(stdout) != 0)
        code = errno;
    // Catches a write that failed earlier in the run, whose errno is gone; the message then gives
    // no reason.
    const bool lost = std::ferror(stdout) != 0;
    // Closing can fail where the flush did not. The first code found is kept, and nothing may be
    // written to stdout after this.
    if (std::fclose(stdout) != 0 && code == 0)
        code = errno;
    if (!streamFailed && !lost && code == 0)
        return status;
    err() << "krv-levels: cannot write to standard output";
    if (code != 0)
        err() << ": " << fileErrorReason(QStringLiteral("-"), code);
    err() << Qt::endl;
    return exitFailure;
}

} // namespace krv::cli
