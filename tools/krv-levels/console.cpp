#include "console.h"

#include "model/error.h"

#include <cstdio>

namespace krv::tool {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

int failure(const QString& file, const Error& error) {
    err() << file;
    if (error.line() > 0)
        err() << ':' << error.line();
    err() << ": " << error.message() << Qt::endl;
    return exitFailure;
}

} // namespace krv::tool
